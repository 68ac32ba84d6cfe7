// platform/sys/clock.h - the wall clock behind every date and time stamp; tests can fix it.
#pragma once
#include <cstdint>

namespace vexomir {

/// The wall clock. By default it reads the system time; a test may fix it at a moment and move
/// it on by hand, so every stamp taken through it is known in advance. Safe on any thread.
class Clock {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    static int64_t currentTimeMillis();
    /// The same clock read the cheap way, at most a clock tick (a few milliseconds) behind: for
    /// stamps kept to the second that are taken once per record of a large file.
    static int64_t coarseTimeMillis();
    /// From now on the clock shows `millis` until moved or released.
    static void setFixed(int64_t millis);
    /// Moves a fixed clock on by `millis` (no effect on the system clock).
    static void advance(int64_t millis);
    /// Back to the system time.
    static void useSystemTime();
    static bool isFixed();
};

}  // namespace vexomir

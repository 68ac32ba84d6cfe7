// platform/event/tick_clock.h - TickClock: the clock behind timers, ticks and sleeps; virtual in tests.
#pragma once
#include <cstdint>
#include <functional>

namespace vexomir {

/// Milliseconds for timers and sleeps. It runs on the machine's steady clock unless a test
/// switches it to virtual time, which stands still until advance() moves it; sleepers and the
/// event queue's timers then wake as the virtual time passes their deadline. Safe on any thread.
class TickClock {
public:
    static int64_t now();
    /// Sleeps for `millis` of this clock's time (negative is an ArgumentError, 0 returns at once).
    static void sleep(int64_t millis);
    /// From now on time stands still at `start` until advanced.
    static void useVirtual(int64_t start = 0);
    /// Moves virtual time on and wakes whoever waits for it; nothing on the steady clock.
    static void advance(int64_t millis);
    static void useSteady();
    static bool isVirtual();
    /// How many threads are sleeping on virtual time now (tests wait for a sleeper to settle).
    static int sleepers();
    /// Called (on the advancing thread) after each advance; the event queue wakes its loop here.
    static void setAdvanceListener(std::function<void()> f);
};

}  // namespace vexomir

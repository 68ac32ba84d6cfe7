// platform/sys/random_seed.h - the seeds behind every random choice of the program; a run can fix them.
#pragma once
#include <cstdint>

namespace vexomir {

/// Where the program's random generators take their seeds (the media file names a load draws, the
/// numbers an export draws). By default each seed comes from the system's random device; once
/// fixed, the seeds follow one sequence from the fixed value, so a run with the same inputs makes
/// the same choices (a command-line "--seed", tests). Safe on any thread.
class RandomSeed {
public:
    /// The next seed.
    static uint64_t next();
    /// From now on the seeds follow the sequence that starts at `seed`.
    static void setFixed(uint64_t seed);
    /// Back to the system's random device.
    static void useRandomDevice();
};

}  // namespace vexomir

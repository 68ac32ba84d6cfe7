// bench/threaded_process.cpp - linked into every benchmark program: with STIRPOLA_BENCH_THREADS set
// (to anything but "0"), one thread is started and joined before the benchmarks run, so that the
// process from then on counts handles as a process that has started threads does (atomically), as
// the window program always has. Run a benchmark with and without it to see what that costs.
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {
const bool threadStarted = [] {
    const char* v = std::getenv("STIRPOLA_BENCH_THREADS");
    if (!v || !*v || std::strcmp(v, "0") == 0) return false;
    std::thread([] {}).join();
    return true;
}();
}  // namespace

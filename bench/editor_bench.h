// bench/editor_bench.h - what the editor benchmarks share: the headless frame of their scene and the
// data file an environment variable names, loaded once per run.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

#include "bench/big_gedcom.h"
#include "bench/headless_frame.h"

namespace stirpola::bench {

/// The file window with the data file the environment variable `var` names, loaded on first use (its
/// run-log lines dropped) and kept for the run; null when `var` is not set or the file did not load.
inline PF* namedFile(const char* var) {
    static std::map<std::string, PF*> files;
    const char* path = std::getenv(var);
    if (!path) return nullptr;
    PF*& f = files[path];
    if (!f) f = loadedFile(path);
    return f->persons ? f : nullptr;
}

/// The store of namedFile(var); null, with the benchmark skipped and the reason said, without one.
inline vexomir::Ref<PL> namedStore(benchmark::State& state, const char* var) {
    if (PF* f = namedFile(var)) return f->persons;
    static std::map<std::string, std::string> why;  // the texts live as long as the run
    std::string& text = why[var];
    text = std::string(var) + (std::getenv(var) ? " names a file that did not load" : " names no file");
    state.SkipWithError(text.c_str());
    return nullptr;
}

}  // namespace stirpola::bench

// bench/file_reports_bench.cpp - the file-level reports over the 100,000-individual GEDCOM file: linkage check, record ids, hidden data, statistics.
#include <benchmark/benchmark.h>

#include "app/reports/generators/PR_file_reports.h"
#include "bench/big_gedcom.h"

namespace {

using namespace stirpola;

// The code must be the start of the report's entry in the list; getReport() takes a position, so
// the first entry with that prefix gives the index. Getting the big file and finding the report
// stay outside the timed loop.
void runReport(benchmark::State& state, const char* code) {
    PF& pf = bigFile();
    PR pr(nullptr);
    pr.setFile(pf.persons);
    const vexomir::BE& names = pr.getReportList();
    int index = 0;
    while (index < names.size() && !names.get(index).startsWith(vexomir::String(code))) index++;
    int lines = 0;
    for (auto _ : state) {
        // Each pass generates the report afresh, and DoNotOptimize keeps the compiler from
        // dropping a size nobody else reads inside the loop. The counter shows the last pass.
        lines = pr.getReport(index, nullptr, nullptr)->size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["records"] = pf.persons->size();
    state.counters["lines"] = lines;
}

void BM_LinkageCheck100k(benchmark::State& state) { runReport(state, "RPT098"); }
void BM_RecordIds100k(benchmark::State& state) { runReport(state, "RPT057"); }
void BM_HiddenData100k(benchmark::State& state) { runReport(state, "RPT058"); }
void BM_Statistics100k(benchmark::State& state) { runReport(state, "RPT007"); }
BENCHMARK(BM_LinkageCheck100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordIds100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenData100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

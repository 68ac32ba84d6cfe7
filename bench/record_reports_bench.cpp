// bench/record_reports_bench.cpp - the whole-file couple lists and the evidence lists over the
// 100,000-individual GEDCOM file.
//
// The file is built once by make_gedcom_100k.py from Queen.ged (into the folder named by
// STIRPOLA_BENCH_WORK, else /tmp) and loaded once; each benchmark is one report run.
#include <benchmark/benchmark.h>

#include "app/reports/generators/report_families.h"
#include "bench/big_gedcom.h"
namespace {

using namespace stirpola;

void runReport(benchmark::State& state, const char* code) {
    PF& pf = bigFile();
    ReportFamilies families;
    families.setFile(pf.persons);
    ReportFamilies::Found found = families.find(vexomir::String(code));
    if (!found.generator) std::abort();
    int lines = 0;
    for (auto _ : state) {
        lines = found.generator->getReport(found.index, nullptr, nullptr)->size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
    state.counters["couples"] = pf.persons->sizeForIndex(PC::COUPLE);
    state.counters["evidence"] = pf.persons->sizeForIndex(PC::GLOBALEVIDENCE);
}

#define REPORT_BENCH(code)                \
    void BM_##code(benchmark::State& s) { \
        runReport(s, #code);              \
    }                                     \
    BENCHMARK(BM_##code)->Unit(benchmark::kMillisecond)->Iterations(3);

REPORT_BENCH(RPT251)
REPORT_BENCH(RPT252)
REPORT_BENCH(RPT260)
REPORT_BENCH(RPT282)
REPORT_BENCH(RPT294)
REPORT_BENCH(RPT501)
REPORT_BENCH(RPT502)
REPORT_BENCH(RPT511)
REPORT_BENCH(RPT514)
REPORT_BENCH(RPT520)
REPORT_BENCH(RPT521)
REPORT_BENCH(RPT527)

}  // namespace

BENCHMARK_MAIN();

// bench/person_reports_bench.cpp - every all-persons list of the Persons report family over the
// 100,000-individual GEDCOM file.
//
// The file is built once by make_gedcom_100k.py from Queen.ged (into the folder named by
// STIRPOLA_BENCH_WORK, else /tmp) and loaded once; each benchmark is one report run.
#include <benchmark/benchmark.h>

#include "app/reports/generators/QC_person_reports.h"
#include "bench/big_gedcom.h"

namespace {

using namespace stirpola;

void runReport(benchmark::State& state, const char* code) {
    PF& pf = bigFile();
    QC qc(nullptr);
    qc.setFile(pf.persons);
    const vexomir::BE& names = qc.getReportList();
    int index = 0;
    while (index < names.size() && !names.get(index).startsWith(vexomir::String(code))) index++;
    int lines = 0;
    for (auto _ : state) {
        lines = qc.getReport(index, nullptr, nullptr)->size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
    state.counters["persons"] = pf.persons->sizeForIndex(PC::PERSON);
}

#define REPORT_BENCH(code)                \
    void BM_##code(benchmark::State& s) { \
        runReport(s, #code);              \
    }                                     \
    BENCHMARK(BM_##code)->Unit(benchmark::kMillisecond)->Iterations(3);

REPORT_BENCH(RPT140)
REPORT_BENCH(RPT142)
REPORT_BENCH(RPT143)
REPORT_BENCH(RPT144)
REPORT_BENCH(RPT147)
REPORT_BENCH(RPT152)
REPORT_BENCH(RPT153)
REPORT_BENCH(RPT154)
REPORT_BENCH(RPT155)
REPORT_BENCH(RPT156)
REPORT_BENCH(RPT157)
REPORT_BENCH(RPT161)
REPORT_BENCH(RPT162)
REPORT_BENCH(RPT163)
REPORT_BENCH(RPT164)
REPORT_BENCH(RPT165)
REPORT_BENCH(RPT166)
REPORT_BENCH(RPT167)
REPORT_BENCH(RPT180)
REPORT_BENCH(RPT181)
REPORT_BENCH(RPT182)
REPORT_BENCH(RPT183)
REPORT_BENCH(RPT184)
REPORT_BENCH(RPT185)
REPORT_BENCH(RPT186)
REPORT_BENCH(RPT187)
REPORT_BENCH(RPT188)
REPORT_BENCH(RPT189)
REPORT_BENCH(RPT190)
REPORT_BENCH(RPT191)
REPORT_BENCH(RPT192)
REPORT_BENCH(RPT193)
REPORT_BENCH(RPT194)
REPORT_BENCH(RPT195)
REPORT_BENCH(RPT197)
REPORT_BENCH(RPT198)
REPORT_BENCH(RPT199)

}  // namespace

BENCHMARK_MAIN();

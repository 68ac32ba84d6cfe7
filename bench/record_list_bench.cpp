// bench/record_list_bench.cpp - the navigator's person and couple lists (PB) of the 100,000-
// individual generated GEDCOM file: building them and showing a screenful.
#include <benchmark/benchmark.h>

#include "app/navigator/PB_record_list.h"
#include "bench/big_gedcom.h"

using namespace stirpola;

static void PersonList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 10000);
    for (auto _ : state) {
        pb->setPersonList(pf.persons.get(), false);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
    state.counters["persons"] = pf.persons->sizeForIndex(PC::PERSON);
}
BENCHMARK(PersonList100k)->Unit(benchmark::kMillisecond);

static void CoupleList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 5000);
    for (auto _ : state) {
        pb->setCoupleList(pf.persons.get(), false);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
}
BENCHMARK(CoupleList100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// bench/collections_bench.cpp - record-id lists, id allocation and report-sized line sorts.
#include <benchmark/benchmark.h>

#include <random>

#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BU_id_allocator.h"

using namespace vexomir;

// Record editors link ids with merge into small lists grown by 2.
static void BM_IntListMerge(benchmark::State& state) {
    std::mt19937 rng(1);
    for (auto _ : state) {
        BB b(2, 2);
        for (int i = 0; i < state.range(0); ++i) b.merge(static_cast<int>(rng() % 100000));
        benchmark::DoNotOptimize(b.size());
    }
}
BENCHMARK(BM_IntListMerge)->Arg(16)->Arg(256);

// A store of 100,000 records: mark every id, then hand out new ones.
static void BM_IdAllocatorFill(benchmark::State& state) {
    for (auto _ : state) {
        BU u;
        u.add(0);
        for (int i = 0; i < state.range(0); ++i) u.add(u.getNextFree());
        benchmark::DoNotOptimize(u.getCeiling());
    }
}
BENCHMARK(BM_IdAllocatorFill)->Arg(100000);

// A report of n lines sorted by a name column.
static void BM_LineListSort(benchmark::State& state) {
    std::mt19937 rng(2);
    BH base(static_cast<int>(state.range(0)));
    base.setSuppressEvents(true);
    for (int i = 0; i < state.range(0); ++i) {
        std::u16string s = u"00000 ";
        for (int c = 0; c < 20; ++c) s += static_cast<char16_t>(u'a' + rng() % 26);
        base.add(String(s));
    }
    for (auto _ : state) {
        state.PauseTiming();
        BH l(base.size());
        for (int i = 0; i < base.size(); ++i) l.addNoCopy(base.get(i));
        state.ResumeTiming();
        l.sort(BH::ASCENDING, 6, 2147483646);
        benchmark::DoNotOptimize(l.get(0));
    }
}
BENCHMARK(BM_LineListSort)->Arg(1000)->Arg(50000);

BENCHMARK_MAIN();

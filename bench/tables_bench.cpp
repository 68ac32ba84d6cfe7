// bench/tables_bench.cpp - put and get of many keys in the char-array table, the int-keyed
// table of char arrays and the counting table, and building the sorted key array.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/tables/QW_id_count_table.h"
#include "app/tables/RS_char_array_table.h"
#include "toolkit/util/AW_int_text_table.h"

using namespace vexomir;
using stirpola::QW;
using stirpola::RS;

namespace {

std::vector<CharArray> keys(int n) {
    std::vector<CharArray> r;
    r.reserve(n);
    for (int i = 0; i < n; ++i) r.push_back(String("@I" + std::to_string(i * 7919 % 10000019) + "@").toCharArray());
    return r;
}

void RS_PutThenGet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = keys(n);
    for (auto _ : state) {
        RS t;  // grows from the default size, as the GEDCOM reader's table does
        for (int i = 0; i < n; ++i) t.put(ks[i], i);
        long sum = 0;
        for (int i = 0; i < n; ++i) sum += t.get(ks[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n * 2);
}
// The key hash (a weighted sum of the characters) spreads short ASCII keys over only a few
// hundred values: 100000 cross-reference ids share about 800 chains, so lookups walk long
// chains. This measures that design at the sizes GEDCOM files reach.
BENCHMARK(RS_PutThenGet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void RS_RefillAfterRemoveAll(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = keys(n);
    RS t;
    for (int i = 0; i < n; ++i) t.put(ks[i], i);
    for (auto _ : state) {
        t.removeAll();
        for (int i = 0; i < n; ++i) t.put(ks[i], i);  // reuses freed entries, no growth
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RS_RefillAfterRemoveAll)->Arg(10000)->Unit(benchmark::kMillisecond);

void RS_SortedKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RS t;
    for (int i = 0; i < n; ++i) t.put(String("Surname" + std::to_string(i * 31 % n)).toCharArray(), i);
    for (auto _ : state) {
        t.put(String("x"), 1);  // invalidates the sorted array
        benchmark::DoNotOptimize(t.getSortedKeyArrayNoCopy().length());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RS_SortedKeys)->Arg(10000)->Unit(benchmark::kMillisecond);

void AW_PutThenGet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CharArray v = String("sort key").toCharArray();
    for (auto _ : state) {
        AW t(2 * n);  // made with twice as many slots as ids, as its users do
        for (int i = 1; i <= n; ++i) t.put(i, v);
        long len = 0;
        for (int i = 1; i <= n; ++i) len += t.get(i).length();
        benchmark::DoNotOptimize(len);
    }
    state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(AW_PutThenGet)->Arg(1000000)->Unit(benchmark::kMillisecond);

void QW_CountAndSort(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QW t(1009);
    for (auto _ : state) {
        t.removeAll();
        for (int i = 0; i < n; ++i) t.updateCount(i * 7 % (n / 2 + 1) + 1, i);
        benchmark::DoNotOptimize(t.keysToSortedIntArray().length());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(QW_CountAndSort)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

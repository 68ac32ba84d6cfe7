// bench/array_bench.cpp - speed of making, copying and dropping array handles and arrays of texts.
#include <benchmark/benchmark.h>

#include "platform/lang/lang_array.h"

using namespace vexomir;

namespace {
const char16_t kName[] = u"Whitfield, Mary Ann";
constexpr int kNameLength = static_cast<int>(sizeof(kName) / sizeof(kName[0])) - 1;
}  // namespace

// A short text made from characters and dropped: one block made and freed.
static void BM_TextMakeDrop(benchmark::State& st) {
    for (auto _ : st) {
        CharArray t = CharArray::of(kName, kNameLength);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_TextMakeDrop);

// A handle copied and dropped: only the handle count changes.
static void BM_HandleCopyDrop(benchmark::State& st) {
    CharArray t = CharArray::of(kName, kNameLength);
    for (auto _ : st) {
        CharArray c = t;
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_HandleCopyDrop);

// A list of texts filled, read through and dropped, as a record's lines are.
static void BM_TextListFillReadDrop(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    for (auto _ : st) {
        Array<CharArray> lines(n);
        for (int i = 0; i < n; ++i) lines[i] = CharArray::of(kName, 1 + i % kNameLength);
        int total = 0;
        for (const CharArray& l : lines) total += l.length();
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_TextListFillReadDrop)->Arg(16)->Arg(100000);

BENCHMARK_MAIN();

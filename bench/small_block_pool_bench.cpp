// bench/small_block_pool_bench.cpp - speed of small blocks from the pool against operator new, made and freed
// one by one and in bulk.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/lang/small_block_pool.h"

using namespace vexomir;

namespace {
// The sizes of a load's short texts and record objects, in turn.
constexpr size_t kSizes[] = {18, 24, 56, 56, 104, 30, 40, 64};
constexpr int kSizeCount = static_cast<int>(sizeof(kSizes) / sizeof(kSizes[0]));

void* fromPool(size_t n) {
    return SmallBlockPool::allocate(n);
}
void toPool(void* p, size_t n) {
    SmallBlockPool::release(p, n);
}
void* fromNew(size_t n) {
    return ::operator new(n);
}
void toNew(void* p, size_t) {
    ::operator delete(p);
}
}  // namespace

// One block made and freed at once: the free list's fast path.
template <void* (*Get)(size_t), void (*Put)(void*, size_t)>
static void BM_MakeFree(benchmark::State& st) {
    int i = 0;
    for (auto _ : st) {
        size_t n = kSizes[i++ & (kSizeCount - 1)];
        void* p = Get(n);
        benchmark::DoNotOptimize(p);
        Put(p, n);
    }
}
BENCHMARK_TEMPLATE(BM_MakeFree, fromPool, toPool)->Name("BM_MakeFree/pool");
BENCHMARK_TEMPLATE(BM_MakeFree, fromNew, toNew)->Name("BM_MakeFree/new");

// A million blocks made, touched and then all freed, as a load and a close do.
template <void* (*Get)(size_t), void (*Put)(void*, size_t)>
static void BM_MillionThenFree(benchmark::State& st) {
    std::vector<void*> got(1000000);
    for (auto _ : st) {
        for (size_t i = 0; i < got.size(); ++i) {
            got[i] = Get(kSizes[i & (kSizeCount - 1)]);
            *static_cast<char*>(got[i]) = 1;
        }
        for (size_t i = 0; i < got.size(); ++i) Put(got[i], kSizes[i & (kSizeCount - 1)]);
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(got.size()));
}
BENCHMARK_TEMPLATE(BM_MillionThenFree, fromPool, toPool)
    ->Name("BM_MillionThenFree/pool")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MillionThenFree, fromNew, toNew)
    ->Name("BM_MillionThenFree/new")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

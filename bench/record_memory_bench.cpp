// bench/record_memory_bench.cpp - heap bytes and blocks that one record holds, empty and as read from its native lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/datafile/PA_native_lines.h"
#include "app/model/PA_record.h"
#include "platform/lang/small_block_pool.h"

using namespace stirpola;
using namespace vexomir;

// Counting global allocator: live bytes as the C allocator hands them out (usable size, so the
// figure includes its rounding) and live blocks. The C allocator adds about 8 bytes of its own
// per block on top. Small texts and the record and list objects come from the small-block pool,
// whose slots have no header: its slots in use count at their slot size (the pool's chunks come
// from malloc directly, past this counter).
namespace {
std::atomic<long> liveBytes{0};
std::atomic<long> liveBlocks{0};

void* counted(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    liveBytes += static_cast<long>(malloc_usable_size(p));
    liveBlocks += 1;
    return p;
}

void uncounted(void* p) noexcept {
    if (!p) return;
    liveBytes -= static_cast<long>(malloc_usable_size(p));
    liveBlocks -= 1;
    std::free(p);
}
}  // namespace

void* operator new(size_t n) { return counted(n); }
void* operator new[](size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }

namespace {

constexpr int kRecords = 10000;

long heldBytes() {
    SmallBlockPool::Figures f = SmallBlockPool::global().figures();
    return liveBytes + static_cast<long>(f.chunkBytes - f.freeBytes);
}
long heldBlocks() { return liveBlocks + static_cast<long>(SmallBlockPool::global().figures().usedBlocks); }

void report(benchmark::State& state, long bytes, long blocks) {
    state.counters["bytes_per_record"] = static_cast<double>(bytes) / kRecords;
    state.counters["blocks_per_record"] = static_cast<double>(blocks) / kRecords;
}

// A new empty record of the type, as the editors and the GEDCOM reader make them.
void BM_EmptyRecord(benchmark::State& state) {
    auto type = static_cast<char16_t>(state.range(0));
    long bytes = 0, blocks = 0;
    for (auto _ : state) {
        std::vector<Ref<PA>> held;
        held.reserve(kRecords);
        long b0 = heldBytes(), k0 = heldBlocks();
        for (int i = 0; i < kRecords; i++) held.push_back(make<PA>(type));
        bytes = heldBytes() - b0;
        blocks = heldBlocks() - k0;
        state.PauseTiming();
        held.clear();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(1, static_cast<char>(type)));
    report(state, bytes, blocks);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EmptyRecord)
    ->Arg('D')->Arg('E')->Arg('F')->Arg('G')->Arg('H')->Arg('O')->Arg('T')->Arg('V')
    ->Unit(benchmark::kMillisecond);

Ref<BP> lines(std::initializer_list<const char*> l) {
    auto bp = make<BP>(8, 8);
    for (const char* s : l) bp->add(String(s));
    return bp;
}

// The records of bench/make_native_file.py: person, forename, surname, event, couple, parentage.
const std::vector<Ref<BP>>& nativeRecords() {
    static const std::vector<Ref<BP>> r = {
        lines({"AD1000000///////1", "BD20260101000000", "BG100001", "BH150001", "BI150002", "BO150003"}),
        lines({"AG110000000/1//1/150001", "BD20260101", "BDJohn"}),
        lines({"AH010000000/1//1/150002", "BD20260101", "BDSmith"}),
        lines({"AO010100//0/1/150003", "BC1700-01-01", "BD", "BD", "BD", "BDLeeds"}),
        lines({"AE1000/////100001", "BD20260101", "BS1/2"}),
        lines({"AF1110000//100001/33334/250003", "BD20260101"}),
    };
    return r;
}

// Records read from their native lines, as a data-file load makes them.
void BM_ReadRecord(benchmark::State& state) {
    PANativeLines::install();
    const BP& l = *nativeRecords()[static_cast<size_t>(state.range(0))];
    BO bo;
    long bytes = 0, blocks = 0;
    for (auto _ : state) {
        std::vector<Ref<PA>> held;
        held.reserve(kRecords);
        long b0 = heldBytes(), k0 = heldBlocks();
        for (int i = 0; i < kRecords; i++) held.push_back(make<PA>(l.get(0)[1], l, bo));
        bytes = heldBytes() - b0;
        blocks = heldBlocks() - k0;
        state.PauseTiming();
        held.clear();
        state.ResumeTiming();
    }
    state.SetLabel(String::fromChars(l.get(0)).toUtf8().substr(0, 2));
    report(state, bytes, blocks);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadRecord)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

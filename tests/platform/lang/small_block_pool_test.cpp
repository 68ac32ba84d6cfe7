// tests/platform/lang/small_block_pool_test.cpp - the small-block pool: size classes, reuse, large blocks,
// threads, and the Array and make paths.
#include "platform/lang/small_block_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"

using namespace vexomir;

namespace {

/// A record-like class made in one pooled block with its shared count.
struct Plain : Object {
    static constexpr bool keepsSelfRef = false;
    explicit Plain(int v) : value(v) {}
    int value;
    char pad[40] = {};
};
/// The same, aligned wider than the pool's slots: never pooled.
struct alignas(64) Wide : Object {
    static constexpr bool keepsSelfRef = false;
    int value = 7;
};

}  // namespace

TEST(SmallBlockPool, EverySizeGetsItsOwnAlignedNonOverlappingBlock) {
    SmallBlockPool pool;
    struct Got {
        unsigned char* p;
        size_t n;
    };
    std::vector<Got> got;
    for (int round = 0; round < 3; ++round)
        for (size_t n = 1; n <= SmallBlockPool::kMaxBytes; ++n) {
            auto* p = static_cast<unsigned char*>(pool.get(n));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % SmallBlockPool::kAlign, 0u) << n;
            std::memset(p, static_cast<int>(got.size() & 0xff), n);
            got.push_back({p, n});
        }
    EXPECT_EQ(pool.figures().usedBlocks, static_cast<int64_t>(got.size()));
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t k = 0; k < got[i].n; ++k)
            ASSERT_EQ(got[i].p[k], i & 0xff) << "block " << i << " overwritten";
    for (const Got& g : got) pool.put(g.p, g.n);
    SmallBlockPool::Figures f = pool.figures();
    EXPECT_EQ(f.usedBlocks, 0);
    EXPECT_EQ(f.freeBytes,
              f.chunkBytes - static_cast<int64_t>(f.chunkBytes / SmallBlockPool::kChunkBytes * 8));
}

TEST(SmallBlockPool, FreedSlotServesTheNextBlockOfItsClassOnly) {
    SmallBlockPool pool;
    void* a = pool.get(20);  // class of 24 bytes
    void* keep = pool.get(20);
    pool.put(a, 20);
    EXPECT_NE(pool.get(32), a);  // another class does not take it
    void* again = pool.get(17);  // same class
    EXPECT_EQ(again, a);
    int64_t freeBefore = pool.figures().freeBytes;
    pool.put(again, 17);
    EXPECT_EQ(pool.figures().freeBytes, freeBefore + 24);
    pool.put(keep, 20);
}

TEST(SmallBlockPool, LargeAndEmptyRequestsPassThrough) {
    SmallBlockPool pool;
    for (size_t n : {size_t(0), SmallBlockPool::kMaxBytes + 1, size_t(100000)}) {
        void* p = pool.get(n);
        ASSERT_NE(p, nullptr);
        if (n) std::memset(p, 1, n);
        EXPECT_EQ(pool.figures().usedBlocks, 0) << n;
        EXPECT_EQ(pool.figures().chunkBytes, 0) << n;
        pool.put(p, n);
    }
    pool.put(nullptr, 16);
    EXPECT_EQ(pool.figures().usedBlocks, 0);
}

TEST(SmallBlockPool, ManyChunksAndTheirTails) {
    // 200-byte slots leave a tail in every 64 KB chunk; it serves a smaller class later.
    SmallBlockPool pool;
    std::vector<void*> got;
    for (int i = 0; i < 2000; ++i) got.push_back(pool.get(200));
    EXPECT_GE(pool.figures().chunkBytes, static_cast<int64_t>(2000 * 200));
    for (void* p : got) pool.put(p, 200);
    EXPECT_EQ(pool.figures().usedBlocks, 0);
}

TEST(SmallBlockPool, BlocksMadeAndFreedOnManyThreadsAtOnce) {
    // Each thread makes blocks and hands them to the next thread, which frees them.
    SmallBlockPool pool;
    constexpr int kThreads = 4, kBlocks = 20000;
    std::vector<std::vector<uint64_t*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kBlocks; ++i) {
                size_t n = 8 + static_cast<size_t>(i % 30) * 8;
                auto* p = static_cast<uint64_t*>(pool.get(n));
                p[0] = static_cast<uint64_t>(t) << 32 | static_cast<uint64_t>(i);
                if (i % 2)
                    pool.put(p, n);
                else
                    made[t].push_back(p);
            }
        });
    for (auto& th : threads) th.join();
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const auto& theirs = made[(t + 1) % kThreads];
            for (size_t k = 0; k < theirs.size(); ++k) {
                int i = static_cast<int>(k) * 2;
                EXPECT_EQ(theirs[k][0],
                          static_cast<uint64_t>((t + 1) % kThreads) << 32 | static_cast<uint64_t>(i));
                pool.put(theirs[k], 8 + static_cast<size_t>(i % 30) * 8);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(pool.figures().usedBlocks, 0);
}

TEST(SmallBlockPool, ThreadsOfTheProcessWidePoolGiveTheirSlotsBackWhenTheyEnd) {
    // Once threads run, each thread keeps lists of its own; a block made on one thread is freed on
    // another, and the lists of ended threads serve the blocks made later, so no chunk is added.
    const SmallBlockPool& pool = SmallBlockPool::global();
    constexpr int kThreads = 4, kBlocks = 5000;
    auto size = [](int i) { return 8 + static_cast<size_t>(i % 32) * 8; };
    std::vector<std::vector<uint64_t*>> made(kThreads);
    auto round = [&](const std::function<void(int)>& body) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) threads.emplace_back(body, t);
        for (auto& th : threads) th.join();
    };
    round([](int) {});  // threads run from here on
    const SmallBlockPool::Figures start = pool.figures();
    round([&](int t) {
        for (int i = 0; i < kBlocks; ++i) {
            auto* p = static_cast<uint64_t*>(SmallBlockPool::allocate(size(i)));
            p[0] = static_cast<uint64_t>(t) << 32 | static_cast<uint64_t>(i);
            if (i % 3 == 0)
                SmallBlockPool::release(p, size(i));
            else
                made[t].push_back(p);
        }
    });
    EXPECT_EQ(pool.figures().usedBlocks, start.usedBlocks + kThreads * (kBlocks - (kBlocks + 2) / 3));
    round([&](int t) {
        for (uint64_t* p : made[(t + 1) % kThreads]) {
            int i = static_cast<int>(p[0] & 0xFFFFFFFFu);
            ASSERT_EQ(p[0] >> 32, static_cast<uint64_t>((t + 1) % kThreads));
            SmallBlockPool::release(p, size(i));
        }
    });
    const SmallBlockPool::Figures after = pool.figures();
    EXPECT_EQ(after.usedBlocks, start.usedBlocks);
    auto inUse = [](const SmallBlockPool::Figures& f) {  // every chunk keeps 8 bytes for its link
        return f.chunkBytes - f.freeBytes - f.chunkBytes / static_cast<int64_t>(SmallBlockPool::kChunkBytes) * 8;
    };
    EXPECT_EQ(inUse(after), inUse(start)) << "every free byte is counted once";
    round([&](int) {
        // Fewer blocks than were freed (each thread draws the freed slots in batches).
        std::vector<void*> again;
        for (int i = 0; i < kBlocks / 8; ++i) again.push_back(SmallBlockPool::allocate(size(i)));
        for (int i = 0; i < kBlocks / 8; ++i) SmallBlockPool::release(again[static_cast<size_t>(i)], size(i));
    });
    EXPECT_EQ(pool.figures().chunkBytes, after.chunkBytes) << "the freed slots served the new blocks";
    EXPECT_EQ(pool.figures().usedBlocks, start.usedBlocks);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(SmallBlockPoolDeathTest, UseOfAFreedSlotIsReported) {
    SmallBlockPool pool;
    auto* p = static_cast<volatile char*>(pool.get(24));
    pool.put(const_cast<char*>(p), 24);
    EXPECT_DEATH(p[3] = 1, "use-after-poison");
}
#endif

TEST(SmallBlockPool, ArraysAndRecordObjectsUseThePoolUpToItsLimit) {
    const SmallBlockPool& pool = SmallBlockPool::global();
    int64_t used = pool.figures().usedBlocks;
    const int64_t one = SmallBlockPool::kInUse ? 1 : 0;
    {
        // 8 bytes of head + 2 per character: 124 characters fill 256 bytes, 125 do not.
        CharArray small(124), large(125), empty(0);
        EXPECT_EQ(pool.figures().usedBlocks, used + 2 * one);
        small[123] = u'x';
        CharArray copy = small.copyOf(3);
        EXPECT_EQ(copy.length(), 3);
        EXPECT_EQ(pool.figures().usedBlocks, used + 3 * one);
        Array<double> doubles{1.0, 2.0};
        EXPECT_EQ(doubles[1], 2.0);

        Ref<Plain> rec = make<Plain>(5);
        EXPECT_EQ(rec->value, 5);
        EXPECT_EQ(pool.figures().usedBlocks, used + 5 * one);
        std::weak_ptr<Plain> weak = rec;
        rec.reset();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(pool.figures().usedBlocks, used + 5 * one);  // the block waits for the weak count
        weak.reset();
        EXPECT_EQ(pool.figures().usedBlocks, used + 4 * one);

        Ref<Wide> wide = make<Wide>();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);
        EXPECT_EQ(wide->value, 7);
        EXPECT_EQ(pool.figures().usedBlocks, used + 4 * one);
    }
    EXPECT_EQ(pool.figures().usedBlocks, used);
}

TEST(SmallBlockPool, ArraysHandedBetweenThreadsKeepTheirTextsAndCounts) {
    // Threads make texts from the process-wide pool, copy their handles and hand them to the next
    // thread, which checks and drops them: no block is handed out twice, no count is lost (a lost
    // one frees a block still in use, which another thread then overwrites) and every block comes
    // back.
    std::thread([] {}).join();  // threads run from here on
    const int64_t used = SmallBlockPool::global().figures().usedBlocks;
    constexpr int kThreads = 4, kTexts = 20000;
    struct Box {
        std::mutex lock;
        std::vector<CharArray> texts;
    };
    std::vector<Box> boxes(kThreads);
    std::atomic<bool> wrong{false};
    auto fill = [](int t, int i) { return static_cast<char16_t>(t * 1000 + i % 997); };
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                Box& next = boxes[(t + 1) % kThreads];
                Box& mine = boxes[t];
                const int from = (t + kThreads - 1) % kThreads;
                std::vector<CharArray> kept;
                for (int i = 0; i < kTexts; ++i) {
                    CharArray a(1 + i % 100);
                    a.fill(fill(t, i));
                    CharArray twice = a;
                    if (i % 4 == 0) kept.push_back(twice);
                    {
                        std::lock_guard<std::mutex> g(next.lock);
                        next.texts.push_back(std::move(a));
                    }
                    std::vector<CharArray> got;
                    {
                        std::lock_guard<std::mutex> g(mine.lock);
                        got.swap(mine.texts);
                    }
                    for (const CharArray& g : got)
                        for (char16_t c : g)
                            if (c / 1000 != from || c != g[0]) wrong = true;
                    if (kept.size() > 64) kept.erase(kept.begin(), kept.begin() + 32);
                }
                for (const CharArray& k : kept)
                    for (char16_t c : k)
                        if (c / 1000 != t || c != k[0]) wrong = true;
            });
        for (auto& th : threads) th.join();
    }
    for (Box& b : boxes) b.texts.clear();
    EXPECT_FALSE(wrong);
    if (SmallBlockPool::kInUse) {
        EXPECT_EQ(SmallBlockPool::global().figures().usedBlocks, used);
    }
}

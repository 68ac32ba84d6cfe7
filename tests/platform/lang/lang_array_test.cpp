// tests/platform/lang/lang_array_test.cpp - Array: aliasing, null, bounds, storage and element lifetimes.
#include "platform/lang/lang_array.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace vexomir;

TEST(Array, CopiesAliasAndNullDiffersFromEmpty) {
    IntArray a(3);
    IntArray b = a;
    b[1] = 7;
    EXPECT_EQ(a[1], 7);
    EXPECT_TRUE(a.same(b));
    EXPECT_FALSE(a.same(a.clone()));

    IntArray none;
    IntArray empty(0);
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.length(), 0);
    EXPECT_FALSE(empty.same(IntArray(0)));  // two empty arrays are still two arrays
    EXPECT_THROW(none.length(), NullError);
    EXPECT_THROW(none[0], NullError);
    EXPECT_EQ(none.lengthOrZero(), 0);
}

TEST(Array, BoundsErrorsCarryTheIndex) {
    CharArray a(4);
    for (int bad : {-1, 4, 1000, -2147483647 - 1}) {
        try {
            a[bad] = u'x';
            FAIL() << bad;
        } catch (const IndexError& e) {
            EXPECT_EQ(e.index(), bad);
            EXPECT_EQ(e.getMessage(), std::to_string(bad));
        }
    }
    EXPECT_THROW(IntArray(-1), NegativeSizeError);
}

TEST(Array, CopyHandlesOverlapAndChecksRanges) {
    IntArray a{1, 2, 3, 4, 5};
    IntArray::copy(a, 0, a, 1, 4);
    EXPECT_EQ((std::vector<int>(a.begin(), a.end())), (std::vector<int>{1, 1, 2, 3, 4}));
    IntArray b{1, 2, 3, 4, 5};
    IntArray::copy(b, 1, b, 0, 4);
    EXPECT_EQ((std::vector<int>(b.begin(), b.end())), (std::vector<int>{2, 3, 4, 5, 5}));
    EXPECT_THROW(IntArray::copy(a, 3, b, 0, 3), IndexError);
    EXPECT_THROW(IntArray::copy(a, 0, b, -1, 1), IndexError);
    EXPECT_THROW(IntArray::copy(IntArray(), 0, b, 0, 0), NullError);

    IntArray c = IntArray{9, 8}.copyOf(4);
    EXPECT_EQ((std::vector<int>(c.begin(), c.end())), (std::vector<int>{9, 8, 0, 0}));
}

namespace {

/// An element that counts the live instances of its type and can be told to throw when made.
struct Tracked {
    static inline int live = 0;
    static inline int throwAt = -1;  // the constructor call (counted from 0) that throws
    static inline int made = 0;
    int value = 0;
    Tracked() : Tracked(0) {}
    explicit Tracked(int v) : value(v) {
        if (made++ == throwAt) throw std::runtime_error("element refused");
        ++live;
    }
    Tracked(const Tracked& o) : value(o.value) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
    static void reset() { live = 0, throwAt = -1, made = 0; }
};

/// A tree node whose children are an array of its own type.
struct Node {
    int id = 0;
    Array<Node> kids;
};

}  // namespace

TEST(Array, ElementsLiveAsLongAsTheLastHandle) {
    Tracked::reset();
    {
        Array<Tracked> a(4);
        EXPECT_EQ(Tracked::live, 4);
        Array<Tracked> b = a;
        Array<Tracked> c = std::move(b);
        EXPECT_TRUE(b.isNull());
        EXPECT_TRUE(c.same(a));
        a = a;  // self-assignment keeps the storage
        a = std::move(a);
        EXPECT_EQ(a.length(), 4);
        a = nullptr;
        EXPECT_EQ(Tracked::live, 4);  // c still holds them
        Array<Tracked> d = c.copyOf(6);
        EXPECT_EQ(Tracked::live, 10);
        c = d;  // the first four go with their last handle
        EXPECT_EQ(Tracked::live, 6);
        Array<Tracked> e;
        e = std::move(c);
        EXPECT_TRUE(c.isNull());
        EXPECT_TRUE(e.same(d));
    }
    EXPECT_EQ(Tracked::live, 0);

    // Arrays of arrays free the inner ones with the outer.
    {
        Array<Array<Tracked>> rows(3);
        for (auto& row : rows) row = Array<Tracked>(2);
        Array<Tracked> kept = rows[1];
        EXPECT_EQ(Tracked::live, 6);
        rows = nullptr;
        EXPECT_EQ(Tracked::live, 2);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(Array, ThrowingElementConstructorLeavesNothingMade) {
    for (int at : {0, 2, 4}) {
        Tracked::reset();
        Tracked::throwAt = at;
        EXPECT_THROW(Array<Tracked>(5), std::runtime_error) << at;
        EXPECT_EQ(Tracked::live, 0) << at;
    }
    Tracked::reset();
    Array<Tracked> src{Tracked(1), Tracked(2)};
    Tracked::throwAt = Tracked::made + 1;
    EXPECT_THROW(src.copyOf(5), std::runtime_error);
    EXPECT_EQ(Tracked::live, 2);
    Tracked::throwAt = -1;
}

TEST(Array, AssigningFromInsideTheReleasedStorage) {
    // The only handle to the outer storage takes a handle that lives in that storage.
    Array<Node> nodes(2);
    nodes[1].id = 5;
    nodes[1].kids = Array<Node>(3);
    nodes[1].kids[2].id = 9;
    nodes = nodes[1].kids;
    ASSERT_EQ(nodes.length(), 3);
    EXPECT_EQ(nodes[2].id, 9);
    Array<Node> other(1);
    other[0].kids = Array<Node>(1);
    other = std::move(other[0].kids);
    EXPECT_EQ(other.length(), 1);
}

TEST(Array, WideAlignedElementsAndCopies) {
    struct alignas(64) Wide {
        int v;
    };
    Array<Wide> a(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&a[i]) % 64, 0u);
        a[i].v = i + 1;
    }
    Array<Wide> b = a.copyOfRange(1, 5);
    ASSERT_EQ(b.length(), 4);
    EXPECT_EQ(b[0].v, 2);
    EXPECT_EQ(b[1].v, 3);
    EXPECT_EQ(b[3].v, 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b.data()) % 64, 0u);

    CharArray text = CharArray::of(u"abcdef", 6);
    CharArray longer = text.copyOf(8);
    EXPECT_EQ(std::u16string(longer.begin(), longer.end()),
              (std::u16string{u'a', u'b', u'c', u'd', u'e', u'f', 0, 0}));
    CharArray tail = text.copyOfRange(4, 7);
    EXPECT_EQ(std::u16string(tail.begin(), tail.end()), (std::u16string{u'e', u'f', 0}));
    EXPECT_EQ(text.copyOf(0).length(), 0);
    EXPECT_THROW(text.copyOf(-1), NegativeSizeError);
    EXPECT_THROW(CharArray::of(u"", -1), NegativeSizeError);
}

TEST(Array, HandlesCopiedAndDroppedAcrossThreads) {
    Tracked::reset();
    {
        Array<Tracked> shared(3);
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([shared] {
                for (int i = 0; i < 20000; ++i) {
                    Array<Tracked> a = shared;
                    Array<Tracked> b = std::move(a);
                    a = b;
                    if (b.length() != 3) std::abort();
                }
            });
        }
        for (auto& th : threads) th.join();
        EXPECT_EQ(Tracked::live, 3);
    }
    EXPECT_EQ(Tracked::live, 0);

    // The last handle may be dropped on any thread.
    for (int round = 0; round < 50; ++round) {
        Array<Tracked> a(2);
        Array<Tracked> b = a;
        std::thread other([h = std::move(b)]() mutable { h = nullptr; });
        a = nullptr;
        other.join();
    }
    EXPECT_EQ(Tracked::live, 0);
}

namespace {
/// An element that counts its destructions on any thread.
struct Counted {
    static inline std::atomic<int> destroyed{0};
    int value = 0;
    ~Counted() { destroyed.fetch_add(1, std::memory_order_relaxed); }
};
}  // namespace

TEST(Array, LastHandlesDroppedOnManyThreadsAtOnceFreeEachArrayOnce) {
    // Several threads hold the only handles of the same arrays and drop them at the same moment:
    // a count that loses a change either frees an array while a handle remains (its elements
    // destroyed twice, or read after they went) or never frees it.
    constexpr int kThreads = 4, kRounds = 3000, kLength = 3;
    Counted::destroyed = 0;
    std::vector<Array<Counted>> arrays;
    for (int r = 0; r < kRounds; ++r) {
        Array<Counted> a(kLength);
        a[0].value = r;
        arrays.push_back(a);
    }
    std::vector<std::vector<Array<Counted>>> held(kThreads, arrays);
    arrays.clear();
    std::atomic<int> ready{0};
    std::atomic<bool> wrong{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            for (int r = 0; r < kRounds; ++r) {
                Array<Counted> copy = held[t][r];  // one more handle, then both dropped
                if (copy[0].value != r) wrong = true;
                held[t][r] = nullptr;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_FALSE(wrong);
    EXPECT_EQ(Counted::destroyed.load(), kRounds * kLength);
}

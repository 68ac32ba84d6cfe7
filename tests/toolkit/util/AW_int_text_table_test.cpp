// tests/toolkit/util/AW_int_text_table_test.cpp - int-keyed table of char arrays: sizing, chains,
// misses, reuse of removed entries, growth and bad keys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/lang/lang_string.h"
#include "toolkit/util/AW_int_text_table.h"

using namespace vexomir;

namespace {
CharArray chars(const char* s) { return String(s).toCharArray(); }
std::vector<int> keysOf(const IntArray& a) { return std::vector<int>(a.begin(), a.end()); }
}  // namespace

// The slot count is the first listed size not below the request, and the capacity is slots times
// load factor, cut to a whole number: 20 gives 23 slots, and 23 * 0.75 = 17.25 gives 17. The odd
// factors fit limits of 0.9 and 0.1: 101 slots hold 90 for 1.5 and 10 for 0.0.
TEST(AW, SizesFromTheListWith264) {
    struct Case { int requested; float lf; int slots, capacity; } cases[] = {
        {101, 0.75f, 101, 75}, {20, 0.75f, 23, 17}, {1, 0.75f, 3, 2}, {-4, 0.75f, 3, 2},
        {263, 0.75f, 264, 198}, {100, 1.5f, 101, 90}, {100, 0.0f, 101, 10},
        {101742, 0.75f, 101743, 76307},
    };
    for (const auto& c : cases) {
        AW t(c.requested, c.lf);
        EXPECT_EQ(t.slotCount(), c.slots) << c.requested;
        EXPECT_EQ(t.capacity(), c.capacity) << c.requested;
    }
    AW d;
    EXPECT_EQ(d.slotCount(), 101);
    EXPECT_EQ(d.capacity(), 75);
}

TEST(AW, AppendsToChainsAndHandsBackStoredArrays) {
    AW t(7);
    ASSERT_EQ(t.slotCount(), 7);
    CharArray v = chars("x");
    // With 7 slots, 3, 10, 17 and 24 all leave remainder 3, while 5 and 12 leave 5, so two chains
    // form, each in the order of insertion.
    for (int k : {3, 10, 17, 24, 5, 12}) EXPECT_TRUE(t.put(k, k == 17 ? v : chars("y")));
    EXPECT_EQ(keysOf(t.chainKeys(3)), (std::vector<int>{3, 10, 17, 24}));
    EXPECT_EQ(keysOf(t.chainKeys(5)), (std::vector<int>{5, 12}));
    EXPECT_TRUE(t.get(17).same(v));

    CharArray w = chars("w");
    // Putting a key already present swaps its array and adds no entry, so the size stays 6.
    EXPECT_TRUE(t.put(17, w));
    EXPECT_EQ(t.size(), 6);
    EXPECT_TRUE(t.get(17).same(w));

    t.remove(3);  // head of a chain: the second key becomes the first
    EXPECT_EQ(keysOf(t.chainKeys(3)), (std::vector<int>{10, 17, 24}));
    t.remove(99);
    EXPECT_EQ(t.size(), 5);
}

TEST(AW, MissGivesAFreshEmptyArrayAndStoredNullStaysNull) {
    AW t;
    // Each miss returns its own empty array, so a null result can only mean that null was stored
    // under the key.
    CharArray a = t.get(5), b = t.get(5);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.length(), 0);
    EXPECT_FALSE(a.same(b));
    t.put(5, CharArray());
    EXPECT_TRUE(t.get(5).isNull());
    EXPECT_EQ(t.size(), 1);
}

TEST(AW, ReusesRemovedEntriesLastInFirstOutWithoutGrowing) {
    AW t(1);  // 3 slots, capacity 2
    // The third key goes in while the count is 2, not yet above the capacity, so the table keeps
    // its 3 slots.
    for (int k : {0, 1, 2}) t.put(k, chars("v"));
    EXPECT_EQ(t.slotCount(), 3);
    t.remove(1);
    t.put(7, chars("n"));  // reuses the freed entry: no growth although count > capacity is near
    EXPECT_EQ(t.entriesMade(), 3);
    EXPECT_EQ(t.slotCount(), 3);

    t.removeAll();
    EXPECT_EQ(t.size(), 0);
    EXPECT_EQ(t.freeCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.chainKeys(i).length(), 0);
    for (int k : {40, 41, 42}) t.put(k, chars("again"));
    EXPECT_EQ(t.entriesMade(), 3);
    EXPECT_EQ(t.slotCount(), 3);
}

TEST(AW, FourthKeyGrowsThreeSlotsToSevenAndAllAreFound) {
    AW t(1);
    for (int k : {4, 9, 14}) t.put(k, String::valueOf(k).toCharArray());
    EXPECT_EQ(t.slotCount(), 3);
    // The count of 3 now exceeds the capacity of 2, so this put grows the table. Key 4 moves from
    // slot 1 to 4, 9 from 0 to 2 and 14 from 2 to 0, so the lookups succeed only if growth relinks
    // every entry.
    t.put(22, chars("22"));
    EXPECT_EQ(t.slotCount(), 7);
    for (int k : {4, 9, 14, 22}) EXPECT_EQ(String::fromChars(t.get(k)), String::valueOf(k));

    AW big;  // 5000 record ids through several growths
    // Keys are seven times their values, so an array returned for the wrong key would show.
    for (int k = 1; k <= 5000; ++k) big.put(k * 7, String::valueOf(k).toCharArray());
    EXPECT_EQ(big.size(), 5000);
    EXPECT_GT(big.slotCount(), 5000);
    for (int k = 1; k <= 5000; ++k) ASSERT_EQ(String::fromChars(big.get(k * 7)), String::valueOf(k)) << k;
}

TEST(AW, NegativeKeysAndDisposedTablesFail) {
    AW t;
    EXPECT_THROW(t.put(-3, chars("x")), IndexError);
    EXPECT_THROW(t.get(-3), IndexError);
    EXPECT_THROW(t.remove(-3), IndexError);
    EXPECT_EQ(t.size(), 0);
    t.put(1, chars("x"));
    t.dispose();
    // Key 1 was stored before the dispose, yet the lookup throws instead of returning the empty
    // array of a miss.
    EXPECT_THROW(t.get(1), NullError);
    EXPECT_THROW(t.put(2, chars("y")), NullError);
}

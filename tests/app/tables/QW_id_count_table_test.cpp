// tests/app/tables/QW_id_count_table_test.cpp - int counting table: counts and references,
// sorted keys, growth, emptying and reuse, negative keys, iterator.
#include <gtest/gtest.h>

#include <vector>

#include "app/tables/QW_id_count_table.h"

using namespace vexomir;
using stirpola::QW;

namespace {
// Drives the int-keyed counts through updateCount and reads them back with get, the sorted key
// list and the iterator. The tests follow entries through their whole life: made, counted up,
// freed and used again. This helper copies an IntArray into a vector, so that whole key lists can
// be compared in one check.
std::vector<int> values(const IntArray& a) { return std::vector<int>(a.begin(), a.end()); }
}  // namespace

TEST(QW, CountsKeepTheFirstAndTheLatestReference) {
    QW t(1009);
    t.updateCount(7, 3);
    t.updateCount(7, 5);
    t.updateCount(7, 4);
    const QW::Entry* e = t.get(7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, 7);
    EXPECT_EQ(e->value, 3);
    EXPECT_EQ(e->ref1, 3);
    // The latest reference is the last one given, 4, and not the highest, 5.
    EXPECT_EQ(e->ref2, 4);
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.get(8), nullptr);

    t.remove(8);
    t.remove(7);
    EXPECT_EQ(t.get(7), nullptr);
    // The pointer from get is still read after the remove, so freed entries must stay allocated,
    // wiped to -1, until they are reused.
    EXPECT_EQ(e->value, -1);  // the freed entry
    EXPECT_EQ(e->ref1, -1);
    EXPECT_EQ(e->ref2, -1);
}

TEST(QW, SortedKeysAreAscendingWhateverTheirSlots) {
    QW t;
    EXPECT_EQ(t.keysToSortedIntArray().length(), 0);
    for (int k : {40, 3, 1009, 12}) t.updateCount(k, 0);
    EXPECT_EQ(values(t.keysToSortedIntArray()), (std::vector<int>{3, 12, 40, 1009}));

    QW two;  // one chain holding 102 before 1: the walk gives them descending
    // With 101 slots, 102 lands where 1 does, since 102 - 101 = 1.
    two.updateCount(102, 0);
    two.updateCount(1, 0);
    auto it = two.getIterator();
    EXPECT_EQ(it.next()->key, 102);
    EXPECT_EQ(values(two.keysToSortedIntArray()), (std::vector<int>{1, 102}));

    QW one;
    one.updateCount(5, 0);
    EXPECT_EQ(values(one.keysToSortedIntArray()), std::vector<int>{5});
}

TEST(QW, GrowsKeepingEveryCountAndReusesEntriesAfterEmptying) {
    QW t(3);
    std::vector<int> expect;
    for (int id = 1; id <= 3000; ++id) {
        // 10007 is prime, so the products stay distinct, and the shift moves each third key below
        // zero: id 3 gives 111 - 20000 = -19889.
        int key = id * 37 % 10007 + (id % 3 == 0 ? -20000 : 0);  // negative keys too
        expect.push_back(key);
        // For id 5 this makes three calls with references 0, 1 and 2, so the count is 3 and the
        // latest reference 2.
        for (int c = 0; c < id % 3 + 1; ++c) t.updateCount(key, c);
    }
    EXPECT_EQ(t.size(), 3000);
    for (int id = 1; id <= 3000; ++id) {
        const QW::Entry* e = t.get(expect[id - 1]);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->value, id % 3 + 1);
        EXPECT_EQ(e->ref2, id % 3);
    }
    IntArray keys = t.keysToSortedIntArray();
    std::vector<int> sorted = expect;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(values(keys), sorted);

    int made = t.entriesMade(), slots = t.slotCount();
    t.removeAll();
    EXPECT_EQ(t.size(), 0);
    EXPECT_EQ(t.get(expect[0]), nullptr);
    for (int k = 0; k < 3000; ++k) t.updateCount(k, 1);
    // The refill needs as many entries as before, so all of them must come from the freed ones.
    EXPECT_EQ(t.entriesMade(), made);
    EXPECT_EQ(t.slotCount(), slots);
}

TEST(QW, IteratorAndTexts) {
    QW t;
    auto it = t.getIterator();
    EXPECT_FALSE(it.hasNext());
    EXPECT_EQ(it.next(), nullptr);
    EXPECT_EQ(t.toString1(), String("QW [slotcount=101,capacity=75,count=0,]"));
    t.updateCount(5, 1);
    t.dispose();
    EXPECT_THROW(t.get(5), NullError);
}

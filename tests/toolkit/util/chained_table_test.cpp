// tests/toolkit/util/chained_table_test.cpp - the shared chained-table body: slot-count lists,
// growth re-linking order, LIFO reuse, negative hashes and the statistics text.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "toolkit/util/chained_table.h"

using namespace vexomir;

namespace {

// The least an entry type must offer the table: a next pointer, through which the table chains its
// entries, and slotHash(), from which the slot is computed. The tag only tells entries apart in
// the checks.
struct Item {
    int32_t hash = 0;
    int tag = 0;
    Item* next = nullptr;
    int32_t slotHash() const { return hash; }
};
using Table = ChainedTable<Item>;

// The hash must be set before link(), which uses it to choose the slot. takeEntry() may return a
// freed entry with old contents, so both fields are written each time. Nothing looks for
// duplicates: equal hashes simply share a chain. The table keeps the entry.
Item* add(Table& t, int32_t hash, int tag) {
    Item* e = t.takeEntry();
    e->hash = hash;
    e->tag = tag;
    t.link(e);
    return e;
}

// Lists the tags from the head of the chain to its end, so the checks see the order as well as the
// contents.
std::vector<int> chainTags(const Table& t, int slot) {
    std::vector<int> r;
    for (const Item* e = t.head(slot); e; e = e->next) r.push_back(e->tag);
    return r;
}

}  // namespace

TEST(ChainedTable, TheTwoListsDifferOnlyAtEntry53) {
    for (int i = 0; i < 96; ++i) {
        if (i == 53) continue;
        EXPECT_EQ(SlotCounts::with264[i], SlotCounts::with263[i]) << i;
    }
    EXPECT_EQ(SlotCounts::with264[53], 264);
    EXPECT_EQ(SlotCounts::with263[53], 263);
    EXPECT_EQ(SlotCounts::with264[95], 101741);
    // The result is the smallest list entry that is not below n, which is why 312 jumps to 401.
    // Past the last entry, 101741, the list no longer helps and n is made odd: 101742 gives 101743
    // and 200001 stays. The largest int is odd already, so nothing overflows.
    struct Case { int n, with264, with263; } cases[] = {
        {-5, 3, 3}, {3, 3, 3}, {4, 5, 5}, {102, 103, 103}, {157, 163, 163}, {158, 163, 163},
        {263, 264, 263}, {264, 264, 269}, {312, 401, 401}, {101741, 101741, 101741},
        {101742, 101743, 101743}, {200001, 200001, 200001}, {2147483647, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextSlotCount(SlotCounts::with264, c.n), c.with264) << c.n;
        EXPECT_EQ(nextSlotCount(SlotCounts::with263, c.n), c.with263) << c.n;
    }
}

TEST(ChainedTable, CapacityIsComputedInSinglePrecision) {
    // The product is cut to a whole number: 101 * 0.75 = 75.75 gives 75, and 3 * 0.1 gives 0. The
    // case of 10 slots at 0.9 shows the precision: 0.9f lies slightly below 0.9, so in double the
    // product would be 8.9999998 and give 8, but in float it rounds to 9.
    struct Case { int slots; float lf; int capacity; } cases[] = {
        {3, 0.75f, 2}, {101, 0.75f, 75}, {211, 0.75f, 158}, {5003, 0.75f, 3752},
        {101, 0.9f, 90}, {101, 0.1f, 10}, {3, 0.1f, 0}, {11, 0.9f, 9}, {10, 0.9f, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(slotCapacity(c.slots, clampLoadFactor(c.lf)), c.capacity) << c.slots;
    // Load factors are held between 0.1 and 0.9, so a factor of 0 can't make a table without a
    // usable limit.
    EXPECT_FLOAT_EQ(clampLoadFactor(2.0f), 0.9f);
    EXPECT_FLOAT_EQ(clampLoadFactor(0.0f), 0.1f);
}

TEST(ChainedTable, GrowthRunsThroughTheDefaultSizes) {
    Table t(SlotCounts::with263, 101, 0.75f);
    std::vector<int> seen{t.slotCount()};
    for (int i = 0; i < 70000; ++i) {
        add(t, i, i);
        if (t.slotCount() != seen.back()) seen.push_back(t.slotCount());
    }
    // The last step is due because 80021 slots take 60015 entries at 0.75, fewer than the 70000
    // added; 101741 slots take 76305.
    EXPECT_EQ(seen, (std::vector<int>{101, 211, 503, 1009, 2203, 5003, 8009, 14009, 25013, 40009, 60013, 70001,
                                      80021, 101741}));
}

TEST(ChainedTable, GrowthRelinksFromTheLastSlotPushingToTheFront) {
    Table t(SlotCounts::with263, 3, 0.1f);  // 3 slots, capacity 0
    add(t, 2, 1);                            // count 0 is not above 0: no growth
    EXPECT_EQ(t.slotCount(), 3);
    add(t, 5, 2);                            // grows to 7 (capacity 0 again) first
    EXPECT_EQ(t.slotCount(), 7);
    EXPECT_EQ(t.capacity(), 0);
    EXPECT_EQ(chainTags(t, 5), std::vector<int>{2});
    add(t, 6, 3);                            // grows to 17, capacity 1
    EXPECT_EQ(t.slotCount(), 17);
    EXPECT_EQ(t.capacity(), 1);

    // Entries of old slots 2 and 5 that meet in one new slot: the lower old slot comes first;
    // two entries of one old chain that meet again stand reversed.
    Table u(SlotCounts::with263, 7, 0.75f);  // 7 slots, capacity 5
    add(u, 2, 10);                           // old slot 2
    add(u, 9, 11);                           // old slot 2, behind it
    // 19 mod 7 is 5 and 19 mod 17 is 2, so this entry leaves its own slot and joins hash 2 after
    // the growth.
    add(u, 19, 20);                          // old slot 5
    add(u, 0, 30);
    add(u, 1, 31);
    add(u, 3, 32);                           // count 6 > 5: the next new entry grows to 17
    EXPECT_EQ(chainTags(u, 2), (std::vector<int>{10, 11}));
    add(u, 36, 40);                          // 36 mod 17 = 2
    // Growth walks the old slots from 6 down to 0 and pushes each entry to the front of its new
    // chain. 19 is moved before 2, so 2 ends up ahead of it.
    ASSERT_EQ(u.slotCount(), 17);
    // 2 and 19 both land in new slot 2: the one from old slot 2 first; the new entry appended.
    EXPECT_EQ(chainTags(u, 2), (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(chainTags(u, 9), (std::vector<int>{11}));

    Table w(SlotCounts::with263, 3, 0.75f);  // 3 slots, capacity 2
    add(w, 2, 1);                            // A: slot 2
    add(w, 2 + 7 * 3, 2);                    // B: 23, slot 2 behind A; both give 2 mod 7
    add(w, 5 + 7 * 3, 3);                    // 26: slot 2; in 7 slots slot 5
    add(w, 5, 4);                            // count 3 > 2: grows to 7 first
    ASSERT_EQ(w.slotCount(), 7);
    // The old chain was A, B, 26. Moved from its head, A goes in first and B is pushed in front of
    // it, while 26 goes to slot 5, where the new entry is then appended.
    EXPECT_EQ(chainTags(w, 2), (std::vector<int>{2, 1}));  // A, B met again: reversed
    EXPECT_EQ(chainTags(w, 5), (std::vector<int>{3, 4}));
}

TEST(ChainedTable, FreedEntriesAreReusedLastInFirstOut) {
    Table t(SlotCounts::with263, 11, 0.75f);
    Item* a = add(t, 1, 1);
    Item* b = add(t, 2, 2);
    add(t, 3, 3);
    // The predicate accepts any entry, so the first of the chain is taken out; with 11 slots, each
    // of these hashes is alone in its own.
    t.unlinkFirst(1, [](const Item&) { return true; }, [](Item&) {});
    t.unlinkFirst(2, [](const Item&) { return true; }, [](Item&) {});
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.freeCount(), 2);
    // b was freed last and so comes back first. Reuse makes no new entries, and the total made
    // stays at 3.
    EXPECT_EQ(t.takeEntry(), b);
    EXPECT_EQ(t.takeEntry(), a);
    EXPECT_EQ(t.entriesMade(), 3);
}

TEST(ChainedTable, NegativeHashesTakeTheirUnsignedRemainder) {
    Table t(SlotCounts::with263, 101, 0.75f);
    add(t, -1, 1);
    add(t, INT32_MIN, 2);
    // The hash is read as unsigned before the remainder. A signed -1 % 101 would be -1, which is
    // no valid slot.
    int s1 = static_cast<int>(0xFFFFFFFFu % 101u), s2 = static_cast<int>(0x80000000u % 101u);
    EXPECT_EQ(chainTags(t, s1), std::vector<int>{1});
    EXPECT_EQ(chainTags(t, s2), std::vector<int>{2});
    // 502 entries force several growths from 101 slots, so negative hashes must be placed the same
    // way when moved as when first linked. The largest product, 499 * 1000003, still fits an int.
    for (int i = 0; i < 500; ++i) add(t, -7 - i * 1000003, 100 + i);  // through growths
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(t.find(-7 - i * 1000003, [](const Item&) { return true; }), nullptr) << i;
}

TEST(ChainedTable, SummaryAndProfileTexts) {
    Table t(SlotCounts::with263, 101, 0.75f);
    EXPECT_EQ(t.summary("RR"), "RR [slotcount=101,capacity=75,count=0,]");
    // The comma before the closing bracket is part of the format.
    std::ostringstream fresh;
    // With false the chains are not listed. The second average divides by the occupied slots, and
    // in an empty table 0 / 0 prints as NaN.
    t.profile(fresh, false);
    std::string rule(44, '-');
    EXPECT_EQ(fresh.str(), rule + "\nSlots=101 Capacity=75 Contents=0\n"
                                  "Maximum Load Factor=0.75 Actual Load Factor=0.0\n"
                                  "Counted Contents=0\nOccupied slots=0\n"
                                  "Maximum sublist depth=0 Average sublist depth=0.0:NaN\n"
                                  "Empty list size=0\n" + rule + "\n");

    Table s(SlotCounts::with263, 3, 0.75f);
    add(s, 4, 1);
    add(s, 7, 2);
    add(s, 2, 3);
    s.unlinkFirst(2, [](const Item&) { return true; }, [](Item&) {});
    std::ostringstream all;
    // 4 and 7 both fall in slot 1 of 3 and the entry of slot 2 was removed, so slots 0 and 2 print
    // null. The averages are 2 entries over 3 slots and over 1 occupied slot; the removed entry
    // waits in the empty list.
    s.profile(all, true);
    EXPECT_EQ(all.str(), rule + "\nSlots=3 Capacity=2 Contents=2\n"
                                "Maximum Load Factor=0.75 Actual Load Factor=0.6666667\n"
                                "null\n4 7 \nnull\n"
                                "Counted Contents=2\nOccupied slots=1\n"
                                "Maximum sublist depth=2 Average sublist depth=0.6666667:2.0\n"
                                "Empty list size=1\n" + rule + "\n");
}

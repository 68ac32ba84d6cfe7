// tests/toolkit/util/BB_int_list_test.cpp - int list: ordered flag, merge, removal, sort, parse, text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "toolkit/util/BB_int_list.h"

using namespace vexomir;

namespace {

// Reads through get up to size, so spare room never shows up in a comparison.
std::vector<int> values(const BB& b) {
    std::vector<int> r;
    for (int i = 0; i < b.size(); ++i) r.push_back(b.get(i));
    return r;
}

// Builds with add, so the ordered flag of the result depends on the order of the arguments: 1, 3,
// 5 stays ordered and 4, 1, 4 does not.
BB listOf(std::initializer_list<int> xs) {
    BB b;
    for (int x : xs) b.add(x);
    return b;
}

CharArray chars(const char* s) { return String(s).toCharArray(); }

// Gives the index carried by the error. If nothing is thrown, the test is marked as failed and -99
// comes back, a value no caller here expects.
template <class F>
int indexErrorOf(F f) {
    try {
        f();
    } catch (const IndexError& e) {
        return e.index();
    }
    ADD_FAILURE() << "no IndexError";
    return -99;
}

}  // namespace

TEST(BB, ConstructionAndLinearGrowth) {
    // Each row is initial size, step, expected capacity and expected step. An initial size below 1
    // becomes 1, and a step of 0 takes the capacity as step.
    struct Case { int init, incr, cap, z; } cases[] = {
        {0, 0, 1, 1}, {-5, 3, 1, 3}, {2, 2, 2, 2}, {4, 0, 4, 4}, {10, 0, 10, 10},
    };
    for (const auto& c : cases) {
        BB b(c.init, c.incr);
        EXPECT_EQ(b.capacity(), c.cap);
        EXPECT_EQ(b.increment(), c.z);
        // Adds one value more than fits, which forces exactly one growth step: 4 with step 4
        // becomes 8 at the fifth value.
        for (int i = 0; i <= c.cap; ++i) b.add(i);
        EXPECT_EQ(b.capacity(), c.cap + c.z) << c.init << "," << c.incr;  // never doubles
    }
    EXPECT_EQ(BB().capacity(), 10);
    EXPECT_EQ(BB(3).increment(), 3);

    // Long lists keep the steps they report (their storage grows by doubling underneath).
    BB longList(1, 2);
    for (int i = 0; i < 100001; ++i) longList.add(i);
    EXPECT_EQ(longList.capacity(), 100001);
    EXPECT_EQ(longList.get(77777), 77777);
    EXPECT_EQ(BB(longList).get(100000), 100000);

    BB m(10, 5);
    m.setMinimumSpace(4);  // 5 + 4 < 10: nothing
    EXPECT_EQ(m.capacity(), 10);
    m.setMinimumSpace(5);  // 5 + 5 >= 10: grows by 5 + 5
    EXPECT_EQ(m.capacity(), 20);
    m.setMinimumSpace(-7);  // counts as 0: 5 < 20
    EXPECT_EQ(m.capacity(), 20);
}

TEST(BB, SmallListsKeepTheirValuesAcrossTheMoveToRoomOfTheirOwn) {
    // Lists of one or two values hold them inside the list; growing past that, copying and
    // assigning in either direction keep every value.
    BB b(1, 1);
    EXPECT_EQ(b.size(), 0);
    b.add(7);
    // Copied at one value and again at two, before the original moves to the heap, so both copies
    // must hold their own values when it does.
    BB one(b);
    b.add(3);  // room 2: still inside
    BB two(b);
    for (int i = 0; i < 40; ++i) b.add(100 + i);  // to a heap block, then doubling
    EXPECT_EQ(b.size(), 42);
    EXPECT_EQ(b.get(0), 7);
    EXPECT_EQ(b.get(1), 3);
    EXPECT_EQ(b.get(41), 139);
    EXPECT_EQ(one.size(), 1);
    EXPECT_EQ(one.get0(), 7);
    EXPECT_EQ(two.get(1), 3);
    BB big(b);
    big = one;  // a heap list takes a small one's values
    EXPECT_EQ(big.size(), 1);
    EXPECT_EQ(big.get0(), 7);
    one = b;  // and the other way
    EXPECT_EQ(one.size(), 42);
    EXPECT_EQ(one.get(41), 139);
    // The remaining value has to shift to the front within the list's own two places.
    two.removeIndex(0);
    EXPECT_EQ(two.size(), 1);
    EXPECT_EQ(two.get0(), 3);
    two.removeAll();
    two.add(5);
    EXPECT_EQ(two.get0(), 5);
}

TEST(BB, ListsOfLargeCapacityHoldTheirFirstTwoValuesInside) {
    // Whatever the capacity, the first two values sit inside the list and the third moves them
    // to the heap: through each way of adding, the values, the capacity and copies stay right.
    for (int cap : {1, 2, 3, 5, 10, 20}) {
        for (int way = 0; way < 3; ++way) {
            // Starts empty and therefore ordered, which the merge way relies on to insert in
            // sorted position.
            BB b(cap, 5);
            std::vector<int> want;
            for (int v : {40, 10, 30, 20, 50}) {
                if (way == 0) {
                    b.add(v);
                    want.push_back(v);
                } else if (way == 1) {
                    b.addAtFront(v);
                    want.insert(want.begin(), v);
                } else {
                    b.merge(v);
                    // The five values are distinct, so the dropping of duplicates by merge plays
                    // no part in the expected order.
                    want.insert(std::upper_bound(want.begin(), want.end(), v), v);
                }
                // A copy after each step covers lists of one and two values as well as those
                // already on the heap.
                BB copy(b);
                // Stops here on a wrong size, since the loop below would otherwise read past the
                // end of the expected values.
                ASSERT_EQ(b.size(), static_cast<int>(want.size())) << cap << " " << way;
                for (int i = 0; i < b.size(); ++i) {
                    EXPECT_EQ(b.get(i), want[i]) << cap << " " << way << " " << i;
                    EXPECT_EQ(copy.get(i), want[i]) << cap << " " << way << " " << i;
                }
                // The reported capacity rises by the step of 5 only when needed: a list of 3
                // reports 3 up to its third value and 8 from the fourth.
                int grown = cap;
                while (grown < static_cast<int>(want.size())) grown += 5;
                EXPECT_EQ(b.capacity(), grown) << cap << " " << way;
                EXPECT_EQ(copy.capacity(), grown);
            }
        }
    }
}

// Equal neighbours keep the flag; a smaller value after a larger one clears it. While it is set,
// merge inserts in sorted position and skips duplicates; once cleared, merge appends.
TEST(BB, OrderedFlagDecidesLookupAndMerge) {
    BB b;
    b.add(5);
    b.add(5);
    EXPECT_TRUE(b.isOrdered());
    b.add(3);
    EXPECT_FALSE(b.isOrdered());
    EXPECT_EQ(b.index(3), 2);  // scan

    BB m = listOf({1, 3, 5});
    m.merge(4);
    EXPECT_EQ(values(m), (std::vector<int>{1, 3, 4, 5}));
    // 9 now stands before 3, so the flag is lost and the next merge puts 2 at the end.
    m.set(0, 9);
    EXPECT_FALSE(m.isOrdered());
    m.merge(2);
    EXPECT_EQ(values(m), (std::vector<int>{9, 3, 4, 5, 2}));

    BB d = listOf({1, 7});
    d.merge(7);
    EXPECT_EQ(values(d), (std::vector<int>{1, 7}));
    // With duplicates allowed, merging 7 and 1 again adds a second one beside each.
    d.setAllowDups(true);
    d.merge(7);
    d.merge(1);
    EXPECT_EQ(values(d), (std::vector<int>{1, 1, 7, 7}));

    BB e;
    e.merge(4);
    e.merge(2);
    e.merge(9);
    EXPECT_EQ(values(e), (std::vector<int>{2, 4, 9}));
    EXPECT_TRUE(e.isOrdered());

    // Order-breaking moves: set with neighbours, addAtFront, stack set; removeAll restores.
    BB s = listOf({1, 2, 3});
    // Writing 2 between 1 and 3 fits its neighbours; writing 1 after 2 on the next set does not.
    s.set(1, 2);
    EXPECT_TRUE(s.isOrdered());
    s.set(2, 1);
    EXPECT_FALSE(s.isOrdered());
    s.removeAll();
    EXPECT_TRUE(s.isOrdered());
    // addAtFront clears the flag even on an empty list, where a single value could not be out of
    // order.
    s.addAtFront(1);
    EXPECT_FALSE(s.isOrdered());
    s.removeAll();
    s.add(1);
    // With one argument set replaces the top of the stack and clears the flag, again even for a
    // single value.
    s.set(5);
    EXPECT_FALSE(s.isOrdered());
}

TEST(BB, MergeListAndIntoItself) {
    BB a = listOf({2, 6});
    // The argument need not be ordered: 5 lands between 2 and 6, 1 goes to the front, and 6 is
    // dropped as a duplicate.
    a.merge(listOf({5, 1, 6}));
    EXPECT_EQ(values(a), (std::vector<int>{1, 2, 5, 6}));
    a.setAllowDups(true);
    a.merge(a);  // terminates: merges the four values it held
    EXPECT_EQ(values(a), (std::vector<int>{1, 1, 2, 2, 5, 5, 6, 6}));
}

TEST(BB, IndexFromAndIntersect) {
    BB b = listOf({4, 1, 4});
    // The second argument is where the scan starts. A start equal to the size finds nothing, while
    // a negative one is an error.
    EXPECT_EQ(b.index(4, 1), 2);
    EXPECT_EQ(b.index(4, 3), -1);
    EXPECT_EQ(indexErrorOf([&] { b.index(4, -1); }), -1);

    BB self = listOf({1, 2, 3});
    auto r = self.intersect(listOf({3, 3, 1, 9}));
    // The result follows the order of the argument, not of the list, and takes the repeated 3
    // once. With 3 before 1 it is not ordered.
    EXPECT_EQ(values(*r), (std::vector<int>{3, 1}));
    EXPECT_FALSE(r->isOrdered());
    EXPECT_EQ(self.intersect(listOf({0, 2}))->size(), 1);  // spare zero slots are not stored values
}

TEST(BB, RemovalClearsFreedSlots) {
    // The two bounds are inclusive and may come in either order: 2 to 4 and 4 to 2 both remove
    // three values.
    for (auto [a, b] : {std::pair{4, 2}, std::pair{2, 4}}) {
        BB l = listOf({0, 1, 2, 3, 4, 5});
        l.removeIndex(a, b);
        EXPECT_EQ(values(l), (std::vector<int>{0, 1, 5}));
        l.add(8);  // a freed slot reads as zero before being reused
        EXPECT_EQ(l.getString(), String("vexomir.BB 10 4 [0, 1, 5, 8]"));
    }
    BB l = listOf({3, 4, 3});
    // Only the first 3 goes; a value that is not stored is ignored.
    l.removeValue(3);
    EXPECT_EQ(values(l), (std::vector<int>{4, 3}));
    l.removeValue(99);
    EXPECT_EQ(indexErrorOf([&] { l.removeIndex(2); }), 2);
    EXPECT_EQ(indexErrorOf([&] { l.removeIndex(-1); }), -1);
    // The start is valid but the end is not, so the error names 5 and nothing is removed.
    EXPECT_EQ(indexErrorOf([&] { l.removeIndex(0, 5); }), 5);
    EXPECT_EQ(values(l), (std::vector<int>{4, 3}));
}

TEST(BB, IndexErrorsAndEmptyStack) {
    BB b;
    EXPECT_EQ(indexErrorOf([&] { b.get0(); }), 0);
    b.add(1);
    EXPECT_EQ(indexErrorOf([&] { b.get1(); }), 1);
    // The limit is the size of 1, not the room for 10.
    EXPECT_EQ(indexErrorOf([&] { b.get(1); }), 1);
    EXPECT_EQ(indexErrorOf([&] { b.set(-2, 0); }), -2);

    BB e;
    // The plus sign turns each lambda into a plain function pointer, giving the three one common
    // type for the loop.
    for (auto op : {+[](BB& x) { x.pop(); }, +[](BB& x) { x.peek(); }, +[](BB& x) { x.set(1); }}) {
        try {
            op(e);
            ADD_FAILURE();
        } catch (const StateError& err) {
            EXPECT_EQ(err.getMessage(), "Empty Stack");
        }
    }
    e.push(3);
    e.push(8);
    EXPECT_EQ(e.peek(), 8);
    EXPECT_EQ(e.pop(), 8);
    EXPECT_EQ(e.pop(), 3);
    EXPECT_EQ(e.size(), 0);
}

TEST(BB, HeapSortOrdersEveryInputAndKeepsFlag) {
    BB b = listOf({5, 1, 4});
    b.sort();
    EXPECT_EQ(values(b), (std::vector<int>{1, 4, 5}));
    // Sorting does not set the flag again, so a merge after sort still appends instead of
    // inserting.
    EXPECT_FALSE(b.isOrdered());

    // The fixed seed gives the same inputs on every run. Lengths go from 0 to 39, so the empty and
    // one-value lists are covered too.
    std::mt19937 rng(7);
    for (int n = 0; n < 40; ++n) {
        BB r;
        std::vector<int> expect;
        for (int i = 0; i < n; ++i) {
            // The cast comes before the subtraction because the generator yields unsigned numbers;
            // without it the values below zero would wrap. The range is -10 to 9, which gives many
            // duplicates.
            int x = static_cast<int>(rng() % 20) - 10;
            r.add(x);
            expect.push_back(x);
        }
        r.sort();
        std::sort(expect.begin(), expect.end());
        EXPECT_EQ(values(r), expect) << n;
    }
}

TEST(BB, CloneRecomputesFlags) {
    BB b(2, 2);
    b.setAllowDups(true);
    b.add(3);
    b.add(1);
    auto c = b.clone();
    // The clone does not take over the duplicates setting; its ordered flag is false because 3
    // comes before 1.
    EXPECT_FALSE(c->getAllowDups());
    EXPECT_FALSE(c->isOrdered());
    EXPECT_EQ(c->capacity(), 2);
    EXPECT_EQ(c->increment(), 2);
    EXPECT_EQ(values(*c), values(b));
    // The capacity of a clone is the number of values, but at least 1.
    EXPECT_EQ(BB().clone()->capacity(), 1);
}

TEST(BB, ParseIntOfText) {
    // A null and an empty text both count as 0.
    EXPECT_EQ(BB::parseInt(CharArray()), 0);
    EXPECT_EQ(BB::parseInt(CharArray(0)), 0);
    EXPECT_EQ(BB::parseInt(chars("42")), 42);
    EXPECT_EQ(BB::parseInt(chars("2147483647")), 2147483647);
    // One above the largest int, a number with eleven digits and one with ten that is far too
    // large: each fails with the text itself as the message.
    for (const char* bad : {"2147483648", "12345678901", "9999999999"}) {
        try {
            BB::parseInt(chars(bad));
            ADD_FAILURE() << bad;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.getMessage(), bad);
        }
    }
    BB b;
    b.add(chars("17"));
    b.merge(chars("3"));
    EXPECT_EQ(b.index(chars("17")), 1);  // merge put 3 first
    // The text is parsed before anything is stored, so the failure leaves both values in place.
    EXPECT_THROW(b.add(chars("99999999999")), ArgumentError);
    EXPECT_EQ(b.size(), 2);
}

TEST(BB, TextForm) {
    EXPECT_EQ(BB().getString(), String("vexomir.BB 10 0 []"));
    BB b = listOf({4, 7, 9});
    EXPECT_EQ(b.getString(), String("vexomir.BB 10 3 [4, 7, 9]"));
}

// The room is allocated at the first value: everything before it must behave as on a list that
// holds its room, and growth must go the same way afterwards.
TEST(BB, FreshListBeforeAndAtItsFirstValue) {
    BB e(3, 2);
    EXPECT_EQ(e.index(7), -1);
    // A start of 0 equals the size and is still allowed.
    EXPECT_EQ(e.index(7, 0), -1);
    EXPECT_EQ(e.intersect(listOf({1, 2}))->size(), 0);
    EXPECT_EQ(listOf({1, 2}).intersect(e)->size(), 0);
    EXPECT_EQ(indexErrorOf([&] { e.get0(); }), 0);
    EXPECT_EQ(indexErrorOf([&] { e.removeIndex(0, 0); }), 0);
    EXPECT_THROW(e.pop(), StateError);
    e.sort();
    e.removeAll();
    e.removeValue(7);
    e.merge(e);
    EXPECT_EQ(e.getString(), String("vexomir.BB 3 0 []"));
    EXPECT_EQ(e.clone()->capacity(), 1);
    EXPECT_EQ(e.size(), 0);

    // Room asked for before the first value is the room used: 2 + 2 >= 3 grows to 3 + 2 + 2.
    e.setMinimumSpace(2);
    EXPECT_EQ(e.capacity(), 7);
    // Merging 10 down to 4 puts each value at the front, and the seven of them fill the room
    // exactly. The next value grows it by the step to 9.
    for (int i = 0; i < 7; ++i) e.merge(10 - i);
    EXPECT_EQ(e.capacity(), 7);
    e.addAtFront(99);
    EXPECT_EQ(e.capacity(), 9);
    EXPECT_EQ(values(e), (std::vector<int>{99, 4, 5, 6, 7, 8, 9, 10}));

    // Copies own their values, empty or not.
    BB empty(4, 1);
    BB copyOfEmpty(empty);
    copyOfEmpty.add(1);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(copyOfEmpty.capacity(), 4);
    BB copy(e);
    copy.set(0, 1);
    EXPECT_EQ(e.get0(), 99);
    // Assigning an empty list also takes over its capacity of 4, and the old values must not come
    // back with the next add.
    copy = empty;
    EXPECT_EQ(copy.size(), 0);
    EXPECT_EQ(copy.capacity(), 4);
    copy.add(3);
    EXPECT_EQ(values(copy), (std::vector<int>{3}));
}

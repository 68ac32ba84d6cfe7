// tests/toolkit/util/value_lists_test.cpp - char, short, long, float and double lists.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/util/BC_char_list.h"
#include "toolkit/util/BF_long_list.h"
#include "toolkit/util/BG_short_list.h"
#include "toolkit/util/BX_float_list.h"
#include "toolkit/util/BY_double_list.h"

using namespace vexomir;

namespace {
// Checks how the typed value lists keep, lose and use their ordered state, and how the char list
// edits its sequence. Whether a list counts as ordered decides how index() searches and whether a
// bad start is an error, so many tests check isOrdered() beside the contents. indexErrorOf runs a
// call and returns the index its IndexError carries; if nothing is thrown it records a failure and
// returns -99, which no test expects.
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

TEST(OrderedValueLists, IndexFromFailsOutsideTheList) {
    BG g;
    EXPECT_EQ(g.capacity(), 10);
    EXPECT_EQ(g.index(5), -1);  // ordered: binary search over nothing
    g.addAtFront(3);
    // The list is empty again but no longer ordered, so the same search that gave -1 above now
    // fails with its start index, 0.
    g.removeIndex(0);
    EXPECT_FALSE(g.isOrdered());
    EXPECT_EQ(indexErrorOf([&] { g.index(5); }), 0);
    g.add(4);
    g.add(4);
    EXPECT_EQ(g.index(4, 1), 1);
    // A start equal to the size is already outside the list.
    EXPECT_EQ(indexErrorOf([&] { g.index(4, 2); }), 2);
}

TEST(OrderedValueLists, SetClearsOrderPerClass) {
    BF f;
    f.add(1);
    f.set(0, 2);
    EXPECT_FALSE(f.isOrdered());  // always, even for one value
    BG g;
    g.add(1);
    g.set(0, 2);
    EXPECT_TRUE(g.isOrdered());
    g.add(5);
    // The 7 now stands before the 5, so the order is really broken, unlike in the one-value case
    // above.
    g.set(0, 7);
    EXPECT_FALSE(g.isOrdered());
}

TEST(OrderedValueLists, MergeDuplicatesAndIntersect) {
    BF f;
    // The second 5000000000, a value too large for 32 bits, is dropped as a duplicate. The text
    // form gives capacity, size and then the values.
    for (int64_t x : {int64_t{5000000000}, int64_t{-3}, int64_t{5000000000}, int64_t{7}}) f.merge(x);
    EXPECT_EQ(f.getString(), String("vexomir.BF 10 3 [-3, 7, 5000000000]"));
    f.setAllowDups(true);
    f.merge(7);
    EXPECT_EQ(f.getString(), String("vexomir.BF 10 4 [-3, 7, 7, 5000000000]"));
    BF other;
    other.add(7);
    other.add(9);
    other.add(-3);
    // The result follows the order of the argument, 7 before -3, so it is not ordered. The 7
    // appears once although f holds it twice.
    auto r = f.intersect(other);
    EXPECT_EQ(r->getString(), String("vexomir.BF 10 2 [7, -3]"));
    EXPECT_FALSE(r->isOrdered());
    auto c = f.clone();
    // A clone is sized to its contents and does not take over the permission for duplicates.
    EXPECT_EQ(c->capacity(), 4);
    EXPECT_FALSE(c->getAllowDups());
}

TEST(OrderedValueLists, NaNIsNeverFoundAndNeverBreaksOrder) {
    BX x;
    x.add(1.0f);
    // Comparisons with NaN are false, so appending one does not register as a break in the order.
    x.add(NAN);
    EXPECT_TRUE(x.isOrdered());
    EXPECT_EQ(x.index(NAN), -1);
    x.merge(0.5f);
    x.merge(NAN);
    EXPECT_EQ(x.size(), 4);
    EXPECT_TRUE(std::isnan(x.get(3)));  // a merged NaN goes to the end
    EXPECT_EQ(x.getString(), String("vexomir.BX 10 4 [0.5, 1.0, NaN, NaN]"));

    // Capacity 2 with growth 1 becomes 3 on the third add, and removeAll keeps that capacity while
    // making the list ordered again.
    BY y(2, 1);
    y.add(0.1);
    y.add(1e7);
    y.add(-0.0);
    EXPECT_FALSE(y.isOrdered());
    EXPECT_EQ(y.getString(), String("vexomir.BY 3 3 [0.1, 1.0E7, -0.0]"));
    y.removeAll();
    EXPECT_TRUE(y.isOrdered());
    EXPECT_EQ(y.capacity(), 3);
}

TEST(BC, SequenceOperations) {
    BC c;
    for (char16_t ch : {u'a', u'b', u'c'}) c.add(ch);
    c.remove(u'b');
    CharArray chars = c.getChars();
    ASSERT_EQ(chars.length(), 2);
    EXPECT_EQ(String::fromChars(chars), String("ac"));
    EXPECT_EQ(c.index(u'z'), -1);
    c.addAtFront(u'x');
    c.set(2, u'y');
    EXPECT_EQ(c.getString(), String("vexomir.BC 10 3 [x, a, y]"));
    // An int argument removes by index, while u'b' above removes by value; 3 equals the size and
    // is out of range.
    EXPECT_EQ(indexErrorOf([&] { c.remove(3); }), 3);
    EXPECT_EQ(indexErrorOf([&] { c.get(-1); }), -1);

    // Growth by 2 takes the capacity from 1 to 3, but the clone has room for just the two chars.
    BC g(1, 2);
    g.add(u'p');
    g.add(u'q');
    EXPECT_EQ(g.capacity(), 3);
    EXPECT_EQ(g.clone()->capacity(), 2);
}

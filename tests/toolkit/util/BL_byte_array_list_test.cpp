// tests/toolkit/util/BL_byte_array_list_test.cpp - byte-array list: copies, ranges, removal, compare.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/util/BL_byte_array_list.h"

using namespace vexomir;

namespace {

ByteArray bytes(std::initializer_list<int> xs) {
    ByteArray b(static_cast<int>(xs.size()));
    int i = 0;
    for (int x : xs) b[i++] = static_cast<int8_t>(x);
    return b;
}

std::vector<int> values(const ByteArray& b) {
    std::vector<int> r;
    for (int i = 0; i < b.length(); ++i) r.push_back(b[i]);
    return r;
}

}  // namespace

TEST(BL, ConstructionAndGrowth) {
    EXPECT_EQ(BL(0).capacity(), 1);
    BL five(5, 0);
    for (int i = 0; i < 6; ++i) five.add(bytes({i}));
    EXPECT_EQ(five.capacity(), 10);
    BL def;
    for (int i = 0; i < 11; ++i) def.add(bytes({i}));
    EXPECT_EQ(def.capacity(), 20);

    BL m;
    m.setMinimumSpace(30);  // asks for 32: grows by the shortfall 22
    EXPECT_EQ(m.capacity(), 32);
    BL e(1, 1);
    e.setMinimumElements(3);
    EXPECT_EQ(e.size(), 3);
    EXPECT_GE(e.capacity(), 5);
    EXPECT_EQ(e.getLength(2), 0);
    EXPECT_FALSE(e.get(0).same(e.get(1)));  // each its own empty array
}

TEST(BL, CopiesAndNoCopyForms) {
    BL l;
    ByteArray a = bytes({1, 2});
    l.add(a);
    l.addNoCopy(a);
    EXPECT_FALSE(l.get(0).same(a));
    EXPECT_TRUE(l.get(1).same(a));
    l.set(0, a);
    EXPECT_FALSE(l.get(0).same(a));
    l.setNoCopy(0, nullptr);
    EXPECT_TRUE(l.get(0).isNull());
    l.set(0, bytes({7, 8, 9}), 2);
    EXPECT_EQ(values(l.get(0)), (std::vector<int>{7, 8}));
    l.push(a);
    EXPECT_FALSE(l.peek().same(a));
    l.set(a);
    EXPECT_TRUE(l.peek().same(a));
    EXPECT_TRUE(l.pop().same(a));
    EXPECT_EQ(l.addAndNote(a), 2);
    EXPECT_EQ(l.addNoCopyAndNote(a), 3);
    EXPECT_EQ(l.getString(), String("vexomir.BL 10 4 [byte[2], byte[2], byte[2], byte[2]]"));
    l.setNoCopy(1, nullptr);
    EXPECT_EQ(l.getString(), String("vexomir.BL 10 4 [byte[2], null, byte[2], byte[2]]"));
}

TEST(BL, IndexRules) {
    BL l;
    l.add(bytes({1}));
    l.add(bytes({2, 2}));
    EXPECT_EQ(values(l.get(-1)), (std::vector<int>{1}));
    EXPECT_EQ(l.getLength(-5), 1);
    for (auto f : {+[](BL& x) { x.get(2); }, +[](BL& x) { x.remove(2); }, +[](BL& x) { x.set(2, ByteArray(1)); },
                   +[](BL& x) { x.setNoCopy(-1, ByteArray(1)); }}) {
        EXPECT_THROW(f(l), IndexError);
    }
    try {
        l.get(2);
    } catch (const IndexError& e) {
        EXPECT_EQ(e.index(), 2);
    }
    BL empty;
    EXPECT_THROW(empty.get(-1), IndexError);
    for (auto f : {+[](BL& x) { x.pop(); }, +[](BL& x) { x.peek(); }, +[](BL& x) { x.set(ByteArray(1)); }}) {
        try {
            f(empty);
            ADD_FAILURE();
        } catch (const StateError& e) {
            EXPECT_EQ(e.getMessage(), "Empty Stack");
        }
    }
}

TEST(BL, RangeAddsFailWithoutChange) {
    BL l;
    ByteArray three = bytes({1, 2, 3});
    l.add(three, 3);
    EXPECT_EQ(l.getLength(0), 0);
    EXPECT_THROW(l.add(three, 4), NegativeSizeError);
    EXPECT_THROW(l.add(three, -1), IndexError);
    l.add(bytes({10, 20, 30, 40}), 1, 2);
    EXPECT_EQ(values(l.get(1)), (std::vector<int>{20, 30}));
    l.add(three, 2, 1);
    EXPECT_EQ(l.getLength(2), 0);
    EXPECT_THROW(l.add(three, 2, 0), NegativeSizeError);
    EXPECT_THROW(l.add(three, -1, 1), IndexError);
    EXPECT_THROW(l.add(three, 1, 3), IndexError);
    EXPECT_EQ(l.size(), 3);
}

TEST(BL, InsertAndRemove) {
    BL l;
    l.add(bytes({1}));
    l.add(bytes({2}));
    l.insert(7, bytes({5, 6, 7}), 1);  // past the end: the whole array
    EXPECT_EQ(values(l.get(2)), (std::vector<int>{5, 6, 7}));
    l.insert(0, bytes({9, 9, 9}), 2);
    EXPECT_EQ(values(l.get(0)), (std::vector<int>{9, 9}));
    EXPECT_EQ(values(l.get(1)), (std::vector<int>{1}));
    ByteArray own = bytes({4});
    l.insertNoCopy(1, own);
    EXPECT_TRUE(l.get(1).same(own));
    EXPECT_THROW(l.insert(-1, own), IndexError);
    EXPECT_EQ(l.size(), 5);

    l.remove(1, 9);  // to past the end: everything from 1 goes
    EXPECT_EQ(l.size(), 1);

    BL m;
    for (int i = 0; i < 5; ++i) m.add(bytes({i}));
    m.remove(1, 2);
    EXPECT_EQ(m.size(), 3);
    EXPECT_EQ(values(m.get(1)), (std::vector<int>{3}));
    m.remove(0);
    EXPECT_EQ(values(m.get(0)), (std::vector<int>{3}));
    for (auto [f, t] : {std::pair{-1, 0}, std::pair{2, 1}, std::pair{4, 9}}) {
        EXPECT_THROW(m.remove(f, t), IndexError) << f << "," << t;
    }
    EXPECT_EQ(m.size(), 2);
    m.reset();
    EXPECT_EQ(m.size(), 0);
}

TEST(BL, ComparisonAndSearch) {
    EXPECT_TRUE(BL::equals(ByteArray(0), ByteArray(0)));
    EXPECT_FALSE(BL::equals(nullptr, nullptr));
    EXPECT_FALSE(BL::equals(ByteArray(1), nullptr));
    for (int n : {1, 15, 16, 25, 31}) {
        ByteArray a(n), b(n);
        EXPECT_TRUE(BL::equals(a, b));
        b[n - 1] = 1;
        EXPECT_FALSE(BL::equals(a, b)) << n;
    }
    BL l;
    EXPECT_EQ(l.indexStartsWith(ByteArray(0)), -1);
    l.addNoCopy(nullptr);
    l.add(bytes({1, 2, 3}));
    l.add(bytes({1, 2}));
    EXPECT_EQ(l.index(bytes({1, 2})), 2);
    EXPECT_EQ(l.index(nullptr), -1);
    EXPECT_EQ(l.indexStartsWith(bytes({1, 2})), 1);
    EXPECT_EQ(l.indexStartsWith(bytes({1, 2, 3, 4})), -1);
    EXPECT_EQ(l.indexStartsWith(ByteArray(0)), 1);  // the null element is passed over
    EXPECT_TRUE(l.equals(2, bytes({1, 2})));
    EXPECT_FALSE(l.equals(-1, bytes({1, 2})));
    EXPECT_FALSE(l.equals(3, bytes({1, 2})));

    BL copy;
    copy.append(l);
    copy.append(copy);  // doubles once
    EXPECT_EQ(copy.size(), 6);
    EXPECT_TRUE(copy.get(3).isNull());
}

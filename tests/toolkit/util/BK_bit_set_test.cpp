// tests/toolkit/util/BK_bit_set_test.cpp - bit set: capacity rounding, bit order, searches, text.
#include <gtest/gtest.h>

#include "toolkit/util/BK_bit_set.h"

using namespace vexomir;

TEST(BK, CapacityIsAtLeast80AndAMultipleOf8) {
    struct Case { int n, cap; } cases[] = {{1, 80}, {80, 80}, {81, 88}, {-4, 80}, {1000, 1000}};
    for (auto c : cases) EXPECT_EQ(BK(c.n).capacity(), c.cap) << c.n;
}

TEST(BK, SetUnsetAndBounds) {
    BK b(80);
    EXPECT_TRUE(b.set(5));
    EXPECT_FALSE(b.set(5));
    EXPECT_TRUE(b.isSet(5));
    b.unset(5);
    EXPECT_FALSE(b.isSet(5));
    for (int bad : {80, -1}) {
        EXPECT_THROW(b.set(bad), IndexError);
        EXPECT_THROW(b.isSet(bad), IndexError);
        EXPECT_THROW(b.unset(bad), IndexError);
    }
    EXPECT_EQ(b.getSetCount(), 0);
}

TEST(BK, SearchesFollowMostSignificantBitFirst) {
    BK b(80);
    EXPECT_EQ(b.getLowestSet(), -1);
    EXPECT_EQ(b.getHighestSet(), -1);
    EXPECT_EQ(b.getLowestUnset(), 0);
    EXPECT_EQ(b.getHighestUnset(), 79);
    b.set(4);
    EXPECT_EQ(b.getLowestUnset(), 0);
    EXPECT_EQ(b.getLowestSet(), 4);
    EXPECT_EQ(b.getHighestSet(), 4);
    b.unset(4);
    b.set(0);
    for (int i = 8; i < 80; ++i) b.set(i);
    EXPECT_EQ(b.getHighestUnset(), 7);
    EXPECT_EQ(b.getLowestUnset(), 1);
    for (int i = 1; i < 8; ++i) b.set(i);
    EXPECT_EQ(b.getLowestUnset(), -1);
    EXPECT_EQ(b.getHighestUnset(), -1);
    EXPECT_EQ(b.getSetCount(), 80);
    EXPECT_EQ(b.getString(), String("vexomir.BK,Capacity=80 ,Lowest Set=0,Lowest Unset=-1,Highest Set=79,Highest Unset=-1"));
}

TEST(BK, DefaultTextForm) {
    EXPECT_EQ(BK().getString(),
              String("vexomir.BK,Capacity=1000000 ,Lowest Set=-1,Lowest Unset=0,Highest Set=-1,Highest Unset=999999"));
}

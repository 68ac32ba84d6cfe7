// tests/platform/lang/lang_array_test.cpp - aliasing, null and bounds rules of Array.
#include <gtest/gtest.h>

#include "platform/lang/lang_array.h"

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

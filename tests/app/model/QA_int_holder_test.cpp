// tests/app/model/QA_int_holder_test.cpp - value identity of the int holder.
#include "app/model/QA_int_holder.h"

#include <gtest/gtest.h>

namespace stirpola {

// Identity goes by the held value: two holders of 5 are equal and hash to 5 itself, while null and
// a plain Object compare unequal without throwing.
TEST(QA, EqualsByValueOnlyAmongHolders) {
    QA a(5), b(5), c(-5);
    vexomir::Object other;
    EXPECT_TRUE(a.equals(&b));
    EXPECT_EQ(a.hashCode(), 5);
    EXPECT_FALSE(a.equals(&c));
    EXPECT_FALSE(a.equals(nullptr));
    EXPECT_FALSE(a.equals(&other));
    a.setInt(0);
    EXPECT_TRUE(a.isZero());
    EXPECT_EQ(a.getInt(), 0);
}

}  // namespace stirpola

// tests/toolkit/util/geometry_values_test.cpp - text forms of the point, size and rectangle values.
#include <gtest/gtest.h>

#include <climits>

#include "toolkit/util/AL_point.h"
#include "toolkit/util/AR_rectangle.h"
#include "toolkit/util/AS_size.h"

using namespace vexomir;

// Pins the exact text getString() gives for points, sizes and rectangles: the qualified class
// name, then each field as name=value, with negative values printed as they are.
TEST(GeometryValues, TextForms) {
    EXPECT_EQ(AL(3, -4).getString().toUtf8(), "vexomir.AL x=3,y=-4");
    EXPECT_EQ(AL().getString().toUtf8(), "vexomir.AL x=0,y=0");
    EXPECT_EQ(AS().getString().toUtf8(), "vexomir.AS width=0,height=0");
    EXPECT_EQ(AS(-2, 7).getString().toUtf8(), "vexomir.AS width=-2,height=7");
    EXPECT_EQ(AR(1, 2, 3, 4).getString().toUtf8(), "vexomir.AR x=1,y=2,width=3,height=4,rhs=4,bottom=6");
    // The right edge is x plus width, so 2147483647 + 1 comes out as -2147483648.
    EXPECT_EQ(AR(INT_MAX, 0, 1, -5).getString().toUtf8(),
              "vexomir.AR x=2147483647,y=0,width=1,height=-5,rhs=-2147483648,bottom=-5");
}

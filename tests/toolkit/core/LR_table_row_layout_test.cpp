// tests/toolkit/core/LR_table_row_layout_test.cpp - fixed and capped flexible columns of a table row, and the reference row.
#include "toolkit/core/LR_table_row_layout.h"

#include <gtest/gtest.h>

#include "toolkit/core/AA_component.h"

using namespace vexomir;

namespace {
IntArray ints(std::initializer_list<int> v) {
    IntArray a(static_cast<int>(v.size()));
    int i = 0;
    for (int x : v) a[i++] = x;
    return a;
}

// Gives the widths a row of the given inner width hands to its children. The container has no
// border, so its own width is the inner width, and the children set no preferred size.
std::vector<int> widthsOf(const IntArray& w, int inner, int children) {
    auto p = make<AA>();
    auto lr = make<LR>(w);
    p->setLayoutManager(lr);
    for (int i = 0; i < children; ++i) p->add(make<AA>());
    p->setBounds(0, 0, inner, 10);
    p->validate();
    std::vector<int> r;
    for (int i = 0; i < children; ++i) r.push_back(p->getComponent(i)->getWidth());
    return r;
}
}  // namespace

// A positive entry is a fixed width, a negative one a flexible column with that limit. Worked
// example: 400 - 100 leaves 300, an even share of 150 exceeds the limit 50, so the last column
// takes 250. In the last case the capped 10 leaves shares of 55; the 45 is then capped as well,
// but its spare 10 is not passed on, so the row ends at 110.
TEST(LR, ColumnWidths) {
    struct Case { const char* what; IntArray w; int inner, n; std::vector<int> want; } cases[] = {
        {"worked example", ints({100, -50, -1000}), 400, 3, {100, 50, 250}},
        {"three flexible", ints({-1000, -1000, -1000}), 100, 3, {34, 33, 33}},
        {"last never gets the extra pixel", ints({-1000, -1000}), 101, 2, {51, 50}},
        {"fixed wider than the row", ints({80, 60, -50}), 100, 3, {80, 60, 0}},
        {"limit between the shares leaves the row narrower", ints({-10, -45, -1000}), 120, 3, {10, 45, 55}},
    };
    for (const auto& c : cases) EXPECT_EQ(widthsOf(c.w, c.inner, c.n), c.want) << c.what;
}

TEST(LR, CellsRunUncutAndPreferredUsesLimits) {
    auto p = make<AA>();
    p->setLayoutManager(make<LR>(ints({80, 60, -50})));
    for (int i = 0; i < 3; ++i) p->add(make<AA>());
    p->getComponent(1)->setPreferredSize(1, 17);
    p->setBounds(0, 0, 100, 10);
    p->validate();
    EXPECT_EQ(p->getComponent(1)->getBounds(), (Rectangle{80, 0, 60, 10}));
    // Width is 80 + 60 + 50, the flexible column counting with its limit although a row of 100
    // leaves it nothing; 17 is the height of the tallest cell.
    EXPECT_EQ(p->getPreferredSize(), (Dimension{190, 17}));
}

TEST(LR, ReferenceRowAndBackToWidths) {
    auto p = make<AA>();
    auto lr = make<LR>(ints({30, 40}));
    p->setLayoutManager(lr);
    auto a = make<AA>(), b = make<AA>();
    p->add(a);
    p->add(b);
    auto ref = make<AA>();
    ref->setPreferredSize(123, 45);
    lr->setRef(ref.get());
    p->setBounds(0, 0, 300, 50);
    p->invalidate();
    // The reference's size replaces the 30 + 40 of the row's own columns.
    EXPECT_EQ(p->getPreferredSize(), (Dimension{123, 45}));
    p->validate();
    EXPECT_EQ(a->getBounds(), (Rectangle{0, 0, 123, 45}));
    lr->setWidths(ints({30, 40}));
    // The bounds are the same as at the last layout, so the container is marked invalid by hand
    // before it is laid out with the widths again.
    p->invalidate();
    p->validate();
    EXPECT_EQ(b->getBounds(), (Rectangle{30, 0, 40, 50}));
}

// tests/toolkit/core/cell_layouts_test.cpp - cell placement, preferred sizes and registration errors of LI, LJ, LN and LK.
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/core/LJ_two_column_layout.h"
#include "toolkit/core/LN_column_table_layout.h"
#include "toolkit/core/LK_grid_layout.h"

#include <gtest/gtest.h>

#include "tests/toolkit/core/error_text.h"

#include "toolkit/core/AA_component.h"

using namespace vexomir;

using toolkit_test::errorText;

namespace {
IntArray cell(std::initializer_list<int> v) {
    IntArray a(static_cast<int>(v.size()));
    int i = 0;
    for (int x : v) a[i++] = x;
    return a;
}

// Adds a fresh child under the given constraint and returns it, so that a test can read its bounds
// after the layout.
Ref<AA> child(const Ref<AA>& p, const Constraint& c) {
    auto k = make<AA>();
    p->add(k, c);
    return k;
}

}  // namespace

// The constraint is {column, row, span}. Column 0 is 100 wide with no gap after it; the others are
// 50 wide with gaps of 4, and rows are 20 high with gaps of 2. So b in row 2 starts at 2 x 22 =
// 44, and c in column 2 starts at 100 + 54 = 154 and spans 2 x 50 + 4 = 104.
TEST(LI, CellsAndPreferredSize) {
    auto p = make<AA>();
    p->setLayoutManager(make<LI>(50, 20, 4, 2, 100));
    auto a = child(p, cell({0, 0, 3})), b = child(p, cell({1, 2, 1})), c = child(p, cell({2, 0, 2}));
    p->setBounds(0, 0, 400, 100);
    p->validate();
    EXPECT_EQ(a->getBounds(), (Rectangle{0, 0, 100, 20})) << "the span of column 0 is ignored";
    EXPECT_EQ(b->getBounds(), (Rectangle{100, 44, 50, 20}));
    EXPECT_EQ(c->getBounds(), (Rectangle{154, 0, 104, 20}));
    // The far edges of the children: 154 + 104 = 258 from c and 44 + 20 = 64 from b.
    EXPECT_EQ(p->getPreferredSize(), (Dimension{258, 64}));
    // An array of the wrong length and a constraint that is no array give different messages,
    // while the do-not-layout constraint is accepted without a cell.
    EXPECT_EQ(errorText([&] { p->add(make<AA>(), cell({1, 1})); }), "LI cannot add: constraint must be int[3] array");
    EXPECT_EQ(errorText([&] { p->add(make<AA>(), "x"); }), "LI cannot add to layout: constraint must be int[3] array");
    EXPECT_EQ(errorText([&] { p->add(make<AA>(), AA::NOLAYOUT); }), "");
}

// Given less than its preferred width the form narrows its value columns evenly, so the last one
// ends at the inner right edge; the label column keeps its width, and a width of one pixel is the least.
TEST(LI, NarrowerThanPreferredTheValueColumnsNarrow) {
    auto p = make<AA>();
    p->setLayoutManager(make<LI>(50, 20, 4, 2, 100));
    p->setBorder(String(), AA::EMPTY, 0, 0, 5, 0, 5);
    auto a = child(p, cell({0, 0, 1})), b = child(p, cell({1, 0, 1})), c = child(p, cell({2, 0, 2}));
    const struct {
        int width;
        Rectangle b, c;
    } cases[] = {
        {10 + 258, {105, 0, 50, 20}, {159, 0, 104, 20}},  // preferred: as placed
        {10 + 400, {105, 0, 50, 20}, {159, 0, 104, 20}},  // wider: as placed
        {10 + 200, {105, 0, 30, 20}, {139, 0, 64, 20}},   // 100 + 3 x 30 + 2 x 4 = 198 of 200
        {10 + 90, {105, 0, 1, 20}, {110, 0, 6, 20}},      // no room: one pixel each
    };
    for (const auto& k : cases) {
        p->setBounds(0, 0, k.width, 100);
        p->invalidate();
        p->validate();
        EXPECT_EQ(a->getBounds(), (Rectangle{5, 0, 100, 20})) << k.width;
        EXPECT_EQ(b->getBounds(), k.b) << k.width;
        EXPECT_EQ(c->getBounds(), k.c) << k.width;
        // The preferred size stays 10 + 258 at every width, so a form that was narrowed once still
        // asks for its full columns.
        EXPECT_EQ(p->getPreferredSize(), (Dimension{268, 20})) << k.width;
    }
}

TEST(LI, ConstraintIsCopied) {
    auto p = make<AA>();
    p->setLayoutManager(make<LI>(50, 20, 0, 0, 100));
    IntArray c = cell({0, 1, 1});
    auto k = child(p, c);
    // With no row gap, row 1 lies at y 20; a manager that shared the caller's array would now
    // place the child in row 5, at y 100.
    c[1] = 5;
    p->setBounds(0, 0, 400, 200);
    p->validate();
    EXPECT_EQ(k->getY(), 20);
}

// Here the constraint is {row, column}, the other way round from LI. Rows are 20 high and the
// first column is 80 wide, so the second gets 300 - 10 - 80 = 210. Its child's preferred width of
// 150 counts only towards the preferred size, and the preferred height of 3 is ignored.
TEST(LJ, SecondColumnFillsTheRest) {
    auto p = make<AA>();
    p->setLayoutManager(make<LJ>(20, 80));
    p->setBorder(String(), AA::EMPTY, 0, 0, 5, 0, 5);
    auto a = child(p, cell({1, 0})), b = child(p, cell({1, 1}));
    b->setPreferredSize(150, 3);
    p->setBounds(0, 0, 300, 100);
    p->validate();
    EXPECT_EQ(a->getBounds(), (Rectangle{5, 20, 80, 20}));
    EXPECT_EQ(b->getBounds(), (Rectangle{85, 20, 210, 20}));
    EXPECT_EQ(p->getPreferredSize(), (Dimension{10 + 80 + 150, 40}));
    EXPECT_EQ(errorText([&] { p->add(make<AA>(), cell({1, 1, 1})); }), "LJ cannot add: constraint must be int[2] array");
}

TEST(LN, CentredTableOfColumns) {
    auto p = make<AA>();
    auto ln = make<LN>(cell({40, 60}), 10, 5, 2);
    p->setLayoutManager(ln);
    Ref<AA> last;
    for (int r = 0; r <= 3; ++r) last = child(p, cell({r % 2, r, 0}));
    // The columns take 40 + 5 + 60 = 105 and the four rows 4 x 10 + 3 x 2 = 46; the preferred size
    // adds 10 each way.
    EXPECT_EQ(p->getPreferredSize(), (Dimension{105 + 10, 46 + 10}));
    p->setBounds(0, 0, 205, 146);
    p->validate();
    // The spare 100 each way is halved, so the table starts at (50, 50); column 1 is 45 further
    // right and row 3 is 3 x 12 = 36 further down.
    EXPECT_EQ(last->getBounds(), (Rectangle{50 + 45, 50 + 36, 60, 10}));
    EXPECT_EQ(errorText([&] { p->add(make<AA>(), cell({2, 0, 0})); }), "invalid column number");
}

// Children fill three columns and two rows in the order they were added. 100 / 3 leaves one pixel
// for the first column, and 51 / 2 one for the first row.
TEST(LK, EqualCellsWithRemaindersFirst) {
    auto p = make<AA>();
    p->setLayoutManager(make<LK>(3, 2));
    std::vector<Ref<AA>> kids;
    for (int i = 0; i < 7; ++i) kids.push_back(child(p, Constraint()));
    // Recognisable bounds for the seventh child, which has no cell, so that any change by the
    // layout would show.
    kids[6]->setBounds(9, 9, 9, 9);
    p->setBounds(0, 0, 100, 51);
    p->validate();
    std::vector<Rectangle> want{{0, 0, 34, 26}, {34, 0, 33, 26}, {67, 0, 33, 26},
                                {0, 26, 34, 25}, {34, 26, 33, 25}, {67, 26, 33, 25}};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(kids[i]->getBounds(), want[i]) << i;
    EXPECT_EQ(kids[6]->getBounds(), (Rectangle{9, 9, 9, 9})) << "surplus children keep their bounds";
    auto* lk = static_cast<LK*>(p->getLayoutManager().get());
    // The point lies in column 1 of row 1, which is index 1 x 3 + 1 = 4.
    EXPECT_EQ(lk->getGridComponent(p.get(), 40, 30), kids[4].get());
    EXPECT_EQ(lk->getGridComponent(p.get(), 34, 26), kids[0].get()) << "a boundary belongs to the upper left cell";
    EXPECT_EQ(lk->getGridComponent(p.get(), 50, 60), nullptr);
    p->setBorder(String(), AA::EMPTY, 0, 3, 0, 0, 0);
    EXPECT_EQ(lk->getGridComponent(p.get(), 10, 1), nullptr) << "a point in the top inset";
}

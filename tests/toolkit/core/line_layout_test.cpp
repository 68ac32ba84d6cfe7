// tests/toolkit/core/line_layout_test.cpp - row and column layouts: shares, remainders, cuts, centring, preferred sizes.
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

#include <gtest/gtest.h>

#include "toolkit/core/AA_component.h"

using namespace vexomir;

namespace {

// One child of a test container: its constraint and its preferred width and height.
struct Kid {
    const char* constraint;  // "P", "G" or "donotlayout"
    int pw, ph;
};

// Builds a container w by h with the given children and lays it out.
Ref<AA> lay(const Ref<ID>& lm, int w, int h, const std::vector<Kid>& kids) {
    auto p = make<AA>();
    p->setLayoutManager(lm);
    for (const auto& k : kids) {
        auto c = make<AA>();
        c->setPreferredSize(k.pw, k.ph);
        if (std::string(k.constraint) == AA::NOLAYOUT) {
            // The flag and the odd bounds are set before the child is added; the bounds must come
            // out of the layout unchanged.
            c->setDoNotLayout(true);
            c->setBounds(1, 2, 3, 4);
        }
        p->add(c, k.constraint);
    }
    p->setBounds(0, 0, w, h);
    p->validate();
    return p;
}

// Lists the bounds in child order, including children the layout leaves alone, so the expected
// lists need an entry for those too.
std::vector<Rectangle> bounds(const Ref<AA>& p) {
    std::vector<Rectangle> r;
    for (int i = 0; i < p->getComponentCount(); ++i) r.push_back(p->getComponent(i)->getBounds());
    return r;
}

}  // namespace

// "P" takes the preferred width, and the "G" children share what is left after the gaps, extra
// pixels going to the first ones. Worked example: 300 - 100 - 3 x 4 = 188 gives 63, 63, 62. In the
// cut case the third child gets only the 15 pixels left, yet the next starts at 85 + 50 + 5 = 140,
// since the position advances by the full preferred width. Centring uses the preferred height: (10
// - 4) / 2 = 3, and (10 - 15) / 2 rounds towards zero to -2.
TEST(LD, ChildSizesToBounds) {
    struct Case {
        const char* what;
        int gap;
        bool centre;
        int w, h;
        std::vector<Kid> kids;
        std::vector<Rectangle> want;
    } cases[] = {
        {"worked example", 4, false, 300, 20, {{"P", 100, 5}, {"G", 1, 1}, {"G", 1, 1}, {"G", 1, 1}},
         {{0, 0, 100, 20}, {104, 0, 63, 20}, {171, 0, 63, 20}, {238, 0, 62, 20}}},
        {"100 over three", 0, false, 100, 10, {{"G", 0, 0}, {"G", 0, 0}, {"G", 0, 0}},
         {{0, 0, 34, 10}, {34, 0, 33, 10}, {67, 0, 33, 10}}},
        {"99 over three", 0, false, 99, 10, {{"G", 0, 0}, {"G", 0, 0}, {"G", 0, 0}},
         {{0, 0, 33, 10}, {33, 0, 33, 10}, {66, 0, 33, 10}}},
        {"single grid takes all", 2, false, 500, 10, {{"P", 50, 1}, {"G", 9, 9}}, {{0, 0, 50, 10}, {52, 0, 448, 10}}},
        {"no grid leaves the end empty", 0, false, 500, 10, {{"P", 50, 1}, {"P", 60, 1}}, {{0, 0, 50, 10}, {50, 0, 60, 10}}},
        {"preferred wider than the row: cut, grids get 0", 5, false, 100, 10,
         {{"P", 80, 1}, {"G", 1, 1}, {"P", 50, 1}, {"P", 30, 1}},
         {{0, 0, 80, 10}, {85, 0, 0, 10}, {85, 0, 15, 10}, {140, 0, 0, 10}}},
        {"zero widths take no gap", 7, false, 10, 10, {{"P", 0, 1}, {"P", 0, 1}, {"P", 5, 1}},
         {{0, 0, 0, 10}, {0, 0, 0, 10}, {0, 0, 5, 10}}},
        {"do-not-layout keeps its bounds and counts for nothing", 4, false, 100, 10,
         {{"G", 0, 0}, {"donotlayout", 99, 99}, {"G", 0, 0}},
         {{0, 0, 48, 10}, {1, 2, 3, 4}, {52, 0, 48, 10}}},
        {"centred, taller child goes above the top", 0, true, 100, 10, {{"P", 20, 4}, {"P", 20, 15}},
         {{0, 3, 20, 4}, {20, -2, 20, 15}}},
    };
    for (const auto& c : cases) {
        auto p = lay(make<LD>(c.gap, c.centre), c.w, c.h, c.kids);
        EXPECT_EQ(bounds(p), c.want) << c.what;
    }
}

// The first column repeats the numbers of the row's worked example with the axes swapped. Centred,
// a child wider than the column sticks out on both sides: (10 - 16) / 2 = -3.
TEST(LE, ColumnIsTheTransposition) {
    auto p = lay(make<LE>(4), 20, 300, {{"P", 5, 100}, {"G", 1, 1}, {"G", 1, 1}, {"G", 1, 1}});
    EXPECT_EQ(bounds(p), (std::vector<Rectangle>{{0, 0, 20, 100}, {0, 104, 20, 63}, {0, 171, 20, 63}, {0, 238, 20, 62}}));
    auto c = lay(make<LE>(0, true), 10, 100, {{"P", 4, 20}, {"P", 16, 20}});
    EXPECT_EQ(bounds(c), (std::vector<Rectangle>{{3, 0, 4, 20}, {-3, 20, 16, 20}}));
}

TEST(LD, PreferredSizeSumsAllLaidOutChildrenWithGapsAndInsets) {
    auto p = lay(make<LD>(3), 0, 0, {{"P", 10, 5}, {"G", 20, 8}, {"donotlayout", 500, 500}});
    p->setBorder(String(), AA::EMPTY, 0, 1, 2, 3, 4);
    // The border changes after the container was laid out, so it is invalidated before its
    // preferred size is asked for.
    p->invalidate();
    // A "G" child counts with its preferred width here, though a layout would ignore it. The
    // height is that of the tallest child, 8, plus the insets.
    EXPECT_EQ(p->getPreferredSize(), (Dimension{2 + 4 + 10 + 20 + 3, 1 + 3 + 8}));
    auto empty = make<AA>();
    empty->setLayoutManager(make<LE>(9));
    // Without children the gap of 9 does not count.
    EXPECT_EQ(empty->getPreferredSize(), (Dimension{0, 0}));
    auto huge = lay(make<LE>(0), 0, 0, {{"P", 1, 2147483000}, {"P", 1, 2147483000}});
    // The sum 4294966000 does not fit an int; it must stop at the largest int instead of wrapping
    // round to a negative height.
    EXPECT_EQ(huge->getPreferredSize().height, 2147483647);
}

TEST(LD, ConstraintErrors) {
    auto p = make<AA>();
    p->setLayoutManager(make<LD>());
    auto c = make<AA>();
    try {
        p->add(c);
        // Reached only when add raised nothing; FAIL records the failure and returns from the
        // test.
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Null constraint");
    }
    auto lm = make<LE>();
    auto q = make<AA>();
    q->setLayoutManager(lm);
    auto d = make<AA>();
    q->add(d, "P");
    try {
        // The container already registered d when it was added, so a direct second "P" is a
        // duplicate and is refused.
        lm->addLayoutComponent(d.get(), "P");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "LE object already added");
    }
    lm->addLayoutComponent(d.get(), "G");  // accepted, changes nothing
    // A constraint of the wrong type raises TypeError, even for a child that is already
    // registered.
    EXPECT_THROW(lm->addLayoutComponent(d.get(), IntArray(3)), TypeError);
}

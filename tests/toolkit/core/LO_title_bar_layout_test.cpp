// tests/toolkit/core/LO_title_bar_layout_test.cpp - title-bar positions, placement, drag area, preferred size and errors.
#include "toolkit/core/LO_title_bar_layout.h"

#include <gtest/gtest.h>

#include "tests/toolkit/core/error_text.h"

#include "toolkit/core/AA_component.h"

using namespace vexomir;

using toolkit_test::errorText;

namespace {

struct Bar {
    Ref<AA> bar = make<AA>();
    Ref<LO> lo = make<LO>();
    Ref<AA> app = make<AA>(), title = make<AA>(), mini = make<AA>(), norm = make<AA>(), maxi = make<AA>();
    Bar(int titleWidth = 60) {
        bar->setLayoutManager(lo);
        bar->setBorder(String(), AA::EMPTY, 0, 2, 3, 1, 5);  // insets top 2, left 3, bottom 1, right 5
        for (auto* c : {&app, &mini, &norm, &maxi}) (*c)->setPreferredSize(14, 14);
        title->setPreferredSize(titleWidth, 16);
        bar->add(app, LO::APPLICON);
        bar->add(title, LO::TITLE);
        bar->add(mini, LO::MINIICON);
        bar->add(norm, LO::NORMICON);
        bar->add(maxi, LO::MAXIICON);
    }
    void layout(int w, int h) {
        bar->setBounds(0, 0, w, h);
        lo->layoutContainer(bar.get());
    }
};


}  // namespace

TEST(LO, PlacesIconsFromBothEdgesThenTitleThenDragArea) {
    Bar b;
    ASSERT_EQ(b.bar->getInsets(), (Insets{2, 3, 1, 5}));
    b.norm->setVisible(false);
    b.layout(200, 23);  // inner height 20, free 192
    EXPECT_EQ(b.app->getBounds(), (Rectangle{3, 2, 14, 20}));
    // From the right: maximise outermost, each with the gap on its left; hidden normal skipped.
    EXPECT_EQ(b.maxi->getBounds(), (Rectangle{195 - 18, 2, 18, 20}));
    EXPECT_EQ(b.mini->getBounds(), (Rectangle{195 - 36, 2, 18, 20}));
    // x = 3 + 4 + 14 = 21; free = 192 - 18 - 36 = 138 -> title 60, then the rest is the drag area.
    EXPECT_EQ(b.title->getBounds(), (Rectangle{21, 2, 60, 20}));
    EXPECT_EQ(b.lo->getDragArea(), (Rectangle{81, 2, 78, 20}));
}

TEST(LO, TitleShrinksToTheRoomLeftAndDragAreaNeverGoesNegative) {
    struct Case {
        int width;
        Rectangle title, drag;
    } cases[] = {
        // free after icons = width - 8 - 18 (app) - 54 (three icons): the title takes what is left.
        {110, {21, 2, 30, 20}, {51, 2, 0, 20}},
        {80, {21, 2, 0, 20}, {21, 2, 0, 20}},  // nothing left: zero width
        {40, {21, 2, 0, 20}, {21, 2, 0, 20}},  // overfull: no negative drag area
    };
    for (const auto& c : cases) {
        Bar b;
        b.layout(c.width, 23);
        EXPECT_EQ(b.title->getBounds(), c.title) << c.width;
        EXPECT_EQ(b.lo->getDragArea(), c.drag) << c.width;
    }
}

TEST(LO, PreferredSizeCountsTheTitleTwiceAndTheIconsCurrentSizes) {
    Bar b;
    b.app->setVisible(false);
    // Before a layout the icons have no size yet: only the title and the insets count.
    EXPECT_EQ(b.lo->preferredLayoutSize(b.bar.get()), (Dimension{3 + 5 + 120 + 3 * 4, 16 + 3}));
    b.layout(300, 30);
    // mini, norm and maxi are now 18 wide and 27 high.
    EXPECT_EQ(b.lo->preferredLayoutSize(b.bar.get()), (Dimension{8 + 120 + 3 * (18 + 4), 27 + 3}));
}

TEST(LO, ConstraintOtherThanTheFiveLettersFailsAndChangesNothing) {
    Bar b;
    Ref<AA> other = make<AA>();
    for (const Constraint& c : {Constraint("Q"), Constraint(), Constraint(IntArray(3)), Constraint("t")})
        EXPECT_EQ(errorText([&] { b.lo->addLayoutComponent(other.get(), c); }),
                  "LO Invalid constraint - Object not added to layout");
    EXPECT_EQ(b.lo->get(LO::TITLE), b.title.get());
    // A second add replaces the holder; removal empties the position that holds that component.
    b.lo->addLayoutComponent(String("T"), other.get());
    EXPECT_EQ(b.lo->get(LO::TITLE), other.get());
    b.lo->removeLayoutComponent(b.title.get());
    EXPECT_EQ(b.lo->get(LO::TITLE), other.get()) << "the old holder is no longer in a position";
    b.lo->removeLayoutComponent(b.maxi.get());
    EXPECT_EQ(b.lo->get(LO::MAXIICON), nullptr);
    b.layout(200, 23);  // an empty position takes no room
    EXPECT_EQ(b.norm->getBounds().x, 195 - 18);
}

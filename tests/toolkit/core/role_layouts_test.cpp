// tests/toolkit/core/role_layouts_test.cpp - single-child corrections, scroll-pane and scroll-bar layouts,
// root-pane layout.
#include <gtest/gtest.h>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IF_scroller.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LF_scroll_bar_layout.h"
#include "toolkit/core/LG_scroll_pane_layout.h"

using namespace vexomir;

namespace {

// Remembers the last position it was told. It starts at 1, which none of the corrections below
// hands out, so a bar left alone can be told from one sent back to 0.
struct Bar : Object, IF {
    int position = 1;
    void setSlavePosition(int p) override { position = p; }
    int getSlavePosition() override { return position; }
};

// Scrollable content with a vertical bar.
struct Content : AA, IG {
    Bar* ybar = nullptr;
    Bar* xbar = nullptr;
    void setScrollerX(IF*) override {}
    void setScrollerY(IF*) override {}
    IF* getScrollerX() override { return xbar; }
    IF* getScrollerY() override { return ybar; }
    int getUnitIncrement(int, int) override { return 1; }
    Dimension getPortalPreferredSize() override { return {50, 60}; }
    int searchFor(const CharArray&) override { return 0; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}
};

// Makes a container with the given layout and bounds but no window around it, so a test calls
// doLayout itself after adding the parts.
Ref<AA> box(const Ref<ID>& lm, int w, int h) {
    auto p = make<AA>();
    p->setLayoutManager(lm);
    p->setBounds(0, 0, w, h);
    return p;
}

}  // namespace

// The box is 200 high, so content 500 high may go up to 200 - 500 = -300: at -400 it is pulled
// back to -300, and the bar is told the same number.
TEST(LA, VerticalCorrectionsKeepContentInRange) {
    struct Case {
        int contentH, y, wantY, wantH, wantBar;
    } cases[] = {
        {500, -400, -300, 500, -300},  // scrolled past the end
        {500, -100, -100, 500, 1},     // within range: nothing told
        {100, -50, 0, 199, 0},         // fits: back to the top, stretched to one short of the edge
    };
    for (const auto& c : cases) {
        auto p = box(make<LA>(LA::VERT), 120, 200);
        Bar bar;
        auto k = make<Content>();
        k->ybar = &bar;
        k->setPreferredSize(80, c.contentH);
        p->add(k);
        // The location is set after the add and before the layout. The x of 7 and the preferred
        // width of 80 must both give way to the full width, 0 to 120.
        k->setLocation(7, c.y);
        p->doLayout();
        EXPECT_EQ(k->getBounds(), (Rectangle{0, c.wantY, 120, c.wantH})) << c.contentH << " at " << c.y;
        EXPECT_EQ(bar.position, c.wantBar);
    }
}

TEST(LA, ModesAndSingleChild) {
    // PREF keeps the preferred height and centres it, (100 - 50) / 2 = 25, while the width of 300
    // is cut to the box's 200.
    auto p = box(make<LA>(LA::PREF), 200, 100);
    auto k = make<AA>();
    k->setPreferredSize(300, 50);
    p->add(k);
    p->doLayout();
    EXPECT_EQ(k->getBounds(), (Rectangle{0, 25, 200, 50}));
    // FAIL returns from the test instead of throwing, so the catch below cannot swallow it. The
    // catch form is used because the message is checked as well as the type.
    try {
        p->add(make<AA>());
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Layout already has an object");
    }
    p->remove(p->getComponent(1).get());  // removing any child frees the place
    p->add(make<AA>());
    auto fill = box(make<LA>(), 30, 40);
    // The border's numbers run top, left, bottom, right: the child starts at 2, 1 and is 30 - 2 -
    // 4 = 24 wide and 40 - 1 - 3 = 36 high.
    fill->setBorder(String(), AA::EMPTY, 0, 1, 2, 3, 4);
    auto f = make<AA>();
    fill->add(f);
    fill->doLayout();
    EXPECT_EQ(f->getBounds(), (Rectangle{2, 1, 24, 36}));
    // An unknown mode falls back to NONE and does not throw, unlike an unknown direction given to
    // LF.
    EXPECT_EQ(make<LA>(9)->getMode(), LA::NONE);
    auto scroll = box(make<LA>(LA::BOTH), 10, 10);
    scroll->add(make<Content>());
    EXPECT_EQ(scroll->getPreferredSize(), (Dimension{50, 60})) << "scrollable content gives its portal size";
}

// The menu bar takes its preferred height of 20 and the full width. The four panes share one
// rectangle in the remaining 280, lying over one another.
TEST(LB, MenuBarOnTopAndPanesBelow) {
    auto ab = make<AB>();
    AA* bar = ab->getMenuBar();
    bar->setPreferredSize(10, 20);
    ab->showMenuBar(true);
    ab->setBounds(0, 0, 400, 300);
    ab->validate();
    EXPECT_EQ(bar->getBounds(), (Rectangle{0, 0, 400, 20}));
    for (AA* pane : {ab->getContentPane(), ab->getMenuPane(), ab->getPopupPane(), ab->getGlassPane()})
        EXPECT_EQ(pane->getBounds(), (Rectangle{0, 20, 400, 280}));
    try {
        ab->add(make<AA>(), "X");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid constraint - Object not added to layout");
    }
}

TEST(LG, PartsAroundThePortal) {
    auto p = box(make<LG>(), 200, 100);
    auto portal = make<AA>(), v = make<AA>(), h = make<AA>(), corner = make<AA>(), search = make<AA>();
    p->add(portal, "P");
    EXPECT_NO_THROW(p->doLayout());
    EXPECT_EQ(portal->getBounds(), (Rectangle{0, 0, 200, 100})) << "a lone portal fills the box";
    v->setPreferredSize(16, 0);
    h->setPreferredSize(0, 12);
    search->setPreferredSize(0, 20);
    p->add(v, "V");
    p->add(h, "H");
    p->add(corner, "C");
    p->add(search, "S");
    p->doLayout();
    // The bars and the search row take their thickness off the portal: 200 - 16 = 184 wide, 100 -
    // 20 - 12 = 68 high, starting at 20 under the search row.
    EXPECT_EQ(portal->getBounds(), (Rectangle{0, 20, 184, 68}));
    EXPECT_EQ(v->getBounds(), (Rectangle{184, 20, 16, 68}));
    EXPECT_EQ(h->getBounds(), (Rectangle{0, 88, 184, 12}));
    // The corner has no preferred size of its own; it fills the crossing of the two bars, 16 by
    // 12.
    EXPECT_EQ(corner->getBounds(), (Rectangle{184, 88, 16, 12}));
    EXPECT_EQ(search->getBounds(), (Rectangle{0, 0, 200, 20}));
    EXPECT_THROW(p->add(make<AA>()), ArgumentError);
    EXPECT_THROW(p->add(make<AA>(), "Q"), ArgumentError);
}

TEST(LF, ArrowsAndTrack) {
    auto lf = make<LF>(AA::VERTICAL);
    lf->setTrackThickness(16);
    // A thickness of 7 is not taken and 16 stays in force; the 10 set further down is taken.
    lf->setTrackThickness(7);
    EXPECT_EQ(lf->getTrackThickness(), 16);
    auto p = box(lf, 16, 20);
    auto up = make<AA>(), track = make<AA>(), down = make<AA>();
    p->add(up, "T");
    p->add(track, "K");
    p->add(down, "A");
    p->doLayout();
    // Two arrows of 16 do not fit in 20, so they get half each, 10, and the track between them is
    // left with no height.
    EXPECT_EQ(up->getBounds(), (Rectangle{0, 0, 16, 10}));
    EXPECT_EQ(track->getBounds(), (Rectangle{0, 10, 16, 0}));
    EXPECT_EQ(down->getBounds(), (Rectangle{0, 10, 16, 10}));
    try {
        p->add(make<AA>(), "K");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "track component already present");
    }
    EXPECT_THROW(LF(2), ArgumentError);
    auto hp = box(make<LF>(AA::HORIZONTAL), 100, 30);
    static_cast<LF*>(hp->getLayoutManager().get())->setTrackThickness(10);
    auto l = make<AA>(), t = make<AA>(), r = make<AA>();
    hp->add(l, "T");
    hp->add(t, "K");
    hp->add(r, "A");
    hp->doLayout();
    // The thickness of 10 is centred in the height of 30, which gives y = 10. The arrows are 10
    // square and the track keeps 100 - 20 = 80.
    EXPECT_EQ(l->getBounds(), (Rectangle{0, 10, 10, 10}));
    EXPECT_EQ(t->getBounds(), (Rectangle{10, 10, 80, 10}));
    EXPECT_EQ(r->getBounds(), (Rectangle{90, 10, 10, 10}));
}

// tests/toolkit/controls/EL_scroll_bar_test.cpp - scroll bar lengths, positions, steps, keys, drags and resizes.
#include "toolkit/controls/EL_scroll_bar.h"

#include <gtest/gtest.h>

#include "platform/event/tick_clock.h"
#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/core/CA_panel.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// Scrollable content of a fixed preferred size, stepping 10 pixels.
struct Content : AA, IG {
    IF* sx = nullptr;
    IF* sy = nullptr;
    Content(int w, int h) { setPreferredSize(w, h); }
    void setScrollerX(IF* b) override { sx = b; }
    void setScrollerY(IF* b) override { sy = b; }
    IF* getScrollerX() override { return sx; }
    IF* getScrollerY() override { return sy; }
    int getUnitIncrement(int, int) override { return 10; }
    Dimension getPortalPreferredSize() override { return getPreferredSize(); }
    int searchFor(const CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}
    void paintBody(Graphics& g) override {
        g.setColor(Color(250, 250, 250));
        g.fillRect(0, 0, getWidth(), getHeight());
    }
};

// A portal of 100 x `portal` pixels showing content `extent` long, driven by a vertical bar
// whose track is `track` long.
struct Scroll {
    WidgetHarness h{400, 400};
    Ref<CA> portal = make<CA>();
    Ref<Content> content;
    Ref<EL> bar = make<EL>(AA::VERTICAL);
    Scroll(int extent, int portalHeight = 100, int track = 200) {
        content = make<Content>(100, extent);
        h.place(portal, 10, 10, 100, portalHeight);
        portal->add(content);
        content->setBounds(0, 0, 100, extent);
        h.place(bar, 120, 10, 19, 236);
        int L = bar->getTrackLength();
        bar->setBounds(120, 10, 19, 236 + track - L);
        bar->validate();
        h.idle();
        bar->setPortal(portal.get());
        bar->setSlave(content.get());
        h.idle();
    }
};
}  // namespace

TEST(EL, LengthsAndPositionsOfTheWorkedExample) {
    Scroll s(1000);
    EXPECT_EQ(s.bar->getTrackLength(), 200);
    EXPECT_EQ(s.bar->getSliderLength(), 20);
    EXPECT_EQ(s.bar->getMaxPosition(), 180);
    EXPECT_EQ(s.content->sy, s.bar.get()) << "the bar is the content's scroller";
    s.bar->setPosition(90);
    EXPECT_EQ(s.content->getY(), -449) << "-450 + 0.5 truncated toward zero";
    s.bar->requestFocus();
    s.bar->setPosition(0);
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_EQ(s.bar->getPosition(), 90);
    EXPECT_FALSE(s.h.keyDown(KeyEvent::VK_ESCAPE)) << "already in the middle: not consumed";
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_END));
    EXPECT_EQ(s.bar->getPosition(), 180);
    EXPECT_FALSE(s.h.keyDown(KeyEvent::VK_END));
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_HOME));
    EXPECT_FALSE(s.h.keyDown(KeyEvent::VK_HOME));
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_DOWN));
    EXPECT_EQ(s.content->getY(), -10) << "one unit step";
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_LEFT)) << "consumed on a vertical bar, moving nothing";
    EXPECT_EQ(s.content->getY(), -10);
    EXPECT_EQ(errorText([&] { s.bar->setSlave(make<AA>().get()); }), "Slave must implement interface IG");
    EXPECT_EQ(s.content->sy, s.bar.get()) << "the old slave stays attached";
}

TEST(EL, ShortContentShowsNoSliderAndLongContentKeepsAMinimumSlider) {
    Scroll fits(80);
    EXPECT_FALSE(fits.bar->isSliderPainted());
    EXPECT_FALSE(fits.bar->towardsHomeArrow()->isEnabled());
    EXPECT_FALSE(fits.bar->awayFromHomeArrow()->isEnabled());
    EXPECT_FALSE(fits.bar->isFocusTraversable());

    Scroll huge(3000000, 100, 800);
    EXPECT_EQ(huge.bar->getSliderLength(), 8) << "half the track thickness of 17";
    huge.bar->setPosition(huge.bar->getMaxPosition());
    int y = huge.content->getY();
    EXPECT_NEAR(y, -(3000000 - 100), 8) << "the end of the content at the end of the track";
    huge.bar->setSlavePosition(y);
    EXPECT_EQ(huge.bar->getPosition(), 792) << "no overflow: the slider stays at the end";
}

TEST(EL, HeldArrowStepsOnTimersAndTheFocusMovesAtTheEnd) {
    Scroll s(1000);
    CR* down = s.bar->awayFromHomeArrow();
    std::vector<int64_t> at;
    int last = s.content->getY();
    EXPECT_TRUE(down->isEnabled());
    EXPECT_FALSE(s.bar->towardsHomeArrow()->isEnabled());
    s.h.move(8, 8, 0, down);
    s.h.press(8, 8, InputEvent::BUTTON1_MASK, 1, down);
    for (int t = 0; t < 1000; ++t) {
        s.h.advance(1);
        if (s.content->getY() != last) {
            at.push_back(TickClock::now());
            last = s.content->getY();
        }
    }
    s.h.release(8, 8, InputEvent::BUTTON1_MASK, 1, down);
    at.push_back(-1);  // the release
    last = s.content->getY();
    for (int t = 0; t < 500; ++t) {
        s.h.advance(1);
        if (s.content->getY() != last) {
            at.push_back(TickClock::now());
            last = s.content->getY();
        }
    }
    EXPECT_EQ(at, (std::vector<int64_t>{450, 650, 850, -1, 1050}));
    EXPECT_EQ(s.content->getY(), -50) << "four steps during the hold and the release's one";

    down->requestFocus();
    s.bar->setPosition(s.bar->getMaxPosition());
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(s.bar->towardsHomeArrow()->hasFocus()) << "the focus moves to the other arrow";
    s.bar->setEnabled(false);
    EXPECT_FALSE(s.bar->towardsHomeArrow()->isEnabled());
    s.bar->setEnabled(true);
    EXPECT_TRUE(s.bar->towardsHomeArrow()->isEnabled());
}

// Content 1005 long in a portal of 100, stepping 10: no whole number of steps reaches either end.
// The last step stops at the content's end (it once carried the content 5 pixels past it, leaving
// the portal's end unpainted), the slider at its end, and back home the content stands at 0.
TEST(EL, UnitStepsStopAtTheContentsEnds) {
    Scroll s(1005);
    for (int twice = 0; twice < 2; ++twice) {
        SCOPED_TRACE(twice);
        int steps = 0;
        while (s.bar->awayFromHomeArrow()->isEnabled() && steps < 200) {
            s.bar->moveaway();
            ++steps;
            ASSERT_GE(s.content->getY(), 100 - 1005) << "never past the end";
        }
        EXPECT_EQ(steps, 91);
        EXPECT_EQ(s.content->getY(), 100 - 1005) << "the content's end at the portal's end";
        EXPECT_EQ(s.bar->getPosition(), 180);
        s.bar->moveaway();
        EXPECT_EQ(s.content->getY(), 100 - 1005);
        steps = 0;
        while (s.bar->towardsHomeArrow()->isEnabled() && steps < 200) {
            s.bar->movetowards();
            ++steps;
            ASSERT_LE(s.content->getY(), 0) << "never past the start";
        }
        EXPECT_EQ(s.content->getY(), 0);
        EXPECT_EQ(s.bar->getPosition(), 0);
    }
}

TEST(EL, SliderDragFollowsThePointerBackFromBeyondTheEnd) {
    Scroll s(1000);
    AA* track = s.bar->getTrack();
    s.h.press(8, 5, InputEvent::BUTTON1_MASK, 1, track);
    s.h.drag(8, 50, InputEvent::BUTTON1_MASK, track);
    EXPECT_EQ(s.bar->getPosition(), 45);
    s.h.drag(8, 400, InputEvent::BUTTON1_MASK, track);
    EXPECT_EQ(s.bar->getPosition(), 180);
    s.h.drag(8, 195, InputEvent::BUTTON1_MASK, track);
    EXPECT_EQ(s.bar->getPosition(), 180);
    s.h.drag(8, 150, InputEvent::BUTTON1_MASK, track);
    EXPECT_LT(s.bar->getPosition(), 180) << "follows at once when the pointer comes back";
    s.h.release(8, 150, InputEvent::BUTTON1_MASK, 1, track);
    EXPECT_FALSE(s.bar->isValueChanging());

    // The content shrinking so that its end lies inside the portal: the slider goes to its end.
    s.bar->setPosition(180);
    s.content->setPreferredSize(100, 500);
    s.content->setBounds(s.content->getX(), s.content->getY(), 100, 500);
    s.h.idle();
    EXPECT_EQ(s.bar->getPosition(), static_cast<int>(s.bar->getMaxPosition()));
    EXPECT_EQ(s.content->getY() + 500, 100 + 1) << "the content's end at the portal's end";
}

// A bar made longer or shorter (its window resized, another font) leaves the content where it
// stands, on the row it showed, and derives its slider from it again.
TEST(EL, AResizedBarKeepsTheContentWhereItStands) {
    Scroll s(1000);
    s.bar->setSlavePosition(-300);
    for (int track : {300, 150, 200}) {
        SCOPED_TRACE("track " + std::to_string(track));
        s.bar->setSize(19, s.bar->getHeight() + track - s.bar->getTrackLength());
        s.bar->validate();
        s.h.idle();
        ASSERT_EQ(s.bar->getTrackLength(), track);
        EXPECT_EQ(s.content->getY(), -300) << "the content stays";
        EXPECT_EQ(s.bar->getPosition(), static_cast<int>(s.bar->getMaxPosition() / 3 + 0.5f))
            << "the slider follows";
    }
}

TEST(EL, SliderIsDrawnOverTheTrackAtItsPosition) {
    Scroll s(1000);
    s.bar->setPosition(90);
    s.bar->repaintDirect();
    AA* track = s.bar->getTrack();
    int line = s.h.rootPane()->getIH()->getSecondary1().getRGB() & 0xFFFFFF;
    EXPECT_EQ(s.h.pixel(8, 90, track), line) << "the slider's top outline at the position";
    EXPECT_EQ(s.h.pixel(8, 109, track), line) << "and its bottom, 20 pixels on";
    EXPECT_NE(s.h.pixel(8, 89, track), line);
}

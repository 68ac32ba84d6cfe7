// tests/toolkit/controls/CR_CU_buttons_test.cpp - arrow and image buttons: triangles, presses, repeats.
#include <gtest/gtest.h>

#include "platform/event/tick_clock.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/controls/CU_image_button.h"

using namespace harness;

namespace {
// Records the time of each signal as well as the fact of it. The tests compare these with absolute
// values such as 450, so they rely on the clock reading 0 when the harness is new and moving on
// only as the test advances it.
struct Stamp : Object, IT {
    std::vector<int64_t> at;
    void actionSignalled(Object*, int) override { at.push_back(TickClock::now()); }
};

// Ink pixels of c (foreground black) per row.
std::vector<int> inkPerRow(WidgetHarness& h, AA* c) {
    // Coordinates are relative to c, so the counts do not depend on where it was placed. Only
    // exact black counts: each comparison adds 1 or 0.
    std::vector<int> rows;
    for (int y = 0; y < c->getHeight(); ++y) {
        int n = 0;
        for (int x = 0; x < c->getWidth(); ++x) n += h.pixel(x, y, c) == 0;
        rows.push_back(n);
    }
    return rows;
}
}  // namespace

TEST(CR, NorthArrowOf24PixelsWithAndWithoutEndStop) {
    WidgetHarness h;
    auto plain = h.place(make<CR>(AA::NORTH, IT::UP, CR::NORMAL, false), 10, 10, 24, 24);
    auto stop = h.place(make<CR>(AA::NORTH, IT::UP, CR::NORMAL, true), 50, 10, 24, 24);
    // m 24, s 16, S 16, half 8: eight rows 1, 3, ..., 15 pixels wide.
    std::vector<int> rows = inkPerRow(h, plain.get());
    // Empty rows are left out of lines, so the check holds wherever the triangle sits vertically;
    // the widths 1 to 15 add up to 8 * 8 = 64.
    int total = 0, widest = 0;
    std::vector<int> lines;
    for (int n : rows) {
        total += n;
        widest = std::max(widest, n);
        if (n) lines.push_back(n);
    }
    EXPECT_EQ(total, 64);
    EXPECT_EQ(widest, 15);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
    std::vector<int> srows = inkPerRow(h, stop.get());
    // The stop's rows are 17 wide, so the first row with exactly one ink pixel is the tip. Going
    // up from it come two stop rows and then an empty one.
    int tip = 0;
    while (srows[static_cast<size_t>(tip)] != 1) ++tip;
    EXPECT_EQ(srows[static_cast<size_t>(tip - 1)], 17) << "the end stop: two rows of 17 right above the tip";
    EXPECT_EQ(srows[static_cast<size_t>(tip - 2)], 17);
    EXPECT_EQ(srows[static_cast<size_t>(tip - 3)], 0);
    // Every direction draws the same 64 pixels, turned.
    for (int dir : {AA::EAST, AA::SOUTH, AA::WEST}) {
        // Only the total is compared, since a triangle lying on its side has other row widths.
        // Each arrow is removed again so that the next one has the spot to itself.
        auto cr = h.place(make<CR>(dir, 0, CR::NORMAL, false), 100, 10, 24, 24);
        int n = 0;
        for (int v : inkPerRow(h, cr.get())) n += v;
        EXPECT_EQ(n, 64) << dir;
        h.content()->remove(cr.get());
    }
    EXPECT_EQ(make<CR>(2, 0, 9, false)->getDirection(), AA::SOUTH);
    EXPECT_EQ(make<CR>(2, 0, 9, false)->getFormat(), CR::NORMAL);
    auto small = make<CR>(AA::EAST, 0, CR::SMALL, false);
    EXPECT_EQ(small->getPreferredSize(), (Dimension{17, 17}));
    // An inner height of 5 draws no arrow.
    auto flat = h.place(make<CR>(AA::NORTH, 0, CR::NORMAL, false), 10, 50, 24, 10);
    // Ink is summed over the whole component after asking for the focus, so 0 means that nothing
    // at all is drawn in black, not just that the triangle is missing.
    flat->requestFocus();
    int ink = 0;
    for (int v : inkPerRow(h, flat.get())) ink += v;
    EXPECT_EQ(ink, 0);
}

TEST(CR, HeldArrowRepeatsAt450650850ThenReleaseThen1050) {
    WidgetHarness h;
    auto cr = h.place(make<CR>(AA::SOUTH, IT::DOWN, CR::NORMAL, false), 10, 10, 24, 24);
    cr->setRepeatInterval(200);
    auto s = make<Stamp>();
    cr->addActionReceiver(s.get());
    h.move(5, 5);
    h.press(5, 5);
    h.advance(1000);
    h.release(5, 5);
    h.advance(500);
    // The first repeat comes after a 250 ms hold plus one interval of 200, then one every 200. The
    // release at 1000 sends its own action, and the repeat already due at 1050 still arrives;
    // after that the timer stops, as the rest of the 500 ms shows.
    EXPECT_EQ(s->at, (std::vector<int64_t>{450, 650, 850, 1000, 1050}));
    s->at.clear();
    h.press(5, 5);
    h.advance(200);
    h.release(5, 5);
    h.advance(1000);
    EXPECT_EQ(s->at.size(), 1u) << "a click shorter than 250 ms sends one action, at the release";
    // Pressed, dragged off: still drawn pressed; released off: nothing.
    s->at.clear();
    // No time is advanced between press and release, so no repeat falls due and the empty log
    // speaks for the release alone.
    h.press(5, 5);
    h.drag(40, 5);
    EXPECT_TRUE(cr->isPressed());
    EXPECT_EQ(h.pixel(3, 3), h.rootPane()->getIH()->getSecondary2().getRGB() & 0xFFFFFF);
    h.release(40, 5);
    EXPECT_TRUE(s->at.empty());
    // Disabled: a press beeps; Space does nothing.
    cr->setEnabled(false);
    h.press(5, 5);
    EXPECT_EQ(h.beeps(), 1);
}

TEST(CR, ShownClickAndADeadArrowsTimers) {
    WidgetHarness h;
    auto cr = h.place(make<CR>(AA::WEST, IT::PREVIOUS, CR::NORMAL, false), 10, 10, 24, 24);
    auto s = make<Stamp>();
    cr->addActionReceiver(s.get());
    cr->doClick();
    EXPECT_TRUE(cr->isPressed()) << "the press shows";
    h.advance(249);
    EXPECT_TRUE(s->at.empty());
    h.advance(1);
    EXPECT_EQ(s->at, (std::vector<int64_t>{250}));
    EXPECT_FALSE(cr->isPressed());
    cr->setRepeatInterval(200);
    h.move(5, 5);
    h.press(5, 5);
    // Leaves two things pending when the arrow goes: the repeat of the held press and the end of
    // this shown click.
    cr->doClick(100);
    // The weak reference dies once the test's own reference and the panel's are gone, which shows
    // that the pending timers do not keep the arrow alive.
    WeakRef<CR> weak(cr.get());
    cr.reset();
    h.content()->removeAll();
    EXPECT_FALSE(weak.alive());
    // Counted after the removal, so only signals sent later by a leftover timer would make the
    // numbers differ. The recorder itself outlives the arrow.
    size_t before = s->at.size();
    h.advance(1000);
    EXPECT_EQ(s->at.size(), before) << "nothing comes from an arrow that is gone";
}

TEST(CU, ImageButtonIntervalsReleaseAndPicture) {
    WidgetHarness h;
    auto red = RasterImage::create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) red->setRGB(x, y, static_cast<int32_t>(0xFFFF0000u));
    auto cu = h.place(make<CU>(red, IT::VIEW), 10, 10, 30, 30);
    EXPECT_EQ(h.pixel(15, 15), 0xFF0000) << "the picture fills the inner area";
    struct R {
        int in, out;
    } intervals[] = {{-5, 125}, {-1, 225}, {0, 0}, {130, 130}};
    // -1 is treated apart from other negative values: it gives 225, while -5 is raised to 125. The
    // last row leaves 130 in force for the click below.
    for (const R& r : intervals) {
        cu->setRepeatInterval(r.in);
        EXPECT_EQ(cu->getRepeatInterval(), r.out) << r.in;
    }
    auto s = make<Stamp>();
    cu->addActionReceiver(s.get());
    h.move(5, 5);
    h.click(5, 5);
    EXPECT_EQ(s->at.size(), 1u);
    cu->setEnabled(false);
    h.move(6, 6);
    h.click(5, 5);
    EXPECT_EQ(s->at.size(), 1u) << "a disabled button's release sends nothing";
    EXPECT_EQ(h.beeps(), 1);
    // At 30 x 7, the point (15, 3) is the middle of the button, where a drawn picture would show.
    auto flat = h.place(make<CU>(red, 0), 50, 10, 30, 7);
    EXPECT_NE(h.pixel(15, 3, flat.get()), 0xFF0000) << "an inner height below 6 shows only the background";
}

// tests/toolkit/controls/CF_progress_bar_test.cpp - progress bar values and painting.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/controls/CF_progress_bar.h"

using namespace harness;

// Per cents are rounded, but finishing depends on the value itself: 99.9 shows 100 and is still
// unfinished. Values outside the range are clamped, so -5 gives 0 and 150 finishes at 100.
TEST(CF, ValuesClampFinishAndGiveWholePerCents) {
    struct Case {
        float value;
        int percent;
        bool finished;
    } cases[] = {{0, 0, false},       {0.4f, 0, false}, {49.5f, 50, false}, {-5, 0, false},
                 {99.9f, 100, false}, {100, 100, true}, {150, 100, true}};
    for (const auto& c : cases) {
        // Each case needs a new bar, since one that has finished would ignore the values after it.
        CF cf(0, 100, AA::HORIZONTAL);
        cf.setValue(c.value);
        EXPECT_EQ(cf.getPerCent(), c.percent) << c.value;
        EXPECT_EQ(cf.isFinished(), c.finished) << c.value;
    }
    CF cf(0, 100, AA::HORIZONTAL);
    cf.setValue(100);
    cf.setValue(50);
    EXPECT_EQ(cf.getPerCent(), 100) << "a finished bar ignores values";
    cf.reset();
    cf.setValue(50);
    EXPECT_EQ(cf.getPerCent(), 50);
    // With finishing turned off, reaching the maximum no longer locks the bar.
    cf.setCanFinish(false);
    cf.setValue(100);
    EXPECT_FALSE(cf.isFinished());
    CF empty(5, 5, AA::HORIZONTAL);
    empty.setValue(5);
    EXPECT_EQ(empty.getPerCent(), 0) << "an empty range gives 0, not a trap";
    CF offset(10, 20, AA::HORIZONTAL);
    offset.setValue(15);
    EXPECT_EQ(offset.getPerCent(), 50) << "a minimum other than 0 is subtracted once";
    Dimension d;
    CF(0, 1, 2).getComponentPreferredSize(d);
    EXPECT_EQ(d, (Dimension{17, 300}));
}

TEST(CF, FillsInProportionAcrossOrDown) {
    WidgetHarness h(360, 360);
    auto across = h.place(make<CF>(0, 100, AA::HORIZONTAL), 10, 10, 302, 17);
    auto down = h.place(make<CF>(0, 100, AA::VERTICAL), 10, 40, 17, 302);
    across->setValue(40);
    down->setValue(40);
    across->repaintDirect();
    down->repaintDirect();
    // Sampled just inside the border at the filled end, and used for both bars, which relies on
    // their sharing a foreground colour.
    int fg = h.pixel(2, 8, across.get());
    // Inner width 300 (border 1): 120 pixels filled from the left.
    EXPECT_EQ(h.pixel(120, 8, across.get()), fg);
    EXPECT_NE(h.pixel(122, 8, across.get()), fg);
    // Vertical: the background grows down from the top, 120 pixels of it.
    EXPECT_NE(h.pixel(8, 120, down.get()), fg);
    // At 40 the upright bar keeps its lower 180 of 300 pixels in the foreground colour, the
    // reverse of the level one, so the two expectations swap.
    EXPECT_EQ(h.pixel(8, 122, down.get()), fg);
}

// tests/app/editors/evidence/evidence_scroll_wheel_test.cpp - the mouse wheel over the evidence editor's
// scrolling box: down with the wheel, sideways with Shift or a sideways turn (a census table wider than
// the box at a large font), nothing along an axis whose bar is hidden.
#include <gtest/gtest.h>

#include "app/editors/evidence/evidence_scroll.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/CB_filler.h"

namespace {

using namespace vexomir;
using stirpola::EvidenceScroll;

TEST(EvidenceScroll, TheWheelScrollsDownAndWithShiftSideways) {
    harness::WidgetHarness h;
    auto content = make<CB>();
    content->setPreferredSize(1117, 905);
    auto box = h.place(make<EvidenceScroll>(content), 0, 0, 500, 400);
    h.idle();
    AA* holder = box->holder();
    // The box's unit step is twice its font's size: three of them a notch.
    const int step = holder->getFont().isNull() ? 16 : holder->getFont().getSize() * 2;
    h.wheel(100, 100, 1, 0, 0, box->portal());
    EXPECT_EQ(holder->getY(), -3 * step);
    EXPECT_EQ(holder->getX(), 0);
    h.wheel(100, 100, 1, 0, InputEvent::SHIFT_MASK, box->portal());
    EXPECT_EQ(holder->getX(), -3 * step) << "Shift: sideways";
    EXPECT_EQ(holder->getY(), -3 * step);
    h.wheel(100, 100, 0, -1, 0, box->portal());
    EXPECT_EQ(holder->getX(), 0) << "a turn to the left";
    h.wheel(100, 100, 100, 0, 0, box->portal());
    EXPECT_EQ(holder->getY() + holder->getHeight(), box->portal()->getHeight()) << "at the end the edge shows";
    EXPECT_FALSE(box->bar()->awayFromHomeArrow()->isEnabled()) << "and the bar knows it";

    // Content that is only wider: the hidden bar down takes no turn.
    h.content()->remove(box.get());
    auto wide = make<CB>();
    wide->setPreferredSize(1117, 200);
    auto box2 = h.place(make<EvidenceScroll>(wide), 0, 0, 500, 400);
    h.idle();
    ASSERT_FALSE(box2->bar()->isVisible());
    ASSERT_TRUE(box2->sideBar()->isVisible());
    h.wheel(100, 100, 1, 0, 0, box2->portal());
    EXPECT_EQ(box2->holder()->getY(), 0);
    EXPECT_EQ(box2->holder()->getX(), 0);
    h.wheel(100, 100, 1, 0, InputEvent::SHIFT_MASK, box2->portal());
    EXPECT_EQ(box2->holder()->getX(), -3 * step);
}

}  // namespace

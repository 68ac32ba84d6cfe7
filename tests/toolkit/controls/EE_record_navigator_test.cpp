// tests/toolkit/controls/EE_record_navigator_test.cpp - navigator bar enabling, focus hand-over, relaying and
// hiding.
#include "toolkit/controls/EE_record_navigator.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

TEST(EE, CheckEnabledGreysTheEndsByPosition) {
    struct Case {
        int count, index;
        bool back, on;
    } cases[] = {{0, 0, false, false}, {1, 0, false, false}, {5, 0, false, true},
                 {5, 4, true, false},  {5, 2, true, true},   {5, -1, false, true}};
    for (const auto& c : cases) {
        EE ee;
        ee.checkEnabled(c.count, c.index);
        EXPECT_EQ(ee.getFirst()->isEnabled(), c.back) << c.count << "/" << c.index;
        EXPECT_EQ(ee.getPrevious()->isEnabled(), c.back);
        EXPECT_EQ(ee.getNext()->isEnabled(), c.on);
        EXPECT_EQ(ee.getLast()->isEnabled(), c.on);
    }
}

TEST(EE, RelaysArrowsHandsFocusOverAndHidesContents) {
    WidgetHarness h(300, 80);
    auto ee = h.place(make<EE>(), 10, 10, 200, 30);
    h.rootPane()->validate();
    auto rec = make<SignalRecorder>();
    ee->addActionReceiver(rec.get());
    ee->checkEnabled(5, 2);
    for (CR* a : {ee->getFirst(), ee->getPrevious(), ee->getNext(), ee->getLast()})
        h.click(5, 5, 1, InputEvent::BUTTON1_MASK, a);
    ASSERT_EQ(rec->codes(), (std::vector<int>{IT::FIRST, IT::PREVIOUS, IT::NEXT, IT::LAST}));
    EXPECT_EQ(rec->log[0].source, ee.get());
    ee->actionSignalled(ee->getFirst(), IT::LAST);
    EXPECT_EQ(rec->log.size(), 4u) << "a code not of its arrow is ignored";

    EXPECT_EQ(ee->getPrevious()->getX() - (ee->getFirst()->getX() + ee->getFirst()->getWidth()), 96 / 20);
    h.focus(ee->getNext());
    ee->checkEnabled(5, 4);
    EXPECT_TRUE(ee->getPrevious()->hasFocus()) << "the focus moves from next to previous";

    ee->setContentsVisible(false);
    h.rootPane()->validate();
    EXPECT_FALSE(ee->getFirst()->isVisible());
    EXPECT_TRUE(ee->getFirst()->doNotLayout());
    ee->setContentsVisible(true);
    EXPECT_FALSE(ee->getNext()->isEnabled()) << "disabled until the next checkEnabled";
    ee->checkEnabled(5, 2);
    EXPECT_TRUE(ee->getNext()->isEnabled());
}

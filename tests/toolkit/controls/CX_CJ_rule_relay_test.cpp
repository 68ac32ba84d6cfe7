// tests/toolkit/controls/CX_CJ_rule_relay_test.cpp - rule line thickness, spaces and painting; the relay.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "toolkit/controls/CJ_action_relay.h"
#include "toolkit/controls/CX_rule_line.h"

using namespace harness;

TEST(CX, ThicknessAndSpacesAreLimitedAndDrawn) {
    WidgetHarness h;
    // A thickness of 25 comes back as 20 and a top space of 150 as 100, so both upper limits are
    // tried in one object.
    auto thick = h.place(make<CX>(25, 150, -1), 10, 10, 50, 130);
    EXPECT_EQ(thick->getThickness(), 20);
    Insets in = thick->getInsets();
    EXPECT_EQ(in.top, 100);
    EXPECT_EQ(in.bottom, 0 + 1) << "a space of -1 is 0 (plus the border's line width)";
    int p1 = h.rootPane()->getIH()->getPrimary1().getRGB() & 0xFFFFFF;
    // The line starts right below the top inset and fills rows 100 to 119, since 100 + 20 = 120 is
    // the first row without the colour. Testing rows 99 and 120 as well catches a line that is
    // shifted or one pixel too thick.
    EXPECT_EQ(h.pixel(5, 100), p1);
    EXPECT_EQ(h.pixel(5, 119), p1);
    EXPECT_NE(h.pixel(5, 120), p1);
    EXPECT_NE(h.pixel(5, 99), p1);
    EXPECT_EQ(make<CX>(-3)->getThickness(), 0);
    // With thickness 0 the preferred height is just the two insets, and none of the 20 rows shows
    // the line colour.
    auto spacer = h.place(make<CX>(0, 5, 5), 70, 10, 50, 20);
    Insets s = spacer->getInsets();
    EXPECT_EQ(spacer->getPreferredSize().height, s.top + s.bottom);
    for (int y = 0; y < 20; ++y) EXPECT_NE(h.pixel(5, y, spacer.get()), p1);
    EXPECT_FALSE(spacer->isFocusTraversable());
    EXPECT_THROW(spacer->add(make<AA>()), RuntimeError);
}

TEST(CJ, KeepsReceiversButNeverCallsThem) {
    WidgetHarness h;
    auto cj = h.place(make<CJ>(), 10, 10, 20, 20);
    auto rec = make<SignalRecorder>();
    cj->addActionReceiver(rec.get());
    // A repeated receiver counts twice and null is not counted, so the count is 2, and one removal
    // takes off one of the two entries.
    cj->addActionReceiver(rec.get());
    cj->addActionReceiver(nullptr);
    EXPECT_EQ(cj->receiverCount(), 2);
    cj->removeActionReceiver(rec.get());
    EXPECT_EQ(cj->receiverCount(), 1);
    h.click(5, 5);
    h.focus();
    h.key(KeyEvent::VK_SPACE, 0, u' ');
    EXPECT_TRUE(cj->hasFocus());
    // One entry for the receiver is still registered here, so the empty log shows that neither the
    // click nor Space was passed on.
    EXPECT_TRUE(rec->log.empty());
    cj->setEnabled(false);
    EXPECT_FALSE(cj->isFocusTraversable());
    try {
        cj->add(make<AA>());
        // Reached when add throws nothing, which would otherwise pass unnoticed.
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "CJ cannot have children");
    }
}

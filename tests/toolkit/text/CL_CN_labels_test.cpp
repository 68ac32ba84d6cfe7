// tests/toolkit/text/CL_CN_labels_test.cpp - plain and aligned labels: placement, borders, arrays, styles.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CN_aligned_label.h"

using namespace harness;
using toolkit_test::errorText;

TEST(CL, DrawsAtTwoPixelsWhateverItsSizeAndRefusesBorders) {
    WidgetHarness h;
    auto cl = h.place(make<CL>(String("Name")), 10, 10, 150, 60);
    Font f = cl->getFont();
    EXPECT_EQ(f, h.rootPane()->getIH()->getLabelFont());
    Dimension d = cl->getPreferredSize();
    // Two clear pixels on either side of the text, and above and below it, make up the + 4.
    EXPECT_EQ(d, (Dimension{FB::getStringWidth(String("Name"), f) + 4, FB::getHeight(f) + 4}));
    // The 'N' starts at x = 2 (plus its side bearing) on a label much larger than its text.
    int bg = h.pixel(0, 0);
    // Both start outside the label, so a label that draws nothing fails the check against 4.
    int leftmost = 999, lowest = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 150; ++x)
            if (h.pixel(x, y) != bg) {
                leftmost = std::min(leftmost, x);
                lowest = std::max(lowest, y);
            }
    EXPECT_GE(leftmost, 2);
    EXPECT_LE(leftmost, 4);
    // "Name" has no descenders, so its lowest ink lies on the baseline; text centred in the height
    // of 60 would go past this limit.
    EXPECT_LE(lowest, 2 + FB::getAscent(f)) << "the baseline at 2 + ascent, not moved down";
    EXPECT_EQ(errorText([&] { cl->setBorder(AA::STANDARD); }), "CL cannot have border set");
    EXPECT_EQ(errorText([&] { cl->add(make<AA>()); }), "CL cannot have children");
    cl->setText(String());
    EXPECT_EQ(cl->getText().str(), u"");
}

TEST(CN, SharesTheCallersArrayCentresAndTakesStyles) {
    WidgetHarness h;
    CharArray mine = String("abc").toCharArray();
    auto cn = h.place(make<CN>(mine, AA::TOP), 10, 10, 150, 40);
    EXPECT_EQ(cn->getHorizontalAlignment(), AA::CENTER) << "alignment 1 (TOP) gives CENTER";
    EXPECT_EQ(cn->getInsets(), (Insets{1, 1, 1, 1})) << "no border: 1 on every side";
    // The write comes after the label was built, so it can show only if the label holds this very
    // array.
    mine[0] = u'x';
    EXPECT_EQ(cn->getText().str(), u"xbc") << "the caller's array is shown";
    Font f = cn->getFont();
    // Measured after the write above, because the label now lays out "xbc".
    int tw = FB::getCharsWidth(mine, f);
    // The insets leave 148 by 38 of the 150 by 40, so a text 20 wide would start at x = 1 + 64 =
    // 65.
    EXPECT_EQ(cn->textPosition(),
              (Point{1 + (148 - tw) / 2, 1 + (38 - FB::getHeight(f)) / 2 + FB::getAscent(f)}));
    EXPECT_EQ(h.pixel(3, 3), h.rootPane()->getIH()->getOffWhite().getRGB() & 0xFFFFFF)
        << "style 7: off-white";
    // A style of 9 is not kept, and it does not leave the 7 in place either: the label falls back
    // to 0.
    cn->setColourStyle(9);
    EXPECT_EQ(cn->getColourStyle(), 0);
    cn->setColourStyle(6);
    h.retheme();
    EXPECT_EQ(h.pixel(3, 3), 0x000000);
    // The array holds "xbc" at the moment of the copy, so the later y at index 1 stays out of the
    // label.
    cn->setChars(mine);
    mine[1] = u'y';
    EXPECT_EQ(cn->getText().str(), u"xbc") << "setChars copies";
    EXPECT_EQ(errorText([&] { cn->add(make<AA>()); }), "CN cannot have children");
}

// tests/toolkit/text/CM_display_field_test.cpp - display field alignment, styles, pending, borders.
#include "toolkit/text/CM_display_field.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// The rows of c (in its own coordinates) holding a pixel of its foreground colour.
std::pair<int, int> inkRows(WidgetHarness& h, AA* c) {
    // The mask drops the alpha bits, so that the colour compares with the plain RGB value of a
    // pixel. Only exact matches count, which leaves out pixels blended at the edges of the
    // letters.
    int fg = c->getForeground().getRGB() & 0xFFFFFF;
    int first = -1, last = -1;
    for (int y = 0; y < c->getHeight(); ++y)
        for (int x = 0; x < c->getWidth(); ++x)
            if (h.pixel(x, y, c) == fg) {
                if (first < 0) first = y;
                last = y;
            }
    // With no ink at all this is {-1, -1}, which fails the lower bounds that the callers check.
    return {first, last};
}
}  // namespace

TEST(CM, AlignsTheTextInBothDirections) {
    WidgetHarness h(300, 200);
    auto centre = h.place(make<CM>(String("Hg"), AA::CENTER, AA::CENTER), 10, 10, 120, 60);
    auto bottom = h.place(make<CM>(String("Hg"), AA::LEFT, AA::BOTTOM), 150, 10, 120, 60);
    // Neither 7 nor 9 is an alignment the field accepts, so each falls back by itself: the
    // horizontal one to LEFT, the vertical one to TOP.
    auto wrong = h.place(make<CM>(String("Hg"), 7, 9), 10, 100, 120, 60);
    Font f = centre->getFont();
    int fh = FB::getHeight(f), asc = FB::getAscent(f), tw = FB::getStringWidth(String("Hg"), f);
    // The EMPTY border of margins 2 (and the base's line width 1): insets 2, 3, 3, 3.
    Insets in = centre->getInsets();
    EXPECT_EQ(in, (Insets{2, 3, 3, 3}));
    // This gives 120 - 3 - 3 = 114 across and 60 - 2 - 3 = 55 down, the room in which the text is
    // aligned.
    int w = 120 - in.left - in.right, hh = 60 - in.top - in.bottom;
    EXPECT_EQ(centre->textPosition(), (Point{in.left + (w - tw) / 2, in.top + (hh - fh) / 2 + asc}));
    EXPECT_EQ(bottom->textPosition(), (Point{in.left, in.top + hh - fh + asc}));
    EXPECT_EQ(wrong->getHorizontalAlignment(), AA::LEFT);
    EXPECT_EQ(wrong->getVerticalAlignment(), AA::TOP);
    EXPECT_EQ(wrong->textPosition(), (Point{in.left, in.top + asc}));
    // The ink is checked as well as textPosition(), so that the painting is known to use the
    // position. With a font height of 15 the line would cover rows 22 to 36, inside the limits of
    // 20 and 40.
    auto rows = inkRows(h, centre.get());
    EXPECT_GT(rows.first, 20) << "drawn halfway down";
    EXPECT_LT(rows.second, 40);
    rows = inkRows(h, bottom.get());
    EXPECT_GE(rows.second, 60 - in.bottom - fh) << "drawn on the bottom inset";
}

TEST(CM, ColourStylesPendingAndSizes) {
    WidgetHarness h(300, 200);
    struct Case {
        int style;
        int bg;
    } cases[] = {{4, 0xFFCCCC}, {5, 0xCCFFCC}, {6, 0x000000}, {3, 0xCCCCFF}};
    std::vector<Ref<CM>> fields;
    // The fields are 24 high and start 30 apart, at y = 10, 40, 70 and 100, so none covers
    // another.
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto cm = make<CM>(String("x"));
        cm->setColourStyle(cases[i].style);
        fields.push_back(h.place(cm, 10, 10 + 30 * static_cast<int>(i), 60, 24));
    }
    h.retheme();
    // The point (55, 20) is near the lower right corner of a 60 by 24 field, clear of the single
    // letter, so it shows the background alone.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(h.pixel(55, 20, fields[i].get()), cases[i].bg) << "style " << cases[i].style;
    auto cm = make<CM>();
    // Values past either end of the styles, 12 and -1, both read back as 0 and are not clamped to
    // the nearest style.
    cm->setColourStyle(12);
    EXPECT_EQ(cm->getColourStyle(), 0);
    cm->setColourStyle(-1);
    EXPECT_EQ(cm->getColourStyle(), 0);
    cm->setFontStyle(2);
    EXPECT_EQ(cm->getFontStyle(), 0);
    Dimension d;
    cm->getComponentPreferredSize(d);
    EXPECT_EQ(d, (Dimension{0, 0})) << "no font yet";

    CM* f0 = fields[3].get();  // style 3
    // The mark and the permission are separate: the mark set here stays hidden until pending is
    // allowed, then shows without being set again.
    f0->setPending(true);
    f0->repaintDirect();
    EXPECT_EQ(h.pixel(55, 20, f0), 0xCCCCFF) << "no highlight without pending-allowed";
    f0->setPendingAllowed(true);
    f0->repaintDirect();
    EXPECT_EQ(h.pixel(55, 20, f0), 0xCCFFCC);
    f0->setText(String("y"));
    EXPECT_FALSE(f0->isPending()) << "a text setter clears pending";

    f0->setText(String("a long text here"));
    Dimension full = f0->getPreferredSize();
    // The field still holds the long text; only the width it asks for now comes from "ab".
    f0->setSizingText(String("ab"));
    Dimension sized = f0->getPreferredSize();
    EXPECT_LT(sized.width, full.width) << "a sizing text replaces the text's width";
    Insets in = f0->getInsets();
    EXPECT_EQ(sized.width, in.left + in.right + FB::getStringWidth(String("ab"), f0->getFont()));
    f0->setText(String());
    EXPECT_EQ(f0->getText().str(), u"");
    EXPECT_EQ(f0->getChars().length(), 0);
}

TEST(CM, BordersAndMisuse) {
    auto cm = make<CM>(String("t"));
    // The left margin of 5 and the line width of 1 give 6. An EMPTY border may be replaced, by
    // another EMPTY one or by a STANDARD one, but after STANDARD a further call is refused.
    cm->setBorder(String(), AA::EMPTY, 0, 5, 0, 5);
    EXPECT_EQ(cm->getInsets().left, 6) << "an EMPTY border after an EMPTY border";
    cm->setBorder(AA::STANDARD);
    EXPECT_EQ(cm->getBorderType(), AA::STANDARD);
    EXPECT_EQ(cm->getInsets().left, 2) << "one pixel further out than the base's 0 margin";
    EXPECT_EQ(errorText([&] { cm->setBorder(AA::STANDARD); }), "CM border has already been set");
    EXPECT_EQ(cm->getBorderType(), AA::STANDARD);
    auto other = make<CM>();
    // The type is refused before anything changes, so the field keeps the EMPTY border it was made
    // with.
    EXPECT_EQ(errorText([&] { other->setBorder(AA::OWN); }), "CM invalid border type");
    EXPECT_EQ(other->getBorderType(), AA::EMPTY);
    EXPECT_EQ(errorText([&] { other->add(make<AA>()); }), "CM cannot have children");
    EXPECT_FALSE(other->isFocusTraversable());
}

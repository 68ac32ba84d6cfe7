// tests/platform/gfx/font_metrics_test.cpp - fonts by logical name and their integer metrics.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/font_metrics.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"

using namespace vexomir;

namespace {
const char* kNames[] = {"Dialog", "DialogInput", "Serif", "SansSerif", "Monospaced", "TimesRoman", "Helvetica", "Courier"};
}

TEST(FontMetrics, PositiveAndStableForEveryLogicalNameAndStyle) {
    for (const char* name : kNames) {
        for (int style = 0; style < 4; ++style) {
            for (int size : {9, 12, 24}) {
                SCOPED_TRACE(testing::Message() << name << " style " << style << " size " << size);
                FontMetrics a(Font(name, style, size));
                FontMetrics b(Font(name, style, size));
                EXPECT_GT(a.getAscent(), 0);
                EXPECT_GT(a.getDescent(), 0);
                EXPECT_GE(a.getLeading(), 0);
                EXPECT_EQ(a.getHeight(), a.getAscent() + a.getDescent() + a.getLeading());
                EXPECT_GE(a.getHeight(), size);
                EXPECT_LE(a.getHeight(), 2 * size);
                EXPECT_GE(a.getMaxAscent(), a.getAscent());
                EXPECT_GT(a.charWidth(u'W'), 0);
                EXPECT_GT(a.charWidth(u' '), 0);
                EXPECT_EQ(a.getAscent(), b.getAscent());
                EXPECT_EQ(a.getDescent(), b.getDescent());
                EXPECT_EQ(a.stringWidth("Stirpola Genealogy 1842"), b.stringWidth("Stirpola Genealogy 1842"));
            }
        }
    }
}

TEST(FontMetrics, LogicalNamesShareTheirFaces) {
    String text("Whitfield, Mary Ann (1842-1901)");
    auto width = [&](const char* name, int style) { return FontMetrics(Font(name, style, 14)).stringWidth(text); };
    for (int style = 0; style < 4; ++style) {
        EXPECT_EQ(width("Dialog", style), width("SansSerif", style));
        EXPECT_EQ(width("Dialog", style), width("Helvetica", style));
        EXPECT_EQ(width("Serif", style), width("TimesRoman", style));
        EXPECT_EQ(width("Monospaced", style), width("Courier", style));
        EXPECT_EQ(width("Monospaced", style), width("DialogInput", style));
        EXPECT_NE(width("Dialog", style), width("Serif", style));
    }
    // Names are matched regardless of case; unknown names are drawn as Dialog.
    EXPECT_EQ(width("sansSERIF", 0), width("Dialog", 0));
    EXPECT_EQ(width("NoSuchFont", 0), width("Dialog", 0));
    EXPECT_GT(width("Dialog", Font::BOLD), width("Dialog", Font::PLAIN));
    // The mono face gives every character one advance.
    FontMetrics mono(Font("Monospaced", 0, 13));
    for (char16_t c : std::u16string(u"iW .m_\u00e9"))
        EXPECT_EQ(mono.charWidth(c), mono.charWidth(u'x')) << static_cast<int>(c);
}

TEST(FontMetrics, WidthsAreSumsOfCharacterAdvances) {
    // Latin, Latin-1, Greek, a CJK char (fallback face or missing-glyph box), a control char
    // and a lone surrogate.
    String text(u"Å Ønsker \u00df\u03a9\u4e2d\u0007\xd800Z");
    CharArray chars = text.toCharArray();
    for (const char* name : kNames) {
        for (int style = 0; style < 4; ++style) {
            FontMetrics fm(Font(name, style, 16));
            int sum = 0;
            for (char16_t c : text.view()) {
                EXPECT_GE(fm.charWidth(c), 0);
                sum += fm.charWidth(c);
            }
            EXPECT_EQ(fm.charsWidth(chars, 0, chars.length()), sum) << name << style;
            EXPECT_EQ(fm.stringWidth(text), sum);
            int prefix = 0;
            for (int i = 0; i <= chars.length(); ++i) {
                EXPECT_EQ(fm.charsWidth(chars, 0, i), prefix);
                if (i < chars.length()) prefix += fm.charWidth(chars[i]);
            }
            EXPECT_EQ(fm.charsWidth(chars, 3, 4), fm.stringWidth(text.substring(3, 7)));
        }
    }
    // A character DejaVu lacks still takes room (its own face or the missing-glyph box).
    EXPECT_GT(FontMetrics(Font("Dialog", 0, 16)).charWidth(u'\u4e2d'), 0);
}

TEST(FontMetrics, CharsWidthChecksItsRange) {
    FontMetrics fm(Font("Dialog", Font::PLAIN, 12));
    CharArray a = String("abcdef").toCharArray();
    struct Case { int off, len; bool ok; } cases[] = {
        {0, 6, true}, {6, 0, true}, {2, 3, true}, {0, 0, true},
        {-1, 2, false}, {0, 7, false}, {5, 2, false}, {7, 0, false}, {2, -1, false},
    };
    for (const auto& c : cases) {
        if (c.ok)
            EXPECT_NO_THROW(fm.charsWidth(a, c.off, c.len)) << c.off << "," << c.len;
        else
            EXPECT_THROW(fm.charsWidth(a, c.off, c.len), IndexError) << c.off << "," << c.len;
    }
    EXPECT_EQ(fm.charsWidth(a, 6, 0), 0);
    EXPECT_THROW(fm.charsWidth(CharArray(), 0, 0), NullError);
    EXPECT_THROW(fm.stringWidth(String()), NullError);
    EXPECT_THROW(FontMetrics{Font()}, NullError);
}

TEST(FontMetrics, EmptyAndZeroSizedFonts) {
    FontMetrics zero(Font("Dialog", 0, 0));
    EXPECT_EQ(zero.getHeight(), 0);
    EXPECT_EQ(zero.stringWidth("abc"), 0);
    FontMetrics fm(Font("Serif", 0, 12));
    EXPECT_EQ(fm.stringWidth(""), 0);
    // Bigger sizes never measure smaller.
    EXPECT_LT(fm.stringWidth("Genealogy"), FontMetrics(Font("Serif", 0, 24)).stringWidth("Genealogy"));
}

TEST(FontMetrics, SameNumbersOnEveryThread) {
    Font f("Serif", Font::ITALIC, 17);
    String text(u"Mar\u00eda \u0141ukasz \u4e2d\u6587 \u0416");
    int expect = FontMetrics(f).stringWidth(text);
    std::vector<int> got(4);
    std::vector<std::thread> ts;
    for (int t = 0; t < 4; ++t)
        ts.emplace_back([&, t] { got[t] = FontMetrics(Font("TimesRoman", Font::ITALIC, 17)).stringWidth(text); });
    for (auto& t : ts) t.join();
    for (int g : got) EXPECT_EQ(g, expect);
}

TEST(Font, ValueStyleAndName) {
    Font f("helvetica", Font::BOLD | Font::ITALIC, 12);
    EXPECT_EQ(f.getName(), String("helvetica"));
    EXPECT_EQ(f.getFamily(), String("Helvetica"));
    EXPECT_TRUE(f.isBold());
    EXPECT_TRUE(f.isItalic());
    EXPECT_EQ(Font("Dialog", 7, 12).getStyle(), Font::PLAIN);  // unknown style bits give plain
    EXPECT_EQ(Font(String(), 0, 12).getName(), String("Dialog"));
    EXPECT_TRUE(Font("Serif", 1, 12) == Font("Serif", 1, 12));
    EXPECT_EQ(Font("Serif", 1, 12).hashCode(), Font("Serif", 1, 12).hashCode());
    EXPECT_FALSE(Font("Serif", 1, 12) == Font("Serif", 1, 13));
    EXPECT_FALSE(Font("Serif", 1, 12) == Font("serif", 1, 12));
    EXPECT_FALSE(Font("Serif", 1, 12) == Font());
    EXPECT_TRUE(Font() == Font());
    EXPECT_THROW(Font().getSize(), NullError);
    EXPECT_EQ(Font("Serif", 1, 12).toString(), String("Font[family=Serif,name=Serif,style=bold,size=12]"));
}

// The windows' fixed sizes were made for the widths of the common Arial, Times and Courier faces:
// the logical names must measure as those (the Liberation faces), not as the wider DejaVu.
TEST(FontMetrics, LogicalNamesMeasureAsTheMetricCompatibleFaces) {
    struct Case { const char* name; int style, size; const char16_t* text; int width; } cases[] = {
        // advances in 1/2048 em: Arial digits 1139, "-" 682; Times digits 1024; Courier 1229
        {"Dialog", Font::PLAIN, 2048, u"0", 1139},
        {"SansSerif", Font::PLAIN, 2048, u"-", 682},
        {"Serif", Font::PLAIN, 2048, u"0", 1024},
        {"Monospaced", Font::PLAIN, 2048, u"W", 1229},
        {"Monospaced", Font::BOLD, 2048, u"i", 1229},
        // The worksheet's two dates at 12 pixels: ten digits and signs of 7 and 4 pixels each side.
        {"Dialog", Font::PLAIN, 12, u"1841-11-09", 8 * 7 + 2 * 4},
        {"Serif", Font::PLAIN, 12, u"1841-11-09", 8 * 6 + 2 * 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontMetrics(Font(c.name, c.style, c.size)).stringWidth(String(c.text)), c.width)
            << c.name << " " << c.size << " " << String(c.text).toUtf8();
}

// Every glyph's visible ink lies inside the line box that the metrics give (ascent above the
// baseline, descent below): the tails of g, j, p, q, y and the accents on capitals are never cut by a
// component sized to the font's height.
TEST(FontMetrics, TheLineBoxHoldsDescendersAndAccentsOnCapitals) {
    const String text(u"gjpqy\u00c9\u00c5\u00c7\u00d1\u00d6\u00c0\u0106");
    for (const char* name : {"Dialog", "Serif", "Monospaced"}) {
        for (int style = 0; style < 4; ++style) {
            for (int size = 6; size <= 30; ++size) {
                SCOPED_TRACE(testing::Message() << name << " style " << style << " size " << size);
                Font f(name, style, size);
                FontMetrics fm(f);
                const int margin = 6, w = fm.stringWidth(text) + 2 * margin;
                const int h = fm.getAscent() + fm.getDescent() + 2 * margin;
                auto img = RasterImage::create(w, h);
                auto g = img->getGraphics();
                g->setColor(Color::white);
                g->fillRect(0, 0, w, h);
                g->setColor(Color::black);
                g->setFont(f);
                g->drawString(text, margin, margin + fm.getAscent());
                int top = h, bottom = -1;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if ((img->getRGB(x, y) & 0xFF) < 0xE0) {  // ink that shows, not a faint edge
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                ASSERT_GE(bottom, 0) << "something is drawn";
                EXPECT_GE(top, margin) << "ink above the ascent";
                EXPECT_LT(bottom, margin + fm.getAscent() + fm.getDescent()) << "ink below the descent";
            }
        }
    }
}

// tests/toolkit/util/AX_font_metrics_table_test.cpp - font keys, sizing, growth and the free list of the metrics table.
#include "toolkit/util/AX_font_metrics_table.h"

#include <gtest/gtest.h>

#include "toolkit/util/FB_static_services.h"

using namespace vexomir;

TEST(AX, SizesAndLoadFactors) {
    struct Case { int size; float lf; int slots, cap; float storedLf; } cases[] = {
        {50, 0.75f, 59, 44, 0.75f}, {11, 0.75f, 11, 8, 0.75f}, {300, 0.75f, 301, 225, 0.75f},
        {300, 2.0f, 301, 270, 0.9f}, {11, 0.01f, 11, 1, 0.1f},
    };
    for (const auto& c : cases) {
        AX t(c.size, c.lf);
        EXPECT_EQ(t.slotCount(), c.slots) << c.size;
        EXPECT_EQ(t.capacity(), c.cap) << c.size;
        EXPECT_FLOAT_EQ(t.loadFactor(), c.storedLf);
    }
}

// The key adds a family number times 10000, the style bits times 1000 and the size. Bold
// DialogInput at 10 gives 50000 + 1000 + 10 = 51010. Case in the name is ignored, and a name the
// table does not know counts as family 0, so plain Lucida at 12 is just 12.
TEST(AX, KeysOfFonts) {
    struct Case { const char* name; int style, size, key; } cases[] = {
        {"Dialog", Font::PLAIN, 12, 40012}, {"dialog", Font::PLAIN, 12, 40012}, {"DialogInput", Font::BOLD, 10, 51010},
        {"Courier", Font::BOLD | Font::ITALIC, 14, 83014}, {"Lucida", Font::PLAIN, 12, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(AX::deriveKey(Font(String(c.name), c.style, c.size)), c.key) << c.name;
}

// Both names derive key 12, so a lookup with either font finds whatever was stored last under that
// key, and a second put swaps the metrics without raising the count.
TEST(AX, UnknownNamesShareAnEntryAndPutReplaces) {
    AX t(50);
    Font a(String("Lucida"), Font::PLAIN, 12), b(String("Verdana"), Font::PLAIN, 12);
    FontMetrics fa(a);
    t.put(a, fa);
    EXPECT_EQ(t.get(b).getFont(), a);
    t.put(b, FontMetrics(b));
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.get(a).getFont(), b);
}

// A request for 50 gives 59 slots and a capacity of 44. After growth there are 127 slots, and 127
// * 0.75 = 95.25 gives the capacity of 95.
TEST(AX, GrowsAsThe46thEntryIsAddedAndKeepsEveryKey) {
    AX t(50);
    for (int i = 1; i <= 46; ++i) t.put(Font(String("Serif"), Font::PLAIN, i), FontMetrics());
    EXPECT_EQ(t.slotCount(), 127);
    EXPECT_EQ(t.capacity(), 95);
    EXPECT_EQ(t.size(), 46);
    Font probe(String("Serif"), Font::PLAIN, 1);
    t.put(probe, FontMetrics(probe));
    for (int i = 1; i <= 46; ++i) {
        Font f(String("Serif"), Font::PLAIN, i);
        // The first round stored metrics without a font, so real ones must be put under the same
        // keys before the sizes can be read back below.
        t.put(f, FontMetrics(f));
    }
    for (int i = 1; i <= 46; ++i) EXPECT_EQ(t.get(Font(String("Serif"), Font::PLAIN, i)).getFont().getSize(), i);
}

TEST(AX, RemoveAndRemoveAll) {
    AX t(11);
    Font f(String("Dialog"), Font::PLAIN, 12);
    // Removing a key that was never stored changes nothing.
    t.remove(f);
    EXPECT_EQ(t.size(), 0);
    t.put(f, FontMetrics(f));
    t.remove(f);
    // A missing key is answered with null metrics, not with an error.
    EXPECT_TRUE(t.get(f).isNull());
    t.put(f, FontMetrics(f));  // reuses the freed entry
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(t.slotCount(), 11);
    t.put(Font(String("Serif"), Font::BOLD, 9), FontMetrics());
    t.removeAll();
    EXPECT_EQ(t.size(), 0);
    EXPECT_TRUE(t.get(f).isNull());
}

TEST(FBFonts, NullFontMeasuresZeroAndEqualFontsShareMetrics) {
    // The metrics table is static and outlives a single test, so sizes are compared with this
    // starting value and not with fixed numbers.
    int before = FB::metricsTableSize();
    Font none;
    EXPECT_EQ(FB::getAscent(none), 0);
    EXPECT_EQ(FB::getHeight(none), 0);
    EXPECT_EQ(FB::getCharsWidth(String("abc").toCharArray(), none), 0);
    EXPECT_EQ(FB::getStringWidth(String("abc"), none), 0);
    EXPECT_EQ(FB::metricsTableSize(), before);

    // Two separate but equal fonts lead to one new entry. The + 1 below holds only while nothing
    // else in the process has stored this key, hence the unusual size.
    Font a(String("SansSerif"), Font::BOLD, 23), b(String("SansSerif"), Font::BOLD, 23);
    FontMetrics direct(a);
    EXPECT_EQ(FB::getAscent(a), direct.getAscent());
    EXPECT_EQ(FB::getHeight(b), direct.getHeight());
    EXPECT_EQ(FB::metricsTableSize(), before + 1);
    CharArray text = String("ab  ").toCharArray();
    EXPECT_EQ(FB::getCharsWidth(text, a), direct.charsWidth(text, 0, 4)) << "trailing blanks are measured";
    // Offset 1 and length 2 cover the 'b' and the first blank.
    EXPECT_EQ(FB::getCharsWidth(text, 1, 2, a), direct.charWidth(u'b') + direct.charWidth(u' '));
    EXPECT_THROW(FB::getCharsWidth(CharArray(), a), NullError);
    // Two unknown names with the same style and size: the first one's metrics serve both.
    Font u1(String("NoSuchFaceOne"), Font::PLAIN, 31), u2(String("NoSuchFaceTwo"), Font::PLAIN, 31);
    EXPECT_EQ(FB::getFM(u1).getFont(), u1);
    EXPECT_EQ(FB::getFM(u2).getFont(), u1);
}

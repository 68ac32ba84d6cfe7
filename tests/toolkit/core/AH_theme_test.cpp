// tests/toolkit/core/AH_theme_test.cpp - colour schemes, font steps, families and the current instance.
#include "toolkit/core/AH_theme.h"

#include <gtest/gtest.h>

using namespace vexomir;

TEST(AH, FreshInstanceIsTheDefaultScheme) {
    auto ah = AH::createNewInstance();
    EXPECT_EQ(ah->getPrimary1(), Color(102, 102, 153));
    EXPECT_EQ(ah->getOffWhite(), Color(229, 229, 229));
    EXPECT_EQ(ah->getSchemeName(), String("Default"));
    EXPECT_EQ(ah->getFontName(), String("Default"));
    Font f = ah->getSystemFont();
    EXPECT_EQ(f.getName(), String("Dialog"));
    EXPECT_EQ(f.getStyle(), Font::PLAIN);
    EXPECT_EQ(f.getSize(), 12);
}

TEST(AH, SchemesAndTheirOffWhite) {
    // Each row gives primary 2, secondary 3, black, white and the expected off-white. Off-white is
    // the midpoint of secondary 3 and white, rounded down: for scheme 1, (230 + 255) / 2 gives 242
    // and (198 + 255) / 2 gives 226. Scheme 15 swaps black and white, so there it is (112 + 0) / 2
    // = 56.
    struct Case { int scheme; Color p2, s3, black, white, off; const char* name; } cases[] = {
        {1, {234, 38, 38}, {230, 198, 198}, {0, 0, 0}, {255, 255, 255}, {242, 226, 226}, "Red"},
        {11, {159, 159, 35}, {200, 200, 175}, {0, 0, 0}, {255, 255, 255}, {227, 227, 215}, "Brown"},
        {15, {124, 124, 124}, {112, 112, 112}, {255, 255, 255}, {0, 0, 0}, {56, 56, 56}, "Reverse Monochrome"},
        {17, {153, 153, 204}, {204, 204, 204}, {0, 0, 0}, {255, 255, 255}, {229, 229, 229}, "Default"},
    };
    // One instance goes through all rows, so a scheme must replace everything the one before it
    // set; 17 has to undo the swapped black and white of 15.
    auto ah = AH::createNewInstance();
    for (const auto& c : cases) {
        ah->setColors(c.scheme);
        EXPECT_EQ(ah->getPrimary2(), c.p2) << c.scheme;
        EXPECT_EQ(ah->getSecondary3(), c.s3) << c.scheme;
        EXPECT_EQ(ah->getBlack(), c.black) << c.scheme;
        EXPECT_EQ(ah->getWhite(), c.white) << c.scheme;
        EXPECT_EQ(ah->getOffWhite(), c.off) << c.scheme;
        EXPECT_EQ(ah->getSchemeName(), String(c.name)) << c.scheme;
    }
    // An unknown number is accepted and named "Default", but its colours are not those of a fresh
    // instance: primary 1 is (160, 160, 48) here, not (102, 102, 153). The name alone therefore
    // does not identify the colours.
    ah->setColors(99);
    EXPECT_EQ(ah->getSchemeName(), String("Default"));
    EXPECT_EQ(ah->getPrimary1(), Color(160, 160, 48));
    EXPECT_EQ(ah->getPrimary2(), Color(160, 160, 48).brighter());
    ah->setColors(16);
    EXPECT_EQ(ah->getSchemeName(), String("System"));
    // Scheme 16 takes its colours from the platform's SystemColor values, so the expectation is
    // computed from them and not written as numbers.
    EXPECT_EQ(ah->getPrimary3(), SystemColor::desktop.brighter());
    ah->setColors(6);  // every primary 2 component lies between primary 1 and 3
    EXPECT_GE(ah->getPrimary2().getBlue(), 220);
    EXPECT_LE(ah->getPrimary2().getBlue(), 255);
}

TEST(AH, FontStepsAndFamily) {
    auto ah = AH::createNewInstance();
    // Step 4 and step 0 both give 12 points; they differ in the name reported.
    ah->setFonts(4);
    EXPECT_EQ(ah->getFontName(), String("12 pt (Default)"));
    EXPECT_EQ(ah->getSystemFont().getSize(), 12);
    ah->setFonts(0);
    EXPECT_EQ(ah->getFontName(), String("Default"));
    // Columns are the step asked for, the system size, the small size and the step stored. Steps 9
    // and -1 are out of range and fall back to step 0 with its sizes 12 and 10. The small font is
    // not a fixed distance below: 8 goes with 7, but 16 with 14.
    struct Case { int step, system, small, stored; } cases[] = {{1, 8, 7, 1}, {6, 16, 14, 6}, {8, 20, 18, 8}, {9, 12, 10, 0}, {-1, 12, 10, 0}};
    for (const auto& c : cases) {
        ah->setFonts(c.step);
        EXPECT_EQ(ah->getSystemFont().getSize(), c.system) << c.step;
        EXPECT_EQ(ah->getSmallBoldSystemFont().getSize(), c.small) << c.step;
        EXPECT_TRUE(ah->getSmallBoldSystemFont().isBold());
        EXPECT_EQ(ah->getFontStep(), c.stored);
    }
    // Choosing a family just records it; the fonts are rebuilt by the next setFonts call, even
    // when the step does not change.
    ah->setFontStyle(1);
    EXPECT_EQ(ah->getSystemFont().getName(), String("Dialog")) << "the family waits for setFonts";
    ah->setFonts(0);
    EXPECT_EQ(ah->getSystemFont().getName(), String("Serif"));
    ah->setFontStyle(3);
    ah->setFonts(0);
    EXPECT_EQ(ah->getSystemFont().getName(), String("Dialog"));
    EXPECT_EQ(ah->getLabelFont(), ah->getBoldSystemFont());
    EXPECT_EQ(ah->getMenuFont(), ah->getBoldSystemFont());
    EXPECT_EQ(ah->getApplicationFont(), ah->getSystemFont());
}

TEST(AH, CurrentInstanceIsSharedUntilDeleted) {
    auto a = AH::getCurrentInstance();
    EXPECT_EQ(a, AH::getCurrentInstance());
    // Making a separate instance leaves the shared one in place.
    auto n = AH::createNewInstance();
    EXPECT_NE(n, a);
    EXPECT_EQ(AH::getCurrentInstance(), a);
    // The next request for the current instance creates a new one, so code that keeps the old one
    // no longer sees the shared theme.
    AH::deleteCurrentInstance();
    auto b = AH::getCurrentInstance();
    EXPECT_NE(a, b);
    EXPECT_EQ(AH::getSchemeList().length(), 17);
    EXPECT_EQ(AH::getFontList().length(), 7);
    EXPECT_EQ(AH::getAvailableFontStyles()[3], String("Fixed"));
}

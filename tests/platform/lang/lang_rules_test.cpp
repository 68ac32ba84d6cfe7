// tests/platform/lang/lang_rules_test.cpp - number texts, parsing, case mapping and arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/lang/lang_rules.h"

using namespace vexomir;
using namespace vexomir::lang;

TEST(LangRules, DoubleTexts) {
    // Plain decimals run from 0.001 to just below 1.0E7, the exponent form covers the rest, and a
    // digit always follows the point. The digits are the fewest that read back as the same double,
    // hence 17 for 0.1 + 0.2.
    struct Case { double v; const char* text; } cases[] = {
        {1.0, "1.0"}, {0.001, "0.001"}, {1.0e7, "1.0E7"}, {1.0e-4, "1.0E-4"}, {-0.0, "-0.0"},
        {0.0, "0.0"}, {123.456, "123.456"}, {9999999.0, "9999999.0"}, {12345678.9, "1.23456789E7"},
        {0.1 + 0.2, "0.30000000000000004"}, {-2.5e-10, "-2.5E-10"}, {100.0, "100.0"},
        {std::nan(""), "NaN"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(toStdString(c.v), c.text) << c.text;
}

TEST(LangRules, FloatTextsUseTheFloatsOwnPrecision) {
    // Widened to double first, 0.9f would print as 0.8999999761581421.
    struct Case { float v; const char* text; } cases[] = {
        {0.9f, "0.9"}, {0.1f, "0.1"}, {1.0e7f, "1.0E7"}, {3.4028235e38f, "3.4028235E38"}, {0.75f, "0.75"},
    };
    for (const auto& c : cases) EXPECT_EQ(toStdString(c.v), c.text) << c.text;
}

TEST(LangRules, ParseIntAcceptsSignAndUnicodeDigitsOnly) {
    // Both ends of the int range are accepted, and the Arabic-Indic digits one and two read as 12.
    struct Good { const char16_t* s; int v; } good[] = {
        {u"0", 0}, {u"-17", -17}, {u"+42", 42}, {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1}, {u"\u0661\u0662", 12},
    };
    for (const auto& g : good) EXPECT_EQ(parseInt(String(g.s)), g.v);
    for (const char16_t* bad : {u"", u"-", u"+", u"2147483648", u"1 ", u"12a", u"--1", u"1.0"})
        EXPECT_THROW(parseInt(String(bad)), NumberFormatError) << String(bad).toUtf8();
    EXPECT_EQ(parseLong(String("-9223372036854775808")), std::numeric_limits<int64_t>::min());
    // This is 2^64 + 4, which wraps to 4 in 64 bits; a check that only looks for a changed sign
    // would miss it.
    EXPECT_THROW(parseLong(String("18446744073709551620")), NumberFormatError);
}

TEST(LangRules, SimpleCaseMappingIsPerCharacter) {
    // One character in, one out. Sharp s stays because its full upper case is the two letters SS,
    // and the title case letter changes in both directions.
    struct Case { char16_t in, up, low; } cases[] = {
        {u'a', u'A', u'a'},         {u'\u00DF', u'\u00DF', u'\u00DF'},  // sharp s stays
        {u'\u00FF', u'\u0178', u'\u00FF'},                             // y diaeresis
        {u'\u00B5', u'\u039C', u'\u00B5'},                             // micro sign
        {u'\u0131', u'I', u'\u0131'},                                  // dotless i
        {u'\u01C5', u'\u01C4', u'\u01C6'},                             // Dz with caron, title case
        {u'\u0130', u'\u0130', u'i'},                                  // capital I with dot
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toUpper(c.in), c.up) << int(c.in);
        EXPECT_EQ(toLower(c.in), c.low) << int(c.in);
    }
    EXPECT_EQ(String(u"stra\u00DFe").toUpperCase(), String(u"STRA\u00DFE"));
}

TEST(LangRules, CharacterClassesAndComposition) {
    EXPECT_TRUE(isDigit(u'7'));
    EXPECT_TRUE(isDigit(u'\u0663'));
    EXPECT_FALSE(isDigit(u'x'));
    EXPECT_TRUE(isControl(u'\u0085'));
    EXPECT_FALSE(isControl(u' '));
    EXPECT_TRUE(isLetter(u'\u00E9'));
    EXPECT_EQ(composePair(u'e', u'\u0301'), u'\u00E9');
    // Zero means that the pair has no composed character.
    EXPECT_EQ(composePair(u'q', u'\u0301'), 0);
    EXPECT_EQ(decompose(u"\u00E9"), std::u16string(u"e\u0301"));
}

TEST(LangRules, WrappingAndSaturatingArithmetic) {
    EXPECT_EQ(wrapAdd(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(wrapMul(65536, 65536), 0);
    // The true quotient 2^31 doesn't fit an int and wraps to the minimum; the plain C++ division
    // would be undefined.
    EXPECT_EQ(divide(-2147483647 - 1, -1), -2147483647 - 1);
    EXPECT_THROW(divide(1, 0), ArithmeticError);
    // floorMod takes the sign of the divisor, -7 = -3 * 3 + 2, while remainder takes that of the
    // dividend, -7 = -2 * 3 - 1.
    EXPECT_EQ(floorMod(-7, 3), 2);
    EXPECT_EQ(remainder(-7, 3), -1);
    // Values out of range stop at the nearest int limit, NaN becomes 0 and fractions are cut
    // toward zero.
    EXPECT_EQ(d2i(1e20), 2147483647);
    EXPECT_EQ(d2i(-1e20), -2147483647 - 1);
    EXPECT_EQ(d2i(std::nan("")), 0);
    EXPECT_EQ(d2i(-3.9), -3);
}

TEST(String, NullValueEqualityHashAndUtf8) {
    String n;
    EXPECT_TRUE(n.isNull());
    EXPECT_FALSE(String("").isNull());
    EXPECT_THROW(n.length(), NullError);
    // Two null strings are equal under ==, but a null argument never equals the empty string.
    EXPECT_TRUE(n == String());
    EXPECT_FALSE(String("").equals(n));
    // The hash is h = 31 * h + c over the UTF-16 units: "h" gives 104, "he" 104 * 31 + 101 = 3325.
    EXPECT_EQ(String("hello").hashCode(), 99162322);
    EXPECT_EQ(String(u"\u00E9t\u00E9 \U0001F600").toUtf8(), "\u00E9t\u00E9 \U0001F600");
    // A byte that can't start a sequence and a sequence cut short each become one U+FFFD. The
    // literal is split because b is a hex digit and would join the escape.
    EXPECT_EQ(String::fromUtf8("a\xFF" "b\xE2\x82").str(), std::u16string(u"a\uFFFDb\uFFFD"));
    EXPECT_EQ(String(" x ").trim(), String("x"));
    EXPECT_EQ(String("abcabc").lastIndexOf(String("bc")), 4);
}

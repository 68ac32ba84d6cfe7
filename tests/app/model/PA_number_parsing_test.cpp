// tests/app/model/PA_number_parsing_test.cpp - decimal and radix parsers over character arrays.
#include "app/model/PA_number_parsing.h"

#include <gtest/gtest.h>

#include "tests/app/model/model_test_util.h"

namespace stirpola {

using testing::chars;
using P = PANumbers;

// The array form subtracts '0' from a character without checking it first, so results are plain
// arithmetic: "-5" is -3 * 10 + 5 = -25, and "1a" is 1 * 10 + 49 = 59, as 'a' lies 49 above '0'.
TEST(PANumbers, WholeArrayInt) {
    struct Case { const char* text; int expect; } cases[] = {
        {"", 0}, {"7", 7}, {"000123", 123}, {"999999999", 999999999}, {"2147483647", 2147483647},
        {"-5", -25},  // '-' counts as the digit -3: unchecked characters are part of the format
        {"1a", 59},
    };
    for (const auto& c : cases) EXPECT_EQ(P::parseInt(chars(c.text)), c.expect) << c.text;
    EXPECT_EQ(P::parseInt(vexomir::String("42")), 42);
}

// The first text is one above INT32_MAX, and the error message is the input itself, unaltered. A
// null array is not an empty one: it throws NullError where the empty array gives 0.
TEST(PANumbers, RangeFailuresCarryTheText) {
    for (const char* t : {"2147483648", "12345678901", "99999999999999999999"}) {
        try {
            P::parseInt(chars(t));
            ADD_FAILURE() << t;
        } catch (const vexomir::ArgumentError& e) {
            EXPECT_EQ(e.getMessage(), t);
        }
    }
    EXPECT_THROW(P::parseInt(vexomir::CharArray()), vexomir::NullError);
}

// Both bounds are indices and the last is included: 3 to 5 reads "123", 4 to 3 is an empty stretch
// worth 0, and 6 lies past the six characters.
TEST(PANumbers, Stretch) {
    auto a = chars("abc123");
    EXPECT_EQ(P::parseInt(a, 3, 5), 123);
    EXPECT_EQ(P::parseInt(a, 4, 3), 0);
    EXPECT_THROW(P::parseInt(a, 3, 6), vexomir::IndexError);
    // A stretch long enough to wrap a 64-bit value must not come back as a small number.
    auto big = chars("18446744073709551620");
    EXPECT_THROW(P::parseInt(big, 0, big.length() - 1), vexomir::ArgumentError);
    EXPECT_THROW(P::parseInt(chars("x2147483648"), 1, 10), vexomir::ArgumentError);
}

// Unlike the array form, the one-character form checks its input, and its message is a fixed text.
TEST(PANumbers, SingleDigit) {
    EXPECT_EQ(P::parseInt(u'9'), 9);
    try {
        P::parseInt(u'x');
        ADD_FAILURE();
    } catch (const vexomir::ArgumentError& e) {
        EXPECT_EQ(e.getMessage(), "Invalid digit");
    }
}

TEST(PANumbers, DecimalLong) {
    EXPECT_EQ(P::parseLong(chars("")), 0);
    EXPECT_EQ(P::parseLong(chars("9223372036854775807")), INT64_MAX);
    EXPECT_THROW(P::parseLong(chars("9223372036854775808")), vexomir::ArgumentError);
    // Wrapping the multiplication first would give 4 here.
    EXPECT_THROW(P::parseLong(chars("18446744073709551620")), vexomir::ArgumentError);
}

// Digits run 0-9, A-Z as 10 to 35, then a-z as 36 to 61, so case matters: "Zz" is 35 * 62 + 61 =
// 2231. A leading sign is accepted here, and a sign alone reads as 0.
TEST(PANumbers, Radix62) {
    struct Case { const char* text; int64_t expect; } cases[] = {
        {"z", 61}, {"10", 62}, {"-A", -10}, {"+a", 36}, {"", 0}, {"-", 0}, {"+", 0}, {"Zz", 35 * 62 + 61},
    };
    for (const auto& c : cases) EXPECT_EQ(P::parseLong(chars(c.text), 62), c.expect) << c.text;
    EXPECT_THROW(P::parseLong(chars("zzzzzzzzzzzzzzzzzzzzzz"), 62), vexomir::ArgumentError);
    EXPECT_EQ(P::parseString(-12).toUtf8(), "-12");
}

}  // namespace stirpola

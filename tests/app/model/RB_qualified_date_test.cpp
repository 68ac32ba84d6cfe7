// tests/app/model/RB_qualified_date_test.cpp - qualified date forms, normalisation and tables.
#include "app/model/RB_qualified_date.h"

#include <gtest/gtest.h>

#include "tests/app/model/model_test_util.h"

namespace stirpola {

using testing::chars;
using testing::utf8;
using vexomir::CharArray;
using vexomir::String;

// Codes set straight on the fields bypass the constructor's checks, so the raw form limits them as
// it writes: 20 comes out as 14 and -3 as 0.
TEST(RB, RawForm) {
    RB empty;
    EXPECT_EQ(empty.toString1().toUtf8(), "0//0//");
    RB one(1, chars("1850-03-12"), chars(""), 0, chars(""), chars(""));
    EXPECT_EQ(utf8(one.getChars1()), "1/1850-03-12/0//");
    RB set;
    set.date1type = 20;
    set.date2type = -3;
    EXPECT_EQ(set.toString1().toUtf8(), "14//0//");
}

TEST(RB, ConstructorNarrowsCodesAndKeepsArrays) {
    auto d1 = chars("1850");
    // An out-of-range code becomes 0: 300 does not turn into 44, as a plain cut to eight bits
    // would make it, and -1 below goes the same way.
    RB v(5, d1, chars(""), 300, chars("1851"), chars(""));
    EXPECT_EQ(v.date1type, 5);
    EXPECT_EQ(v.date2type, 0);
    // The array itself is kept, not a copy, so a caller that later writes into d1 changes the date
    // too.
    EXPECT_TRUE(v.date1.same(d1));
    RB neg(-1, chars("1850"), chars(""), 0, chars(""), chars(""));
    EXPECT_EQ(neg.date1type, 0);
}

TEST(RB, EmptyFirstDateTakesTheSecond) {
    // The second date moves forward with its code 8 and leaves an empty date with code 0 behind,
    // but narrative2 stays where it was.
    RB v(0, chars(""), chars("n1"), 8, chars("1850"), chars("n2"));
    EXPECT_EQ(utf8(v.date1), "1850");
    EXPECT_EQ(v.date1type, 8);
    EXPECT_EQ(utf8(v.date2), "");
    EXPECT_EQ(v.date2type, 0);
    EXPECT_EQ(utf8(v.narrative2), "n2");
}

TEST(RB, QualifierOfADatelessValueSurvivesNormalising) {
    // Both dates are empty here, so taking over the second one's code 0 would lose the qualifier.
    // The narrative does not show in the raw form.
    for (int code : {13, 14}) {
        RB v(code, chars(""), chars("born at sea"), 0, chars(""), chars(""));
        EXPECT_EQ(v.date1type, code);
        EXPECT_EQ(v.toString1().toUtf8(), std::to_string(code) + "//0//");
    }
}

TEST(RB, TrimmedDates) {
    struct Case { const char* text; const char* expect; } cases[] = {
        {"1850-  -  ", "1850"}, {"1850-03-", "1850-03"}, {"----", ""}, {"", ""}, {"1850-03-12", "1850-03-12"},
    };
    for (const auto& c : cases) {
        RB v;
        v.date1 = chars(c.text);
        v.date2 = chars(c.text);
        EXPECT_EQ(utf8(v.getDate1Trimmed()), c.expect) << c.text;
        EXPECT_EQ(utf8(v.getDate2Trimmed()), c.expect) << c.text;
        // The result is a new array even when nothing was cut, as with "1850-03-12".
        EXPECT_FALSE(v.getDate1Trimmed().same(v.date1));
    }
    RB bad;
    bad.date1 = CharArray();
    EXPECT_THROW(bad.getDate1Trimmed(), vexomir::NullError);
}

TEST(RB, BestValue) {
    // The smaller code picks the date and a tie goes to the first, so 8 and 2 give "circa 1851". A
    // 0 on either side gives an empty text, and 14 gives its word without a date.
    struct Case { int t1, t2; const char* lng; const char* shrt; } cases[] = {
        {2, 2, "circa 1850-03-12", "c. 1850-03-12"},
        {8, 2, "circa 1851", "c. 1851"},
        {5, 0, "", ""},
        {0, 5, "", ""},
        {0, 0, "", ""},
        {14, 14, "unknown", "n/k"},
    };
    for (const auto& c : cases) {
        RB v;
        v.date1 = chars("1850-03-12");
        v.date2 = chars("1851");
        v.date1type = c.t1;
        v.date2type = c.t2;
        EXPECT_EQ(utf8(v.getBestLongValue()), c.lng) << c.t1 << " " << c.t2;
        EXPECT_EQ(utf8(v.getBestShortValue()), c.shrt) << c.t1 << " " << c.t2;
    }
    // Codes past the table throw here, although the raw form limits them.
    RB high;
    high.date1type = 15;
    high.date2type = 16;
    EXPECT_THROW(high.getBestLongValue(), vexomir::IndexError);
}

TEST(RB, DisplayForm) {
    // The date is split at the separator and written day first. Code -1 leaves the qualifier out,
    // while 0 still writes "U/S"; an empty date gives an empty text whatever the code.
    struct Case { const char* date; int code; char16_t sep; const char* expect; } cases[] = {
        {"1850-03-12", 2, u'-', "ABT 12 MAR 1850"},
        {"1850-?-", 2, u'-', "ABT ??? 1850"},
        {"1850-03-12", -1, u'-', "12 MAR 1850"},
        {"1850", 0, u'-', "U/S 1850"},
        {"1850-13-01", 1, u'-', "EQU 01 ??? 1850"},  // a bad month from outside data shows unknown
        {"1850-x-01", 1, u'-', "EQU 01 ??? 1850"},
        {"", 1, u'-', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(RB::formatDate(3, chars(c.date), c.code, c.sep)), c.expect) << c.date;
    EXPECT_EQ(utf8(RB::formatDate(2, chars("1850-03-12"), 1, u'-')), "");
    EXPECT_THROW(RB::formatDate(3, chars("1850"), 15, u'-'), vexomir::IndexError);
    RB v(1, chars("1850-03-12"), chars(""), 10, chars("1851-01-01"), chars(""));
    EXPECT_EQ(utf8(v.getChars3()), "EQU 1850-03-12 TO 1851-01-01");
}

TEST(RB, TableLookups) {
    EXPECT_EQ(RB::getMonthMixed(0).toUtf8(), "");
    EXPECT_EQ(RB::getMonthMixed(13).toUtf8(), "");
    EXPECT_EQ(RB::getMonthMixed(-1).toUtf8(), "");
    EXPECT_EQ(RB::getMonthUpper(12).toUtf8(), "DEC");
    EXPECT_EQ(RB::getDescription(15).toUtf8(), "???");
    EXPECT_EQ(RB::getDescription(-1).toUtf8(), "???");
    EXPECT_EQ(RB::getDescription(String()).toUtf8(), "unset");
    EXPECT_EQ(RB::getDescription(String("")).toUtf8(), "unset");
    EXPECT_EQ(RB::getSymbol(String("7")).toUtf8(), "<=");
    EXPECT_EQ(RB::getCalendar(8).toUtf8(), "???");
    EXPECT_EQ(RB::getCalendar(5).toUtf8(), "\"BC\"");
    EXPECT_THROW(RB::getCalendar(String("x")), vexomir::NumberFormatError);
    // The short list has its own numbering: "unknown" is entry 9 here but code 14 among the
    // qualifiers.
    EXPECT_EQ(RB::getShortDescriptionList().length(), 10);
    EXPECT_EQ(RB::getShortDescriptionList()[9].toUtf8(), "unknown");
    EXPECT_TRUE(RB::getDescriptionList().same(RB::getDescriptionList()));
}

// The limit is two characters, not the range of a byte: "123" would fit in one and is still
// refused.
TEST(RB, ParseByte) {
    EXPECT_EQ(RB::parseByte("7"), 7);
    EXPECT_EQ(RB::parseByte("42"), 42);
    EXPECT_EQ(RB::parseByte(""), 0);
    EXPECT_THROW(RB::parseByte("123"), vexomir::ArgumentError);
}

}  // namespace stirpola

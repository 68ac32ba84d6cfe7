// tests/app/model/load_report_test.cpp - the load report: lines in order, texts held once, copies handed out.
#include "app/model/load_report.h"
#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace stirpola {

using vexomir::CharArray;
using vexomir::String;

namespace {
std::string at(const LoadReport& r, int i) {
    return String::fromChars(r.get(i)).toUtf8();
}
}  // namespace

TEST(LoadReport, KeepsLinesInOrderAndEachDistinctTextOnce) {
    LoadReport r;
    r.add(String("UNRECOGNISED SOUR TAG: _LINK"));
    r.add(String("3 _LINK a"));
    r.add(String(""));
    r.add(String("UNRECOGNISED SOUR TAG: _LINK"));
    r.add(String("3 _LINK b"));
    r.add(String());  // a null text is an empty line
    r.add(String("").toCharArray());
    ASSERT_EQ(r.size(), 7);
    const char* want[] = {
        "UNRECOGNISED SOUR TAG: _LINK", "3 _LINK a", "", "UNRECOGNISED SOUR TAG: _LINK", "3 _LINK b", "", ""};
    for (int i = 0; i < r.size(); ++i) EXPECT_EQ(at(r, i), want[i]) << i;
    EXPECT_EQ(r.distinctTexts(), 4);
    EXPECT_EQ(r.getLength(0), 28);
    // Each line's text by its number: one number for the lines of one text, the texts numbered
    // as they first came.
    const int numbers[] = {0, 1, 2, 0, 3, 2, 2};
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r.textOf(i), numbers[i]) << i;
        EXPECT_EQ(String::fromChars(r.textChars(r.textOf(i))).toUtf8(), want[i]) << i;
    }
    EXPECT_FALSE(r.textChars(0).same(r.textChars(0))) << "a new array each time";
    EXPECT_THROW(r.textOf(7), vexomir::IndexError);
    EXPECT_THROW(r.textChars(4), vexomir::IndexError);
    EXPECT_THROW(r.textChars(-1), vexomir::IndexError);
    EXPECT_THROW(r.get(7), vexomir::IndexError);
    EXPECT_THROW(r.view(-1), vexomir::IndexError);
    EXPECT_THROW(r.add(CharArray()), vexomir::NullError);
    EXPECT_EQ(r.size(), 7);
    r.reset();
    EXPECT_EQ(r.size(), 0);
    EXPECT_EQ(r.distinctTexts(), 0);
    r.add(String("again"));
    EXPECT_EQ(at(r, 0), "again");
}

TEST(LoadReport, HandsOutCopiesThatNeitherSideChanges) {
    LoadReport r;
    CharArray line = String("1 _UID 123").toCharArray();
    r.add(line);
    line[0] = u'9';  // the caller's array, changed after the add
    CharArray out = r.get(0);
    out[2] = u'X';  // an array handed out, changed in place
    EXPECT_EQ(at(r, 0), "1 _UID 123");
    r.add(String("1 _UID 123"));
    EXPECT_EQ(String::fromChars(out).toUtf8(), "1 XUID 123");
    EXPECT_FALSE(r.get(0).data() == r.get(1).data());
}

TEST(LoadReport, TextsOfAnyLengthStayValidAsTheReportGrows) {
    LoadReport r;
    std::u16string longText(40000, u'a');  // longer than a block of texts
    r.add(std::u16string_view(u"first"));
    std::u16string_view first = r.view(0);
    r.add(std::u16string_view(longText));
    for (int i = 0; i < 20000; ++i)
        r.add(std::u16string_view(std::u16string(u"line ") + char16_t(u'0' + i % 10) +
                                  std::u16string(i / 10 % 50, u'x')));
    EXPECT_EQ(r.size(), 20002);
    EXPECT_EQ(r.distinctTexts(), 2 + 500);
    EXPECT_EQ(first, u"first");
    EXPECT_EQ(r.view(1), longText);
    // Thousands of distinct texts, each added twice: the second time finds the first.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3000; ++i) r.add(String("id " + std::to_string(i)));
    EXPECT_EQ(r.distinctTexts(), 2 + 500 + 3000);
    EXPECT_EQ(r.size(), 20002 + 6000);
    EXPECT_EQ(at(r, 20002 + 2999), "id 2999");
    EXPECT_EQ(at(r, 20002 + 3000 + 1234), "id 1234");
    EXPECT_EQ(r.view(20001), std::u16string(u"line 9") + std::u16string(49, u'x'));
}

// A text's number stands for it until the report is reset: added by number, it gives the line
// a plain add would; a number not given is refused; every report and every reset has an epoch
// of its own.
TEST(LoadReport, NumbersOfTextsStandForThemUntilReset) {
    LoadReport r;
    int a = r.addText(u"UNRECOGNISED EVEN TAG: BIRT._UID", vexomir::text_scan::hashChars(u"UNRECOGNISED EVEN TAG: BIRT._UID"));
    int b = r.addText(u"2 RIN MH:IF1", vexomir::text_scan::hashChars(u"2 RIN MH:IF1"));
    EXPECT_NE(a, b);
    EXPECT_EQ(r.addText(u"2 RIN MH:IF1", vexomir::text_scan::hashChars(u"2 RIN MH:IF1")), b) << "a text met again keeps its number";
    r.addNumber(a);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r.view(3), u"UNRECOGNISED EVEN TAG: BIRT._UID");
    EXPECT_EQ(r.distinctTexts(), 2);
    EXPECT_THROW(r.addNumber(2), vexomir::IndexError);
    EXPECT_THROW(r.addNumber(-1), vexomir::IndexError);
    EXPECT_EQ(r.size(), 4);
    std::uint64_t before = r.epoch();
    r.reset();
    EXPECT_NE(r.epoch(), before);
    EXPECT_THROW(r.addNumber(a), vexomir::IndexError) << "no number stands after a reset";
    LoadReport other;
    EXPECT_NE(other.epoch(), r.epoch());
}

}  // namespace stirpola

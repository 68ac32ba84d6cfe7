// tests/app/gedcom/RU_date_parser_test.cpp - the date grammar, slot by slot.
#include "app/gedcom/RU_date_parser.h"

#include <gtest/gtest.h>

#include "platform/lang/lang_string.h"

using stirpola::RU;
using vexomir::CharArray;
using vexomir::String;

namespace {

// The slots a value writes, as "slot:type:date:narrative" joined by " | "; a date left as it was
// shows as "=".
std::string parse(RU& ru, const std::string& value, int slot = RU::DATE1) {
    CharArray text = String(value).toCharArray();
    const RU::Slot* s = ru.parse(text, 0, slot);
    if (!s) return "unchanged";
    std::string out;
    for (int i = 1; i <= 4; ++i) {
        if (!s[i].written) continue;
        if (!out.empty()) out += " | ";
        out += std::to_string(i) + ":" + std::to_string(s[i].type) + ":" +
               (s[i].date ? String::fromChars(s[i].date).toUtf8() : "=") + ":" + String::fromChars(s[i].narrative).toUtf8();
    }
    return out;
}

}  // namespace

// Qualifier codes: 1 EQU, 2 ABT, 4 INT, 5 EST, 7 BEF, 8 AFT, 9 FRM, 10 TO, 13 NAR.
TEST(RU, DateTable) {
    struct Case {
        const char* value;
        int slot;
        const char* expect;
    } cases[] = {
        {"12 JAN 1900", 1, "1:1:1900-01-12:"},
        {"12,JAN,1900", 1, "1:1:1900-01-12:"},
        {"jan 1900", 1, "1:1:1900-01-:"},
        {"1900", 1, "1:1:1900--:"},
        {"1900 1901", 1, "1:1:1900--:1901"},
        {"JAN 12 1900", 1, "1:1:1900-01-12:"},
        {"ABT 1900", 1, "1:2:1900--:"},
        {"CAL 1850", 1, "1:5:1850--:"},
        {"EST 1850", 1, "1:5:1850--:"},
        {"BEF 3 MAR 1700", 1, "1:7:1700-03-03:"},
        {"AFTER 1900", 1, "1:8:1900--:"},
        {"INT 12 JAN 1900 (from a letter)", 1, "1:4:1900-01-12:(from a letter)"},
        // A date phrase: its brackets mark it and are not kept; brackets that close before the
        // end make no phrase of the whole value.
        {"(about the time of the war)", 1, "1:13:=:about the time of the war"},
        {"((already))", 1, "1:13:=:(already)"},
        {"(a) (b)", 1, "1:13:=:(a) (b)"},
        {"(a) b", 1, "1:13:=:(a) b"},
        {"()", 1, "1:13:=:"},
        {"(abt. 716 BC (or 725))", 1, "1:13:=:abt. 716 BC (or 725)"},
        {"ABT", 1, "1:13:=:ABT"},
        {"FROM 1900 TO 1910", 1, "1:9:1900--: | 2:10:1910--:"},
        {"FROM 1900-1910", 1, "1:9:1900--: | 2:10:1910--:"},
        {"FROM 1900", 1, "1:9:1900--: | 2:13:=:"},
        {"TO 1910", 1, "1:10:1910--:"},
        {"BET 1900 AND 1910", 1, "1:8:1900--: | 3:7:1910--:"},
        {"BETWEEN 1900 AND 1910", 1, "1:8:1900--: | 3:7:1910--:"},
        {"AND 1910", 1, "1:7:1910--:"},
        {"FROM 1900 TO 1910", 2, "2:13:=:FROM 1900 TO 1910"},
        {"TO 1910 FROM 1900", 1, "1:13:=:TO 1910 FROM 1900"},
        {"1900-1910", 1, "1:13:=:1900-1910"},
        {"1st March 1900", 1, "1:1:1900-03-01:"},
        {"21ST MAR 1900", 1, "1:1:1900-03-21:"},
        {"12 Janvier 1900", 1, "1:1:1900-01-12:"},
        {"12 juin 1900", 1, "1:1:1900-06-12:"},
        {"12 juil 1900", 1, "1:1:1900-07-12:"},
        {"12 JUI 1900", 1, "1:13:=:12 JUI 1900"},
        {"12 MAJ 1900", 1, "1:1:1900-05-12:"},
        {"5 AG 1900", 1, "1:1:1900-08-05:"},
        {"Sept 1900", 1, "1:1:1900-09-:"},
        {"31 APR 1900", 1, "1:13:=:31 APR 1900"},
        {"29 FEB 1901", 1, "1:1:1901-02-29:"},
        {"0 JAN 1900", 1, "1:1:1900-01-00:"},
        {"12 JAN 190", 1, "1:13:=:12 JAN 190"},
        {"12 JAN 1750/51", 1, "1:13:=:12 JAN 1750/51"},
        {"12 JAN 1900 B.C.", 1, "1:13:=:12 JAN 1900 B.C."},
        {"ABT 44 BC", 1, "1:13:=:ABT 44 BC"},
        {"1900 (probably)", 1, "1:1:1900--:(probably)"},
        {"@#DJULIAN@ 12 JAN 1700", 1, "1:13:=:@#DJULIAN@ 12 JAN 1700"},
        {"@#DGREGORIAN@ 12 JAN 1700", 1, "1:1:1700-01-12:"},
        {"Easter 1900", 1, "1:13:=:Easter 1900"},
        {" ,; ", 1, "unchanged"},
        {"@#DUNKNOWN@", 1, "1:13:=:"},
    };
    RU ru;
    for (const auto& c : cases) EXPECT_EQ(parse(ru, c.value, c.slot), c.expect) << c.value << " slot " << c.slot;
}

TEST(RU, BlanksSeparatorsInCallersLineAndStartsAtValue) {
    RU ru;
    CharArray line = String("2 DATE 12,JAN;1900").toCharArray();
    const RU::Slot* s = ru.parse(line, 7, RU::DATE1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(String::fromChars(s[1].date).toUtf8(), "1900-01-12");
    EXPECT_EQ(String::fromChars(line).toUtf8(), "2 DATE 12 JAN 1900");
    EXPECT_EQ(ru.parse(line, line.length(), RU::DATE1), nullptr);
}

TEST(RU, ChangeDates) {
    struct Case {
        const char* value;
        const char* expect;  // null: unchanged
    } cases[] = {
        {"5 JAN 2001", "20010105"}, {"5th JAN 2001", "20010105"}, {"31 FEB 2001", "20010231"},
        {"JAN 2001", nullptr},      {"05 JAN 01", nullptr},       {"5 JAN 2001 10:00", nullptr},
        {"5 XYZ 2001", nullptr},
    };
    RU ru;
    for (const auto& c : cases) {
        CharArray r = ru.parseChanDate(String(c.value).toCharArray(), 0);
        if (c.expect) EXPECT_EQ(r ? String::fromChars(r).toUtf8() : "null", c.expect) << c.value;
        else EXPECT_TRUE(r.isNull()) << c.value;
    }
}

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"

namespace {
std::string txt(const CharArray& a) { return String::fromChars(a).toUtf8(); }
}  // namespace

TEST(RU, WritesOnlyTheSlotsAValueNames) {
    RU ru;
    stirpola::PA rec(stirpola::PC::GLOBALEVENT);
    rec.editSdp().calendar1 = 3;
    rec.editEdp().date1type = 1;
    rec.editEdp().date1 = String("1800--").toCharArray();
    ru.convertDate(String("BET 1900 AND 1910").toCharArray(), 0, &rec, RU::DATE1);
    EXPECT_EQ(rec.sdp->date1type, 8);
    EXPECT_EQ(txt(rec.sdp->date1), "1900--");
    EXPECT_EQ(rec.sdp->date2type, 7);
    EXPECT_EQ(txt(rec.sdp->date2), "1910--");
    EXPECT_EQ(rec.sdp->calendar1, 3);  // calendars are never written
    EXPECT_EQ(txt(rec.edp->date1), "1800--");
    // A value that does not parse keeps the old date text and becomes narrative.
    ru.convertDate(String("sometime in spring").toCharArray(), 0, &rec, RU::DATE2);
    EXPECT_EQ(rec.edp->date1type, 13);
    EXPECT_EQ(txt(rec.edp->date1), "1800--");
    EXPECT_EQ(txt(rec.edp->narrative1), "sometime in spring");
    // Nothing for a start at the end, a null record or a value of separators only.
    ru.convertDate(String("1900").toCharArray(), 4, &rec, RU::DATE2);
    ru.convertDate(String("1900").toCharArray(), 0, nullptr, RU::DATE2);
    ru.convertDate(String(" ;, ").toCharArray(), 0, &rec, RU::DATE2);
    EXPECT_EQ(rec.edp->date1type, 13);
}

TEST(RU, OtherSlotsAreRefused) {
    RU ru;
    stirpola::PA rec(stirpola::PC::GLOBALEVENT);
    try {
        ru.convertDate(String("12 JAN 1900").toCharArray(), 0, &rec, RU::DATE12);
        FAIL() << "no error";
    } catch (const vexomir::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Panel RU Invalid Type T for date value 12 JAN 1900");
    }
    EXPECT_EQ(rec.sdp->date1type, 0);
}

TEST(RU, ChangeDateReplacesStamp) {
    RU ru;
    stirpola::PA rec(stirpola::PC::PERSON);
    rec.user->setNoCopy(stirpola::rec::STAMP, String("20240101120000").toCharArray());
    ru.convertChanDate(String("5 JAN 2001 10:00").toCharArray(), 0, &rec);
    EXPECT_EQ(txt(rec.user->get(stirpola::rec::STAMP)), "20240101120000");
    ru.convertChanDate(String("5th JAN, 2001").toCharArray(), 0, &rec);
    EXPECT_EQ(txt(rec.user->get(stirpola::rec::STAMP)), "20010105");
}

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
    // The text is turned into a fresh array for each call because parse() writes into the array it
    // gets, putting blanks in place of commas and semicolons. The caller's string stays as it was,
    // so a failing row can still print its value unaltered.
    CharArray text = String(value).toCharArray();
    const RU::Slot* s = ru.parse(text, 0, slot);
    // A null result means that there is nothing to write at all, which differs from a slot of type
    // 13 with empty text. " ,; " gives "unchanged", while "()" gives "1:13:=:", a slot that is
    // written and holds an empty narrative.
    if (!s) return "unchanged";
    std::string out;
    // Slots are numbered from 1, so index 0 is passed over. Slot 1 or 2 takes a plain value,
    // depending on the starting slot. FROM ... TO started in slot 1 puts its end in slot 2, and
    // BET ... AND puts its upper bound in slot 3.
    for (int i = 1; i <= 4; ++i) {
        // Skipping unwritten slots lets a row prove that the others were left alone: "BET 1900 AND
        // 1910" must give "1:8:1900--: | 3:7:1910--:", and a write to slot 2 would add a third
        // part and fail the comparison.
        if (!s[i].written) continue;
        if (!out.empty()) out += " | ";
        // A null date means that the record keeps its old date, which is not the same as an empty
        // one, so it gets its own mark. A date that was read is year-month-day with both hyphens
        // kept when parts are missing: "JAN 1900" gives "1900-01-" and "1900" gives "1900--".
        out += std::to_string(i) + ":" + std::to_string(s[i].type) + ":" +
               (s[i].date ? String::fromChars(s[i].date).toUtf8() : "=") + ":" + String::fromChars(s[i].narrative).toUtf8();
    }
    return out;
}

}  // namespace

// Qualifier codes: 1 EQU, 2 ABT, 4 INT, 5 EST, 7 BEF, 8 AFT, 9 FRM, 10 TO, 13 NAR.
TEST(RU, DateTable) {
    // Each row names its starting slot because the same words read differently in each. "FROM 1900
    // TO 1910" splits into two dates from slot 1 but is one narrative from slot 2. "FROM 1900"
    // without an end still writes slot 2 as type 13 with no text. "12 JUI 1900" is refused because
    // JUI fits both juin and juillet, and the fourth letter has to decide.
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
        {"INT 12 JAN 1900 (from a letter)", 1, "1:4:1900-01-12:from a letter"},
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
    // One parser serves every row, so anything left over from an earlier value, such as a slot
    // still marked as written, would show up in the result of a later row.
    RU ru;
    // The slot is part of the failure message because "FROM 1900 TO 1910" stands in the table
    // twice, once for slot 1 and once for slot 2, and the value alone would not tell which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(parse(ru, c.value, c.slot), c.expect) << c.value << " slot " << c.slot;
}

// Results of many values in both slots, kept from a reading known to be right: every qualifier
// and its long and lower-case forms, periods and ranges in every order, month words of other
// languages, day limits, ordinals, dual years, years before Christ, calendar escapes, date
// phrases, separators and letters outside ASCII. A change to the parser that alters any field
// shows here.
TEST(RU, ResultsOfManyValues) {
    // Some limits these rows fix: a day has at most two digits, so "012 JAN 1900" is narrative,
    // and must fit its month, with February allowing 29 in any year and 0 accepted everywhere. A
    // year has exactly four digits. ABT also matches as the start of a longer word ("ABTX 1900" is
    // type 2), but INT must be the whole word ("INTERPRETED 1900" is narrative). Brackets after
    // the date are dropped for INT and kept for the others.
    struct Case {
        const char* value;
        const char* first;   // parsed into DATE1
        const char* second;  // parsed into DATE2
    } cases[] = {
        {"12 JAN 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 jan 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 Jan. 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12. JAN. 1900.", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12,JAN,1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12;JAN;1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 ,JAN; 1900,", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"\t12\tJAN\t1900\t", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 January 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 FEBRUARY 1900", "1:1:1900-02-12:", "2:1:1900-02-12:"},
        {"3 MARCH 1901", "1:1:1901-03-03:", "2:1:1901-03-03:"},
        {"3 APRIL 1901", "1:1:1901-04-03:", "2:1:1901-04-03:"},
        {"3 MAY 1901", "1:1:1901-05-03:", "2:1:1901-05-03:"},
        {"3 JUNE 1901", "1:1:1901-06-03:", "2:1:1901-06-03:"},
        {"3 JULY 1901", "1:1:1901-07-03:", "2:1:1901-07-03:"},
        {"3 AUGUST 1901", "1:1:1901-08-03:", "2:1:1901-08-03:"},
        {"3 SEPTEMBER 1901", "1:1:1901-09-03:", "2:1:1901-09-03:"},
        {"3 OCTOBER 1901", "1:1:1901-10-03:", "2:1:1901-10-03:"},
        {"3 NOVEMBER 1901", "1:1:1901-11-03:", "2:1:1901-11-03:"},
        {"3 DECEMBER 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 ENE 1901", "1:1:1901-01-03:", "2:1:1901-01-03:"},
        {"3 GEN 1901", "1:1:1901-01-03:", "2:1:1901-01-03:"},
        {"3 IAN 1901", "1:1:1901-01-03:", "2:1:1901-01-03:"},
        {"3 FEV 1901", "1:1:1901-02-03:", "2:1:1901-02-03:"},
        {"3 FÉV 1901", "1:13:=:3 FÉV 1901", "2:13:=:3 FÉV 1901"},
        {"3 MAA 1901", "1:1:1901-03-03:", "2:1:1901-03-03:"},
        {"3 ABR 1901", "1:1:1901-04-03:", "2:1:1901-04-03:"},
        {"3 AVR 1901", "1:1:1901-04-03:", "2:1:1901-04-03:"},
        {"3 MAI 1901", "1:1:1901-05-03:", "2:1:1901-05-03:"},
        {"3 MAG 1901", "1:1:1901-05-03:", "2:1:1901-05-03:"},
        {"3 MAJ 1901", "1:1:1901-05-03:", "2:1:1901-05-03:"},
        {"3 MEI 1901", "1:1:1901-05-03:", "2:1:1901-05-03:"},
        {"3 GIU 1901", "1:1:1901-06-03:", "2:1:1901-06-03:"},
        {"3 IUN 1901", "1:1:1901-06-03:", "2:1:1901-06-03:"},
        {"3 IUL 1901", "1:1:1901-07-03:", "2:1:1901-07-03:"},
        {"3 LUG 1901", "1:1:1901-07-03:", "2:1:1901-07-03:"},
        {"3 AVG 1901", "1:1:1901-08-03:", "2:1:1901-08-03:"},
        {"3 AGO 1901", "1:1:1901-08-03:", "2:1:1901-08-03:"},
        {"3 SET 1901", "1:1:1901-09-03:", "2:1:1901-09-03:"},
        {"3 SZE 1901", "1:1:1901-09-03:", "2:1:1901-09-03:"},
        {"3 OKT 1901", "1:1:1901-10-03:", "2:1:1901-10-03:"},
        {"3 OTT 1901", "1:1:1901-10-03:", "2:1:1901-10-03:"},
        {"3 OUT 1901", "1:1:1901-10-03:", "2:1:1901-10-03:"},
        {"3 NOE 1901", "1:1:1901-11-03:", "2:1:1901-11-03:"},
        {"3 DEK 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 DES 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 DET 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 DEZ 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 DIC 1901", "1:1:1901-12-03:", "2:1:1901-12-03:"},
        {"3 JUIN 1901", "1:1:1901-06-03:", "2:1:1901-06-03:"},
        {"3 JUIL 1901", "1:1:1901-07-03:", "2:1:1901-07-03:"},
        {"3 juillet 1901", "1:1:1901-07-03:", "2:1:1901-07-03:"},
        {"3 JUI 1901", "1:13:=:3 JUI 1901", "2:13:=:3 JUI 1901"},
        {"3 JUIX 1901", "1:13:=:3 JUIX 1901", "2:13:=:3 JUIX 1901"},
        {"3 AG 1901", "1:1:1901-08-03:", "2:1:1901-08-03:"},
        {"3 ag 1901", "1:1:1901-08-03:", "2:1:1901-08-03:"},
        {"3 AGX 1901", "1:13:=:3 AGX 1901", "2:13:=:3 AGX 1901"},
        {"3 JA 1901", "1:13:=:3 JA 1901", "2:13:=:3 JA 1901"},
        {"3 XYZ 1901", "1:13:=:3 XYZ 1901", "2:13:=:3 XYZ 1901"},
        {"1 JAN 1900", "1:1:1900-01-01:", "2:1:1900-01-01:"},
        {"31 JAN 1900", "1:1:1900-01-31:", "2:1:1900-01-31:"},
        {"32 JAN 1900", "1:13:=:32 JAN 1900", "2:13:=:32 JAN 1900"},
        {"29 FEB 1900", "1:1:1900-02-29:", "2:1:1900-02-29:"},
        {"30 FEB 1900", "1:13:=:30 FEB 1900", "2:13:=:30 FEB 1900"},
        {"31 MAR 1900", "1:1:1900-03-31:", "2:1:1900-03-31:"},
        {"30 APR 1900", "1:1:1900-04-30:", "2:1:1900-04-30:"},
        {"31 APR 1900", "1:13:=:31 APR 1900", "2:13:=:31 APR 1900"},
        {"31 MAY 1900", "1:1:1900-05-31:", "2:1:1900-05-31:"},
        {"31 JUN 1900", "1:13:=:31 JUN 1900", "2:13:=:31 JUN 1900"},
        {"31 JUL 1900", "1:1:1900-07-31:", "2:1:1900-07-31:"},
        {"31 AUG 1900", "1:1:1900-08-31:", "2:1:1900-08-31:"},
        {"31 SEP 1900", "1:13:=:31 SEP 1900", "2:13:=:31 SEP 1900"},
        {"31 OCT 1900", "1:1:1900-10-31:", "2:1:1900-10-31:"},
        {"31 NOV 1900", "1:13:=:31 NOV 1900", "2:13:=:31 NOV 1900"},
        {"31 DEC 1900", "1:1:1900-12-31:", "2:1:1900-12-31:"},
        {"00 JAN 1900", "1:1:1900-01-00:", "2:1:1900-01-00:"},
        {"123 JAN 1900", "1:13:=:123 JAN 1900", "2:13:=:123 JAN 1900"},
        {"012 JAN 1900", "1:13:=:012 JAN 1900", "2:13:=:012 JAN 1900"},
        {"12 JAN 190", "1:13:=:12 JAN 190", "2:13:=:12 JAN 190"},
        {"12 JAN 19000", "1:13:=:12 JAN 19000", "2:13:=:12 JAN 19000"},
        {"12 JAN 0190", "1:1:0190-01-12:", "2:1:0190-01-12:"},
        {"12 JAN 1900 extra words here", "1:1:1900-01-12:extra words here", "2:1:1900-01-12:extra words here"},
        {"12 JAN", "1:13:=:12 JAN", "2:13:=:12 JAN"},
        {"JAN", "1:13:=:JAN", "2:13:=:JAN"},
        {"JAN 1900", "1:1:1900-01-:", "2:1:1900-01-:"},
        {"JAN 1900 12", "1:13:=:JAN 1900 12", "2:13:=:JAN 1900 12"},
        {"JAN 12 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"JAN 12 19000", "1:13:=:JAN 12 19000", "2:13:=:JAN 12 19000"},
        {"JAN 99 1900", "1:13:=:JAN 99 1900", "2:13:=:JAN 99 1900"},
        {"Jan 1900", "1:1:1900-01-:", "2:1:1900-01-:"},
        {"SEPT 1900", "1:1:1900-09-:", "2:1:1900-09-:"},
        {"FOO 1900", "1:13:=:FOO 1900", "2:13:=:FOO 1900"},
        {"1900", "1:1:1900--:", "2:1:1900--:"},
        {"190", "1:13:=:190", "2:13:=:190"},
        {"19000", "1:13:=:19000", "2:13:=:19000"},
        {"0000", "1:1:0000--:", "2:1:0000--:"},
        {"1900 1901", "1:1:1900--:1901", "2:1:1900--:1901"},
        {"1900 and more", "1:1:1900--:and more", "2:1:1900--:and more"},
        {"1900.", "1:1:1900--:", "2:1:1900--:"},
        {"1900,", "1:1:1900--:", "2:1:1900--:"},
        {"1900;", "1:1:1900--:", "2:1:1900--:"},
        {"1st JAN 1900", "1:1:1900-01-01:", "2:1:1900-01-01:"},
        {"2nd JAN 1900", "1:1:1900-01-02:", "2:1:1900-01-02:"},
        {"3rd JAN 1900", "1:1:1900-01-03:", "2:1:1900-01-03:"},
        {"4th JAN 1900", "1:1:1900-01-04:", "2:1:1900-01-04:"},
        {"11TH JAN 1900", "1:1:1900-01-11:", "2:1:1900-01-11:"},
        {"21St Jan 1900", "1:1:1900-01-21:", "2:1:1900-01-21:"},
        {"1th JAN 1900", "1:1:1900-01-01:", "2:1:1900-01-01:"},
        {"12xx JAN 1900", "1:13:=:12xx JAN 1900", "2:13:=:12xx JAN 1900"},
        {"1stJAN 1900", "1:13:=:1stJAN 1900", "2:13:=:1stJAN 1900"},
        {"ath JAN 1900", "1:13:=:ath JAN 1900", "2:13:=:ath JAN 1900"},
        {"1900th", "1:13:=:1900th", "2:13:=:1900th"},
        {"st", "1:13:=:st", "2:13:=:st"},
        {"1st", "1:13:=:1st", "2:13:=:1st"},
        {"12th March 1900", "1:1:1900-03-12:", "2:1:1900-03-12:"},
        {"ABT 1900", "1:2:1900--:", "2:2:1900--:"},
        {"abt 1900", "1:2:1900--:", "2:2:1900--:"},
        {"Abt. 1900", "1:2:1900--:", "2:2:1900--:"},
        {"ABOUT 1900", "1:13:=:ABOUT 1900", "2:13:=:ABOUT 1900"},
        {"ABT 12 JAN 1900", "1:2:1900-01-12:", "2:2:1900-01-12:"},
        {"ABT JAN 1900", "1:2:1900-01-:", "2:2:1900-01-:"},
        {"ABT JAN", "1:13:=:ABT JAN", "2:13:=:ABT JAN"},
        {"ABT FOO", "1:13:=:ABT FOO", "2:13:=:ABT FOO"},
        {"ABT 190", "1:13:=:ABT 190", "2:13:=:ABT 190"},
        {"ABT", "1:13:=:ABT", "2:13:=:ABT"},
        {"AB 1900", "1:13:=:AB 1900", "2:13:=:AB 1900"},
        {"ABTX 1900", "1:2:1900--:", "2:2:1900--:"},
        {"BEF 1900", "1:7:1900--:", "2:7:1900--:"},
        {"BEFORE 1900", "1:7:1900--:", "2:7:1900--:"},
        {"bef. 3 mar 1700", "1:7:1700-03-03:", "2:7:1700-03-03:"},
        {"AFT 1900", "1:8:1900--:", "2:8:1900--:"},
        {"AFTER 12 JAN 1900", "1:8:1900-01-12:", "2:8:1900-01-12:"},
        {"CAL 1900", "1:5:1900--:", "2:5:1900--:"},
        {"CALCULATED 1900", "1:5:1900--:", "2:5:1900--:"},
        {"EST 1900", "1:5:1900--:", "2:5:1900--:"},
        {"ESTIMATED JAN 1900", "1:5:1900-01-:", "2:5:1900-01-:"},
        {"INT 1900", "1:4:1900--:", "2:4:1900--:"},
        {"INT 12 JAN 1900 (from a letter)", "1:4:1900-01-12:from a letter", "2:4:1900-01-12:from a letter"},
        {"int 1900 (a guess)", "1:4:1900--:a guess", "2:4:1900--:a guess"},
        {"INTERPRETED 1900", "1:13:=:INTERPRETED 1900", "2:13:=:INTERPRETED 1900"},
        {"INT", "1:13:=:INT", "2:13:=:INT"},
        {"INT (text)", "1:13:=:INT (text)", "2:13:=:INT (text)"},
        {"ABT 1900 (about)", "1:2:1900--:(about)", "2:2:1900--:(about)"},
        {"ABT 12 JAN 1900 more words", "1:2:1900-01-12:more words", "2:2:1900-01-12:more words"},
        {"FROM 1900 TO 1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:FROM 1900 TO 1910"},
        {"from 1900 to 1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:from 1900 to 1910"},
        {"FROM 1900 - 1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:FROM 1900 - 1910"},
        {"FROM 1900-1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:FROM 1900-1910"},
        {"FROM 1900 -1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:FROM 1900 -1910"},
        {"FROM 1900- 1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:FROM 1900- 1910"},
        {"FROM 12 JAN 1900 TO 3 FEB 1910", "1:9:1900-01-12: | 2:10:1910-02-03:", "2:13:=:FROM 12 JAN 1900 TO 3 FEB 1910"},
        {"FROM JAN 1900 TO DEC 1910", "1:9:1900-01-: | 2:10:1910-12-:", "2:13:=:FROM JAN 1900 TO DEC 1910"},
        {"FROM 1900", "1:9:1900--: | 2:13:=:", "2:13:=:FROM 1900"},
        {"FROM", "1:13:=:FROM | 2:13:=:", "2:13:=:FROM"},
        {"TO", "1:13:=:TO", "2:13:=:TO"},
        {"TO 1910", "1:10:1910--:", "2:13:=:TO 1910"},
        {"TO 12 JAN 1910", "1:10:1910-01-12:", "2:13:=:TO 12 JAN 1910"},
        {"TO 1910 FROM 1900", "1:13:=:TO 1910 FROM 1900", "2:13:=:TO 1910 FROM 1900"},
        {"FROM 1900 TO", "1:9:1900--: | 2:13:=:TO", "2:13:=:FROM 1900 TO"},
        {"FROM TO 1910", "1:13:=:FROM | 2:10:1910--:", "2:13:=:FROM TO 1910"},
        {"FROM 1900 FROM 1910", "1:13:=:FROM 1900 FROM 1910 | 2:13:=:", "2:13:=:FROM 1900 FROM 1910"},
        {"FROM 1900 TO 1910 TO 1920", "1:9:1900--: | 2:13:=:TO 1910 TO 1920", "2:13:=:FROM 1900 TO 1910 TO 1920"},
        {"1900 TO 1910", "1:13:=:1900 TO 1910", "2:13:=:1900 TO 1910"},
        {"1900-1910", "1:13:=:1900-1910", "2:13:=:1900-1910"},
        {"1900 - 1910", "1:13:=:1900 - 1910", "2:13:=:1900 - 1910"},
        {"-1910", "1:10:1910--:", "2:13:=:-1910"},
        {"1900-", "1:13:=:1900-", "2:13:=:1900-"},
        {"-", "1:13:=:-", "2:13:=:-"},
        {"--", "1:13:=:--", "2:13:=:--"},
        {"FROM FOO TO BAR", "1:13:=:FROM FOO | 2:13:=:TO BAR", "2:13:=:FROM FOO TO BAR"},
        {"FROM 1900 TO BAR", "1:9:1900--: | 2:13:=:TO BAR", "2:13:=:FROM 1900 TO BAR"},
        {"FROM 31 APR 1900 TO 1910", "1:13:=:FROM 31 APR 1900 | 2:10:1910--:", "2:13:=:FROM 31 APR 1900 TO 1910"},
        {"FROM 1900 TO 1910 (roughly)", "1:9:1900--: | 2:10:1910--:(roughly)", "2:13:=:FROM 1900 TO 1910 (roughly)"},
        {"BET 1900 AND 1910", "1:8:1900--: | 3:7:1910--:", "2:13:=:BET 1900 AND 1910"},
        {"bet 1900 and 1910", "1:8:1900--: | 3:7:1910--:", "2:13:=:bet 1900 and 1910"},
        {"BETWEEN 1900 AND 1910", "1:8:1900--: | 3:7:1910--:", "2:13:=:BETWEEN 1900 AND 1910"},
        {"Between 12 JAN 1900 and FEB 1910", "1:8:1900-01-12: | 3:7:1910-02-:", "2:13:=:Between 12 JAN 1900 and FEB 1910"},
        {"BET 1900", "1:8:1900--: | 3:13:=:", "2:13:=:BET 1900"},
        {"BET", "1:13:=:BET | 3:13:=:", "2:13:=:BET"},
        {"AND", "1:13:=:AND", "2:13:=:AND"},
        {"AND 1910", "1:7:1910--:", "2:13:=:AND 1910"},
        {"BET AND 1910", "1:13:=:BET | 3:7:1910--:", "2:13:=:BET AND 1910"},
        {"BET 1900 AND", "1:8:1900--: | 3:13:=:AND", "2:13:=:BET 1900 AND"},
        {"BET FOO AND BAR", "1:13:=:BET FOO | 3:13:=:AND BAR", "2:13:=:BET FOO AND BAR"},
        {"AND 1910 BET 1900", "1:13:=:AND 1910 BET 1900", "2:13:=:AND 1910 BET 1900"},
        {"1900 AND 1910", "1:13:=:1900 AND 1910", "2:13:=:1900 AND 1910"},
        {"BET 1900 AND 1910 AND 1920", "1:8:1900--: | 3:13:=:AND 1910 AND 1920", "2:13:=:BET 1900 AND 1910 AND 1920"},
        {"BETWEEN JAN 1900 AND 12 DEC 1910 (a span)", "1:8:1900-01-: | 3:7:1910-12-12:(a span)", "2:13:=:BETWEEN JAN 1900 AND 12 DEC 1910 (a span)"},
        {"12 JAN 1750/51", "1:13:=:12 JAN 1750/51", "2:13:=:12 JAN 1750/51"},
        {"1750/51", "1:13:=:1750/51", "2:13:=:1750/51"},
        {"1750/1751", "1:13:=:1750/1751", "2:13:=:1750/1751"},
        {"ABT 1750/51", "1:13:=:ABT 1750/51", "2:13:=:ABT 1750/51"},
        {"12 JAN 1900 B.C.", "1:13:=:12 JAN 1900 B.C.", "2:13:=:12 JAN 1900 B.C."},
        {"12 JAN 1900 BC", "1:13:=:12 JAN 1900 BC", "2:13:=:12 JAN 1900 BC"},
        {"44 B.C.", "1:13:=:44 B.C.", "2:13:=:44 B.C."},
        {"44 BC", "1:13:=:44 BC", "2:13:=:44 BC"},
        {"44 BCE", "1:13:=:44 BCE", "2:13:=:44 BCE"},
        {"44 B.C.E.", "1:13:=:44 B.C.E.", "2:13:=:44 B.C.E."},
        {"44 b.c.", "1:13:=:44 b.c.", "2:13:=:44 b.c."},
        {"44 bc", "1:13:=:44 bc", "2:13:=:44 bc"},
        {"ABT 44 BC", "1:13:=:ABT 44 BC", "2:13:=:ABT 44 BC"},
        {"BC", "1:13:=:BC", "2:13:=:BC"},
        {"B.C.", "1:13:=:B.C.", "2:13:=:B.C."},
        {"44 AD", "1:13:=:44 AD", "2:13:=:44 AD"},
        {"@#DJULIAN@ 12 JAN 1700", "1:13:=:@#DJULIAN@ 12 JAN 1700", "2:13:=:@#DJULIAN@ 12 JAN 1700"},
        {"@#DGREGORIAN@ 12 JAN 1700", "1:1:1700-01-12:", "2:1:1700-01-12:"},
        {"@#DGREGORIAN@", "1:13:=:", "2:13:=:"},
        {"@#DUNKNOWN@", "1:13:=:", "2:13:=:"},
        {"@#DUNKNOWN@ 1900", "1:1:1900--:", "2:1:1900--:"},
        {"@#DFRENCH R@ 1 VEND 12", "1:13:=:@#DFRENCH R@ 1 VEND 12", "2:13:=:@#DFRENCH R@ 1 VEND 12"},
        {"@#DHEBREW@ 1 TSH 5700", "1:13:=:@#DHEBREW@ 1 TSH 5700", "2:13:=:@#DHEBREW@ 1 TSH 5700"},
        {"@#DROMAN@ 1900", "1:13:=:@#DROMAN@ 1900", "2:13:=:@#DROMAN@ 1900"},
        {"ABT @#DGREGORIAN@ 1900", "1:2:1900--:", "2:2:1900--:"},
        {"@#Dgregorian@ 1900", "1:13:=:@#Dgregorian@ 1900", "2:13:=:@#Dgregorian@ 1900"},
        {"@#DGREGORIAN@ @#DUNKNOWN@ 12 JAN 1700", "1:1:1700-01-12:", "2:1:1700-01-12:"},
        {"(about the time of the war)", "1:13:=:about the time of the war", "2:13:=:about the time of the war"},
        {"((already))", "1:13:=:(already)", "2:13:=:(already)"},
        {"(a) (b)", "1:13:=:(a) (b)", "2:13:=:(a) (b)"},
        {"(a) b", "1:13:=:(a) b", "2:13:=:(a) b"},
        {"()", "1:13:=:", "2:13:=:"},
        {"(", "1:13:=:(", "2:13:=:("},
        {")", "1:13:=:)", "2:13:=:)"},
        {"(abt. 716 BC (or 725))", "1:13:=:abt. 716 BC (or 725)", "2:13:=:abt. 716 BC (or 725)"},
        {"1900 (probably)", "1:1:1900--:(probably)", "2:1:1900--:(probably)"},
        {"12 JAN 1900 (x) 1st", "1:1:1900-01-12:(x) 1st", "2:1:1900-01-12:(x) 1st"},
        {"(x) 12 JAN 1900", "1:13:=:(x) 12 JAN 1900", "2:13:=:(x) 12 JAN 1900"},
        {"ABT (1900)", "1:13:=:ABT (1900)", "2:13:=:ABT (1900)"},
        {"FROM (1900) TO 1910", "1:13:=:FROM (1900) | 2:10:1910--:", "2:13:=:FROM (1900) TO 1910"},
        {"Easter 1900", "1:13:=:Easter 1900", "2:13:=:Easter 1900"},
        {"sometime in spring", "1:13:=:sometime in spring", "2:13:=:sometime in spring"},
        {" ,; ", "unchanged", "unchanged"},
        {",", "unchanged", "unchanged"},
        {".", "1:13:=:.", "2:13:=:."},
        {"..", "1:13:=:..", "2:13:=:.."},
        {"a.", "1:13:=:a.", "2:13:=:a."},
        {"12 JAN 1900 ,", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"ÉTÉ 1900", "1:13:=:ÉTÉ 1900", "2:13:=:ÉTÉ 1900"},
        {"12 Ąug 1900", "1:13:=:12 Ąug 1900", "2:13:=:12 Ąug 1900"},
        {"12 ıan 1900", "1:1:1900-01-12:", "2:1:1900-01-12:"},
        {"12 ǅAN 1900", "1:13:=:12 ǅAN 1900", "2:13:=:12 ǅAN 1900"},
        {"ıNT 1900", "1:4:1900--:", "2:4:1900--:"},
        {"frOm 1900 tO 1910", "1:9:1900--: | 2:10:1910--:", "2:13:=:frOm 1900 tO 1910"},
        {"bEtWeEn 1900 aNd 1910", "1:8:1900--: | 3:7:1910--:", "2:13:=:bEtWeEn 1900 aNd 1910"},
        {"x y z", "1:13:=:x y z", "2:13:=:x y z"},
        {"1 2 3", "1:13:=:1 2 3", "2:13:=:1 2 3"},
        {"1 2 1900", "1:13:=:1 2 1900", "2:13:=:1 2 1900"},
        {"01 01 1900", "1:13:=:01 01 1900", "2:13:=:01 01 1900"},
        {"1900 JAN 12", "1:13:=:1900 JAN 12", "2:13:=:1900 JAN 12"},
    };
    // The same parser reads each value twice, into DATE1 and then DATE2, so a range split by the
    // first reading must leave no trace in the second, whose expected text names slot 2 alone.
    RU ru;
    // Case is folded by Unicode rules: a dotless i becomes I, so "12 ıan 1900" reads as IAN, month
    // 1, and "ıNT 1900" as INT. Calendar escapes are matched as written, so "@#Dgregorian@ 1900"
    // stays narrative. An escape with an unknown name is dropped and the rest is read, while one
    // for the Julian, French, Hebrew or Roman calendar turns the whole value into narrative.
    for (const auto& c : cases) {
        // From DATE1 the halves of a range succeed or fail separately. "FROM 31 APR 1900 TO 1910"
        // leaves "FROM 31 APR 1900" as narrative in slot 1, since April has 30 days, yet slot 2
        // still gets 1910 with type 10. A second TO makes the end unreadable, so "TO 1910 TO 1920"
        // goes whole into slot 2.
        EXPECT_EQ(parse(ru, c.value, RU::DATE1), c.first) << c.value;
        // From DATE2 there is no further slot for the other half, so FROM, TO, BET and AND, and a
        // hyphen standing for TO, are not split here. The value is kept word for word as the
        // narrative of slot 2, while single dates read just as they do in DATE1.
        EXPECT_EQ(parse(ru, c.value, RU::DATE2), c.second) << c.value;
    }
}

// Very long values end in time proportional to their length and lose no word.
TEST(RU, LongValuesKeepEveryWord) {
    // Builds "w0 w1 ... w4999", 28889 characters with no blank at either end. The words are all
    // different, so one that is lost, doubled or moved changes the string. A blank at the end
    // would be risky, since the parser drops trailing separators from a narrative.
    std::string words;
    for (int i = 0; i < 5000; ++i) words += (i ? " w" : "w") + std::to_string(i);
    // A hyphen can stand for TO between two dates, so 10000 of them are that many places where a
    // range might be cut. None has a date after it, and the run has to come out whole as the
    // narrative of slot 2. The other string is one word with no place to break it.
    std::string dashes(10000, '-'), one(10000, 'x');
    // These members are std::string and not const char* as in the tables above, because the values
    // are put together at run time. A pointer into such a temporary would dangle once the row had
    // been set up.
    struct Case {
        std::string value, expect;
    } cases[] = {
        {"ABT 1900 " + words, "1:2:1900--:" + words},
        {words, "1:13:=:" + words},
        {"FROM 1900 TO 1910 " + words, "1:9:1900--: | 2:10:1910--:" + words},
        {"FROM 1900 " + dashes, "1:9:1900--: | 2:13:=:" + dashes},
        {one, "1:13:=:" + one},
    };
    RU ru;
    for (const auto& c : cases) {
        std::string got = parse(ru, c.value);
        // EXPECT_TRUE on a plain comparison keeps a failure readable: EXPECT_EQ would print both
        // strings, close to 29000 characters each. The message shows the first 40 characters of
        // the value and the first 60 of the result, which is enough to tell the rows apart.
        EXPECT_TRUE(got == c.expect) << c.value.substr(0, 40) << "...: " << got.substr(0, 60);
    }
}

// parse() takes a whole GEDCOM line with the offset of its value, and replaces separators in the
// caller's own array. Code that needs the original punctuation has to copy the line before the
// call.
TEST(RU, BlanksSeparatorsInCallersLineAndStartsAtValue) {
    RU ru;
    CharArray line = String("2 DATE 12,JAN;1900").toCharArray();
    // Offset 7 is the first character after "2 DATE ", so the level number and the tag are never
    // taken for a day or a month.
    const RU::Slot* s = ru.parse(line, 7, RU::DATE1);
    // This has to be an ASSERT, which leaves the test on failure, because the next line reads
    // through the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(String::fromChars(s[1].date).toUtf8(), "1900-01-12");
    // Each separator becomes exactly one blank, so the line keeps its length and offsets into it
    // stay valid. The text before the offset is as it was.
    EXPECT_EQ(String::fromChars(line).toUtf8(), "2 DATE 12 JAN 1900");
    // A start equal to the length, here 18, means an empty value. It gives null and not an empty
    // narrative, so a DATE line without text changes nothing.
    EXPECT_EQ(ru.parse(line, line.length(), RU::DATE1), nullptr);
}

// Change dates follow a stricter form than event dates: day, month and four-digit year, with
// nothing before or after. The result is eight digits with the day padded, so "5 JAN 2001" gives
// "20010105". The day is not held against its month here: "31 FEB 2001" gives "20010231", though
// the same text as an event date would become narrative.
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
        // The result is a single array and not a set of slots. There is no narrative to fall back
        // on, so a value that does not fit gives a null array and its text is not kept.
        CharArray r = ru.parseChanDate(String(c.value).toCharArray(), 0);
        // The null check turns an unexpected refusal into the text "null", so the failure shows
        // what came back next to the digits that were wanted. The left side is a std::string, so
        // the characters are compared and not the pointers.
        if (c.expect) EXPECT_EQ(r ? String::fromChars(r).toUtf8() : "null", c.expect) << c.value;
        else EXPECT_TRUE(r.isNull()) << c.value;
    }
}

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"

namespace {
std::string txt(const CharArray& a) { return String::fromChars(a).toUtf8(); }
}  // namespace

// convertDate() applies the slots of parse() to a record. Slot 1 lands in date1 of sdp, slot 3 in
// date2 of sdp and slot 2 in date1 of edp, so a BET range stays within sdp while a FROM period
// reaches into edp.
TEST(RU, WritesOnlyTheSlotsAValueNames) {
    RU ru;
    stirpola::PA rec(stirpola::PC::GLOBALEVENT);
    // The calendar and the edp date are filled in before the first call, so that a stray write to
    // either shows later. On a blank record, a field that was cleared would look the same as one
    // that was never touched.
    rec.editSdp().calendar1 = 3;
    rec.editEdp().date1type = 1;
    rec.editEdp().date1 = String("1800--").toCharArray();
    ru.convertDate(String("BET 1900 AND 1910").toCharArray(), 0, &rec, RU::DATE1);
    EXPECT_EQ(rec.sdp->date1type, 8);
    EXPECT_EQ(txt(rec.sdp->date1), "1900--");
    EXPECT_EQ(rec.sdp->date2type, 7);
    EXPECT_EQ(txt(rec.sdp->date2), "1910--");
    EXPECT_EQ(rec.sdp->calendar1, 3);  // calendars are never written
    // BET 1900 AND 1910 writes slots 1 and 3. The end date belongs to slot 2, which is not marked
    // as written, and so it must still hold its earlier value.
    EXPECT_EQ(txt(rec.edp->date1), "1800--");
    // A value that does not parse keeps the old date text and becomes narrative.
    ru.convertDate(String("sometime in spring").toCharArray(), 0, &rec, RU::DATE2);
    // The type was set to 1 at the start, so 13 proves that this call wrote it. Type and narrative
    // change together, while the date text is passed over because its slot carries a null date.
    EXPECT_EQ(rec.edp->date1type, 13);
    EXPECT_EQ(txt(rec.edp->date1), "1800--");
    EXPECT_EQ(txt(rec.edp->narrative1), "sometime in spring");
    // Nothing for a start at the end, a null record or a value of separators only.
    ru.convertDate(String("1900").toCharArray(), 4, &rec, RU::DATE2);
    ru.convertDate(String("1900").toCharArray(), 0, nullptr, RU::DATE2);
    ru.convertDate(String(" ;, ").toCharArray(), 0, &rec, RU::DATE2);
    // Had either of the calls on this record with "1900" been carried out, the type would now be
    // 1. That it is still 13 from the narrative above shows that they returned without writing.
    // For the null record, the check is simply that the call comes back.
    EXPECT_EQ(rec.edp->date1type, 13);
}

// DATE1 and DATE2 are the starting slots used in these tests. DATE12 is refused with an exception
// and not ignored, even though the value itself is a date that would parse.
TEST(RU, OtherSlotsAreRefused) {
    RU ru;
    stirpola::PA rec(stirpola::PC::GLOBALEVENT);
    try {
        ru.convertDate(String("12 JAN 1900").toCharArray(), 0, &rec, RU::DATE12);
        // FAIL returns from the test function and does not throw, so it is not caught by the
        // handler below. It is reached only when convertDate() accepts the slot.
        FAIL() << "no error";
    } catch (const vexomir::RuntimeError& e) {
        // The whole message is compared, including the value quoted at its end, so any change to
        // the wording has to be made here too.
        EXPECT_STREQ(e.what(), "Panel RU Invalid Type T for date value 12 JAN 1900");
    }
    // The type of a new record is 0, and it must still be 0 after the exception: the slot is
    // refused before the first date of the record is written.
    EXPECT_EQ(rec.sdp->date1type, 0);
}

// convertChanDate() puts the result of a change date into the STAMP field of the user part. A
// value that cannot be read leaves the old stamp standing, so a record does not lose its stamp to
// a malformed line.
TEST(RU, ChangeDateReplacesStamp) {
    RU ru;
    stirpola::PA rec(stirpola::PC::PERSON);
    rec.user->setNoCopy(stirpola::rec::STAMP, String("20240101120000").toCharArray());
    // The time after the year makes this value unreadable as a change date, just as in the table
    // for parseChanDate(), so the 14-digit stamp must survive.
    ru.convertChanDate(String("5 JAN 2001 10:00").toCharArray(), 0, &rec);
    EXPECT_EQ(txt(rec.user->get(stirpola::rec::STAMP)), "20240101120000");
    ru.convertChanDate(String("5th JAN, 2001").toCharArray(), 0, &rec);
    // The new stamp replaces the old one as a whole: eight digits remain, and none of the old time
    // digits are carried over. The comma after the month counts as a blank here, as it does in
    // event dates.
    EXPECT_EQ(txt(rec.user->get(stirpola::rec::STAMP)), "20010105");
}

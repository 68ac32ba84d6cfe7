// tests/app/gedcom/RX_text_and_dates_test.cpp - the GEDCOM writer's text helpers, line output and date values.
#include <gtest/gtest.h>

#include "app/gedcom/RU_date_parser.h"
#include "tests/app/gedcom/gedcom_writer_support.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::GedcomWriterFixture;

namespace {

std::vector<std::string> pieces(const BP& bp) {
    std::vector<std::string> v;
    for (int i = 0; i < bp.size(); ++i) v.push_back(String::fromChars(bp.get(i)).toUtf8());
    return v;
}

CharArray ca(const char* s) { return String(s).toCharArray(); }
std::string str(const CharArray& c) { return c.isNull() ? "<null>" : String::fromChars(c).toUtf8(); }

}  // namespace

TEST(RXWrap, CutsAtBlanksAndHardWhereThereIsNone) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> expect;
    } cases[] = {
        {"abcdefghij", 4, {"abc", "def", "ghi", "j"}},
        {"ab cd ef gh", 4, {"ab", "cd", "ef", "gh"}},
        {"abcd efg", 4, {"abc", "d", "efg"}},
        {"abc  def", 4, {"abc", "", "def"}},
        {"abc", 0, {}},
        {"", 5, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(pieces(*RX::wrap(String(c.text), c.width)), c.expect) << c.text;
    std::string sixty(60, 'x'), sixtyOne(61, 'y');
    EXPECT_EQ(pieces(*RX::wrap(String(sixty.c_str()), 60)), std::vector<std::string>{sixty});
    EXPECT_EQ(pieces(*RX::wrap(String(sixtyOne.c_str()), 60)),
              (std::vector<std::string>{std::string(59, 'y'), "yy"}));
}

TEST(RXTextHelpers, ParseIntComparisonsAndPlaces) {
    EXPECT_EQ(RX::parseInt(ca("2006"), 0, 3), 2006);
    EXPECT_EQ(RX::parseInt(ca("20a6"), 0, 3), 2006 + ('a' - '0' - 0) * 10);
    EXPECT_EQ(RX::parseInt(CharArray(), 0, 3), 0);
    EXPECT_THROW(RX::parseInt(ca("9999999999"), 0, 9), ArgumentError);

    EXPECT_TRUE(RX::partialequals2(ca("MARR"), "MARRIAGE"));
    EXPECT_TRUE(RX::partialequals2(ca(""), "MARR"));
    EXPECT_FALSE(RX::partialequals2(ca("MARS"), "MARRIAGE"));
    EXPECT_FALSE(RX::equals2(ca("MARR"), "MARRIAGE"));
    EXPECT_TRUE(RX::equals2(ca(""), ""));

    RX rx;
    EXPECT_EQ(pieces(rx.parsePLAC(ca("Leeds, Yorkshire,England"))),
              (std::vector<std::string>{"Leeds", " Yorkshire", "England"}));
}

TEST(RXSort, OrdersIdsByKeyWithMissingKeysLast) {
    RX rx;
    BB ids(4);
    for (int id : {1, 2, 3, 4}) ids.add(id);
    std::unordered_map<int, CharArray> keys{{1, ca("c")}, {2, ca("a")}, {4, ca("b")}};
    rx.sort(ids, keys);
    EXPECT_EQ(ids.get(0), 2);
    EXPECT_EQ(ids.get(1), 4);
    EXPECT_EQ(ids.get(2), 1);
    EXPECT_EQ(ids.get(3), 3);

    BB two(2);
    two.add(7);
    two.add(8);
    rx.sort(two, {{7, ca("B")}, {8, ca("A")}});
    EXPECT_EQ(two.get(0), 8);

    // Many ids exercise the wider gaps.
    BB many(40);
    std::unordered_map<int, CharArray> k2;
    for (int i = 0; i < 40; ++i) {
        many.add(i + 1);
        char buf[8];
        std::snprintf(buf, sizeof buf, "%03d", (i * 17) % 40);
        k2[i + 1] = ca(buf);
    }
    rx.sort(many, k2);
    for (int i = 1; i < 40; ++i) EXPECT_LT(str(k2[many.get(i - 1)]), str(k2[many.get(i)]));

    // A key past one byte a character after the others were kept in one: all compare as before.
    BB wide(5);
    for (int id : {1, 2, 3, 4, 5}) wide.add(id);
    rx.sort(wide, {{1, ca("b")}, {2, ca("a")}, {3, String::fromUtf8("\xe4\xb8\xad").toCharArray()},
                   {4, String::fromUtf8("\xc3\xa1").toCharArray()}});
    EXPECT_EQ((std::vector<int>{wide.get(0), wide.get(1), wide.get(2), wide.get(3), wide.get(4)}),
              (std::vector<int>{2, 4, 1, 3, 5}));  // "a" ties with the folded "á"; no key is last

    // Equal keys keep their order through the closing pass.
    BB same(3);
    for (int id : {9, 5, 7}) same.add(id);
    rx.sort(same, {{9, ca("k")}, {5, ca("k")}, {7, ca("k")}});
    EXPECT_EQ(same.get(0), 9);
    EXPECT_EQ(same.get(1), 5);
    EXPECT_EQ(same.get(2), 7);

    // ... through every pass of a long list too (a store lists many persons of one name), and so
    // do keys that differ only by an accent (either one compares above the other).
    BB tied(40);
    std::unordered_map<int, CharArray> k3;
    for (int i = 0; i < 40; ++i) {
        tied.add(i + 1);
        k3[i + 1] = ca(i % 3 == 0 ? "b" : i % 3 == 1 ? "a" : "c");
    }
    rx.sort(tied, k3);
    for (int i = 1; i < 40; ++i) {
        EXPECT_LE(str(k3[tied.get(i - 1)]), str(k3[tied.get(i)]));
        if (str(k3[tied.get(i - 1)]) == str(k3[tied.get(i)])) {
            EXPECT_LT(tied.get(i - 1), tied.get(i));
        }
    }
    for (const auto& order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        BB accents(2);
        for (int id : order) accents.add(id);
        rx.sort(accents, {{1, String::fromUtf8("\xc3\xa9").toCharArray()}, {2, ca("e")}});
        EXPECT_EQ(accents.get(0), order[0]);
        EXPECT_EQ(accents.get(1), order[1]);
    }
    // Keys that differ first by an accent are ordered by what follows, so that any order they
    // come in gives one order (a re-import lists them in the order of the export): 3 sorts
    // before both, which tie and keep their order.
    std::unordered_map<int, CharArray> names{{1, String::fromUtf8("Gu\xc3\xb0r\xc3\xb8\xc3\xb0sson").toCharArray()},
                                             {2, ca("Gudrodsson")},
                                             {3, String::fromUtf8("Gu\xc3\xb0r\xc3\xb8\xc3\xb0sd\xc3\xb3ttir").toCharArray()}};
    for (const auto& order : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 2, 1}, std::vector<int>{2, 3, 1}}) {
        BB list(3);
        for (int id : order) list.add(id);
        rx.sort(list, names);
        std::vector<int> ties;
        for (int id : order)
            if (id != 3) ties.push_back(id);
        EXPECT_EQ(list.get(0), 3);
        EXPECT_EQ(list.get(1), ties[0]);
        EXPECT_EQ(list.get(2), ties[1]);
    }
}

TEST(RXDates, IsoDateTexts) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1887-03-05", "5 MAR 1887"}, {"1887-03-", "MAR 1887"}, {"1887--", "1887"},   {"--", ""},
        {"", ""},                     {"1900-12-07", "7 DEC 1900"}, {"1900-1-7", "7 JAN 1900"},
        {"1900-01-123", "123 JAN 1900"},
        // A day with no valid month is no GEDCOM date part.
        {"1900-13-05", "1900"},       {"1900-00-05", "1900"},       {"1900-?\?-05", "1900"},
        {"-03-05", "5 MAR"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(RX::getGEDDateFromISODate(ca(c.in))), c.out) << c.in;
}

class RXDateValues : public GedcomWriterFixture {};

TEST_F(RXDateValues, QualifiedDatesAsGedcomValues) {
    struct Case {
        int q1;
        const char* d1;
        const char* n1;
        int q2;
        const char* d2;
        const char* n2;
        int eq;
        const char* e1;
        const char* en;
        const char* expect;
    } cases[] = {
        {RB::EQU, "1887-03-05", "", 0, "", "", 0, "", "", "5 MAR 1887"},
        {0, "1887-03-05", "", 0, "", "", 0, "", "", "5 MAR 1887"},
        {RB::ABT, "1887--", "", 0, "", "", 0, "", "", "ABT 1887"},
        {RB::EST, "1799-07-04", "", 0, "", "", 0, "", "", "EST 4 JUL 1799"},
        {RB::CNJ, "1799--", "", 0, "", "", 0, "", "", "EST 1799"},
        {RB::SIM, "1799--", "", 0, "", "", 0, "", "", "INT 1799"},
        {RB::INT, "1870-02-", "Candlemas", 0, "", "", 0, "", "", "INT FEB 1870 (Candlemas)"},
        {RB::BEF, "1850--", "", 0, "", "", 0, "", "", "BEF 1850"},
        {RB::AFT, "1850-06-", "", RB::BEF, "1852--", "", 0, "", "", "BET JUN 1850 AND 1852"},
        {RB::AFT, "1850--", "", 0, "", "", 0, "", "", "AFT 1850"},
        {RB::AFT, "1900--", "", RB::NAR, "", "before the move", 0, "", "", "AFT 1900 | 3:before the move"},
        {RB::FRM, "1901-01-01", "", 0, "", "", RB::TO, "1905-12-31", "", "FROM 1 JAN 1901 TO 31 DEC 1905"},
        {RB::FRM, "1901-01-01", "", 0, "", "", 0, "", "", "FROM 1 JAN 1901"},
        {RB::FRM, "1901--", "", 0, "", "", RB::NAR, "", "till the war", "FROM 1901 | 2:till the war"},
        {RB::TO, "1901--", "", 0, "", "", 0, "", "", "TO 1901"},
        {RB::INC, "1901--", "", 0, "", "", 0, "", "", "1901"},
        {RB::EXC, "1901--", "", 0, "", "", 0, "", "", "1901"},
        {14, "1901--", "", 0, "", "", 0, "", "", "1901"},
        {RB::NAR, "", "during the war", 0, "", "", 0, "", "", "(during the war)"},
        // The import takes the brackets of a phrase off: one already in brackets gets a second
        // pair; a narrative whose brackets do not pair up, which no bracketed form brings back,
        // is written without them, and whole beside the value. A narrative the GEDCOM 5.5 value
        // has no room for goes beside it (slot: text), as does a date that cannot follow
        // another.
        {RB::NAR, "", "(already)", 0, "", "", 0, "", "", "((already))"},
        {RB::NAR, "", "(a) b", 0, "", "", 0, "", "", "((a) b)"},
        {RB::NAR, "", "x) y", 0, "", "", 0, "", "", "(x y) | 1:x) y"},
        {RB::NAR, "", "war", RB::BEF, "1918--", "", 0, "", "", "(war) | 3:1918"},
        {RB::NAR, "", "war", 0, "", "", RB::TO, "1918--", "", "(war) | 2:1918"},
        // The second date follows only AFT or NAR; after another qualifier only its narrative.
        {RB::ABT, "1850--", "", RB::BEF, "1852--", "", 0, "", "", "ABT 1850"},
        {RB::ABT, "1850--", "", RB::NAR, "", "or so", 0, "", "", "ABT 1850 | 3:or so"},
        {RB::EQU, "--", "", 0, "", "", 0, "", "", ""},
        // A qualifier with nothing to qualify is left out, not written alone.
        {RB::ABT, "--", "", 0, "", "", 0, "", "", ""},
        // Bounds given latest first are the same range.
        {RB::BEF, "1852--", "", RB::AFT, "1850--", "", 0, "", "", "BET 1850 AND 1852"},
    };
    for (const auto& c : cases) {
        auto r = add(PC::PRIVATEEVENT, 1);
        // Fields set directly: the constructor would move a second date into an empty first place.
        r->sdp = make<RB>();
        r->editSdp().date1type = static_cast<int8_t>(c.q1);
        r->editSdp().date1 = ca(c.d1);
        r->editSdp().narrative1 = ca(c.n1);
        r->editSdp().date2type = static_cast<int8_t>(c.q2);
        r->editSdp().date2 = ca(c.d2);
        r->editSdp().narrative2 = ca(c.n2);
        r->edp = make<RB>(c.eq, ca(c.e1), ca(c.en), 0, ca(""), ca(""));
        std::string got = str(rx.reformatDate(r.get(), nullptr));
        for (const auto& rest : rx.dateRest()) got += " | " + std::to_string(rest.slot) + ":" + str(rest.text);
        EXPECT_EQ(got, c.expect) << c.q1 << " " << c.d1 << " " << c.n1;
    }
}

TEST_F(RXDateValues, ValuesReadBackAsTheSameDates) {
    // A DATE value read, written and read again gives the same dates: the undated events of real
    // files (three-digit and dual years, B.C.), ranges of years the import does not read, and
    // narratives with brackets. The value may put a narrative's key words in capitals
    // ("Bet 969 and 981" is written "BET 969 AND 981").
    RU ru;
    auto fields = [](const PA& r) {
        auto folded = [](const CharArray& t) {
            std::string s = str(t);
            for (char& c : s)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            return s;
        };
        std::string out;
        for (const RB* d : {&*r.sdp, &*r.edp})
            out += std::to_string(d->date1type) + ":" + str(d->date1) + ":" + folded(d->narrative1) + ":" +
                   std::to_string(d->date2type) + ":" + str(d->date2) + ":" + folded(d->narrative2) + " | ";
        return out;
    };
    for (const char* value :
         {"6 OCT 877", "1674/75", "(abt. 716 BC (or 725))", "(during the war)", "((already))", "(a) b",
          "(about (1900))", "(a) (b)", "Bet 969 and 981", "BET 99 AND 100",
          "INT 12 JAN 1900 (from a letter)", "ABT 1900", "BET 1900 AND 1910"}) {
        auto first = add(PC::PRIVATEEVENT, 1), second = add(PC::PRIVATEEVENT, 2);
        ru.convertDate(ca(value), 0, first.get(), RU::DATE1);
        CharArray written = rx.reformatDate(first.get(), nullptr);
        ru.convertDate(written, 0, second.get(), RU::DATE1);
        // The narratives written beside the value, as the import of the program's own file takes
        // them back.
        for (const auto& rest : rx.dateRest()) {
            CharArray note = RU::dateNarrativeNote(rest.slot, rest.text);
            EXPECT_TRUE(RU::takeDateNarrative(std::u16string_view(note.data(), note.length()), *second));
        }
        EXPECT_EQ(fields(*second), fields(*first)) << value << " written " << str(written);
    }
}

TEST_F(RXDateValues, AnUnreadFirstDateBeforeAReadEndDate) {
    // "FROM 877 TO 1900": the import reads no three-digit year, so the start is a narrative and
    // the end a date. The narrative and the date together are the GEDCOM 5.5 value the file gave,
    // which the import reads back so: it is written whole. With a word of its own beside the
    // end date no GEDCOM 5.5 value holds a phrase and then a date: the phrase stays the value and
    // the end date goes beside it as text, which comes back as the end's narrative.
    RU ru;
    auto first = add(PC::PRIVATEEVENT, 1);
    ru.convertDate(ca("FROM 877 TO 1900"), 0, first.get(), RU::DATE1);
    EXPECT_EQ(str(rx.reformatDate(first.get(), nullptr)), "FROM 877 TO 1900");
    EXPECT_EQ(rx.dateRest().size(), 0u);
    auto second = add(PC::PRIVATEEVENT, 2);
    ru.convertDate(ca("FROM 877 TO 1900 or so"), 0, second.get(), RU::DATE1);
    EXPECT_EQ(str(rx.reformatDate(second.get(), nullptr)), "(FROM 877)");
    ASSERT_EQ(rx.dateRest().size(), 1u);
    EXPECT_EQ(rx.dateRest()[0].slot, RU::DATE2);
    EXPECT_EQ(str(RU::dateNarrativeNote(rx.dateRest()[0].slot, rx.dateRest()[0].text)),
              "End date narrative: 1900 or so");
}

TEST_F(RXDateValues, FallbackRecordGivesTheWholeValue) {
    auto e = add(PC::PRIVATEEVENT, 1);
    auto g = add(PC::GLOBALEVENT, 2);
    g->sdp = make<RB>(RB::FRM, ca("1888-08-08"), ca(""), 0, ca(""), ca(""));
    g->edp = make<RB>(RB::TO, ca("1890--"), ca(""), 0, ca(""), ca(""));
    EXPECT_EQ(str(rx.reformatDate(e.get(), g.get())), "FROM 8 AUG 1888 TO 1890");
    EXPECT_EQ(str(rx.reformatDate(e.get(), nullptr)), "");
    e->sdp = make<RB>(RB::EQU, ca("1887-03-05"), ca(""), 0, ca(""), ca(""));
    EXPECT_EQ(str(rx.reformatDate(e.get(), g.get())), "5 MAR 1887");
}

TEST(RXStamps, DateAndTimeOfStamps) {
    EXPECT_EQ(str(RX::getDDMMMYYYY(ca("20070305"))), "05 MAR 2007");
    EXPECT_EQ(str(RX::getDDMMMYYYY(ca("20070305094512"))), "05 MAR 2007");
    EXPECT_EQ(str(RX::getDDMMMYYYY(ca("20071305"))), "05 ??? 2007");
    EXPECT_EQ(str(RX::getDDMMMYYYY(ca("2007030"))), "");
    EXPECT_EQ(str(RX::getHHMMSS(ca("20070305094512"))), "09:45:12");
    EXPECT_EQ(str(RX::getHHMMSS(ca("20070305"))), "");
}

class RXLineOutput : public GedcomWriterFixture {};

TEST_F(RXLineOutput, ValuesAreEscapedAndLongLinesContinuedWithoutLoss) {
    auto n = add(PC::NOTESRECORD, 1);
    // 300 characters without a blank, then words: the level-0 line needs CONC lines.
    std::string longWord(300, 'w');
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    note(*n, {"mail me@example.org\r\n0 @X1@ INDI", longWord.c_str(), words.c_str()});
    auto lines = record("0 @N1@ NOTE mail me@@example.org  0 @@X1@@ INDI");
    ASSERT_FALSE(lines.empty());
    std::string joined;
    int parts = 0;
    for (auto& l : lines) {
        EXPECT_LE(l.size(), 252u) << l;
        if (l.rfind("1 CONT ", 0) == 0) {
            joined += "\n" + l.substr(7);
            ++parts;
        } else if (l.rfind("1 CONC ", 0) == 0) {
            joined += l.substr(7);
            // A cut never falls at a blank: readers trim the values they join.
            EXPECT_NE(l[7], ' ');
        } else if (l.rfind("0 @N1@ NOTE ", 0) == 0) {
            joined += l.substr(12);
        }
    }
    // Each stored line starts one CONT line, and CONC lines alone carry the rest of a long one.
    EXPECT_EQ(joined, "mail me@@example.org  0 @@X1@@ INDI\n" + longWord + "\n" + words);
    EXPECT_EQ(parts, 2);
}

TEST_F(RXLineOutput, OverlongValueOfALevelZeroLineGoesOnConcLines) {
    auto n = add(PC::NOTESRECORD, 7);
    std::string at(260, '@');
    n->editNotes().add(String(at.c_str()));
    // The value is cut as if the cross-reference held the longest id (13 characters where
    // "@N7@" has 4): 243 characters, less the 12 before the value, cut to whole "@@" pairs.
    auto lines = record("0 @N7@ NOTE " + std::string(230, '@'));
    ASSERT_GE(lines.size(), 2u);
    std::string joined = lines[0].substr(12);
    for (size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].rfind("1 C", 0), 0u) << lines[i];
        joined += lines[i].substr(7);
        EXPECT_LE(lines[i].size(), 252u);
    }
    // Each piece keeps whole "@@" pairs, so every line reads back as a run of "@".
    for (auto& l : lines) {
        std::string v = l.rfind("0 ", 0) == 0 ? l.substr(12) : l.substr(7);
        EXPECT_EQ(v.size() % 2, 0u) << l;
    }
    // One stored line: CONC lines alone.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("1 CONC ", 0), 0u) << lines[i];
    EXPECT_EQ(joined, std::string(520, '@'));
}

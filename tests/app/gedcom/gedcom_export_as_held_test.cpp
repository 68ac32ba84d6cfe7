// tests/app/gedcom/gedcom_export_as_held_test.cpp - what the export writes of dates kept as text, of places of attributes and of pictures' formats, read back as the store holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model/RB_qualified_date.h"
#include "tests/app/gedcom/gedcom_date_grammar.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::isGedcom55Date;
using stirpola::testing_support::joined;
using Lines = std::vector<std::string>;

namespace {

std::string str(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

std::vector<Ref<PA>> all(PL& pl, char16_t type) {
    std::vector<Ref<PA>> v;
    for (auto it = pl.getIndexIterator(type); it.hasNext();)
        if (Ref<PA> r = it.next()) v.push_back(r);
    return v;
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

/// The dates of the store's one global event: qualifier, date text and narrative of the start
/// date's two halves and of the end date's first; narratives in capitals when `folded`.
std::string eventDates(PL& pl, bool folded) {
    std::vector<Ref<PA>> v = all(pl, PC::GLOBALEVENT);
    if (v.size() != 1) return "events: " + std::to_string(v.size());
    const RB& a = *v[0]->sdp;
    const RB& b = *v[0]->edp;
    auto n = [&](const CharArray& t) { return folded ? upper(str(t)) : str(t); };
    return std::to_string(a.date1type) + ":" + str(a.date1) + ":" + n(a.narrative1) + " " +
           std::to_string(a.date2type) + ":" + str(a.date2) + ":" + n(a.narrative2) + " | " +
           std::to_string(b.date1type) + ":" + str(b.date1) + ":" + n(b.narrative1);
}

/// The values of the export's DATE lines.
Lines dateValues(const Lines& exported) {
    Lines v;
    for (const std::string& l : exported)
        if (l.rfind("2 DATE ", 0) == 0) v.push_back(l.substr(7));
    return v;
}

}  // namespace

// Dates the record model keeps as narratives because their years are not of four digits (or are
// dual years, or before Christ): those that are GEDCOM 5.5 date values are written bare, key words
// in capitals, and the import of the export, and of its export, gives the first import's dates;
// every other narrative stays a date phrase. Every DATE line keeps to the 5.5 grammar.
TEST(GedcomExportAsHeld, DatesHeldAsNarrativesWrittenAsTheirValue) {
    struct Case {
        const char* in;        // the original DATE value
        const char* written;   // the export's DATE value
    };
    const Case cases[] = {
        {"925", "925"},
        {"ABT 950", "ABT 950"},
        {"Abt 950", "ABT 950"},
        {"AFT 950", "AFT 950"},
        {"Bef 950", "BEF 950"},
        {"EST 950", "EST 950"},
        {"CAL 950", "CAL 950"},
        {"12 JUN 999", "12 JUN 999"},
        {"12 Jun 999", "12 JUN 999"},
        {"JUN 999", "JUN 999"},
        {"ABT 12 JUN 999", "ABT 12 JUN 999"},
        {"1733/34", "1733/34"},
        {"12 FEB 1733/34", "12 FEB 1733/34"},
        {"Bet 925 and 985", "BET 925 AND 985"},
        {"BET 925 AND 1004", "BET 925 AND 1004"},
        {"BET 1000 AND 1004/05", "BET 1000 AND 1004/05"},
        {"FROM 877 TO 900", "FROM 877 TO 900"},
        {"FROM 992 TO 1004", "FROM 992 TO 1004"},
        {"FROM 1000 TO 1004/05", "FROM 1000 TO 1004/05"},
        {"FROM 877", "FROM 877"},
        {"TO 877", "TO 877"},
        {"500 B.C.", "500 B.C."},
        {"ABT 1900 B.C.", "ABT 1900 B.C."},
        {"12 JAN 1900 b.c.", "12 JAN 1900 B.C."},
        {"500 BC", "(500 BC)"},
        {"99", "(99)"},
        {"Deceased", "(Deceased)"},
        {"12 June 999", "(12 June 999)"},
        {"abt. 777 BC", "(abt. 777 BC)"},
        {"925 or 926", "(925 or 926)"},
        {"(925)", "925"},
    };
    for (const Case& c : cases) {
        Ref<PL> first = importText(std::string("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE ") +
                                   c.in + "\n0 TRLR\n");
        Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        Lines twice = exportStore(*second);
        Ref<PL> third = importText(joined(twice));
        EXPECT_EQ(dateValues(once), Lines{c.written}) << c.in;
        EXPECT_EQ(dateValues(twice), Lines{c.written}) << c.in;
        for (const std::string& v : dateValues(once)) EXPECT_TRUE(isGedcom55Date(v)) << c.in << ": " << v;
        // Key words and months may come back in capitals; nothing else changes.
        EXPECT_EQ(eventDates(*second, true), eventDates(*first, true)) << c.in;
        EXPECT_EQ(eventDates(*third, false), eventDates(*second, false)) << c.in;
        EXPECT_EQ(all(*second, PC::GLOBALEVENT).at(0)->notes->size(), 0) << c.in << ": the date is no note";
    }
}

// tests/app/gedcom/gedcom_export_as_held_test.cpp - what the export writes of dates kept as text, of places of attributes and of pictures' formats, read back as the store holds them.
#include <gtest/gtest.h>

#include <algorithm>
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
using stirpola::testing_support::all;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;
using Lines = std::vector<std::string>;

namespace {

/// The text in capitals, a word "BC" written "B.C.".
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    std::string out, word;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != ' ') {
            word += s[i];
            continue;
        }
        out += word == "BC" ? "B.C." : word;
        if (i < s.size()) out += ' ';
        word.clear();
    }
    return out;
}

/// The dates of the store's one global event: qualifier, date text and narrative of the start
/// date's two halves and of the end date's first; narratives in capitals ("BC" as "B.C.") when
/// `folded`.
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
// in capitals and a year before Christ marked "B.C.", and the import of the export, and of its export, gives the first import's dates;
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
        {"500 BC", "500 B.C."},
        {"ABT 500 bc", "ABT 500 B.C."},
        {"5 BC", "(5 BC)"},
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
        // Key words and months may come back in capitals, "BC" as "B.C."; nothing else changes.
        EXPECT_EQ(eventDates(*second, true), eventDates(*first, true)) << c.in;
        EXPECT_EQ(eventDates(*third, false), eventDates(*second, false)) << c.in;
        EXPECT_EQ(all(*second, PC::GLOBALEVENT).at(0)->notes->size(), 0) << c.in << ": the date is no note";
    }
}

// Occupations and educations with places (an address of their own, which the import links to the
// attribute itself): the export writes each place under its attribute, and the import of the
// export gives each attribute its place again, as many places as the first import.
TEST(GedcomExportAsHeld, OccupationsAndEducationsWithPlaces) {
    const std::string ged =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Louis /Capet/\n"
        "1 OCCU Régent\n2 DATE BET 2 SEP 1715 AND 16 FEB 1723\n"
        "2 PLAC , Versailles, 78646, Yvelines, Île-de-France, FRANCE\n"
        "1 EDUC Collège\n2 PLAC Paris\n2 ADDR 12 rue Saint-Jacques\n3 CITY Paris\n"
        "1 OCCU Roi de France\n2 DATE 1715\n"
        "0 TRLR\n";
    auto places = [](PL& pl) {
        std::vector<std::string> v;
        for (char16_t type : {PC::OCCUPATION, PC::EDUCATION})
            for (const Ref<PA>& r : all(pl, type)) {
                Ref<PA> a = pl.get(r->fwdiid);
                v.push_back(str(r->user->get(rec::attribute::user::TEXT)) + ": " +
                            (a ? str(a->user->size() > rec::globaladdress::user::GEDCOM_PLAC
                                         ? a->user->get(rec::globaladdress::user::GEDCOM_PLAC)
                                         : CharArray(0))
                               : std::string("-")));
            }
        std::sort(v.begin(), v.end());
        return v;
    };
    Ref<PL> first = importText(ged);
    Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    Lines twice = exportStore(*second);
    std::vector<std::string> want = {"Collège: Paris", "Roi de France: -",
                                     "Régent: , Versailles, 78646, Yvelines, Île-de-France, FRANCE"};
    EXPECT_EQ(places(*first), want);
    EXPECT_EQ(places(*second), want);
    auto under = [](const Lines& l, const std::string& tag) {
        std::vector<std::string> v;
        bool in = false;
        for (const std::string& s : l) {
            if (s[0] == '1') in = s.rfind(tag, 0) == 0;
            if (in && s[0] == '2' && s.rfind("2 SOUR", 0) != 0) v.push_back(s);
        }
        return v;
    };
    EXPECT_EQ(under(once, "1 OCCU Régent"),
              (Lines{"2 DATE BET 2 SEP 1715 AND 16 FEB 1723",
                     "2 PLAC , Versailles, 78646, Yvelines, Île-de-France, FRANCE"}));
    EXPECT_EQ(under(once, "1 EDUC Collège"), (Lines{"2 PLAC Paris", "2 ADDR 12 rue Saint-Jacques"}));
    EXPECT_EQ(under(twice, "1 EDUC Collège"), under(once, "1 EDUC Collège"));
    EXPECT_EQ(all(*second, PC::GLOBALADDRESS).size(), all(*first, PC::GLOBALADDRESS).size());
}

// A picture's evidence that cannot be written as the person's own block (it has a transcription) is
// a SOUR record whose block is marked as the source's own file: read back as one evidence with its
// assessment, its file's name and the name it had before. A FILE name that would leave the media
// folder is read as the name the file had, never as the file's own.
TEST(GedcomExportAsHeld, SourcesOwnPictureAndItsNames) {
    const std::string ged =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Louis /Capet/\n"
        "1 OBJE\n2 TITL Louis XIII par Rubens\n2 FILE photos/Louis_XIII.jpg\n3 FORM jpg\n0 TRLR\n";
    Ref<PL> first = importText(ged);
    ASSERT_EQ(all(*first, PC::GLOBALEVIDENCE).size(), 1u);
    PA& v = *all(*first, PC::GLOBALEVIDENCE)[0];
    v.editLines(rec::globalevidence::slot::ASSESSMENT).add(String("Painted about 1622"));
    v.editLines(rec::globalevidence::slot::TRANSCRIPTION).add(String("Ludovicus XIII"));
    PA& f = *all(*first, PC::COMPUTERFILE).at(0);
    f.user->set(rec::computerfile::user::FILE_NAME, String("MM000001.jpg"));
    Lines once = exportStore(*first);
    auto back = [](PL& pl) {
        std::vector<std::string> v;
        for (const Ref<PA>& g : all(pl, PC::GLOBALEVIDENCE)) {
            std::string s = str(g->user->get(rec::globalevidence::user::DESCRIPTION)) + ":";
            if (const BP* a = g->linesIn(rec::globalevidence::slot::ASSESSMENT))
                for (int i = 0; i < a->size(); ++i) s += " [" + str(a->get(i)) + "]";
            if (const BB* files = g->idsIn(rec::globalevidence::slot::FILES))
                for (int i = 0; i < files->size(); ++i)
                    if (Ref<PA> c = pl.get(files->get(i)))
                        s += " " + str(c->user->get(rec::computerfile::user::FILE_NAME)) + " < " +
                             str(c->user->get(rec::computerfile::user::ORIGINAL_NAME));
            v.push_back(s);
        }
        return v;
    };
    Ref<PL> second = importText(joined(once));
    EXPECT_EQ(back(*second),
              std::vector<std::string>{"Louis XIII par Rubens: [Painted about 1622] MM000001.jpg < photos/Louis_XIII.jpg"});
    EXPECT_EQ(all(*second, PC::PRIVATEEVIDENCE).size(), 1u);
    EXPECT_EQ(testing_support::comparable(exportStore(*second)), testing_support::comparable(once));
    for (const char* outside : {"../outside.jpg", "/etc/passwd", "photos/../../x.jpg", "c:\\pics\\a.jpg"}) {
        Lines changed = once;
        for (std::string& l : changed)
            if (l == "2 FILE MM000001.jpg") l = std::string("2 FILE ") + outside;
        Ref<PL> third = importText(joined(changed));
        EXPECT_EQ(back(*third), std::vector<std::string>{std::string("Louis XIII par Rubens: [Painted about 1622]  < ") + outside})
            << outside;
    }
}

// A marriage as the couple editor makes it (role "couple", type "marriage") and a person's event
// of a type of its own: the import of the export gives each private event its type again, which
// the export carried as the event's tag or TYPE line. (GEDCOM 5.5 has no line for the role of a
// family's own event nor for the event's own name: those come back as the import makes them.)
TEST(GedcomExportAsHeld, EventTypesMadeInTheWindowComeBack) {
    Ref<PL> first = importText(
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Hans /Weber/\n1 SEX M\n1 CENS\n2 DATE 1900\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Anna /Huber/\n1 SEX F\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 12 MAY 1920\n0 TRLR\n");
    for (const Ref<PA>& e : all(*first, PC::PRIVATEEVENT)) {
        Ref<PA> g = first->get(e->fwdiid);
        ASSERT_TRUE(g);
        EXPECT_EQ(e->type2, rec::code::UNSET) << "a foreign file's event: its category is its global event's";
        e->type2 = g->type2;
        if (g->type2 == rec::code::eventtype::MARRIAGE) e->type3 = rec::code::eventrole::COUPLE;
    }
    auto types = [](PL& pl) {
        std::vector<std::string> v;
        for (const Ref<PA>& e : all(pl, PC::PRIVATEEVENT)) {
            Ref<PA> g = pl.get(e->fwdiid);
            v.push_back(std::to_string(e->type2) + "/" + std::to_string(g ? g->type2 : -1) + " " +
                        (g ? str(g->sdp->date1) : std::string()));
        }
        std::sort(v.begin(), v.end());
        return v;
    };
    Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    EXPECT_EQ(types(*second), types(*first));
    EXPECT_EQ(types(*second), (std::vector<std::string>{"4/4 1920-05-12", "8/8 1900--"}));
    EXPECT_EQ(testing_support::comparable(exportStore(*second)), testing_support::comparable(once));
}

// tests/app/gedcom/gedcom_name_pieces_test.cpp - NAME lines with their pieces (GIVN, NPFX, NSFX, SURN) in another program's form, and persons as the program holds them through export, import and export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;
using Lines = std::vector<std::string>;

namespace {

namespace ps = rec::person::slot;
namespace code = rec::code;

std::string userLine(const PA& r, int k) {
    return r.user && r.user->size() > k ? str(r.user->get(k)) : std::string();
}

std::vector<Ref<PA>> persons(PL& pl) { return testing_support::all(pl, PC::PERSON); }

std::vector<Ref<PA>> namesOf(PL& pl, PA& p, int slot) {
    std::vector<Ref<PA>> v;
    if (const BB* ids = p.idsIn(slot))
        for (int i = 0; i < ids->size(); ++i)
            if (Ref<PA> r = pl.get(ids->get(i))) v.push_back(r);
    return v;
}

/// A person's name records in their order: titles with their position, forenames, surnames with
/// their prefix and a mark for the narrative kind.
std::string names(PL& pl, PA& p) {
    std::string out = "titles:";
    for (auto& r : namesOf(pl, p, ps::TITLES)) out += " [" + userLine(*r, 1) + " " + std::to_string(r->type2) + "]";
    out += " | forenames:";
    for (auto& r : namesOf(pl, p, ps::FORENAMES)) out += " [" + userLine(*r, 1) + "]";
    out += " | surnames:";
    for (auto& r : namesOf(pl, p, ps::SURNAMES)) {
        out += " [";
        if (!userLine(*r, 2).empty()) out += userLine(*r, 2) + " ";
        out += userLine(*r, 1);
        if (r->type2 == code::surnametype::NARRATIVE) out += " (narrative)";
        out += "]";
    }
    return out;
}

/// The names of every person of a store, one line each, in id order.
Lines allNames(PL& pl) {
    Lines v;
    for (auto& p : persons(pl)) v.push_back(names(pl, *p));
    return v;
}

std::string indi(const std::string& body) {
    return "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n" + body + "\n0 TRLR\n";
}

/// A name record of `type` as the window makes one (in use, of the default name group) with the
/// text `text`, added to the store and to the person's list `slot`.
Ref<PA> nameRecord(PL& pl, PA& p, char16_t type, int slot, const char* text) {
    auto r = make<PA>(type);
    r->setId(pl.getFirstAvailableId());
    pl.put2(nullptr, r);
    while (r->user->size() <= 1) r->user->add(PA::zerochar());
    r->user->set(1, String(text));
    r->type3 = code::nameuse::YES;
    r->type5 = code::namegroupmask::DEFAULT;
    p.getObjIds(slot)->add(r->iid);
    return r;
}

/// The value of the first line of a person's record in an export that starts with the level and
/// tag ("1 NAME"), or "<none>".
std::string valueOf(const Lines& record, const std::string& tag) {
    for (const std::string& l : record)
        if (l.rfind(tag + " ", 0) == 0) return l.substr(tag.size() + 1);
    return "<none>";
}

}  // namespace

// Names as 5.5 and other programs write them: the pieces under NAME decide which words of its
// value are titles and which forenames. A word that NPFX or NSFX names is a title (never a
// forename), one title a comma-separated part; a word that GIVN names is a forename, even one
// that reads as a title; no title is made twice. A NAME line without pieces is read as before.
TEST(GedcomNamePieces, DecideTheTitlesAndForenamesOfTheNameValue) {
    struct Case {
        const char* what;
        const char* body;
        const char* names;
    };
    const Case cases[] = {
        {"known and unknown front title of two words", "1 NAME Dr med Magnus Eduard /Scholvin/\n2 GIVN Magnus Eduard\n2 NPFX Dr med",
         "titles: [Dr med 1] | forenames: [Magnus] [Eduard] | surnames: [Scholvin]"},
        {"unknown front title", "1 NAME Lady Mary /Jones/\n2 GIVN Mary\n2 NPFX Lady",
         "titles: [Lady 1] | forenames: [Mary] | surnames: [Jones]"},
        {"known front title with a full stop", "1 NAME Dr. John /Smith/\n2 GIVN John\n2 NPFX Dr.",
         "titles: [Dr 1] | forenames: [John] | surnames: [Smith]"},
        {"known front titles, one part each", "1 NAME Rev Dr John /Smith/\n2 GIVN John\n2 NPFX Rev, Dr",
         "titles: [Rev 1] [Dr 1] | forenames: [John] | surnames: [Smith]"},
        {"unknown title of several words", "1 NAME Ret Lt. Col John /Smith/\n2 GIVN John\n2 NPFX Ret Lt. Col",
         "titles: [Ret Lt. Col 1] | forenames: [John] | surnames: [Smith]"},
        {"a suffix of several words, a numeral of the forenames",
         "1 NAME Constantine I //\n2 GIVN Constantine I\n2 NSFX King of Scotland",
         "titles: [King of Scotland 3] | forenames: [Constantine] [I] | surnames:"},
        {"a suffix of several words in the value",
         "1 NAME Edward /Plantagenet/ Prince of Wales\n2 GIVN Edward\n2 SURN Plantagenet\n2 NSFX Prince of Wales",
         "titles: [Prince of Wales 3] | forenames: [Edward] | surnames: [Plantagenet]"},
        {"suffixes, one part each", "1 NAME John /Smith/ Jr, III\n2 GIVN John\n2 NSFX Jr, III",
         "titles: [Jr 3] [III 3] | forenames: [John] | surnames: [Smith]"},
        {"a title word that is also a forename of the person",
         "1 NAME Major Major John /Smith/\n2 GIVN Major John\n2 NPFX Major",
         "titles: [Major 1] | forenames: [Major] [John] | surnames: [Smith]"},
        {"a known title word that GIVN names", "1 NAME King Charles /Stuart/\n2 GIVN King Charles",
         "titles: | forenames: [King] [Charles] | surnames: [Stuart]"},
        {"a particle and a suffix of one word",
         "1 NAME Guerech ou Quiriac /de CORNOUAILLES/ de\n2 GIVN Guerech, ou, Quiriac\n2 SPFX de\n2 SURN "
         "CORNOUAILLES\n2 NSFX de",
         "titles: [de 3] | forenames: [Guerech] [ou] [Quiriac] | surnames: [de CORNOUAILLES]"},
        {"a known title no piece names", "1 NAME Sir John /Smith/\n2 GIVN John",
         "titles: [Sir 1] | forenames: [John] | surnames: [Smith]"},
        {"no pieces", "1 NAME Dr John /Smith/ Jr", "titles: [Dr 1] [Jr 3] | forenames: [John] | surnames: [Smith]"},
        {"no pieces, an unknown title", "1 NAME Lady Mary /Jones/",
         "titles: | forenames: [Lady] [Mary] | surnames: [Jones]"},
    };
    for (const Case& c : cases) {
        Ref<PL> pl = importText(indi(c.body));
        std::vector<Ref<PA>> p = persons(*pl);
        ASSERT_EQ(p.size(), 1u) << c.what;
        EXPECT_EQ(names(*pl, *p[0]), c.names) << c.what;
    }
}

// Persons as the program holds them, their titles made in the window (one record of one word or
// several, in front, in-fix and after the surname, known and unknown): exported, imported and
// exported again, the two exports are equal, the NAME value holds every title, NPFX and NSFX hold
// every title of their side, one part each, and the second import's records equal the first's.
TEST(GedcomNamePieces, PersonsAsHeldComeBackFromTheirExport) {
    struct Title {
        const char* text;
        int position;
    };
    struct Case {
        const char* what;
        std::vector<const char*> forenames;
        std::vector<Title> titles;
        const char* npfx;  // the NPFX and NSFX values of the first export
        const char* nsfx;
    };
    const int PRE = code::titlepos::PRE_FIX, IN = code::titlepos::IN_FIX, POST = code::titlepos::POST_FIX;
    const Case cases[] = {
        {"one title of two words", {"Magnus Eduard", "Manni"}, {{"Dr med", PRE}}, "Dr med", "<none>"},
        {"two titles of one word", {"Magnus"}, {{"Dr", PRE}, {"med", PRE}}, "Dr, med", "<none>"},
        {"front, in-fix and after", {"John"}, {{"Sir", IN}, {"Dr", PRE}, {"Jr", POST}}, "Dr, Sir", "Jr"},
        {"unset and other positions", {"Ann"}, {{"Canon", 0}, {"Lady", 4}}, "Canon, Lady", "<none>"},
        {"after the surname, several words", {"Constantine", "I"}, {{"King of Scotland", POST}, {"III", POST}},
         "<none>", "King of Scotland, III"},
        {"unknown titles on both sides", {"Louis"}, {{"Baron", PRE}, {"Count", POST}, {"IV", POST}}, "Baron",
         "Count, IV"},
        {"a title that is a forename too", {"Major", "John"}, {{"Major", PRE}}, "Major", "<none>"},
        {"a title with a full stop", {"John"}, {{"Dr.", PRE}, {"Esq.", POST}}, "Dr.", "Esq."},
        {"a title holding a comma or a slash", {"Ada"}, {{"Dr, med", PRE}, {"A/B", POST}}, "Dr, med", "A/B"},
        {"titles and no forename", {}, {{"Dr", PRE}, {"Jr", POST}}, "Dr", "Jr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<PL> made = importText(indi("1 NAME /Lindqvist/"));
        PA& p = *persons(*made).at(0);
        for (const char* f : c.forenames) nameRecord(*made, p, PC::FORENAME, ps::FORENAMES, f);
        for (const Title& t : c.titles)
            nameRecord(*made, p, PC::TITLE, ps::TITLES, t.text)->type2 = static_cast<int8_t>(t.position);

        Lines first = exportStore(*made);
        Ref<PL> once = importText(joined(first));
        Lines second = exportStore(*once);
        Ref<PL> twice = importText(joined(second));
        EXPECT_EQ(comparable(second), comparable(first));
        EXPECT_EQ(allNames(*twice), allNames(*once));

        Lines indiLines = testing_support::TextRoundTrip::record(first, "0 @I");
        EXPECT_EQ(valueOf(indiLines, "2 NPFX"), c.npfx);
        EXPECT_EQ(valueOf(indiLines, "2 NSFX"), c.nsfx);
        // Every title, as the import holds it, in the NAME value, as its words.
        std::string value = " " + valueOf(indiLines, "1 NAME") + " ";
        for (char& ch : value)
            if (ch == ',') ch = ' ';  // the parts' commas after the surname
        for (auto& t : namesOf(*once, *persons(*once).at(0), ps::TITLES)) {
            // The title's words, as the NAME value parts them (at blanks, "/" and ",;:{}").
            std::string words, w;
            for (char ch : userLine(*t, 1) + " ") {
                if (ch == ' ' || ch == '/' || ch == ',' || ch == ';' || ch == ':' || ch == '{' || ch == '}') {
                    if (!w.empty()) words += " " + w;
                    w.clear();
                } else {
                    w += ch;
                }
            }
            EXPECT_NE(value.find(words + " "), std::string::npos) << userLine(*t, 1) << " in" << value;
        }
        // And a title of one record stays one record.
        for (const Title& t : c.titles) {
            if (std::string(t.text).find(',') != std::string::npos) continue;
            bool one = false;
            for (auto& r : namesOf(*once, *persons(*once).at(0), ps::TITLES)) one = one || userLine(*r, 1) == t.text;
            EXPECT_TRUE(one) << t.text;
        }
    }
}

namespace {

/// A person's name records with their notes, in order: "name{note|note}" for those with notes.
std::string namesWithNotes(PL& pl) {
    std::string out;
    for (auto& p : persons(pl))
        for (int slot : {ps::TITLES, ps::FORENAMES, ps::SURNAMES})
            for (auto& r : namesOf(pl, *p, slot)) {
                out += "[" + userLine(*r, 1);
                const BP* notes = r->notes.ifHeld();
                for (int i = 0; notes && i < notes->size(); ++i) out += (i ? "|" : "{") + str(notes->get(i));
                if (notes && notes->size() > 0) out += "}";
                out += "] ";
            }
    return out;
}

}  // namespace

// A forename of several words made in the window ("Magnus Eduard") with a note of its own: the
// import makes one record a word, as GIVN reads everywhere, and the note comes back on the first
// of them; the first export already writes the note's name line as the second does, so the export
// of the export is the export from the first save on, and the second import holds the first's
// records and notes. A forename after it with a note of its own keeps that note.
TEST(GedcomNamePieces, ANoteOfANameOfSeveralWordsReadsBackAsWritten) {
    struct Case {
        const char* what;
        const char* name;
        const char* back;  // the records and notes of the first import
        bool manniNote = false;
    };
    const Case cases[] = {
        {"a forename of two words", "Magnus Eduard",
         "[Magnus{Named after his grandfather}] [Eduard] [Manni] [Lindqvist] "},
        {"a forename of three words", "Carl Gustav Adolf",
         "[Carl{Named after his grandfather}] [Gustav] [Adolf] [Manni] [Lindqvist] "},
        {"and a forename after it with a note", "Magnus Eduard",
         "[Magnus{Named after his grandfather}] [Eduard] [Manni{Called so at home}] [Lindqvist] ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<PL> made = importText(indi("1 NAME /Lindqvist/"));
        PA& p = *persons(*made).at(0);
        Ref<PA> named = nameRecord(*made, p, PC::FORENAME, ps::FORENAMES, c.name);
        named->editNotes().add(String("Named after his grandfather"));
        Ref<PA> manni = nameRecord(*made, p, PC::FORENAME, ps::FORENAMES, "Manni");
        if (c.manniNote) manni->editNotes().add(String("Called so at home"));

        Lines first = exportStore(*made);
        Ref<PL> once = importText(joined(first));
        Lines second = exportStore(*once);
        Ref<PL> twice = importText(joined(second));
        EXPECT_EQ(comparable(second), comparable(first));
        EXPECT_EQ(namesWithNotes(*once), c.back);
        EXPECT_EQ(namesWithNotes(*twice), namesWithNotes(*once));
    }
}

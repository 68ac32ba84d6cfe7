// tests/app/gedcom/gedcom_reads_back_test.cpp - the export read back by the program's own import as it was written: titles, appellations, dates with narratives, pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/model/RB_qualified_date.h"
#include "tests/app/gedcom/gedcom_date_grammar.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::isGedcom55Date;
using stirpola::testing_support::all;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;
using stirpola::testing_support::TextRoundTrip;
using Lines = std::vector<std::string>;

namespace {

std::string userLine(const PA& r, int k) {
    return r.user && r.user->size() > k ? str(r.user->get(k)) : std::string();
}

/// The title and forename records of the store's one person, in their order: text, position
/// (titles) or forename type and known-as mark.
std::string names(PL& pl) {
    std::vector<Ref<PA>> persons = all(pl, PC::PERSON);
    if (persons.size() != 1) return "persons: " + std::to_string(persons.size());
    PA& p = *persons[0];
    std::string out = "titles:";
    for (int slot : {rec::person::slot::TITLES, rec::person::slot::FORENAMES}) {
        if (slot == rec::person::slot::FORENAMES) out += " | forenames:";
        if (const BB* ids = p.idsIn(slot))
            for (int i = 0; i < ids->size(); ++i)
                if (Ref<PA> r = pl.get(ids->get(i))) {
                    out += " [" + userLine(*r, 1) + " " + std::to_string(r->type2);
                    if (slot == rec::person::slot::FORENAMES) out += std::to_string(r->type4);
                    out += "]";
                }
    }
    return out + " | appellation: " + userLine(p, rec::person::user::APPELLATION);
}

/// The lines of an export's INDI records with the tags given (ids masked).
Lines linesOf(const Lines& exported, std::initializer_list<const char*> tags) {
    Lines v;
    bool person = false;
    for (const std::string& l : comparable(exported)) {
        if (l.rfind("0 ", 0) == 0) person = l.size() > 5 && l.compare(l.size() - 5, 5, " INDI") == 0;
        for (const char* t : tags)
            if (person && l.size() > 2 && l.compare(2, std::string(t).size() + 1, std::string(t) + " ") == 0)
                v.push_back(l);
    }
    return v;
}

/// "INT date" without a phrase: an interpreted date without a narrative, written as it was before
/// (the import reads it back as interpreted; GEDCOM 5.5 wants a phrase after it).
bool interpretedWithoutPhrase(const std::string& v) {
    return v.rfind("INT ", 0) == 0 && v.find('(') == std::string::npos && isGedcom55Date(v.substr(4));
}

std::string indi(const std::string& body) {
    return "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n" + body + "\n0 TRLR\n";
}

}  // namespace

// Names of real files and made in the window: the export, imported and exported again, gives the
// same export, and the second import the same titles and forenames (text, order, position) as
// the first. The NAME value holds every title, the NPFX and NSFX lines every title of their side,
// one comma-separated part a title.
TEST(GedcomReadsBack, TitlesAndForenamesAsTheFirstImportMadeThem) {
    struct Case {
        const char* what;
        const char* body;
        Lines nameLines;  // NAME, GIVN, NPFX and NSFX lines of the first export
    };
    const Case cases[] = {
        {"recognised front title", "1 NAME Dr John /Smith/", {"1 NAME Dr John /Smith/", "2 NPFX Dr", "2 GIVN John"}},
        {"recognised front titles", "1 NAME Sir Dr John /Smith/",
         {"1 NAME Sir Dr John /Smith/", "2 NPFX Sir, Dr", "2 GIVN John"}},
        {"unknown front title", "1 NAME John /Smith/\n2 NPFX Baron",
         {"1 NAME Baron John /Smith/", "2 NPFX Baron", "2 GIVN John"}},
        {"unknown front title of two words", "1 NAME Mary /Jones/\n2 NPFX Lady Canon",
         {"1 NAME Lady Canon Mary /Jones/", "2 NPFX Lady Canon", "2 GIVN Mary"}},
        {"Dr. med.", "1 NAME Magnus Eduard /Kant/\n2 NPFX Dr. med.",
         {"1 NAME Dr. med Magnus Eduard /Kant/", "2 NPFX Dr. med", "2 GIVN Magnus Eduard"}},
        {"Ret Lt. Col", "1 NAME John /Smith/\n2 NPFX Ret Lt. Col",
         {"1 NAME Ret Lt. Col John /Smith/", "2 NPFX Ret Lt. Col", "2 GIVN John"}},
        {"unknown title before a known one", "1 NAME Ann /Lee/\n2 NPFX Baroness, Dr",
         {"1 NAME Baroness Dr Ann /Lee/", "2 NPFX Baroness, Dr", "2 GIVN Ann"}},
        {"CJK title", "1 NAME 太郎 /山田/\n2 NPFX 博士", {"1 NAME 博士 太郎 /山田/", "2 NPFX 博士", "2 GIVN 太郎"}},
        {"titles after the surname", "1 NAME John /Smith/ Jr\n2 NSFX Count",
         {"1 NAME John /Smith/ Jr, Count", "2 GIVN John", "2 NSFX Jr, Count"}},
        {"unknown title after the surname", "1 NAME John /Smith/\n2 NSFX Count IV",
         {"1 NAME John /Smith/ Count IV", "2 GIVN John", "2 NSFX Count IV"}},
        {"a word that NPFX names is no forename", "1 NAME Canon /Smith/\n2 NPFX Canon",
         {"1 NAME Canon  /Smith/", "2 NPFX Canon"}},
        {"a known title word that GIVN names is a forename", "1 NAME King /Smith/\n2 GIVN King",
         {"1 NAME King /Smith/", "2 GIVN King"}},
    };
    for (const Case& c : cases) {
        TextRoundTrip t(indi(c.body));
        EXPECT_EQ(linesOf(t.exported, {"NAME", "GIVN", "NPFX", "NSFX"}), c.nameLines) << c.what;
        EXPECT_EQ(comparable(t.again), comparable(t.exported)) << c.what;
        EXPECT_EQ(names(*t.second), names(*t.first)) << c.what;
    }
}

// A title of two words typed in the window stays one title; a forename of two words comes back
// one record a word from the first import on, and stays so.
TEST(GedcomReadsBack, WindowMadeTitleAndForenameOfTwoWords) {
    Ref<PL> made = importText(indi("1 NAME Ann /Lee/"));
    PA& p = *all(*made, PC::PERSON).at(0);
    PA& g = *made->get(p.idsIn(rec::person::slot::FORENAMES)->get(0));
    g.user->set(1, String("New Forename"));
    auto title = [&](const char* text, int position) {
        auto r = make<PA>(PC::TITLE);
        r->setId(made->getFirstAvailableId());
        made->put2(nullptr, r);
        while (r->user->size() <= 1) r->user->add(PA::zerochar());
        r->user->set(1, String(text));
        r->type2 = static_cast<int8_t>(position);
        p.getObjIds(rec::person::slot::TITLES)->add(r->iid);
    };
    title("New Title", rec::code::titlepos::PRE_FIX);
    title("Dr", rec::code::titlepos::PRE_FIX);
    title("Lord Warden", rec::code::titlepos::POST_FIX);
    Lines first = exportStore(*made);
    EXPECT_EQ(linesOf(first, {"NAME", "GIVN", "NPFX", "NSFX"}),
              (Lines{"1 NAME New Title Dr New Forename /Lee/ Lord Warden", "2 NPFX New Title, Dr", "2 GIVN New Forename",
                     "2 NSFX Lord Warden"}));
    Ref<PL> once = importText(joined(first));
    Lines second = exportStore(*once);
    Ref<PL> twice = importText(joined(second));
    EXPECT_EQ(comparable(second), comparable(first));
    EXPECT_EQ(names(*once),
              "titles: [New Title 1] [Dr 1] [Lord Warden 3] | forenames: [New 00] [Forename 00] | appellation: ");
    EXPECT_EQ(names(*twice), names(*once));
}

// An appellation typed in the window comes back as one text in its field, beside nicknames of a
// file; another program's NICK line still makes one nickname a word.
TEST(GedcomReadsBack, AppellationAsOneText) {
    Ref<PL> made = importText(indi("1 NAME Louis /Capet/\n2 NICK Grand"));
    PA& p = *all(*made, PC::PERSON).at(0);
    while (p.user->size() <= rec::person::user::APPELLATION) p.user->add(PA::zerochar());
    p.user->set(rec::person::user::APPELLATION, String("Le Juste"));
    Lines first = exportStore(*made);
    Ref<PL> once = importText(joined(first));
    EXPECT_EQ(linesOf(first, {"NICK"}), Lines{"2 NICK Grand \"Le Juste\""}) << "GEDCOM 5.5 has one NICK line a name";
    EXPECT_EQ(names(*once), "titles: | forenames: [Louis 00] [Grand 21] | appellation: Le Juste");
    EXPECT_EQ(comparable(exportStore(*once)), comparable(first));
    // An appellation alone, and one with quotes of its own.
    for (const char* a : {"Le Juste", "\"Bien-Aimé\" de France"}) {
        Ref<PL> alone = importText(indi("1 NAME Louis /Capet/"));
        PA& q = *all(*alone, PC::PERSON).at(0);
        while (q.user->size() <= rec::person::user::APPELLATION) q.user->add(PA::zerochar());
        q.user->set(rec::person::user::APPELLATION, String(a));
        Ref<PL> back = importText(joined(exportStore(*alone)));
        EXPECT_EQ(names(*back), std::string("titles: | forenames: [Louis 00] | appellation: ") + a);
    }

    Ref<PL> other = importText(indi("1 NAME Louis /Capet/\n2 NICK \"Le Juste\""));
    EXPECT_EQ(names(*other), "titles: | forenames: [Louis 00] [\"Le 21] [Juste 21] | appellation: ")
        << "a NICK line of another program's file is read as before";
}

namespace {

/// A forename as the window makes one: its text, its type and its Known As.
struct Made {
    const char* text;
    int type;
    int knownAs;
};

/// A new store holding one person made as the naming tab makes one: the person, the surname
/// "Weber" and the forenames through the edit service, each name record's type bytes chosen and
/// applied afterwards, and the appellation typed.
Ref<PL> madeInWindow(std::initializer_list<Made> forenames, const char* appellation = "") {
    Ref<PL> pl = importText("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
    RecordEdits edits(*pl, nullptr);
    Ref<PA> p = edits.add(PC::PERSON);
    auto name = [&](char16_t type, int slot, const char* text) {
        Ref<PA> r = edits.create(type);
        r->user->set(rec::name::user::NAME, String::fromUtf8(text));
        r->type5 = rec::code::namegroupmask::DEFAULT;  // as the form's Apply stores the group
        EXPECT_TRUE(edits.link(*p, RecordEdits::Place::ids(slot), *r));
        return r;
    };
    name(PC::SURNAME, rec::person::slot::SURNAMES, "Weber");
    for (const Made& m : forenames) {
        Ref<PA> g = name(PC::FORENAME, rec::person::slot::FORENAMES, m.text);
        g->type2 = static_cast<int8_t>(m.type);
        g->type4 = static_cast<int8_t>(m.knownAs);
        edits.change(*g);
    }
    while (p->user->size() <= rec::person::user::APPELLATION) p->user->add(PA::zerochar());
    p->user->set(rec::person::user::APPELLATION, String::fromUtf8(appellation));
    edits.change(*p);
    return pl;
}

/// The person's line as the lists show it (surnames, then forenames, known-as ones in quotes).
std::string personLine(PL& pl) {
    BZ bz(512);
    return str(PA::getFullName(pl, all(pl, PC::PERSON).at(0).get(), bz));
}

}  // namespace

// A nickname made in the window comes back from the program's own file as it was made: its type
// and its Known As (unset, yes, no or unknown), so the person's line does not change; beside the
// appellation too. The keywords under NICK are written only where a nickname is not known as
// "yes", which every NICK line gives.
TEST(GedcomReadsBack, NicknameAsItWasMade) {
    namespace ft = rec::code::forenametype;
    constexpr int YES = rec::code::knownas::YES, UNSET = rec::code::UNSET, NO = 2, UNKNOWN = 3;
    struct Case {
        const char* what;
        Ref<PL> made;
        Lines nickLines;
        const char* forenames;  // of the import
        const char* line;       // the person's line, made and imported
    };
    const Case cases[] = {
        {"nickname, Known As unset", madeInWindow({{"Anna Maria", 0, UNSET}, {"Annie", ft::NICKNAME, UNSET}}),
         {"2 NICK Annie", "3 _KNOWNAS UNSET"}, "[Anna 00] [Maria 00] [Annie 20]", "Weber, Anna Maria Annie"},
        {"nickname, Known As yes", madeInWindow({{"Anna Maria", 0, UNSET}, {"Annie", ft::NICKNAME, YES}}),
         {"2 NICK Annie"}, "[Anna 00] [Maria 00] [Annie 21]", "Weber, Anna Maria \"Annie\""},
        {"nicknames of every Known As", madeInWindow({{"Anna", 0, UNSET}, {"Annie", ft::NICKNAME, NO},
                                                      {"Nan", ft::NICKNAME, UNKNOWN}, {"Nancy", ft::NICKNAME, YES}}),
         {"2 NICK Annie Nan Nancy", "3 _KNOWNAS NO UNKNOWN YES"}, "[Anna 00] [Annie 22] [Nan 23] [Nancy 21]",
         "Weber, Anna Annie Nan \"Nancy\""},
        {"nickname and appellation",
         madeInWindow({{"Anna", 0, UNSET}, {"Annie", ft::NICKNAME, UNSET}}, "die Gute"),
         {"2 NICK Annie \"die Gute\"", "3 _KNOWNAS UNSET"}, "[Anna 00] [Annie 20]", "Weber, Anna Annie"},
        {"appellation alone", madeInWindow({{"Anna", 0, UNSET}}, "die Gute"), {"2 NICK \"die Gute\""},
         "[Anna 00]", "Weber, Anna"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(personLine(*c.made), c.line) << c.what;
        Lines first = exportStore(*c.made);
        Lines nick;
        for (const std::string& l : first)
            if (l.rfind("2 NICK", 0) == 0 || l.rfind("3 _KNOWNAS", 0) == 0) nick.push_back(l);
        EXPECT_EQ(nick, c.nickLines) << c.what;
        Ref<PL> once = importText(joined(first));
        std::string appellation = userLine(*all(*c.made, PC::PERSON).at(0), rec::person::user::APPELLATION);
        EXPECT_EQ(names(*once), std::string("titles: | forenames: ") + c.forenames + " | appellation: " + appellation)
            << c.what;
        EXPECT_EQ(personLine(*once), c.line) << c.what;
        EXPECT_EQ(comparable(exportStore(*once)), comparable(first)) << c.what;
    }

    // Another program's NICK line makes nicknames known as "yes", with or without keywords under it.
    for (const char* body : {"1 NAME Anna /Weber/\n2 NICK Annie", "1 NAME Anna /Weber/\n2 NICK Annie\n3 _KNOWNAS UNSET"}) {
        Ref<PL> other = importText(indi(body));
        EXPECT_EQ(names(*other), "titles: | forenames: [Anna 00] [Annie 21] | appellation: ") << body;
        EXPECT_EQ(personLine(*other), "Weber, Anna \"Annie\"") << body;
    }
    // In the program's own file a keyword that names no Known As leaves its nickname known as
    // "yes" and keeps the line in the person's notes.
    Ref<PL> own = importText("0 HEAD\n1 SOUR n/a\n2 NAME Stirpola Suite\n1 CHAR UTF-8\n0 @I1@ INDI\n"
                             "1 NAME Anna /Weber/\n2 NICK Annie Nan\n3 _KNOWNAS unset MAYBE\n0 TRLR\n");
    EXPECT_EQ(names(*own), "titles: | forenames: [Anna 00] [Annie 20] [Nan 21] | appellation: ");
    const PA& anna = *all(*own, PC::PERSON).at(0);
    ASSERT_EQ(anna.notes->size(), 1);
    EXPECT_EQ(str(anna.notes->get(0)), "INDI.NAME.NICK._KNOWNAS: unset MAYBE");
}

// Dates typed with every qualifier, with and without a narrative, as ranges and periods: each
// DATE line of the export keeps to the GEDCOM 5.5 grammar, and the second import and the third
// read the qualifier, the date and the narrative back as the first export wrote them.
TEST(GedcomReadsBack, DatesWithNarrativesKeepToTheGrammar) {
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
        const char* back;  // the dates read back: start first, start second | end first (a qualifier
                           // the DATE line has no word for from the line of the program's own)
    };
    const char* n = "about March, family bible";
    const Case cases[] = {
        {RB::EQU, "1850-03-04", "", 0, "", "", 0, "", "", "1:1850-03-04: 0:: | 0::"},
        {RB::EQU, "1850-03-04", n, 0, "", "", 0, "", "", "1:1850-03-04:about March, family bible 0:: | 0::"},
        {0, "1850--", "(family bible)", 0, "", "", 0, "", "", "1:1850--:(family bible) 0:: | 0::"},
        {RB::ABT, "1850-03-04", "", 0, "", "", 0, "", "", "2:1850-03-04: 0:: | 0::"},
        {RB::ABT, "1850-03-04", n, 0, "", "", 0, "", "", "2:1850-03-04:about March, family bible 0:: | 0::"},
        {RB::INT, "1850-03-04", "", 0, "", "", 0, "", "", "4:1850-03-04: 0:: | 0::"},
        {RB::INT, "1850-03-04", "about March", 0, "", "", 0, "", "", "4:1850-03-04:about March 0:: | 0::"},
        {RB::INT, "1850-03-", "a) b", 0, "", "", 0, "", "", "4:1850-03-:a) b 0:: | 0::"},
        {RB::SIM, "1850--", n, 0, "", "", 0, "", "", "3:1850--:about March, family bible 0:: | 0::"},
        {RB::EST, "1850--", n, 0, "", "", 0, "", "", "5:1850--:about March, family bible 0:: | 0::"},
        {RB::CNJ, "1850--", n, 0, "", "", 0, "", "", "6:1850--:about March, family bible 0:: | 0::"},
        {RB::BEF, "1850--", n, 0, "", "", 0, "", "", "7:1850--:about March, family bible 0:: | 0::"},
        {RB::AFT, "1850--", n, 0, "", "", 0, "", "", "8:1850--:about March, family bible 0:: | 0::"},
        {RB::TO, "1850--", n, 0, "", "", 0, "", "", "10:1850--:about March, family bible 0:: | 0::"},
        {RB::INC, "1850--", n, 0, "", "", 0, "", "", "11:1850--:about March, family bible 0:: | 0::"},
        {RB::NAR, "", "during the war", 0, "", "", 0, "", "", "13::during the war 0:: | 0::"},
        {RB::NAR, "", "(already)", 0, "", "", 0, "", "", "13::(already) 0:: | 0::"},
        {RB::AFT, "1850-06-", "", RB::BEF, "1852--", "", 0, "", "", "8:1850-06-: 7:1852--: | 0::"},
        {RB::AFT, "1850-06-", "at the earliest", RB::BEF, "1852--", "at the latest", 0, "", "",
         "8:1850-06-:at the earliest 7:1852--:at the latest | 0::"},
        {RB::AFT, "1900--", "", RB::NAR, "", "before the move", 0, "", "",
         "8:1900--: 13::before the move | 0::"},
        {RB::FRM, "1901-01-01", "", 0, "", "", RB::TO, "1905-12-31", "",
         "9:1901-01-01: 0:: | 10:1905-12-31:"},
        {RB::FRM, "1901-01-01", "from the lease", 0, "", "", RB::TO, "1905-12-31", "to its end",
         "9:1901-01-01:from the lease 0:: | 10:1905-12-31:to its end"},
        {RB::FRM, "1901--", "", 0, "", "", RB::NAR, "", "till the war", "9:1901--: 0:: | 13::till the war"},
    };
    for (const Case& c : cases) {
        Ref<PL> made = importText(indi("1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1800"));
        std::vector<Ref<PA>> globals = all(*made, PC::GLOBALEVENT);
        ASSERT_EQ(globals.size(), 1u);
        PA& g = *globals[0];
        RB& s = g.editSdp();
        s.date1type = static_cast<int8_t>(c.q1);
        s.date1 = String(c.d1).toCharArray();
        s.narrative1 = String(c.n1).toCharArray();
        s.date2type = static_cast<int8_t>(c.q2);
        s.date2 = String(c.d2).toCharArray();
        s.narrative2 = String(c.n2).toCharArray();
        RB& e = g.editEdp();
        e.date1type = static_cast<int8_t>(c.eq);
        e.date1 = String(c.e1).toCharArray();
        e.narrative1 = String(c.en).toCharArray();
        std::string what = std::to_string(c.q1) + " " + c.d1 + " " + c.n1;
        auto dates = [](PL& pl) {
            std::vector<Ref<PA>> v = all(pl, PC::GLOBALEVENT);
            if (v.size() != 1) return std::string("events: ") + std::to_string(v.size());
            const RB& a = *v[0]->sdp;
            const RB& b = *v[0]->edp;
            return std::to_string(a.date1type) + ":" + str(a.date1) + ":" + str(a.narrative1) + " " +
                   std::to_string(a.date2type) + ":" + str(a.date2) + ":" + str(a.narrative2) + " | " +
                   std::to_string(b.date1type) + ":" + str(b.date1) + ":" + str(b.narrative1);
        };
        Lines first = exportStore(*made);
        Ref<PL> once = importText(joined(first));
        Lines second = exportStore(*once);
        Ref<PL> twice = importText(joined(second));
        for (const Lines* l : {&first, &second})
            for (const std::string& line : *l)
                if (line.rfind("2 DATE ", 0) == 0) {
                    EXPECT_TRUE(isGedcom55Date(line.substr(7)) || interpretedWithoutPhrase(line.substr(7)))
                        << what << ": " << line;
                }
        std::string back = c.back;
        EXPECT_EQ(dates(*once), back) << what;
        EXPECT_EQ(dates(*twice), back) << what;
        EXPECT_TRUE(all(*once, PC::PERSON).at(0)->notes->size() == 0 && globals[0]->notes->size() == 0 &&
                    all(*once, PC::GLOBALEVENT).at(0)->notes->size() == 0)
            << what << ": the narrative is no note";
    }
}

// The checker itself: the forms of the GEDCOM 5.5 date grammar, and values outside it.
TEST(GedcomReadsBack, DateGrammarChecker) {
    for (const char* ok : {"4 MAR 1850", "MAR 1850", "1850", "877", "1674/75", "ABT 4 MAR 1850", "CAL 1850",
                           "EST 1850", "BEF 1850", "AFT JUN 1850", "BET 1850 AND 1852", "FROM 1901", "TO 1905",
                           "FROM 1 JAN 1901 TO 31 DEC 1905", "INT 4 MAR 1850 (about March)", "(family bible)",
                           "((already))", "@#DJULIAN@ 1700", "440 B.C."})
        EXPECT_TRUE(isGedcom55Date(ok)) << ok;
    for (const char* bad : {"ABT 4 MAR 1850 about March, family bible", "1850 (family bible)",
                            "INT FEB 1870 Candlemas", "(AFT 1900 before the move)x", "(war) AND 1918", "(a) (b)",
                            "ABT ", "5 1887", "INT 1850"})
        EXPECT_FALSE(isGedcom55Date(bad)) << bad;
}

// Pictures on persons, a family and an event (OBJE blocks as bourbon.ged holds them, one of two
// files) and an appellation typed in the window: after an export and an import the evidence
// records are as many as after the first import, and each picture's evidence has its description,
// its pictures (names, descriptions) and its links.
TEST(GedcomReadsBack, PicturesEvidenceComesBackAsOneRecord) {
    std::string ged =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 SEX M\n1 BIRT\n2 DATE 1601\n2 OBJE\n3 TITL Acte de naissance\n"
        "3 FILE actes/naissance.jpg\n4 FORM jpg\n3 FILE actes/transcription.pdf\n4 FORM pdf\n3 NOTE Registre\n"
        "1 OBJE\n2 TITL Louis XIII par Rubens\n2 FILE photos/Louis_XIII.jpg\n3 FORM jpg\n2 NOTE\n1 FAMS @F1@\n"
        "0 @I2@ INDI\n1 NAME Anne /Autriche/\n1 SEX F\n1 OBJE\n2 TITL Anne d'Autriche\n2 FILE photos/Anne.jpg\n"
        "3 FORM jpg\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 OBJE\n2 FILE photos/mariage.jpg\n2 TITL Le mariage\n"
        "1 OBJE\n2 FORM gif\n2 FILE photos/plan.gif\n2 TITL Le plan\n"
        "0 TRLR\n";
    Ref<PL> first = importText(ged);
    PA& louis = *all(*first, PC::PERSON).at(0);
    while (louis.user->size() <= rec::person::user::APPELLATION) louis.user->add(PA::zerochar());
    louis.user->set(rec::person::user::APPELLATION, String("Le Juste"));
    Lines exported = exportStore(*first);
    Ref<PL> second = importText(joined(exported));

    // Each owner's pictures' evidence: its description, its files, and who cites it.
    auto evidence = [](PL& pl) {
        std::vector<std::string> out;
        for (char16_t type : {PC::PERSON, PC::COUPLE, PC::GLOBALEVENT})
            for (const Ref<PA>& owner : all(pl, type))
                for (int i = 0; i < owner->evidid->size(); ++i) {
                    Ref<PA> q = pl.get(owner->evidid->get(i));
                    Ref<PA> v = q ? pl.get(q->fwdiid) : nullptr;
                    if (!v) continue;
                    std::string s = std::string(1, static_cast<char>(type)) + ": " + userLine(*v, 1) + " {";
                    if (const BB* files = v->idsIn(rec::globalevidence::slot::FILES))
                        for (int k = 0; k < files->size(); ++k)
                            if (Ref<PA> f = pl.get(files->get(k)))
                                s += " " + userLine(*f, rec::computerfile::user::ORIGINAL_NAME) + " (" +
                                     userLine(*f, rec::computerfile::user::DESCRIPTION) + ", type " +
                                     std::to_string(f->type2) + " " +
                                     userLine(*f, rec::computerfile::user::OTHER_FILE_TYPE) + ")";
                    s += " } cited " + std::to_string(v->refby->size()) + " notes " + std::to_string(v->notes->size());
                    out.push_back(s);
                }
        return out;
    };
    EXPECT_EQ(all(*second, PC::GLOBALEVIDENCE).size(), all(*first, PC::GLOBALEVIDENCE).size());
    EXPECT_EQ(all(*second, PC::PRIVATEEVIDENCE).size(), all(*first, PC::PRIVATEEVIDENCE).size());
    EXPECT_EQ(all(*second, PC::COMPUTERFILE).size(), all(*first, PC::COMPUTERFILE).size());
    EXPECT_EQ(evidence(*first).size(), 5u);
    // A picture of no format and no type (the wedding's) is written with the format its name
    // gives, which the import reads back as its format and type.
    std::vector<std::string> expected = evidence(*first);
    for (std::string& e : expected) {
        size_t at = e.find("(Le mariage, type 0 )");
        if (at != std::string::npos) e.replace(at, 21, "(Le mariage, type 1 JPG)");
    }
    EXPECT_EQ(evidence(*second), expected);
    EXPECT_EQ(userLine(*all(*second, PC::PERSON).at(0), rec::person::user::APPELLATION), "Le Juste");
    EXPECT_EQ(comparable(exportStore(*second)), comparable(exported)) << "the export of the export";
    // Every block of the export is a GEDCOM 5.5 multimedia link: one FILE each.
    int files = 0, blocks = 0;
    for (const std::string& l : exported) {
        if (l.find(" OBJE") == 1) ++blocks;
        if (l.find(" FILE ") == 1 && l[0] != '1') ++files;
    }
    EXPECT_EQ(files, 6);
    EXPECT_EQ(blocks, 6);
}

// bourbon.ged: its pictures' evidence records are as many after an export and an import as after
// its import.
TEST(GedcomReadsBack, BourbonEvidenceRecordsStayAsMany) {
    std::string source = std::string(STIRPOLA_TEST_DATA) + "/gedcom/bourbon.ged";
    Ref<PL> first = testing_support::importGedcomFile(source);
    Lines exported = exportStore(*first);
    Ref<PL> second = importText(joined(exported));
    size_t evidence = all(*first, PC::GLOBALEVIDENCE).size() + all(*first, PC::PRIVATEEVIDENCE).size();
    EXPECT_EQ(evidence, 127u);
    EXPECT_EQ(all(*second, PC::GLOBALEVIDENCE).size() + all(*second, PC::PRIVATEEVIDENCE).size(), evidence);
    EXPECT_EQ(all(*second, PC::COMPUTERFILE).size(), all(*first, PC::COMPUTERFILE).size());
}

// The lines the program's own export gives media a source holds (_MORE: the next block adds its
// picture to the same evidence; _EVID: the evidence's own description; _FNOTE: the notes below are
// the file's own) are read only in the program's own file: any other file's import reads its
// blocks as before, one evidence each, the lines kept among its notes as not understood.
TEST(GedcomReadsBack, SourcesMediaLinesOfTheOwnExportOnlyInItsOwnFile) {
    std::string body =
        "0 @S1@ SOUR\n1 TITL Registre\n"
        "1 OBJE\n2 FORM jpg\n2 TITL Recto\n2 FILE actes/recto.jpg\n2 _MORE\n"
        "1 OBJE\n2 FORM pdf\n2 TITL Transcription\n2 FILE actes/transcription.pdf\n2 _EVID Acte de baptême\n"
        "2 NOTE Cote 1168917\n2 _FNOTE\n2 NOTE Copie de 1920\n"
        "0 TRLR\n";
    auto evidence = [](PL& pl) {
        std::vector<std::string> out;
        for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE)) {
            std::string s = userLine(*v, rec::globalevidence::user::DESCRIPTION) + " |";
            for (int i = 0; i < v->notes->size(); ++i) s += " " + stirpola::testing_support::u8(v->notes->get(i));
            if (const BB* files = v->idsIn(rec::globalevidence::slot::FILES))
                for (int k = 0; k < files->size(); ++k)
                    if (Ref<PA> f = pl.get(files->get(k))) {
                        s += " {" + userLine(*f, rec::computerfile::user::DESCRIPTION) + ":";
                        for (int i = 0; i < f->notes->size(); ++i) s += " " + stirpola::testing_support::u8(f->notes->get(i));
                        s += "}";
                    }
            out.push_back(s);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    Ref<PL> own = importText("0 HEAD\n1 SOUR STIRPOLA\n2 NAME Stirpola Suite\n1 CHAR UTF-8\n" + body);
    EXPECT_EQ(evidence(*own), (std::vector<std::string>{
                                  "Acte de baptême | Cote 1168917 {Recto:} {Transcription: Copie de 1920}",
                                  "Registre |",
                              }));
    Ref<PL> foreign = importText("0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n" + body);
    EXPECT_EQ(evidence(*foreign),
              (std::vector<std::string>{
                  "Recto | UNRECOGNISED OBJE TAG: _MORE 2 _MORE {Recto:}",
                  "Registre |",
                  "Transcription | UNRECOGNISED OBJE TAG: _EVID 2 _EVID Acte de baptême Cote 1168917 UNRECOGNISED "
                  "OBJE TAG: _FNOTE 2 _FNOTE Copie de 1920 {Transcription:}",
              }));
}

// tests/app/gedcom/gedcom_source_citations_test.cpp - the citations a source holds of its own (the
// import gives a source one for each OBJE block of its SOUR record or of a citation of it) and a
// source's description come back from the GEDCOM export: a citation that says something of its own
// on a `_SOUR` block under the SOUR record, read only in the program's own file; a description that
// no line of the record gives on the record's TITL or `_DESC` line; the sources and archives below
// others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/gedcom/own_texts.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;
using stirpola::testing_support::TextRoundTrip;
using Lines = std::vector<std::string>;

namespace {

namespace QU = rec::privateevidence::user;
namespace VU = rec::globalevidence::user;

const char* const kOwnHead = "0 HEAD\n1 SOUR STIRPOLA\n2 NAME Stirpola Suite\n1 CHAR UTF-8\n";
const char* const kOtherHead = "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n";

/// The source described `description`; null for none.
Ref<PA> source(PL& pl, const std::string& description) {
    for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE))
        if (str(v->user->get(VU::DESCRIPTION)) == description) return v;
    return nullptr;
}

/// The citations a source holds, one line each: the cited source's description, then the page,
/// date, quality and notes of the citation.
Lines citationsOf(PL& pl, const PA& v) {
    Lines out;
    for (int i = 0; i < v.evidid->size(); ++i) {
        Ref<PA> q = pl.get(v.evidid->get(i));
        Ref<PA> w = q ? pl.get(q->fwdiid) : nullptr;
        if (!w) {
            out.push_back("(no citation)");
            continue;
        }
        std::string s = str(w->user->get(VU::DESCRIPTION)) + " | " + str(q->user->get(QU::REFERENCE)) +
                        " | " + str(q->sdp->date1) + " | " + std::to_string(q->gconfi) + " |";
        for (int k = 0; k < q->notes->size(); ++k) s += " " + str(q->notes->get(k));
        out.push_back(s);
    }
    return out;
}

/// A source of another program's file with three media of its own, which the import makes three
/// citations of the source's (an OBJE block of the SOUR record, two under a citation of it).
const char* const kThreeMedia =
    "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 BIRT\n2 DATE 1601\n2 SOUR @S1@\n3 PAGE f. 12\n"
    "3 OBJE\n4 TITL Acte de naissance\n4 FILE actes/naissance.jpg\n5 FORM jpg\n"
    "3 OBJE\n4 TITL Transcription\n4 FILE actes/transcription.pdf\n5 FORM pdf\n"
    "0 @S1@ SOUR\n1 TITL Registre de Fontainebleau\n"
    "1 OBJE\n2 TITL Couverture\n2 FILE actes/couverture.jpg\n3 FORM jpg\n"
    "0 TRLR\n";

}  // namespace

// Two of the three citations given a page, a date, a quality and notes (the third left as the
// import made it): the export writes those two as `_SOUR` blocks under the SOUR record (their
// media as SOUR records of their own), the third as the OBJE block it was; the program's own
// import gives the source its three citations back, and the export of that import is the export.
TEST(GedcomSourceCitations, ASourcesOwnCitationsComeBackWithTheirValues) {
    Ref<PL> first = importText(std::string(kOtherHead) + kThreeMedia);
    Ref<PA> registre = source(*first, "Registre de Fontainebleau");
    ASSERT_TRUE(registre);
    ASSERT_EQ(registre->evidid->size(), 3);
    struct Given {
        const char* page;
        const char* date;
        int quality;
        const char* note;
    };
    // The SOUR record's OBJE block comes after the citation's, which the INDI record gives first.
    const Given given[] = {{"f. 12 recto", "1601-09-27", 4, "Copie du curé"},
                           {"f. 12 verso", "", 2, "Transcrite en 1920"}};
    for (int i = 0; i < 2; ++i) {
        Ref<PA> q = first->get(registre->evidid->get(i));
        while (q->user->size() <= QU::REFERENCE) q->user->add(PA::zerochar());
        q->user->set(QU::REFERENCE, String::fromUtf8(given[i].page));
        q->editSdp().date1 = String::fromUtf8(given[i].date).toCharArray();
        q->gconfi = static_cast<int8_t>(given[i].quality);
        q->editNotes().add(String::fromUtf8(given[i].note));
        q->editNotes().add(String("second line"));
    }
    const Lines wanted = citationsOf(*first, *registre);
    ASSERT_EQ(wanted, (Lines{"Acte de naissance | f. 12 recto | 1601-09-27 | 4 | Copie du curé second line",
                             "Transcription | f. 12 verso |  | 2 | Transcrite en 1920 second line",
                             "Couverture |  |  | 0 |"}));

    const Lines exported = exportStore(*first);
    const Lines record = TextRoundTrip::record(exported, "0 @S" + std::to_string(registre->iid) + "@ SOUR");
    auto count = [&](const std::string& head) {
        return std::count_if(record.begin(), record.end(),
                             [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    };
    EXPECT_EQ(count("1 _SOUR @S"), 2) << joined(record);
    EXPECT_EQ(count("1 OBJE"), 1) << joined(record);
    EXPECT_EQ(count("2 PAGE f. 12 "), 2) << joined(record);
    EXPECT_EQ(count("2 QUAY "), 2) << joined(record);

    Ref<PL> second = importText(joined(exported));
    Ref<PA> back = source(*second, "Registre de Fontainebleau");
    ASSERT_TRUE(back);
    EXPECT_EQ(citationsOf(*second, *back), wanted);
    // Each cited source keeps its picture.
    for (const char* d : {"Acte de naissance", "Transcription", "Couverture"}) {
        Ref<PA> w = source(*second, d);
        ASSERT_TRUE(w) << d;
        EXPECT_EQ(w->idsIn(rec::globalevidence::slot::FILES)
                      ? w->idsIn(rec::globalevidence::slot::FILES)->size()
                      : 0,
                  1)
            << d;
    }
    EXPECT_EQ(all(*second, PC::GLOBALEVIDENCE).size(), all(*first, PC::GLOBALEVIDENCE).size());
    EXPECT_EQ(all(*second, PC::PRIVATEEVIDENCE).size(), all(*first, PC::PRIVATEEVIDENCE).size());
    EXPECT_EQ(comparable(exportStore(*second)), comparable(exported)) << "the export of the export";
}

// A citation under a SOUR record: the program's own `_SOUR` block gives the source a citation in its
// own file; another program's file (with a SOUR line there, or a `_SOUR` one) reads as before, each
// line kept among the source's notes as not understood, and the source holds no citation.
TEST(GedcomSourceCitations, ACitationUnderASourceRecordOnlyInTheOwnFile) {
    const std::string body =
        "0 @S1@ SOUR\n1 TITL Registre\n1 _SOUR @S2@\n2 PAGE f. 3\n2 QUAY 2\n2 NOTE Vue 14\n"
        "1 SOUR @S2@\n2 PAGE f. 4\n"
        "0 @S2@ SOUR\n1 TITL Table décennale\n0 TRLR\n";
    Ref<PL> own = importText(kOwnHead + body);
    Ref<PA> registre = source(*own, "Registre");
    ASSERT_TRUE(registre);
    EXPECT_EQ(citationsOf(*own, *registre), (Lines{"Table décennale | f. 3 |  | 3 | Vue 14"}));
    Lines notes;
    for (int i = 0; i < registre->notes->size(); ++i) notes.push_back(str(registre->notes->get(i)));
    EXPECT_EQ(notes, (Lines{"UNRECOGNISED SOUR TAG: SOUR in 1/S1", "1 SOUR @S2@"}));

    Ref<PL> other = importText(kOtherHead + body);
    registre = source(*other, "Registre");
    ASSERT_TRUE(registre);
    EXPECT_EQ(registre->evidid->size(), 0);
    notes.clear();
    for (int i = 0; i < registre->notes->size(); ++i) notes.push_back(str(registre->notes->get(i)));
    EXPECT_EQ(notes, (Lines{"UNRECOGNISED SOUR TAG: _SOUR in 1/S1", "1 _SOUR @S2@",
                            "UNRECOGNISED SOUR TAG: SOUR in 1/S1", "1 SOUR @S2@"}));
}

// Sources that cite each other and themselves on `_SOUR` blocks (a loop a damaged file may hold):
// each export writes every citation once, and the round trip settles.
TEST(GedcomSourceCitations, SourcesCitingEachOtherAndThemselvesSettle) {
    TextRoundTrip trip(std::string(kOwnHead) +
                       "0 @S1@ SOUR\n1 TITL Registre\n1 _SOUR @S1@\n2 PAGE f. 1\n1 _SOUR @S2@\n2 PAGE f. 2\n"
                       "0 @S2@ SOUR\n1 TITL Table\n1 _SOUR @S1@\n2 NOTE Vue 3\n0 TRLR\n");
    for (PL* pl : {trip.first.get(), trip.second.get()}) {
        EXPECT_EQ(citationsOf(*pl, *source(*pl, "Registre")),
                  (Lines{"Registre | f. 1 |  | 0 |", "Table | f. 2 |  | 0 |"}));
        EXPECT_EQ(citationsOf(*pl, *source(*pl, "Table")), (Lines{"Registre |  |  | 0 | Vue 3"}));
    }
    EXPECT_EQ(std::count_if(trip.exported.begin(), trip.exported.end(),
                            [](const std::string& l) { return l.rfind("1 _SOUR ", 0) == 0; }),
              3);
    EXPECT_EQ(comparable(trip.again), comparable(trip.exported));
}

// The description of a source of no document title, after an export and the program's own import:
// typed over the one the import made (a SOUR record of no TITL, an OBJE record's), it comes back on
// a `_DESC` line; as the import made it (of a note, of an OBJE record's file it did not take in),
// it is written on no line of its own and made again. In every case the export of that import is
// the export.
TEST(GedcomSourceCitations, ADescriptionOfASourceOfNoTitleComesBack) {
    const std::string body =
        "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 SOUR @S1@\n1 SOUR @S2@\n1 OBJE @M1@\n"
        "0 @I2@ INDI\n1 NAME Anne /Autriche/\n1 SOUR @S1@\n1 OBJE @M2@\n"
        "0 @S1@ SOUR\n1 DATA\n2 EVEN DEAT, MARR, BIRT\n"
        "0 @S2@ SOUR\n1 NOTE Registre paroissial de Fontainebleau\n"
        "0 @M1@ OBJE\n1 FILE c:\\pics\\louis.jpg\n"
        "0 @M2@ OBJE\n1 FILE c:\\pics\\anne.jpg\n0 TRLR\n";
    Ref<PL> first = importText(kOtherHead + body);
    auto previd = [](PL& pl, const std::string& xref) -> Ref<PA> {
        for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE))
            for (int i = 0; i < v->previds->size(); ++i)
                if (str(v->previds->get(i)) == xref) return v;
        return nullptr;
    };
    ASSERT_TRUE(previd(*first, "S1") && previd(*first, "M2"));
    // One of them longer than many lines (written on CONC lines below its own).
    std::string longer = "Typed for S1";
    while (longer.size() < 10000) longer += " et suivantes";
    previd(*first, "S1")->user->set(VU::DESCRIPTION, String::fromUtf8(longer));
    previd(*first, "M2")->user->set(VU::DESCRIPTION, String("Typed for M2"));
    auto descriptions = [](PL& pl) {
        Lines out;
        for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE))
            out.push_back(str(v->user->get(VU::DESCRIPTION)));
        std::sort(out.begin(), out.end());
        return out;
    };
    const Lines wanted = descriptions(*first);
    ASSERT_EQ(wanted,
              (Lines{"Registre paroissial de Fontainebleau", "Typed for M2", longer, "c:\\pics\\louis.jpg"}));
    const Lines exported = exportStore(*first);
    EXPECT_EQ(std::count_if(exported.begin(), exported.end(),
                            [](const std::string& l) { return l.rfind("1 _DESC ", 0) == 0; }),
              2)
        << joined(exported);
    Ref<PL> second = importText(joined(exported));
    EXPECT_EQ(descriptions(*second), wanted);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(exported)) << "the export of the export";
}

// A person's picture goes out as an OBJE block under the person, which has no line for its
// source's choices and dates nor for its file's dates, and whose FORM gives the file's type. A picture whose
// source holds any of them has a source record of its own, which carries them; a file's dates, and a type its
// FORM does not give, go on the program's own lines in its block. Each comes back to its record, and the
// export of that import is the export.
TEST(GedcomSourceCitations, APicturesSourceChoicesAndDatesAndItsFilesDatesComeBack) {
    const std::string ged =
        std::string(kOtherHead) +
        "0 @I1@ INDI\n1 NAME John /Lee/\n1 OBJE\n2 FILE john.jpg\n2 FORM jpg\n2 TITL John\n"
        "0 TRLR\n";
    auto ca = [](const char* s) { return String(s).toCharArray(); };
    const RB dates(RB::ABT, ca("1850-03-12"), ca("start"), RB::BEF, ca("1851-04-"), ca("start second"));
    for (bool sourceValues : {true, false}) {
        SCOPED_TRACE(sourceValues ? "the source's choices and dates" : "the file's dates alone");
        Ref<PL> first = importText(ged);
        ASSERT_EQ(all(*first, PC::GLOBALEVIDENCE).size(), 1u);
        ASSERT_EQ(all(*first, PC::COMPUTERFILE).size(), 1u);
        PA& v = *all(*first, PC::GLOBALEVIDENCE).front();
        if (sourceValues) {
            for (const owntexts::OwnCode* c : owntexts::codesOfType(PC::GLOBALEVIDENCE))
                owntexts::setValue(v, *c, owntexts::importedCode(*c) == 2 ? 3 : 2);
            v.editSdp() = dates;
        }
        all(*first, PC::COMPUTERFILE).front()->editSdp() = dates;
        // (a type chosen against the file's format, which FORM gives the import)
        all(*first, PC::COMPUTERFILE).front()->type2 = rec::code::filetype::OTHER;
        const Lines exported = exportStore(*first);
        // Where the source holds nothing the block does not carry, the picture stays the person's
        // block and no source record is written.
        const bool recorded = std::any_of(exported.begin(), exported.end(), [](const std::string& l) {
            return l.rfind("0 @S", 0) == 0 && l.size() > 5 && l.compare(l.size() - 5, 5, " SOUR") == 0;
        });
        EXPECT_EQ(recorded, sourceValues);
        Ref<PL> second = importText(joined(exported));
        ASSERT_EQ(all(*second, PC::GLOBALEVIDENCE).size(), 1u);
        ASSERT_EQ(all(*second, PC::COMPUTERFILE).size(), 1u);
        PA& back = *all(*second, PC::GLOBALEVIDENCE).front();
        for (const owntexts::OwnCode* c : owntexts::codesOfType(PC::GLOBALEVIDENCE))
            EXPECT_EQ(owntexts::valueOf(back, *c), owntexts::valueOf(v, *c)) << c->tag;
        EXPECT_TRUE(owntexts::sameDates(back, v));
        EXPECT_TRUE(owntexts::sameDates(*all(*second, PC::COMPUTERFILE).front(),
                                        *all(*first, PC::COMPUTERFILE).front()));
        EXPECT_EQ(all(*second, PC::COMPUTERFILE).front()->type2, rec::code::filetype::OTHER);
        EXPECT_EQ(str(back.user->get(VU::DESCRIPTION)), "John");
        EXPECT_EQ(comparable(exportStore(*second)), comparable(exported)) << "the export of the import";
    }
}

namespace {

/// The lines of the citation block whose PAGE line is `page` (its SOUR or `_SOUR` line first).
Lines citationBlock(const Lines& file, const std::string& page) {
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i].substr(2) != "PAGE " + page) continue;
        size_t from = i;
        while (from > 0 && file[from].rfind(std::to_string(file[i][0] - '0' - 1) + " ", 0) != 0) --from;
        Lines block{file[from]};
        for (size_t k = from + 1; k < file.size() && file[k][0] > file[from][0]; ++k)
            block.push_back(file[k]);
        return block;
    }
    return {};
}

/// A citation's status, weight, confidence, GEDCOM confidence and date entered, as one text.
std::string valuesOf(const PA& q) {
    const RB& d = *q.sdp;
    return std::to_string(q.type3) + "/" + std::to_string(q.type2) + "/" + std::to_string(q.confi) + "/" +
           std::to_string(q.gconfi) + " | " + std::to_string(d.date1type) + "/" + str(d.date1) + "/" +
           str(d.narrative1) + "/" + std::to_string(d.date2type) + "/" + str(d.date2) + "/" +
           str(d.narrative2);
}

}  // namespace

// A citation's status, weight and confidence, its GEDCOM confidence where QUAY has no value for it
// (unknown) and its date entered (qualifiers, dates and narratives) come back from the export, each
// on a line of its own only where the standard lines do not give it back: a citation as the import
// makes it, or one whose date box was left empty ("--"), writes none. So does a source's own
// citation (a `_SOUR` block, which a status alone makes of a citation of the source's media). The
// export of that import is the export; another program's file takes none of those lines.
TEST(GedcomSourceCitations, ACitationsStatusWeightConfidenceAndDateComeBack) {
    namespace weight = rec::code::evidweight;
    auto t = [](const char* s) { return String::fromUtf8(s).toCharArray(); };
    const struct Case {
        int status, weight, confidence, gedcom;
        RB entered;
        Lines written, notWritten;
    } cases[] = {
        {0, 0, 0, 0, RB(), {}, {"_CSTAT", "_WGHT", "_CCONF", "_GCONF", "_DATES", "QUAY", "DATA"}},
        {3,
         weight::POSITIVE,
         6,
         4,
         RB(),
         {"_CSTAT 3", "_WGHT 1", "_CCONF 6", "QUAY 3"},
         {"_GCONF", "_DATES"}},
        {0, 0, 0, 5, RB(), {"_GCONF 5"}, {"QUAY", "_CSTAT", "_WGHT", "_CCONF"}},
        {1, 0, 0, 0, RB(0, t("--"), t(""), 0, t("--"), t("")), {"_CSTAT 1"}, {"_DATES", "DATA"}},
        {0,
         weight::UNKNOWN,
         0,
         2,
         RB(RB::ABT, t("1850-03-12"), t("d'après le curé"), 0, t(""), t("")),
         {"_WGHT 3", "QUAY 1", "DATE"},
         {"_DATES"}},
        {2,
         0,
         7,
         0,
         RB(RB::ABT, t("1850-03-12"), t("au baptême"), RB::BEF, t("1851-04-"), t("au plus tard")),
         {"_CSTAT 2", "_CCONF 7", "_DATES 2/1850-03-12/7/1851-04-/0//0/", "_NARR1 au baptême",
          "_NARR2 au plus tard"},
         {}},
    };
    std::string body = "0 @I1@ INDI\n1 NAME Louis /Capet/\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        body += "1 SOUR @S1@\n2 PAGE case " + std::to_string(i) + "\n";
    body +=
        "0 @S1@ SOUR\n1 TITL Registre\n1 OBJE\n2 TITL Couverture\n2 FILE actes/couverture.jpg\n3 FORM jpg\n";
    body += "0 TRLR\n";
    Ref<PL> first = importText(kOtherHead + body);
    Ref<PA> person = all(*first, PC::PERSON).front();
    ASSERT_EQ(person->evidid->size(), static_cast<int>(std::size(cases)));
    Lines wanted;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Ref<PA> q = first->get(person->evidid->get(static_cast<int>(i)));
        q->type3 = static_cast<int8_t>(c.status);
        q->type2 = static_cast<int8_t>(c.weight);
        q->confi = static_cast<int8_t>(c.confidence);
        q->gconfi = static_cast<int8_t>(c.gedcom);
        q->editSdp() = c.entered;
        wanted.push_back(valuesOf(*q));
    }
    // The source's own citation of its media, given a status.
    Ref<PA> registre = source(*first, "Registre");
    ASSERT_TRUE(registre);
    ASSERT_EQ(registre->evidid->size(), 1);
    first->get(registre->evidid->get(0))->type3 = 3;

    const Lines exported = exportStore(*first);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const Lines block = citationBlock(exported, "case " + std::to_string(i));
        ASSERT_FALSE(block.empty());
        auto holds = [&](const std::string& what) {
            return std::any_of(block.begin(), block.end(),
                               [&](const std::string& l) { return l.find(" " + what) == 1; });
        };
        for (const std::string& w : cases[i].written) EXPECT_TRUE(holds(w)) << w << "\n" << joined(block);
        for (const std::string& w : cases[i].notWritten) EXPECT_FALSE(holds(w)) << w << "\n" << joined(block);
    }
    const Lines record = TextRoundTrip::record(exported, "0 @S" + std::to_string(registre->iid) + "@ SOUR");
    EXPECT_NE(std::find(record.begin(), record.end(), "2 _CSTAT 3"), record.end()) << joined(record);

    Ref<PL> second = importText(joined(exported));
    Ref<PA> back = all(*second, PC::PERSON).front();
    ASSERT_EQ(back->evidid->size(), static_cast<int>(std::size(cases)));
    Lines got;
    for (int i = 0; i < back->evidid->size(); ++i)
        got.push_back(valuesOf(*second->get(back->evidid->get(i))));
    // (an empty date box's "--" is no date)
    wanted[3] = "1/0/0/0 | 0///0//";
    EXPECT_EQ(got, wanted);
    Ref<PA> registreBack = source(*second, "Registre");
    ASSERT_TRUE(registreBack);
    ASSERT_EQ(registreBack->evidid->size(), 1);
    EXPECT_EQ(second->get(registreBack->evidid->get(0))->type3, 3);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(exported)) << "the export of the export";

    // Another program's file: the lines are reported among the citation's notes, its values unset.
    Ref<PL> other = importText(std::string(kOtherHead) +
                               "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 SOUR @S1@\n2 _CSTAT 3\n2 _WGHT 1\n"
                               "2 _CCONF 6\n2 _GCONF 5\n0 @S1@ SOUR\n1 TITL Registre\n0 TRLR\n");
    Ref<PA> q = other->get(all(*other, PC::PERSON).front()->evidid->get(0));
    EXPECT_EQ(valuesOf(*q), "0/0/0/0 | 0///0//");
    Lines notes;
    for (int i = 0; i < q->notes->size(); ++i) notes.push_back(str(q->notes->get(i)));
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& l) { return l.rfind("UNRECOGNISED SOUR TAG: _", 0) == 0; }),
              4)
        << joined(notes);
}

// Sources grouped under a source and archives held under an archive (the editors' sub-record
// panels) come back below the same records in the same order, read from the program's own file
// alone; a record named below itself is left out and told in the load report.
TEST(GedcomSourceCitations, SourcesAndArchivesBelowOthersComeBack) {
    Ref<PL> first = importText(std::string(kOtherHead) +
                               "0 @S1@ SOUR\n1 TITL Census\n0 @S2@ SOUR\n1 TITL Census 1851\n0 @S3@ SOUR\n"
                               "1 TITL Census 1841\n0 @S4@ SOUR\n1 TITL Parish\n"
                               "0 @R1@ REPO\n1 NAME National\n0 @R2@ REPO\n1 NAME County office\n0 TRLR\n");
    auto titled = [](PL& pl, char16_t type, const char* title) -> Ref<PA> {
        for (const Ref<PA>& r : all(pl, type))
            if (str(r->user->get(rec::MAIN_TEXT)) == title) return r;
        return nullptr;
    };
    RecordEdits edits(*first, nullptr);
    ASSERT_TRUE(edits.linkSub(*titled(*first, PC::GLOBALEVIDENCE, "Census"),
                              *titled(*first, PC::GLOBALEVIDENCE, "Census 1851")));
    ASSERT_TRUE(edits.linkSub(*titled(*first, PC::GLOBALEVIDENCE, "Census"),
                              *titled(*first, PC::GLOBALEVIDENCE, "Census 1841")));
    ASSERT_TRUE(edits.linkSub(*titled(*first, PC::ARCHIVE, "County office"),
                              *titled(*first, PC::ARCHIVE, "National")));
    auto tree = [&](PL& pl) {
        Lines out;
        for (char16_t type : {PC::GLOBALEVIDENCE, PC::ARCHIVE})
            for (const Ref<PA>& r : all(pl, type)) {
                std::string l = str(r->user->get(rec::MAIN_TEXT)) + " up [";
                if (int up = r->peekIntValue(RecordEdits::parentSlot(type)))
                    l += str(pl.get(up)->user->get(rec::MAIN_TEXT));
                l += "] below [";
                const BB* subs = r->idsIn(RecordEdits::subSlot(type));
                for (int i = 0; subs && i < subs->size(); ++i)
                    l += str(pl.get(subs->get(i))->user->get(rec::MAIN_TEXT)) + ";";
                out.push_back(l + "]");
            }
        std::sort(out.begin(), out.end());
        return out;
    };
    const Lines once = exportStore(*first);
    Ref<PL> second = importText(joined(once));
    EXPECT_EQ(tree(*second), tree(*first));
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));

    // Another program's lines are no links; a record named below itself is refused and told.
    Ref<PL> other =
        importText(std::string(kOtherHead) +
                   "0 @S1@ SOUR\n1 TITL Census\n1 _SUBREC @S2@\n0 @S2@ SOUR\n1 TITL Census 1851\n0 TRLR\n");
    EXPECT_EQ(titled(*other, PC::GLOBALEVIDENCE, "Census")->idsIn(rec::globalevidence::slot::GROUPED),
              nullptr);
    Ref<PL> self = importText(std::string(kOwnHead) +
                              "0 @S1@ SOUR\n1 TITL Census\n1 _SUBREC @S1@\n1 _UPREC @S1@\n0 TRLR\n");
    Ref<PA> census = titled(*self, PC::GLOBALEVIDENCE, "Census");
    ASSERT_TRUE(census);
    EXPECT_EQ(census->peekIntValue(rec::globalevidence::slot::PARENT_EVIDENCE), 0);
    EXPECT_TRUE(!census->idsIn(rec::globalevidence::slot::GROUPED) ||
                census->idsIn(rec::globalevidence::slot::GROUPED)->size() == 0);
    int told = 0;
    for (int i = 0; self->loaderr && i < self->loaderr->size(); ++i)
        told += str(self->loaderr->get(i)).rfind("RECORD NAMED BELOW ITSELF, LINK LEFT OUT: ", 0) == 0;
    EXPECT_EQ(told, 2);
}

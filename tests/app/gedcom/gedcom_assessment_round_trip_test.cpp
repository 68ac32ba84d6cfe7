// tests/app/gedcom/gedcom_assessment_round_trip_test.cpp - a source's assessment and a citation's
// relevance, which the export writes after the notes behind "Evidence Assessment: ", come back into
// their own lists from the program's own export (a source record, a picture's block, a citation), and
// stay notes in another program's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::linesOf;
using stirpola::testing_support::str;
using Lines = std::vector<std::string>;

namespace {

namespace ve = rec::globalevidence::slot;
namespace qe = rec::privateevidence::slot;

Ref<BP> listOf(const Lines& lines) {
    auto bp = make<BP>();
    for (const std::string& l : lines) bp->add(String::fromUtf8(l));
    return bp;
}

/// A person citing a source (with a page), a picture of the person, and the source's record.
const std::string kFile =
    "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 SOUR @S1@\n2 PAGE folio 12\n"
    "1 OBJE\n2 TITL Louis XIII par Rubens\n2 FILE photos/Louis_XIII.jpg\n3 FORM jpg\n"
    "0 @S1@ SOUR\n1 TITL Registre paroissial\n1 NOTE Cote 1168917\n0 TRLR\n";

/// The evidence of a store: the source, the picture's evidence and the citation of the source.
struct Evidence {
    Ref<PA> source, picture, citation;
    explicit Evidence(PL& pl) {
        for (const Ref<PA>& v : all(pl, PC::GLOBALEVIDENCE))
            (str(v->user->get(rec::globalevidence::user::DESCRIPTION)) == "Registre paroissial" ? source : picture) = v;
        for (const Ref<PA>& q : all(pl, PC::PRIVATEEVIDENCE))
            if (source && q->fwdiid == source->iid) citation = q;
    }
    bool whole() const { return source && picture && citation; }
};

}  // namespace

// Each text, one line or several (a blank line, leading and trailing blanks, a line of 10,000
// characters, a line that reads like the label), given to the source, the picture's evidence and
// the citation, with and without notes of their own: the export loaded again gives each its
// assessment or relevance and its notes as they were, and the export of that is the export.
TEST(GedcomAssessmentRoundTrip, OwnExportGivesAssessmentAndRelevanceBack) {
    const std::string longLine(10000, 'x');
    const struct Case {
        const char* name;
        Lines text;
        bool notes;
    } cases[] = {
        {"one line", {"Reliable for baptisms"}, false},
        {"one line after notes", {"Reliable for baptisms"}, true},
        {"several lines", {"First line", "", "  indented, ends in blanks  ", longLine, "Evidence Assessment: twice"}, true},
        {"several lines, no notes", {"", "after a blank first line", "last"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PL> first = importText(kFile);
        Evidence e(*first);
        ASSERT_TRUE(e.whole());
        e.source->setObj(ve::ASSESSMENT, listOf(c.text));
        e.picture->setObj(ve::ASSESSMENT, listOf(c.text));
        e.citation->setObj(qe::RELEVANCE, listOf(c.text));
        e.source->editNotes().removeAll();
        e.picture->editNotes().removeAll();
        if (c.notes)
            for (const Ref<PA>& r : {e.source, e.picture, e.citation}) {
                r->editNotes().removeAll();
                r->editNotes().add(String("a note of its own"));
                r->editNotes().add(String("and its second line"));
            }
        const Lines notes = c.notes ? Lines{"a note of its own", "and its second line"} : Lines{};

        const Lines once = exportStore(*first);
        Ref<PL> second = importText(joined(once));
        Evidence back(*second);
        ASSERT_TRUE(back.whole());
        EXPECT_EQ(linesOf(back.source->linesIn(ve::ASSESSMENT)), c.text) << "the source's assessment";
        EXPECT_EQ(linesOf(back.picture->linesIn(ve::ASSESSMENT)), c.text) << "the picture's assessment";
        EXPECT_EQ(linesOf(back.citation->linesIn(qe::RELEVANCE)), c.text) << "the citation's relevance";
        EXPECT_EQ(linesOf(back.source->notes.ifHeld()), notes);
        EXPECT_EQ(linesOf(back.picture->notes.ifHeld()), notes);
        EXPECT_EQ(linesOf(back.citation->notes.ifHeld()), notes);
        EXPECT_EQ(all(*second, PC::GLOBALEVIDENCE).size(), 2u) << "the picture stays the person's block";
        EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    }
}

// Another program's notes that begin with the label stay notes: only the program's own export
// (its source system named in the header) writes the label for an assessment.
TEST(GedcomAssessmentRoundTrip, AnotherProgramsLabelledNotesStayNotes) {
    const std::string ged =
        "0 HEAD\n1 SOUR OTHER\n2 NAME Another Program\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Louis /Capet/\n1 SOUR @S1@\n2 NOTE Evidence Assessment: cited twice\n"
        "1 OBJE\n2 TITL Louis XIII par Rubens\n2 FILE photos/Louis_XIII.jpg\n2 NOTE Evidence Assessment: painted\n"
        "0 @S1@ SOUR\n1 TITL Registre paroissial\n1 NOTE Cote 1168917\n2 CONT Evidence Assessment: reliable\n0 TRLR\n";
    Ref<PL> pl = importText(ged);
    Evidence e(*pl);
    ASSERT_TRUE(e.whole());
    EXPECT_EQ(linesOf(e.source->notes.ifHeld()), (Lines{"Cote 1168917", "Evidence Assessment: reliable"}));
    EXPECT_EQ(linesOf(e.picture->notes.ifHeld()), Lines{"Evidence Assessment: painted"});
    EXPECT_EQ(linesOf(e.citation->notes.ifHeld()), Lines{"Evidence Assessment: cited twice"});
    EXPECT_EQ(e.source->linesIn(ve::ASSESSMENT), nullptr);
    EXPECT_EQ(e.picture->linesIn(ve::ASSESSMENT), nullptr);
    EXPECT_EQ(e.citation->linesIn(qe::RELEVANCE), nullptr);
}

// A citation whose date box was left empty ("--", what an empty date box saves) has no date to
// give: the export writes no DATA line for it, and one with a date its DATA and DATE lines.
TEST(GedcomAssessmentRoundTrip, ACitationWithoutADateHasNoDataLine) {
    for (const char* date : {"--", "", "1638-09-05"}) {
        SCOPED_TRACE(date);
        Ref<PL> pl = importText(kFile);
        Evidence e(*pl);
        ASSERT_TRUE(e.whole());
        e.citation->editSdp().date1 = String(date).toCharArray();
        const Lines file = exportStore(*pl);
        const Lines cited = stirpola::testing_support::TextRoundTrip::record(file, "0 @I");
        const bool dated = std::string(date).size() > 2;
        Lines data;
        for (size_t i = 0; i < cited.size(); ++i)
            if (cited[i] == "2 DATA") data = {cited[i], i + 1 < cited.size() ? cited[i + 1] : "<end>"};
        EXPECT_EQ(data, dated ? Lines({"2 DATA", "3 DATE 5 SEP 1638"}) : Lines()) << "the citation's DATA block";
    }
}

// tests/app/gedcom/RW_source_note_readers_test.cpp - SOUR, REPO, NOTE, CSTA and MSTA records read into a store.
#include <gtest/gtest.h>

#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;

namespace {

// An absent list comes back as an empty vector, so a check against expected text fails as a plain
// mismatch instead of dereferencing null. It also means these comparisons cannot tell a missing
// list from an empty one.
std::vector<std::string> lines(const vexomir::Ref<vexomir::BP>& l) {
    return l ? Bound::text(*l) : std::vector<std::string>{};
}

// Reads one entry of the DETAILS list by its fixed position. There is no null check: the record
// must already hold that list, and the tests index it up to 15.
std::string doc(PA& ev, int k) {
    return u8(ev.getObjLines(rec::globalevidence::slot::DETAILS)->get(k));
}

}  // namespace

// Two sources differ only in how their title goes on, and the first also spreads its publication
// data over both levels. Level-1 lines (VOL, EDTN) and lines below PUBL (DATE, TYPE, ISSU) fill
// the same details list, each at its own position.
TEST(RWSource, DocumentDetailsTitleAuthorAndPublication) {
    Bound b;
    b.feed({{"0 @S1@ SOUR", "1 TITL A", "2 CONC BC", "1 AUTH Smith", "2 ABBR Sm", "1 PUBL Town", "2 NAME Press",
             "2 DATE 1900", "2 TYPE Book", "2 ISSU 4", "1 VOL 3", "1 EDTN 2nd", "1 PERI Monthly", "1 CALN 12/a",
             "1 UID xyz", "1 _HTML x"},
            {"0 @S2@ SOUR", "1 TITL A", "2 CONT BC"}});
    auto s1 = b.byXref("S1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(doc(*s1, 5), "ABC");
    EXPECT_EQ(user(*s1, rec::globalevidence::user::DESCRIPTION), "ABC");
    // ABBR below AUTH has no position of its own: it is appended to the author's line behind a
    // label.
    EXPECT_EQ(doc(*s1, 6), "Smith ABBR: Sm");
    EXPECT_EQ(doc(*s1, 0), "1900");
    EXPECT_EQ(doc(*s1, 4), "/Book");
    EXPECT_EQ(doc(*s1, 15), "4");
    EXPECT_EQ(doc(*s1, 14), "3");
    EXPECT_EQ(doc(*s1, 7), "2nd");
    EXPECT_EQ(user(*s1, rec::globalevidence::user::ARCHIVE_LOCATION), "12/a");
    // The PUBL value at once, its NAME after every other notes line of the record.
    EXPECT_EQ(lines(s1->notes.ref()), (std::vector<std::string>{"Town", "SOUR.PERI: Monthly", "Press"}));
    // The description is a single line, so CONT joins with a blank where CONC joins with none: "A"
    // and "BC" give "A BC" here and "ABC" in S1.
    EXPECT_EQ(user(*b.byXref("S2"), 1), "A BC");
    // Nothing reported for a clean record (title line, empty line only).
    EXPECT_EQ(b.report().size(), 2u);
}

// Three sources cover the three outcomes of TYPE: a kind with its own code, a word the reader has
// no code for, and a word that is coded and kept as text as well.
TEST(RWSource, TextBlocksAssessmentTypeAndQuality) {
    Bound b;
    b.feed({{"0 @S1@ SOUR", "1 TEXT first", "2 CONT more", "1 CENS", "2 DATE 1881", "2 LINE 12", "1 DATA",
             "2 EVEN BIRT, DEAT", "3 DATE 1850", "3 PLAC Leeds", "2 AGNC Parish", "1 TYPE interview", "1 QUAY 2",
             "1 _OTHER x", "1 _OTHER y"},
            {"0 @S2@ SOUR", "1 TYPE Census", "1 QUAY 9"},
            {"0 @S3@ SOUR", "1 TYPE manuscript"}});
    auto s1 = b.byXref("S1");
    // The CENS block follows the TEXT block behind one empty line. Its lines carry their path as a
    // label, while TEXT and its CONT line stay bare.
    EXPECT_EQ(lines(s1->getObjLines(rec::globalevidence::slot::TRANSCRIPTION)),
              (std::vector<std::string>{"first", "more", "", "CENS.DATE: 1881", "CENS.LINE: 12"}));
    // DATA's lines go to the assessment in file order. EVEN and the DATE and PLAC below it are
    // stored as bare values; AGNC gets a label.
    EXPECT_EQ(lines(s1->getObjLines(rec::globalevidence::slot::ASSESSMENT)),
              (std::vector<std::string>{"BIRT, DEAT", "1850", "Leeds", "Responsible Agency: Parish"}));
    EXPECT_EQ(s1->type2, rec::code::evidsource::INTERVIEW);
    EXPECT_EQ(user(*s1, rec::globalevidence::user::OTHER_SOURCE), "");
    // The stored confidence is the QUAY value plus one, which leaves 0 free to mean unset: QUAY 2
    // is stored as 3.
    EXPECT_EQ(s1->gconfi, 3);
    // Each _OTHER value is appended with a blank in front, so two lines give " x y" with a leading
    // blank.
    EXPECT_EQ(user(*s1, rec::globalevidence::user::SPECIFICS), " x y");
    auto s2 = b.byXref("S2");
    EXPECT_EQ(s2->type2, rec::code::evidsource::OTHER);
    EXPECT_EQ(user(*s2, rec::globalevidence::user::OTHER_SOURCE), "Census");
    // A quality outside 0..3 is unset, never an index past the value list.
    EXPECT_EQ(s2->gconfi, 0);
    auto s3 = b.byXref("S3");
    EXPECT_EQ(s3->type2, rec::code::evidsource::DOCUMENTATION);
    EXPECT_EQ(user(*s3, rec::globalevidence::user::OTHER_SOURCE), "manuscript");
}

// S1 points to R1 before the REPO record is read, so the archive is first made by the pointer and
// named later by its own record. The second REPO line has no pointer and leaves the link to R1 in
// place.
TEST(RWSource, RepositoryLinkAndReports) {
    Bound b;
    b.feed({{"0 @S1@ SOUR", "1 REPO @R1@", "2 CALN 42", "3 MEDI Film", "2 _XX y", "1 REPO", "1 _XYZ v", "2 CONC w",
             "1 FOOT f", "2 COMP", "3 CONT c", "3 BAD z"},
            {"0 @R1@ REPO", "1 NAME Archive"}});
    auto s1 = b.byXref("S1");
    auto r1 = b.byXref("R1");
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->type, PC::ARCHIVE);
    // The link is kept at both ends: the source's fwdiid names the archive and the archive's refby
    // names the source. Code that changes one end must change the other.
    EXPECT_EQ(s1->fwdiid, r1->iid);
    EXPECT_EQ(r1->refby->get(0), s1->iid);
    EXPECT_EQ(user(*s1, rec::globalevidence::user::ARCHIVE_LOCATION), "42");
    EXPECT_EQ(user(*s1, rec::globalevidence::user::OTHER_SOURCE), "Film");
    EXPECT_EQ(user(*r1, rec::archive::user::NAME), "Archive");
    std::string id = std::to_string(s1->iid);
    std::string unrec = "UNRECOGNISED SOUR TAG: _XYZ in " + id + "/S1";
    EXPECT_TRUE(b.reported(unrec));
    EXPECT_TRUE(b.reported("1 _XYZ v"));
    // The unknown tag is reported with its own line alone; the CONC line below it is passed over
    // without a report.
    EXPECT_FALSE(b.reported("2 CONC w"));
    // The notes follow file order. The CONT below COMP arrives as " c" with a leading blank, and a
    // nested unknown tag is named by its full path.
    EXPECT_EQ(lines(s1->notes.ref()),
              (std::vector<std::string>{unrec, "1 _XYZ v", "SOUR.FOOT: f", " c",
                                        "UNRECOGNISED SOUR.FOOT.COMP TAG: BAD in " + id + "/S1", "3 BAD z"}));
    // The report of a tag under REPO goes to the archive's notes.
    EXPECT_EQ(lines(r1->notes.ref()),
              (std::vector<std::string>{"UNRECOGNISED SOUR.REPO TAG: _XX in " + id + "/S1", "2 _XX y"}));
}

// The pointer in F1 makes an evidence record that the later SOUR record fills, so S1 ends with one
// id, not two. The last record reuses F1, which is already a family, and is refused; the evidence
// count therefore stays at 1.
TEST(RWSource, ForwardReferenceFilledAndTypeConflict) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 SOUR @S1@"}, {"0 @S1@ SOUR", "1 TITL T"}, {"0 @F1@ SOUR", "1 TITL U"}});
    auto s1 = b.byXref("S1");
    EXPECT_EQ(user(*s1, rec::globalevidence::user::DESCRIPTION), "T");
    EXPECT_EQ(s1->previds->size(), 1);
    EXPECT_EQ(b.countType(PC::GLOBALEVIDENCE), 1);
    bool conflict = false;
    for (const auto& l : b.report()) conflict |= l.rfind("RECORD TYPE CONFLICT: ", 0) == 0;
    EXPECT_TRUE(conflict);
}

TEST(RWArchive, NameAddressAndContacts) {
    Bound b;
    b.feed({{"0 @R1@ REPO"},
            {"0 @R2@ REPO", "1 PHON 555"},
            {"0 @R3@ REPO", "1 NAME Office", "1 ADDR 1 High St", "2 CITY York", "1 PHON 1", "1 WWW w.org",
             "1 EMAILS x", "1 RIN 7", "1 RIN 7", "1 CNTC Ann"},
            {"0 @R4@ REPO", "1 RIN 1"}});
    auto r1 = b.byXref("R1");
    // A REPO without any line gets this fixed name, while R4, which has a line but no NAME, keeps
    // an empty one.
    EXPECT_EQ(user(*r1, rec::archive::user::NAME), "Unidentified Archive");
    EXPECT_EQ(r1->fwdiid, 0);
    EXPECT_EQ(user(*b.byXref("R4"), 1), "");
    EXPECT_EQ(b.byXref("R4")->fwdiid, 0);
    auto r2 = b.byXref("R2");
    // A phone number alone is enough to make an address record, which the archive's fwdiid then
    // names.
    auto a2 = b.pl().get(r2->fwdiid);
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->type, PC::GLOBALADDRESS);
    EXPECT_EQ(lines(a2->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"", "555"}));
    EXPECT_EQ(a2->refby->get(0), r2->iid);
    EXPECT_EQ(a2->type4, rec::code::exclusive::EXCLUSIVE);
    auto r3 = b.byXref("R3");
    auto a3 = b.pl().get(r3->fwdiid);
    // PHON and WWW are each added behind an empty line. CITY does not appear here; it goes to the
    // structured address at position 2.
    EXPECT_EQ(lines(a3->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)),
              (std::vector<std::string>{"1 High St", "", "1", "", "w.org"}));
    EXPECT_EQ(u8(a3->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->get(2)), "York");
    EXPECT_EQ(user(*r3, rec::archive::user::CONTACT), "Ann");
    EXPECT_EQ(r3->previds->size(), 3);  // xref and RIN 7 twice
    EXPECT_TRUE(b.reported("UNRECOGNISED REPO TAG: EMAILS in " + std::to_string(r3->iid) + "/R3"));
}

TEST(RWNote, TextTitleAndIdentities) {
    Bound b;
    std::string longLine(150, 'x');
    b.feed({{"0 @N1@ NOTE First line", "1 CONT Second", "1 CONC   part", "1 RIN 5", "1 RIN 5", "1 REFN 5",
             "1 REFN 5", "1 UID u"},
            {"0 @N2@ NOTE", "1 CONT", "1 CONT Text"},
            {"0 @N3@ NOTE"},
            {"0 @N4@ NOTE", "1 NOTE", "1 CONT x"},
            {std::string("0 @N5@ NOTE " + longLine).c_str()},
            {"0 @N6@ NOTE a", "1 _X y", "2 CONC z"}});
    auto n1 = b.byXref("N1");
    // CONC drops the blanks in front of its text, so "Second" and "  part" join as "Secondpart".
    EXPECT_EQ(lines(n1->notes.ref()), (std::vector<std::string>{"First line", "Secondpart"}));
    EXPECT_EQ(user(*n1, rec::notesrecord::user::TITLE), "First line");
    EXPECT_EQ(n1->previds->size(), 4);  // xref, one RIN, two REFN
    // An empty CONT line is an empty line of the note, also before any text.
    auto n2 = b.byXref("N2");
    EXPECT_EQ(lines(n2->notes.ref()), (std::vector<std::string>{"", "Text"}));
    // A note with no text at all gets a fixed title. N4 below has lines, so its title is its first
    // line, even though that is empty.
    EXPECT_EQ(user(*b.byXref("N3"), 1), "Gedcom NOTE record");
    auto n4 = b.byXref("N4");
    EXPECT_EQ(lines(n4->notes.ref()), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(user(*n4, rec::notesrecord::user::TITLE), "");
    // The title is cut to 100 characters; the line given has 150.
    EXPECT_EQ(user(*b.byXref("N5"), 1), std::string(100, 'x'));
    auto n6 = b.byXref("N6");
    std::string msg = "UNRECOGNISED NOTE TAG: _X in " + std::to_string(n6->iid) + "/N6";
    EXPECT_EQ(lines(n6->notes.ref()), (std::vector<std::string>{"a", msg, "1 _X y"}));
    EXPECT_TRUE(b.reported(msg));
}

// N1 is pointed to before its record and N2 never gets one. Two notes records in all show that
// N1's record filled the one its pointer had made.
TEST(RWNote, PointerBeforeAndAfterTheRecord) {
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 NOTE @N1@"}, {"0 @N1@ NOTE Own text"}, {"0 @F2@ FAM", "1 NOTE @N2@"}});
    auto n1 = b.byXref("N1");
    EXPECT_EQ(user(*n1, rec::notesrecord::user::TITLE), "Own text");
    EXPECT_EQ(b.countType(PC::NOTESRECORD), 2);
    EXPECT_EQ(n1->previds->size(), 1);
}

TEST(RWStatus, DefinitionsBecomeNotesOfTheirReferences) {
    // The references come before and after their definitions; C9 is never defined.
    Bound b;
    b.feed({{"0 @F1@ FAM", "1 CHIL @I1@", "2 CSTA @C1@", "1 MSTA @M1@"},
            {"0 @C1@ CSTA", "1 NAME A", "1 TEXT Stillborn", "2 CONC x", "1 _XYZ q"},
            {"0 @M1@ MSTA", "1 TEXT Separated"},
            {"0 @F2@ FAM", "1 CHIL @I2@", "2 CSTA @C9@", "2 CSTA @C1@"}});
    // The load is closed before any note is checked, because only then is it certain that no
    // definition of C9 can still come.
    b.rw.EofProcessing();
    EXPECT_TRUE(b.reported("UNRECOGNISED CSTA TAG: _XYZ in C1"));
    EXPECT_TRUE(b.reported("1 _XYZ q"));
    // Pools the notes of all records of one type, so the counts below do not depend on which
    // record received which line.
    auto notesOf = [&](char16_t type) {
        std::vector<std::string> all;
        for (auto it = b.pl().getIndexIterator(type); it.hasNext();)
            for (const auto& l : lines(it.next()->notes.ref())) all.push_back(l);
        return all;
    };
    auto f = notesOf(PC::PARENTAGE);
    // C1 is referenced once before and once after its definition, giving two lines; the undefined
    // C9 gives the "(null)" line. Whole lines are compared, so the CONC below TEXT is not part of
    // the value.
    EXPECT_EQ(std::count(f.begin(), f.end(), "CSTA value translates as: Stillborn"), 2);
    EXPECT_EQ(std::count(f.begin(), f.end(), "CSTA value translates as: (null)"), 1);
    auto e = notesOf(PC::COUPLE);
    EXPECT_EQ(std::count(e.begin(), e.end(), "MSTA value translates as: Separated"), 1);
}

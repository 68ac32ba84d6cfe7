// tests/app/reports/generators/PR_file_reports_test.cpp - the file-level reports: catalogue, side data,
// statistics, record lists, folder listings, the linkage check.
#include "app/reports/generators/PR_file_reports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/reports/generators/report_families.h"
#include "app/services/frame_services.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using testing::text;
using vexomir::make;
using vexomir::String;
using Lines = std::vector<std::string>;

// Joins the line count to the product version in the closing line. The three leading spaces and
// the one trailing space are part of the text the tests compare.
const char* const FOOTER = "   Produced by  Stirpola Suite ";

/// Runs the offered report whose name begins with `code`.
Lines run(PR& pr, Store& s, const char* code) {
    // Reports are asked for by their position in the offered list, not by their code, so the code
    // is looked up as a prefix first. A code that is not offered gives a single line, which body()
    // then turns into a test failure rather than an empty match.
    pr.setFile(s.pl);
    const vexomir::BE& names = pr.getReportList();
    for (int i = 0; i < names.size(); i++)
        if (names.get(i).startsWith(String(code))) return Store::lines(*pr.getReport(i, nullptr, nullptr));
    return {"no such report"};
}

/// The body of a report: its lines between the three header lines and the footer line.
Lines body(const Lines& l) {
    // A non-fatal check is used because this function returns a value, which the ASSERT macros do
    // not allow. The early return is still needed: with fewer than four lines the range from the
    // fourth line to the last but one would be invalid. Exactly four lines give an empty body.
    EXPECT_GE(l.size(), 4u);
    if (l.size() < 4) return {};
    return Lines(l.begin() + 3, l.end() - 1);
}

// The number in the closing line counts the whole report, with the three header lines and the
// closing line itself. A body of 26 lines therefore ends with footer(30).
std::string footer(size_t lines) {
    return "End of Report - Number of Lines " + std::to_string(lines) + FOOTER +
           ReportFrame::productVersion().toUtf8();
}

TEST(PRFileReports, CatalogueOffersThirteenNamesAndOutsideIndexesGiveNothing) {
    const vexomir::BE& names = PR::catalogue();
    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(names.get(0).toUtf8(), "RPT001 Gedcom File Load Report");
    EXPECT_EQ(names.get(9).toUtf8(), "RPT057 Current File Record Ids List (may be long)");
    EXPECT_EQ(names.get(12).toUtf8(), "RPT099 Available Report Types List");
    for (int i = 0; i < names.size(); i++) EXPECT_NE(names.get(i).charAt(0), u'?');
    Store s;
    PR pr(nullptr);
    pr.setFile(s.pl);
    // Compares addresses, not texts: the generator must hand out the shared catalogue itself, so a
    // position found in one is valid in the other.
    EXPECT_EQ(&pr.getReportList(), &names);
    // The two positions just outside the valid range of 0 to 12. The result is an object with no
    // lines at all, not even a header or closing line, and not a null.
    for (int index : {-1, 13}) EXPECT_EQ(pr.getReport(index, nullptr, nullptr)->size(), 0) << index;
}

TEST(PRFileReports, StatisticsOfAnEmptyStoreAndOfASmallOne) {
    Store s;
    PR pr(nullptr);
    s.pl->setFileName(String("family.per"));
    Lines empty = run(pr, s, "RPT007");
    // Three header lines, 23 record types at indexes 3 to 25, a blank, the total, a blank and the
    // closing line make 30. Types without records are listed too, so the length does not depend on
    // the store.
    ASSERT_EQ(empty.size(), 30u);
    EXPECT_EQ(empty[0], "RPT007 Stirpola Record Type Statistics      Date Produced:  2026-01-02 03:04:05");
    EXPECT_EQ(empty[1], "File name: family.per");
    EXPECT_EQ(empty[3], "000000  PERSON");
    EXPECT_EQ(empty[25], "000000  TASK");
    EXPECT_EQ(empty[27], "0  records in total.");
    EXPECT_EQ(empty[29], footer(30));
    EXPECT_TRUE(pr.isSortable());
    EXPECT_EQ(pr.getSortStartCol(), 7);

    // The builder makes the name records as well, so two persons add six records: two persons, two
    // forenames and two surnames. With the couple and the notes record below, that gives the total
    // of 8.
    auto ann = s.person(1, "Ann", "Lee", 2);
    auto bob = s.person(2, "Bob", "Lee", 1);
    s.couple(3, 2, 1);
    s.make(PC::NOTESRECORD, 4);
    Lines l = body(run(pr, s, "RPT007"));
    Lines want = {"000002  PERSON",         "000001  COUPLE",
                  "000000  PARENTAGE",      "000002  FORENAME",
                  "000002  SURNAME",        "000000  TITLE",
                  "000000  NATIONALITY",    "000000  RELIGION",
                  "000000  EDUCATION",      "000000  OCCUPATION",
                  "000000  PRIVATEADDRESS", "000000  PRIVATEEVENT",
                  "000000  PRIVATEGROUP",   "000000  PRIVATEEVIDENCE",
                  "000000  GLOBALADDRESS",  "000000  GLOBALEVENT",
                  "000000  GLOBALGROUP",    "000000  GLOBALEVIDENCE",
                  "000000  ARCHIVE",        "000000  COMPUTERFILE",
                  "000000  MEDICAL",        "000001  NOTES",
                  "000000  TASK",           "",
                  "8  records in total.",   ""};
    EXPECT_EQ(l, want);
    // Any other report is not sortable.
    run(pr, s, "RPT057");
    // Sortability belongs to the report produced last, so the same generator must drop what the
    // statistics report set; -1 stands for no sort column.
    EXPECT_FALSE(pr.isSortable());
    EXPECT_EQ(pr.getSortStartCol(), -1);
}

TEST(PRFileReports, GedcomSideDataOfANativeStoreAndOfAGedcomOne) {
    Store s;
    PR pr(nullptr);
    // A new store has neither load lines nor a header record, and the reports say so in one line
    // instead of coming out empty. The last, blank line of the body stands before the closing
    // line.
    EXPECT_EQ(body(run(pr, s, "RPT001")), (Lines{"Input file was not Gedcom", ""}));
    EXPECT_EQ(body(run(pr, s, "RPT002")), (Lines{"Input file was not Gedcom", ""}));
    EXPECT_EQ(body(run(pr, s, "RPT003")), (Lines{"No Gedcom Submitter record available", ""}));
    s.pl->loaderr = make<LoadReport>();
    // The three lines cover plain text, an empty line and text with outer spaces. They must come
    // out unchanged, neither trimmed nor skipped, because the report shows the load messages as
    // they were kept.
    s.pl->loaderr->add(String("first"));
    s.pl->loaderr->add(String(""));
    s.pl->loaderr->add(String("  third  "));
    s.pl->gedhead = make<BP>();
    s.pl->gedhead->add(String("Source: X"));
    Lines load = run(pr, s, "RPT001");
    EXPECT_EQ(body(load), (Lines{"first", "", "  third  ", ""}));
    // Three header lines, three load lines, one blank and the closing line make 8; the empty load
    // line is counted like the others.
    EXPECT_EQ(load.back(), footer(8));
    EXPECT_EQ(body(run(pr, s, "RPT002")), (Lines{"Source: X", ""}));
    // Load lines and a header record do not stand in for a submitter, so this report still gives
    // its fallback line.
    EXPECT_EQ(body(run(pr, s, "RPT003")), (Lines{"No Gedcom Submitter record available", ""}));
}

TEST(PRFileReports, LoadReportOfQueenHoldsTheReadersLines) {
    testing::FixedClock clock;
    FileWindowServices services;
    Ref<PF> pf = make<PF>(services);
    pf->loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/Queen.ged"));
    // Fatal on purpose: the lines below read through the loaded store, which is only worth doing
    // after a good load.
    ASSERT_EQ(pf->getFileStatus().toUtf8(), "OK");
    const LoadReport& loaderr = *pf->persons->loaderr;
    // Keeps the comparison loop below from passing with nothing to compare.
    ASSERT_GT(loaderr.size(), 10);
    PR pr(nullptr);
    pr.setFile(pf->persons);
    Lines l = Store::lines(*pr.getReport(0, nullptr, nullptr));
    // The extra 4 are the three header lines and the closing line. The check must stop the test
    // here, because the loop below indexes the report up to 3 + size - 1.
    ASSERT_GE(l.size(), static_cast<size_t>(loaderr.size()) + 4);
    for (int i = 0; i < loaderr.size(); i++)
        EXPECT_EQ(l[3 + i], String::fromChars(loaderr.get(i)).toUtf8()) << i;
    EXPECT_NE(std::find(l.begin(), l.end(), "UNRECOGNISED HEAD TAG: _RINS"), l.end());
    // A GEDCOM file keeps a clean linkage.
    EXPECT_EQ(Store::lines(*pr.getReport(11, nullptr, nullptr)).size(), 4u);
}

TEST(PRFileReports, ReportTypesListNamesEveryFamilysReports) {
    testing::FixedClock clock;
    ReportFamilies families;
    // The list of report types needs no open file, since it is made from the names the generators
    // offer.
    families.setFile(nullptr);
    auto found = families.find(String("RPT099"));
    ASSERT_NE(found.generator, nullptr);
    Lines l = Store::lines(*found.generator->getReport(found.index, nullptr, nullptr));
    // Walks the report line by line, starting after the three header lines. The position moves on
    // with each expected line, so an additional or absent line anywhere shifts what follows and is
    // noticed, at the latest by the length check at the end.
    size_t at = 3;
    int total = 0;
    for (size_t f = 0; f < families.generators().size(); f++) {
        // A blank line separates two families; there is none before the first.
        if (f > 0) {
            EXPECT_EQ(l[at++], "") << f;
        }
        const vexomir::BE& names = families.generators()[f]->getReportList();
        for (int i = 0; i < names.size(); i++, total++) EXPECT_EQ(l[at++], names.get(i).toUtf8());
    }
    // The terms add up to 168. Adding a report to a family means changing its term here; the
    // first, 13, is the size of the catalogue tested above.
    EXPECT_EQ(total, 13 + 60 + 24 + 11 + 9 + 30 + 7 + 7 + 3 + 4);
    EXPECT_EQ(l[at++], "");
    EXPECT_EQ(l[at++], std::to_string(total) + "  report types in total.");
    EXPECT_EQ(l[at++], "");
    // At this point the position is that of the closing line, the only line left, so the report
    // must be exactly one longer.
    EXPECT_EQ(at + 1, l.size());
    EXPECT_EQ(l.back(), footer(l.size()));
}

/// A small store with one record of most kinds, linked as the editors link them.
struct SmallStore : Store {
    // Ids are given by hand because the expected texts below quote them. Name records follow from
    // the person's id, 100 + id for the forename and 200 + id for the surname, and the empty
    // surname of person 5 makes no surname record. Changing an id or adding a record here changes
    // the expected lines of several tests.
    SmallStore() {
        auto ann = person(1, "Ann", "Lee", 2);  // forename 101, surname 201
        auto bob = person(2, "Bob", "Lee", 1);  // forename 102, surname 202
        auto c = couple(3, 2, 1);
        auto kid = person(5, "Cy", "", 1);  // forename 105
        child(4, *c, *kid);
        // A couple with only one partner. The unset one reads as id 0, which the id list shows as
        // [0] and the relationships report as "(none specified)".
        auto lone = make(PC::COUPLE, 6);
        lone->getObjInt(rec::couple::slot::MALE_PARTNER)->setInt(2);  // partner 2 never set
        // Makes two linked records: global event 7, which holds the date, and Ann's private event
        // 8, which forwards to it. The lines below add the reference back from 7 to 8 and forward
        // 7 to address 9, so a reader of event 8 reaches the place in two steps.
        event(7, "1851-03-07", 8, ann.get(), rec::person::slot::BIRTH_EVENT);
        auto g = pl->get(7);
        g->editRefby().add(8);
        auto addr = make(PC::GLOBALADDRESS, 9);
        setUser(*addr, rec::globaladdress::user::GEDCOM_PLAC, "Leeds, Yorkshire");
        g->fwdiid = 9;
        // No record refers to this forename. The linkage check reports it, and the test of a clean
        // file has to remove it first.
        auto orphan = make(PC::FORENAME, 10);
        setUser(*orphan, rec::MAIN_TEXT, "Zed");
        // Identifiers and their kinds are two lists matched by position. Kind 0 is shown as
        // "Gedcom" and kind 2 as "_UID"; the third identifier is added without a kind, so the
        // lists differ in length, 3 against 2, and a reader must check the shorter one.
        ann->editPrevids().add(String("@I1@"));
        ann->editPrevidtypes().add(0);
        ann->editPrevids().add(String("ABC-123"));
        ann->editPrevidtypes().add(2);
        ann->editPrevids().add(String("kept, no kind"));
        // There is no record 77. The id is kept and shown as it stands, without being looked up.
        c->getObjIds(rec::couple::slot::SUBMITTERS)->add(77);
        // User field 0 is the time of the last change. It is set last and to one fixed value on
        // all 15 records, so that the hidden data list gives the same text on any day.
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 105, 201, 202})
            setUser(*pl->get(id), 0, "20260101120000");
    }
};

TEST(PRFileReports, RecordIdsListOfASmallStore) {
    SmallStore s;
    PR pr(nullptr);
    // The rows run in id order, not in the order of making. What follows the type depends on it:
    // partner ids for a couple, couple and child for a parentage, the source event for a private
    // event, text and referrers for a name.
    Lines l = body(run(pr, s, "RPT057"));
    Lines want = {"[1] Person  ",
                  "[2] Person  ",
                  "[3] Couple  [2] [1]",
                  "[4] Parentage  Couple [3]  Child [5]",
                  "[5] Person  ",
                  "[6] Couple  [2] [0]",
                  "[7] Global Event  ",
                  "[8] Private Event  from Global Event [7]",
                  "[9] Global Address  Leeds, Yorkshire",
                  "[10] Forename  Zed  ",
                  "[101] Forename  Ann  [1]",
                  "[102] Forename  Bob  [2]",
                  "[105] Forename  Cy  [5]",
                  "[201] Surname  Lee  [1]",
                  "[202] Surname  Lee  [2]",
                  "",
                  "Number listed:  15",
                  ""};
    EXPECT_EQ(l, want);
}

TEST(PRFileReports, HiddenDataListOfASmallStore) {
    SmallStore s;
    auto bare = s.make(PC::TASK, 11);
    bare->user = nullptr;  // a record without user fields shows its id alone
    PR pr(nullptr);
    // 16 records give a line apiece, 15 from the small store and the task. Two identifiers with a
    // kind and one submitter add 3 lines, and a blank, the count and a blank add 3 more: 22 in
    // all.
    Lines l = body(run(pr, s, "RPT058"));
    // The store's own order; every record once, the kept identifiers under their record.
    ASSERT_EQ(l.size(), 16u + 3u + 3u);
    EXPECT_EQ(l.end()[-2], "Number listed:  16");
    // Gives the position of a line, or the number of lines when it is absent. The checks against
    // l.size() below therefore also prove that the line was found, and must come before the lines
    // after it are read.
    auto at = [&](const char* line) { return std::find(l.begin(), l.end(), line) - l.begin(); };
    size_t ann = at("[000001]  Last Changed 20260101120000");
    ASSERT_LT(ann + 2, l.size());
    EXPECT_EQ(l[ann + 1], "     Gedcom  @I1@");
    EXPECT_EQ(l[ann + 2], "     _UID  ABC-123");  // the third identifier has no kind: not shown
    size_t c = at("[000003]  Last Changed 20260101120000");
    ASSERT_LT(c + 1, l.size());
    EXPECT_EQ(l[c + 1], "     Submitter Id: 77");
    EXPECT_LT(static_cast<size_t>(at("[000011]")), l.size());
}

TEST(PRFileReports, PrimaryRelationshipsAndReservedLists) {
    SmallStore s;
    PR pr(make<vexomir::BH>());
    pr.setFile(s.pl);
    // The reserved bodies are reached through the generator's own dispatch table only.
    struct Probe : PR {
        using PR::PR;
        Lines body(int number) {
            // Needed because the same probe writes several bodies: without it the lines of an
            // earlier one would stay in front, and the fixed positions used below, such as 3 for
            // the first line after the header, would be wrong.
            v->reset();
            writeReport(ReportRun{number, 0, nullptr});
            return Store::lines(*v);
        }
    } probe(nullptr);
    probe.setFile(s.pl);
    Lines rel = probe.body(59);
    auto has = [&](const Lines& l, const char* line) {
        return std::find(l.begin(), l.end(), line) != l.end();
    };
    EXPECT_TRUE(has(rel, "[000001]  Lee, Ann  (female)  b. 07 Mar 1851  Leeds, Yorkshire")) << rel.size();
    // An empty surname leaves its separator in place, so the name begins with a comma.
    EXPECT_TRUE(has(rel, "[000005]  , Cy  (male)"));
    EXPECT_TRUE(has(rel, "[000003] Lee"));
    EXPECT_TRUE(has(rel, "[000006] COUPLE Lee"));
    EXPECT_TRUE(has(rel, "Partner 2 (none specified)"));
    EXPECT_TRUE(has(rel, "Partner 1 [000002] Lee, Bob"));
    EXPECT_TRUE(has(rel, "[000004] , Cy"));
    EXPECT_TRUE(has(rel, "CHILDREN:"));
    Lines nulls = probe.body(93);
    EXPECT_EQ(Lines(nulls.begin() + 3, nulls.end() - 1), (Lines{"", "0 null record(s) found.", ""}));
    Lines sizes = probe.body(92);
    EXPECT_TRUE(has(sizes, "[000003]  Incorrect user field array size: 3 Should be 2")) << sizes[3];
    Lines evid = probe.body(91);
    EXPECT_EQ(evid[3], "");
    EXPECT_EQ(evid[4], "PERSON:");
}

TEST(PRFileReports, EventTextsWithAddressAndIds) {
    SmallStore s;
    PR pr(nullptr);
    pr.setFile(s.pl);
    vexomir::BZ b(1024);
    // Gives address 9 two different texts, so the results show which one is used: the text with
    // ids takes the short form "Leeds", the text with the address takes "Leeds, Yorkshire".
    Store::setUser(*s.pl->get(9), rec::globaladdress::user::SHORT_FORM, "Leeds");
    // Only id 8 is passed in. The date comes from event 7, which 8 forwards to, and the place from
    // address 9, which 7 forwards to. The same buffer serves all the calls, so each result is
    // turned into a string before the next call.
    EXPECT_EQ(String::fromChars(pr.getEventDateAndLoc(8, b)).toUtf8(),
              "07 Mar 1851  Leeds    Event [8,7]  Address [9]");
    // Asked directly for the global event there is no private one, and its place in the id pair
    // shows 0.
    EXPECT_EQ(String::fromChars(pr.getEventDateAndLoc(7, b)).toUtf8(),
              "07 Mar 1851  Leeds    Event [0,7]  Address [9]");
    EXPECT_EQ(String::fromChars(pr.getEventDateAndAddr(8, b)).toUtf8(), "07 Mar 1851  Leeds, Yorkshire");
    EXPECT_EQ(pr.getEventDateAndLoc(1, b).length(), 0);   // not an event
    EXPECT_EQ(pr.getEventDateAndLoc(99, b).length(), 0);  // no record
    // Without an address the whole address part falls away, and an empty date is shown as question
    // marks rather than left out.
    s.pl->get(7)->fwdiid = 0;
    s.pl->get(7)->editSdp().date1 = text("");
    EXPECT_EQ(String::fromChars(pr.getEventDateAndLoc(8, b)).toUtf8(), "?? ??? ????    Event [8,7]");
}

TEST(PRFileReports, RecordTypeLinesAndReferrerLists) {
    SmallStore s;
    auto pa = s.make(PC::PRIVATEADDRESS, 20);
    pa->fwdiid = 9;
    Store::setUser(*s.pl->get(9), rec::globaladdress::user::SHORT_FORM, "Leeds");
    s.pl->get(9)->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("1 High Street"));
    s.pl->get(9)->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Leeds"));
    auto pg = s.make(PC::PRIVATEGROUP, 21);
    pg->fwdiid = 22;
    auto gg = s.make(PC::GLOBALGROUP, 22);
    Store::setUser(*gg, rec::globalgroup::user::NAME, "Choir");
    Store::setUser(*gg, rec::globalgroup::user::PURPOSE, "Singing");
    auto pq = s.make(PC::PRIVATEEVIDENCE, 23);
    // Record 5 is a person, not a piece of evidence. The line still shows the forward id but gives
    // "(none)" for the text.
    pq->fwdiid = 5;
    auto med = s.make(PC::MEDICAL, 24);
    Store::setUser(*med, rec::MAIN_TEXT, "tall");
    auto orphan = s.make(PC::PARENTAGE, 25);
    orphan->fwdiid = 3;
    auto lines = make<vexomir::BH>();
    PR pr(lines);
    pr.setFile(s.pl);
    // These calls append to the shared lines in the order they are made, and the expected list
    // below follows that order. Only the event is written with false as its last argument, and
    // only its line lacks the name of the record type.
    pr.praddress1(*pa, 0, true);
    pr.shaddress1(*s.pl->get(9), true);
    pr.prevent1(*s.pl->get(8), 0, false);
    pr.prsource1(*pq, true);
    pr.prgroup1(*pg, true);
    pr.shgroup1(*gg, true);
    pr.medical1(*med, true);
    pr.parentage1(*orphan, true);
    pr.person2(*s.pl->get(1));
    pr.refby1(PC::SURNAME);
    pr.refby1(PC::FORENAME);
    Lines l = Store::lines(*lines);
    Lines want = {"[000020] PRIVATE ADDRESS SHORTFORM=(none) FWDID=000009 Leeds",
                  "[000009] GLOBAL ADDRESS SHORTFORM=Leeds ADDRESS=1 High Street, Leeds",
                  "[000008] TYPE= FWDID=000007 ",
                  "[000023] PRIVATE EVIDENCE FWDID=5 (none)",
                  "[000021] PRIVATE GROUP DATAFWDID=000022Choir",
                  "[000022] GLOBALGROUP NAME=Choir PURPOSE=Singing",
                  "[000024] MEDICAL DESCRIPTION=tall",
                  "[000025] PARENTAGE COUPLE=000003 CHILD=?",
                  "",
                  "[000001] SURNAME=Lee FORENAMES=Ann SHORTFORM= KNOWNAS=???",
                  "SEX=female CONFIDENCE=unset",
                  "BIRTHDATE=0/1851-03-07/0// ",  // the date's own coded text
                  "DEATHDATE= ",
                  "BURIALDATE= ",
                  ""};
    // Must be fatal, since the two ranges cut below would otherwise reach past the end of a
    // shorter result.
    ASSERT_GE(l.size(), want.size());
    EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(want.size())), want);
    Lines rest(l.begin() + static_cast<long>(want.size()), l.end());
    // Surnames 202 and 201 (the type list's order), then the forenames, the unreferenced one too.
    ASSERT_GE(rest.size(), 6u);
    EXPECT_EQ(Lines(rest.begin(), rest.begin() + 6),
              (Lines{"", "[000202] Lee", "Referenced by:", "[000002] Person", "", "[000201] Lee"}));
    EXPECT_NE(std::find(rest.begin(), rest.end(), " Referenced by: (none)"), rest.end());
}

/// A store holding one of each kind of broken link the check knows, and the lines it must give.
TEST(PRLinkageCheck, FindsEachKindOfBrokenLinkAndNothingInACleanFile) {
    SmallStore clean;
    PR pr(nullptr);
    // The small store is whole but for forename 10. Once that is removed the body has no lines at
    // all, so a clean file gives just the header and closing line.
    EXPECT_EQ(body(run(pr, clean, "RPT098")), (Lines{"G 10 Refby list is empty", ""}));
    clean.pl->removeFastMode(nullptr, 10);
    EXPECT_EQ(body(run(pr, clean, "RPT098")), Lines{});

    Store s;
    auto p = s.make(PC::PERSON, 12);
    auto f = s.make(PC::PARENTAGE, 45);
    f->editRefby().add(12);
    f->editRefby().add(19);
    f->fwdiid = 12;  // checked only when asked for: parentages are not visited
    // Reported as "D 12 objects[7] item 0 id 45 not E but F". The letters are record types: D
    // person, E couple, F parentage, G forename, B task, C notes, O private event, S global
    // address. A second line then lists the referrers of the wrongly linked record, ids without a
    // record such as 19 included.
    p->getObjIds(rec::person::slot::COUPLES)->add(45);   // a parentage in the couples slot
    p->getObjIds(rec::person::slot::COUPLES)->add(999);  // a missing record: not reported
    auto n = s.make(PC::NOTESRECORD, 46);
    p->editTaskid().add(46);                     // a notes record in the task list
    p->getObjIds(rec::person::slot::FORENAMES);  // an empty list: nothing
    auto q = s.make(PC::PERSON, 13);
    q->setObj(rec::person::slot::COUPLES, make<QA>(5));  // not an id list
    auto lone = s.make(PC::FORENAME, 17);                // nobody refers to it
    auto odd = s.make(PC::FORENAME, 18);
    // Made before record 18 but reported after it, which shows the latest-first order within a
    // type.
    odd->editRefby().add(3);  // a couple refers to it
    s.make(PC::COUPLE, 3);
    auto g = s.make(PC::GLOBALADDRESS, 99);
    auto o = s.make(PC::PRIVATEEVENT, 30);
    o->fwdiid = 99;  // a private event forwarding to an address
    auto o2 = s.make(PC::PRIVATEEVENT, 31);
    o2->fwdiid = 12345;  // a forward id of a deleted record: nothing
    auto grp = s.make(PC::PRIVATEGROUP, 40);
    grp->fwdiid = 12;  // groups are never checked
    Lines l = body(run(pr, s, "RPT098"));
    // Each type's records in the type list's order (the latest first).
    Lines want = {"D id 13 objects[7] not BB but QA",
                  "D 12 objects[7] item 0 id 45 not E but F",
                  "45 refby list is: 12 19 ",
                  "D id 12 65 list  item 0 id 46 not B but C",
                  "46 refby list is: (empty)",
                  "G 18 unexpected referback type E id 3",
                  "G 17 Refby list is empty",
                  "O id 30 has invalid forward reference S id 99",
                  ""};
    EXPECT_EQ(l, want);
    (void)n;
    (void)g;
    (void)lone;

    // A record in the wrong type's list gives only its wrong-type line.
    pr.checkPerson(s.pl->get(3).get());
    pr.checkParentage(f.get());
    pr.checkPrivateGroup(grp.get());
    pr.checkGlobalGroup(grp.get());
    pr.checkPerson(nullptr);
    Lines direct = Store::lines(*pr.getPreviousReport());
    // The direct checks append to the report already finished, so its closing line stands third
    // from the end; the body's 9 lines plus 4 make it footer(13). Five calls add just two lines:
    // the two group checks and the null person add nothing.
    EXPECT_EQ(Lines(direct.end() - 3, direct.end()), (Lines{footer(l.size() + 4), "3 E not PERSON",
                                                            "F id 45 has invalid forward reference D id 12"}))
        << direct.back();
}

TEST(PRLinkageCheck, LeavesEveryRecordAsItWas) {
    Store s;
    auto p = s.make(PC::PERSON, 1);
    auto fore = s.make(PC::FORENAME, 2);
    PR pr(nullptr);
    run(pr, s, "RPT098");
    // The accessors used elsewhere to fill a record also make an absent list. A check that read
    // through them would leave empty lists behind in the records it visits; here the slots and the
    // four reference lists must still be unset after the run.
    for (auto* r : {p.get(), fore.get()}) {
        for (int k = 0; k < r->slotCount(); k++)
            EXPECT_EQ(r->objects[k].index(), 0u) << r->iid << " slot " << k;
        EXPECT_FALSE(r->refby.held() || r->taskid.held() || r->noteid.held() || r->evidid.held()) << r->iid;
    }
}

TEST(PRLinkageCheck, ReferrersOfAMuchCitedRecordAreCutToTheLine) {
    Store s;
    auto p = s.make(PC::PERSON, 1);
    auto f = s.make(PC::PARENTAGE, 2);
    p->getObjIds(rec::person::slot::COUPLES)->add(2);
    // 400 ids of seven digits with a space apiece need 3200 characters, far over the 1024 a line
    // may have, so the list must be cut and end with a note that there are more.
    for (int k = 0; k < 400; k++) f->editRefby().add(1000000 + k);
    auto fore = s.make(PC::FORENAME, 3);
    fore->editRefby().add(1);
    Store::setUser(*fore, rec::MAIN_TEXT, std::string(2000, 'x').c_str());
    PR pr(nullptr);
    Lines l = body(run(pr, s, "RPT098"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_LE(l[1].size(), 1024u);
    // The first 17 characters are the introduction, the next 7 the first id, and the last 2 the
    // start of the second, so the cut keeps the ids from the beginning.
    EXPECT_EQ(l[1].compare(0, 26, "2 refby list is: 1000000 1"), 0);
    EXPECT_NE(l[1].find("more)"), std::string::npos);
    Lines ids = body(run(pr, s, "RPT057"));
    EXPECT_LE(ids[2].size(), 1024u);
    // The name of 2000 characters is shortened, not the end of the line: three dots, two spaces
    // and the referrer [1] make these 8 characters.
    EXPECT_EQ(ids[2].substr(ids[2].size() - 8), "...  [1]");
}

/// A working folder under the system's temporary folder, removed afterwards.
struct WorkFolder {
    std::string root;
    // Initialised before the constructor's body runs, so it holds the setting from before the
    // change. The destructor puts it back, as the setting is shared with the tests that run later
    // in the same process.
    String saved = FrameSettings::userdir();
    WorkFolder() {
        // A writable array, because mkdtemp writes the chosen name over the six X characters.
        char name[] = "/tmp/pr_folders_XXXXXX";
        root = mkdtemp(name);
        FrameSettings::userdir() = String::fromUtf8(root);
    }
    ~WorkFolder() {
        FrameSettings::userdir() = saved;
        // Write permission is given back first, since entries cannot be removed from a folder that
        // lacks it.
        std::system(("chmod -R u+w '" + root + "' && rm -rf '" + root + "'").c_str());
    }
    // Makes one level only, so a parent folder has to be made before what goes into it.
    void dir(const std::string& rel) { ::mkdir((root + "/" + rel).c_str(), 0755); }
    void file(const std::string& rel, size_t size) {
        // The file holds exactly this many bytes, which is the number the listing must show; 0
        // makes an empty file.
        std::ofstream(root + "/" + rel) << std::string(size, 'a');
    }
};

TEST(PRFolderListings, ListsFilesAndSubFoldersWithoutFollowingLinks) {
    WorkFolder w;
    Store s;
    PR pr(nullptr);
    Lines missing = run(pr, s, "RPT013");
    // A missing folder gives the three header lines and the message, without a closing line. That
    // is why the whole report is read here: body() would cut the message off as if it were the
    // closing line.
    EXPECT_EQ(missing.size(), 4u);
    EXPECT_EQ(missing[3], "Directory PAD not found.");
    w.dir("PAD");
    EXPECT_EQ(body(run(pr, s, "RPT013")), (Lines{"", "Number listed:  0", ""}));

    w.dir("DATA");
    w.file("DATA/family.per", 12345);
    w.file("DATA/old.per", 678);
    ::chmod((w.root + "/DATA/old.per").c_str(), 0444);
    w.dir("DATA/backup");
    w.file("DATA/backup/b1.per", 99);
    w.dir("DATA/backup/deeper");
    w.file("DATA/backup/deeper/empty.per", 0);
    w.dir("DATA/empty");
    ::symlink("..", (w.root + "/DATA/up").c_str());  // a loop back to the working folder
    ::symlink("/etc/hostname", (w.root + "/DATA/outside").c_str());
    w.dir("DATA/..\\..");  // a name, not a way up
    w.file("DATA/..\\../inner.per", 5);
    // The unfinished new file of a save is listed as such and not counted as a data file.
    w.file("DATA/.family.per.new4242-0", 4000);
    w.file("DATA/backup/.b1.per.new1-17", 10);
    // Entries come sorted by name, files and folders mixed, and a folder's content stands between
    // its start and end lines. The count of 5 takes in inner.per, b1.per, empty.per, family.per
    // and old.per; folders, links and unfinished saves are listed but not counted.
    Lines l = body(run(pr, s, "RPT011"));
    Lines want = {"..\\..  (Start of Directory)",
                  "inner.per  (5 bytes)",
                  "..\\..  (End of Directory)",
                  ".family.per.new4242-0  (unfinished save, not counted)",
                  "backup  (Start of Directory)",
                  ".b1.per.new1-17  (unfinished save, not counted)",
                  "b1.per  (99 bytes)",
                  "deeper  (Start of Directory)",
                  "empty.per  (0 bytes)",
                  "deeper  (End of Directory)",
                  "backup  (End of Directory)",
                  "empty  (Start of Directory)",
                  "empty  (End of Directory)",
                  "family.per  (12345 bytes)",
                  "old.per  (678 bytes)  (read-only)",
                  "outside  (link, not followed)",
                  "up  (link, not followed)",
                  "",
                  "Number listed:  5",
                  ""};
    EXPECT_EQ(l, want);
}

}  // namespace
}  // namespace stirpola

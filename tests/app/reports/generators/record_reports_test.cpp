// tests/app/reports/generators/record_reports_test.cpp - the couple, event, address, evidence, computer-file,
// archive, group, notes and task reports over a small hand-made store, line by line.
#include <gtest/gtest.h>

#include "app/reports/generators/QD_couple_reports.h"
#include "app/reports/generators/QG_evidence_reports.h"
#include "app/reports/generators/QI_group_reports.h"
#include "app/reports/generators/QK_task_reports.h"
#include "app/reports/generators/report_families.h"
#include "tests/app/reports/generators/record_store.h"

namespace stirpola {
namespace {

using Lines = std::vector<std::string>;
using testing::RecordStore;
using vexomir::String;

/// Runs the offered report whose name begins with `code`, with the record `current` (0: none).
Lines run(RecordStore& s, ReportFamilies& f, const char* code, int current) {
    // The search goes over the catalogues of all the families and yields a generator together with
    // the report's index in that generator's own list, so the two must be used as a pair.
    ReportFamilies::Found found = f.find(String(code));
    // An unknown code comes back as one readable line, so the caller's comparison fails with that
    // text instead of the code below using a null generator.
    if (!found.generator) return {"no such report"};
    // The generators belong to `f` and outlive this call, so the store is set again on each run; a
    // test that used a second store with the same families would otherwise read the first one.
    found.generator->setFile(s.pl);
    // Id 0 gives a null current record, which is what the whole-file reports are passed. The Ref
    // returned by get() is a temporary that lives to the end of this statement, so the raw pointer
    // stays valid while the report is written and its lines are copied out.
    return RecordStore::lines(*found.generator->getReport(found.index, s.pl->get(current).get(), nullptr));
}

// One report run and its whole text. `expected` holds the header and the closing lines too, so a
// change in the frame shows up in nearly every case, not just a change in the data.
struct Case {
    const char* code;
    int current;
    Lines expected;
};

// One store and one set of families serve all the cases in turn. The reports of a family therefore
// run one after another on the same generator, and counts or lines left over from an earlier
// report would spoil the text of a later one.
TEST(RecordReports, TextsOfTheHandMadeStore) {
    // The store is read and not changed here, so a case can be added anywhere in the table.
    // Changing what RecordStore builds can alter many of these texts at once, along with the
    // counts in their last lines.
    RecordStore s;
    ReportFamilies f;
    const Case cases[] = {
        {"RPT901",
         0,
         {
             "RPT901 All Tasks Summary List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000042] Description: Finished, never started",
             "[000041] Description: (none supplied)",
             "[000040] Description: Find baptism",
             "",
             "Number listed:  3",
             "",
             "End of Report - Number of Lines 10   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT902",
         0,
         {
             "RPT902 All Tasks Referenced-By List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000042] Finished, never started",
             "--(none)",
             "[000041] ",
             "--(none)",
             "[000040] Find baptism",
             "--[000001] Person",
             "--[000010] Couple",
             "--[000077] (not found)",
             "",
             "Number listed:  3",
             "",
             "End of Report - Number of Lines 15   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT910",
         0,
         {
             "RPT910 All Tasks By Status      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Pending Tasks:",
             "[000041] Description: (none supplied)",
             "",
             "Started Tasks:",
             "[000040] Description: Find baptism",
             "",
             "Finished Tasks:",
             "(none found)",
             "",
             "Number listed:  3",
             "",
             "End of Report - Number of Lines 15   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT803",
         0,
         {
             "RPT803 All Notes Records Unreferenced List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "",
             "Number listed:  0",
             "",
             "End of Report - Number of Lines 7   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT702",
         0,
         {
             "RPT702 All Global Groups Referenced-By List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000060] Choir",
             "--[000061] Private Group  from Person [1]",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 9   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT707",
         0,
         {
             "RPT707 Global Groups by Exclusive Status      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "unset",
             "[000060] Choir",
             "non-exclusive",
             "(none recorded)",
             "exclusive",
             "(none recorded)",
             "exclusive (fixed)",
             "(none recorded)",
             "unknown",
             "(none recorded)",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 17   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT760",
         0,
         {
             "RPT760 Private Groups with no Global Group      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000062]  refers to Couple [10]",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT780",
         1,
         {
             "RPT780 Selected Person/Couple Summary Group Details      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Person:  Smith, John  [1]",
             "",
             "[000061] Private Group refers to [60]",
             "[000060] Global Group: Choir Purpose: (none supplied)",
             "",
             "Number of Global Groups listed:  1",
             "",
             "End of Report - Number of Lines 11   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT601",
         0,
         {
             "RPT601 All Archives Summary List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000071] Name: (none supplied)  Description: (none supplied)",
             "[000070] Name: Record Office  Description: Wakefield",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 9   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT610",
         0,
         {
             "RPT610 Archives with No Address Record      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000071] Name: (none supplied)  Description: (none supplied)",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT630",
         1,
         {
             "RPT630 Archives Referenced by Selected Person/Couple      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Person:  Smith, John  [1]",
             "Direct Reference:",
             "[000070] Record Office  Gl Evidence [80] Pr Evidence [82] Person [1]",
             "Via Forenames:",
             "(none recorded)",
             "Via Surnames:",
             "(none recorded)",
             "Via Titles:",
             "(none recorded)",
             "Via Education:",
             "(none recorded)",
             "Via Education Address:",
             "(none recorded)",
             "Via Occupation:",
             "(none recorded)",
             "Via Occupation Address:",
             "(none recorded)",
             "Via Nationality:",
             "(none recorded)",
             "Via Religion:",
             "(none recorded)",
             "Via Medical:",
             "(none recorded)",
             "Via Parentage:",
             "(none recorded)",
             "Via Addresses:",
             "(none recorded)",
             "Via Events:",
             "(none recorded)",
             "Via Groups:",
             "(none recorded)",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 38   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT502",
         0,
         {
             "RPT502 All Global Evidence Records Referenced-By List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000081] Family bible",
             "--[000083] Private Evidence",
             "[000080] Parish register",
             "--[000082] Private Evidence",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 11   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT514",
         0,
         {
             "RPT514 Global Evidence Records by Confidence      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Confidence: unset",
             "(none)",
             "Confidence: false",
             "(none)",
             "Confidence: unreliable",
             "[000081] Family bible",
             "Confidence: reliable",
             "(none)",
             "Confidence: proven",
             "[000080] Parish register",
             "Confidence: unknown",
             "(none)",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 19   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT540",
         0,
         {
             "RPT540 Global Evidence Records with No Archive Record      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000081] Family bible",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT550",
         1,
         {
             "RPT550 Global Evidence Records Referenced by Selected Person/Couple      Date Produced:  "
             "2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Person:  Smith, John  [1]",
             "Direct Reference:",
             "[000081] Family bible Pr Evidence [83] Notes [50]",
             "Via Forenames:",
             "(none recorded)",
             "Via Surnames:",
             "(none recorded)",
             "Via Titles:",
             "(none recorded)",
             "Via Education:",
             "(none recorded)",
             "Via Education Address:",
             "(none recorded)",
             "Via Occupation:",
             "(none recorded)",
             "Via Occupation Address:",
             "(none recorded)",
             "Via Nationality:",
             "(none recorded)",
             "Via Religion:",
             "(none recorded)",
             "Via Medical:",
             "(none recorded)",
             "Via Parentage:",
             "(none recorded)",
             "Via Addresses:",
             "[000081] Family bible Pr Evidence [84] Global Address [30]",
             "Via Events:",
             "(none recorded)",
             "Via Groups:",
             "(none recorded)",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 38   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT527",
         0,
         {
             "RPT527 Private Evidence Records by Confidence      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Confidence: unset",
             "[000083] ",
             "[000084] ",
             "Confidence: false",
             "[000082] Entry 12",
             "Confidence: unreliable",
             "(none)",
             "Confidence: reliable",
             "(none)",
             "Confidence: proven",
             "(none)",
             "Confidence: unknown",
             "(none)",
             "",
             "Number listed:  3",
             "",
             "End of Report - Number of Lines 20   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT580",
         0,
         {
             "RPT580 Computer File Records By Exclusive Status      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "unset",
             "[000090] photos\\bible.jpg",
             "[000092] ",
             "[000093] folder.jpg",
             "non-exclusive",
             "(none recorded)",
             "exclusive",
             "[000091] ..\\secret.txt",
             "exclusive (fixed)",
             "(none recorded)",
             "unknown",
             "(none recorded)",
             "",
             "Number listed:  4",
             "",
             "End of Report - Number of Lines 19   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT583",
         0,
         {
             "RPT583 Computer File Records By File Suffix      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "JPG",
             "[000090] photos\\bible.jpg",
             "[000093] folder.jpg",
             "TXT",
             "[000091] ..\\secret.txt",
             "",
             "Number listed:  3",
             "",
             "End of Report - Number of Lines 12   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT584",
         0,
         {
             "RPT584 Computer File Records By File Size Range      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "0-9,999:",
             "[000090] photos\\bible.jpg  File length: 512",
             "10,000-49,999:",
             "(none referenced)",
             "50,000-99,999:",
             "(none referenced)",
             "100,000-499,999:",
             "(none referenced)",
             "500,000-999,999:",
             "(none referenced)",
             "1,000,000-1,999,999:",
             "(none referenced)",
             "2,000,000-2,999,999:",
             "(none referenced)",
             "3,000,000-3,999,999:",
             "(none referenced)",
             "4,000,000-4,999,999:",
             "(none referenced)",
             "5,000,000-9,999,999:",
             "(none referenced)",
             "10,000,000 and over:",
             "(none referenced)",
             "",
             "Total byte count:  512",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 31   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT589",
         0,
         {
             "RPT589 Computer File Records with No File Reference      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000092] (none supplied)",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT590",
         10,
         {
             "RPT590 Computer File Records Referenced by Selected Person/Couple      Date Produced:  "
             "2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Couple:  Smith, John & Mary  [10]",
             "Direct Reference:",
             "(none recorded)",
             "Via Addresses:",
             "(none recorded)",
             "Via Events:",
             "(none recorded)",
             "Via Groups:",
             "(none recorded)",
             "",
             "Number listed:  0",
             "",
             "End of Report - Number of Lines 16   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT201",
         10,
         {
             "RPT201 Selected Couple Summary Details      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Couple:  Smith, John & Mary  [10]",
             "",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   ",
             "--Partner 1 [000001] Smith, John",
             "----Parent Couple (not recorded)",
             "--Partner 2 [000002] Jones, Mary",
             "----Parent Couple (not recorded)",
             "--Parentage [000011]  Child [000003]  Smith, Tom",
             "--Parentage [000012]  Child [000004]  Smith, Ann",
             "",
             "End of Report - Number of Lines 14   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT205",
         10,
         {
             "SMITH=JONES  m. (not recorded)",
             "",
             "SMITH,  John  (\?\?\?\?-\?\?\?\?)    [1]",
             "Natural parents not recorded",
             "b. (not recorded)",
             "d. (not recorded)",
             "JONES,  Mary  (\?\?\?\?-\?\?\?\?)    [2]",
             "Natural parents not recorded",
             "b. (not recorded)",
             "d. (not recorded)",
             "",
             "      1. SMITH, Tom    [3]",
             "      2. SMITH, Ann    [4]",
             "",
             "Produced 2026-01-02 03:04:05  by  Stirpola Suite 0.1.0",
             "Data from File:  ",
         }},
        {"RPT210",
         10,
         {
             "RPT210 Selected Couple Record Statistics      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Couple:  Smith, John & Mary  [10]",
             "",
             "000002  PARENTAGE",
             "000001  ADDRESSES",
             "000000  EVENTS",
             "000000  EVIDENCE",
             "000001  GROUPS",
             "000000  NOTE RECORDS",
             "000000  TASK RECORDS",
             "000000  OTHER IDS",
             "",
             "Number listed:  4",
             "",
             "End of Report - Number of Lines 17   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT211",
         10,
         {
             "RPT211 Selected Couple Descendants List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Generation 1:  Subject Couple",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   ",
             "----[000003] Smith, Tom  b. 12 May 1875  Leeds",
             "----[000004] Smith, Ann  b. (not recorded)",
             "",
             "Generation 2:  Children",
             "[000003] Smith, Tom  b. 12 May 1875  Leeds",
             "[000004] Smith, Ann  b. (not recorded)",
             "",
             "Number of recorded descendants: 2  (2 unique individuals)",
             "",
             "End of Report - Number of Lines 15   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT221",
         20,
         {
             "RPT221 Selected Couple Other Couples with a Partner in Common      Date Produced:  2026-01-02 "
             "03:04:05",
             "File name: ",
             "",
             "Selected Couple:  Smith, John & (not recorded)  [20]",
             "",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   Type married",
             "",
             "Number listed: 1",
             "",
             "End of Report - Number of Lines 10   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT251",
         0,
         {
             "RPT251 All Couples Summary List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   ",
             "--Partner 1 [000001] Smith, John",
             "----Parent Couple (not recorded)",
             "--Partner 2 [000002] Jones, Mary",
             "----Parent Couple (not recorded)",
             "--Parentage [000011]  Child [000003]  Smith, Tom",
             "--Parentage [000012]  Child [000004]  Smith, Ann",
             "[000020] Smith  Male [000001] John   Female [000000]  ",
             "--Partner 1 [000001] Smith, John",
             "----Parent Couple (not recorded)",
             "--Partner 2 (not recorded)",
             "----Parent Couple (not recorded)",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 19   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT252",
         0,
         {
             "RPT252 All Couples Parentage Summary List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000011] Couple [000010] Smith  Child [000003] Tom   Maleparentage natural  Femaleparentage "
             "natural",
             "[000012] Couple [000010] Smith  Child [000004] Ann   Maleparentage natural  Femaleparentage "
             "natural",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 9   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT282",
         0,
         {
             "RPT282 Couple Records with a Missing Partner      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000020] Smith  Male [000001] John   Female [000000]  Type never married",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT283",
         0,
         {
             "RPT283 Couples with Children      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   Type married",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT285",
         0,
         {
             "RPT285 Couples with No Children      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000020] Smith  Male [000001] John   Female [000000]  Type never married",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT294",
         0,
         {
             "RPT294 Couples with No Marriage Event      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000020] Smith  Male [000001] John   Female [000000]  Type never married",
             "[000010] Smith  Male [000001] John   Female [000002] Mary   Type married",
             "",
             "Number listed:  2",
             "",
             "End of Report - Number of Lines 9   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT302",
         0,
         {
             "RPT302 All Global Events Referenced-By List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000031] Baptism",
             "--[000032] Private Event",
             "----[000003] Person:  Smith, Tom  b. 12 May 1875  Leeds",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 10   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT382",
         3,
         {
             "RPT382 Selected Person/Couple Summary Event Details      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Person:  Smith, Tom  [3]",
             "",
             "[000032] Private Event: (no description) refers to [31]",
             "[000031] Global Event: Baptism   Leeds",
             "",
             "Number of Global Events listed:  1",
             "",
             "End of Report - Number of Lines 11   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT402",
         0,
         {
             "RPT402 All Global Addresses Referenced-By List      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000030] ADDRESS=1 High Street, Leeds",
             "      PLAC=Leeds",
             "      SHORTFORM=High St",
             "--[000031] Global Event:  Baptism",
             "--[000033] Private Address",
             "----[000001] Person:  Smith, John",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 13   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT407",
         0,
         {
             "RPT407 Global Addresses by Complete Status      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Address not Complete:",
             "[000030] ",
             "Address Complete:",
             "(none recorded)",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 11   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT460",
         0,
         {
             "RPT460 Private Addresses with no Global Address      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "[000034]  refers to Couple [10]",
             "",
             "Number listed:  1",
             "",
             "End of Report - Number of Lines 8   Produced by  Stirpola Suite 0.1.0",
         }},
        {"RPT482",
         10,
         {
             "RPT482 Selected Person/Couple Summary Address Details      Date Produced:  2026-01-02 03:04:05",
             "File name: ",
             "",
             "Selected Couple:  Smith, John & Mary  [10]",
             "",
             "[000034] Private Address: (no description) refers to [99]",
             "",
             "Number of Global Addresses listed:  0",
             "",
             "End of Report - Number of Lines 10   Produced by  Stirpola Suite 0.1.0",
         }},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the code
    // printed with it tells which report differs. What "Number listed" counts depends on the
    // report: RPT210 adds up its rows, 2 + 1 + 1 = 4, and RPT550 gives 2 because evidence 81 is
    // listed both directly and via Addresses.
    for (const Case& c : cases) EXPECT_EQ(run(s, f, c.code, c.current), c.expected) << c.code;
}

// A report on a selected record checks that record first and answers with a refusal instead of its
// normal text. There are two ways to be refused, no record at all and a record of the wrong type,
// and both are tried for each code.
TEST(RecordReports, SelectedRecordChecks) {
    RecordStore s;
    ReportFamilies f;
    // A refusal is exactly three lines, the first of them blank, with no header and no footer
    // count. Comparing the whole list also proves that no part of the report was written before
    // the check.
    const Lines noCouple{"", "Cannot process request - ", "No couple currently selected"};
    const Lines notCouple{"", "Cannot process request - ", "Selected record is not of COUPLE type"};
    // These reports take a couple and nothing else, so even a person, record 1, is turned away.
    for (const char* code : {"RPT201", "RPT205", "RPT210", "RPT211", "RPT212", "RPT213", "RPT221"}) {
        EXPECT_EQ(run(s, f, code, 0), noCouple) << code;
        EXPECT_EQ(run(s, f, code, 1), notCouple) << code;
    }
    // The wording differs from the couple reports: with nothing selected the message speaks of an
    // individual, while the type message names both PERSON and COUPLE, as these reports accept
    // either.
    const Lines noOne{"", "Cannot process request - ", "No individual currently selected"};
    const Lines notOne{"", "Cannot process request - ", "Selected record is not of PERSON or COUPLE type"};
    // One code from each of several families is tried, so the same two messages are required of
    // events, addresses, evidence, archives and groups alike.
    for (const char* code : {"RPT382", "RPT482", "RPT550", "RPT590", "RPT630", "RPT780"}) {
        EXPECT_EQ(run(s, f, code, 0), noOne) << code;
        EXPECT_EQ(run(s, f, code, 50), notOne) << code;  // a notes record
    }
}

// A generator serves many reports, so whether its lines may be sorted, and from which column,
// depends on the report it ran last. The test runs each report and then reads the two settings
// back.
TEST(RecordReports, SortSettingsAndTheUnreadableNumber) {
    RecordStore s;
    ReportFamilies f;
    // In this table each sortable report has column 8, the first position after an id such as
    // [000042], which takes 1 + 6 + 1 = 8 characters. Sorting from there orders by text and not by
    // id, and it relies on the id width of 6 set by FixedClock. A column alone does not make a
    // report sortable: RPT382 has 8 and is not.
    struct Sort {
        const char* code;
        bool sortable;
        int column;
    };
    // The rows mix plain lists with reports whose lines belong together, such as RPT302, where a
    // record is followed by the indented lines of its referrers. Sorting such lines one by one
    // would tear the groups apart, and those reports have to say they are not sortable.
    for (const Sort& c : std::initializer_list<Sort>{{"RPT251", false, -1},
                                                     {"RPT252", true, 8},
                                                     {"RPT260", false, 0},
                                                     {"RPT282", false, 0},
                                                     {"RPT292", true, 8},
                                                     {"RPT301", true, 8},
                                                     {"RPT302", false, -1},
                                                     {"RPT305", false, 0},
                                                     {"RPT382", false, 8},
                                                     {"RPT401", true, 8},
                                                     {"RPT501", true, 8},
                                                     {"RPT502", false, -1},
                                                     {"RPT550", false, 0},
                                                     {"RPT584", false, 0},
                                                     {"RPT603", true, 8},
                                                     {"RPT605", false, 0},
                                                     {"RPT707", false, 0},
                                                     {"RPT803", true, 8},
                                                     {"RPT910", false, -1}}) {
        ReportFamilies::Found found = f.find(String(c.code));
        // ASSERT ends the test here if the code is no longer offered, since the next lines use the
        // generator without checking it.
        ASSERT_TRUE(found.generator) << c.code;
        found.generator->setFile(s.pl);
        // The settings are read after this call because the run is what decides them. Record 3 is
        // the person Tom, which satisfies RPT382 and RPT550, the rows here that need a selected
        // person or couple; the whole-file reports are handed it as well.
        found.generator->getReport(found.index, s.pl->get(3).get(), nullptr);
        EXPECT_EQ(found.generator->isSortable(), c.sortable) << c.code;
        EXPECT_EQ(found.generator->getSortStartCol(), c.column) << c.code;
    }
    // "RPT28? Couples with Unset List Values" is offered and fails before writing a line.
    ReportFamilies::Found unset = f.find(String("RPT28?"));
    // The name has a question mark where the others have a digit, yet the search finds it like any
    // other, so the failure below comes from running the report and not from looking it up.
    ASSERT_TRUE(unset.generator);
    // Indexes count from zero, so this is the seventeenth name of the couple catalogue. Adding or
    // removing a name before it moves the number.
    EXPECT_EQ(unset.index, 16);
    // The error leaves getReport instead of being turned into a refusal text. Code that runs every
    // offered name must catch it or pass the name over, as runAll does in the tests over real
    // files.
    EXPECT_THROW(unset.generator->getReport(unset.index, nullptr, nullptr), vexomir::NumberFormatError);
    // After the throw the families' line list is empty, so a caller that shows the list anyway
    // shows nothing, and no line of the reports run in the loop above is taken for output of this
    // one.
    EXPECT_EQ(f.lines()->size(), 0);
}

// Pins the order of the families, the first code of each and the number of names each one offers.
// The sizes add up to 168 reports in ten families.
TEST(RecordReports, CataloguesOfferTheirNames) {
    ReportFamilies f;
    std::vector<std::pair<std::string, int>> got;
    // Only the first name of a catalogue is looked at, cut to its six-character code, which
    // assumes that no catalogue is empty. The first name matters elsewhere too: runAll in the
    // real-files test decides by it which families to skip.
    for (const auto& g : f.generators())
        got.emplace_back(g->getReportList().get(0).toUtf8().substr(0, 6), g->getReportList().size());
    // A report added to or taken from a catalogue needs its count changed here. The order of the
    // pairs is compared as well, so moving a family within generators() fails the test even when
    // the names stay the same.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"RPT001", 13},
                                                             {"RPT101", 60},
                                                             {"RPT201", 24},
                                                             {"RPT301", 11},
                                                             {"RPT401", 9},
                                                             {"RPT501", 30},
                                                             {"RPT601", 7},
                                                             {"RPT701", 7},
                                                             {"RPT801", 3},
                                                             {"RPT901", 4}}));
}

// Feeds a text far longer than a report line into two families that build their lines differently,
// and checks the exact result of each.
TEST(RecordReports, LongLines) {
    RecordStore s;
    // Tasks and notes records build their lines in growable buffers: written whole.
    std::string longText(10000, 'd');
    // Task 41 has no description in the hand-made store, where RPT901 shows "(none supplied)", so
    // the long text fills an empty field. setUser makes its own character array from the string,
    // and `longText` can be used again below.
    RecordStore::setUser(*s.pl->get(41), rec::task::user::DESCRIPTION, longText.c_str());
    // The generators are made directly here and not through ReportFamilies. They start without a
    // file, and the store's run() sets one before it asks for the report.
    QK tasks(nullptr);
    Lines lines = s.run(tasks, "RPT901", nullptr);
    // Index 4 is the second data line: 0 to 2 are the header, 3 is task 42 and 4 is task 41. The
    // whole line must match, so a cut at any length or an added "..." would fail.
    EXPECT_EQ(lines[4], "[000041] Description: " + longText);
    // The other families cut a line at 1,024 characters, ending it in "...".
    RecordStore::setUser(*s.pl->get(60), rec::MAIN_TEXT, longText.c_str());
    QI groups(nullptr);
    lines = s.run(groups, "RPT701", nullptr);
    // The prefix "[000060] Name: " has 15 characters and the dots take 3, which is where 18 comes
    // from: 15 + 1006 + 3 = 1024. The limit thus covers the finished line with its dots and not
    // the text alone. Group 60 is the only global group, so it stands at index 3, right after the
    // header.
    EXPECT_EQ(lines[3], "[000060] Name: " + longText.substr(0, 1024 - 18) + "...");
}

// A descendants list follows children to their couples and on to the children of those, so
// parentage that leads back to an ancestor could be followed for ever. This test requires the walk
// to stop and the repeat to be marked.
TEST(RecordReports, DescendantsOfLoopingParentageEnd) {
    testing::Store s;
    // Tom, the child of couple 10, is also the father in couple 20, whose child is John, the
    // father of couple 10: a loop of two generations.
    auto john = s.person(1, "John", "Smith", 1);
    // Mary is made before couple 10 so that the couple can be added to her own list. She takes no
    // part in the loop and appears only as a partner.
    auto mary = s.person(2, "Mary", "Jones", 2);
    auto tom = s.person(3, "Tom", "Smith", 1);
    // All three persons exist by now, which couple() needs to link them back. The couple itself
    // must exist before child() can attach Tom to it.
    auto c10 = s.couple(10, 1, 2);
    s.child(11, *c10, *tom);
    // The female partner is 0, so the report has to cope with a missing partner in the middle of
    // the walk and prints "[0] (not known)".
    auto c20 = s.couple(20, 3, 0);
    // This link closes the loop: John becomes a child of the couple whose male partner is his own
    // son. Without it the list would end with Tom.
    s.child(21, *c20, *john);
    QD qd(nullptr);
    // The couple is passed as the current record, and the local Ref keeps it alive during the run.
    // Starting from couple 20 would give the same loop entered at another point, with other
    // generation numbers.
    Lines lines = s.run(qd, "RPT211", c10.get());
    // The walk counts Tom in generation 2, John in generation 3 and Tom again in generation 4,
    // hence 3 descendants but 2 individuals. The second Tom gets "(see gen 2)" and is not
    // followed, so no Generation 4 section appears. The repeat also brings the closing block with
    // "2 times, gen 2-4". Dropping the three header lines leaves 20 of the 23 lines that the
    // footer counts.
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end()),
              (Lines{"Generation 1:  Subject Couple",
                     "[000010] Smith  Male [000001] John   Female [000002] Mary   ",
                     "----[000003] Smith, Tom  b. (not recorded)",
                     "",
                     "Generation 2:  Children",
                     "[000003] Smith, Tom  b. (not recorded)",
                     "--Couple: [20] with [0] (not known)",
                     "----[000001] Smith, John  b. (not recorded)",
                     "",
                     "Generation 3:  Grand Children",
                     "[000001] Smith, John  b. (not recorded)",
                     "--Couple: [10] with [2] Jones, Mary  b. (not recorded)",
                     "----[000003] Smith, Tom  b. (not recorded)  (see gen 2)",
                     "",
                     "Number of recorded descendants: 3  (2 unique individuals)",
                     "",
                     "The following individuals appear more than once:",
                     "[000003]  Smith, Tom  b. (not recorded)  (2 times, gen 2-4)",
                     "",
                     "End of Report - Number of Lines 23   Produced by  Stirpola Suite 0.1.0"}));
}

// Checks how a stored date of the form year-month-day is turned into the text shown in reports,
// above all for month fields of unusual length.
TEST(RecordReports, DateHelpers) {
    // No file is set on this generator: getDate works from the date and the buffer it is handed,
    // so no store is needed.
    QD qd(nullptr);
    // One buffer is used for every row, so a call must not carry text over from the row before.
    // Text left behind would show in the comparisons from the second row on.
    vexomir::BZ buf(64);
    struct Row {
        const char* date;
        const char* text;
    };
    for (const Row& r : std::initializer_list<Row>{{"1875-005-01", "01 May 1875"},
                                                   {"1875-0000000012-01", "01 ??? 1875"},
                                                   {"1875-12345678901-01", "01 ??? 1875"},
                                                   {"1875-5-1", "1 May 1875"}}) {
        // A new date record for each row leaves its other fields at their defaults, so just the
        // first date decides the text.
        RB d;
        d.date1 = String(r.date).toCharArray();
        EXPECT_EQ(String::fromChars(qd.getDate(d, buf)).toUtf8(), r.text) << r.date;
    }
}

}  // namespace
}  // namespace stirpola

namespace stirpola {
namespace {

// RPT584 takes file names from the records but sizes from the disk, so the test builds a real
// media folder. It checks both sides of several range bounds, a total too large for 32 signed
// bits, and names that must not lead to a listed file.
TEST(RecordReports, FileSizeRangesAndTheMediaFolder) {
    // An empty store is used instead of the hand-made one, so the computer-file records created
    // below are the only ones the report can find.
    testing::Store s;
    vexomir::testing_support::TempFolder work;
    // userdir() hands out the setting itself, so a copy is needed here; a reference would follow
    // the change on the next line and leave nothing to restore.
    vexomir::String oldDir = FrameSettings::userdir();
    FrameSettings::userdir() = vexomir::String(work.path());
    std::filesystem::create_directories(work / "MEDIA");
    // This file really exists one level above MEDIA. If a name or a link did lead out of the
    // folder, the report would find a file of one byte and the extra line would fail the test;
    // with no file there it would stay silent for the wrong reason.
    std::ofstream(work / "outside.jpg") << "x";
    // The link itself lies inside MEDIA, so its name looks harmless and only its target is
    // outside. It is used by one of the records in the second loop.
    std::filesystem::create_symlink(work / "outside.jpg", work / "MEDIA/link.jpg");
    // Sizes at the group bounds, and two sparse files whose total passes 2^31.
    const std::pair<const char*, long long> files[] = {{"a0.jpg", 0},
                                                       {"a9999.jpg", 9999},
                                                       {"b10000.jpg", 10000},
                                                       {"h3999999.jpg", 3999999},
                                                       {"i4000000.jpg", 4000000},
                                                       {"j9999999.jpg", 9999999},
                                                       {"k10000000.jpg", 10000000},
                                                       {"big1.img", 1610612736LL},
                                                       {"big2.img", 1610612736LL}};
    // Ids run on through both loops: the nine real files get 1 to 9 and the five names after them
    // 10 to 14, so an id in the output tells at once which group a line came from.
    int id = 1;
    for (const auto& [name, size] : files) {
        // resize_file needs an existing file, so an empty one is created and closed first. Growing
        // it afterwards sets the length without writing the content, which matters for the two
        // files of 1,610,612,736 bytes.
        std::ofstream(work / ("MEDIA/" + std::string(name))).close();
        std::filesystem::resize_file(work / ("MEDIA/" + std::string(name)), static_cast<uintmax_t>(size));
        auto r = s.make(PC::COMPUTERFILE, id++);
        testing::Store::setUser(*r, rec::computerfile::user::FILE_NAME, name);
    }
    // None of these may add a line or a byte: a backslash path that climbs out of the folder, an
    // absolute path, the link that leads outside, a name with no file, and one that merely begins
    // like a0.jpg in capitals. The records exist in the store all the same, so the report must
    // meet each name and leave it out.
    for (const char* hostile : {"..\\outside.jpg", "/etc/passwd", "link.jpg", "missing.jpg", "A0.JPG.x"}) {
        auto r = s.make(PC::COMPUTERFILE, id++);
        testing::Store::setUser(*r, rec::computerfile::user::FILE_NAME, hostile);
    }
    QG qg(nullptr);
    Lines lines = s.run(qg, "RPT584", nullptr);
    // The folder is temporary and the setting is shared, so the old value goes back as soon as the
    // report has run, before the checks and before the folder is removed.
    FrameSettings::userdir() = oldDir;
    // Each file sits beside a bound: 9999 falls in the first range and 10000 in the second,
    // 3999999 and 4000000 fall in neighbouring ranges, and so do 9999999 and 10000000. The small
    // files add up to 28,019,997 and the two large ones to 3,221,225,472, giving 3,249,245,469,
    // which a signed 32-bit sum could not hold. Number listed is 9, so ids 10 to 14 count nowhere.
    // The header and the footer line are left out of the comparison.
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end() - 1),
              (Lines{"0-9,999:",
                     "[000001] a0.jpg  File length: 0",
                     "[000002] a9999.jpg  File length: 9999",
                     "10,000-49,999:",
                     "[000003] b10000.jpg  File length: 10000",
                     "50,000-99,999:",
                     "(none referenced)",
                     "100,000-499,999:",
                     "(none referenced)",
                     "500,000-999,999:",
                     "(none referenced)",
                     "1,000,000-1,999,999:",
                     "(none referenced)",
                     "2,000,000-2,999,999:",
                     "(none referenced)",
                     "3,000,000-3,999,999:",
                     "[000004] h3999999.jpg  File length: 3999999",
                     "4,000,000-4,999,999:",
                     "[000005] i4000000.jpg  File length: 4000000",
                     "5,000,000-9,999,999:",
                     "[000006] j9999999.jpg  File length: 9999999",
                     "10,000,000 and over:",
                     "[000007] k10000000.jpg  File length: 10000000",
                     "[000008] big1.img  File length: 1610612736",
                     "[000009] big2.img  File length: 1610612736",
                     "",
                     "Total byte count:  3249245469",
                     "",
                     "Number listed:  9",
                     ""}));
}

}  // namespace
}  // namespace stirpola

namespace stirpola {
namespace {

/// The couple family with the run of a report by its number, one that no catalogue name offers.
class CoupleReportsByNumber : public QD {
public:
    // The base gets the same null argument as the generators made directly in the other tests; the
    // file follows in run().
    CoupleReportsByNumber() : QD(nullptr) {}
    // Goes round the name catalogue, where a report is chosen by its index, and hands the number
    // straight to the base class.
    Lines run(testing::Store& s, int number, PA* current) {
        // The file has to be set before writeReport, which reads the records through it. Setting
        // it on each call also lets one object be run again, as the test does.
        setFile(s.pl);
        writeReport(ReportRun{number, 0, current});
        // writeReport gives nothing back; the lines stay in the generator and are fetched from
        // there. They are copied into plain strings, so a result stays as it was when the next run
        // replaces the generator's lines.
        return testing::Store::lines(*getPreviousReport());
    }
};

// A couple's notes of blank lines alone (an Apply in the couple editor leaves one) are no notes:
// the couple's full details show "(none)" there, as for a couple without notes; real note text
// is shown line by line.
TEST(RecordReports, NotesOfBlankLinesAreNoNotes) {
    // Cuts the notes section out of the full details: the lines after "NOTESRECORD:" and before
    // "EVIDENCES:". The rest of the report can change without touching this test, as long as both
    // headings and their order remain.
    auto notesOf = [](const Lines& lines) {
        Lines out;
        bool in = false;
        for (const std::string& l : lines) {
            // Checked before the line is stored, so the closing heading does not become part of
            // the notes. The opening one is kept out as well, because the flag is raised only
            // after the line has had its turn.
            if (l == "EVIDENCES:") break;
            if (in) out.push_back(l);
            in = in || l == "NOTESRECORD:";
        }
        // With no notes heading in the report the result is empty. Each expected list below holds
        // at least "(none)", so a lost section fails the test instead of passing as a couple
        // without notes.
        return out;
    };
    // This local type hides the Case used by the table of whole reports further up, which has
    // other fields.
    struct Case {
        const char* what;
        std::vector<const char*> notes;
        Lines shown;
    };
    // The first three rows must look alike although the couple holds no line, one empty line, or
    // lines of spaces and a tab. The last row shows that blank lines are dropped only when nothing
    // else is there: the empty line before the text is kept, since it is part of what was written.
    const Case cases[] = {
        {"no note lines", {}, {"(none)"}},
        {"one empty line", {""}, {"(none)"}},
        {"blank lines and tabs", {"  ", "\t", ""}, {"(none)"}},
        {"a line of text among blank ones", {"", "Married in Uppsala"}, {"", "Married in Uppsala"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case keeps the notes of one row from piling up on the couple of the
        // next.
        testing::Store s;
        s.person(1, "John", "Smith", 1);
        s.person(2, "Mary", "Jones", 2);
        auto couple = s.couple(10, 1, 2);
        // One entry is added per line, in order. For the first row the loop does nothing, which
        // gives the couple without notes that the blank ones are compared with.
        for (const char* l : c.notes) couple->editNotes().add(String(l));
        CoupleReportsByNumber qd;
        // 249 is the number of the couple's full details, a report that the catalogue does not
        // offer by name, which is why the class above is needed.
        Lines lines = qd.run(s, 249, couple.get());
        EXPECT_EQ(notesOf(lines), c.shown);
        // The same generator and the same couple are used again. Lines kept from the first run, or
        // notes altered while they were being written, would make this second result differ.
        EXPECT_EQ(notesOf(qd.run(s, 249, couple.get())), c.shown) << "run twice";
    }
}

}  // namespace
}  // namespace stirpola

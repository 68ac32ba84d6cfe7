// tests/app/reports/generators/report_frame_test.cpp - the report generator contract: catalogue, run frame,
// strict report numbers, header and footers.
#include <gtest/gtest.h>

#include "app/reports/generators/PR_file_reports.h"
#include "app/reports/generators/QD_couple_reports.h"
#include "app/reports/generators/QE_event_reports.h"
#include "app/reports/generators/QF_address_reports.h"
#include "app/reports/generators/QK_task_reports.h"
#include "app/reports/generators/report_families.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using vexomir::String;

// The three characters straight after the code must all be digits: 007 gives 7, while a blank, a
// sign, a letter or a short name throws instead of being skipped or cut off.
TEST(ReportFrame, ReportNumbersAreThreeDigitsAfterTheCode) {
    EXPECT_EQ(ReportFrame::reportNumber(String("RPT101 Selected Person Summary Details")), 101);
    EXPECT_EQ(ReportFrame::reportNumber(String("RPT007")), 7);
    for (const char* bad :
         {"RPT18? Persons with Unset List Values", "RPT1", "RPT", "", "RPT 12 x", "RPT-12 x", "RPT1a2"}) {
        EXPECT_THROW(ReportFrame::reportNumber(String(bad)), vexomir::NumberFormatError) << bad;
    }
    try {
        ReportFrame::reportNumber(String("RPT18? x"));
    } catch (const vexomir::NumberFormatError& e) {
        // The message quotes the three characters that were tried, not the whole report name.
        EXPECT_EQ(e.getMessage(), "For input string: \"18?\"");
    }
}

// Positions matter because getReport takes an index into this list. Index 44 is the name without a
// proper number, and tests below use it and its neighbours 43 and 45.
TEST(ReportFrame, CatalogueOffersSixtyNamesInOrder) {
    const vexomir::BE& names = QC::catalogue();
    ASSERT_EQ(names.size(), 60);
    EXPECT_EQ(names.get(0).toUtf8(), "RPT101 Selected Person Summary Details");
    EXPECT_EQ(names.get(1).toUtf8(), "RPT103 Selected Person Index Card (5x3)");
    EXPECT_EQ(names.get(43).toUtf8(), "RPT183 Persons with Couple Records but no Children");
    EXPECT_EQ(names.get(44).toUtf8(), "RPT18? Persons with Unset List Values");
    EXPECT_EQ(names.get(59).toUtf8(), "RPT199 Persons with No Task Records");
    // Looks at the first character alone, so the question mark at position 5 of RPT18? does not
    // count.
    for (int i = 0; i < names.size(); i++) EXPECT_NE(names.get(i).charAt(0), u'?');
    QC qc(nullptr);
    // Compares addresses: the generator hands out the shared catalogue itself, not an equal copy.
    EXPECT_EQ(&qc.getReportList(), &names);
}

TEST(ReportFrame, IndexOutsideTheCatalogueGivesTheEmptyList) {
    Store s;
    s.person(1, "Ann", "Lee", 2);
    auto lines = vexomir::make<vexomir::BH>();
    QC qc(lines);
    qc.setFile(s.pl);
    // A sortable report with lines has to run first; otherwise the empty list and the cleared sort
    // state checked below could simply be the starting state.
    ASSERT_GT(qc.getReport(15, nullptr, nullptr)->size(), 0);  // RPT140: sortable
    EXPECT_TRUE(qc.isSortable());
    // Takes one index below the range, the first one past the 60 names, and one far beyond.
    for (int index : {-1, 60, 1000}) {
        // Same object as the list given to the constructor, now emptied, so a caller holding that
        // list sees the earlier report disappear.
        EXPECT_EQ(qc.getReport(index, nullptr, nullptr).get(), lines.get());
        EXPECT_EQ(lines->size(), 0);
        EXPECT_FALSE(qc.isSortable());
        EXPECT_EQ(qc.getSortStartCol(), -1);
    }
}

// The name at index 44 has no readable number, so the run throws. By then the lines and sort state
// of the previous report are already gone, and they are not put back.
TEST(ReportFrame, UnsetListValuesFailsAfterTheReset) {
    Store s;
    s.person(1, "Ann", "Lee", 2);
    QC qc(nullptr);
    qc.setFile(s.pl);
    qc.getReport(15, nullptr, nullptr);
    EXPECT_THROW(qc.getReport(44, nullptr, nullptr), vexomir::NumberFormatError);
    EXPECT_EQ(qc.getPreviousReportLength(), 0);
    EXPECT_FALSE(qc.isSortable());
    // The generator stays usable after the exception: the reports on either side of the failing
    // one still produce lines.
    EXPECT_GT(qc.getReport(43, nullptr, nullptr)->size(), 0);
    EXPECT_GT(qc.getReport(45, nullptr, nullptr)->size(), 0);
}

TEST(ReportFrame, NoFileMeansAnEmptyStoreAndSharedListsAgree) {
    // Fixes the time printed in the first header line; without it the exact comparison below would
    // fail on every run.
    testing::FixedClock clock;
    ReportFamilies families;
    families.setFile(nullptr);
    ReportFamilies::Found f = families.find(String("RPT140"));
    ASSERT_TRUE(f.generator);
    auto v = f.generator->getReport(f.index, nullptr, nullptr);
    // The result has seven lines, but the closing line says 6 because it counts the lines before
    // it and not itself.
    EXPECT_EQ(Store::lines(*v),
              (std::vector<std::string>{
                  "RPT140 All Persons Summary List          Date Produced:  2026-01-02 03:04:05",
                  "File name: ", "", "", "Number listed:  0", "",
                  "End of Report - Number of Lines 6   Produced by  Stirpola Suite 0.1.0"}));
    // The report is written into the list owned by the families object, which is what lets the
    // next checks see it from every generator.
    EXPECT_EQ(v.get(), families.lines().get());
    // One generator ran, yet each reports a length of 7, since the length comes from the shared
    // list and not from a private count.
    for (auto& g : families.generators()) EXPECT_EQ(g->getPreviousReportLength(), 7);
    EXPECT_FALSE(families.find(String("RPT999")).generator);
    // Clearing through one generator therefore empties the list for all of them, and also forgets
    // the report name.
    f.generator->clearPreviousReport();
    EXPECT_EQ(families.lines()->size(), 0);
    EXPECT_EQ(f.generator->getPreviousReportName().toUtf8(), "");
}

/// A family of four offered names over a table of three rows: one number, a range, and a row
/// that a later row for the same number never overrides.
class TableFamily : public ReportFrame {
public:
    // Defined below the table: REPORTS has no known size until its own definition, and the
    // constructor passes that array to the base.
    TableFamily();
    // Builds the names once and returns the same list on each call. The index picks the name and
    // the name gives the number, so 0 to 3 stand for 500, 502, 504 and 509.
    const vexomir::BE& getReportList() const override {
        static vexomir::BE& names = []() -> vexomir::BE& {
            static vexomir::BE list(5, 5);
            for (const char* name : {"RPT500 One", "RPT502 Range low", "RPT504 Range high", "RPT509 Missing"})
                radd(list, name);
            return list;
        }();
        return names;
    }
    // Adds to the frame's own list. The exact results expected below show that the frame puts no
    // header or footer around what a body writes.
    void say(const std::string& text) { v->add(String(text)); }

private:
    static const ReportBody<TableFamily> REPORTS[];
};

// clang-format off
const ReportBody<TableFamily> TableFamily::REPORTS[] = {
    {500, [](TableFamily& f, const ReportRun& r) { f.say("one " + std::to_string(r.index)); }},
    {502, 504, [](TableFamily& f, const ReportRun& r) {
         // Shows the number that was asked for, not the start of the range, and whether a selected
         // record was passed in.
         f.say("range " + std::to_string(r.number) + (r.current ? " with current" : ""));
     }},
    {504, [](TableFamily& f, const ReportRun&) { f.say("never"); }},
};
// clang-format on

TableFamily::TableFamily() : ReportFrame(nullptr, REPORTS) {}

// Rows are tried in table order. Index 2 gives 504, which the 502 to 504 row already covers, so
// the later row for 504 does not run. Reusing one family also shows that each run replaces the
// lines of the one before.
TEST(ReportFrame, TheTablePicksTheBodyOfTheNumber) {
    Store s;
    auto p = s.person(1, "Ann", "Lee", 2);
    TableFamily family;
    family.setFile(s.pl);
    EXPECT_EQ(Store::lines(*family.getReport(0, nullptr, nullptr)), (std::vector<std::string>{"one 0"}));
    EXPECT_EQ(Store::lines(*family.getReport(1, nullptr, nullptr)), (std::vector<std::string>{"range 502"}));
    EXPECT_EQ(Store::lines(*family.getReport(2, p.get(), nullptr)),
              (std::vector<std::string>{"range 504 with current"}));
    // No row: the frame's error line, in place of the previous run's lines.
    EXPECT_EQ(Store::lines(*family.getReport(3, nullptr, nullptr)),
              (std::vector<std::string>{":ERROR: Report RPT509 Missing not found."}));
}

// The entries form one flat list over all families, so a single counter follows it while the loops
// walk each family's own names. Any gap, repeat or change of order makes the two drift apart.
TEST(ReportTable, OneEntryPerOfferedReportWithItsNumberTitleRecordAndLayout) {
    ReportFamilies families;
    // Every offered name is one entry, in family and catalogue order, and finds itself.
    size_t at = 0;
    for (size_t f = 0; f < families.generators().size(); f++) {
        const vexomir::BE& names = families.generators()[f]->getReportList();
        for (int i = 0; i < names.size(); i++, at++) {
            // Stops the test before the next line would read past the end, should there be fewer
            // entries than names.
            ASSERT_LT(at, families.entries().size());
            const ReportEntry& e = families.entries()[at];
            EXPECT_EQ(e.family, static_cast<int>(f));
            EXPECT_EQ(e.index, i);
            EXPECT_TRUE(e.name == names.get(i));
            EXPECT_EQ(families.entry(e.family, e.index), &e);
        }
        // An index just past a family's last name must give null, not the first entry of the next
        // family, which is what follows it in the flat list.
        EXPECT_EQ(families.entry(static_cast<int>(f), names.size()), nullptr);
    }
    // Catches surplus entries, which the loop would never reach.
    EXPECT_EQ(at, families.entries().size());
    EXPECT_EQ(families.entry(-1, 0), nullptr);
    EXPECT_EQ(families.entry(10, 0), nullptr);

    // Number -1 marks a code such as RPT18? that has no readable number. Such a report still has
    // an entry and can be found by code, although running it throws. The title is the name without
    // the code and the blank after it.
    struct Row {
        const char* code;
        int family, number;
        const char* title;
        Selected about;
        Card card;
    } rows[] = {
        {"RPT001", 0, 1, "Gedcom File Load Report", Selected::none, Card::none},
        {"RPT101", 1, 101, "Selected Person Summary Details", Selected::person, Card::none},
        {"RPT103", 1, 103, "Selected Person Index Card (5x3)", Selected::person, Card::inch5x3},
        {"RPT104", 1, 104, "Selected Person Index Card (6x4)", Selected::person, Card::inch6x4},
        {"RPT105", 1, 105, "Selected Person Index Card (8x5)", Selected::person, Card::inch8x5},
        {"RPT140", 1, 140, "All Persons Summary List", Selected::none, Card::none},
        {"RPT18?", 1, -1, "Persons with Unset List Values", Selected::none, Card::none},
        {"RPT205", 2, 205, "Selected Couple Index Card (5x3)", Selected::couple, Card::inch5x3},
        {"RPT206", 2, 206, "Selected Couple Index Card (6x4)", Selected::couple, Card::inch6x4},
        {"RPT207", 2, 207, "Selected Couple Index Card (8x5)", Selected::couple, Card::inch8x5},
        {"RPT28?", 2, -1, "Couples with Unset List Values", Selected::none, Card::none},
        {"RPT382", 3, 382, "Selected Person/Couple Summary Event Details", Selected::personOrCouple, Card::none},
    };
    for (const Row& r : rows) {
        const ReportEntry* e = families.find(String(r.code)).entry;
        // Must stop the test on null, because the checks below dereference the entry.
        ASSERT_TRUE(e) << r.code;
        EXPECT_EQ(e->code.toUtf8(), r.code);
        EXPECT_EQ(e->family, r.family) << r.code;
        EXPECT_EQ(e->number, r.number) << r.code;
        EXPECT_EQ(e->title.toUtf8(), r.title) << r.code;
        EXPECT_EQ(e->about, r.about) << r.code;
        EXPECT_EQ(e->layout.card, r.card) << r.code;
    }
    // The six cards are the only ones, and no offered report is written as CSV.
    int cards = 0;
    for (const ReportEntry& e : families.entries()) {
        // The bool adds 0 or 1. The six are 103, 104 and 105 for persons and 205, 206 and 207 for
        // couples, one per card size in each family.
        cards += e.isIndexCard();
        EXPECT_FALSE(e.layout.csv) << e.name.toUtf8();
    }
    EXPECT_EQ(cards, 6);
}

/// A family reached with a report number that no catalogue name of it has.
template <class Family>
struct NumberProbe : Family {
    // The base depends on the template parameter, so its members are reached through this-> in the
    // method below.
    NumberProbe() : Family(nullptr) {}
    // Calls writeReport directly, skipping the step that turns an index into a number, which is
    // how a number no name has can get in. The list is therefore reset here by hand.
    std::vector<std::string> write(Store& store, int number) {
        this->setFile(store.pl);
        this->v->reset();
        this->writeReport(ReportRun{number, 0, nullptr});
        return Store::lines(*this->v);
    }
};

// Three families write nothing for an unknown number and three write an error line. That line
// takes its name from the index, not the number: the probe passes index 0, so 777 is reported
// under each family's first name, such as RPT201.
TEST(ReportFrame, ANumberWithoutABodyAsEachFamilyAnswersIt) {
    Store s;
    EXPECT_TRUE(NumberProbe<QC>().write(s, 777).empty());
    EXPECT_TRUE(NumberProbe<QE>().write(s, 777).empty());
    EXPECT_TRUE(NumberProbe<QF>().write(s, 777).empty());
    EXPECT_EQ(NumberProbe<QD>().write(s, 777),
              (std::vector<std::string>{":ERROR: Report RPT201 Selected Couple Summary Details not found."}));
    EXPECT_EQ(NumberProbe<QK>().write(s, 777),
              (std::vector<std::string>{":ERROR: Report RPT901 All Tasks Summary List not found."}));
    EXPECT_EQ(NumberProbe<PR>().write(s, 777),
              (std::vector<std::string>{":ERROR: Report RPT001 Gedcom File Load Report not found."}));
}

TEST(ReportFrame, HeaderShortensLongFileNames) {
    Store s;
    // The lengths sit on either side of the limit: 75 characters are kept whole, while 76 (30 + 6
    // + 40) lose the middle six to three dots and come out as 73.
    std::string name75(75, 'a'), name76 = std::string(30, 'b') + std::string(6, 'x') + std::string(40, 'c');
    QC qc(nullptr);
    s.pl->setFileName(String(name75));
    EXPECT_EQ(s.run(qc, "RPT181", nullptr)[1], "File name: " + name75);
    s.pl->setFileName(String(name76));
    EXPECT_EQ(s.run(qc, "RPT181", nullptr)[1],
              "File name: " + std::string(30, 'b') + "..." + std::string(40, 'c'));
}

// A missing selection and a record of the wrong kind give different messages, each written as
// ordinary report lines and not thrown.
TEST(ReportFrame, SelectedPersonCheck) {
    Store s;
    // A couple without partners is enough, since it serves just as a record that is not a person.
    auto c = s.couple(5, 0, 0);
    QC qc(nullptr);
    for (const char* code :
         {"RPT101", "RPT103", "RPT109", "RPT110", "RPT121", "RPT125", "RPT127", "RPT170"}) {
        EXPECT_EQ(s.run(qc, code, nullptr), (std::vector<std::string>{"", "Cannot process request - ",
                                                                      "No individual currently selected"}))
            << code;
        EXPECT_EQ(s.run(qc, code, c.get()),
                  (std::vector<std::string>{"", "Cannot process request - ",
                                            "Selected record is not of PERSON type"}))
            << code;
        // Checked after the refused runs, so a report that was turned away does not leave its
        // message lines open to sorting.
        EXPECT_FALSE(qc.isSortable());
    }
}

}  // namespace
}  // namespace stirpola

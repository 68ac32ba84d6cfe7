// tests/app/reports/generators/report_frame_test.cpp - the report generator contract: catalogue, run frame,
// strict report numbers, header and footers.
#include <gtest/gtest.h>

#include "app/reports/generators/report_families.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using vexomir::String;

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
        EXPECT_EQ(e.getMessage(), "For input string: \"18?\"");
    }
}

TEST(ReportFrame, CatalogueOffersSixtyNamesInOrder) {
    const vexomir::BE& names = QC::catalogue();
    ASSERT_EQ(names.size(), 60);
    EXPECT_EQ(names.get(0).toUtf8(), "RPT101 Selected Person Summary Details");
    EXPECT_EQ(names.get(1).toUtf8(), "RPT103 Selected Person Index Card (5x3)");
    EXPECT_EQ(names.get(43).toUtf8(), "RPT183 Persons with Couple Records but no Children");
    EXPECT_EQ(names.get(44).toUtf8(), "RPT18? Persons with Unset List Values");
    EXPECT_EQ(names.get(59).toUtf8(), "RPT199 Persons with No Task Records");
    for (int i = 0; i < names.size(); i++) EXPECT_NE(names.get(i).charAt(0), u'?');
    QC qc(nullptr);
    EXPECT_EQ(&qc.getReportList(), &names);
}

TEST(ReportFrame, IndexOutsideTheCatalogueGivesTheEmptyList) {
    Store s;
    s.person(1, "Ann", "Lee", 2);
    auto lines = vexomir::make<vexomir::BH>();
    QC qc(lines);
    qc.setFile(s.pl);
    ASSERT_GT(qc.getReport(15, nullptr, nullptr)->size(), 0);  // RPT140: sortable
    EXPECT_TRUE(qc.isSortable());
    for (int index : {-1, 60, 1000}) {
        EXPECT_EQ(qc.getReport(index, nullptr, nullptr).get(), lines.get());
        EXPECT_EQ(lines->size(), 0);
        EXPECT_FALSE(qc.isSortable());
        EXPECT_EQ(qc.getSortStartCol(), -1);
    }
}

TEST(ReportFrame, UnsetListValuesFailsAfterTheReset) {
    Store s;
    s.person(1, "Ann", "Lee", 2);
    QC qc(nullptr);
    qc.setFile(s.pl);
    qc.getReport(15, nullptr, nullptr);
    EXPECT_THROW(qc.getReport(44, nullptr, nullptr), vexomir::NumberFormatError);
    EXPECT_EQ(qc.getPreviousReportLength(), 0);
    EXPECT_FALSE(qc.isSortable());
    EXPECT_GT(qc.getReport(43, nullptr, nullptr)->size(), 0);
    EXPECT_GT(qc.getReport(45, nullptr, nullptr)->size(), 0);
}

TEST(ReportFrame, NoFileMeansAnEmptyStoreAndSharedListsAgree) {
    testing::FixedClock clock;
    ReportFamilies families;
    families.setFile(nullptr);
    ReportFamilies::Found f = families.find(String("RPT140"));
    ASSERT_TRUE(f.generator);
    auto v = f.generator->getReport(f.index, nullptr, nullptr);
    EXPECT_EQ(Store::lines(*v),
              (std::vector<std::string>{
                  "RPT140 All Persons Summary List          Date Produced:  2026-01-02 03:04:05",
                  "File name: ", "", "", "Number listed:  0", "",
                  "End of Report - Number of Lines 6   Produced by  Stirpola Suite 0.1.0"}));
    EXPECT_EQ(v.get(), families.lines().get());
    for (auto& g : families.generators()) EXPECT_EQ(g->getPreviousReportLength(), 7);
    EXPECT_FALSE(families.find(String("RPT999")).generator);
    f.generator->clearPreviousReport();
    EXPECT_EQ(families.lines()->size(), 0);
    EXPECT_EQ(f.generator->getPreviousReportName().toUtf8(), "");
}

TEST(ReportFrame, HeaderShortensLongFileNames) {
    Store s;
    std::string name75(75, 'a'), name76 = std::string(30, 'b') + std::string(6, 'x') + std::string(40, 'c');
    QC qc(nullptr);
    s.pl->setFileName(String(name75));
    EXPECT_EQ(s.run(qc, "RPT181", nullptr)[1], "File name: " + name75);
    s.pl->setFileName(String(name76));
    EXPECT_EQ(s.run(qc, "RPT181", nullptr)[1],
              "File name: " + std::string(30, 'b') + "..." + std::string(40, 'c'));
}

TEST(ReportFrame, SelectedPersonCheck) {
    Store s;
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
        EXPECT_FALSE(qc.isSortable());
    }
}

}  // namespace
}  // namespace stirpola

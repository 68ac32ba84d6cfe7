// tests/app/reports/output/report_csv_full_disk_test.cpp - a CSV file written on a full disk: the file there before stays whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/reports/output/report_csv.h"
#include "platform/lang/lang_errors.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/app/services/cut_writes.h"

using namespace stirpola;
using namespace stirpola::output_test;
using stirpola::testing_support::FullDisk;
using vexomir::String;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

// The same oversized write is tried over a good file and at a new path, because the message must
// end differently in the two cases. The three rows written first are the content that has to
// survive.
TEST(ReportCsv, AFullDiskLeavesThePreviousFileWholeAndSaysSo) {
    TempFolder t;
    std::string path = t / "persons.csv";
    ASSERT_EQ(ReportCsv::write(String(path), *report(3)), 3);
    const std::string before = TempFolder::read(path);
    // 2,000 rows do not fit in the 4 KB left.
    for (const std::string& target : {path, t / "new.csv"}) {
        SCOPED_TRACE(target);
        std::string message;
        {
            // The limit lives only as long as this block, so the message is declared outside it
            // and checked once the limit is gone.
            FullDisk full(4096);
            try {
                ReportCsv::write(String(target), *report(2000));
                ADD_FAILURE() << "the write must fail";
            } catch (const vexomir::IOError& e) {
                message = e.getMessage();
            }
        }
        const std::string told = target == path ? ". The previous file is unchanged." : ". No file was written.";
        // Sizes are unsigned: a message shorter than the ending would make the start passed to
        // substr wrap to a huge number and throw.
        ASSERT_GE(message.size(), told.size());
        EXPECT_EQ(message.substr(message.size() - told.size()), told) << message;
        EXPECT_NE(message.find("File too large"), std::string::npos) << "the cause is named: " << message;
    }
    EXPECT_EQ(TempFolder::read(path), before);
    EXPECT_FALSE(fs::exists(t / "new.csv"));
    // Only persons.csv may be counted; a temporary file left by either failed write would make it
    // two.
    int files = 0;
    for (auto& e : fs::directory_iterator(t.path())) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no unfinished file is left beside it";
}

// tests/app/datafile/PF_damaged_files_test.cpp - damaged native files (found by fuzzing) load to a status, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "app/datafile/PF_data_file.h"
#include "platform/sys/clock.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola::testing {
namespace {

using vexomir::String;

class PFDamaged : public ::testing::Test {
protected:
    void SetUp() override {
        FileSettings::idlen() = 6;
        FileSettings::compress() = true;
        FileSettings::fewermsgs() = false;
        vexomir::Clock::setFixed(1767225600000);
    }
    void TearDown() override {
        FileSettings::idlen() = 6;
        vexomir::Clock::useSystemTime();
    }
    std::string load(PF& pf, const std::string& bytes) {
        pf.loadFile(String::fromUtf8(dir.write("damaged.per", bytes)));
        return pf.getFileStatus().toUtf8();
    }
    RunLogCapture log;
    vexomir::testing_support::TempFolder dir;
    FileWindowServices services;
};

TEST_F(PFDamaged, WideIdsFromTheHeaderFitTheStatisticsLine) {
    // The header's id width (two digits, here 80 and 99) sizes each count of "As Loaded".
    for (const char* width : {"80", "99"}) {
        PF pf(services);
        std::string header = std::string("AA0028") + width + "00//0/0/0/0\n";
        ASSERT_EQ(load(pf, header + "AC/1\nBDnote\nAz/1/0\n"), "OK") << width;
        std::string line = pf.ci1.toUtf8();
        EXPECT_NE(line.find(std::string(std::stoi(width) - 1, '0') + "1"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace stirpola::testing

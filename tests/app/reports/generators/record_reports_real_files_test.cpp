// tests/app/reports/generators/record_reports_real_files_test.cpp - every offered couple, event, address,
// evidence, archive, group, notes and task report over real GEDCOM files.
#include <gtest/gtest.h>

#include "app/datafile/PF_data_file.h"
#include "app/reports/generators/report_families.h"
#include "app/services/file_window_services.h"
#include "tests/app/reports/generators/person_store.h"

namespace stirpola {
namespace {

using testing::Store;
using vexomir::String;
using Lines = std::vector<std::string>;

struct Loaded {
    testing::FixedClock clock;
    FileWindowServices services;
    Ref<PF> pf = vexomir::make<PF>(services);
    explicit Loaded(const char* name) {
        pf->loadFile(String(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name));
        EXPECT_EQ(pf->getFileStatus().toUtf8(), "OK") << name;
    }
};

/// The frame every report of these families keeps: the refusal, or header and footer (whose
/// count includes itself), or the card footer; a sortable list has three lines before its data
/// and four after it.
void checkShape(const std::string& name, const Lines& lines, bool sortable) {
    ASSERT_FALSE(lines.empty()) << name;
    if (lines.size() == 3 && lines[1] == "Cannot process request - ") return;
    const std::string end = "End of Report - Number of Lines ";
    if (lines.back().compare(0, end.size(), end) == 0) {
        EXPECT_EQ(std::stoul(lines.back().substr(end.size())), lines.size()) << name;
        EXPECT_EQ(lines[0].compare(0, name.size(), name), 0) << name;
        EXPECT_EQ(lines[0].substr(name.size(), 23), "      Date Produced:  2") << name;
    } else {
        EXPECT_EQ(lines.end()[-1].compare(0, 17, "Data from File:  "), 0) << name;
    }
    if (sortable) {
        ASSERT_GE(lines.size(), 7u) << name;
        EXPECT_EQ(lines[2], "") << name;
        EXPECT_EQ(lines.end()[-4], "") << name;
        EXPECT_EQ(lines.end()[-3].compare(0, 7, "Number "), 0) << name;
        EXPECT_EQ(lines.end()[-2], "") << name;
        for (size_t i = 3; i + 4 < lines.size(); i++) ASSERT_EQ(lines[i][0], '[') << name << " line " << i;
    }
}

/// Runs every offered report of the families after the persons: the whole-file ones once, the
/// selected-record ones with every `step`-th record of the file as the current record.
void runAll(const char* file, int step) {
    Loaded f(file);
    ReportFamilies families;
    families.setFile(f.pf->persons);
    std::vector<Ref<PA>> records;
    int k = 0;
    for (PL::Iterator it(*f.pf->persons); it.hasNext(); k++) {
        Ref<PA> r = it.next();
        if (r && k % step == 0) records.push_back(r);
    }
    ASSERT_GT(records.size(), 10u) << file;
    for (const auto& g : families.generators()) {
        const vexomir::BE& names = g->getReportList();
        // The file-level and person reports have their own tests.
        if (names.get(0).startsWith(String("RPT0")) || names.get(0).startsWith(String("RPT1"))) continue;
        for (int i = 0; i < names.size(); i++) {
            std::string name = names.get(i).toUtf8();
            if (name.compare(0, 6, "RPT28?") == 0) continue;
            bool selected = name.find("Selected") != std::string::npos;
            for (size_t r = 0; r < (selected ? records.size() : 1); r++) {
                Lines lines = Store::lines(*g->getReport(i, selected ? records[r].get() : nullptr, nullptr));
                checkShape(name, lines, g->isSortable());
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST(RecordReportsRealFiles, EveryRecordOfBach) {
    runAll("bach.ged", 1);
}

TEST(RecordReportsRealFiles, RecordsOfRoyal92) {
    runAll("royal92.ged", 127);
}

TEST(RecordReportsRealFiles, RecordsOfQueen) {
    runAll("Queen.ged", 997);
}

}  // namespace
}  // namespace stirpola

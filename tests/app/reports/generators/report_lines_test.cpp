// tests/app/reports/generators/report_lines_test.cpp - every family with very long record texts, with many
// notes records and tasks run again and again, and over every real GEDCOM file: no run fails, lines
// keep their family's length, and the line buffers stay the size of the longest line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/datafile/PF_data_file.h"
#include "app/reports/generators/report_families.h"
#include "app/reports/generators/report_frame.h"
#include "app/services/file_window_services.h"
#include "tests/app/reports/generators/record_store.h"

namespace stirpola {
namespace {

using testing::RecordStore;
using testing::Store;
using vexomir::String;
using Lines = std::vector<std::string>;

const ReportFrame& frameOf(const ReportGenerator& g) {
    return dynamic_cast<const ReportFrame&>(g);
}

/// The two codes whose number is not a number: they always end in NumberFormatError.
bool unreadable(const std::string& name) {
    return name.compare(3, 3, "18?") == 0 || name.compare(3, 3, "28?") == 0;
}

/// The frame every offered report keeps: the three refusal lines, or the header name and a
/// footer ("End of Report" or the card's "Data from File:"), and no line past the family's
/// line length. An offered report always has a body in its family's table: never the error
/// line of a number without one.
void checkLines(const std::string& name, const Lines& lines, int lineLength) {
    ASSERT_FALSE(lines.empty()) << name;
    for (size_t i = 0; i < lines.size() && lineLength > 0; i++)
        ASSERT_LE(lines[i].size(), static_cast<size_t>(lineLength)) << name << " line " << i;
    if (lines.size() == 3 && lines[1] == "Cannot process request - ") return;
    if (lines.size() == 2 && lines[1] == "No record currently selected") return;
    const std::string& last = lines.back();
    bool footer = last.compare(0, 32, "End of Report - Number of Lines ") == 0 ||
                  last.compare(0, 17, "Data from File:  ") == 0 ||
                  (last.compare(0, 10, "Directory ") == 0 && name.compare(0, 5, "RPT01") == 0);
    EXPECT_TRUE(footer) << name << ": " << last.substr(0, 80);
}

/// Every offered report of every family, with each of the current records (null: none),
/// twice on the same generator: both runs give the same lines, and the second leaves every
/// line buffer as the first left it. Returns the lines of each run by report code.
std::map<std::string, Lines> runEveryReport(ReportFamilies& families, const std::vector<PA*>& currents) {
    std::map<std::string, Lines> all;
    for (const auto& g : families.generators()) {
        const vexomir::BE& names = g->getReportList();
        const ReportFrame& frame = frameOf(*g);
        for (int i = 0; i < names.size(); i++) {
            std::string name = names.get(i).toUtf8();
            if (unreadable(name)) {
                EXPECT_THROW(g->getReport(i, nullptr, nullptr), vexomir::NumberFormatError) << name;
                continue;
            }
            for (size_t c = 0; c < currents.size(); c++) {
                Lines first = Store::lines(*g->getReport(i, currents[c], nullptr));
                int capacity = frame.lineBufferCapacity();
                Lines again = Store::lines(*g->getReport(i, currents[c], nullptr));
                EXPECT_EQ(frame.lineBufferCapacity(), capacity) << name;
                EXPECT_TRUE(first == again) << name;
                checkLines(name, first, frame.lineLength());
                if (::testing::Test::HasFailure()) return all;
                Lines& kept = all[name.substr(0, 6) + "/" + std::to_string(c)];
                kept = std::move(first);
            }
        }
    }
    return all;
}

/// True when some line of the lines holds `text`.
bool holds(const Lines& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// ---- long values ----

/// A GEDCOM file with a 1,000-character forename, a 1,300-character place (of a birth, a
/// residence and a marriage), a 1,500-character source title and repository name, a
/// 10,000-character note and a 1,200-character media file name, loaded by the reader.
struct LongValueFile {
    testing::FixedClock clock;
    vexomir::testing_support::TempFolder work;
    FileWindowServices services;
    Ref<PF> pf = vexomir::make<PF>(services);
    std::string forename = "F" + std::string(998, 'o') + "e";
    std::string place = "P" + std::string(1298, 'l') + "e";
    std::string title = "T" + std::string(1498, 'i') + "e";
    std::string note = "N" + std::string(9998, 'n') + "e";

    static void conc(std::ostream& out, int level, const char* tag, const std::string& text) {
        out << level << " " << tag << " " << text.substr(0, 200) << "\n";
        for (size_t k = 200; k < text.size(); k += 200) out << level + 1 << " CONC " << text.substr(k, 200) << "\n";
    }
    LongValueFile() {
        std::string path = work / "long.ged";
        std::ofstream out(path);
        out << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n";
        out << "0 @I1@ INDI\n1 NAME " << forename << " /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1850\n";
        conc(out, 2, "PLAC", place);
        out << "1 FAMS @F1@\n1 SOUR @S1@\n1 NOTE @N1@\n";
        out << "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n";
        out << "0 @I3@ INDI\n1 NAME Tom /Smith/\n1 SEX M\n1 FAMC @F1@\n1 RESI\n";
        conc(out, 2, "PLAC", place);
        out << "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 2 FEB 1875\n";
        conc(out, 2, "PLAC", place);
        out << "1 NOTE @N1@\n1 SOUR @S1@\n";
        out << "0 @S1@ SOUR\n";
        conc(out, 1, "TITL", title);
        out << "1 REPO @R1@\n0 @R1@ REPO\n";
        conc(out, 1, "NAME", title);
        conc(out, 0, "@N1@ NOTE", note);
        out << "0 @M1@ OBJE\n1 FILE " << std::string(1200, 'd') << ".jpg\n0 TRLR\n";
        out.close();
        pf->loadFile(String(path));
        EXPECT_EQ(pf->getFileStatus().toUtf8(), "OK");
    }
};

TEST(ReportLines, EveryKindOfLongValueOverEveryFamily) {
    LongValueFile f;
    ReportFamilies families;
    families.setFile(f.pf->persons);
    // Every record as the current one, and none.
    std::vector<PA*> currents{nullptr};
    for (PL::Iterator it(*f.pf->persons); it.hasNext();)
        if (Ref<PA> r = it.next()) currents.push_back(r.get());
    auto all = runEveryReport(families, currents);
    ASSERT_FALSE(::testing::Test::HasFailure());
    // The long texts reach the reports, cut where the family's line ends.
    int cut = 0;
    bool forename = false, place = false, title = false;
    for (const auto& [code, lines] : all) {
        for (const auto& l : lines) cut += l.size() >= 1000 && l.substr(l.size() - 3) == "..." ? 1 : 0;
        forename = forename || holds(lines, f.forename.substr(0, 900));
        place = place || holds(lines, f.place.substr(0, 900));
        title = title || holds(lines, f.title.substr(0, 900));
    }
    EXPECT_GT(cut, 50);
    EXPECT_TRUE(forename);
    EXPECT_TRUE(place);
    EXPECT_TRUE(title);
}

TEST(ReportLines, EveryTextOfEveryRecordTooLongForALine) {
    RecordStore s;
    // Every user text of every record of the hand-made store becomes 1,500 or 10,000 characters.
    std::string longText(1500, 'w');
    std::string note(10000, 'n');
    for (PL::Iterator it(*s.pl); it.hasNext();) {
        Ref<PA> r = it.next();
        if (!r) continue;
        for (int k = 0; k < r->user->size(); k++) RecordStore::setUser(*r, k, (k == 1 ? note : longText).c_str());
        r->editNotes().add(String(note).toCharArray());
    }
    ReportFamilies families;
    families.setFile(s.pl);
    auto all = runEveryReport(families, {nullptr, s.pl->get(1).get(), s.pl->get(10).get(), s.pl->get(20).get()});
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Tasks and notes records write their lines whole; the other families cut them.
    EXPECT_EQ(all["RPT901/0"][3], "[000042] Description: " + note);
    EXPECT_EQ(all["RPT801/0"][3], "[000050] Description: " + note);
    const Lines& groups = all["RPT701/0"];
    EXPECT_EQ(groups[3], "[000060] Name: " + note.substr(0, 1024 - 18) + "...");
}

// ---- many notes records and tasks, run again and again ----

TEST(ReportLines, TenRunsOnOneGeneratorKeepTheBuffersBounded) {
    RecordStore s;
    // 300 notes records and 300 tasks, each referred to by the first person; every 50th with a
    // 3,000-character title.
    for (int k = 0; k < 300; k++) {
        std::string t = k % 50 == 7 ? std::string(3000, 't') : "Title " + std::to_string(k);
        auto n = s.make(PC::NOTESRECORD, 1000 + k);
        RecordStore::setUser(*n, rec::notesrecord::user::TITLE, t.c_str());
        RecordStore::refby(*n, 1);
        RecordStore::note(*s.pl->get(1), 1000 + k);
        auto task = s.make(PC::TASK, 2000 + k);
        RecordStore::setUser(*task, rec::task::user::DESCRIPTION, t.c_str());
        task->type3 = static_cast<int8_t>(k % 2);
        RecordStore::refby(*task, 1);
        RecordStore::task(*s.pl->get(1), 2000 + k);
    }
    ReportFamilies families;
    families.setFile(s.pl);
    PA* currents[] = {s.pl->get(1).get(), s.pl->get(10).get()};
    for (const auto& g : families.generators()) {
        const vexomir::BE& names = g->getReportList();
        const ReportFrame& frame = frameOf(*g);
        int capacity = -1;
        Lines firstRun;
        for (int run = 0; run < 10; run++) {
            Lines all;
            for (int i = 0; i < names.size(); i++) {
                if (unreadable(names.get(i).toUtf8())) continue;
                for (PA* current : currents) {
                    Lines l = Store::lines(*g->getReport(i, current, nullptr));
                    all.insert(all.end(), l.begin(), l.end());
                }
            }
            if (run == 0) {
                capacity = frame.lineBufferCapacity();
                firstRun = all;
            } else {
                ASSERT_EQ(frame.lineBufferCapacity(), capacity) << names.get(0).toUtf8() << " run " << run;
                ASSERT_TRUE(all == firstRun) << names.get(0).toUtf8() << " run " << run;
            }
        }
        // Near the longest line built (a 3,000-character title and its line), whatever the
        // number of lines and runs.
        EXPECT_LE(capacity, 3000 * 3 / 2 + 256) << names.get(0).toUtf8();
    }
    // The notes and task lists hold every record, the long titles whole.
    Lines notes = s.run(*families.generators()[8], "RPT801", nullptr);
    EXPECT_EQ(notes.size(), 301u + 7u);
    EXPECT_TRUE(holds(notes, "[001007] Description: " + std::string(3000, 't')));
    Lines tasks = s.run(*families.generators()[9], "RPT910", nullptr);
    EXPECT_TRUE(holds(tasks, "[002057] Description: " + std::string(3000, 't')));
}

// ---- every real file ----

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build (about ten times slower) runs the files up to 300 KB; the normal build
// runs them all.
constexpr std::uintmax_t LARGEST_FILE = 300000;
#else
constexpr std::uintmax_t LARGEST_FILE = UINTMAX_MAX;
#endif

/// Every offered report over every GEDCOM file of the test data, each file loaded once, with
/// no current record, the file's first person and its first couple; each run twice in a row
/// on the same generator.
TEST(ReportLines, EveryReportOverEveryTestFile) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(STIRPOLA_TEST_DATA) + "/gedcom"))
        if (e.path().extension() == ".ged" && e.file_size() <= LARGEST_FILE) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), LARGEST_FILE == UINTMAX_MAX ? 10u : 6u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        testing::FixedClock clock;
        FileWindowServices services;
        Ref<PF> pf = vexomir::make<PF>(services);
        pf->loadFile(String(file));
        ASSERT_EQ(pf->getFileStatus().toUtf8(), "OK");
        std::vector<PA*> currents{nullptr};
        for (char16_t type : {PC::PERSON, PC::COUPLE})
            for (auto it = pf->persons->getIndexIterator(type); it.hasNext();)
                if (Ref<PA> r = it.next()) {
                    currents.push_back(r.get());
                    break;
                }
        ReportFamilies families;
        families.setFile(pf->persons);
        runEveryReport(families, currents);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace stirpola

// tests/app/reports/window/PW_targets_test.cpp - the report window's "Write PDF..." and "Write
// CSV..." at targets that are not plain files to replace: read-only files and names ending in
// "/" refused before the question, a fifo written into.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/reports/window/PW_report_window.h"
#include "platform/window/file_dialog.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/fifo_reader.h"

using namespace navtest;
using vexomir::IT;
using vexomir::testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Drives the report window's two write actions with scripted dialogs, then compares the box texts
// and what is left on disk. The fixture makes a temporary folder the user directory, attaches a
// one-person file and sets a finished report, so press() can signal an action at once. The chosen
// name and the expected box must be queued before press(). The dialog script and the user
// directory are static state, so both are put back after each test.
class PWTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vexomir::FileDialog::clearScriptedAnswers();
        keptDir = FrameSettings::userdir();
        FrameSettings::userdir() = String(work.path());
        fam.person("Bach", "Johann", 1, "1645", "1695");
        pw = h.place(make<PW>(), 0, 0, 1180, 760);
        pw->setFile(fam.pl.get());
        h.idle();
        csv.layout.csv = true;
        pw->setReport(lines, csv);
    }
    void TearDown() override {
        FrameSettings::userdir() = keptDir;
        vexomir::FileDialog::clearScriptedAnswers();
    }
    void press(int action) { pw->actionSignalled(pw->button(action), action); }
    void choose(const std::string& name) {
        vexomir::FileDialog::scriptNextAnswer(String(work.path() + "/"), String::fromUtf8(name));
    }

    // Members are destroyed in reverse order: the report lines and this reference to the window go
    // before the family and the harness, and the folder and the clock go last.
    stirpola::testing::FixedClock clock;
    TempFolder work;
    String keptDir;
    harness::WidgetHarness h{1200, 780};
    Family fam;
    Ref<PW> pw;
    Ref<vexomir::BH> lines = stirpola::output_test::linesOf(
        {"RPT151 Persons as CSV", "File name: f.ged", "", "[000001] BACH, Johann"});
    ReportEntry csv = ReportEntry::finished(String("RPT151"));
};

}  // namespace

TEST_F(PWTargetsTest, ReadOnlyFilesAndFolderNamesAreRefusedBeforeTheQuestion) {
    std::string ro = work.write("ro.csv", "kept");
    // This replaces the whole mode, so no write bit is left for anyone.
    fs::permissions(ro, fs::perms::owner_read);
    struct Case {
        int action;
        const char* title;
        std::string name, text;
    } cases[] = {
        {IT::WRITECSV, "Write Report as CSV File", "ro.csv",
         "Error:\nThe file\n" + ro + "\nis marked readonly.\nNo action taken."},
        {IT::WRITEPDF, "Write Report as PDF File", "ro.csv",
         "Error:\nThe file\n" + ro + "\nis marked readonly.\nNo action taken."},
        {IT::WRITEPDF, "Write Report as PDF File", "list.pdf/",
         "Error:\nThe file\n" + work / "list.pdf/" +
             "\ncannot be written: its name ends in \"/\", which names a folder.\nNo action taken."},
        {IT::WRITECSV, "Write Report as CSV File", "list.csv/",
         "Error:\nThe file\n" + work / "list.csv/" +
             "\ncannot be written: its name ends in \"/\", which names a folder.\nNo action taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so lastText() and pending() speak of this press alone.
        harness::ScriptedBoxes boxes;
        choose(c.name);
        boxes.expect(c.title, "OK");
        press(c.action);
        EXPECT_EQ(boxes.lastText(), c.text);
        EXPECT_EQ(boxes.pending(), 0) << "no question about replacing it";
    }
    EXPECT_EQ(TempFolder::read(ro), "kept");
    // Checked without the slash, since a write that merely dropped it would have made this file.
    EXPECT_FALSE(fs::exists(work / "list.pdf"));
    EXPECT_FALSE(fs::exists(work / "list.csv"));
}

TEST_F(PWTargetsTest, AFifoIsWrittenIntoAndStaysAFifo) {
    std::string fifo = work / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The reader must be there before the press: opening a fifo for writing normally blocks until
    // someone reads it.
    vexomir::testing_support::FifoReader got(fifo);
    harness::ScriptedBoxes boxes;
    choose("pipe.csv");
    boxes.expect("Write Report as CSV File", "Yes");
    press(IT::WRITECSV);
    // Of the four report lines just the last gives a row: "[000001] BACH, Johann" becomes three
    // quoted fields under the header.
    EXPECT_EQ(got.finish(), "\"Id\",\"Surname\",\"Other Names\"\n\"000001\",\"BACH\",\"Johann\"\n");
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_TRUE(vexomir::testing_support::FifoReader::isFifo(fifo)) << "never replaced by a plain file";
}

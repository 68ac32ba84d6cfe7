// tests/app/tools/QZ_script_runner_test.cpp - the script runner: boxes for no file and a bad file, the walk of
// command words, nothing carried out, the folder remembered, the cursor restored.
#include "app/tools/QZ_script_runner.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/window/file_dialog.h"
#include "tests/app/tools/media_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;

namespace {

// Runs the script runner on files written into the fixture's own folder, with the answers of the
// file dialog and the message boxes queued beforehand. A test queues the dialog answer first, then
// the box it expects, and only then calls runScript, since both are asked for during that call.
// Afterwards it checks the transcript of the boxes and what the runner kept: its words, its lines
// and its folder.
struct ScriptTest : ::testing::Test {
    harness::WidgetHarness h;
    tooltest::MediaFolder work;
    harness::ScriptedBoxes boxes;
    Ref<QZ> qz = make<QZ>(h.frame());
    std::string folder() { return work.dir.string() + "/"; }
    void script(const std::string& name, const std::string& text) {
        std::ofstream(work.dir / name, std::ios::binary) << text;
    }
    std::string lastBox() {
        if (boxes.transcript().empty()) return "";
        const auto& b = boxes.transcript().back();
        std::string s = b.title + ":";
        // A bar follows each line, the last one too, so empty lines stay visible: "Script has
        // finished.||" is that text and then one empty line.
        for (const auto& l : b.lines) s += l + "|";
        return s;
    }
};

TEST_F(ScriptTest, RefusesNoFileAndAFileThatIsNotThere) {
    FileDialog::scriptNextAnswer(String(), String());
    boxes.expect("Script File Load", "OK");
    qz->runScript();
    EXPECT_EQ(lastBox(), "Script File Load:Error: No file selected|");
    std::filesystem::create_directories(work.dir / "ADIR");
    for (const char* name : {"NONE.TXT", "ADIR"}) {
        FileDialog::scriptNextAnswer(String(folder() + "MEDIA/"), String(name));
        boxes.expect("Script File Load", "OK");
        qz->runScript();
        EXPECT_EQ(lastBox(), std::string("Script File Load:Error: Script File ") + name + "|is not a valid file.|");
    }
    EXPECT_EQ(qz->loadDir().toUtf8(), work.dir.string()) << "unchanged after refusals";
}

TEST_F(ScriptTest, WalksTheCommandWordsCarryingOutNone) {
    script("RUN.TXT", "LOAD family.per\nSAVEGED\n REPORT 7\nload lower.per\n\n   \nSAVEPER x\tCLOSE\nSCRIPT other.txt\n"
                      "SAVERPT r\nCLOSE\nrm -rf /\n");
    FileDialog::scriptNextAnswer(String(folder()), String("RUN.TXT"));
    boxes.expect("Script Completion", "OK");
    qz->runScript();
    EXPECT_EQ(lastBox(), "Script Completion:Script has finished.||");
    // One word is kept for each of the eleven lines, blank ones included. Leading spaces are
    // skipped (" REPORT 7" gives REPORT), only the first word counts (CLOSE after SAVEPER is
    // ignored), and lower case or unknown words give an empty string.
    EXPECT_EQ(qz->recognised(), (std::vector<std::string>{"LOAD", "SAVEGED", "REPORT", "", "", "", "SAVEPER", "SCRIPT",
                                                           "SAVERPT", "CLOSE", ""}));
    // The closing slash shows that the dialog's folder was taken over, for the refusal test finds
    // work.dir without one.
    EXPECT_EQ(qz->loadDir().toUtf8(), folder());
    EXPECT_EQ(h.frame()->getCursor().getType(), Cursor::DEFAULT_CURSOR);
    EXPECT_FALSE(std::filesystem::exists(work.dir / "family.per"));
}

TEST_F(ScriptTest, AnEmptyFileEndsWithoutABoxBlankLinesWithOne) {
    script("EMPTY.TXT", "");
    FileDialog::scriptNextAnswer(String(folder()), String("EMPTY.TXT"));
    qz->runScript();
    EXPECT_TRUE(boxes.transcript().empty());
    script("BLANK.TXT", "\n\n\n");
    FileDialog::scriptNextAnswer(String(folder()), String("BLANK.TXT"));
    boxes.expect("Script Completion", "OK");
    qz->runScript();
    EXPECT_EQ(boxes.transcript().size(), 1u);
    // Three newlines make three lines; no fourth, empty line is counted after the last newline.
    EXPECT_EQ(qz->lines().size(), 3);
}

}  // namespace

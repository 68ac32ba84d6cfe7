// tests/app/tools/PS_note_pad_test.cpp - the note pad: its file inside PAD, saving, closing, refused names.
#include "app/tools/PS_note_pad.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/tools/tool_files.h"
#include "platform/window/print_dialog.h"
#include "tests/app/reports/output/report_output_support.h"
#include "platform/event/event_queue.h"
#include "tests/app/tools/tool_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

using tooltest::idle;
using tooltest::read;

// Holds one pad, numbered 7, built for each test but not yet shown. The tests write straight into
// dir / "PAD" and dir / "CONFIG", so both names go to the base class. A test drives the pad
// through choose() and closeBox(), then compares text() and the files on disk. Pads a test makes
// for itself are not covered by TearDown.
class PSTest : public tooltest::ToolFolderTest {
protected:
    PSTest() : ToolFolderTest({"PAD", "CONFIG"}) {}
    void SetUp() override {
        // The base is set up before the pad is made and torn down after the pad is gone, so the
        // pad lives wholly inside what the base provides.
        ToolFolderTest::SetUp();
        pad = make<PS>(7);
        pad->setBounds(0, 0, 400, 300);
    }
    void TearDown() override {
        // Some tests have already closed the pad by now, so dispose() must bear being called on a
        // closed pad.
        pad->dispose();
        // Without this the fixture would hold the pad until its own destruction, after the base
        // has been torn down.
        pad = nullptr;
        ToolFolderTest::TearDown();
    }
    // Hands the item straight to the pad's handler, without looking at whether it is enabled.
    // Tests rely on that to try Save while it is greyed. The idle() afterwards lets events queued
    // by the action run before anything is checked.
    void choose(const char* menu, const char* caption) {
        pad->menuSignalled(pad->item(menu, caption), String(""));
        idle();
    }
    void closeBox() {
        // The event is only queued here; the pad reacts to it during idle().
        pad->postEvent(make<WindowEvent>(pad.get(), WindowEvent::WINDOW_CLOSING));
        idle();
    }
    /// A second pad, 400 x 300, shown at the current font step.
    Ref<PS> shownPad() {
        // The font step has to be set before this call, and the caller must dispose the pad.
        auto p = make<PS>(9);
        p->setBounds(0, 0, 400, 300);
        p->setVisible(true);
        idle();
        return p;
    }
    // Ends each line of the pad with "|", so the number of lines shows in the result: "first" and
    // "second" give "first|second|", while an emptied pad, which keeps one empty line, gives "|"
    // and not "".
    std::string text() const {
        std::string s;
        auto lines = pad->getCharsBH();
        for (int i = 0; i < lines->size(); i++) s += String::fromChars(lines->get(i)).toUtf8() + "|";
        return s;
    }
    Ref<PS> pad;
};

TEST_F(PSTest, ANewPadHasNoFile) {
    EXPECT_EQ(pad->getTitle().toUtf8(), "Stirpola Window 7  Pad");
    EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
    EXPECT_EQ(pad->item("File", "Print")->getText().toUtf8(), "Print");
    EXPECT_TRUE(pad->item("File", "Print")->isEnabled());
    pad->setDefaultSize();
    EXPECT_EQ(pad->getWidth(), FrameMetrics::screenWidth / 2);
    EXPECT_EQ(pad->getHeight(), FrameMetrics::screenHeight / 2);
    // Gives New something to clear. With no file behind the pad, the text is dropped and PAD must
    // still be empty at the end.
    pad->editor()->setText(String("jottings"));
    choose("File", "New");
    EXPECT_EQ(text(), "|");
    // Shown first, or the check that closing hides the pad would pass without any closing.
    pad->setVisible(true);
    closeBox();
    EXPECT_FALSE(pad->isVisible());
    EXPECT_FALSE(pad->isDisplayable());
    EXPECT_TRUE(fs::is_empty(dir / "PAD")) << "a pad without a file writes none";
}

TEST_F(PSTest, APadWithAFileSavesOnNewSaveAndClose) {
    // The newline after "second" ends that line and opens no third one, hence "first|second|"
    // below and the newline put after the last line on saving.
    std::ofstream(dir / "PAD" / "PAD00002.PAD") << "first\nsecond\n";
    // loadFile() returns the reason for a refusal, so an empty string means success. The name may
    // carry the PAD folder with a backslash, as here, or stand alone, as in the later loads.
    EXPECT_EQ(pad->loadFile(String("PAD\\PAD00002.PAD")), "");
    EXPECT_EQ(text(), "first|second|");
    EXPECT_TRUE(pad->item("File", "Save")->isEnabled());
    // Save writes the text there; closing writes even when nothing changed.
    pad->editor()->setText(String("changed"));
    choose("File", "Save");
    EXPECT_EQ(read(dir / "PAD" / "PAD00002.PAD"), "changed\n");
    // With the file gone, the text "kept" can only come from the second pad writing it on Close.
    // It also shows that a pad may load a name that has no file yet.
    fs::remove(dir / "PAD" / "PAD00002.PAD");
    auto again = make<PS>(9);
    EXPECT_EQ(again->loadFile(String("PAD00002.PAD")), "");
    again->editor()->setText(String("kept"));
    again->setVisible(true);
    again->menuSignalled(again->item("Window", "Close"), String(""));
    idle();
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(read(dir / "PAD" / "PAD00002.PAD"), "kept\n");
    // New saves the old text first, then empties the pad, which keeps no file: neither Save
    // nor closing writes the new text over the one New kept.
    pad->editor()->setText(String("the text New keeps"));
    choose("File", "New");
    EXPECT_EQ(read(dir / "PAD" / "PAD00002.PAD"), "the text New keeps\n");
    EXPECT_EQ(text(), "|");
    EXPECT_EQ(pad->getFileName().toUtf8(), "");
    EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
    // The item is greyed, but choose() still delivers it. Save and the window's Close must both
    // find no file name and write nothing, or "newer" would replace the text that New saved.
    pad->editor()->setText(String("newer"));
    choose("File", "Save");
    pad->setVisible(true);
    choose("Window", "Close");
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(read(dir / "PAD" / "PAD00002.PAD"), "the text New keeps\n");
}

TEST_F(PSTest, CloseFileLoadAndSaveAs) {
    std::ofstream(dir / "PAD" / "PAD00003.PAD") << "kept\n";
    // A full path is accepted too, as long as it lies inside PAD.
    pad->loadFile(String(dir.string() + "/PAD/PAD00003.PAD"));
    choose("File", "Load");
    choose("File", "Save As");
    EXPECT_EQ(text(), "kept|") << "Load and Save As change nothing";
    choose("File", "Close");
    EXPECT_EQ(text(), "kept|") << "the text stays on screen";
    EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
    EXPECT_EQ(pad->getFileName().toUtf8(), "");
    pad->editor()->setText(String("not saved"));
    // File Close made the pad forget its file, so closing the window has nowhere to write "not
    // saved" and the file stays as it was.
    closeBox();
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), "kept\n");
    // A missing file: the pad takes it and the next save creates it.
    auto other = make<PS>(8);
    EXPECT_EQ(other->loadFile(String("PAD00009.PAD")), "");
    other->editor()->setText(String("fresh"));
    EXPECT_EQ(other->saveFile(), "");
    EXPECT_EQ(read(dir / "PAD" / "PAD00009.PAD"), "fresh\n");
    // The fixture disposes only its own pad.
    other->dispose();
}

TEST_F(PSTest, NamesLeadingOutOfPADAreRefused) {
    // The target really exists, so a refusal cannot be mistaken for a file that was not found.
    std::ofstream(dir / "CONFIG" / "x.PAD") << "secret\n";
    pad->editor()->setText(String("mine"));
    // Four ways to miss the folder: climbing out with slashes, climbing out with backslashes
    // behind a proper PAD prefix, a full path elsewhere, and no name at all. After each one the
    // old text must remain and Save stay disabled, which shows that a refused load takes over
    // neither text nor name.
    for (const char* name : {"../CONFIG/x.PAD", "PAD\\..\\CONFIG\\x.PAD", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        std::string why = pad->loadFile(String(name));
        EXPECT_NE(why.find("not in the PAD folder"), std::string::npos) << why;
        EXPECT_EQ(text(), "mine|");
        EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
        EXPECT_NE(pad->saveFileAs(String(name)).find("not in the PAD folder"), std::string::npos);
    }
    std::string abs = (dir / "CONFIG" / "x.PAD").string();
    EXPECT_NE(pad->saveFileAs(String(abs)), "");
    EXPECT_EQ(read(dir / "CONFIG" / "x.PAD"), "secret\n");
    // A link inside PAD that leads out is refused as well.
    fs::create_symlink(dir / "CONFIG", dir / "PAD" / "out");
    // The name has no ".." and reads as a path inside PAD; only following the link shows that it
    // ends in CONFIG.
    EXPECT_NE(pad->loadFile(String("out/x.PAD")), "");
    EXPECT_EQ(read(dir / "CONFIG" / "x.PAD"), "secret\n");
}

TEST_F(PSTest, AFailedSaveIsToldAndThePadStaysOpen) {
    std::ofstream(dir / "PAD" / "PAD00004.PAD") << "old\n";
    pad->loadFile(String("PAD00004.PAD"));
    pad->editor()->setText(String("new text"));
    // The file's place is taken by a folder: the rename over it fails.
    fs::remove(dir / "PAD" / "PAD00004.PAD");
    // The inner folder keeps the obstacle from being empty, so a plain remove could not clear the
    // way. Finding it later shows that the failed saves did not touch it.
    fs::create_directories(dir / "PAD" / "PAD00004.PAD" / "inner");
    pad->setVisible(true);
    harness::ScriptedBoxes boxes;
    // One box for each attempt below: Save, New and the close control. None may be left pending,
    // so each failure has to be told.
    boxes.expect("Note Pad", "OK").expect("Note Pad", "OK").expect("Note Pad", "OK");
    choose("File", "Save");
    EXPECT_NE(boxes.lastText().find("The note pad was not saved to"), std::string::npos) << boxes.lastText();
    choose("File", "New");
    EXPECT_EQ(text(), "new text|") << "New keeps a text it could not save";
    closeBox();
    EXPECT_TRUE(pad->isVisible()) << "closing keeps a pad whose text could not be saved";
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_TRUE(fs::is_directory(dir / "PAD" / "PAD00004.PAD" / "inner"));
    // With the obstacle gone the same pad can save: it has kept both its text and its file name
    // through three failures, and this close needs no box.
    fs::remove_all(dir / "PAD" / "PAD00004.PAD");
    closeBox();
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(read(dir / "PAD" / "PAD00004.PAD"), "new text\n");
}

TEST_F(PSTest, ALargePadSavesWholeTwice) {
    std::string big;
    // 100000 short lines and one of 10000 characters make 100001 lines and 1098891 bytes. That
    // covers many lines as well as a single very long one.
    for (int i = 0; i < 100000; i++) big += "line " + std::to_string(i) + "\n";
    big += std::string(10000, 'w') + "\n";
    file("PAD/PAD00005.PAD", big);
    EXPECT_EQ(pad->loadFile(String("PAD00005.PAD")), "");
    EXPECT_EQ(pad->getCharsBH()->size(), 100001);
    // The second round saves over the result of the first, so a save that changed the pad's text
    // or left part of the file unwritten would show as a difference.
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(pad->saveFile(), "");
        EXPECT_EQ(tooltest::read(dir / "PAD" / "PAD00005.PAD"), big) << round;
    }
    EXPECT_EQ(pad->loadFile(String("PAD00005.PAD")), "");
    EXPECT_EQ(pad->getCharsBH()->size(), 100001) << "read again: the same lines";
}

TEST_F(PSTest, EditCommands) {
    pad->editor()->setText(String("abc"));
    pad->setVisible(true);
    choose("Edit", "Select All");
    // Copy must leave the selection standing, because Cut follows without a new Select All.
    choose("Edit", "Copy");
    EXPECT_EQ(harness->clipboard().toUtf8(), "abc");
    choose("Edit", "Cut");
    EXPECT_EQ(text(), "|");
    choose("Edit", "Paste");
    EXPECT_EQ(text(), "abc|");
}

TEST_F(PSTest, PrintSpoolsTheTextUnderTheWindowTitle) {
    pad->editor()->setText(String("first line\nsecond line"));
    {
        // Lives only in this block, so the recording programs are gone before the set without a
        // spooler is made.
        stirpola::output_test::FakePrograms fake;
        fake.recordingLp();
        // The answer has to be in place before Print is chosen, since the dialog is answered while
        // the action runs. Returning true accepts it with the choices untouched.
        PrintDialog::scriptNextAnswer([](PrintChoices&) { return true; });
        choose("File", "Print");
        std::string args = tooltest::read(fake.t / "args");
        // The recording puts each argument on its own line. Everything before the "--" line must
        // be the -t option and the title, with its two spaces kept in one argument.
        EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nStirpola Window 7  Pad\n") << args;
        // The tool may not be installed; the printed text is then left unchecked and the rest of
        // the test still counts.
        if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
            std::string printed = stirpola::output_test::pdfText(fake.t / "printed.pdf");
            EXPECT_NE(printed.find("second line"), std::string::npos) << printed;
        }
        EXPECT_EQ(pad->printer()->lastPageCount(), 1);
    }
    EXPECT_EQ(text(), "first line|second line|") << "printing leaves the text as it was";
    // No spooler: the print fails and the pad says so.
    stirpola::output_test::FakePrograms none(true);
    harness::ScriptedBoxes boxes;
    boxes.expect("Print", "OK");
    PrintDialog::scriptNextAnswer([](PrintChoices&) { return true; });
    // Taken before the failing print, to compare afterwards: a failure must not make the pad build
    // a new printer.
    PH* first = pad->printer();
    choose("File", "Print");
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_NE(boxes.lastText().find("the print was not completed"), std::string::npos) << boxes.lastText();
    EXPECT_EQ(pad->printer(), first) << "one printer for the pad's life";
}

TEST_F(PSTest, PrintToAnExistingFileAsksFirst) {
    pad->editor()->setText(String("a line"));
    // The print is passed as a callable, so the shared check decides when it happens.
    printOverAnExistingFileAsks([this] { choose("File", "Print"); });
}

// Each menu action draws what it changed: after a file is loaded, Cut, Paste, Close, New (which
// clears the pad) and Load the pad on screen equals a fresh whole paint of it, at the default
// and the largest font step.
TEST_F(PSTest, EachActionDrawsWhatItChanged) {
    file("PAD/PAD00006.PAD", "Ask aunt Mary about the 1851 census.\nFind the parish register of Leeds.\n");
    for (int step : {0, 6}) {
        std::string at = "step-" + std::to_string(step);
        SCOPED_TRACE(at);
        // Must come before shownPad(), which builds the pad at the step in force.
        tooltest::FontStep fonts(step);
        auto p = shownPad();
        auto act = [&](const char* menu, const char* caption) {
            p->menuSignalled(p->item(menu, caption), String(""));
            idle();
        };
        auto fresh = [&](const std::string& after) {
            EXPECT_TRUE(tooltest::paintedAsFresh(*p, "note-pad-" + at + "-" + after)) << after;
        };
        EXPECT_EQ(p->loadFile(String("PAD00006.PAD")), "");
        fresh("loadFile");
        act("Edit", "Select All");
        act("Edit", "Cut");
        // Makes sure Cut really emptied the pad; otherwise the paint comparison could pass with
        // nothing changed.
        ASSERT_EQ(p->getCharsBH()->size(), 1);
        ASSERT_EQ(p->getCharsBH()->get(0).length(), 0);
        fresh("cut");
        act("Edit", "Paste");
        ASSERT_GT(p->getCharsBH()->get(0).length(), 0);
        fresh("paste");
        harness::writeForViewing(tooltest::shownNow(*p), "note-pad-" + at + ".png");
        // Close leaves the text on screen, so the New after it still has something to clear.
        act("File", "Close");
        fresh("close");
        act("File", "New");
        EXPECT_EQ(String::fromChars(p->getCharsBH()->get(0)).toUtf8(), "");
        fresh("new");
        act("File", "Load");
        fresh("load");
        p->dispose();
    }
}

// Typing one character at the end of a line turns the whole pad the changed colour at once,
// not only the line typed into; clearing the mark and the next edit (a Backspace) keep the
// screen whole too.
TEST_F(PSTest, TheChangedColourCoversTheWholePadAtTheFirstKey) {
    // Three lines, with the typing done in the first, so the colour of the other two can change
    // only if the whole pad is redrawn.
    file("PAD/PAD00006.PAD", "Ask aunt Mary about the 1851 census.\nFind the parish register of Leeds.\nAnd the tithe map.\n");
    for (int step : {0, 6}) {
        std::string at = "step-" + std::to_string(step);
        SCOPED_TRACE(at);
        tooltest::FontStep fonts(step);
        auto p = shownPad();
        ASSERT_EQ(p->loadFile(String("PAD00006.PAD")), "");
        CI* ci = p->editor()->getCI();
        ci->requestFocus();
        // From the start of the text, End takes the caret to the end of the first line.
        ci->setCurrentPos(AN(0, 0));
        tooltest::ToolWindowDriver<PS> d(*harness, *p);
        d.key(KeyEvent::VK_END);
        // Not pending before the key and pending after it: the two checks prove that the colour
        // change falls between the paint comparisons.
        ASSERT_FALSE(ci->isPending());
        ASSERT_TRUE(tooltest::paintedAsFresh(*p, "note-pad-key-" + at + "-before"));
        d.type(u"x");
        ASSERT_TRUE(ci->isPending());
        EXPECT_TRUE(tooltest::paintedAsFresh(*p, "note-pad-key-" + at + "-typed"));
        harness::writeForViewing(tooltest::shownNow(*p), "note-pad-key-" + at + ".png");
        // Clearing the mark by hand makes the Backspace a first edit on an unmarked pad again.
        ci->setPending(false);
        EXPECT_TRUE(tooltest::paintedAsFresh(*p, "note-pad-key-" + at + "-cleared"));
        d.type(u"\b");
        EXPECT_TRUE(tooltest::paintedAsFresh(*p, "note-pad-key-" + at + "-backspace"));
        p->dispose();
    }
}

TEST_F(PSTest, Picture) {
    pad->editor()->setText(String("Ask aunt Mary about the 1851 census.\nFind the parish register."));
    pad->setVisible(true);
    idle();
    EXPECT_TRUE(harness::matchesPicture(pad->getSurfaceImage(), "app/tools/note_pad.png"));
}

}  // namespace

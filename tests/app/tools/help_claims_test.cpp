// tests/app/tools/help_claims_test.cpp - what the program's own help says of the note pad and the
// clipboard viewer, held against what those windows do: each claim of the tools document is
// tried on a real pad in a real PAD folder and on a real viewer, and the claims the windows do
// not keep are not made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/help_documents.h"
#include "tests/app/tools/tool_fixture.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

using tooltest::idle;
using tooltest::read;

using tooltest::helpWords;

// Builds on the shared tool fixture, which gives each test a fresh working folder with an empty
// PAD in it. Pads go into `pads` as they are made, so they outlive the check that made them and
// are disposed of together at the end.
class HelpClaims : public tooltest::ToolFolderTest {
protected:
    HelpClaims() : ToolFolderTest({"PAD"}) {}
    /// A pad with the file PAD00003.PAD holding two lines.
    Ref<PS> padWithFile() {
        // The stream is a temporary, closed at the end of this statement, so both lines are on
        // disk before loadFile reads them.
        std::ofstream(dir / "PAD" / "PAD00003.PAD") << "first\nsecond\n";
        auto pad = make<PS>(3);
        pad->setBounds(0, 0, 400, 300);
        EXPECT_EQ(pad->loadFile(String("PAD00003.PAD")), "");
        pads.push_back(pad);
        return pad;
    }
    static void choose(PS& pad, const char* caption) {
        // Hands the item straight to the pad's handler, without a mouse event and without looking
        // at whether the item is enabled; the queue then runs so that posted work is done before
        // the caller looks.
        pad.menuSignalled(pad.item("File", caption), String(""));
        idle();
    }
    // Puts a bar after each line, so the loaded file reads "first|second|", and an emptied pad,
    // which still has one empty line, reads "|".
    static std::string shown(PS& pad) {
        std::string s;
        Ref<BH> lines = pad.getCharsBH();
        for (int i = 0; i < lines->size(); i++) s += String::fromChars(lines->get(i)).toUtf8() + "|";
        return s;
    }
    std::string padFile() const { return read(dir / "PAD" / "PAD00003.PAD"); }
    void TearDown() override {
        // The pads go first, while the folder and the harness that the base class takes down still
        // exist.
        for (auto& p : pads) p->dispose();
        pads.clear();
        ToolFolderTest::TearDown();
    }
    std::vector<Ref<PS>> pads;
};

TEST_F(HelpClaims, TheToolsHelpSaysWhatTheNotePadAndTheClipboardViewerDo) {
    const std::string help = helpWords("The tool windows");
    // Without the help text every claim below would fail as well, so the test stops here.
    ASSERT_FALSE(help.empty());
    struct Claim {
        const char* words;            // as the help says them
        std::function<void()> check;  // what the window does
    };
    // The words must match the help exactly, with single blanks, because helpWords joins the
    // document's words that way across its line breaks.
    const Claim claims[] = {
        {"File, \"Load\" and \"Save As\" do nothing",
         [&] {
             Ref<PS> pad = padWithFile();
             // Makes the pad differ from its file: a reload would bring back "first|second|", and
             // a save would put "edited" on disk.
             pad->editor()->setText(String("edited"));
             choose(*pad, "Load");
             choose(*pad, "Save As");
             EXPECT_EQ(shown(*pad), "edited|") << "Load changes the text";
             EXPECT_EQ(padFile(), "first\nsecond\n") << "Save As wrote the pad's file";
             EXPECT_EQ(pad->getFileName().toUtf8(), (dir / "PAD" / "PAD00003.PAD").string());
             // One entry in PAD means that Save As made no second file either.
             EXPECT_EQ(std::distance(fs::directory_iterator(dir / "PAD"), fs::directory_iterator()), 1);
         }},
        {"File, \"New\" first saves the text into that file, where it stays, and then empties the note pad, "
         "which has no file of its own afterwards",
         [&] {
             Ref<PS> pad = padWithFile();
             pad->editor()->setText(String("kept"));
             choose(*pad, "New");
             EXPECT_EQ(padFile(), "kept\n");
             EXPECT_EQ(shown(*pad), "|");
             EXPECT_EQ(pad->getFileName().toUtf8(), "");
             // New text after New shows that the link to the file is gone: neither the menu's Save
             // nor a direct saveFile may replace "kept" with "later".
             pad->editor()->setText(String("later"));
             choose(*pad, "Save");
             EXPECT_EQ(pad->saveFile(), "");
             EXPECT_EQ(padFile(), "kept\n");
         }},
        {"On a note pad without a file, \"New\" only empties it",
         [&] {
             auto pad = make<PS>(4);
             pads.push_back(pad);
             pad->editor()->setText(String("loose"));
             choose(*pad, "New");
             EXPECT_EQ(shown(*pad), "|");
             EXPECT_TRUE(fs::is_empty(dir / "PAD"));
         }},
        {"File, \"Close\" leaves the text on the note pad and forgets its file",
         [&] {
             Ref<PS> pad = padWithFile();
             choose(*pad, "Close");
             EXPECT_EQ(shown(*pad), "first|second|");
             EXPECT_EQ(pad->getFileName().toUtf8(), "");
             EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
         }},
        {"the clipboard viewer shows the text that the clipboard held when Stirpola started. Text cut or "
         "copied later goes to the clipboard, where Edit, \"Paste\" finds it, but the viewer does not show it",
         [&] {
             // Must come before the viewer is made, as the check expects it to keep the text held
             // at that moment.
             FB::setClipboardContents(String("at the start"));
             auto pu = make<PU>(1);
             auto pad = make<PS>(5);
             pads.push_back(pad);
             pad->editor()->setText(String("copied later"));
             pad->editAction(String("selectall"));
             pad->editAction(String("copy"));
             idle();
             EXPECT_EQ(FB::getClipboardContents().toUtf8(), "copied later");
             EXPECT_EQ(pu->getUserClipboardText().toUtf8(), "at the start\n");
             pu->dispose();
         }},
    };
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.words);
        // Does not stop the test, so a sentence missing from the help still has its behaviour
        // tried, and the later claims run too.
        EXPECT_NE(help.find(c.words), std::string::npos) << "the help does not say it:\n" << help;
        c.check();
        // Each claim starts with an empty PAD; otherwise the PAD00003.PAD left by one claim would
        // break the is_empty check of the pad without a file.
        fs::remove_all(dir / "PAD");
        fs::create_directories(dir / "PAD");
    }
    // What the windows do not do, the help does not claim.
    for (const char* unkept : {"shows what was cut or copied", "(New, Load, Save, Save As, Close)"})
        EXPECT_EQ(help.find(unkept), std::string::npos) << unkept;
}

}  // namespace

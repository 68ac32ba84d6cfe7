// tests/app/tools/RA_help_window_test.cpp - the help, message and memo window: list, navigation, memo
// editing.
#include "app/tools/RA_help_window.h"
#include "app/tools/help_documents.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <cctype>
#include <functional>
#include <map>

#include "app/model/PJ_record_event.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/window/print_dialog.h"
#include "tests/app/reports/output/report_output_support.h"
#include "tests/app/tools/tool_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

using tooltest::idle;
using tooltest::read;
using tooltest::ToolWindowDriver;

// Works the help, message and memo window against files in a scratch folder, checking what it
// lists, shows, prints, saves and deletes. A test writes its files first and then calls open,
// because the list is read when the window is made; after that pick, press and tick stand for the
// user, each letting the event queue run before the test looks at the result. The window's state
// is read back as plain text through entries and shown, and the files on disk are read directly.
// Questions the window asks are answered by scripted boxes, which must be queued before the press
// that raises them. Later tests also cover the program's own help documents and compare the
// painted window with a fresh paint.
class RATest : public tooltest::ToolFolderTest {
protected:
    RATest() : ToolFolderTest({"HELP", "MSG", "USERMEMO", "CONFIG"}) {}
    // The window goes before the base class clears up. A test that has already disposed its window
    // sets ra to null, which is why null is allowed here.
    void TearDown() override {
        if (ra) ra->dispose();
        ra = nullptr;
        ToolFolderTest::TearDown();
    }
    // The fixed size replaces the default, which depends on the screen, so that line breaks and
    // pictures come out the same. A window already held in ra is replaced without being disposed;
    // the caller does that first.
    void open(int type) {
        ra = make<RA>(type);
        ra->setBounds(0, 0, 640, 400);
        ra->setVisible(true);
        idle();
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (int i = 0; i < ra->contents()->dataSize(); i++) out.push_back(ra->contents()->get(i).toUtf8());
        return out;
    }
    // Joins the lines with a bar after each. A null line counts as an empty one, so an empty
    // document reads "|", and wordsOf can split the text at the bars again.
    std::string shown() const {
        std::string s;
        auto lines = ra->shownLines();
        for (int i = 0; i < lines->size(); i++)
            s += (lines->get(i).isNull() ? std::string() : String::fromChars(lines->get(i)).toUtf8()) + "|";
        return s;
    }
    /// A click on an entry: the list selects it and tells the window ("VC"); two clicks "MC2".
    void pick(int i, bool twice = false) {
        ra->contents()->setSelectedIndex(i);
        // The double click is not made with the mouse: its event is handed straight to the window,
        // after the selection that a first click would have caused.
        if (twice) ra->personSelected(PJ(nullptr, ra->contents(), PJ::RECORD_SELECTED, String("MC2"), i, 0));
        idle();
    }
    // Calls the window's handler directly, so a disabled button does not stop it. That lets tests
    // check that the window itself ignores a press that does not apply; tests of real clicks use
    // ToolWindowDriver.
    void press(CP* b) {
        ra->actionSignalled(b, b->getActionValue());
        idle();
    }
    void tick(bool on) {
        ra->editBox()->setSelected(on);  // what a click does: the tick changes and the window hears
        idle();
    }
    Ref<RA> ra;
};

TEST_F(RATest, TypesTitlesAndButtons) {
    // 0 and 4 lie just outside the range 1 to 3. The constructor itself must throw, so the failure
    // line is reached only if a window was made.
    for (int bad : {0, 4, -1}) {
        try {
            make<RA>(bad);
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_STREQ(e.what(), "Invalid Help type specified (not 1-3)");
        }
    }
    // The buttons that change files and the edit box exist for type 3 alone; for types 1 and 2
    // their getters return null, so tests may use them only after open(3).
    struct Case {
        int type;
        const char *title, *heading;
        bool memo;
    } cases[] = {{1, "Stirpola Help", "Help Contents List", false},
                 {2, "Stirpola System Messages", "Message Contents", false},
                 {3, "Stirpola User Memo Files", "User File Contents List", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto w = make<RA>(c.type);
        EXPECT_EQ(w->getTitle().toUtf8(), c.title);
        EXPECT_EQ(w->heading()->getText().toUtf8(), c.heading);
        EXPECT_EQ(w->addButton() != nullptr, c.memo);
        EXPECT_EQ(w->deleteButton() != nullptr, c.memo);
        EXPECT_EQ(w->applyButton() != nullptr, c.memo);
        EXPECT_EQ(w->resetButton() != nullptr, c.memo);
        EXPECT_EQ(w->editBox() != nullptr, c.memo);
        EXPECT_EQ(w->viewButton()->getText().toUtf8(), "View...");
        EXPECT_EQ(w->printButton()->getText().toUtf8(), "Print...");
        EXPECT_EQ(w->previousButton()->getText().toUtf8(), "Previous");
        EXPECT_EQ(w->currentCard().toUtf8(), "1");
        EXPECT_EQ(w->getWidth(), FrameMetrics::screenWidth * 2 / 3);
        // Centred on the screen: on one 1200 wide the window would be 800 wide and start at (1200
        // - 800) / 2 = 200.
        EXPECT_EQ(w->getX(), (FrameMetrics::screenWidth - w->getWidth()) / 2);
        w->dispose();
    }
}

TEST_F(RATest, HelpContentsListAndNavigation) {
    file("HELP/HELP0001.HLP", "Getting started\n.np Welcome to the program.\n");
    file("HELP/help0002.hlp", "Lower case\n.np Second document text.\n");
    file("HELP/HELPME.HLP", "Too short a stem\n");
    file("HELP/HELP0004.HLP", std::string("Ends in SUB\x1A\n") + "text\n");
    file("HELP/HELP0005.HLP", "");
    file("HELP/README.TXT", "not listed\n");
    file("HELP/HELPMEPLEASE1.HLP", "thirteen characters\n");
    fs::create_directories(dir / "HELP" / "HELP0003.HLP");  // a folder: cannot be read
    open(1);
    // An entry is the first eight characters of the file name, two spaces and the file's first
    // line, so HELPME.HLP gives "HELPME.H". The title stops before the SUB character, and an empty
    // file has an empty title. Capitals sort before small letters, which puts help0002 last. The
    // .TXT file and the overlong name are left out.
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"HELP0001  Getting started", "HELP0004  Ends in SUB", "HELP0005  ",
                                        "HELPME.H  Too short a stem", "help0002  Lower case"}));
    EXPECT_TRUE(logged("HELP0003.HLP")) << "the unreadable one is named in the run log";
    // Right after construction the first entry is selected, yet View and Print are off.
    EXPECT_EQ(ra->contents()->getSelectedIndex(), 0);
    EXPECT_FALSE(ra->viewButton()->isEnabled());
    EXPECT_FALSE(ra->printButton()->isEnabled());
    // Entry 0 is selected already, yet choosing it again must still reach the window, for this is
    // what turns the two buttons on.
    pick(0);
    EXPECT_TRUE(ra->viewButton()->isEnabled());
    EXPECT_TRUE(ra->printButton()->isEnabled());
    press(ra->viewButton());
    EXPECT_EQ(ra->currentCard().toUtf8(), "2");
    EXPECT_NE(shown().find("Welcome to the program."), std::string::npos) << shown();
    EXPECT_FALSE(ra->previousButton()->isEnabled());
    EXPECT_TRUE(ra->nextButton()->isEnabled());
    // Next and Previous walk in list order; the list's selection stays.
    for (int i = 0; i < 4; i++) press(ra->nextButton());
    // Four presses from entry 0 reach entry 4, the last of the five.
    EXPECT_EQ(ra->bsel(), 4);
    EXPECT_FALSE(ra->nextButton()->isEnabled());
    EXPECT_NE(shown().find("Second document text."), std::string::npos) << "help0002.hlp opens: " << shown();
    // Next is disabled now but press goes past that, so the window itself has to stop at the last
    // entry.
    press(ra->nextButton());
    EXPECT_EQ(ra->bsel(), 4);
    press(ra->previousButton());
    press(ra->previousButton());
    EXPECT_EQ(ra->bsel(), 2);
    EXPECT_EQ(shown(), "|") << "HELPME.HLP shows as an empty document";
    // Walking through the documents moves bsel only; the list still marks entry 0, from which View
    // was pressed.
    EXPECT_EQ(ra->contents()->getSelectedIndex(), 0);
    press(ra->returnButton());
    EXPECT_EQ(ra->currentCard().toUtf8(), "1");
    EXPECT_EQ(shown(), "|") << "the document page is empty after Return";
    EXPECT_EQ(ra->contents()->getSelectedIndex(), 0);
    // A double click opens the entry.
    pick(1, true);
    EXPECT_EQ(ra->currentCard().toUtf8(), "2");
    EXPECT_EQ(ra->bsel(), 1);
    EXPECT_NE(shown().find("text"), std::string::npos);
    // Print from the contents page: the entry's document under the whole entry as its title;
    // the page stays, the document is cleared afterwards.
    press(ra->returnButton());
    // Stands in for the system's print command: it notes its arguments in the file args and keeps
    // the printed document as printed.pdf, both read below.
    stirpola::output_test::FakePrograms fake;
    fake.recordingLp();
    // The answer must be queued before the press, which opens the dialog; true accepts the choices
    // as they are.
    PrintDialog::scriptNextAnswer([](PrintChoices&) { return true; });
    press(ra->printButton());
    EXPECT_EQ(ra->currentCard().toUtf8(), "1");
    EXPECT_EQ(shown(), "|");
    std::string args = read(fake.t / "args");
    // Only the part before the "--" line is compared. It shows that the title is the complete
    // entry, file name and first line, and not just the first line.
    EXPECT_EQ(args.substr(0, args.find("--\n")), "-t\nHELP0004  Ends in SUB\n") << args;
    EXPECT_TRUE(fs::exists(dir / "CONFIG" / "PRINT.PRP"));
    // The text of the PDF is checked only where pdftotext is installed; elsewhere the rest of the
    // test still counts.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        EXPECT_NE(stirpola::output_test::pdfText(fake.t / "printed.pdf").find("text"), std::string::npos);
    }
    // Kept to compare with the printer after a second print, which is cancelled: a cancelled
    // dialog must neither replace it nor leave a document on the page.
    PH* first = ra->printer();
    ASSERT_TRUE(first);
    PrintDialog::scriptNextAnswer([](PrintChoices&) { return false; });
    press(ra->printButton());
    EXPECT_EQ(ra->printer(), first) << "one printer for the window's life";
    EXPECT_EQ(shown(), "|");
}

TEST_F(RATest, PrintToAnExistingFileAsksFirst) {
    file("HELP/HELP0001.HLP", "Getting started\n.np Welcome to the program.\n");
    open(1);
    pick(0, true);
    ASSERT_EQ(ra->currentCard().toUtf8(), "2");
    // Here printing starts from the document page, opened by the double click, while the test
    // above prints from the contents page.
    printOverAnExistingFileAsks([this] { press(ra->printButton()); });
}

TEST_F(RATest, MessagesAndEmptyFolders) {
    file("MSG/MSG.MSG", "Whole name\n");
    file("MSG/MSG00001.MSG", "First message\n.np Its text.\n");
    open(2);
    // A name shorter than eight characters is shown whole, extension included. It comes first
    // because a dot sorts before the digit 0.
    EXPECT_EQ(entries(), (std::vector<std::string>{"MSG.MSG  Whole name", "MSG00001  First message"}));
    pick(1);
    press(ra->viewButton());
    EXPECT_NE(shown().find("Its text."), std::string::npos) << shown();
    // TearDown disposes only the window that ra holds last, so this one is disposed before ra is
    // given another.
    ra->dispose();
    // No matching files: an empty list, nothing selected, View does nothing.
    ra = make<RA>(1);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(ra->contents()->getSelectedIndex(), -1);
    // With nothing selected the index is -1, and View must not take that for an entry; the
    // contents page stays.
    press(ra->viewButton());
    EXPECT_EQ(ra->currentCard().toUtf8(), "1");
}

TEST_F(RATest, LongAndLargeDocuments) {
    // A first line longer than an entry's room is cut; a large document shows whole.
    file("HELP/HELP0001.HLP", std::string(3000, 'x') + "\n.np body\n");
    // Makes a document of 20001 lines, and the last paragraph is the one looked for, so a text cut
    // short anywhere would be noticed.
    std::string big = "Large\n";
    for (int i = 0; i < 20000; i++)
        big += ".np Paragraph " + std::to_string(i) + " of the large help file.\n";
    file("HELP/HELP0002.HLP", big);
    open(1);
    // The limit is for the entry as a whole: eight characters of name, two spaces and 1014 of the
    // 3000 x's.
    EXPECT_EQ(ra->contents()->get(0).length(), 1024);
    pick(1);
    press(ra->viewButton());
    EXPECT_NE(shown().find("Paragraph 19999 of the large help file."), std::string::npos);
    // Goes to the other document and back, so that the large one has to be shown a second time.
    press(ra->previousButton());
    press(ra->nextButton());
    EXPECT_NE(shown().find("Paragraph 19999 of the large help file."), std::string::npos)
        << "shown the second time the same";
}

TEST_F(RATest, NamesLeadingOutAreNotRead) {
    file("CONFIG/USER0007.TXT", "private\n");
    // The link has a valid memo name and lies in the right folder, so the name alone would let it
    // into the list. It is left out because it leads to a file in CONFIG, and its name goes to the
    // run log.
    fs::create_symlink(dir / "CONFIG" / "USER0007.TXT", dir / "USERMEMO" / "USER0007.TXT");
    file("USERMEMO/USER0001.TXT", "Mine\n");
    open(3);
    EXPECT_EQ(entries(), (std::vector<std::string>{"USER0001  Mine"}));
    EXPECT_TRUE(logged("USER0007.TXT"));
}

TEST_F(RATest, AddUserFileTakesTheLowestFreeNumber) {
    file("USERMEMO/USER0001.TXT", "One\n");
    file("USERMEMO/USER0003.TXT", "Three\n");
    file("USERMEMO/MEMO0004.TXT", "stray\n");
    file("USERMEMO/README.TXT", "stray\n");
    open(3);
    EXPECT_EQ(entries(), (std::vector<std::string>{"USER0001  One", "USER0003  Three"}));
    EXPECT_TRUE(ra->deleteButton()->isEnabled()) << "the first entry's selection event enabled it";
    // The numbers 1, 3 and 4 are taken, so the first press makes 0002 and the second 0005.
    // MEMO0004.TXT blocks its number although it is not listed.
    press(ra->addButton());
    EXPECT_EQ(read(dir / "USERMEMO" / "USER0002.TXT"), "A New File 0002\n");
    // The new memo goes to its place in name order, between 0001 and 0003, and not to the end; the
    // selection moves to it.
    EXPECT_EQ(entries()[1], "USER0002  A New File 0002");
    EXPECT_EQ(ra->contents()->getSelectedIndex(), 1);
    EXPECT_TRUE(ra->viewButton()->isEnabled());
    press(ra->addButton());
    EXPECT_TRUE(fs::exists(dir / "USERMEMO" / "USER0005.TXT")) << "MEMO0004 counts as taken";
    // A memo that cannot be made is not listed: the list stays true to the folder.
    fs::remove_all(dir / "USERMEMO");
    // A plain file under the folder's name makes the creation of a memo fail, which must bring up
    // the box queued below.
    file("USERMEMO", "a file where the folder was");
    harness::ScriptedBoxes boxes;
    boxes.expect("Add User File", "OK");
    press(ra->addButton());
    // Two memos from the start and two added; the third attempt failed and adds no entry.
    EXPECT_EQ(entries().size(), 4u);
    // No answer left over means that the box did come up.
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(RATest, EditApplyResetAndTheLockedNavigation) {
    file("USERMEMO/USER0001.TXT", "One\n");
    file("USERMEMO/USER0002.TXT", "Two\nsecond line\n");
    file("USERMEMO/USER0003.TXT", "Three\n");
    open(3);
    pick(1);
    press(ra->viewButton());
    // A memo shows its lines as they stand, the first one included, although that line also serves
    // as the title in the list.
    EXPECT_EQ(shown(), "Two|second line|");
    // Viewing alone never makes the text editable; the edit box has to be ticked.
    EXPECT_FALSE(ra->editor()->getCI()->isEditable());
    tick(true);
    EXPECT_TRUE(ra->editor()->getCI()->isEditable());
    // The first edit swaps the buttons: Apply and Reset come on, while Previous, Next and Return
    // go off, so the document cannot be left for another page while edits are unapplied.
    ra->editor()->append(String("added"));
    EXPECT_TRUE(ra->applyButton()->isEnabled());
    EXPECT_TRUE(ra->resetButton()->isEnabled());
    EXPECT_FALSE(ra->previousButton()->isEnabled());
    EXPECT_FALSE(ra->nextButton()->isEnabled());
    EXPECT_FALSE(ra->returnButton()->isEnabled());
    press(ra->applyButton());
    // The appended text became a line of its own, and the saved file ends with a newline.
    EXPECT_EQ(read(dir / "USERMEMO" / "USER0002.TXT"), "Two\nsecond line\nadded\n");
    EXPECT_FALSE(ra->applyButton()->isEnabled());
    EXPECT_TRUE(ra->previousButton()->isEnabled());
    EXPECT_TRUE(ra->nextButton()->isEnabled());
    EXPECT_TRUE(ra->returnButton()->isEnabled());
    EXPECT_EQ(entries()[1], "USER0002  Two") << "Apply leaves the list as it was";
    // Reset reloads the file.
    ra->editor()->append(String("dropped"));
    press(ra->resetButton());
    // Reset goes back to the file as last applied and not as first opened: "added" stays,
    // "dropped" is gone.
    EXPECT_EQ(shown(), "Two|second line|added|");
    EXPECT_TRUE(ra->returnButton()->isEnabled());
    press(ra->resetButton());  // disabled: nothing
    // The box keeps its tick: the next memo viewed is editable at once.
    press(ra->nextButton());
    EXPECT_TRUE(ra->editor()->getCI()->isEditable());
}

TEST_F(RATest, LeavingEditModeWithUnappliedEdits) {
    file("USERMEMO/USER0001.TXT", "One\n");
    open(3);
    pick(0);
    press(ra->viewButton());
    tick(true);
    ra->editor()->append(String("more"));
    harness::ScriptedBoxes boxes;
    // No and a box closed without an answer both stay in Edit Mode with the edits.
    boxes.expect("Unconfirmed Changes", "No").expect("Unconfirmed Changes", "");
    tick(false);
    // The click had already cleared the tick, so the window has to set it again after No;
    // otherwise the box would say read only while the edits were still open.
    EXPECT_TRUE(ra->editBox()->isSelected());
    EXPECT_TRUE(ra->applyButton()->isEnabled());
    tick(false);
    EXPECT_TRUE(ra->editBox()->isSelected());
    EXPECT_EQ(read(dir / "USERMEMO" / "USER0001.TXT"), "One\n");
    // Yes applies the edits and then leaves Edit Mode, so the file changes at this step and not
    // before.
    boxes.expect("Unconfirmed Changes", "Yes");
    tick(false);
    EXPECT_FALSE(ra->editBox()->isSelected());
    EXPECT_FALSE(ra->editor()->getCI()->isEditable());
    EXPECT_EQ(read(dir / "USERMEMO" / "USER0001.TXT"), "One\nmore\n");
    EXPECT_EQ(boxes.pending(), 0);
    ASSERT_FALSE(boxes.transcript().empty());
    // The full title begins with the message number. The queued answers name only the rest of it,
    // so a part of the title is enough for them to match.
    EXPECT_EQ(boxes.transcript()[0].title, "MSG1046  Unconfirmed Changes");
}

TEST_F(RATest, DeleteOnlyEmptyMemosAndOnlyOnYes) {
    file("USERMEMO/USER0001.TXT", "Has text\n");
    file("USERMEMO/USER0002.TXT", "\n\n\n");  // only empty lines: counts as empty
    open(3);
    harness::ScriptedBoxes boxes;
    // A memo with text brings up a plain notice with OK and no question, so there is no answer
    // that could delete it.
    boxes.expect("Delete User Text File", "OK");
    pick(0);
    press(ra->deleteButton());
    EXPECT_NE(boxes.lastText().find("Cannot Delete a non-empty User Text File."), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "USERMEMO" / "USER0001.TXT"));
    // Closing the question without an answer deletes nothing; No neither; Yes does.
    boxes.expect("Delete User Text File", "")
        .expect("Delete User Text File", "No")
        .expect("Delete User Text File", "Yes");
    pick(1);
    // The three presses use the three answers in the order they were queued: closed without an
    // answer, No, Yes. The file is checked after the second, when it must still be there.
    press(ra->deleteButton());
    press(ra->deleteButton());
    EXPECT_TRUE(fs::exists(dir / "USERMEMO" / "USER0002.TXT"));
    press(ra->deleteButton());
    EXPECT_NE(boxes.lastText().find("Are you sure you want to delete\nUser Text File USER0002?"),
              std::string::npos)
        << boxes.lastText();
    EXPECT_FALSE(fs::exists(dir / "USERMEMO" / "USER0002.TXT"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"USER0001  Has text"}));
    // USER0001 is still listed, but both buttons stay off until an entry is picked again, as
    // pick(0) does below.
    EXPECT_FALSE(ra->deleteButton()->isEnabled());
    EXPECT_FALSE(ra->viewButton()->isEnabled());
    // After emptying a memo in Edit Mode and applying, it can be deleted.
    pick(0);
    press(ra->viewButton());
    tick(true);
    ra->editor()->setText(String(""));
    ra->editor()->append(String(""));
    // Apply has to come before Return, which is disabled while edits are open. It also writes the
    // emptied text to the file, and with nothing left unapplied the tick can be cleared without a
    // question.
    press(ra->applyButton());
    press(ra->returnButton());
    tick(false);
    boxes.expect("Delete User Text File", "Yes");
    pick(0);
    press(ra->deleteButton());
    EXPECT_FALSE(fs::exists(dir / "USERMEMO" / "USER0001.TXT"));
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(RATest, ClosingAsksAboutUnappliedEdits) {
    file("USERMEMO/USER0001.TXT", "One\n");
    open(3);
    pick(0);
    press(ra->viewButton());
    tick(true);
    ra->editor()->append(String("kept?"));
    harness::ScriptedBoxes boxes;
    // Closing the window asks under another title than clearing the tick does, and offers Cancel.
    // The first answer keeps the window and its edits, so the second press meets the same question
    // again.
    boxes.expect("Unapplied Changes", "Cancel").expect("Unapplied Changes", "Yes");
    press(ra->closeButton());
    EXPECT_TRUE(ra->isVisible()) << "Cancel keeps the window with its edits";
    EXPECT_TRUE(ra->applyButton()->isEnabled());
    press(ra->closeButton());
    EXPECT_FALSE(ra->isVisible());
    // Yes saves the edits before the window goes, so the new line is in the file.
    EXPECT_EQ(read(dir / "USERMEMO" / "USER0001.TXT"), "One\nkept?\n");
    EXPECT_EQ(boxes.pending(), 0);
}

// The buttons pressed with the mouse, as a user would: Close still closes after a document has
// been viewed and left with Return.
TEST_F(RATest, CloseByMouseAfterViewAndReturn) {
    file("USERMEMO/USER0001.TXT", "One\n");
    for (int type : {1, 3}) {
        if (type == 1) file("HELP/HELP0001.HLP", "Getting started\n.np Text.\n");
        open(type);
        // These clicks travel through the window to whatever lies under the point, unlike press,
        // which calls the handler. A button covered by the wrong page would therefore fail here.
        tooltest::ToolWindowDriver<RA> drive(*harness, *ra);
        pick(0);
        auto clickOn = [&](AA* b) { drive.click(b, b->getWidth() / 2, b->getHeight() / 2); };
        clickOn(ra->viewButton());
        // Checked before the click, because the middle of a button that is not showing would
        // belong to something else.
        ASSERT_TRUE(ra->returnButton()->isShowing()) << type;
        clickOn(ra->returnButton());
        ASSERT_TRUE(ra->closeButton()->isShowing()) << type;
        clickOn(ra->closeButton());
        idle();
        EXPECT_FALSE(ra->isVisible()) << "type " << type << ": Close closes after View and Return";
        ra = nullptr;
    }
}

// The words a help document shows: its text without the dot commands and their arguments
// (source), or the formatted lines without the list labels and rules the formatter adds (shown).
std::vector<std::string> wordsOf(const std::string& text, bool source) {
    // The number is how many words after a command are its arguments. ".hr 5 Text" leaves only
    // "Text", while ".np Text" drops just the command.
    static const std::map<std::string, int> args = {{".ne", 0}, {".nl", 0}, {".ip", 0}, {".np", 0},
                                                    {".sp", 2}, {".hr", 1}, {".ce", 0}, {".lm", 1},
                                                    {".rm", 1}, {".pe", 1}, {".ib", 1}, {".kp", 0}};
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    // Source text is split at newlines, shown text at the bars that shown puts after each line.
    while (std::getline(lines, line, source ? '\n' : '|')) {
        std::istringstream words(line);
        std::string w;
        int skip = 0;
        while (words >> w) {
            if (source) {
                std::string low = w;
                // The commands are matched in either case. The cast to unsigned char is needed
                // because tolower is undefined for negative values, which a plain char can have in
                // UTF-8 text.
                for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (auto a = args.find(low); a != args.end()) {
                    skip = a->second;
                    continue;
                }
                if (skip > 0) {
                    --skip;
                    continue;
                }
            } else if (w == "-" || w.find_first_not_of('_') == std::string::npos ||
                       (w.size() > 1 && w.back() == '.' && w.find_first_not_of("0123456789") == w.size() - 1)) {
                // "12." is a label, since its first character that is no digit is the final dot;
                // "1851" and a lone "." are kept. A word made only of underscores is a rule.
                continue;  // a list label or a rule
            }
            out.push_back(w);
        }
        skip = 0;  // arguments never continue on the next line
    }
    return out;
}

// The program's own help documents, written into an empty HELP folder: each is listed under its
// name and title, in name order, and shows on the document page every word of its text, in
// order, however wide the page (View... from the list, then Next through all of them). They
// write their paths as they are on this system.
TEST_F(RATest, TheProgramsOwnHelpDocumentsAreListedAndEachShowsItsText) {
    std::vector<std::string> lines = HelpDocuments::seed();
    ASSERT_FALSE(lines.empty());
    // The last line that seed returns is the summary with the count and the folder.
    EXPECT_NE(lines.back().find("Help documents written: 10 into"), std::string::npos) << lines.back();
    const auto& docs = HelpDocuments::all();
    ASSERT_EQ(docs.size(), 10u);
    std::vector<std::string> want;
    bool namesTemp = false;
    for (const auto& d : docs) {
        EXPECT_EQ(read(dir / "HELP" / d.name), d.text) << d.name << " is written whole";
        // Builds the entry the window should list, from eight characters of the name, two spaces
        // and the title. The list is compared unsorted, so HelpDocuments::all must hold the
        // documents in name order.
        want.push_back(std::string(d.name).substr(0, 8) + "  " + HelpDocuments::title(d));
        // Paths are written as they are on this system ("MEDIA/TEMP"), not with backslashes.
        EXPECT_EQ(std::string(d.text).find('\\'), std::string::npos) << d.name;
        namesTemp = namesTemp || std::string(d.text).find("MEDIA/TEMP") != std::string::npos;
    }
    EXPECT_TRUE(namesTemp) << "the help names the folder of imported media";
    // The two widths break the lines at different places, so the text is compared word by word and
    // not line by line.
    for (int width : {640, 1100}) {
        SCOPED_TRACE("window width " + std::to_string(width));
        open(1);
        // Replaces the width that open has set, and idle then lets the new layout settle before
        // anything is shown.
        ra->setBounds(0, 0, width, 600);
        idle();
        ASSERT_EQ(entries(), want);
        for (size_t i = 0; i < docs.size(); ++i) {
            SCOPED_TRACE(docs[i].name);
            if (i == 0) {
                pick(0);
                press(ra->viewButton());
            } else {
                press(ra->nextButton());
            }
            // Stops the test at a wrong entry, as the text would otherwise be compared with
            // another document.
            ASSERT_EQ(ra->bsel(), static_cast<int>(i));
            std::vector<std::string> src = wordsOf(docs[i].text, true), got = wordsOf(shown(), false);
            // Two empty lists would be equal, so this makes sure that there are words to compare.
            ASSERT_GT(src.size(), 20u) << "a document of some length";
            EXPECT_EQ(got, src) << shown();
            // Every line fits the page: none wider than the viewer's text view.
            auto shownLines = ra->shownLines();
            vexomir::AA* view = ra->viewer()->getCV();
            // The room for text is the view's width less its insets on both sides; the lines are
            // measured in the view's own font, since another would give other widths.
            int room = view->getWidth() - view->getInsets().left - view->getInsets().right;
            for (int k = 0; k < shownLines->size(); ++k) {
                const CharArray& l = shownLines->get(k);
                // A null line is an empty one and has no characters to measure.
                if (l.isNull()) continue;
                EXPECT_LE(FB::getCharsWidth(l, 0, l.length(), view->getFont()), room) << String::fromChars(l).toUtf8();
            }
        }
        EXPECT_FALSE(ra->nextButton()->isEnabled()) << "the last document";
        ra->dispose();
        ra = nullptr;
    }
}

// The documents go only into a HELP folder of the working folder's own that holds no help file:
// a user's help file (any name the window lists) keeps the folder as it is; other files do not
// count and are left alone; a HELP that is a link or a plain file gets nothing, and nothing is
// written where it leads.
TEST_F(RATest, HelpDocumentsAreWrittenOnlyIntoAFolderWithoutHelpFiles) {
    const auto& docs = HelpDocuments::all();
    // A folder beside the test folder and named after it, so it lies outside the working folder
    // but can be told apart from that of another test.
    fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
    // make prepares the HELP folder and seeded says whether the documents should go into it. A
    // null logs has a meaning too: seed must then return no lines at all.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool seeded;
        const char* logs = nullptr;  // a part of the run-log line that says why not
    } cases[] = {
        {"an empty folder", [] {}, true, "Help documents written: 10 into"},
        {"other files only",
         [&] {
             // These names come close to help files but lack the .HLP ending, so they must not
             // hold back the documents.
             file("HELP/README.TXT", "mine\n");
             file("HELP/HELPME.TXT", "mine too\n");
             file("HELP/HELP0001.BAK", "an old copy\n");
         },
         true, "Help documents written: 10 into"},
        {"a user's help file", [&] { file("HELP/HELP0002.HLP", "My own help\n.np Mine.\n"); }, false},
        {"a user's help file in lower case", [&] { file("HELP/help0042.hlp", "Mine\n"); }, false},
        {"a help file of another name the window lists", [&] { file("HELP/HELPME.HLP", "Mine\n"); }, false},
        {"a link to a folder outside",
         [&] {
             // The loop has already made a real HELP folder, which must go before a link can take
             // its name.
             fs::remove_all(dir / "HELP");
             fs::create_directories(outside);
             fs::create_directory_symlink(outside, dir / "HELP");
         },
         false, "is not a folder of its own"},
        {"a plain file",
         [&] {
             fs::remove_all(dir / "HELP");
             file("HELP", "not a folder\n");
         },
         false, "is not a folder of its own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty HELP folder. If the case before left a link there,
        // remove_all takes away the link and not the folder it leads to.
        fs::remove_all(dir / "HELP");
        fs::remove_all(outside);
        fs::create_directories(dir / "HELP");
        c.make();
        std::map<std::string, std::string> before;
        // is_directory follows a link, so in that case the files of the outside folder are
        // compared; for a plain file both maps stay empty.
        if (fs::is_directory(dir / "HELP"))
            for (const auto& e : fs::directory_iterator(dir / "HELP")) before[e.path().filename().string()] = read(e.path());
        std::vector<std::string> lines = HelpDocuments::seed();
        std::map<std::string, std::string> after;
        if (fs::is_directory(dir / "HELP"))
            for (const auto& e : fs::directory_iterator(dir / "HELP")) after[e.path().filename().string()] = read(e.path());
        for (const auto& [name, text] : before) EXPECT_EQ(after[name], text) << name << " is left as it was";
        // With the three other files the folder grows from 3 to 13; with a user's help file it
        // stays at 1.
        EXPECT_EQ(after.size(), before.size() + (c.seeded ? docs.size() : 0));
        if (c.seeded) {
            for (const auto& d : docs) EXPECT_EQ(after[d.name], d.text) << d.name;
        }
        if (fs::exists(outside)) {
            EXPECT_TRUE(fs::is_empty(outside)) << "nothing written through the link";
        }
        // The second start finds the folder as the first left it.
        HelpDocuments::seed();
        std::map<std::string, std::string> again;
        if (fs::is_directory(dir / "HELP"))
            for (const auto& e : fs::directory_iterator(dir / "HELP")) again[e.path().filename().string()] = read(e.path());
        // After a first run that wrote, the documents themselves are the help files that keep the
        // second run from writing; after a refusal the reason for it still holds.
        EXPECT_EQ(again, after);
        if (c.logs) {
            ASSERT_FALSE(lines.empty());
            EXPECT_NE(lines.back().find(c.logs), std::string::npos) << lines.back();
        } else {
            EXPECT_TRUE(lines.empty()) << "a folder with help files is not even mentioned";
        }
    }
    fs::remove_all(dir / "HELP");
    // This folder lies beside the test folder and not in it, so it is removed here.
    fs::remove_all(outside);
}

// Each step of the document page draws what it changed: after View..., Next, Previous and
// Return (and a memo's Edit Mode, edits and Reset, Add User File and Delete User File) the window on screen equals a fresh whole
// paint of it, in every type, at the default and the largest font step.
TEST_F(RATest, EachStepOfTheDocumentPageDrawsWhatItChanged) {
    file("HELP/HELP0001.HLP", "First help\n.np Alpha alpha alpha, the first document.\n");
    file("HELP/HELP0002.HLP", "Second help\n.np Beta beta, the second one, longer than the first by a few words.\n");
    file("HELP/HELP0003.HLP", "Third help\n.np Gamma.\n");
    file("MSG/MSG00001.MSG", "First message\n.np One message text.\n");
    file("MSG/MSG00002.MSG", "Second message\n.np Another message, of other words.\n");
    file("USERMEMO/USER0001.TXT", "First memo\nLook up the Leeds returns.\n");
    file("USERMEMO/USER0002.TXT", "Second memo\nWrite to the archive in York about the 1851 census.\n");
    file("USERMEMO/USER0004.TXT", "");
    for (int step : {0, 6}) {
        // Set before open, so that the window is built and laid out at this font step.
        tooltest::FontStep fonts(step);
        for (int type : {1, 2, 3}) {
            std::string at = "type-" + std::to_string(type) + "-step-" + std::to_string(step);
            SCOPED_TRACE(at);
            open(type);
            // Compares what the steps have painted so far with a complete new paint. It expects
            // and does not assert, so one bad step does not hide the later ones; the step's name
            // goes into the label.
            auto fresh = [&](const std::string& after) {
                EXPECT_TRUE(tooltest::paintedAsFresh(*ra, "help-window-" + at + "-" + after)) << after;
            };
            pick(0);
            press(ra->viewButton());
            ASSERT_EQ(ra->currentCard().toUtf8(), "2");
            fresh("view");
            press(ra->nextButton());
            ASSERT_EQ(ra->bsel(), 1);
            fresh("next");
            if (type == 1) {
                press(ra->nextButton());
                fresh("next-to-the-last");
            }
            press(ra->previousButton());
            fresh("previous");
            // For type 1 this goes from entry 1 to 0. Types 2 and 3 skipped the third entry and
            // are at 0 already, so here the press must change nothing.
            press(ra->previousButton());
            ASSERT_EQ(ra->bsel(), 0);
            fresh("previous-to-the-first");
            if (type == 3) {
                tick(true);
                fresh("edit-mode");
                // The typed keys go to the component that has the focus, so the editor must have
                // it first.
                ra->editor()->getCI()->requestFocus();
                ToolWindowDriver<RA>(*harness, *ra).type(u"Note: ");
                fresh("typed");
                // Drops the typed text, so that clearing the tick below raises no question; no
                // scripted box is ready to answer one at this point.
                press(ra->resetButton());
                fresh("reset");
                tick(false);
                fresh("edit-mode-off");
            }
            // Written for a person to look at, at the largest font step only; it is not compared
            // with anything.
            if (step == 6 && type == 1) harness::writeForViewing(tooltest::shownNow(*ra), "help-window-" + at + ".png");
            press(ra->returnButton());
            ASSERT_EQ(ra->currentCard().toUtf8(), "1");
            fresh("return");
            if (type == 3) {
                // The contents list after a memo was added and after an empty one was deleted.
                press(ra->addButton());
                ASSERT_EQ(entries().size(), 4u);
                fresh("add");
                pick(3);
                harness::ScriptedBoxes boxes;
                boxes.expect("Delete User Text File", "Yes");
                press(ra->deleteButton());
                EXPECT_EQ(boxes.pending(), 0);
                ASSERT_EQ(entries().size(), 3u);
                fresh("delete");
                // Puts the folder back as it was, without the added memo and with the deleted one,
                // since the next font step again counts four entries after Add and needs an empty
                // one to delete.
                fs::remove(dir / "USERMEMO" / "USER0003.TXT");
                file("USERMEMO/USER0004.TXT", "");
            }
            ra->dispose();
            ra = nullptr;
        }
    }
}

TEST_F(RATest, Pictures) {
    file("HELP/HELP0001.HLP",
         "Getting started\n.np Stirpola keeps the records of a family: persons, couples,"
         " events and the evidence for them.\n.np Choose a file to begin.\n");
    file("HELP/HELP0002.HLP", "Loading a file\n.np Use File, Load.\n");
    open(1);
    // Taken before an entry is picked, so it shows the first one selected with View and Print
    // still off.
    EXPECT_TRUE(harness::matchesPicture(ra->getSurfaceImage(), "app/tools/help_contents.png"));
    pick(0);
    press(ra->viewButton());
    idle();
    EXPECT_TRUE(harness::matchesPicture(ra->getSurfaceImage(), "app/tools/help_document.png"));
    ra->dispose();
    file("USERMEMO/USER0001.TXT", "Census 1851\nLook up the Leeds returns.\n");
    open(3);
    pick(0);
    press(ra->viewButton());
    // The tick is set but nothing is edited, so the picture shows Edit Mode before any change.
    tick(true);
    idle();
    EXPECT_TRUE(harness::matchesPicture(ra->getSurfaceImage(), "app/tools/memo_document.png"));
}

}  // namespace

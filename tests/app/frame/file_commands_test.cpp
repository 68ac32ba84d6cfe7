// tests/app/frame/file_commands_test.cpp - loading, saving, closing data files and shutting down in the
// running program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/reports/window/PW_report_window.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "platform/window/file_dialog.h"
#include "platform/lang/small_block_pool.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

/// A text as a message box shows it: its long paths cut into pieces (no line is folded at the
/// test's lengths).
std::string shownAs(const std::string& text) { return PM::fitText(String(text), vexomir::Font(), 0).toUtf8(); }
// Text with no line break comes back whole, because find then gives npos and substr(0, npos) takes
// the full string.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

using C = MenuCommand;

// The binary mode keeps each byte as stored, so two results can be compared to tell whether a save
// rewrote a file. A file that cannot be opened gives an empty string and raises no error, so a
// test that depends on the file's existence has to check that separately.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts a line break between the lines but none after the last, which is why several checks add
// "\n" before they compare. The break depends on the text gathered so far, not on the position, so
// empty lines at the front vanish: {"", "a"} gives "a", while {"a", "", "b"} gives "a\n\nb".
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : "\n") + l;
    return s;
}

// A statistics column without its heading and time stamp.
std::string counts(const String& column) {
    // Walks to the fourth line break and returns the text from that break on, so the result starts
    // with "\n" and the first count is the column's fifth line. A column with fewer than four
    // breaks, such as the bare "As Loaded" of a new file, is returned whole.
    std::string s = column.toUtf8();
    size_t at = 0;
    for (int i = 0; i < 4 && at != std::string::npos; i++) at = s.find('\n', at + 1);
    return at == std::string::npos ? s : s.substr(at);
}

// Runs the main frame over a data folder that holds bach.ged. Message boxes and file dialogs are
// answered from scripts queued beforehand, so each helper and test has to queue its answers before
// the call that opens the box. The PFFileWindow pointers handed out are borrowed: a file window is
// released once its file is closed, so they must not be used after a close that succeeded.
class FileCommandsTest : public frametest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"bach.ged"});
    }
    void TearDown() override {
        // A load still running has to end while the frame and the data folder exist, so this wait
        // comes first. The folder's mode is then put back before the base class does its own
        // teardown.
        waitLoads();
        if (rz) ::chmod(data.c_str(), 0755);
        DataFolderTest::TearDown();
    }
    OpenFiles& files() { return rz->openFiles(); }
    // Files are found by their full path. The name is appended directly, so folder() has to end
    // with a separator. The result is null when no open file has that path, and tests use this to
    // show that a load was refused or a file closed.
    PFFileWindow* open(const std::string& name) { return files().find(String(folder() + name)); }
    /// File > "Load..." of a file in DATA, its success box answered; the open file (null when not).
    PFFileWindow* menuLoaded(harness::ScriptedBoxes& boxes, const std::string& name) {
        // The answer is queued first because the success box opens inside menuLoad. A load that
        // ends with another box does not match this expectation.
        boxes.expect("File Load Completed", "OK");
        menuLoad(name);
        return open(name);
    }
    // Entry 0 is "(None Selected)", so the first open file is at index 1 and a selector with no
    // file open has size 1.
    std::vector<std::string> selector() const {
        std::vector<std::string> out;
        for (int i = 0; i < rz->selectorCount(); i++) out.push_back(rz->selectorItem(i).toUtf8());
        return out;
    }
    /// A loaded bach.ged, saved as bach.per; the GEDCOM file closed. Returns the native file.
    PFFileWindow* nativeFile() {
        // These boxes live only as long as the helper, so a caller sets up its own ScriptedBoxes
        // afterwards for the questions it wants to answer.
        harness::ScriptedBoxes boxes;
        boxes.expect("File Load Completed", "OK");
        menuLoad("bach.ged");
        PFFileWindow* pf = open("bach.ged");
        EXPECT_TRUE(pf);
        // The ASSERT macros of GoogleTest return without a value and cannot be used in a function
        // that returns a pointer. The check is therefore an EXPECT followed by an explicit return,
        // and callers assert on the result.
        if (!pf) return nullptr;
        // The scripted answer stands in for the user's choice in the file dialog and has to be in
        // place before saveAs asks for it. An existing bach.per would bring up the overwrite
        // question, which is not scripted here, so callers that loop remove the file or start in a
        // fresh folder.
        vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.per"));
        pf->saveAs();
        EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
        EXPECT_EQ(boxes.pending(), 0);
        return pf;
    }
    /// A fresh start in an empty folder, with bach.ged saved as bach.per open (nativeFile).
    PFFileWindow* restartWithNativeFile() {
        // Used by the cases that may end the program: each gets its own frame and folder. The
        // recorded exits are cleared so that a later look at them sees the exit of this run alone,
        // and bach.ged is copied again because the new folder does not hold it.
        fresh();
        start();
        exits.clear();
        fs::create_directories(data);
        fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "bach.ged", data / "bach.ged");
        return nativeFile();
    }
};

// Follows one file through its whole life: GEDCOM load, edit of its fields, save in the native
// format, close, and a second load that has to bring back the edits and the same counts.
TEST_F(FileCommandsTest, LoadGedcomThenNativeThroughTheMenu) {
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load Completed", "OK");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.ged"));
    rz->runCommand(C::Load);
    // The command returns while the load is still running on its own thread, so the first progress
    // text can be read here. The callback of waitLoads gathers the later ones, since the line is
    // cleared once the load ends.
    std::vector<std::string> progress{rz->progressLine()->getText().toUtf8()};
    waitLoads([&] { progress.push_back(rz->progressLine()->getText().toUtf8()); });
    ASSERT_EQ(boxes.transcript().size(), 1u);
    EXPECT_EQ(
        joined(boxes.transcript()[0].lines) + "\n",
        "File:\n" + PF::pathPieces(String(folder() + "bach.ged")).toUtf8() + "was successfully loaded.\n")
        << "the path in lines of 60 characters";
    // A call of rfind with position 0 can match only at the start of the text, so comparing it
    // with 0 tests for a prefix. One matching sample is enough, because how many samples are taken
    // depends on timing.
    bool seen = false;
    for (const auto& p : progress) seen |= p.rfind("Loading file bach.ged   Progress: ", 0) == 0;
    EXPECT_TRUE(seen) << "the progress line shows the load";
    EXPECT_EQ(rz->progressLine()->getText().toUtf8(), "") << "and is cleared at the end";
    PFFileWindow* pf = open("bach.ged");
    ASSERT_TRUE(pf);
    EXPECT_EQ(selector(), (std::vector<std::string>{"(None Selected)", folder() + "bach.ged"}));
    EXPECT_EQ(rz->fileSelector()->getSelectedIndex(), 1);
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "bach.ged");
    EXPECT_TRUE(frametest::FrameTest::logged("Loading file: " + folder() + "bach.ged"));
    // Kept as a copy of the text, because the file is closed before its counts are compared with
    // those of the native file further down.
    std::string loaded = pf->column(1).toUtf8();
    EXPECT_EQ(loaded.rfind("As Loaded\n \n", 0), 0u) << loaded;
    EXPECT_EQ(loaded.substr(loaded.rfind('\n') + 1).size(), 6u) << "counts are zero-padded to the id width";
    // Column 1 holds the counts at load, column 2 those at the last save and column 3 the current
    // ones. Right after a load the first and third agree, once heading and time stamp are cut off
    // by counts.
    EXPECT_EQ(counts(pf->column(1)), counts(pf->column(3)));
    frametest::idle();
    rz->getRootPane()->validate();
    harness::writeForViewing(rz->getSurfaceImage(), "file-window.png");

    // The description is edited and the file saved as a native file, which loads back with it.
    pf->descField()->setText(String("The Bach family"));
    pf->notesEditor()->setText(String("First note\nSecond note"));
    // Only the check box is set; the next check shows that the file's own crossFile flag follows
    // it without a save.
    pf->crossFileBox()->setSelected(true);
    EXPECT_TRUE(pf->crossFile());
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.per"));
    pf->saveAs();
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(selector()[1], folder() + "bach.per") << "the selector follows the new name";
    EXPECT_EQ(pf->column(2).toUtf8().rfind("As Saved\n", 0), 0u);
    EXPECT_FALSE(pf->getPersons()->isChanged());
    EXPECT_TRUE(fs::exists(data / "bach.per"));
    // With this flag on, an unchanged file closes without "Confirm File Close", and no box is
    // scripted here. The flag is shared by the whole program, so it is put back at once; left on,
    // it would hide the confirmation that other tests expect.
    FileSettings::fewermsgs() = true;
    EXPECT_TRUE(pf->closeAsked()) << "nothing to ask: closed at once";
    FileSettings::fewermsgs() = false;
    EXPECT_EQ(selector(), (std::vector<std::string>{"(None Selected)"}));
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), " ");
    EXPECT_TRUE(rz->loadednames().empty());

    boxes.expect("File Load Completed", "OK");
    menuLoad("bach.per");
    PFFileWindow* back = open("bach.per");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->descField()->getText().toUtf8(), "The Bach family");
    auto notes = back->notesEditor()->getCharsBP();
    ASSERT_EQ(notes->size(), 2);
    EXPECT_EQ(String::fromChars(notes->get(1)).toUtf8(), "Second note");
    EXPECT_TRUE(back->crossFile());
    EXPECT_TRUE(back->crossFileBox()->isSelected());
    // The two loads have different headings or time stamps, so only the part after the fourth line
    // break is compared.
    EXPECT_EQ(counts(back->column(1)), counts(String(loaded))) << "the same counts as the GEDCOM load";
    EXPECT_EQ(boxes.pending(), 0);
}

// File notes with a line wider than the notes box, as a data file holds them: shown broken, kept
// whole by a save with nothing typed, which marks nothing changed; typed into, they are saved as
// the box holds them.
TEST_F(FileCommandsTest, WideFileNotesAreKeptWholeUnlessEdited) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = menuLoaded(boxes, "bach.ged");
    ASSERT_TRUE(pf);
    // The box wraps its text to its own width, so the window has to be laid out before the notes
    // are shown.
    frametest::idle();
    rz->getRootPane()->validate();
    const std::string wide =
        "These notes were written by hand from the parish books of Eisenach and Arnstadt, and every line of "
        "them is far wider than the box that shows them.";
    // The long line is put straight into the file's data as a single entry, as a load would leave
    // it, and showLoaded then fills the fields from the data. Typing it into the box instead would
    // count as an edit and miss the case under test.
    auto lines = vexomir::make<vexomir::BP>();
    lines->add(String(wide.c_str()).toCharArray());
    pf->data().notes = lines;
    pf->showLoaded();
    // A precondition for the rest: unless the box really breaks the line into several rows, a save
    // that kept it whole would prove nothing.
    ASSERT_GT(pf->notesEditor()->getCI()->getDataSize(), 1) << "shown wrapped";
    ASSERT_FALSE(pf->getPersons()->isChanged());
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("wide.per"));
    pf->saveAs();
    ASSERT_TRUE(pf->data().notes);
    ASSERT_EQ(pf->data().notes->size(), 1);
    EXPECT_EQ(String::fromChars(pf->data().notes->get(0)).toUtf8(), wide);
    EXPECT_FALSE(pf->getPersons()->isChanged());

    // Appending to the text makes the box's content differ from what was loaded, so this save
    // takes the notes from the box. The rows made by wrapping must not turn into stored line
    // breaks, so the data still holds one entry.
    pf->notesEditor()->conc(String(" More."));
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("wide-2.per"));
    pf->saveAs();
    ASSERT_EQ(pf->data().notes->size(), 1) << "an edit is saved as typed: the line stays one line";
    EXPECT_EQ(String::fromChars(pf->data().notes->get(0)).toUtf8(), wide + " More.");
    EXPECT_EQ(boxes.pending(), 0);
}

// The navigator of a loaded GEDCOM file: its report tab shows the load report until another
// record becomes current, and the file window follows the current record.
TEST_F(FileCommandsTest, NavigatorOfALoadedFile) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = menuLoaded(boxes, "bach.ged");
    ASSERT_TRUE(pf);
    // Each open file has one navigator, held at the same position as its file, so index 0 belongs
    // to the only file loaded here.
    ASSERT_EQ(files().navigators().size(), 1u);
    PD* pd = files().navigators()[0].get();
    auto* reports = dynamic_cast<PW*>(pd->page(NavTab::Reports));
    ASSERT_TRUE(reports && reports->getView()->getCV()->getDataSize() > 0);
    EXPECT_EQ(reports->getReportName().toUtf8(), "bach") << "the file's name without folder and extension";
    EXPECT_EQ(String::fromChars(reports->getView()->getCV()->getBH().get(0)).toUtf8(),
              "Stirpola  -  GEDCOM File Load Report for " + folder() + "bach.ged");
    EXPECT_EQ(pf->currentPersonId(), 0);

    // The list gives a record's id for a row number, and selectPerson takes the id. Row 3 is just
    // some person other than the whole-file state, which reports id 0.
    int person = pd->getPeopleList()->getId(3);
    pd->selectPerson(person);
    EXPECT_EQ(pf->currentPersonId(), person);
    EXPECT_TRUE(reports->getReportName().isNull()) << "a new current record clears the report shown";
    // Couples are records in the same store as persons, so currentPersonId returns the couple's id
    // here in spite of its name.
    int couple = pd->getCoupleList()->getId(0);
    pd->selectCouple(couple);
    EXPECT_EQ(pf->currentPersonId(), couple);
    pd->selectWholeFile();
    EXPECT_EQ(pf->currentPersonId(), 0);

    // A native file has no load report.
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.per"));
    // The name ending in .per makes this a native file. It has to be closed and loaded again,
    // because the navigator open now belongs to the GEDCOM load.
    pf->saveAs();
    FileSettings::fewermsgs() = true;
    EXPECT_TRUE(pf->closeAsked());
    FileSettings::fewermsgs() = false;
    boxes.expect("File Load Completed", "OK");
    menuLoad("bach.per");
    ASSERT_EQ(files().navigators().size(), 1u);
    auto* native = dynamic_cast<PW*>(files().navigators()[0]->page(NavTab::Reports));
    ASSERT_TRUE(native);
    EXPECT_TRUE(native->getReportName().isNull()) << "a native file has no load report";
    EXPECT_EQ(boxes.pending(), 0);
}

// Pending edits in a navigator's tab are asked about before a save, a close and the shut-down.
TEST_F(FileCommandsTest, PendingEditsOfTheNavigator) {
    // Each case performs one action on a file whose navigator has an edit that was not applied.
    // The boxes are listed in the order they must appear, and done is compared with what act
    // returns. In the save cases act first marks the store as changed, so that a cleared mark
    // proves that the save took place.
    struct Case {
        const char* name;
        std::function<bool(PFFileWindow*)> act;  // true when it closed the file or ended the program
        std::vector<std::pair<const char*, const char*>> boxes;
        bool done;
        // clang-format off
    } cases[] = {
        {"close, not ignored", [](PFFileWindow* pf) { return pf->closeAsked(); },
         {{"Pending Changes", "No"}}, false},
        {"close, ignored", [](PFFileWindow* pf) { return pf->closeAsked(); },
         {{"Pending Changes", "Yes"}, {"Confirm File Close", "Yes"}}, true},
        {"menu close, box closed", [this](PFFileWindow*) { files().chooseFileItem(String("C=0")); return files().files().empty(); },
         {{"Pending Changes", ""}}, false},
        {"save, to review", [](PFFileWindow* pf) { pf->getPersons()->setChanged(true); pf->save(); return !pf->getPersons()->isChanged(); },
         {{"File Save - Pending Changes", "Yes"}}, false},
        {"save, not reviewed", [](PFFileWindow* pf) { pf->getPersons()->setChanged(true); pf->save(); return !pf->getPersons()->isChanged(); },
         {{"File Save - Pending Changes", "No"}}, true},
        {"save as, to review", [this](PFFileWindow* pf) {
             // Going back to review the edits must stop the whole command. The lambda therefore
             // reports true if either the new file was written or the window took another name,
             // and the case expects false for both.
             vexomir::FileDialog::scriptNextAnswer(String(folder()), String("other.per"));
             pf->saveAs();
             return fs::exists(data / "other.per") || pf->getFileName().toUtf8() != folder() + "bach.per"; },
         {{"File Save - Pending Changes", "Yes"}}, false},
        {"exit, to review", [this](PFFileWindow*) { rz->runCommand(C::Exit); frametest::idle(); return !exits.empty(); },
         {{"Panel has Changes Pending", "Yes"}}, false},
        {"exit, cancelled", [this](PFFileWindow*) { rz->runCommand(C::Exit); frametest::idle(); return !exits.empty(); },
         {{"Panel has Changes Pending", "Cancel"}}, false},
        {"exit, not reviewed", [this](PFFileWindow*) { rz->runCommand(C::Exit); frametest::idle(); return !exits.empty(); },
         {{"Panel has Changes Pending", "No"}, {"Confirm Program Close", "Yes"}}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Starts again for each case, because some cases end the program or close the file and the
        // others leave an edit pending.
        SCOPED_TRACE(c.name);
        PFFileWindow* pf = restartWithNativeFile();
        ASSERT_TRUE(pf);
        // A real edit left pending in the Events tab: the first global event's name, changed in
        // its editor and not applied.
        auto* pq = dynamic_cast<PQ*>(files().navigators()[0]->page(NavTab::Events));
        ASSERT_TRUE(pq);
        // The first row is selected before the view button is clicked, since the button opens the
        // editor for the selected event.
        pq->leftList()->setSelectedIndex(0);
        pq->viewButton()->doClick();
        auto* p3 = dynamic_cast<P3*>(pq->globalEditor());
        ASSERT_TRUE(p3);
        p3->form()->entry(PI::name1)->setText(String("Changed"));
        // Setting the text without applying it is what leaves the edit pending. This check stops
        // the case early if it did not, because the expected questions would then not come up.
        ASSERT_TRUE(files().navigators()[0]->changePending());
        harness::ScriptedBoxes boxes;
        for (auto& [title, button] : c.boxes) boxes.expect(title, button);
        // The pointer is handed to act and not used afterwards, since in the cases that succeed
        // the file window may already be gone.
        EXPECT_EQ(c.act(pf), c.done);
        frametest::idle();
        EXPECT_EQ(boxes.pending(), 0);
        ASSERT_FALSE(boxes.transcript().empty());
        // The opening line of the box is picked by how the case's name begins. The "exit" cases
        // show the file's path, cut as the box cuts it, and the "close" and "save" cases name the
        // file. "menu close, box closed" begins with none of the three and so falls through to the
        // last, shorter text. Renaming a case can therefore change what it expects.
        EXPECT_EQ(boxes.transcript()[0].lines.at(0),
                  std::string(c.name).rfind("exit", 0) == 0    ? firstLine(shownAs("File " + folder() + "bach.per"))
                  : std::string(c.name).rfind("close", 0) == 0 ? "There are pending changes for file"
                  : std::string(c.name).rfind("save", 0) == 0  ? "There are pending changes for file"
                                                               : "There are pending changes for");
        // The file named is the one whose edits are pending, also when it is to be saved as another.
        if (std::string(c.name).rfind("save", 0) == 0) {
            EXPECT_EQ(joined(boxes.transcript()[0].lines) + "\n",
                      "There are pending changes for file\n" + PF::pathPieces(String(folder() + "bach.per")).toUtf8() +
                          "Do you want to review these?\n(Unconfirmed changes may not be included in save.)\n");
        }
    }
}

// File > Save As, the name of an existing file typed into the chooser and Return held down: the
// chooser closes on the press, the overwrite question opens, and the key's repeats and release
// leave it showing; the existing file is untouched. Escape, pressed while it shows, declines.
TEST_F(FileCommandsTest, AHeldReturnNeverAnswersTheOverwriteQuestion) {
    using vexomir::EventQueue;
    using vexomir::HeadlessScreen;
    using vexomir::KeyEvent;
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    const std::string kept = "not to be replaced unseen\n";
    { std::ofstream(data / "copy.per") << kept; }
    // With no scripted answer left, Save As opens the real chooser window, which is what the typed
    // keys have to reach.
    vexomir::FileDialog::clearScriptedAnswers();
    // The active window, as the keyboard finds it.
    auto active = [] {
        // The search does not stop at the first match, so the last active window in the list wins.
        // The result is null when no window is active.
        vexomir::Window* a = nullptr;
        for (const auto& w : vexomir::Window::getWindows())
            if (w->isActive()) a = w.get();
        return a;
    };
    std::string chooser, box;
    // The typing is queued before the command runs, because the command waits inside the chooser
    // and only queued events can act while it does. Each stage queues the next one, so the name is
    // typed, then Return is held, and then the window found active is examined. The lambdas write
    // to locals of this test, which is sound because idle() returns before those locals go out of
    // scope.
    EventQueue::invokeLater([&] {
        vexomir::Window* w = active();
        if (!w) return;
        chooser = w->getTitle().toUtf8();
        // Eighty backspaces clear any name of up to 80 characters that the field already holds, so
        // that only "copy.per" remains. A longer suggested name would leave a remainder in front
        // of it.
        for (int i = 0; i < 80; i++) HeadlessScreen::typeKey(*w, KeyEvent::VK_BACK_SPACE, u'\b');
        for (char c : std::string("copy.per")) HeadlessScreen::typeKey(*w, KeyEvent::VK_UNDEFINED, char16_t(c));
        EventQueue::invokeLater([&] {
            // The press closes the chooser, and the 20 repeats and the release then arrive while
            // the overwrite question is opening. Without the repeats the test would not touch the
            // behaviour it is about.
            HeadlessScreen::holdKey(KeyEvent::VK_ENTER, u'\n', 20);
            EventQueue::invokeLater([&] {
                // The title is recorded before Escape is sent, as the box is gone afterwards. A
                // question already answered by the held key would leave another title here, or
                // none.
                if (vexomir::Window* b = active(); b && b->isVisible()) box = b->getTitle().toUtf8();
                HeadlessScreen::holdKey(KeyEvent::VK_ESCAPE, 27, 0);
            });
        });
    });
    // The letter names the command and the number the open file, so "A=0" is Save As for the first
    // file. The call comes back only once the question has been declined, after the queued keys
    // have done their work.
    files().chooseFileItem(String("A=0"));
    frametest::idle();
    EXPECT_NE(chooser.find("As"), std::string::npos) << chooser;
    EXPECT_EQ(box, "File Save - Existing File") << "the held Return answered the question";
    std::ifstream in(data / "copy.per", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == kept) << "the existing file was replaced";
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
}

// File > "New": an empty file, numbered per run, that takes its path when first saved.
TEST_F(FileCommandsTest, NewFileSavedUnderAName) {
    // Two new files are made so that the numbering shows, and the second is the one used from here
    // on. It is at position 2 in the selector, after "(None Selected)" and the first file, but at
    // index 1 among the navigators.
    rz->runCommand(C::New);
    rz->runCommand(C::New);
    frametest::idle();
    EXPECT_EQ(selector(), (std::vector<std::string>{"(None Selected)", "(UN-NAMED 1)", "(UN-NAMED 2)"}));
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), "(UN-NAMED 2)") << "the new file is shown";
    PFFileWindow* pf = files().find(String("(UN-NAMED 2)"));
    ASSERT_TRUE(pf && pf->getPersons());
    PD* pd = files().navigators().at(1).get();
    EXPECT_EQ(pd->getStatus()->getText().toUtf8(), "Whole File");
    EXPECT_EQ(pf->column(1).toUtf8(), "As Loaded") << "nothing was loaded";
    // Moves the contents of the window's fields into the file's data. Doing so with untouched
    // fields must not mark the store as changed, or closing an empty new file would ask about
    // unsaved work.
    pf->takeFields();
    EXPECT_FALSE(pf->getPersons()->isChanged()) << "an empty new file has nothing to save";
    Ref<PA> person = pd->addPerson(String("Smith"));
    ASSERT_TRUE(person);
    pd->selectPerson(person->iid);
    EXPECT_EQ(pf->currentPersonId(), person->iid);

    harness::ScriptedBoxes boxes;
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("new.per"));
    // A file without a path has to ask for one, so save() here uses the scripted dialog answer
    // just as saveAs() would. No message box may appear on the way.
    pf->save();
    EXPECT_EQ(boxes.transcript().size(), 0u);
    EXPECT_TRUE(fs::exists(data / "new.per"));
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "new.per");
    EXPECT_EQ(selector()[2], folder() + "new.per");
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "new.per") << "the shown card's new name";
    EXPECT_EQ(rz->loadednames().back().toUtf8(), folder() + "new.per");
    FileSettings::fewermsgs() = true;
    EXPECT_TRUE(pf->closeAsked());
    FileSettings::fewermsgs() = false;
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), " ");
    boxes.expect("File Load Completed", "OK");
    menuLoad("new.per");
    PFFileWindow* back = open("new.per");
    ASSERT_TRUE(back);
    // Only the one person added above was saved, so the list of the reloaded file has exactly one
    // row.
    EXPECT_EQ(files().navigators().back()->getPeopleList()->getCD()->getDataSize(), 1);
    EXPECT_EQ(boxes.pending(), 0);
}

// Goes through the checks that stand before a load, in turn: no choice, a folder, a missing path,
// an unreadable file, a read-only file and a file already open. Each must show its own text, and a
// refused file must not appear among the open ones.
TEST_F(FileCommandsTest, RefusalsBeforeALoad) {
    harness::ScriptedBoxes boxes;
    // No file chosen, and a folder given as the file.
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String());
    boxes.expect("File Data Load", "OK");
    rz->runCommand(C::Load);
    EXPECT_EQ(boxes.lastText(), "Error: No file selected");
    fs::create_directories(data / "folder.ged");
    boxes.expect("File Data Load", "OK");
    menuLoad("folder.ged");
    EXPECT_EQ(boxes.lastText(), "Error: Data File folder.ged\nis not a valid file.");

    // A missing file, and a path of more than 100 characters in lines of 100, which the box cuts
    // into its pieces of 60.
    std::string longName = folder() + std::string(120, 'x') + ".per";
    boxes.expect("File Load", "OK");
    // The path is split at 100 characters before the box applies its own cutting. With a folder of
    // 30 characters it is 30 + 120 + 4 = 154 long and gives lines of 100 and 54. The expected text
    // allows for two lines, which holds as long as the folder's path has at most 76 characters.
    EXPECT_FALSE(files().checkFile(String(longName), true));
    EXPECT_EQ(boxes.lastText(),
              shownAs("Problem:\nCannot load file:\n" + longName.substr(0, 100) + "\n" + longName.substr(100) +
                      "\nReason:\nThe file cannot be found.\n\nSolution:\nThe file may not exist.\n"
                      "Please check the file name and\nif necessary change it and try again."));

    // An unreadable file.
    std::ofstream(data / "secret.ged") << "0 HEAD\n";
    ::chmod((data / "secret.ged").c_str(), 0);
    boxes.expect("File Load", "OK");
    menuLoad("secret.ged");
    EXPECT_NE(boxes.lastText().find("is not readable.\nThe file load was abandoned."), std::string::npos)
        << boxes.lastText();

    // A read-only file: No keeps it closed, Yes loads it.
    ::chmod((data / "bach.ged").c_str(), 0444);
    boxes.expect("File Load", "No");
    menuLoad("bach.ged");
    EXPECT_NE(boxes.lastText().find("has the read-only attribute set."), std::string::npos);
    EXPECT_FALSE(open("bach.ged"));
    // Two boxes follow one another here: the question about the read-only file, answered Yes, and
    // the report of the finished load.
    boxes.expect("File Load", "Yes").expect("File Load Completed", "OK");
    menuLoad("bach.ged");
    EXPECT_TRUE(open("bach.ged"));

    // The same path again: refused and brought to the front; no second file.
    rz->fileSelector()->setSelectedIndex(0);
    // The selector was set back to its first entry just before this, so index 1 afterwards can
    // only come from the refused load bringing the open file to the front.
    boxes.expect("File Load", "OK");
    menuLoad("bach.ged");
    EXPECT_NE(boxes.lastText().find("was already loaded. No action taken."), std::string::npos);
    EXPECT_EQ(files().files().size(), 1u);
    EXPECT_EQ(rz->fileSelector()->getSelectedIndex(), 1);
    EXPECT_EQ(rz->cards()->getCurrentName().toUtf8(), folder() + "bach.ged");
    EXPECT_EQ(boxes.pending(), 0);
}

// Covers loads that fail after they have begun. Whatever a load creates on its way (file entry,
// selector line, card, progress text) has to be gone again when it ends in an error.
TEST_F(FileCommandsTest, AFailedLoadLeavesNothingBehind) {
    // A native file cut short, then text that is no data file at all.
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    FileSettings::fewermsgs() = true;
    ASSERT_TRUE(pf->closeAsked());
    FileSettings::fewermsgs() = false;
    std::string whole = slurp(data / "bach.per");
    // Half of a real native file starts correctly and breaks off in the middle, so the reader is
    // well into its work when it fails. The other file fails on its content from the first line.
    std::ofstream(data / "cut.per", std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::ofstream(data / "junk.per") << "nothing of a data file here\n";
    for (const char* name : {"cut.per", "junk.per"}) {
        SCOPED_TRACE(name);
        harness::ScriptedBoxes boxes;
        // How many boxes a failed load shows may differ between the two files, so up to four are
        // given an answer and pending() is not checked. The test asks only for at least one box,
        // and that none of them reports a completed load.
        for (int i = 0; i < 4; i++) boxes.expect("", "OK");
        menuLoad(name);
        ASSERT_GE(boxes.transcript().size(), 1u);
        for (const auto& b : boxes.transcript())
            EXPECT_EQ(b.title.find("File Load Completed"), std::string::npos);
        EXPECT_FALSE(open(name));
        EXPECT_EQ(selector().size(), 1u);
        EXPECT_EQ(rz->cardArea()->getComponentCount(), 1) << "only the title card";
        EXPECT_EQ(rz->progressLine()->getText().toUtf8(), "");
    }
}

// The close questions of the file window: (changed, fewer messages, answers) -> closed, saved.
TEST_F(FileCommandsTest, CloseWithEachAnswer) {
    // The flags set up the file before the close: change edits a field, fewer turns on the shorter
    // messages and readOnly makes the save fail. The two results are checked separately, because a
    // file can be saved and closed, closed without a save, or left open.
    struct Case {
        const char* name;
        bool change, fewer, readOnly;
        std::vector<std::pair<const char*, const char*>> boxes;
        bool closed, saved;
        // clang-format off
    } cases[] = {
        {"unchanged, confirmed", false, false, false, {{"Confirm File Close", "Yes"}}, true, false},
        {"unchanged, not confirmed", false, false, false, {{"Confirm File Close", "No"}}, false, false},
        {"changed, not saved", true, false, false, {{"Unsaved Changes", "No"}, {"Confirm File Close", "Yes"}}, true, false},
        {"changed, cancelled", true, false, false, {{"Unsaved Changes", "Cancel"}}, false, false},
        {"changed, box closed", true, true, false, {{"Unsaved Changes", ""}}, false, false},
        {"changed, saved", true, false, false, {{"Unsaved Changes", "Yes"}, {"Confirm File Close", "Yes"}}, true, true},
        {"changed, save fails", true, false, true, {{"Unsaved Changes", "Yes"}, {"File Save", "OK"}}, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PFFileWindow* pf = nativeFile();
        ASSERT_TRUE(pf);
        // Whether a save happened is judged by comparing the file's bytes with this copy, not by
        // what the window reports.
        std::string before = slurp(data / "bach.per");
        // Only the text field is touched and takeFields is not called, so closeAsked has to
        // collect the field itself before it can tell that there is something to save.
        if (c.change) pf->descField()->setText(String("changed"));
        if (c.readOnly) ::chmod((data / "bach.per").c_str(), 0444);
        FileSettings::fewermsgs() = c.fewer;
        {
            // The inner block ends the life of these boxes before the cleanup below scripts its
            // own answer.
            harness::ScriptedBoxes boxes;
            for (auto& [title, button] : c.boxes) boxes.expect(title, button);
            EXPECT_EQ(pf->closeAsked(), c.closed);
            EXPECT_EQ(boxes.pending(), 0);
            frametest::idle();
        }
        FileSettings::fewermsgs() = false;
        EXPECT_EQ(files().find(String(folder() + "bach.per")) != nullptr, !c.closed);
        EXPECT_EQ(slurp(data / "bach.per") != before, c.saved);
        if (!c.closed && c.change) {
            EXPECT_TRUE(pf->getPersons()->isChanged()) << "the edits are kept";
        }
        ::chmod((data / "bach.per").c_str(), 0644);
        if (!c.closed) {
            // A case that left the file open still has to end without it. The shorter messages
            // drop the confirmation, and a store that is still marked as changed gets the answer
            // No to its question.
            FileSettings::fewermsgs() = true;
            harness::ScriptedBoxes boxes;
            if (pf->getPersons()->isChanged()) boxes.expect("Unsaved Changes", "No");
            pf->closeAsked();
            FileSettings::fewermsgs() = false;
        }
        // The next case saves under the same name again, and a file left here would bring up the
        // overwrite question, which nativeFile does not answer.
        fs::remove(data / "bach.per");
    }
}

// The window's Save As then Close of a GEDCOM file with a BLOB picture: the picture leaves
// MEDIA/TEMP for a permanent name in MEDIA that the native file names, the close deletes nothing
// the file needs, and the file loads back with its picture.
TEST_F(FileCommandsTest, SaveAsThenCloseKeepsThePictureOfAGedcomFile) {
    std::ofstream(data / "pictures.ged", std::ios::binary) << stirpola::testing_support::gedcomWithPicture(21000);
    // Reads the file names from the store's picture records, so that they can be compared with
    // what is really in the folder. Both have to agree after the save, or the native file would
    // point at a picture that is not there.
    auto pictureNames = [](PFFileWindow* pf) {
        std::vector<std::string> v;
        vexomir::IntArray ids = pf->getPersons()->indexKeysToIntArray(PC::COMPUTERFILE);
        for (int i = 0; i < ids.length(); i++)
            v.push_back(String::fromChars(pf->getPersons()->get(ids[i])->user->get(rec::computerfile::user::FILE_NAME)).toUtf8());
        return v;
    };
    // The listing does not go into subfolders, so a picture in MEDIA/TEMP is not counted for
    // MEDIA. This is what lets the test tell a moved picture from one that was left where it was.
    auto regularFiles = [](const fs::path& folder) {
        std::vector<std::string> v;
        for (auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) v.push_back(e.path().filename().string());
        return v;
    };
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = menuLoaded(boxes, "pictures.ged");
    ASSERT_TRUE(pf);
    ASSERT_EQ(regularFiles(dir / "MEDIA/TEMP").size(), 1u);
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("pictures.per"));
    pf->saveAs();
    ASSERT_EQ(pf->getFileName().toUtf8(), folder() + "pictures.per");
    std::vector<std::string> moved = regularFiles(dir / "MEDIA");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(pictureNames(pf), moved);
    FileSettings::fewermsgs() = true;
    EXPECT_TRUE(pf->closeAsked()) << "saved: nothing to ask";
    FileSettings::fewermsgs() = false;
    // The close clears up the temporary pictures, and the list of permanent ones must be the same
    // before and after it.
    EXPECT_EQ(regularFiles(dir / "MEDIA"), moved);
    EXPECT_TRUE(regularFiles(dir / "MEDIA/TEMP").empty());

    PFFileWindow* back = menuLoaded(boxes, "pictures.per");
    ASSERT_TRUE(back);
    EXPECT_EQ(pictureNames(back), moved);
    // The size equals the 21000 passed when the GEDCOM text was made, so the picture came through
    // decoding and moving at its full length.
    EXPECT_EQ(fs::file_size(dir / "MEDIA" / moved[0]), 21000u);
    EXPECT_EQ(boxes.pending(), 0);
}

// A declined overwrite must leave the window tied to its old path. The plain save that follows
// shows this: it clears the changed mark and writes without a question, while other.per keeps its
// content.
TEST_F(FileCommandsTest, SaveAsDeclinedOverwriteKeepsTheOldName) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    std::ofstream(data / "other.per") << "keep me\n";
    pf->descField()->setText(String("changed"));
    harness::ScriptedBoxes boxes;
    boxes.expect("File Save - Existing File", "No");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("other.per"));
    pf->saveAs();
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
    EXPECT_EQ(selector()[1], folder() + "bach.per");
    pf->save();
    EXPECT_EQ(slurp(data / "other.per"), "keep me\n") << "the refused file is never written";
    EXPECT_FALSE(pf->getPersons()->isChanged());
    EXPECT_EQ(boxes.pending(), 0);
}

// The window's Save As into a link that leads to no file, or under a name standing for one in
// the folder that is not UTF-8 text (as the chooser shows it, U+FFFD in place of the byte): the
// box tells why, and nothing is written; the link and the other file stay as they were.
TEST_F(FileCommandsTest, SaveAsRefusesTargetsItCannotWriteUnderTheirOwnNames) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    // The link's target is a relative name, so it is looked up in the data folder, where no
    // gone.per exists.
    fs::create_symlink("gone.per", data / "dangling.per");
    // The byte 0xFF does not occur in valid UTF-8, so this name cannot be turned into text without
    // loss. It is shown with U+FFFD, whose UTF-8 bytes are EF BF BD, and a save under the shown
    // name would make a second file beside the real one.
    std::ofstream(data / "o\xFF.per") << "mine\n";
    struct Case {
        std::string answer, why;
    } cases[] = {{"dangling.per", folder() + "dangling.per (a symbolic link to gone.per, which leads to no file; the link "
                                             "is left as it is)"},
                 {"o\xFF.per", folder() + "o\xEF\xBF\xBD.per (the name stands for o\\xFF.per, which is not UTF-8 "
                                          "text: it cannot be written under its own name)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        harness::ScriptedBoxes boxes;
        boxes.expect("Save Requested File", "OK");
        vexomir::FileDialog::scriptNextAnswer(String(folder()), String::fromUtf8(c.answer));
        pf->saveAs();
        std::string text = boxes.lastText();
        EXPECT_NE(text.find(shownAs("Error was: " + c.why)), std::string::npos) << text;
        EXPECT_NE(text.find("No file was written."), std::string::npos) << text;
        EXPECT_EQ(boxes.pending(), 0);
    }
    // read_symlink reads the link itself, where exists() would follow it and report false because
    // it leads nowhere. The result shows that the link was neither replaced nor given a target.
    EXPECT_EQ(fs::read_symlink(data / "dangling.per").string(), "gone.per");
    EXPECT_EQ(slurp(data / "o\xFF.per"), "mine\n");
    EXPECT_FALSE(fs::exists(data / "o\xEF\xBF\xBD.per"));
}

// Changes the store directly, without the window, and expects the current counts to follow from
// the store's own record events. One person is added and one couple removed, so those two lines
// move in opposite directions and the total stays the same.
TEST_F(FileCommandsTest, RecordEventsMoveTheCurrentCounts) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = menuLoaded(boxes, "bach.ged");
    ASSERT_TRUE(pf);
    auto lines = [](const String& column) {
        std::vector<std::string> out;
        std::stringstream in(column.toUtf8());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    };
    std::vector<std::string> before = lines(pf->column(3));
    Ref<PL> pl = pf->getPersons();
    auto person = vexomir::make<PA>(u'D');
    vexomir::IntArray ids = pl->keysToSortedIntArray();
    // The ids come sorted in ascending order, so one more than the last is free. An id already in
    // use would stand for an existing record instead of an added one.
    person->iid = ids[ids.length() - 1] + 1;
    ASSERT_TRUE(pl->put(nullptr, person));
    int couple = 0;
    // Takes the first record of type 'E', a couple as the counts below show. The value 0 means
    // that none has been found yet, which also ends the loop as soon as an id is stored.
    for (auto it = pl->getIterator(); it.hasNext() && !couple;) {
        Ref<PA> r = it.next();
        if (r && r->type == u'E') couple = r->iid;
    }
    pl->remove(nullptr, couple);
    std::vector<std::string> after = lines(pf->column(3));
    ASSERT_EQ(after.size(), before.size());
    // The counts are padded with zeros, and stoi reads them as decimal numbers all the same:
    // "000012" gives 12. Index 4 is the first line after the heading part that counts cuts off.
    EXPECT_EQ(std::stoi(after[4]), std::stoi(before[4]) + 1) << "persons";
    EXPECT_EQ(std::stoi(after[5]), std::stoi(before[5]) - 1) << "couples";
    EXPECT_EQ(after[6], before[6]) << "other";
    EXPECT_EQ(after[8], before[8]) << "total";
    EXPECT_EQ(lines(pf->column(1))[4], before[4]) << "the loaded column stays";
}

// The items of the File menu reach the program as a letter and the position of an open file. S
// saves and C closes, and the position is counted from 0.
TEST_F(FileCommandsTest, FileMenuSaveAndCloseItems) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    pf->descField()->setText(String("changed"));
    pf->takeFields();
    files().chooseFileItem(String("S=0"));
    EXPECT_FALSE(pf->getPersons()->isChanged());
    // None of these may do anything: with one file open, position 1 does not exist, 99999999999
    // does not fit in 32 bits, X is no command, and the others lack a usable position. The open
    // file must still be there afterwards.
    for (const char* stale : {"S=1", "C=99999999999", "X=0", "C=", "C=-1", ""})
        files().chooseFileItem(String(stale));
    EXPECT_EQ(files().files().size(), 1u);
    // The save above cleared the mark, so it is set again to bring up the question about unsaved
    // changes before the confirmation.
    pf->getPersons()->setChanged(true);
    harness::ScriptedBoxes boxes;
    boxes.expect("Unsaved Changes", "No").expect("Confirm File Close", "Yes");
    files().chooseFileItem(String("C=0"));
    ASSERT_EQ(boxes.transcript().size(), 2u);
    EXPECT_EQ(boxes.transcript()[0].lines.at(0), "There are unsaved changes in");
    EXPECT_TRUE(files().files().empty());
}

// Shut-down with a changed file: each answer, a failed save, and an exit asked for during a load.
TEST_F(FileCommandsTest, ExitWithUnsavedWork) {
    // The save comes before the program asks for confirmation. The case "yes, not confirmed"
    // depends on this order: the program goes on running, yet the file has already been written. A
    // save that fails ends the shut-down before any confirmation is asked.
    struct Case {
        const char* name;
        bool readOnly;
        std::vector<std::pair<const char*, const char*>> boxes;
        bool exited, saved;
    } cases[] = {
        {"cancel", false, {{"File has Unsaved Changes", "Cancel"}}, false, false},
        {"no", false, {{"File has Unsaved Changes", "No"}, {"Confirm Program Close", "Yes"}}, true, false},
        {"yes", false, {{"File has Unsaved Changes", "Yes"}, {"Confirm Program Close", "Yes"}}, true, true},
        // clang-format off
        {"yes, not confirmed", false, {{"File has Unsaved Changes", "Yes"}, {"Confirm Program Close", "No"}}, false, true},
        // clang-format on
        {"yes, save fails", true, {{"File has Unsaved Changes", "Yes"}, {"File Save", "OK"}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PFFileWindow* pf = restartWithNativeFile();
        ASSERT_TRUE(pf);
        std::string before = slurp(data / "bach.per");
        pf->descField()->setText(String("changed"));  // an edit of a field only
        if (c.readOnly) ::chmod((data / "bach.per").c_str(), 0444);
        harness::ScriptedBoxes boxes;
        for (auto& [title, button] : c.boxes) boxes.expect(title, button);
        rz->runCommand(C::Exit);
        // The exit is completed by events still in the queue, so they have to run before the
        // recorded exits and the boxes are looked at.
        frametest::idle();
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(!exits.empty(), c.exited);
        EXPECT_EQ(slurp(data / "bach.per") != before, c.saved);
        ::chmod((data / "bach.per").c_str(), 0644);
        // In these cases the program is still running with its file open. The changed mark is
        // removed and the messages are shortened, so that the file can go without further
        // questions before the next case starts.
        if (!c.exited) {
            pf->getPersons()->setChanged(false);
            FileSettings::fewermsgs() = true;
            pf->closeAsked();
            FileSettings::fewermsgs() = false;
        }
        exits.clear();
    }
}

// A shut-down asked for during a load is put off, not refused: the load finishes, its success box
// is answered, and only then does the confirmation come up. The order of the two scripted boxes
// stands for that sequence.
TEST_F(FileCommandsTest, ExitDuringALoadWaitsForItsEnd) {
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load Completed", "OK").expect("Confirm Program Close", "Yes");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.ged"));
    rz->runCommand(C::Load);
    rz->runCommand(C::Load);  // a second load while one runs does nothing (no dialog, no box)
    files().shutDown();
    EXPECT_TRUE(exits.empty()) << "the program stays while the load runs";
    // Nothing asks for the exit again after this point, so the exit code 0 that follows comes from
    // the request made while the load was running.
    waitLoads();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(boxes.pending(), 0);
}

// Tests both sides of the limit. A name of 110 characters is shown in full; one of 111 becomes its
// first 50 characters, "..." and its last 50, which makes 103.
TEST_F(FileCommandsTest, ProgressLineShortensLongNames) {
    for (size_t length : {110u, 111u}) {
        // The four characters of ".ged" are taken off first, so the whole name has exactly the
        // wanted length.
        std::string name = std::string(length - 4, 'n') + ".ged";
        fs::copy_file(data / "bach.ged", data / name);
        harness::ScriptedBoxes boxes;
        boxes.expect("File Load Completed", "OK");
        vexomir::FileDialog::scriptNextAnswer(String(folder()), String(name));
        rz->runCommand(C::Load);
        std::set<std::string> progress{rz->progressLine()->getText().toUtf8()};
        waitLoads([&] { progress.insert(rz->progressLine()->getText().toUtf8()); });
        std::string shown = length == 110 ? name : name.substr(0, 50) + "..." + name.substr(name.size() - 50);
        bool seen = false;
        for (const auto& p : progress) seen |= p.rfind("Loading file " + shown + "   Progress: ", 0) == 0;
        EXPECT_TRUE(seen) << length;
    }
}

// The settings file is written by hand here and names one file that exists and one that does not.
// The missing one must be reported without keeping the other from loading.
TEST_F(FileCommandsTest, RememberedFilesLoadAtStartUp) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    // The native file is read into memory because fresh() gives the test an empty folder, into
    // which the content is then written again.
    std::string native = slurp(data / "bach.per");
    fresh();
    fs::create_directories(data);
    std::ofstream(data / "bach.per", std::ios::binary) << native;
    settingsFile("f.0=" + folder() + "bach.per\nf.1=" + folder() + "gone.per\n");
    harness::ScriptedBoxes boxes;
    // Both boxes have the same title, so the texts are told apart through the transcript: first
    // the missing file, then the summary, which counts only the file that did load.
    boxes.expect("File Load", "OK").expect("File Load", "OK");
    start();
    waitLoads();
    frametest::idle();
    ASSERT_EQ(boxes.transcript().size(), 2u);
    EXPECT_NE(joined(boxes.transcript()[0].lines).find("The file cannot be found."), std::string::npos);
    EXPECT_EQ(joined(boxes.transcript()[1].lines), "Start-up loading of files complete.\n1 file loaded.");
    EXPECT_EQ(selector().size(), 2u);
    EXPECT_EQ(rz->fileSelector()->getSelectedIndex(), 1);
    EXPECT_TRUE(rz->startupDone());
}

// A large file loads on the loader thread while the event thread goes on answering.
TEST_F(FileCommandsTest, HundredThousandPersonsWhileTheEventThreadTicks) {
    {
        std::ofstream out(data / "big.ged");
        out << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n";
        // Makes 100000 persons with ids from 1 up, with 97 different family names and alternating
        // sexes, and no family records. The expected count of couples is therefore 0.
        for (int i = 1; i <= 100000; i++)
            out << "0 @I" << i << "@ INDI\n1 NAME Person" << i << " /Family" << i % 97 << "/\n1 SEX "
                << (i % 2 ? "M" : "F") << "\n";
        out << "0 TRLR\n";
    }
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load Completed", "OK");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("big.ged"));
    rz->runCommand(C::Load);
    int ticks = 0;
    std::set<std::string> progress;
    bool pictured = false;
    waitLoads([&] {
        ticks++;
        progress.insert(rz->progressLine()->getText().toUtf8());
        // The picture is taken once, when the third distinct progress text has been seen. By then
        // the load is well under way, and the line shows a real value.
        if (!pictured && progress.size() == 3) {
            pictured = true;
            harness::writeForViewing(rz->getSurfaceImage(), "progress-line.png");
        }
    });
    PFFileWindow* pf = open("big.ged");
    ASSERT_TRUE(pf);
    std::string counts = pf->column(1).toUtf8();
    // Persons and couples are on neighbouring lines, both padded to the six digits of the largest
    // id. The line breaks around them make sure that whole lines match and not parts of longer
    // numbers.
    EXPECT_NE(counts.find("\n100000\n000000\n"), std::string::npos) << counts;
    // The callback runs on the event thread, so the number of calls shows that this thread was not
    // blocked. The limit is low on purpose, as the exact number depends on the machine.
    EXPECT_GT(ticks, 10);
    EXPECT_GT(progress.size(), 3u) << "several progress steps were seen";
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

// The open files are remembered at exit and open again at the next start, with "Remember Open
// Files on Exit" on; with it off nothing is remembered. A new file never saved has no path and
// is never remembered.
TEST_F(FileCommandsTest, OpenFilesRememberedAtExitOpenAtTheNextStart) {
    // Both settings go through the same steps: a first run that opens files and exits, a look at
    // the settings file, and a second run in the same folder. The default options are restored
    // each time, so the second round does not inherit the first one's choice.
    for (bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        fresh();
        FrameSettings::options() = FrameOptions();
        FrameSettings::options().setDefaults();
        start();
        exits.clear();
        fs::create_directories(data);
        fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "bach.ged", data / "bach.ged");
        fs::copy_file(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "bronte.ged", data / "bronte.ged");
        {
            harness::ScriptedBoxes boxes;
            ASSERT_TRUE(menuLoaded(boxes, "bronte.ged"));
            // The unsaved file is opened between the other two so that it takes position 1. The
            // remembered entries then have to be f.0 and f.2, and the next start has to cope with
            // the missing number.
            rz->runCommand(C::New);
            ASSERT_TRUE(menuLoaded(boxes, "bach.ged"));
            FrameSettings::options().remfiles = remember;
            boxes.expect("Confirm Program Close", "Yes");
            rz->runCommand(C::Exit);
            frametest::idle();
            EXPECT_EQ(boxes.pending(), 0);
        }
        ASSERT_EQ(exits, std::vector<int>{0});
        std::string settings = slurp(dir / "CONFIG" / "SETTINGS.PRP");
        std::vector<std::string> remembered;
        std::istringstream lines(settings);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("f.", 0) == 0) remembered.push_back(l);
        if (remember)
            EXPECT_EQ(remembered, (std::vector<std::string>{"f.0=" + folder() + "bronte.ged",
                                                            "f.2=" + folder() + "bach.ged"}));
        else
            EXPECT_TRUE(remembered.empty()) << settings;

        // The second start in the same folder.
        rz = nullptr;
        // The frame has been let go just before, and its remaining events have to run out before a
        // second one starts in the same process.
        frametest::idle();
        harness::ScriptedBoxes boxes;
        // The summary box belongs only to a start that has files to load. With nothing remembered
        // a box would be an error, which the empty transcript confirms.
        if (remember) boxes.expect("File Load", "OK");
        start();
        waitLoads();
        frametest::idle();
        EXPECT_EQ(boxes.pending(), 0);
        if (remember) {
            EXPECT_EQ(selector(), (std::vector<std::string>{"(None Selected)", folder() + "bronte.ged",
                                                            folder() + "bach.ged"}));
            ASSERT_EQ(boxes.transcript().size(), 1u);
            EXPECT_EQ(joined(boxes.transcript()[0].lines), "Start-up loading of files complete.\n2 files loaded.");
        } else {
            EXPECT_EQ(selector(), (std::vector<std::string>{"(None Selected)"}));
            EXPECT_TRUE(boxes.transcript().empty());
        }
        EXPECT_FALSE(FrameSettings::options().remfiles != remember) << "the option itself is remembered";
    }
}

// Start-up removes the unfinished files that interrupted saves of an earlier run left in the
// data folders and beside the remembered files, and says so in the run log; a live process's
// file is kept. A save removes those of its own target.
TEST_F(FileCommandsTest, LeftoversOfInterruptedSavesAreRemoved) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    std::string native = slurp(data / "bach.per");
    fresh();
    fs::create_directories(data);
    fs::create_directories(dir / "elsewhere");
    fs::create_directories(dir / "CONFIG");
    std::ofstream(data / "bach.per", std::ios::binary) << native;
    std::ofstream(dir / "elsewhere" / "far.per", std::ios::binary) << native;
    // The child ends at once and is then waited for, which gives a process id that no longer
    // belongs to a running process. The wait matters: until it is collected, an ended child still
    // holds its id and could pass for alive. The child leaves by _exit so that it does not run the
    // parent's exit handlers or write out its buffered output a second time.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // Builds a name of the form that an unfinished save uses: for "bach.per", process 1234 and
    // number 0 it is ".bach.per.new1234-0". The process id in the name is what separates a
    // leftover from a save that may still be running.
    auto plant = [&](const fs::path& folder, const std::string& target, long long pid, int n) {
        fs::path p = folder / ("." + target + ".new" + std::to_string(pid) + "-" + std::to_string(n));
        std::ofstream(p) << std::string(3000, 'p');
        return p;
    };
    fs::path inData = plant(data, "bach.per", dead, 0);
    fs::path inConfig = plant(dir / "CONFIG", "SETTINGS.PRP", dead, 1);
    fs::path beside = plant(dir / "elsewhere", "far.per", dead, 2);
    fs::path unrelated = plant(dir / "elsewhere", "other.per", dead, 3);  // not a remembered file's
    // The parent process is certain to be another process than this one and is alive during the
    // test, so its file stands for a save in progress elsewhere.
    fs::path live = plant(data, "bach.per", ::getppid(), 4);
    settingsFile("f.0=" + folder() + "bach.per\nf.1=" + (dir / "elsewhere" / "far.per").string() + "\n");
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load", "OK");
    start();
    waitLoads();
    frametest::idle();
    for (const fs::path& p : {inData, inConfig, beside}) {
        EXPECT_FALSE(fs::exists(p)) << p;
        EXPECT_TRUE(logged("Removed the leftover of an interrupted save: " + p.string())) << p;
    }
    EXPECT_TRUE(fs::exists(unrelated));
    EXPECT_TRUE(fs::exists(live)) << "a live process's file is kept";

    // A save of the file removes a new leftover of its own target, and logs it.
    fs::path later = plant(data, "bach.per", dead, 5);
    PFFileWindow* open1 = open("bach.per");
    ASSERT_TRUE(open1);
    // The leftover was planted after start-up had cleaned the folder, so only this save can have
    // removed it. The live process's file for the same target has to survive this pass too.
    open1->save();
    EXPECT_FALSE(fs::exists(later));
    EXPECT_TRUE(logged("Removed the leftover of an interrupted save: " + later.string()));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_EQ(boxes.pending(), 0);
}

// The progress line never shows more than the whole, also for a file cut in half.
TEST_F(FileCommandsTest, ProgressOfAFileCutInHalfStaysWithinAHundred) {
    std::string whole = slurp(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / "IrishKings-ansi.ged");
    std::ofstream(data / "half.ged", std::ios::binary) << whole.substr(0, whole.size() / 2);
    harness::ScriptedBoxes boxes;
    // Half a GEDCOM file still loads: the user is told that it is incomplete, and then the load is
    // reported as completed. A native file cut short is refused instead.
    boxes.expect("Incomplete Gedcom File", "OK");
    boxes.expect("File Load Completed", "OK");
    vexomir::FileDialog::scriptNextAnswer(String(folder()), String("half.ged"));
    rz->runCommand(C::Load);
    std::set<std::string> progress;
    waitLoads([&] { progress.insert(rz->progressLine()->getText().toUtf8()); });
    int highest = -1;
    for (const std::string& p : progress) {
        size_t at = p.rfind("Progress: ");
        if (at == std::string::npos) continue;
        // The label "Progress: " is 10 characters long, so the number starts right after it, and
        // stoi stops at the first character that is not a digit. Texts without the label are
        // skipped, and the starting value of -1 shows whether any number was seen at all.
        highest = std::max(highest, std::stoi(p.substr(at + 10)));
    }
    EXPECT_GE(highest, 0) << "progress was shown";
    EXPECT_LE(highest, 100);
    // The load itself may not reach a value above the whole, so one is passed in directly. The
    // line has to end in "100%" for an input of 250.
    rz->updateProgress(250);
    EXPECT_EQ(rz->progressLine()->getText().toUtf8().substr(rz->progressLine()->getText().length() - 4), "100%");
    EXPECT_TRUE(open("half.ged"));
}

namespace {

// A closed file leaves nothing behind: its file window, navigator and store are released once
// it is closed, after its navigator was used (a person and a couple current, tabs shown).
TEST_F(FileCommandsTest, AClosedFileReleasesItsWindowNavigatorAndStore) {
    harness::ScriptedBoxes boxes;
    PFFileWindow* pf = menuLoaded(boxes, "bach.ged");
    ASSERT_TRUE(pf);
    PD* pd = files().navigators()[0].get();
    // The weak references watch the three objects without keeping them alive. They are taken
    // before the close, while the plain pointers still lead to something.
    vexomir::WeakRef<vexomir::Object> window(pf), navigator(pd), store(pf->getPersons().get());
    // Each of these steps can make the navigator, its tabs or its editors hold on to the file. A
    // reference that one of them failed to let go would show up as an object still alive at the
    // end.
    pd->selectPerson(pd->getPeopleList()->getId(3));
    pd->getTabs()->setSelectedIndex2(tabIndex(NavTab::Events));
    pd->getTabs()->setSelectedIndex2(tabIndex(NavTab::Persons));
    pd->selectCouple(pd->getCoupleList()->getId(0));
    pd->selectWholeFile();
    frametest::idle();
    FileSettings::fewermsgs() = true;
    EXPECT_TRUE(pf->closeAsked());
    FileSettings::fewermsgs() = false;
    // These plain pointers do not keep anything alive. They are cleared because the objects behind
    // them are expected to be gone from here on.
    pf = nullptr;
    pd = nullptr;
    frametest::idle();
    EXPECT_TRUE(files().files().empty());
    EXPECT_FALSE(window.alive()) << "the file window";
    EXPECT_FALSE(navigator.alive()) << "the navigator";
    // The store is freed on the loader thread.
    for (int i = 0; i < 5000 && store.alive(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(store.alive()) << "the store";
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
namespace {

// The store of a loaded file is made on the loader thread and freed there when the file is
// closed, so that the next load takes the same blocks again: loading and closing a file over
// and over keeps the process's size (the blocks were kept on the event thread's lists, and each
// load and close of Queen.ged kept about 13 MB).
class LoadCloseCycles : public frametest::DataFolderTest {
protected:
    // Uses its own data file, so it builds on the base fixture and not on FileCommandsTest, which
    // would open its frame over bach.ged.
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"Queen.ged"});
    }
};

TEST_F(LoadCloseCycles, TheNextLoadTakesTheBlocksOfTheLastOneAgain) {
    std::vector<int64_t> chunks;
    for (int c = 0; c < 4; c++) {
        harness::ScriptedBoxes boxes;
        boxes.expect("File Load Completed", "OK");
        menuLoad("Queen.ged");
        ASSERT_EQ(rz->openFiles().files().size(), 1u);
        PFFileWindow* pf = rz->openFiles().files()[0].get();
        vexomir::WeakRef<vexomir::Object> store(pf->getPersons().get());
        FileSettings::fewermsgs() = true;
        EXPECT_TRUE(pf->closeAsked());
        FileSettings::fewermsgs() = false;
        frametest::idle();
        // The next cycle may start only when the loader thread has given the blocks back. A load
        // begun earlier would need new ones, and the pool would grow although nothing was lost.
        for (int i = 0; i < 5000 && store.alive(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(store.alive()) << "the store is freed";
        chunks.push_back(vexomir::SmallBlockPool::global().figures().chunkBytes);
    }
    // The first cycles may still enlarge the pool, so the growth is measured from the second to
    // the fourth. Two further cycles may add less than 2 << 20 = 2097152 bytes, far below the 26
    // MB or so that two loads would add if each kept 13 MB.
    EXPECT_LT(chunks[3] - chunks[1], 2 << 20) << chunks[1] << " bytes of blocks after the second cycle, "
                                              << chunks[3] << " after the fourth";
}

}  // namespace

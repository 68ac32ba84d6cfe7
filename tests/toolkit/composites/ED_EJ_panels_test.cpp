// tests/toolkit/composites/ED_EJ_panels_test.cpp - notes editor and text-file viewer panels: set, break, apply,
// reset, files, commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/harness/widget_harness.h"
#include "toolkit/core/AH_theme.h"
#include "tests/toolkit/text/text_files.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EJ_file_viewer.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using text_files::fileBytes;
using text_files::tempPath;

namespace {

// Works the notes editor and the file viewer by typing, clicking their buttons and using real
// temporary files. A text has two forms here: the whole lines that rows() returns, and the rows
// shown, counted by getDataSize() and read by rowText(), which differ once a line is wider than
// the area. Reset goes back to the text last set or applied. File tests compare the bytes on disk,
// because a save returns null even when there was nothing to save to, and they unlink their files
// at the end.
std::vector<std::u16string> rows(const CI& ci) {
    return ci.lines();
}

// The button must be laid out first, since the click point is the middle of its size.
void clickButton(WidgetHarness& h, CP* b) {
    h.click(b->getWidth() / 2, b->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, b);
}

}  // namespace

TEST(ED, ApplyAndResetKeepTheSavedText) {
    WidgetHarness h(400, 300);
    auto rec = make<SignalRecorder>();
    auto ed = h.place(make<ED>(true, String("Notes"), 3, rec.get()), 10, 10, 300, 200);
    ed->setText(String("first line\nsecond line"));
    EXPECT_EQ(rows(*ed->getCI()), (std::vector<std::u16string>{u"first line", u"second line"}));
    EXPECT_FALSE(ed->getApplyButton()->isEnabled());
    EXPECT_TRUE(rec->log.empty()) << "a text set is muted";
    h.focus(ed->getCI());
    // Goes in at the start of the text, because setText leaves the caret there. Later checks rely
    // on this too, as in "?first line".
    h.type(u"!");
    EXPECT_TRUE(ed->getApplyButton()->isEnabled()) << "an edit enables Apply and Reset";
    EXPECT_TRUE(ed->getResetButton()->isEnabled());
    ASSERT_FALSE(rec->log.empty());
    EXPECT_EQ(rec->log[0].source, ed->getCI()) << "the owner hears the text area";
    clickButton(h, ed->getResetButton());
    EXPECT_EQ(rows(*ed->getCI()), (std::vector<std::u16string>{u"first line", u"second line"}));
    EXPECT_FALSE(ed->getApplyButton()->isEnabled());
    EXPECT_FALSE(ed->hasBeenChanged());

    ed->append(String("appended"));
    h.focus(ed->getCI());
    h.type(u"?");
    clickButton(h, ed->getApplyButton());
    // Apply leaves the changed mark on, whereas Reset cleared it above. The mark tells that the
    // text differs from the one set, not that something is still unsaved.
    EXPECT_TRUE(ed->hasBeenChanged());
    EXPECT_FALSE(ed->getCI()->isPending());
    EXPECT_TRUE(ed->getCI()->hasFocus()) << "the focus goes back to the text";
    // Typed without a focus call, which works only because Apply gave the focus back to the text.
    // Reset then removes the x and keeps the applied "?".
    h.type(u"x");
    clickButton(h, ed->getResetButton());
    EXPECT_EQ(rows(*ed->getCI()), (std::vector<std::u16string>{u"?first line", u"second line", u"appended"}))
        << "Reset restores the applied text, appends included";
}

TEST(ED, LinesWiderThanTheAreaAreShownWrappedAndKeptWhole) {
    WidgetHarness h(400, 300);
    auto ed = h.place(make<ED>(4, nullptr), 10, 10, 200, 150);
    CI* ci = ed->getCI();
    // The width in pixels that rows are broken to. It must be above 0, because without a width a
    // line is kept in one row.
    int w = ci->getLineWidth();
    ASSERT_GT(w, 0);
    auto list = make<BH>();
    list->add(String("short"));
    list->add(String("a line of several words that is much wider than the text area is"));
    // Has no blank to break at, so it must be split inside the word. The other two lines cover one
    // that fits and one that breaks at blanks.
    list->add(String(std::u16string(200, u'm')));
    ed->setChars(list.get());
    ASSERT_GT(ci->getDataSize(), 3);
    for (int r = 0; r < ci->getDataSize(); ++r) {
        // Blanks at the end are taken off before measuring, because a row keeps the blank it was
        // broken after and that blank may reach past the width.
        std::u16string row = ci->rowText(r);
        while (!row.empty() && row.back() == u' ') row.pop_back();
        EXPECT_LE(FB::getStringWidth(String(row), ci->getFont()), w) << String(row).toUtf8();
    }
    // Row 1 is the first part of the second line, as "short" fills row 0.
    EXPECT_EQ(ci->rowText(1).back(), u' ') << "a row ends after the last blank that fits";
    EXPECT_EQ(list->size(), 3) << "the caller's list is only read";
    EXPECT_EQ(rows(*ci), (std::vector<std::u16string>{u"short", u"a line of several words that is much wider than the text area is",
                                                       std::u16string(200, u'm')}));
    EXPECT_EQ(ed->getCharsBP()->size(), 3) << "the lines out are the lines in";

    // Unlaid-out (width 0): one row a line until the width is known.
    auto loose = make<ED>(3, nullptr);
    loose->setText(String(std::u16string(300, u'w')));
    EXPECT_EQ(loose->getCI()->getDataSize(), 1);

    // A line longer than a line may be typed to is kept whole, set as a string or appended.
    ed->setText(String(std::u16string(40000, u'n')));
    ed->append(String(std::u16string(40000, u'p')));
    // An append begins a new line and does not run on from the last one, hence two lines of 40000
    // and not one of 80000.
    ASSERT_EQ(ed->getCharsBP()->size(), 2);
    EXPECT_EQ(ed->getCharsBP()->get(0).length(), 40000);
    EXPECT_EQ(ed->getCharsBP()->get(1).length(), 40000);

    // CR LF is one line end.
    ed->setText(String("one\r\ntwo\r\n"));
    // The line end that closes the text adds no empty third line.
    EXPECT_EQ(rows(*ci), (std::vector<std::u16string>{u"one", u"two"}));
}

// A note shown before the box has its width, then wrapped as the box is laid out and again at
// another font step, is not edited by it: no signal reaches the owner and Apply stays off.
TEST(ED, WrappingAnewIsNoEdit) {
    WidgetHarness h(400, 300);
    auto owner = make<SignalRecorder>();
    auto ed = make<ED>(true, String("Notes"), 3, owner.get());
    auto list = make<BP>();
    list->add(String("a line of several words that is much wider than the text area is"));
    // Shown before the box is placed, so the text stands unwrapped at first and is broken only
    // when the layout gives it a width.
    ed->showChars(list.get());
    h.place(ed, 10, 10, 200, 150);
    ASSERT_GT(ed->getCI()->getDataSize(), 1) << "wrapped once the box has its width";
    // The cast to a reference throws if the theme is of another type, so the test would fail here
    // and not go on with the old fonts.
    dynamic_cast<AH&>(*h.rootPane()->getIH()).setFonts(6);
    h.retheme();
    // Widening the box from 200 to 260 forces one more wrapping, on top of those from the first
    // layout and the font step.
    ed->setBounds(10, 10, 260, 150);
    h.idle();
    EXPECT_EQ(owner->codes(), std::vector<int>{}) << "nothing told";
    EXPECT_FALSE(ed->getApplyButton()->isEnabled());
    EXPECT_TRUE(ed->isAsShown());
}

// showChars: the list is read, never handed the broken lines; "as shown" holds until something is
// typed, appended or applied over it, comes back with "Reset", and ends with any other text set.
TEST(ED, ShownLinesStayTheCallersAndHoldUntilEdited) {
    WidgetHarness h(400, 300);
    auto ed = h.place(make<ED>(true, String("Notes"), 3, nullptr), 10, 10, 200, 150);
    auto list = make<BP>();
    list->add(String("a line of several words that is much wider than the text area is"));
    ed->showChars(list.get());
    EXPECT_GT(ed->getCI()->getDataSize(), 1) << "shown wrapped";
    EXPECT_EQ(list->size(), 1) << "the caller's list keeps its line";
    EXPECT_TRUE(ed->isAsShown());
    h.focus(ed->getCI());
    h.type(u"x");
    EXPECT_FALSE(ed->isAsShown());
    clickButton(h, ed->getResetButton());
    EXPECT_TRUE(ed->isAsShown()) << "Reset restores the text shown";
    h.focus(ed->getCI());
    h.type(u"y");
    // Apply makes the edited text the one that Reset returns to, but "as shown" still compares
    // with what showChars was given.
    clickButton(h, ed->getApplyButton());
    EXPECT_FALSE(ed->isAsShown()) << "an applied edit is still an edit of what was shown";
    // A null list counts as an empty text and starts a new "as shown" state, so the append after
    // it has something to end.
    ed->showChars(nullptr);
    EXPECT_TRUE(ed->isAsShown()) << "an empty text shown";
    ed->append(String("more"));
    EXPECT_FALSE(ed->isAsShown()) << "an append changes the text";
    // Shown again first, so that the setText below is what ends the state and not the earlier
    // append.
    ed->showChars(list.get());
    ed->setText(String("another text"));
    EXPECT_FALSE(ed->isAsShown()) << "another text set is not what was shown";
}

TEST(ED, AFailedReadKeepsNoFileNameSoSavingCannotOverwriteIt) {
    WidgetHarness h(400, 300);
    auto ed = h.place(make<ED>(3, nullptr), 10, 10, 300, 200);
    std::string good = tempPath("alpha\r\nbeta\n");
    // Null means success, and a failed read returns something else, as the folder below shows.
    EXPECT_EQ(ed->loadFile(String(good)), nullptr);
    EXPECT_EQ(rows(*ed->getCI()), (std::vector<std::u16string>{u"alpha", u"beta"}));
    EXPECT_EQ(ed->getCol(), 0);
    EXPECT_EQ(ed->getRow(), 0);
    std::string other = tempPath("");
    EXPECT_EQ(ed->saveFileAs(String(other)), nullptr);
    h.focus(ed->getCI());
    h.type(u"X");
    EXPECT_EQ(ed->saveFile(), nullptr);
    // The file came in with one CR LF and one LF and is written with LF alone. The X stands first
    // because loading puts the caret at row 0, column 0.
    EXPECT_EQ(fileBytes(good), "Xalpha\nbeta\n")
        << "saveFile writes to the file loaded, not the save-as name";

    std::string folder = "/tmp";  // a folder cannot be read as a file
    EXPECT_NE(ed->loadFile(String(folder)), nullptr);
    EXPECT_EQ(ed->getFileName().str(), u"") << "no file is named after a failed read";
    h.type(u"partial");
    // Returns null just as a successful save does, so only the bytes checked next show that
    // nothing was written.
    EXPECT_EQ(ed->saveFile(), nullptr) << "nothing to save to";
    EXPECT_EQ(fileBytes(good), "Xalpha\nbeta\n") << "the earlier file is untouched";
    EXPECT_EQ(ed->loadFile(String("")), nullptr);
    unlink(good.c_str());
    unlink(other.c_str());
}

TEST(ED, CommandsArrangementsAndTheLogButton) {
    WidgetHarness h(400, 300);
    auto ed = h.place(make<ED>(5, nullptr), 10, 10, 300, 200);
    clickButton(h, ed->getLogButton());
    ASSERT_EQ(ed->getCI()->getDataSize(), 1);
    std::u16string stamp = rows(*ed->getCI())[0];
    // Ten characters of date, a blank and eight of time make 19. Index 4 is the first dash and
    // index 13 the colon after the hour.
    EXPECT_EQ(stamp.size(), 19u) << "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(stamp[4], u'-');
    EXPECT_EQ(stamp[13], u':');
    clickButton(h, ed->getLogButton());
    EXPECT_EQ(ed->getCI()->getDataSize(), 2);

    ed->getCI()->selectAll();
    // Puts a known text on the clipboard, so that a command that does nothing can be told from one
    // that copies.
    h.setClipboard(String("none"));
    ed->editAction(String("Copy"));
    EXPECT_EQ(h.clipboard().str(), u"none") << "commands are case-sensitive";
    ed->editAction(String("copy"));
    // The selection covers both stamps, and the second may be a second later, so only the first 19
    // characters are compared.
    EXPECT_EQ(h.clipboard().str().substr(0, 19), stamp);

    auto ro = make<ED>(1, nullptr);
    ro->setEditable(true);
    EXPECT_FALSE(ro->getCI()->isEditable()) << "arrangement 1 stays read-only";
    auto two = make<ED>(2, nullptr);
    EXPECT_FALSE(two->getCI()->isEditable());
    // Arrangement 2 starts read-only like arrangement 1, but it can be switched to editable.
    two->setEditable(true);
    EXPECT_TRUE(two->getCI()->isEditable());
    EXPECT_EQ(make<ED>(4, nullptr)->getReflowButton()->isEnabled(), true);
    EXPECT_EQ(make<ED>(3, nullptr)->getReflowButton(), nullptr);
}

TEST(EJ, LoadSaveAndPassThrough) {
    WidgetHarness h(400, 300);
    auto ej = h.place(make<EJ>(true, String("Report"), EM::BOTH), 10, 10, 300, 200);
    EXPECT_NE(ej->getEM()->getSortButton(), nullptr);
    EXPECT_NE(ej->getEM()->getFindField(), nullptr);
    EXPECT_EQ(make<EJ>(false, String(""))->getEM()->getSortButton(), nullptr);

    std::string path = tempPath("one\r\ntwo\n");
    EXPECT_EQ(ej->loadFile(String(path)), nullptr);
    EXPECT_EQ(ej->getCV()->getDataSize(), 2);
    ej->loadFile(String(""));
    EXPECT_EQ(ej->getCV()->getDataSize(), 2) << "an empty name leaves the text";
    EXPECT_EQ(ej->getFileName().str(), String(path).str());
    // A null list is passed over: the file saved below holds just the two loaded lines and
    // "three".
    ej->append(nullptr);
    auto more = make<BH>();
    more->add(String("three"));
    ej->append(more.get());
    std::string other = tempPath("");
    ej->saveFileAs(String(other));
    // Goes to the file that was loaded, because saveFileAs writes a copy and leaves the file name
    // alone.
    EXPECT_EQ(ej->saveFile(), nullptr);
    EXPECT_EQ(fileBytes(path), "one\ntwo\nthree\n");
    // Drops the file name. If it were kept, the save after setChars() would write to the same path
    // again.
    ej->closeFile();
    ej->setChars();
    EXPECT_EQ(ej->saveFile(), nullptr);
    EXPECT_EQ(fileBytes(path), "one\ntwo\nthree\n") << "after closeFile nothing is written";
    EXPECT_NE(ej->loadFile(String("/tmp")), nullptr);
    EXPECT_EQ(ej->getFileName().str(), u"");
    unlink(path.c_str());
    unlink(other.c_str());
}

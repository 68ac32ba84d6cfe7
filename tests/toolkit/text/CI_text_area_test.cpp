// tests/toolkit/text/CI_text_area_test.cpp - text area lines and their rows, edits, Enter, joins, reflow,
// selection, clipboard, files, signals.
#include "toolkit/text/CI_text_area.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/text/row_places.h"
#include "tests/toolkit/core/error_text.h"
#include "tests/toolkit/text/text_files.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using text_files::fileBytes;
using text_files::tempPath;
using toolkit_test::errorText;

namespace {

// Gives the area's lines, not the rows shown on screen; the result is the same as that of lines()
// below.
std::vector<std::u16string> rows(const CI& ci) {
    return ci.lines();
}

// A focused text area of w x 120 at (10, 10), its signals recorded.
struct Area {
    // Members go in reverse order, so the harness is destroyed last, after this struct has let go
    // of the recorder and the area.
    WidgetHarness h;
    Ref<CI> ci = make<CI>();
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Area(int w = 200) {
        h.place(ci, 10, 10, w, 120);
        // One recorder listens on both channels, so its log keeps edits and Enter actions in the
        // one order in which they came. Tests that count signals clear the log first.
        ci->addGenericReceiver(rec.get());
        ci->addActionReceiver(rec.get());
        h.focus();
    }
    // Measured in the area's own font, so that clicks and drags can be aimed at a given letter.
    int width(const std::u16string& s) { return FB::getStringWidth(String(s), ci->getFont()); }
};

// The lines a test puts in a note: a long line with blanks, a short line, a long line without
// blanks (letters beyond ASCII), a tab and double blanks, all wider than the narrow box.
const std::vector<std::u16string> kNote = {
    u"Couronné le 8 décembre 877 à Compiègne,  roi des Francs  de 877 à 879, il meurt à Compiègne en 879 "
    u"après un règne bref; Ærøskøbing et Ñandú pour les lettres.",
    u"short line",
    u"ÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfgÄbcdéfg",
    u"tab\there and  two blanks",
};

std::vector<std::u16string> lines(const CI& ci) {
    return ci.lines();
}

void setLines(CI& ci, const std::vector<std::u16string>& v) {
    ci.setLines(v);
}

// Every row shown fits the wrap width but for blanks at its end, and the rows of each line,
// joined, are the line (control characters shown as blanks).
::testing::AssertionResult rowsShowTheLines(CI& ci) {
    Font f = ci.getFont();
    // One string for each line, filled from the rows shown for it.
    std::vector<std::u16string> joined(ci.lines().size());
    for (int r = 0; r < ci.getDataSize(); ++r) {
        std::u16string row = ci.rowText(r);
        // Only the trailing blanks are left out of the measured width; the full row, blanks
        // included, is what gets joined below, or the line would come out short.
        std::u16string ink = row;
        while (!ink.empty() && ink.back() == u' ') ink.pop_back();
        int w = FB::getStringWidth(String(ink), f);
        if (w > ci.getLineWidth())
            return ::testing::AssertionFailure() << "row " << r << " is " << w << " px, the width " << ci.getLineWidth();
        // lineAt turns a place on a shown row into a (line, column) place. Rows are visited top
        // down, so each line's pieces are appended in reading order.
        int line = ci.lineAt(AN(r, 0)).row;
        joined[static_cast<size_t>(line)] += row;
    }
    for (size_t l = 0; l < joined.size(); ++l) {
        std::u16string shown = ci.lines()[l];
        // A row shows a tab as a blank while the line keeps the tab, so the line is converted the
        // same way before the two are compared.
        for (char16_t& c : shown)
            if (c < 32) c = u' ';
        if (joined[l] != shown) return ::testing::AssertionFailure() << "line " << l << " is not shown whole";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// The editing model: each edit made through the keys, the mouse and the clipboard in the middle
// of a line wider than the box and on a line without blanks, at two widths, leaves the old lines
// with exactly that edit, and the insertion point where it was put.
TEST(CI, AnEditChangesTheLinesExactlyWhereItWasMade) {
    struct Case {
        const char* name;
        // The place where the insertion point stands before act runs; a negative column stands for
        // the line's end.
        int line, col;
        std::function<void(harness::WidgetHarness&, CI&)> act;
        // Makes the same edit on a plain copy of kNote, which is then the expected text.
        std::function<void(std::vector<std::u16string>&)> expect;
        AN caret;  // (line, column) afterwards
    };
    // The text is captured by value because the returned function runs long after the argument is
    // gone.
    auto typeAt = [](const std::u16string& t) {
        return [t](WidgetHarness& h, CI&) { h.type(t); };
    };
    auto key = [](int code, char16_t ch) {
        return [code, ch](WidgetHarness& h, CI&) { h.key(code, 0, ch); };
    };
    // Caret columns follow from the edit: eight characters typed at 20 end at 28, three typed at
    // 40 end at 43, and Backspace at 60 removes character 59 and stays there.
    std::vector<Case> cases = {
        {"insertion inside a wrapped line", 0, 20, typeAt(u"MIDWORD "),
         [](auto& v) { v[0].insert(20, u"MIDWORD "); }, AN(0, 28)},
        {"insertion in a line without blanks", 2, 40, typeAt(u"XYZ"), [](auto& v) { v[2].insert(40, u"XYZ"); },
         AN(2, 43)},
        {"Backspace inside a wrapped line", 0, 60, key(KeyEvent::VK_BACK_SPACE, u'\b'),
         [](auto& v) { v[0].erase(59, 1); }, AN(0, 59)},
        {"Delete in a line without blanks", 2, 50, key(KeyEvent::VK_DELETE, KeyEvent::CHAR_UNDEFINED),
         [](auto& v) { v[2].erase(50, 1); }, AN(2, 50)},
        {"Return inside a wrapped line", 0, 45, key(KeyEvent::VK_ENTER, u'\n'),
         [](auto& v) {
             // The tail must be copied before the resize, which throws those characters away.
             std::u16string tail = v[0].substr(45);
             v[0].resize(45);
             v.insert(v.begin() + 1, tail);
         },
         AN(1, 0)},
        {"Backspace at a line's start joins it to the line above, nothing between", 1, 0,
         key(KeyEvent::VK_BACK_SPACE, u'\b'),
         [](auto& v) {
             // Joined first and erased after, since the erase destroys the text being appended.
             // The caret belongs where the two lines meet, at the old length of the first.
             v[0] += v[1];
             v.erase(v.begin() + 1);
         },
         AN(0, static_cast<int>(kNote[0].size()))},
        {"a paste inside a line without blanks", 2, 30,
         [](WidgetHarness& h, CI& ci) {
             // Eleven characters with the tab counted as one, so the caret goes from 30 to 41.
             h.setClipboard(String(u"pasted\ttext"));
             ci.paste();
         },
         [](auto& v) { v[2].insert(30, u"pasted\ttext"); }, AN(2, 41)},
        {"a selection across a row end replaced by typing", 0, 30,
         [](WidgetHarness& h, CI&) {
             // Three steps select columns 30 to 33; the typed letter takes their place and leaves
             // the caret at 31.
             for (int i = 0; i < 3; ++i) h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
             h.type(u"Q");
         },
         [](auto& v) { v[0].replace(30, 3, u"Q"); }, AN(0, 31)},
        {"typing at the end of a long line", 0, -1, typeAt(u" Vérifié 2026."),
         [](auto& v) { v[0] += u" Vérifié 2026."; }, AN(0, static_cast<int>(kNote[0].size()) + 14)},
    };
    for (int width : {140, 260}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(width));
            // A new area for each case, so no pending mark, selection or caret carries over from
            // the case before.
            Area a(width);
            setLines(*a.ci, kNote);
            // The note has four lines, so at least seven rows must show; otherwise the cases would
            // not be testing wrapped text.
            ASSERT_GT(a.ci->getDataSize(), static_cast<int>(kNote.size()) + 2) << "the long lines are shown wrapped";
            int col = c.col < 0 ? static_cast<int>(kNote[static_cast<size_t>(c.line)].size()) : c.col;
            // The column is reached by keys because setCurrentPos cannot stand at a line's end: it
            // moves a column equal to the length to before the last character. Walking also proves
            // that a row end inside a line costs no extra key.
            a.ci->setCurrentPos(AN(c.line, 0));
            for (int i = 0; i < col; ++i) a.h.key(KeyEvent::VK_RIGHT);
            ASSERT_EQ(a.ci->getCurrentPos().row, c.line);
            ASSERT_EQ(a.ci->getCurrentPos().col, col) << "Right passes each place once, over the rows";
            c.act(a.h, *a.ci);
            // A fresh copy for each case; kNote itself must stay as it is for the next one.
            std::vector<std::u16string> want = kNote;
            c.expect(want);
            EXPECT_EQ(lines(*a.ci), want);
            EXPECT_EQ(a.ci->getCurrentPos().row, c.caret.row);
            EXPECT_EQ(a.ci->getCurrentPos().col, c.caret.col);
            EXPECT_TRUE(rowsShowTheLines(*a.ci));
            EXPECT_TRUE(a.ci->isPending());
        }
    }
}

// The rows follow the width and the font; the lines never do. A wrapped row fits the box, a
// tab shows as a blank, a row is cut inside a word only where the word does not fit a row.
TEST(CI, TheRowsFollowTheWidthAndTheFontTheLinesNever) {
    Area a(160);
    setLines(*a.ci, kNote);
    int narrow = a.ci->getDataSize();
    EXPECT_TRUE(rowsShowTheLines(*a.ci));
    a.ci->setSize(320, 120);
    a.h.idle();
    EXPECT_LT(a.ci->getDataSize(), narrow) << "wider, fewer rows";
    EXPECT_TRUE(rowsShowTheLines(*a.ci));
    EXPECT_EQ(lines(*a.ci), kNote);
    // The baseline for the font check: the width stays at 320 from here, so more rows can only
    // come from the font.
    int at320 = a.ci->getDataSize();
    dynamic_cast<AH&>(*a.h.rootPane()->getIH()).setFonts(6);
    a.h.retheme();
    EXPECT_GT(a.ci->getDataSize(), at320) << "a larger font wraps again";
    EXPECT_TRUE(rowsShowTheLines(*a.ci));
    EXPECT_EQ(lines(*a.ci), kNote);

    // A row breaks after a blank; "short line" stays on its own row; the tab is a blank.
    Area b(300);
    setLines(*b.ci, {u"one two", u"tab\tx"});
    EXPECT_EQ(b.ci->getDataSize(), 2);
    EXPECT_EQ(b.ci->rowText(1), u"tab x");
    // The two views differ on purpose: rowText gives the blank that is shown, getChars the stored
    // tab at index 3.
    EXPECT_EQ(b.ci->getChars(1).length(), 5);
    EXPECT_EQ(b.ci->getChars(1)[3], u'\t') << "kept as it was";
    // The tab is drawn as a blank is: the same picture as the line with a blank there.
    Ref<RasterImage> tabbed = b.h.snapshot(b.ci.get());
    // The same area is used again with only the tab changed, so size, font and caret handling
    // cannot account for a difference between the pictures.
    setLines(*b.ci, {u"one two", u"tab x"});
    Ref<RasterImage> blank = b.h.snapshot(b.ci.get());
    // Each comparison adds 0 or 1, so this ends as the number of differing pixels and a failure
    // tells how far apart the pictures are.
    int differ = 0;
    for (int y = 0; y < blank->getHeight(); ++y)
        for (int x = 0; x < blank->getWidth(); ++x) differ += tabbed->getRGB(x, y) != blank->getRGB(x, y);
    EXPECT_EQ(differ, 0) << "pixels that differ";
    // The tab goes back in, so that the copy check below can tell the stored text from the shown
    // one.
    setLines(*b.ci, {u"one two", u"tab\tx"});
    EXPECT_EQ(b.ci->getHilitedString().str(), u"");
    b.ci->selectAll();
    EXPECT_EQ(b.ci->getHilitedString().str(), u"one two\ntab\tx") << "copies the lines, not the rows";

    // A set line longer than a typed line may be is kept whole.
    Area c(200);
    // Longer than the 32767 characters that typing or pasting may reach, which shows that the
    // limit holds for edits and not for lines that are set.
    std::u16string huge(40000, u'y');
    setLines(*c.ci, {huge});
    EXPECT_EQ(c.ci->getChars(0).length(), 40000);
    c.h.type(u"z");
    EXPECT_EQ(c.ci->getChars(0).length(), 40000) << "nothing typed into it";
    EXPECT_EQ(c.ci->getCharsBP()->get(0).length(), 40000);
}

// A click lands where it points: past a row's end at that row's end, below the last row at the
// text's end; nothing of the lines changes by it.
TEST(CI, AClickPutsTheCaretWhereItPoints) {
    Area a(160);
    setLines(*a.ci, {u"a first line that the box wraps over two or three rows", u"end"});
    int rh = a.ci->getRowHeight();
    // If the first line takes three rows, firstRowOf(1) is 3 and its last row is 2.
    int first = a.ci->firstRowOf(1) - 1;  // the last row of the first line
    // The x is near the right edge of the 160 wide box and the y is in the middle of that row, so
    // the click falls after the row's text.
    a.h.click(150, 4 + first * rh + rh / 2);
    AN p = a.ci->getCurrentPos();
    EXPECT_EQ(p.row, 0);
    EXPECT_EQ(p.col, static_cast<int>(a.ci->getChars(0).length())) << "past the row's end: the line's end";
    // Still inside the box, which is 120 high, but under both lines' rows; the x plays no part in
    // where the caret lands.
    a.h.click(20, 115);
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3) << "below the last row: the text's end";
    a.h.type(u"X");
    EXPECT_EQ(lines(*a.ci), (std::vector<std::u16string>{u"a first line that the box wraps over two or three rows", u"endX"}));
}

// Splits a line with Enter and joins it with Backspace, checking text, caret and signal order,
// then tries both keys at the two ends of the text, where there is nothing to remove.
TEST(CI, EnterSplitsALineAndBackspaceJoinsItAgain) {
    Area a;
    a.ci->setText(String(u"alpha beta gamma delta"));
    a.ci->setCurrentPos(AN(0, 6));  // before "beta"
    // Drops the signal that setText sent, so the log holds only what Enter causes.
    a.rec->clear();
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(lines(*a.ci), (std::vector<std::u16string>{u"alpha ", u"beta gamma delta"}));
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 0);
    // Must stop the test when it fails: with fewer than two entries the index size() - 2 below
    // would wrap round.
    ASSERT_GE(a.rec->log.size(), 2u);
    EXPECT_EQ(a.rec->log[a.rec->log.size() - 2].code, IR::TEXT_CHANGED);
    EXPECT_EQ(a.rec->log.back().kind, 'T');
    EXPECT_EQ(a.rec->log.back().code, IT::ENTER) << "TEXT_CHANGED, then ENTER";
    // The caret is at (1, 0), so this joins the lines; it comes to stand at 6, the length of
    // "alpha ".
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    EXPECT_EQ(lines(*a.ci), std::vector<std::u16string>{u"alpha beta gamma delta"}) << "the very line again";
    EXPECT_EQ(a.ci->getCurrentPos().col, 6);

    // Backspace at (0, 0) and Delete at the very end change nothing but still count as edits.
    a.ci->setText(String("ab"));
    a.rec->clear();
    a.h.key(KeyEvent::VK_HOME);
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    a.h.key(KeyEvent::VK_END);
    a.h.key(KeyEvent::VK_DELETE);
    EXPECT_EQ(lines(*a.ci), std::vector<std::u16string>{u"ab"});
    // Exactly two entries: one for Backspace and one for Delete, though neither removed anything,
    // and none for Home or End.
    EXPECT_EQ(a.rec->codes(), (std::vector<int>{IR::TEXT_CHANGED, IR::TEXT_CHANGED}));
    EXPECT_TRUE(a.ci->isPending());
}

// The expected lines show each rule once: a line joins the one before with a blank between, empty
// lines stay and separate paragraphs, and a leading dash starts a new line that takes over the
// indent of the paragraph above it.
TEST(CI, ReflowJoinsParagraphsKeepsIndentsAndBreaksAtDashes) {
    Area a(120);
    auto d = make<BD>();
    for (const char* s :
         {"First words.", "more words", "", "  indented start", "and its rest", "-dash item", ""})
        d->add(String(s));
    a.ci->setChars(*d);
    a.ci->reflow();
    EXPECT_EQ(lines(*a.ci),
              (std::vector<std::u16string>{u"First words. more words", u"", u"  indented start and its rest",
                                           u"  -dash item", u""}))
        << "one line a paragraph, whatever the width; the box wraps it";
    EXPECT_TRUE(rowsShowTheLines(*a.ci));
}

TEST(CI, PositionsAndSelections) {
    Area a;
    auto d = make<BD>();
    for (const char* s : {"a long first row here", "abc"}) d->add(String(s));
    a.ci->setChars(*d);
    a.ci->setCurrentPos(AN(1, 3));
    EXPECT_EQ(a.ci->getCurrentPos().col, 2) << "a column at the row's length goes before its last character";
    // Both parts are out of range: row 9 becomes the last row, 1, and column -4 becomes 0.
    a.ci->setCurrentPos(AN(9, -4));
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 0);
    // Unlike setCurrentPos, this can stand after the last character, at column 3 of "abc".
    a.ci->setInsertAtEnd();
    EXPECT_EQ(a.ci->getCurrentPos().col, 3);
    // Column 18 does not exist on the last row, so Ctrl+End has to take the column from the row it
    // arrives at and not keep the old one.
    a.ci->setCurrentPos(AN(0, 18));
    a.h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3) << "Ctrl+End ends at the end of the shorter last row";
    a.h.key(KeyEvent::VK_UP);
    EXPECT_EQ(a.ci->getCurrentPos().col,
              row_places::nearestColumn(u"a long first row here", a.width(u"abc"), a.ci->getFont(), false))
        << "Up goes to the place nearest the caret's x on the row above";
    // The x remembered from the start of the run decides, not the column reached on the row above;
    // any rounding on the way up is therefore undone.
    a.h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3) << "Down back to where the run began";

    a.h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    a.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"a long first row here\nabc");
    a.h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    a.h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_FALSE(a.ci->hasSelection()) << "Ctrl+A again clears";

    // Double click on "first" selects exactly the word; Shift+End to the row's end.
    int x = 4 + a.width(u"a long fi");
    int y = 4 + a.ci->getRowHeight() / 2;
    // A double click is given as two clicks, with the counts 1 and 2.
    a.h.click(x, y, 1);
    a.h.click(x, y, 2);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"first");
    // The start of the word stays as the anchor and the other end moves, so the selection grows
    // from "first" to the row's end.
    a.h.key(KeyEvent::VK_END, InputEvent::SHIFT_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"first row here");
    a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"first row her") << "Shift+Left moves the end that moves";

    // A click below the last row lands at its end; a drag selects from where the press landed.
    a.h.click(30, 110);
    EXPECT_EQ(a.ci->getCurrentPos().row, 1);
    EXPECT_EQ(a.ci->getCurrentPos().col, 3);
    a.h.press(4, y);
    // The first move stops after "a "; the second replaces that end while the place of the press
    // stays the anchor.
    a.h.drag(4 + a.width(u"a "), y);
    a.h.drag(4 + a.width(u"a long"), y);
    a.h.release(4 + a.width(u"a long"), y);
    EXPECT_EQ(a.ci->getHilitedString().str(), u"a long");
}

// Ctrl+C acts when the key is released; after that come paste over a selection and the treatment
// of line breaks with new lines refused and allowed.
TEST(CI, ClipboardAndTheNewLineRule) {
    Area a;
    a.ci->setText(String("copy me"));
    a.ci->selectAll();
    a.h.keyDown(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.h.clipboard().str(), u"") << "the press alone copies nothing";
    a.h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.h.clipboard().str(), u"copy me");
    a.h.setClipboard(String("system"));
    // The selection from selectAll is still there after the copy, so the paste takes the place of
    // the whole text.
    a.ci->paste();
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"system"}) << "paste replaces the selection";

    // Holds both kinds of break: CR LF counts as one and the lone CR as another, so either way
    // there are two breaks, shown as two blanks or as three lines.
    a.h.setClipboard(String("one\r\ntwo\rthree\tend"));
    a.ci->setText();
    a.ci->insert();
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"one two three\tend"})
        << "no new lines: line breaks as blanks, the tab as it was";
    a.ci->setAllowNewLines(true);
    a.ci->setText();
    a.ci->insert();
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"one", u"two", u"three\tend"}));
    // setText splits at line ends just as insert does, here at a CR LF and at a lone LF.
    a.ci->setText(String("x\r\ny\nz"));
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"x", u"y", u"z"})) << "CR LF is one line end";
}

TEST(CI, ZeroRowsAndAStaleRowAfterRead) {
    Area a;
    // Leaves no row at all, which is not the same as one empty line; the keys and clicks that
    // follow have no row to act on.
    a.ci->setText(BE());
    EXPECT_EQ(a.ci->getDataSize(), 0);
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    a.ci->selectAll();
    a.h.click(50, 50);
    a.h.key(KeyEvent::VK_DOWN);
    a.h.key(KeyEvent::VK_END);
    a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    a.h.idle();
    EXPECT_EQ(a.ci->getDataSize(), 0) << "Enter, selectAll, clicks and keys do nothing without rows";
    a.h.type(u"hi");
    EXPECT_EQ(rows(*a.ci), std::vector<std::u16string>{u"hi"}) << "typing makes row 0";

    std::string path = tempPath("short\r\nx\r\n");
    auto d = make<BD>();
    for (int i = 0; i < 20; ++i) d->add(String("a row of text"));
    a.ci->setChars(*d);
    // Puts the caret on row 19 so that it points far outside the two lines read next.
    a.ci->setCurrentPos(AN(19, 10));
    // A null result means the file was read; the missing file at the end of the test gives a
    // non-null one.
    EXPECT_EQ(a.ci->read(String(path)), nullptr);
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"short", u"x"})) << "CR LF ends one line";
    // Typing, Backspace and typing again each use the caret after the read; it has to land after
    // "x" for the result to be "x?".
    a.h.type(u"!");
    a.h.key(KeyEvent::VK_BACK_SPACE, 0, u'\b');
    a.h.type(u"?");
    EXPECT_EQ(rows(*a.ci), (std::vector<std::u16string>{u"short", u"x?"}))
        << "the stale position is brought back";
    unlink(path.c_str());

    EXPECT_NE(a.ci->read(String("/tmp/no/such/file.txt")), nullptr);
}

TEST(CI, SignalsReceiversAndMisuse) {
    Area a;
    auto other = make<SignalRecorder>();
    // Added twice on each channel on purpose: the generic list keeps one entry, the action list
    // keeps both, so a single Enter is heard two times.
    a.ci->addGenericReceiver(other.get());
    a.ci->addGenericReceiver(other.get());
    a.ci->addActionReceiver(other.get());
    a.ci->addActionReceiver(other.get());
    a.ci->setText(String("x"));
    EXPECT_EQ(other->codes(), std::vector<int>{IR::TEXT_SET}) << "a generic receiver is held once";
    other->clear();
    // Silences only the generic channel; Enter still reaches the action receivers.
    a.ci->setGenericReceiverEnabled(false);
    a.h.type(u"a");
    a.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(other->codes(), (std::vector<int>{IT::ENTER, IT::ENTER})) << "silenced edits; Enter twice";
    a.ci->setGenericReceiverEnabled(true);

    a.ci->setEditable(false);
    int beeps = a.h.beeps();
    a.h.type(u"z");
    EXPECT_EQ(a.h.beeps(), beeps + 1);
    // Without a selection cut would have nothing to take, and an unchanged text would prove
    // nothing.
    a.ci->selectAll();
    a.ci->cut();
    a.ci->paste();
    // The two characters are the "x" that was set and the "a" that was typed; the Enter in between
    // adds nothing to this length.
    EXPECT_EQ(a.ci->getLength(), 2) << "a read-only area refuses cut and paste";
    EXPECT_EQ(errorText([&] { a.ci->add(make<CI>()); }), "CI cannot have children");
}

TEST(CI, ALoneSurrogateIsWrittenAsAReplacementCharacter) {
    Area a;
    std::u16string s = u"a";
    s += char16_t(0xD800);
    s += u"b";
    a.ci->setText(String(s));
    a.h.idle();
    std::string path = tempPath("");
    EXPECT_EQ(a.ci->write(String(path)), nullptr);
    // Five bytes: one for "a", three for U+FFFD in UTF-8 and one for "b"; whatever follows them is
    // not compared. The expected literal is split before "b" because a hex escape would otherwise
    // take that letter as another digit.
    EXPECT_EQ(fileBytes(path).substr(0, 5),
              "a\xEF\xBF\xBD"
              "b");
    unlink(path.c_str());
}

TEST(CI, BlinkAndPainting) {
    Area a;
    a.ci->setText(String("blink"));
    a.h.focus();
    a.h.advance(100);
    EXPECT_FALSE(a.ci->isCursorShown()) << "the first tick after the focus is skipped";
    a.h.advance(500);
    EXPECT_TRUE(a.ci->isCursorShown());
    a.h.advance(500);
    EXPECT_FALSE(a.ci->isCursorShown());
    // Six blanks between the letters leave a stretch without ink, so the pixel read there, three
    // blanks in, shows the band's colour and not a glyph's.
    a.ci->setText(String("b      b"));
    a.ci->selectAll();
    int y = 3 + a.ci->getRowHeight() / 2;
    EXPECT_EQ(a.h.pixel(3 + a.width(u"b   "), y) & 0xFFFFFF, a.ci->getFocusColor().getRGB() & 0xFFFFFF)
        << "the band";
    a.ci->selectNone();
    a.ci->setPending(true);
    // A place to the right of and below the short text, where only the background is painted; the
    // mask drops the alpha byte.
    EXPECT_EQ(a.h.pixel(150, 60) & 0xFFFFFF, 0xCCFFCC) << "the noted colour while pending";
}

TEST(CI, HugePastesArriveWholeOrSayWhatWasCut) {
    Area a;
    // Without this the breaks would be pasted as blanks and everything would end up on one line.
    a.ci->setAllowNewLines(true);
    std::u16string many;
    for (int i = 0; i < 100000; ++i) many += u"line\n";
    a.h.setClipboard(String(many));
    a.ci->insert();
    // Each of the 100000 breaks ends a line, and the empty rest after the last break makes one
    // more; the caret stands on that one, index 100000.
    EXPECT_EQ(a.ci->getLineCount(), 100001) << "each line a line, the rest of the line after them";
    EXPECT_EQ(a.ci->getCurrentPos().row, 100000);

    a.ci->setText();
    // Of these 40000 characters 32767 stay and 7233 are dropped, with a single beep for the whole
    // paste.
    a.h.setClipboard(String(std::u16string(40000, u'z')));
    int beeps = a.h.beeps();
    a.ci->insert();
    EXPECT_EQ(a.ci->getLength(), 32767) << "a typed or pasted line holds at most 32767 characters";
    EXPECT_EQ(a.h.beeps(), beeps + 1) << "the cut is told";
}

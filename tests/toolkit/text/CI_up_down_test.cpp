// tests/toolkit/text/CI_up_down_test.cpp - Up, Down, Page Up and Page Down put the caret at the place nearest
// the x where a run of them began, on wrapped rows, over line ends and through shorter rows, in the text
// area and in the text viewer; with Shift the selection follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/text/row_places.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CV_text_viewer.h"

using namespace harness;
using row_places::nearestColumn;
using row_places::caretAt;
using row_places::xOf;

namespace {

using Lines = std::vector<std::u16string>;

std::string u8(const std::u16string& s) {
    return String(s).toUtf8();
}

// Long lines shown on several rows, a shorter line, an empty one and a line of wide and narrow
// letters.
const Lines kNote = {
    u"Couronné le 8 décembre 877 à Compiègne, roi des Francs de 877 à 879, il meurt à Compiègne en 879 fin.",
    u"court",
    u"",
    u"Willem Iliffe, mill wright of Wimbledon, married Millicent in 1811 at St Mary's, Ilminster.",
};

struct Area {
    WidgetHarness h{320, 420};
    Ref<CI> ci = make<CI>();
    explicit Area(int w, const Lines& text = kNote) {
        h.place(ci, 10, 10, w, 400);
        ci->setAllowNewLines(true);
        h.focus();
        ci->setLines(text);
        h.idle();
    }
    Font font() const { return ci->getFont(); }
    AN nearest(int r, int x) const { return row_places::nearestPlace(*ci, r, x); }
    /// The x of the caret on its row, from the rows' left edge.
    int caretX() const {
        AN at = ci->rowAt(ci->getCurrentPos());
        return xOf(ci->rowText(at.row), at.col, font());
    }
};

}  // namespace

// From places on the first rows, Down to the last row and past it, then Up to the first row and
// past it, at two widths: every row in between takes the caret at the place nearest the x where
// the run began, over wrapped rows, line ends, a shorter line and an empty one and back; past the
// last row the caret goes to the text's end, past the first to its start; a letter typed lands
// where the caret shows.
TEST(CIUpDown, ARunOfUpAndDownKeepsTheCaretsXOverRowsAndLines) {
    std::vector<std::vector<std::u16string>> wraps;
    for (int w : {150, 260}) {
        Area a(w);
        const int n = a.ci->getDataSize();
        ASSERT_GE(a.ci->firstRowOf(1), 3) << "the first line is shown on three rows or more";
        ASSERT_GE(n - a.ci->firstRowOf(3), 2) << "and the last on two or more";
        std::vector<std::u16string> shown;
        for (int r = 0; r < n; ++r) shown.push_back(a.ci->rowText(r));
        wraps.push_back(shown);
        for (AN start : {AN(0, 20), AN(0, 7), a.ci->lineAt(AN(1, 12)), a.ci->lineAt(AN(2, 3))}) {
            SCOPED_TRACE("width " + std::to_string(w) + ", from column " + std::to_string(start.col) + " of line " +
                         std::to_string(start.row));
            a.ci->setCurrentPos(start);
            const int x = a.caretX();
            int r = a.ci->getCaretRow();
            for (++r; r < n; ++r) {
                a.h.key(KeyEvent::VK_DOWN);
                ASSERT_TRUE(caretAt(*a.ci, a.nearest(r, x), r)) << "Down to row " << r;
            }
            a.h.key(KeyEvent::VK_DOWN);
            ASSERT_TRUE(caretAt(*a.ci, AN(3, static_cast<int>(kNote[3].size())), n - 1)) << "Down on the last row";
            for (r = n - 2; r >= 0; --r) {
                a.h.key(KeyEvent::VK_UP);
                ASSERT_TRUE(caretAt(*a.ci, a.nearest(r, x), r)) << "Up to row " << r;
            }
            a.h.key(KeyEvent::VK_UP);
            ASSERT_TRUE(caretAt(*a.ci, AN(0, 0), 0)) << "Up on the first row";
        }
        // As a user does it: Ctrl+Home, Right 20 times, Down, and a letter.
        a.h.key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
        for (int i = 0; i < 20; ++i) a.h.key(KeyEvent::VK_RIGHT);
        const int x = a.caretX();
        a.h.key(KeyEvent::VK_DOWN);
        AN want = a.nearest(1, x);
        ASSERT_EQ(want.row, 0);
        a.h.type(u"Q");
        Lines typed = kNote;
        typed[0].insert(static_cast<size_t>(want.col), u"Q");
        EXPECT_EQ(a.ci->lines(), typed) << "the letter goes in under the column the caret left";
        EXPECT_TRUE(shownAsFresh(a.h, "ci-up-down-typed"));
        writeForViewing(a.h.snapshot(), "ci-up-down-typed-" + std::to_string(w) + ".png");
    }
    EXPECT_NE(wraps[0], wraps[1]) << "the two widths wrap the note differently";
}

// Letters of different widths: from every place of a row of narrow letters, Down onto a shorter
// row of wide ones lands on the nearer side of the wide letter's middle (at the row's end when
// the x lies past it), and Down and Up Up from there come back to the very column it started at.
TEST(CIUpDown, TheNearerSideOfALettersMiddleAndBackThroughAShorterRow) {
    const Lines text = {u"iiiiiiiiiiiiiiiiiiiiiiii", u"MWMWM", u"iiiiiiiiiiiiiiiiiiiiiiii"};
    Area a(300, text);
    ASSERT_EQ(a.ci->getDataSize(), 3) << "no row wraps";
    const Font f = a.font();
    const int wi = xOf(text[0], 1, f), wm = xOf(text[1], 1, f);
    ASSERT_GE(wm, 2 * wi + 2) << "a proportional font";
    ASSERT_LT(xOf(text[1], 5, f), xOf(text[0], 24, f)) << "the middle row is shorter";
    int before = 0, after = 0;
    for (int c = 0; c <= 24; ++c) {
        SCOPED_TRACE("from column " + std::to_string(c));
        a.ci->setCurrentPos(AN(0, 0));
        a.h.key(KeyEvent::VK_HOME);
        for (int i = 0; i < c; ++i) a.h.key(KeyEvent::VK_RIGHT);
        const int x = c * wi;
        a.h.key(KeyEvent::VK_DOWN);
        const int m = nearestColumn(text[1], x, f, false);
        ASSERT_TRUE(caretAt(*a.ci, AN(1, m), 1));
        // The column found by hand: the wide letter under x, and the side of its middle.
        if (m > 0 && m <= 5) {
            int left = xOf(text[1], m - 1, f), right = xOf(text[1], m, f);
            if (x >= left && x < right) ++after;
            EXPECT_GE(2 * x, left + right) << "after a letter only from its middle on";
        }
        if (m < 5) {
            int left = xOf(text[1], m, f), right = xOf(text[1], m + 1, f);
            if (x > left) ++before;
            EXPECT_LT(2 * x, left + right) << "before a letter only left of its middle";
        }
        a.h.key(KeyEvent::VK_DOWN);
        ASSERT_TRUE(caretAt(*a.ci, AN(2, c), 2)) << "the x where the run began";
        a.h.key(KeyEvent::VK_UP);
        a.h.key(KeyEvent::VK_UP);
        ASSERT_TRUE(caretAt(*a.ci, AN(0, c), 0)) << "and back";
    }
    EXPECT_GT(before, 0) << "some x fell on a letter's left half";
    EXPECT_GT(after, 0) << "and some on its right half";
}

// After Down onto a shorter row, anything but Up and Down ends the run: the next Down starts from
// the caret's x at the shorter row's end. Shift pressed on its own keeps the run.
TEST(CIUpDown, AnotherKeyAClickOrAnEditEndsTheRun) {
    const Lines text = {u"a long first line of the note here", u"short", u"a long third line of the note here"};
    struct Step {
        const char* name;
        bool ends;
        std::function<void(Area&)> act;
    };
    const std::vector<Step> steps = {
        {"nothing", false, [](Area&) {}},
        {"Shift alone", false,
         [](Area& a) {
             a.h.keyDown(KeyEvent::VK_SHIFT, InputEvent::SHIFT_MASK);
             a.h.keyUp(KeyEvent::VK_SHIFT);
         }},
        {"Left and Right", true,
         [](Area& a) {
             a.h.key(KeyEvent::VK_LEFT);
             a.h.key(KeyEvent::VK_RIGHT);
         }},
        {"Home and End", true,
         [](Area& a) {
             a.h.key(KeyEvent::VK_HOME);
             a.h.key(KeyEvent::VK_END);
         }},
        {"a click where the caret stands", true,
         [](Area& a) {
             Insets in = a.ci->getInsets();
             int rh = a.ci->getRowHeight();
             a.h.click(in.left + xOf(u"short", 5, a.font()) + 6, in.top + rh + rh / 2);
         }},
        {"a letter typed and taken back", true,
         [](Area& a) {
             a.h.type(u"x");
             a.h.type(u"\b");
         }},
    };
    Area a(300, text);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        a.ci->setLines(text);
        a.h.idle();
        a.ci->setCurrentPos(AN(0, 25));
        const int x = a.caretX();
        a.h.key(KeyEvent::VK_DOWN);
        ASSERT_TRUE(caretAt(*a.ci, AN(1, 5), 1));
        s.act(a);
        ASSERT_TRUE(caretAt(*a.ci, AN(1, 5), 1)) << "the caret stands where it stood";
        ASSERT_EQ(a.ci->lines(), text);
        a.h.key(KeyEvent::VK_DOWN);
        int from = s.ends ? xOf(u"short", 5, a.font()) : x;
        EXPECT_TRUE(caretAt(*a.ci, AN(2, nearestColumn(text[2], from, a.font(), false)), 2));
    }
}

namespace {

// A note of 60 lines, some shown on two rows, in a notes editor that shows a part of it.
struct LongNote {
    WidgetHarness h{360, 260};
    Ref<ED> ed = make<ED>(true, String("Notes"), 3, nullptr);
    CI* ci = ed->getCI();
    Lines text;
    LongNote() {
        for (int i = 0; i < 60; ++i) {
            std::u16string l = u"line " + String(std::to_string(i)).str() + u" of the note";
            if (i % 7 == 3) l += u" with more words that make it go on over a second row of the box";
            if (i % 5 == 1) l = u"Mi";
            text.push_back(l);
        }
        ci->setAllowNewLines(true);
        ci->setLines(text);
        h.place(ed, 10, 10, 300, 200);
        h.focus(ci);
        h.idle();
    }
    int page() const {
        AA* p = ed->getPortal();
        Insets in = p->getInsets();
        return (p->getHeight() - in.top - in.bottom) / ci->getRowHeight();
    }
    AN nearest(int r, int x) const { return row_places::nearestPlace(*ci, r, x); }
    ::testing::AssertionResult caretRowShows() {
        h.idle();
        int rh = ci->getRowHeight(), top = ci->getInsets().top + ci->getCaretRow() * rh + ci->getY();
        AA* p = ed->getPortal();
        int inner = p->getHeight() - p->getInsets().top - p->getInsets().bottom;
        if (top >= 0 && top + rh <= inner) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "caret's row at " << top << ", the box shows 0.." << inner;
    }
};

}  // namespace

// Page Down through a note longer than its box moves the caret by the rows the box shows, at the
// x where it began, and the view by as many rows, until the last row, where it goes to the end;
// Page Up back the same way to the start. The caret's row shows after every key, and the box shows
// what a fresh paint shows.
TEST(CIUpDown, PageUpAndPageDownMoveByTheRowsShownKeepingTheX) {
    LongNote t;
    const int n = t.ci->getDataSize(), page = t.page();
    ASSERT_GE(page, 4);
    ASSERT_GT(n, 3 * page) << "the note is longer than its box";
    t.ci->setCurrentPos(AN(0, 9));
    const int x = xOf(t.ci->rowText(0), 9, t.ci->getFont());
    int r = 0;
    while (r < n - 1) {
        int y = t.ci->getY();
        int next = std::min(r + page, n - 1);
        t.h.key(KeyEvent::VK_PAGE_DOWN);
        ASSERT_TRUE(caretAt(*t.ci, t.nearest(next, x), next)) << "Page Down from row " << r;
        EXPECT_TRUE(t.caretRowShows());
        // The view moves by the page as far as the text goes on below it.
        int lowest = t.ed->getPortal()->getHeight() - t.ed->getPortal()->getInsets().top -
                     t.ed->getPortal()->getInsets().bottom - t.ci->getHeight();
        EXPECT_EQ(t.ci->getY(), std::max(lowest, y - (next - r) * t.ci->getRowHeight()));
        if (r == 0) {
            EXPECT_TRUE(shownAsFresh(t.h, "ci-page-down"));
            writeForViewing(t.h.snapshot(), "ci-page-down.png");
        }
        r = next;
    }
    t.h.key(KeyEvent::VK_PAGE_DOWN);
    ASSERT_TRUE(caretAt(*t.ci, AN(59, static_cast<int>(t.text[59].size())), n - 1)) << "on the last row: its end";
    while (r > 0) {
        int next = std::max(r - page, 0);
        t.h.key(KeyEvent::VK_PAGE_UP);
        ASSERT_TRUE(caretAt(*t.ci, t.nearest(next, x), next)) << "Page Up from row " << r;
        EXPECT_TRUE(t.caretRowShows());
        r = next;
    }
    EXPECT_EQ(t.ci->getY(), 0) << "back at the top";
    t.h.key(KeyEvent::VK_PAGE_UP);
    EXPECT_TRUE(caretAt(*t.ci, AN(0, 0), 0)) << "on the first row: its start";
    EXPECT_TRUE(shownAsFresh(t.h, "ci-page-up"));
}

// With Shift, Up, Down, Page Up and Page Down move the selection's moving end as they move the
// caret, its anchor kept; what is selected is what Ctrl+C copies and what typing replaces.
TEST(CIUpDown, ShiftSelectsWhatIsCopiedAndReplaced) {
    struct Case {
        const char* name;
        std::vector<int> keys;
    };
    const std::vector<Case> cases = {
        {"Shift+Down twice", {KeyEvent::VK_DOWN, KeyEvent::VK_DOWN}},
        {"Shift+Down, Shift+Down, Shift+Up", {KeyEvent::VK_DOWN, KeyEvent::VK_DOWN, KeyEvent::VK_UP}},
        {"Shift+Up over the anchor", {KeyEvent::VK_DOWN, KeyEvent::VK_UP, KeyEvent::VK_UP}},
        {"Shift+Page Down", {KeyEvent::VK_PAGE_DOWN}},
        {"Shift+Page Down, Shift+Up", {KeyEvent::VK_PAGE_DOWN, KeyEvent::VK_UP}},
        {"Shift+Page Up to the start", {KeyEvent::VK_PAGE_UP, KeyEvent::VK_PAGE_UP, KeyEvent::VK_PAGE_UP}},
    };
    LongNote t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.ci->setLines(t.text);
        t.h.idle();
        const AN from(3, 12);
        t.ci->setCurrentPos(from);
        AN at = t.ci->rowAt(from);
        const int x = xOf(t.ci->rowText(at.row), at.col, t.ci->getFont());
        int r = at.row;
        AN to = from;
        for (int k : c.keys) {
            t.h.key(k, InputEvent::SHIFT_MASK);
            int step = k == KeyEvent::VK_DOWN ? 1 : k == KeyEvent::VK_UP ? -1 : k == KeyEvent::VK_PAGE_DOWN ? t.page() : -t.page();
            if (r + step < 0) {
                r = 0;
                to = AN(0, 0);
            } else {
                r += step;
                to = t.nearest(r, x);
            }
            ASSERT_EQ(t.ci->getCaretRow(), r);
        }
        AN s = from, e = to;
        if (e.row < s.row || (e.row == s.row && e.col < s.col)) std::swap(s, e);
        std::u16string want;
        for (int l = s.row; l <= e.row; ++l) {
            size_t a = l == s.row ? static_cast<size_t>(s.col) : 0;
            size_t b = l == e.row ? static_cast<size_t>(e.col) : t.text[static_cast<size_t>(l)].size();
            want += (l > s.row ? u"\n" : u"") + t.text[static_cast<size_t>(l)].substr(a, b - a);
        }
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(u8(t.ci->getHilitedString().str()), u8(want)) << "selected";
        t.h.setClipboard(String(""));
        t.h.key(67, InputEvent::CTRL_MASK);
        EXPECT_EQ(u8(t.h.clipboard().str()), u8(want)) << "copied";
        EXPECT_TRUE(shownAsFresh(t.h, "ci-shift-up-down"));
        t.h.type(u"Q");
        Lines typed = t.text;
        typed[static_cast<size_t>(s.row)] = typed[static_cast<size_t>(s.row)].substr(0, static_cast<size_t>(s.col)) +
                                            u"Q" + typed[static_cast<size_t>(e.row)].substr(static_cast<size_t>(e.col));
        typed.erase(typed.begin() + s.row + 1, typed.begin() + e.row + 1);
        EXPECT_EQ(t.ci->lines(), typed) << "replaced";
    }
}

// The text viewer: Down and Up keep the x through a shorter row, Page Down and Page Up move by the
// rows shown and scroll, Shift+Down selects from the anchor.
TEST(CIUpDown, TheViewerKeepsTheXToo) {
    WidgetHarness h;
    auto cv = make<CV>();
    auto em = make<EM>(cv, false, true);
    h.place(em, 10, 10, 280, 150);
    auto rows = make<BH>();
    for (int i = 0; i < 200; ++i)
        rows->add(String(i % 3 == 1 ? "Mi" : "report line number " + std::to_string(i) + " of the report"));
    cv->setChars(*rows);
    h.idle();
    h.focus(cv.get());
    const Font f = cv->getFont();
    auto row = [&](int r) { return rows->get(r).isNull() ? std::u16string() : String::fromChars(rows->get(r)).str(); };
    cv->setCurrentPos(AN(0, 11));
    const int x = xOf(row(0), 11, f);
    h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(cv->getCurrentPos().row, 1);
    EXPECT_EQ(cv->getCurrentPos().col, 2) << "the end of the shorter row";
    h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(cv->getCurrentPos().col, nearestColumn(row(2), x, f, false)) << "the x where the run began";
    Insets in = em->getPortal()->getInsets();
    const int page = (em->getPortal()->getHeight() - in.top - in.bottom) / cv->getRowHeight();
    ASSERT_GE(page, 3);
    const int y = cv->getY();
    h.key(KeyEvent::VK_PAGE_DOWN);
    EXPECT_EQ(cv->getCurrentPos().row, 2 + page);
    EXPECT_EQ(cv->getCurrentPos().col, nearestColumn(row(2 + page), x, f, false));
    EXPECT_EQ(cv->getY(), y - page * cv->getRowHeight()) << "scrolled by the page";
    EXPECT_TRUE(cv->isRowShowing(2 + page));
    h.key(KeyEvent::VK_PAGE_UP);
    EXPECT_EQ(cv->getCurrentPos().row, 2);
    EXPECT_EQ(cv->getY(), 0);
    const int c2 = nearestColumn(row(2), x, f, false), c3 = nearestColumn(row(3), x, f, false);
    ASSERT_EQ(cv->getCurrentPos().col, c2);
    h.key(KeyEvent::VK_DOWN, InputEvent::SHIFT_MASK);
    EXPECT_EQ(cv->getCurrentPos().col, c3);
    EXPECT_EQ(cv->getHilitedString().str(),
              row(2).substr(static_cast<size_t>(c2)) + u"\n" + row(3).substr(0, static_cast<size_t>(c3)));
    h.key(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(h.clipboard().str(), cv->getHilitedString().str()) << "Ctrl+C copies what is selected";
    EXPECT_TRUE(shownAsFresh(h, "cv-up-down"));
}

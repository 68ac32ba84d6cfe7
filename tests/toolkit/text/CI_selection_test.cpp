// tests/toolkit/text/CI_selection_test.cpp - a selection in the text area made by Shift keys or by a drag runs
// over shown rows and lines as the insertion point does: what the band shows on screen, what is copied,
// what is cut and what typing replaces are the same text, at two widths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/text/row_places.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CV_text_viewer.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;

namespace {

using Lines = std::vector<std::u16string>;

// A long line shown on several rows at both widths, ending in a short word so that its line end
// shows, and a second line that wraps too.
const Lines kText = {
    u"Couronné le 8 décembre 877 à Compiègne, roi des Francs de 877 à 879, il meurt à Compiègne en 879 fin.",
    u"second line of the note with a few more words after it",
};

struct Area {
    WidgetHarness h;
    Ref<CI> ci = make<CI>();
    explicit Area(int w) {
        h.place(ci, 10, 10, w, 200);
        ci->setAllowNewLines(true);
        h.focus();
        ci->setLines(kText);
        h.idle();
    }
    int width(const std::u16string& s) const { return FB::getStringWidth(String(s), ci->getFont()); }
    /// The x of the place before column c of row r, in the area, one pixel inside.
    Point at(int r, int c) const {
        return {ci->getInsets().left + width(ci->rowText(r).substr(0, static_cast<size_t>(c))) + 1,
                ci->getInsets().top + r * ci->getRowHeight() + ci->getRowHeight() / 2};
    }
    /// The insertion point to (line, column) as a user gets there: the line's start, then Right.
    void caretTo(int line, int col) {
        ci->setCurrentPos(AN(line, 0));
        for (int i = 0; i < col; ++i) h.key(KeyEvent::VK_RIGHT);
        ASSERT_EQ(ci->getCurrentPos().row, line);
        ASSERT_EQ(ci->getCurrentPos().col, col);
    }
    /// The (line, column) where row r's column c stands.
    AN place(int r, int c) const { return ci->lineAt(AN(r, c)); }
    int rowLen(int r) const { return static_cast<int>(ci->rowText(r).size()); }
    int lastRowOf(int line) const { return ci->firstRowOf(line + 1) - 1; }
    /// The x of row r's column c, and the (line, column) nearest an x on row r.
    int xAt(int r, int c) const { return row_places::xOf(ci->rowText(r), c, ci->getFont()); }
    AN nearest(int r, int x) const { return row_places::nearestPlace(*ci, r, x); }

    /// The text the band shows, read from the window: each character whose middle the band
    /// covers, a blank that runs past the edge when the band reaches the edge, and a line end
    /// when the band covers a blank's width after its row.
    std::u16string shown() {
        const int focus = ci->getFocusColor().getRGB() & 0xffffff;
        const int left = ci->getInsets().left, inner = ci->getLineWidth();
        auto banded = [&](int r, int x) {
            int top = ci->getInsets().top + r * ci->getRowHeight();
            return h.pixel(left + x, top + 1) == focus || h.pixel(left + x, top + ci->getRowHeight() - 2) == focus;
        };
        std::u16string out;
        for (int r = 0; r < ci->getDataSize(); ++r) {
            std::u16string row = ci->rowText(r);
            for (size_t i = 0; i < row.size(); ++i) {
                int x0 = width(row.substr(0, i)), x1 = width(row.substr(0, i + 1));
                bool on = x0 + 1 >= inner ? banded(r, inner - 2) : banded(r, (x0 + std::min(x1, inner)) / 2 - 1);
                if (on) out += kText[static_cast<size_t>(place(r, 0).row)][static_cast<size_t>(place(r, 0).col) + i];
            }
            bool endsLine = r + 1 == ci->getDataSize() || place(r + 1, 0).row != place(r, 0).row;
            int tw = width(row);
            if (endsLine && r + 1 < ci->getDataSize() && tw + 2 < inner && banded(r, tw + 1)) out += u'\n';
        }
        return out;
    }
};

/// The text from a to b ((line, column), a first), lines joined by "\n".
std::u16string between(AN a, AN b) {
    std::u16string out;
    for (int l = a.row; l <= b.row; ++l) {
        const std::u16string& s = kText[static_cast<size_t>(l)];
        size_t from = l == a.row ? static_cast<size_t>(a.col) : 0;
        size_t to = l == b.row ? static_cast<size_t>(b.col) : s.size();
        if (l > a.row) out += u'\n';
        out += s.substr(from, to - from);
    }
    return out;
}

/// The text with [a, b) replaced by t (no line ends in t).
Lines replaced(AN a, AN b, const std::u16string& t) {
    Lines v = kText;
    std::u16string tail = v[static_cast<size_t>(b.row)].substr(static_cast<size_t>(b.col));
    v[static_cast<size_t>(a.row)] = v[static_cast<size_t>(a.row)].substr(0, static_cast<size_t>(a.col)) + t + tail;
    v.erase(v.begin() + a.row + 1, v.begin() + b.row + 1);
    return v;
}

AN earlier(AN a, AN b) {
    return a.row < b.row || (a.row == b.row && a.col <= b.col) ? a : b;
}
AN later(AN a, AN b) {
    return earlier(a, b).row == a.row && earlier(a, b).col == a.col ? b : a;
}

std::string u8(const std::u16string& s) {
    return String(s).toUtf8();
}

/// A selection made by a hand: it leaves the area with a selection and gives the two places
/// (line, column) it should run between, in either order.
struct Case {
    const char* name;
    std::function<std::pair<AN, AN>(Area&)> select;
};

/// The lines set in the area and selected from its start to its end with Ctrl+Home and
/// Shift+Ctrl+End: the text, lines joined by "\n".
std::u16string selectedWhole(Area& a, const Lines& text) {
    a.ci->setLines(text);
    a.h.idle();
    a.h.key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
    a.h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK | InputEvent::SHIFT_MASK);
    std::u16string all;
    for (size_t i = 0; i < text.size(); ++i) all += (i ? u"\n" : u"") + text[i];
    return all;
}

std::vector<Case> cases() {
    auto shiftKey = [](Area& a, int code, int times, int mods = 0) {
        for (int i = 0; i < times; ++i) a.h.key(code, InputEvent::SHIFT_MASK | mods);
    };
    return {
        {"Shift+Right over the end of a shown row",
         [=](Area& a) {
             AN from = a.place(0, a.rowLen(0) - 3);
             a.caretTo(from.row, from.col);
             shiftKey(a, KeyEvent::VK_RIGHT, 5);
             return std::pair{from, AN(from.row, from.col + 5)};
         }},
        {"Shift+Left back over the start of a shown row",
         [=](Area& a) {
             AN from = a.place(1, 2);
             a.caretTo(from.row, from.col);
             shiftKey(a, KeyEvent::VK_LEFT, 6);
             return std::pair{from, AN(from.row, from.col - 6)};
         }},
        {"Shift+Right over a line end",
         [=](Area& a) {
             int n = static_cast<int>(kText[0].size());
             a.caretTo(0, n - 3);
             shiftKey(a, KeyEvent::VK_RIGHT, 6);
             return std::pair{AN(0, n - 3), AN(1, 2)};
         }},
        {"Shift+Left back over a line end, then Shift+Right one back",
         [=](Area& a) {
             a.caretTo(1, 3);
             shiftKey(a, KeyEvent::VK_LEFT, 7);
             shiftKey(a, KeyEvent::VK_RIGHT, 1);
             int n = static_cast<int>(kText[0].size());
             return std::pair{AN(1, 3), AN(0, n - 2)};
         }},
        {"Shift+Down row by row at the caret's x",
         [=](Area& a) {
             a.caretTo(0, 4);
             shiftKey(a, KeyEvent::VK_DOWN, 2);
             return std::pair{AN(0, 4), a.nearest(2, a.xAt(0, 4))};
         }},
        {"Shift+Up row by row over a line end at the caret's x",
         [=](Area& a) {
             int r = a.lastRowOf(0) + 1;
             AN from = a.place(r, 4);
             a.caretTo(from.row, from.col);
             shiftKey(a, KeyEvent::VK_UP, 2);
             return std::pair{from, a.nearest(r - 2, a.xAt(r, 4))};
         }},
        {"Shift+End and Shift+Home of a shown row",
         [=](Area& a) {
             AN from = a.place(1, 3);
             a.caretTo(from.row, from.col);
             shiftKey(a, KeyEvent::VK_END, 1);
             shiftKey(a, KeyEvent::VK_HOME, 1);
             return std::pair{from, a.place(1, 0)};
         }},
        {"Shift+Ctrl+End to the text's end",
         [=](Area& a) {
             a.caretTo(0, 10);
             shiftKey(a, KeyEvent::VK_END, 1, InputEvent::CTRL_MASK);
             return std::pair{AN(0, 10), AN(1, static_cast<int>(kText[1].size()))};
         }},
        {"Shift+Ctrl+Home to the text's start",
         [=](Area& a) {
             a.caretTo(1, 5);
             shiftKey(a, KeyEvent::VK_HOME, 1, InputEvent::CTRL_MASK);
             return std::pair{AN(1, 5), AN(0, 0)};
         }},
        {"a drag down over two row ends in one move",
         [](Area& a) {
             a.h.press(a.at(0, 5).x, a.at(0, 5).y);
             a.h.drag(a.at(2, 3).x, a.at(2, 3).y);
             a.h.release(a.at(2, 3).x, a.at(2, 3).y);
             return std::pair{a.place(0, 5), a.place(2, 3)};
         }},
        {"a drag up over a line end, then Shift+Right",
         [](Area& a) {
             int r = a.lastRowOf(0), c = a.rowLen(r) - 2;
             a.h.press(a.at(r + 1, 4).x, a.at(r + 1, 4).y);
             a.h.drag(a.at(r, c).x + 3, a.at(r, c).y);
             a.h.drag(a.at(r, c).x, a.at(r, c).y);
             a.h.release(a.at(r, c).x, a.at(r, c).y);
             a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
             AN end = a.place(r, c);
             return std::pair{a.place(r + 1, 4), AN(end.row, end.col + 1)};
         }},
    };
}

// Each selection at two widths: the band on screen, the selected text, Ctrl+C, typing over it and
// Ctrl+X all take the same text; the hand's second go on the same area does the same.
TEST(CISelection, ShownCopiedCutAndReplacedTextAreOneAcrossRowsAndLines) {
    std::vector<std::vector<std::u16string>> shownRows;
    for (int w : {150, 260}) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(w));
            Area a(w);
            ASSERT_GE(a.ci->firstRowOf(1), 3) << "the first line shows on three rows or more";
            ASSERT_GE(a.ci->getDataSize() - a.ci->firstRowOf(1), 2) << "the second line on two or more";
            ASSERT_LT(a.width(a.ci->rowText(a.lastRowOf(0))) + 4, a.ci->getLineWidth()) << "its line end shows";
            std::vector<std::u16string> rowsNow;
            for (int r = 0; r < a.ci->getDataSize(); ++r) rowsNow.push_back(a.ci->rowText(r));
            if (shownRows.size() < 2 && (shownRows.empty() || shownRows.back() != rowsNow)) shownRows.push_back(rowsNow);

            for (int go = 0; go < 2; ++go) {
                SCOPED_TRACE(go == 0 ? "typing replaces" : "Ctrl+X cuts");
                a.ci->setLines(kText);
                a.h.idle();
                auto [p, q] = c.select(a);
                if (::testing::Test::HasFatalFailure()) return;
                AN s = earlier(p, q), e = later(p, q);
                const std::u16string want = between(s, e);
                ASSERT_GE(want.size(), 2u);
                EXPECT_EQ(u8(a.ci->getHilitedString().str()), u8(want)) << "selected";
                EXPECT_EQ(u8(a.shown()), u8(want)) << "shown";
                a.h.setClipboard(String(""));
                a.h.key(67, InputEvent::CTRL_MASK);
                EXPECT_EQ(u8(a.h.clipboard().str()), u8(want)) << "copied";
                if (go == 0) {
                    a.h.type(u"Q");
                    EXPECT_EQ(a.ci->lines(), replaced(s, e, u"Q")) << "replaced";
                    EXPECT_EQ(a.ci->getCurrentPos().row, s.row);
                    EXPECT_EQ(a.ci->getCurrentPos().col, s.col + 1);
                } else {
                    a.h.setClipboard(String(""));
                    a.h.key(88, InputEvent::CTRL_MASK);
                    EXPECT_EQ(u8(a.h.clipboard().str()), u8(want)) << "cut to the clipboard";
                    EXPECT_EQ(a.ci->lines(), replaced(s, e, u"")) << "cut";
                    a.h.key(86, InputEvent::CTRL_MASK);
                    EXPECT_EQ(a.ci->lines(), kText) << "pasted back where it was cut";
                }
                EXPECT_FALSE(a.ci->hasSelection());
                EXPECT_TRUE(shownAsFresh(a.h, "ci-selection"));
            }
        }
    }
    ASSERT_EQ(shownRows.size(), 2u);
    EXPECT_NE(shownRows[0], shownRows[1]) << "the two widths wrap the text differently";
}

// A selection shrinks from the end that moves: Shift+Right over a row end and back again leaves
// nothing selected and the insertion point where it started; a selection shown while the width
// changes is shown anew over the same text.
TEST(CISelection, ASelectionGoesBackAndKeepsItsTextWhenTheRowsWrapAnew) {
    Area a(150);
    AN from = a.place(0, a.rowLen(0) - 2);
    a.caretTo(from.row, from.col);
    for (int i = 0; i < 4; ++i) a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    for (int i = 0; i < 4; ++i) a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    EXPECT_FALSE(a.ci->hasSelection());
    EXPECT_EQ(a.ci->getCurrentPos().col, from.col);
    a.caretTo(0, 0);
    EXPECT_FALSE(a.h.keyDown(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK)) << "nothing to grow: the key goes on";
    a.h.keyUp(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    EXPECT_FALSE(a.ci->hasSelection());

    a.caretTo(0, 20);
    for (int i = 0; i < 40; ++i) a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    const std::u16string want = kText[0].substr(20, 40);
    ASSERT_EQ(u8(a.ci->getHilitedString().str()), u8(want));
    a.ci->setSize(260, 200);
    a.h.idle();
    EXPECT_EQ(u8(a.ci->getHilitedString().str()), u8(want)) << "the same text after the new wrap";
    EXPECT_EQ(u8(a.shown()), u8(want));
    a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(u8(a.ci->getHilitedString().str()), u8(kText[0].substr(20, 41))) << "grows from the moving end";
}

// A note of 100,000 lines and a line of 30,000 letters without a blank: Shift+Ctrl+End from the
// start selects all of it, Ctrl+C copies it whole, Ctrl+X leaves one empty line, Ctrl+V gives it
// back; Shift+Left and Shift+Right along the long line cross its shown rows one place a key.
TEST(CISelection, AHugeNoteIsSelectedCopiedCutAndPastedWhole) {
    Area a(150);
    Lines many(100000, u"line of a long note");
    many.push_back(std::u16string(30000, u'm'));
    const std::u16string all = selectedWhole(a, many);
    a.h.key(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.h.clipboard().str().size(), all.size());
    EXPECT_TRUE(a.h.clipboard().str() == all) << "copied whole";
    a.h.key(88, InputEvent::CTRL_MASK);
    EXPECT_EQ(a.ci->lines(), Lines{u""}) << "cut whole";
    a.h.key(86, InputEvent::CTRL_MASK);
    EXPECT_TRUE(a.ci->lines() == many) << "pasted back whole";

    int last = static_cast<int>(many.size()) - 1;
    a.ci->setCurrentPos(AN(last, 20000));
    int row = a.ci->getCaretRow();
    for (int i = 0; i < 300; ++i) a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    EXPECT_GT(a.ci->getCaretRow(), row + 1) << "over several shown rows";
    EXPECT_EQ(a.ci->getHilitedString().str(), std::u16string(300, u'm'));
    for (int i = 0; i < 600; ++i) a.h.key(KeyEvent::VK_LEFT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(a.ci->getHilitedString().str(), std::u16string(300, u'm')) << "back past the anchor";
    EXPECT_EQ(a.ci->getCurrentPos().col, 19700);
}

// The text viewer's rows are its lines: Shift+Right and Shift+Down run over a row's end and
// Shift+Up back, as its insertion point goes (Up and Down at the x where they began).
TEST(CISelection, TheViewerSelectsOverItsRowEndsToo) {
    WidgetHarness h;
    auto cv = make<CV>();
    h.place(cv, 10, 10, 200, 100);
    auto rows = make<BH>();
    for (const char* s : {"first row", "second", "third row"}) rows->add(String(s));
    cv->setChars(*rows);
    h.focus();
    cv->setCurrentPos(AN(0, 7));
    for (int i = 0; i < 4; ++i) h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
    EXPECT_EQ(cv->getHilitedString().str(), u"ow\ns");
    const int x = row_places::xOf(u"second", 1, cv->getFont());
    auto column = [&](const std::u16string& row) {
        return static_cast<size_t>(row_places::nearestColumn(row, x, cv->getFont(), false));
    };
    h.key(KeyEvent::VK_DOWN, InputEvent::SHIFT_MASK);
    EXPECT_EQ(cv->getHilitedString().str(), u"ow\nsecond\n" + std::u16string(u"third row").substr(0, column(u"third row")));
    h.key(KeyEvent::VK_UP, InputEvent::SHIFT_MASK);
    EXPECT_EQ(cv->getHilitedString().str(), u"ow\ns") << "back up at the same x";
    h.key(KeyEvent::VK_UP, InputEvent::SHIFT_MASK);
    const size_t first = column(u"first row");
    ASSERT_LT(first, 7u);
    EXPECT_EQ(cv->getHilitedString().str(), std::u16string(u"first row").substr(first, 7 - first))
        << "and again, over the anchor";
}

// Every GEDCOM file of the test data, its lines as a note at a narrow width: Shift+Ctrl+End from
// the start selects the whole text, and two places over each of its first 300 shown row ends (a
// wrapped row's end or a line's end) select the two characters or the character and the line end.
TEST(CISelection, EveryTestGedcomFileSelectsWholeAndOverItsRowEnds) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(STIRPOLA_TEST_DATA) + "/gedcom")) {
        if (entry.path().extension() != ".ged") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        Lines text;
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            text.push_back(String::fromUtf8(l).str());
        }
        Area a(150);
        EXPECT_TRUE(a.ci->getHilitedString().str() == selectedWhole(a, text)) << "the whole text";
        int checked = 0;
        for (int r = 0; r + 1 < a.ci->getDataSize() && checked < 300; ++r) {
            AN next = a.place(r + 1, 0);
            if (a.rowLen(r) == 0 || next.col == 1) continue;
            AN end = a.place(r, a.rowLen(r));
            const std::u16string& line = text[static_cast<size_t>(end.row)];
            std::u16string want = next.row == end.row ? line.substr(static_cast<size_t>(end.col) - 1, 2)
                                                      : line.substr(line.size() - 1) + u"\n";
            // A letter beyond the 16-bit range is one place.
            if (want.size() == 2 && want[0] >= 0xDC00 && want[0] <= 0xDFFF) continue;
            a.ci->selectNone();
            a.ci->setCurrentPos(AN(end.row, end.col - 1));
            a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
            a.h.key(KeyEvent::VK_RIGHT, InputEvent::SHIFT_MASK);
            if (a.ci->getHilitedString().str() != want) {
                ADD_FAILURE() << "row " << r << ": " << u8(a.ci->getHilitedString().str()) << " for " << u8(want);
                break;
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
    EXPECT_GE(files, 10);
}

}  // namespace

// tests/toolkit/text/caret_row_view_test.cpp - the caret's row stays in view of a text area in its scroll
// pane after typing, Return, a paste, deletion and a change of the font step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;

namespace {

// A notes editor sized to show ten lines of its text area, focused, at a font step.
struct TenLines {
    WidgetHarness h{520, 420};
    Ref<ED> ed = make<ED>(true, String("List of Conditions"), 4, nullptr);
    CI* ci = ed->getCI();
    explicit TenLines(int step) {
        dynamic_cast<AH&>(*h.rootPane()->getIH()).setFonts(step);
        ci->setSizingLines(10);
        ci->setAllowNewLines(true);
        h.place(ed, 10, 10, 400, 100);
        Dimension d = ed->getPreferredSize();
        ed->setBounds(10, 10, 400, d.height);
        h.retheme();
        ci->requestFocus();
        h.idle();
    }
    // The whole of the caret's row lies inside the portal's inner area.
    ::testing::AssertionResult caretRowShows() {
        h.idle();
        int rh = ci->getRowHeight(), r = ci->getCaretRow();
        int top = ci->getInsets().top + r * rh + ci->getY();
        AA* p = ed->getPortal();
        Insets in = p->getInsets();
        int inner = p->getHeight() - in.top - in.bottom;
        if (top >= 0 && top + rh <= inner) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "row " << r << " at " << top << ".." << top + rh << ", the view shows 0.."
                                             << inner << " (rows " << ci->getFirstShowingRow() << " to "
                                             << ci->getLastShowingRow() << ")";
    }
};

}  // namespace

// Typing "Condition 1" to "Condition 12", each with Return, into a ten-line area: after every
// line the caret's row shows, at the default and the largest font step.
TEST(CaretRow, TypingPastTheLastVisibleLineKeepsTheCaretsRowInView) {
    for (int step : {0, 6}) {
        SCOPED_TRACE("step " + std::to_string(step));
        TenLines t(step);
        for (int i = 1; i <= 12; ++i) {
            SCOPED_TRACE("Condition " + std::to_string(i));
            std::u16string line = u"Condition " + String(std::to_string(i)).str();
            t.h.type(line);
            EXPECT_TRUE(t.caretRowShows()) << "typed";
            t.h.type(u"\n");
            EXPECT_TRUE(t.caretRowShows()) << "Return";
        }
        EXPECT_EQ(t.ci->getCurrentPos().row, 12);
        EXPECT_GT(t.ci->getDataSize(), 10);
    }
}

// Other edits that move the caret past the view: a paste of many lines, typing that wraps onto
// a new row, Backspace joining rows back up at the top of a scrolled view, and a larger font
// step with the caret on the last line.
TEST(CaretRow, PasteWrapDeletionAndAFontStepKeepTheCaretsRowInView) {
    for (int step : {0, 6}) {
        SCOPED_TRACE("step " + std::to_string(step));
        {
            TenLines t(step);
            std::string many;
            for (int i = 1; i <= 30; ++i) many += "Condition " + std::to_string(i) + "\n";
            t.h.setClipboard(String(many));
            t.h.key(86 /* V */, InputEvent::CTRL_MASK);
            EXPECT_EQ(t.ci->getCurrentPos().row, 30);
            EXPECT_TRUE(t.caretRowShows()) << "paste";
            // Back to the first rows, then Backspace at the start of a row that the view
            // scrolled past: the joined row shows.
            t.ci->setFirstShowingRow(25);
            t.ci->setCurrentPos(AN(3, 0));
            t.h.type(u"\b");
            EXPECT_TRUE(t.caretRowShows()) << "backspace";
        }
        {
            TenLines t(step);
            for (int i = 0; i < 9; ++i) t.h.type(u"line\n");
            std::u16string words;
            for (int i = 0; i < 40; ++i) words += u"word ";
            t.h.type(words);
            EXPECT_GT(t.ci->getCaretRow(), 9) << "the typing is shown wrapped";
            EXPECT_EQ(t.ci->getCurrentPos().row, 9) << "on one line";
            EXPECT_TRUE(t.caretRowShows()) << "wrap";
        }
    }
    TenLines t(0);
    for (int i = 0; i < 10; ++i) t.h.type(u"Condition\n");
    ASSERT_TRUE(t.caretRowShows());
    dynamic_cast<AH&>(*t.h.rootPane()->getIH()).setFonts(6);
    t.h.retheme();
    EXPECT_TRUE(t.caretRowShows()) << "a larger font step";
}

// An entry field keeps the caret's column in view: typing past its right edge, a paste, Backspace
// at the left edge of a scrolled text, and a larger font step with the caret at the end.
TEST(CaretRow, AnEntryFieldKeepsTheCaretsColumnInView) {
    WidgetHarness h(420, 200);
    auto cg = h.place(make<CG>(), 10, 10, 160, 24);
    h.focus(cg.get());
    auto inView = [&] {
        h.idle();
        // The caret's place in the text, less what is scrolled off at the left, lies inside the
        // field's text width (the field pins a caret past it to the edge, away from its text).
        Insets in = cg->getInsets();
        int p = cg->getInsertPos(), s = cg->getScrollPos();
        int x = (p > 0 ? cg->tabAt(p - 1) : 0) - (s > 0 ? cg->tabAt(s - 1) : 0);
        int width = cg->getWidth() - in.left - in.right - 2;
        return ::testing::AssertionResult(s <= p && x <= width)
               << "caret at " << x << " of " << width << ", scrolled to " << s << ", caret after " << p;
    };
    h.type(u"Bourbon, Marie-Therese of the parish of Saint-Germain");
    EXPECT_TRUE(inView()) << "typing";
    h.setClipboard(String(" and of the parish of Saint-Sulpice in Paris"));
    h.key(86 /* V */, InputEvent::CTRL_MASK);
    EXPECT_EQ(cg->getInsertPos(), cg->getText().length());
    EXPECT_TRUE(inView()) << "paste";
    // A click before the first character shown, then Backspace: the caret would be left of the
    // view.
    ASSERT_GT(cg->getScrollPos(), 0);
    h.click(cg->getInsets().left + 1, 12, 1, InputEvent::BUTTON1_MASK, cg.get());
    ASSERT_EQ(cg->getInsertPos(), cg->getScrollPos());
    h.type(u"\b");
    EXPECT_TRUE(inView()) << "backspace";
    h.key(KeyEvent::VK_END);
    ASSERT_TRUE(inView());
    dynamic_cast<AH&>(*h.rootPane()->getIH()).setFonts(6);
    h.retheme();
    cg->repaintDirect();
    EXPECT_TRUE(inView()) << "a larger font step";
    h.type(u"x");
    EXPECT_TRUE(inView()) << "typing on";
}

// A notes editor's line wider than its box (set before the box had its width, as a loaded
// file's notes are) is shown wrapped within the box once it has its width: every row fits,
// End puts the caret at the line's end on its last row, a click below the text puts it at the
// text's end and one past a row's end at that row's end, typing there adds to the line where
// the caret shows, and the line stays one line; at both font steps, the picture as a fresh
// paint draws it.
TEST(CaretRow, ALongLineIsShownWrappedAndTheCaretGoesWhereItPoints) {
    const std::u16string note = u"Genealogie faisant le lien avec les Ducs, Princes et Rois de Bretagne";
    for (int step : {0, 6}) {
        SCOPED_TRACE("step " + std::to_string(step));
        WidgetHarness h(420, 200);
        dynamic_cast<AH&>(*h.rootPane()->getIH()).setFonts(step);
        auto ed = make<ED>(true, String("File Notes"), 3, nullptr);
        ed->setText(String(note));
        CI* ci = ed->getCI();
        h.place(ed, 10, 10, 220, 160);
        ASSERT_EQ(ci->getLineCount(), 1) << "one line, as it was set";
        ASSERT_GT(ci->getDataSize(), 1) << "shown on more than one row";
        Font f = ci->getFont();
        Insets in = ci->getInsets();
        for (int r = 0; r < ci->getDataSize(); ++r) {
            std::u16string row = ci->rowText(r);
            while (!row.empty() && row.back() == u' ') row.pop_back();
            EXPECT_LE(FB::getStringWidth(String(row), f), ci->getLineWidth()) << "row " << r << " drawn whole";
        }
        h.click(in.left + 4, in.top + 4, 1, InputEvent::BUTTON1_MASK, ci);
        h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        EXPECT_EQ(ci->getCurrentPos().col, static_cast<int>(note.size())) << "Ctrl+End: the text's end";
        EXPECT_EQ(ci->getCurrentPos().row, 0);
        EXPECT_TRUE(shownAsFresh(h, "text-area-end-step" + std::to_string(step)));
        writeForViewing(h.snapshot(), "text-area-end-step" + std::to_string(step) + ".png");
        // Below the last row, then past the end of the first row.
        int rh = ci->getRowHeight();
        h.click(in.left + 10, in.top + rh * (ci->getDataSize() + 1) + rh / 2, 1, InputEvent::BUTTON1_MASK, ci);
        EXPECT_EQ(ci->getCurrentPos().col, static_cast<int>(note.size())) << "below the text: its end";
        h.click(ci->getWidth() - in.right - 2, in.top + rh / 2, 1, InputEvent::BUTTON1_MASK, ci);
        int firstEnd = ci->rowAt(AN(0, 0)).row == 0 ? static_cast<int>(ci->rowText(0).size()) : 0;
        EXPECT_EQ(ci->getCurrentPos().col, firstEnd) << "past the first row's end: that row's end";
        h.key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        h.type(u"X");
        EXPECT_EQ(ci->lines(), std::vector<std::u16string>{note + u"X"}) << "typed at the end, nowhere else";
        EXPECT_TRUE(shownAsFresh(h, "text-area-typed-step" + std::to_string(step)));
    }
}

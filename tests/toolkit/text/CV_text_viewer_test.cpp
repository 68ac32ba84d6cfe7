// tests/toolkit/text/CV_text_viewer_test.cpp - text viewer rows, search, jumps, sorting, keys and the owner's
// sort switch.
#include "toolkit/text/CV_text_viewer.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/composites/EM_scroll_pane.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
Ref<BH> lines(std::initializer_list<const char*> l) {
    auto h = make<BH>();
    for (const char* s : l) h->add(String(s));
    return h;
}
// Copies the rows out as plain strings, so that a whole view can be compared at once and a later
// sort does not alter the result.
std::vector<std::u16string> rows(CV& cv) {
    std::vector<std::u16string> out;
    for (int i = 0; i < cv.getDataSize(); ++i) out.push_back(String::fromChars(cv.getChars(i)).str());
    return out;
}
}  // namespace

TEST(CV, SearchJumpAndSort) {
    WidgetHarness h;
    auto cv = make<CV>();
    auto em = make<EM>(cv, false, true, EM::BOTH);
    h.place(em, 10, 10, 280, 150);
    cv->setChars(*lines({"delta ab ab", "alpha", "émile", "charlie ab", "bravo"}));
    // Each call goes on from the last match: row 0 at column 6, row 0 at column 9, row 3 at column
    // 8, then nothing. The returned value is the row alone, which is why the first two calls give
    // the same 0.
    EXPECT_EQ(cv->searchFor(String("ab").toCharArray()), 0);
    EXPECT_EQ(cv->searchFor(String("ab").toCharArray()), 0) << "again in the same row, right of the first";
    EXPECT_EQ(cv->searchFor(String("ab").toCharArray()), 3);
    EXPECT_EQ(cv->searchFor(String("ab").toCharArray()), -1);
    EXPECT_EQ(cv->searchFor(String("ab").toCharArray()), -1) << "no wrap to the top";
    // The search has run past the last match and does not wrap, so it must be set back to the top
    // before "alpha" in row 1 can be found.
    cv->resetSearch(0, 0);
    EXPECT_EQ(cv->searchFor(String("alpha").toCharArray()), 1);
    EXPECT_EQ(cv->searchFor(CharArray(0)), -1) << "an empty text never matches";

    // The jump makes the row current and also highlights the whole of it.
    cv->positionTo(3);
    EXPECT_EQ(cv->getHilitedString().str(), u"charlie ab");
    EXPECT_EQ(cv->getCurrentRow(), 3);

    cv->sort();
    EXPECT_EQ(rows(*cv),
              (std::vector<std::u16string>{u"alpha", u"bravo", u"charlie ab", u"delta ab ab", u"émile"}));
    // The keys compared are "ravo", "mile", "lpha", "harlie ab" and "elta ab ab"; the é counts as
    // one column. The -1 stands for no end column, so the key runs to the end of the row.
    cv->sort(CV::DESCENDING, 1, -1);
    EXPECT_EQ(rows(*cv),
              (std::vector<std::u16string>{u"bravo", u"émile", u"alpha", u"charlie ab", u"delta ab ab"}))
        << "by the rest of each row from column 1, descending";
    EXPECT_TRUE(em->getSortButton()->isEnabled());
    cv->setChars(BH());
    h.idle();
    EXPECT_EQ(rows(*cv), std::vector<std::u16string>{u""}) << "an empty list leaves one empty row";
    EXPECT_EQ(errorText([&] { cv->add(make<CV>()); }), "CV cannot have children");
}

TEST(CV, KeysMoveAndSelectButNeverEdit) {
    WidgetHarness h;
    auto cv = h.place(make<CV>(), 10, 10, 280, 150);
    cv->setChars(*lines({"a much longer first row", "short"}));
    h.focus();
    h.key(KeyEvent::VK_END);
    EXPECT_EQ(cv->getCurrentPos().row, 1);
    EXPECT_EQ(cv->getCurrentPos().col, 5) << "plain End: the end of the last row";
    h.key(KeyEvent::VK_HOME);
    EXPECT_EQ(cv->getCurrentPos().row, 0);
    EXPECT_EQ(cv->getCurrentPos().col, 0);
    // With Shift, End stays in the row: from (0, 0) it selects row 0 only, where plain End went on
    // to the last row.
    h.key(KeyEvent::VK_END, InputEvent::SHIFT_MASK);
    EXPECT_EQ(cv->getHilitedString().str(), u"a much longer first row");
    h.type(u"xyz");
    h.key(KeyEvent::VK_DELETE);
    EXPECT_EQ(rows(*cv)[0], u"a much longer first row");
    // Ctrl+C, as 67 is the key code of C. The copy also shows that the selection outlived the
    // typing and the Delete above.
    h.keyDown(67, InputEvent::CTRL_MASK);
    h.keyUp(67, InputEvent::CTRL_MASK);
    EXPECT_EQ(h.clipboard().str(), u"a much longer first row");
    h.keyDown(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    h.keyUp(KeyEvent::VK_A, InputEvent::CTRL_MASK);
    EXPECT_FALSE(cv->hasSelection()) << "Ctrl+A with a selection clears it";
}

TEST(CV, ALongReportScrollsToTheEndAndBack) {
    WidgetHarness h;
    auto cv = make<CV>();
    auto em = make<EM>(cv, false, true);
    h.place(em, 10, 10, 280, 150);
    // The 20000 given here is room and not rows; the loop adds the rows, so the last one has index
    // 19999.
    auto big = make<BH>(20000);
    for (int i = 0; i < 20000; ++i) big->add(String("report line ") + String::valueOf(i));
    cv->setCharsNoCopy(*big);
    h.idle();
    h.focus(cv.get());
    h.key(KeyEvent::VK_END);
    EXPECT_EQ(cv->getCurrentPos().row, 19999);
    EXPECT_TRUE(cv->isRowShowing(19999)) << "the last row is shown";
    h.key(KeyEvent::VK_HOME);
    // The viewer itself is moved inside the scroll pane, so y = 0 means that it is scrolled to the
    // top.
    EXPECT_EQ(cv->getY(), 0);
    EXPECT_TRUE(cv->isRowShowing(0));
}

// Loads the same 20000 rows into three views, one in a single call and two in steps, and takes the
// first as the measure for the others: rows, size, position, search and sorting must all come out
// the same.
TEST(CV, RowsTakenInPartsAsAtOnce) {
    WidgetHarness h;
    auto big = make<BH>(20000);
    for (int i = 0; i < 20000; ++i) big->add(String(i % 7 ? "line " : "zeta ") + String::valueOf(i));
    // Row 17000 is widest and comes late, so a width taken from the early parts alone would be too
    // small. Since 17000 % 7 is 4, it replaces a "line" row and no "zeta" row.
    big->set(17000, String("the widest line of all, far into the last parts").toCharArray());
    struct View {
        Ref<CV> cv = make<CV>();
        Ref<EM> em = make<EM>(cv, false, true, EM::BOTH);
    };
    // once: setCharsNoCopy; parts: setCharsNoCopyPart; taken: takeRowsPart of a list given up.
    View once, parts, taken;
    h.place(once.em, 10, 10, 280, 150);
    h.place(parts.em, 300, 10, 280, 150);
    h.place(taken.em, 10, 170, 280, 150);
    // Each case: what happens to the view in parts between two calls (to the other before its
    // one call).
    const std::pair<const char*, std::function<void(CV&)>> cases[] = {
        {"nothing", [](CV&) {}},
        {"another font", [](CV& cv) { cv.setFont(Font("Monospaced", Font::BOLD, 20)); }},
    };
    for (const auto& [what, between] : cases) {
        SCOPED_TRACE(what);
        for (View* v : {&once, &parts, &taken}) {
            // The views are used again for each case, so each starts from the same two old rows.
            // The search leaves its position at row 1, which the new rows must not inherit.
            v->cv->setChars(*lines({"old", "rows"}));
            v->cv->searchFor(String("rows").toCharArray());
        }
        // The single load has no gap between calls, so the change is made before it; in this way
        // all three views end with the same font.
        between(*once.cv);
        once.cv->setCharsNoCopy(*big);
        for (bool take : {false, true}) {
            SCOPED_TRACE(take ? "taken" : "parts");
            View& v = take ? taken : parts;
            // The view keeps the list it takes, so it gets a list of its own. Its rows are the
            // arrays of big, which the other views go on using.
            auto given = make<BH>(big->size());
            given->appendNoCopy(*big);
            // One fill object serves all the calls of a load, as it carries the progress from one
            // call to the next; each load starts with a new one.
            TextRowsFill f;
            // Counts the finishing call too: two unfinished calls take it from 1 to 3, and the
            // last call returns true without entering the loop.
            int calls = 1;
            const auto now = std::chrono::steady_clock::now;
            // Each call gets the present moment as its time, so the work is spread over several
            // calls instead of ending in the first.
            while (!(take ? v.cv->takeRowsPart(f, given, now()) : v.cv->setCharsNoCopyPart(f, *big, now()))) {
                // True after the first unfinished call only, so the font changes once, with part
                // of the rows already taken in.
                if (calls++ == 1) between(*v.cv);
                ASSERT_EQ(rows(*v.cv), (std::vector<std::u16string>{u"old", u"rows"}))
                    << "the old rows until the last call";
            }
            EXPECT_GE(calls, 3);
            if (take) {
                EXPECT_EQ(&v.cv->getBH(), given.get()) << "the list given is the view's rows";
            }
        }
        h.idle();
        const CharArray widest = String("widest").toCharArray();
        // The search runs before getSearchRow() is read, as declarators are evaluated from left to
        // right. The other views are searched once each as well, so that their search rows can be
        // compared.
        const int widestAt = once.cv->searchFor(widest), searchRow = once.cv->getBH().getSearchRow();
        for (View* v : {&parts, &taken}) {
            CV& cv = *v->cv;
            EXPECT_EQ(rows(cv), rows(*once.cv));
            EXPECT_EQ(cv.getPreferredSize(), once.cv->getPreferredSize()) << "the widest row measured";
            EXPECT_EQ(cv.getCurrentPos().row, once.cv->getCurrentPos().row);
            EXPECT_EQ(cv.getCurrentRow(), once.cv->getCurrentRow());
            EXPECT_EQ(v->em->getSortButton()->isEnabled(), once.em->getSortButton()->isEnabled());
            EXPECT_EQ(cv.searchFor(widest), widestAt);
            EXPECT_EQ(cv.getBH().getSearchRow(), searchRow);
            // Compares the arrays themselves and not their characters, so a copied row would fail
            // here.
            EXPECT_TRUE(big->get(5).same(cv.getBH().get(5))) << "the caller's arrays shared";
        }
        // Sorted (as the report window's sort dialog does: some columns of the inner rows), then
        // searched again from the top.
        for (View* v : {&once, &parts, &taken}) {
            v->cv->sort(CV::DESCENDING, 0, 3, 3, 19990);
            v->cv->resetSearch(0, 0);
        }
        const CharArray zeta = String("zeta").toCharArray();
        const int zetaAt = once.cv->searchFor(zeta);
        EXPECT_EQ(rows(*once.cv)[4].substr(0, 4), u"zeta") << "descending: the zeta rows first";
        for (View* v : {&parts, &taken}) {
            // Thousands of rows are equal in the columns sorted by, so this also checks that ties
            // fall in the same order in each view.
            EXPECT_EQ(rows(*v->cv), rows(*once.cv)) << "sorted alike";
            EXPECT_EQ(v->cv->searchFor(zeta), zetaAt);
        }
    }
    // An empty list taken shows one empty row, as an empty list copied.
    once.cv->setCharsNoCopy(*make<BH>());
    TextRowsFill f;
    EXPECT_TRUE(taken.cv->takeRowsPart(f, make<BH>(), std::chrono::steady_clock::now()));
    EXPECT_EQ(rows(*taken.cv), rows(*once.cv));
    EXPECT_EQ(rows(*taken.cv), std::vector<std::u16string>{u""});
    EXPECT_EQ(taken.em->getSortButton()->isEnabled(), once.em->getSortButton()->isEnabled());
}

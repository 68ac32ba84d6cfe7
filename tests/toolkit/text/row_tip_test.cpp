// tests/toolkit/text/row_tip_test.cpp - the tip of a row a list cuts: when it comes, when it goes, that
// what it covered is drawn again, and that it fits the window whatever the row's width.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;

namespace {

const std::string kWide = "000168  Elisabeth Juliane Friederica  D.O.B. 1726, Leipzig";

// A narrow list whose row 1 is cut, in a scroll pane, with a button to its right that the tip
// of row 1 runs over.
struct TipRoom {
    WidgetHarness h{320, 200};
    Ref<CD> cd = make<CD>();
    Ref<EM> em;
    Ref<CP> button = make<CP>(String("Add a Person"), 1, u'A', true);
    explicit TipRoom(int rows, const std::string& cut = kWide) {
        for (int i = 0; i < rows; ++i) cd->addNoShow(String(i == 1 ? cut : "row " + std::to_string(i)));
        h.place(button, 150, 40, 140, 30);
        em = h.place(make<EM>(cd, false, true), 10, 10, 130, 150);
        h.idle();
    }
    int rowY(int r) const { return cd->getInsets().top + r * cd->getRowHeight() + cd->getRowHeight() / 2; }
    /// The pointer moved onto row r and resting there until its tip is due.
    void restOn(int r, int x = 20) {
        h.move(x + 1, rowY(r), 0, cd.get());
        h.move(x, rowY(r), 0, cd.get());
        h.advance(CD::TIPDELAY);
    }
};

struct Leave {
    const char* name;
    int rows;  // the list's rows: few leave an empty part below them, many let it scroll
    std::function<void(TipRoom&)> act;
};

}  // namespace

// The tip goes the moment the pointer leaves its row or the list scrolls, whichever way, and the
// window then shows everything the tip covered (the list, the button, the bare pane) as a fresh
// paint does; no tip comes back without a move of the pointer.
TEST(RowTip, GoesWithThePointerOrTheScrollAndLeavesNothingDrawn) {
    const std::vector<Leave> ways = {
        {"another row", 4, [](TipRoom& t) { t.h.move(20, t.rowY(2), 0, t.cd.get()); }},
        {"an empty part of the list", 4, [](TipRoom& t) { t.h.move(20, t.rowY(4) + 2 * t.cd->getRowHeight(), 0, t.cd.get()); }},
        {"out of the list", 4, [](TipRoom& t) { t.h.move(10, 10, 0, t.button.get()); }},
        {"out of the window", 4, [](TipRoom& t) { t.h.leaveWindow(); }},
        {"a wheel turn", 40, [](TipRoom& t) { t.h.wheel(20, t.rowY(1), 1, 0, 0, t.cd.get()); }},
    };
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.name);
        TipRoom t(way.rows);
        t.restOn(1);
        AA* tip = t.cd->rowTip();
        ASSERT_NE(tip, nullptr);
        Point at = t.h.origin(tip);
        ASSERT_GT(at.x + tip->getWidth(), t.h.origin(t.button.get()).x) << "the tip runs over the button";
        way.act(t);
        EXPECT_EQ(t.cd->rowTip(), nullptr);
        EXPECT_TRUE(shownAsFresh(t.h, std::string("row-tip-gone-") + way.name));
        t.h.advance(2 * CD::TIPDELAY);
        EXPECT_EQ(t.cd->rowTip(), nullptr) << "none comes back by itself";
    }
}

// The tip waits for the pointer to rest on the row; it never comes for the row under a pointer
// that has not moved since it came into the window (a box closed over the list leaves it there),
// and comes once that pointer moves and rests.
TEST(RowTip, ComesOnlyAfterTheHandMovedAndRested) {
    TipRoom t(4);
    CD* cd = t.cd.get();
    t.h.move(21, t.rowY(0), 0, cd);
    t.h.move(20, t.rowY(1), 0, cd);
    EXPECT_EQ(cd->rowTip(), nullptr) << "not at once";
    EXPECT_TRUE(cd->tipPending());
    t.h.advance(CD::TIPDELAY / 2);
    t.h.move(24, t.rowY(1), 0, cd);
    t.h.advance(CD::TIPDELAY - 10);
    EXPECT_EQ(cd->rowTip(), nullptr) << "a move on the row starts the rest again";
    t.h.advance(10);
    ASSERT_NE(cd->rowTip(), nullptr);
    EXPECT_EQ(t.h.origin(cd->rowTip()).y, t.h.origin(cd).y + cd->getInsets().top + 2 * cd->getRowHeight())
        << "just below the row";
    t.restOn(0);
    EXPECT_EQ(cd->rowTip(), nullptr) << "a row shown whole has none";

    // The pointer left for a box and stands over row 1 when the window has it again.
    t.h.leaveWindow();
    t.h.move(30, t.rowY(1), 0, cd);
    EXPECT_FALSE(cd->tipPending()) << "no tip waits for a row the hand did not move to";
    t.h.advance(2 * CD::TIPDELAY);
    EXPECT_EQ(cd->rowTip(), nullptr);
    EXPECT_TRUE(shownAsFresh(t.h, "row-tip-window-entered"));
    t.h.move(31, t.rowY(1), 0, cd);
    t.h.advance(CD::TIPDELAY);
    EXPECT_NE(cd->rowTip(), nullptr) << "the hand moved and rested";

    // A wait cut short by the pointer leaving shows nothing later.
    t.restOn(2);
    t.h.move(20, t.rowY(1), 0, cd);
    t.h.move(10, 10, 0, t.button.get());
    t.h.advance(2 * CD::TIPDELAY);
    EXPECT_EQ(cd->rowTip(), nullptr);
}

// The pointer brought onto the cut row in one motion from outside the list, from the button
// beside it or from the bare window: the tip comes after the rest, as for any motion onto the row.
TEST(RowTip, ComesAfterTheRestForARowReachedInOneMotionFromOutside) {
    const std::vector<Leave> froms = {
        {"the button", 4, [](TipRoom& t) { t.h.move(10, 10, 0, t.button.get()); }},
        {"the bare window", 4, [](TipRoom& t) { t.h.move(300, 190, 0, t.h.content()); }},
    };
    for (const Leave& from : froms) {
        SCOPED_TRACE(from.name);
        TipRoom t(from.rows);
        from.act(t);
        t.h.move(20, t.rowY(1), 0, t.cd.get());
        EXPECT_TRUE(t.cd->tipPending()) << "the wait starts";
        t.h.advance(CD::TIPDELAY - 10);
        EXPECT_EQ(t.cd->rowTip(), nullptr) << "not before the rest";
        t.h.advance(10);
        EXPECT_NE(t.cd->rowTip(), nullptr);
        t.h.move(10, 10, 0, t.button.get());
        EXPECT_TRUE(shownAsFresh(t.h, std::string("row-tip-from-") + from.name));
    }
}

// The pointer brought onto the cut row in one motion from outside the window, as the display
// tells it (the window's enter, then a motion at the row): from the bare screen or another
// program's window after it left, or another window of this one. The tip comes after the rest.
TEST(RowTip, ComesForARowReachedInOneMotionFromOutsideTheWindow) {
    const std::vector<Leave> froms = {
        {"the bare screen, after the pointer left the window", 4, [](TipRoom& t) {
             t.h.move(300, 190, 0, t.h.content());
             vexomir::HeadlessScreen::pointerLeaves(*t.h.frame());
             t.h.idle();
         }},
        {"another window, the pointer seen there last", 4, [](TipRoom& t) {
             t.h.move(300, 190, 0, t.h.content());
             vexomir::HeadlessScreen::pointerLeaves(*t.h.frame());
             t.h.idle();
             // Elsewhere on the screen, in a window of its own.
             auto other = make<AC>();
             other->setBounds(700, 500, 200, 100);
             other->setVisible(true);
             t.h.idle();
             vexomir::HeadlessScreen::pointerEnters(*other, 50, 50);
             vexomir::HeadlessScreen::pointerLeaves(*other);
             t.h.idle();
             other->dispose();
             t.h.idle();
         }},
    };
    for (const Leave& from : froms) {
        SCOPED_TRACE(from.name);
        TipRoom t(from.rows);
        from.act(t);
        Point row = t.h.origin(t.cd.get());
        vexomir::HeadlessScreen::pointerEnters(*t.h.frame(), row.x + 20, row.y + t.rowY(1));
        t.h.idle();
        EXPECT_TRUE(t.cd->tipPending()) << "the wait starts";
        t.h.advance(CD::TIPDELAY);
        EXPECT_NE(t.cd->rowTip(), nullptr);
        EXPECT_TRUE(shownAsFresh(t.h, std::string("row-tip-entered-from-") + from.name));
    }
}

// A row wider than the whole window shows in a tip that fits the window: its text wrapped at
// blanks onto as many lines as it needs, every character of it on them.
TEST(RowTip, ARowWiderThanTheWindowWrapsInsideIt) {
    std::string huge;
    for (int i = 0; huge.size() < 400; ++i) huge += "Saint-Germain-en-Laye " + std::to_string(i) + ", ";
    TipRoom t(4, huge);
    t.restOn(1);
    AA* tip = t.cd->rowTip();
    ASSERT_NE(tip, nullptr);
    Point at = t.h.origin(tip);
    AA* root = t.h.rootPane();
    EXPECT_GE(at.x, 0);
    EXPECT_GE(at.y, 0);
    EXPECT_LE(at.x + tip->getWidth(), root->getWidth()) << "inside the window";
    EXPECT_LE(at.y + tip->getHeight(), root->getHeight());
    std::vector<CharArray> lines = t.cd->rowTipLines();
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(tip->getHeight(), static_cast<int>(lines.size()) * t.cd->getRowHeight() + 2);
    std::u16string joined, whole = String(huge).str(), bare;
    for (const CharArray& l : lines) {
        EXPECT_LE(FB::getCharsWidth(l, t.cd->getFont()) + 5, tip->getWidth()) << String::fromChars(l).toUtf8();
        joined += String::fromChars(l).str();
    }
    for (char16_t c : whole)
        if (c != u' ') bare += c;
    std::u16string joinedBare;
    for (char16_t c : joined)
        if (c != u' ') joinedBare += c;
    EXPECT_EQ(joinedBare, bare) << "the whole row";
    writeForViewing(t.h.snapshot(), "row-tip-wrapped.png");
    t.h.leaveWindow();
    EXPECT_TRUE(shownAsFresh(t.h, "row-tip-wrapped-gone"));
}

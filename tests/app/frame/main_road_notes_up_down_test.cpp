// tests/app/frame/main_road_notes_up_down_test.cpp - Up and Down in the program's notes boxes keep the caret's
// x: bourbon.ged's couple 605 and notes record 318, brought up from the navigator, at the default font step
// and the largest. From a place inside a row the caret goes down to the last row and up again to the first,
// each row taking it at the place nearest the x where it began.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/frame/main_road_notes_boxes.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/toolkit/text/row_places.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/controls/EL_scroll_bar.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

class MainRoadNotesUpDown : public MainRoadNotesBoxes {};

}  // namespace

TEST_F(MainRoadNotesUpDown, DownAndUpInACouplesAndANotesRecordsNotesKeepTheCaretsX) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        struct Walk {
            const NotesBox& box;
            int id, row, col;
        };
        // The notes record first: its list holds the whole file's while no couple is current.
        for (const Walk& w : {Walk{kBoxes[0], 318, 3, 10}, Walk{kBoxes[6], 605, 0, 20}}) {
            SCOPED_TRACE(std::string(w.box.name) + " " + std::to_string(w.id));
            CP* apply = nullptr;
            ED* ed = openBox(pd, w.box, w.id, apply);
            ASSERT_TRUE(ed);
            CI* ci = ed->getCI();
            ASSERT_GT(ci->getDataSize(), w.row + 1);
            // Ctrl+Home, Down to the row, Home, Right to the column: as the hand got there.
            click(ci, ci->getInsets().left + 4, ci->getInsets().top + ci->getRowHeight() / 2);
            ASSERT_TRUE(ci->hasFocus());
            key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
            for (int r = 0; r < w.row; ++r) key(KeyEvent::VK_DOWN);
            key(KeyEvent::VK_HOME);
            for (int c = 0; c < w.col; ++c) key(KeyEvent::VK_RIGHT);
            ASSERT_EQ(ci->getCaretRow(), w.row);
            const int x = row_places::xOf(ci->rowText(w.row), w.col, ci->getFont());
            const int n = ci->getDataSize();
            for (int r = w.row + 1; r < n; ++r) {
                key(KeyEvent::VK_DOWN);
                ASSERT_TRUE(row_places::caretAt(*ci, row_places::nearestPlace(*ci, r, x), r)) << "Down to row " << r;
                if (r == w.row + 1) picture("notes-down-" + w.box.stem() + "-step" + std::to_string(step));
            }
            for (int r = n - 2; r >= 0; --r) {
                key(KeyEvent::VK_UP);
                ASSERT_TRUE(row_places::caretAt(*ci, row_places::nearestPlace(*ci, r, x), r)) << "Up to row " << r;
            }
            EXPECT_FALSE(apply && apply->isEnabled()) << "moving the caret is no edit";
            leaveBox(pd, w.box);
        }
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// A press on the notes box's scroll bar ends a run of Up and Down keys, as a click in the text does:
// the next Down starts from the caret's own x, not from the x where the old run began. Notes record
// 318: from the end of its first row Down onto a shorter row, a press on each of the bar's arrows,
// then Down to the last row.
TEST_F(MainRoadNotesUpDown, APressOnTheScrollBarEndsARunOfUpAndDown) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        CP* apply = nullptr;
        ED* ed = openBox(pd, kBoxes[0], 318, apply);
        ASSERT_TRUE(ed);
        CI* ci = ed->getCI();
        EL* bar = ed->getEM()->getVerticalSlider();
        ASSERT_TRUE(bar && bar->isShowing());
        const int n = ci->getDataSize();
        ASSERT_GT(n, 3);
        click(ci, ci->getInsets().left + 4, ci->getInsets().top + ci->getRowHeight() / 2);
        key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
        key(KeyEvent::VK_END);
        const Font f = ci->getFont();
        const std::u16string first = ci->rowText(0), second = ci->rowText(1);
        const int oldX = row_places::xOf(first, static_cast<int>(first.size()), f);
        key(KeyEvent::VK_DOWN);
        ASSERT_TRUE(row_places::caretAt(*ci, row_places::nearestPlace(*ci, 1, oldX), 1));
        const bool goesOn = ci->lineAt(AN(2, 0)).row == ci->lineAt(AN(1, 0)).row;
        const int newX = row_places::xOf(second, row_places::nearestColumn(second, oldX, f, goesOn), f);
        ASSERT_LT(newX, oldX) << "the second row is the shorter";
        for (CR* arrow : {bar->awayFromHomeArrow(), bar->towardsHomeArrow()}) clickCentre(arrow);
        bool tells = false;  // a row where the two runs part
        for (int r = 2; r < n; ++r) {
            key(KeyEvent::VK_DOWN);
            tells = tells ||
                    row_places::nearestPlace(*ci, r, newX).col != row_places::nearestPlace(*ci, r, oldX).col;
            ASSERT_TRUE(row_places::caretAt(*ci, row_places::nearestPlace(*ci, r, newX), r))
                << "Down to row " << r;
        }
        EXPECT_TRUE(tells) << "the old run's x leads elsewhere on some row";
        picture("notes-down-after-bar-press-step" + std::to_string(step));
        EXPECT_FALSE(apply && apply->isEnabled());
        leaveBox(pd, kBoxes[0]);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

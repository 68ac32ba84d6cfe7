// tests/app/frame/row_tip_screen_test.cpp - the tip of a row a list of the running program cuts, at the
// default and the largest font step: it fits the window and the screen, goes with the pointer leaving
// its list without leaving anything drawn, and never comes for the row under a box just closed.
#include <gtest/gtest.h>

#include <string>

#include "app/editors/two_list_tab.h"
#include "app/frame/main_menu_layout.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {
namespace {

class RowTips : public MainRoadTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bach.ged"});
        if (GetParam() > 0) restartAtFontStep(GetParam());
        {
            harness::ScriptedBoxes boxes;
            pd = loadNavigator("bach.ged", boxes);
        }
        // A group whose name no window is wide enough for (checked below).
        std::string name = "Singers and players";
        for (int i = 1; name.size() < 500; ++i)
            name += ", the Thomaskirche's choir and orchestra of the year " + std::to_string(1722 + i);
        RecordEdits edits(*pd->getFile(), nullptr);
        Ref<PA> group = edits.add(u'U');
        group->user->set(rec::globalgroup::user::NAME, String(name));
        edits.change(*group);
        settle();
        ctrlKey(u'G');
        auto* groups = dynamic_cast<TwoListTab*>(pd->page(NavTab::Groups));
        ASSERT_TRUE(groups);
        list = groups->leftList()->getCD();
        row = groups->leftList()->indexStartsWith(group->iid);
        ASSERT_GE(row, 0);
        // A bare part of the page right of the list.
        away = groups;
        ASSERT_GT(FB::getCharsWidth(list->get(row), list->getFont()), FB::getScreenSize().width);
    }
    std::string step() const { return "step" + std::to_string(GetParam()); }
    PD* pd = nullptr;
    CD* list = nullptr;
    int row = -1;
    AA* away = nullptr;  // the page
};

TEST_P(RowTips, ARowWiderThanTheScreenShowsWithinItAndLeavesNothingWhenItGoes) {
    AA* tip = restOnRow(list, row);
    ASSERT_TRUE(tip) << step();
    Point p = at(tip, 0, 0);
    AB* root = rz->getRootPane();
    Dimension screen = FB::getScreenSize();
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.x + tip->getWidth(), std::min(root->getWidth(), screen.width)) << "within the window and the screen";
    EXPECT_LE(p.y + tip->getHeight(), std::min(root->getHeight(), screen.height));
    EXPECT_GT(list->rowTipLines().size(), 1u) << "wrapped";
    picture(step() + "-wide-row-tip");
    // The pointer goes to a bare part of the page beside the list.
    Point b = at(away, away->getWidth() - 20, away->getHeight() / 2);
    rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, b.x, b.y, 0,
                                   false));
    settle();
    EXPECT_EQ(list->rowTip(), nullptr);
    EXPECT_TRUE(tooltest::paintedAsFresh(*root, step() + "-tip-gone"));
}

// A box opened and closed with its OK button over the list: once it is gone, the row under the
// resting pointer shows no tip, and nothing of the one shown before the box stays drawn.
TEST_P(RowTips, NoTipComesForTheRowUnderABoxJustClosed) {
    ASSERT_TRUE(restOnRow(list, row)) << step();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Product Information", "OK");
        rz->runCommand(MenuCommand::About);
        settle();
    }
    EXPECT_EQ(list->rowTip(), nullptr) << "the box took the pointer";
    // The pointer stood on the box's OK button, over the row: the window has it there again.
    int y = list->getInsets().top + row * list->getRowHeight() + list->getRowHeight() / 2;
    Point p = at(list, 60, y);
    rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x, p.y, 0,
                                   false));
    settle();
    EXPECT_FALSE(list->tipPending()) << step();
    EXPECT_EQ(list->rowTip(), nullptr) << step();
    EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), step() + "-after-box"));
    EXPECT_TRUE(restOnRow(list, row, 70)) << "the hand moves and rests: the tip comes";
}

// The pointer brought onto the row in one motion from a bare part of the page beside the list:
// the tip comes once it has rested there, as after any other motion onto the row.
TEST_P(RowTips, ATipComesForARowReachedInOneMotionFromBesideTheList) {
    for (Point p :
         {at(away, away->getWidth() - 20, away->getHeight() / 2),
          at(list, 40, list->getInsets().top + row * list->getRowHeight() + list->getRowHeight() / 2)}) {
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        settle();
    }
    EXPECT_TRUE(list->tipPending()) << step() << ": the wait starts";
    AA* tip = waitForTip(list);
    ASSERT_TRUE(tip) << step();
    picture(step() + "-one-motion-tip");
    EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), step() + "-one-motion-tip"));
}

// The pointer brought onto the row in one motion from outside the window (another window, the
// bare screen), as the display tells it: the window's enter, then a motion at the row. The tip
// comes once it has rested there.
TEST_P(RowTips, ATipComesForARowReachedInOneMotionFromOutsideTheWindow) {
    Point b = at(away, away->getWidth() - 20, away->getHeight() / 2);
    rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, b.x, b.y, 0,
                                   false));
    settle();
    vexomir::HeadlessScreen::pointerLeaves(*rz);
    settle();
    Point p = at(list, 40, list->getInsets().top + row * list->getRowHeight() + list->getRowHeight() / 2);
    vexomir::HeadlessScreen::pointerEnters(*rz, p.x, p.y);
    settle();
    EXPECT_TRUE(list->tipPending()) << step() << ": the wait starts";
    AA* tip = waitForTip(list);
    ASSERT_TRUE(tip) << step();
    EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), step() + "-entered-tip"));
}

INSTANTIATE_TEST_SUITE_P(Steps, RowTips, ::testing::Values(0, 6));

}  // namespace
}  // namespace stirpola

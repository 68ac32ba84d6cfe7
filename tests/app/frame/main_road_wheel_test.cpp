// tests/app/frame/main_road_wheel_test.cpp - the mouse wheel on the main road: Queen.ged's people and
// couples lists in the real frame scroll by three rows a notch, their bars follow, and nothing moves
// while a modal box shows.
#include <gtest/gtest.h>

#include "app/navigator/PB_record_list.h"
#include "platform/window/dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/text/CD_marked_list.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadWheel : public MainRoadTest {};

}  // namespace

TEST_F(MainRoadWheel, ThePeopleAndCouplesListsScrollThreeRowsANotchAndNotUnderABox) {
    PD* pd;
    {
        harness::ScriptedBoxes boxes;
        pd = loadNavigator("Queen.ged", boxes);
    }
    for (PB* list : {pd->getPeopleList(), pd->getCoupleList()}) {
        SCOPED_TRACE(list == pd->getPeopleList() ? "people" : "couples");
        CD* cd = list->getCD();
        EL* bar = list->getEM()->getVerticalSlider();
        AA* portal = list->getEM()->getPortal();
        if (list == pd->getCoupleList() && !bar->isSliderPainted()) continue;  // a short file's couples fit
        ASSERT_TRUE(bar->isSliderPainted());
        ASSERT_EQ(cd->getFirstShowingRow(), 0);
        wheel(portal, 1);
        EXPECT_EQ(cd->getFirstShowingRow(), 3);
        EXPECT_TRUE(bar->towardsHomeArrow()->isEnabled()) << "the bar follows: its arrow up is live";
        wheel(portal, 2);
        EXPECT_EQ(cd->getFirstShowingRow(), 9);

        // Under a modal box the list stays where it is.
        auto box = make<Dialog>(rz.get(), "Confirm", true);
        box->setBounds(300, 300, 200, 100);
        int during = -1;
        EventQueue::invokeLater([&] {
            Point p = at(portal, portal->getWidth() / 2, portal->getHeight() / 2);
            rz->postEvent(make<MouseWheelEvent>(WeakRef<Object>(), TickClock::now(), 0, p.x, p.y, 0, 5));
            EventQueue::invokeLater([&] {
                during = cd->getFirstShowingRow();
                box->dispose();
            });
        });
        box->setVisible(true);
        settle();
        EXPECT_EQ(during, 9);
        EXPECT_EQ(cd->getFirstShowingRow(), 9);

        wheel(portal, -3);
        EXPECT_EQ(cd->getFirstShowingRow(), 0);
        EXPECT_FALSE(bar->towardsHomeArrow()->isEnabled());
    }
}

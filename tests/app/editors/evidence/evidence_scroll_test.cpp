// tests/app/editors/evidence/evidence_scroll_test.cpp - the evidence editor's scrolling box: a bar along
// each axis where the content is larger than the box, and none where it fits.
#include <gtest/gtest.h>

#include "app/editors/evidence/evidence_scroll.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/CB_filler.h"

namespace {

using namespace vexomir;
using stirpola::EvidenceScroll;

TEST(EvidenceScroll, ABarShowsAlongEachAxisWhereTheContentIsLarger) {
    struct Case {
        const char* what;
        int width, height;  // the content's preferred size, in a box of 500 x 400
        bool down, across;
    } cases[] = {
        {"it fits", 300, 200, false, false},
        {"taller", 300, 900, true, false},
        {"wider (a census table at a large font)", 800, 200, false, true},
        {"both", 800, 900, true, true},
        {"wider, and taller only once the side bar takes its room", 800, 395, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::WidgetHarness h;
        auto content = make<CB>();
        content->setPreferredSize(c.width, c.height);
        auto box = h.place(make<EvidenceScroll>(content), 0, 0, 500, 400);
        h.idle();
        AA* holder = box->holder();
        EXPECT_EQ(box->bar()->isVisible(), c.down);
        EXPECT_EQ(box->sideBar()->isVisible(), c.across);
        int pw = 500 - (c.down ? box->bar()->getWidth() : 0), ph = 400 - (c.across ? box->sideBar()->getHeight() : 0);
        EXPECT_EQ(box->portal()->getWidth(), pw);
        EXPECT_EQ(box->portal()->getHeight(), ph);
        // The content keeps its size along a scrolled axis and fills the box along the other.
        EXPECT_EQ(holder->getWidth(), c.across ? c.width : pw);
        EXPECT_EQ(holder->getHeight(), c.down ? c.height : ph);
        if (c.across) {
            // The side bar's end brings the content's right edge into view, its start the left.
            box->sideBar()->setPosition(box->sideBar()->getMaxPosition());
            h.idle();
            EXPECT_LE(holder->getX() + holder->getWidth() - pw, 1);
            EXPECT_LT(holder->getX(), 0);
            box->sideBar()->setPosition(0);
            h.idle();
            EXPECT_EQ(holder->getX(), 0);
        }
    }
}

// Each bar's arrow steps end at the content's edge along its axis: the last step brings the edge
// just into view (never past it, where the old picture would show beside the content and the
// next layout would move the content back while the thumb stays), and the steps back end at 0.
TEST(EvidenceScroll, TheArrowStepsEndAtTheContentsEdges) {
    harness::WidgetHarness h;
    auto content = make<CB>();
    content->setPreferredSize(1117, 905);  // no whole number of steps from either end
    auto box = h.place(make<EvidenceScroll>(content), 0, 0, 500, 400);
    h.idle();
    AA* holder = box->holder();
    for (EL* bar : {box->sideBar(), box->bar()}) {
        const bool across = bar == box->sideBar();
        SCOPED_TRACE(across ? "sideways" : "down");
        ASSERT_TRUE(bar->isVisible());
        auto at = [&] { return across ? holder->getX() : holder->getY(); };
        const int room = across ? box->portal()->getWidth() : box->portal()->getHeight();
        const int length = across ? holder->getWidth() : holder->getHeight();
        for (int i = 0; i < 500 && bar->awayFromHomeArrow()->isEnabled(); ++i) {
            bar->moveaway();
            ASSERT_GE(at() + length, room) << "never past the end";
        }
        EXPECT_EQ(at() + length, room) << "the end shows the edge";
        EXPECT_FLOAT_EQ(static_cast<float>(bar->getPosition()), static_cast<float>(static_cast<int>(bar->getMaxPosition() + 0.5f)));
        box->invalidate();
        h.idle();
        EXPECT_EQ(at() + length, room) << "a layout leaves it there";
        for (int i = 0; i < 500 && bar->towardsHomeArrow()->isEnabled(); ++i) {
            bar->movetowards();
            ASSERT_LE(at(), 0) << "never past the start";
        }
        EXPECT_EQ(at(), 0);
    }
}

}  // namespace

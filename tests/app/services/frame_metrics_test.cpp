// tests/app/services/frame_metrics_test.cpp - where a window stands after size changes: kept on the
// screen, and back at its earlier place once it fits there again.
#include "app/services/frame_metrics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace stirpola;
using vexomir::Rectangle;

namespace {

// One window through a run of size changes on the 1280 x 1024 screen, each change made where
// the window stands then (or where the user moved it meanwhile): the places it stands at after
// each change.
struct Change {
    int width, height;
    std::optional<vexomir::Point> movedByUser;  // before this change
    Change(int w, int h, std::optional<vexomir::Point> moved = std::nullopt)
        : width(w), height(h), movedByUser(moved) {}
};
std::vector<vexomir::Point> placesAfter(Rectangle r, const std::vector<Change>& changes) {
    std::optional<FrameMetrics::Moved> moved;
    std::vector<vexomir::Point> places;
    for (const Change& c : changes) {
        if (c.movedByUser) r.x = c.movedByUser->x, r.y = c.movedByUser->y;
        r = FrameMetrics::resizedOnScreen(r, {r.x, r.y, c.width, c.height}, moved);
        places.push_back({r.x, r.y});
    }
    return places;
}

}  // namespace

TEST(FrameMetrics, AWindowMovedOnToTheScreenByASizeChangeGoesBackWhenItFitsThere) {
    ASSERT_EQ(FrameMetrics::screenWidth, 1280);
    ASSERT_EQ(FrameMetrics::screenHeight, 1024);
    using P = vexomir::Point;
    struct Case {
        const char* what;
        Rectangle start;
        std::vector<Change> changes;
        std::vector<P> places;
    } cases[] = {
        {"the character map near the bottom right corner: larger, then smaller again, not into the corner",
         {1000, 785, 260, 232}, {{290, 244}, {260, 232}}, {{990, 780}, {1000, 785}}},
        {"quick entry: larger, smaller, larger, smaller", {495, 355, 700, 600},
         {{830, 724}, {700, 600}, {830, 724}, {700, 600}}, {{450, 300}, {495, 355}, {450, 300}, {495, 355}}},
        {"a size between: as near as the screen allows, then back", {1020, 792, 248, 220},
         {{290, 244}, {270, 232}, {248, 220}}, {{990, 780}, {1010, 792}, {1020, 792}}},
        {"moved by the user after the change: stays where the user put it", {1020, 792, 248, 220},
         {{290, 244}, {248, 220, P{600, 400}}}, {{990, 780}, {600, 400}}},
        {"in the top right corner: keeps to the right edge both ways", {1032, 0, 248, 220},
         {{290, 244}, {248, 220}}, {{990, 0}, {1032, 0}}},
        {"a window that fits: not moved", {100, 100, 248, 220}, {{290, 244}, {248, 220}}, {{100, 100}, {100, 100}}},
        {"larger than the screen: at the top left, then back", {300, 200, 900, 700},
         {{1400, 1100}, {900, 700}}, {{0, 0}, {300, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<P> got = placesAfter(c.start, c.changes);
        ASSERT_EQ(got.size(), c.places.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].x, c.places[i].x) << "after change " << i;
            EXPECT_EQ(got[i].y, c.places[i].y) << "after change " << i;
        }
    }
}

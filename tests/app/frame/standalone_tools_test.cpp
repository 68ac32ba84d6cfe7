// tests/app/frame/standalone_tools_test.cpp - the tool windows' own starts (`stirpola --tool NAME`):
// each window alone, placed as its start places it, shown only after the queued events.
#include <gtest/gtest.h>

#include <functional>

#include "app/charts/PT_tree_window.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/QB_coordinates_converter.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/RA_help_window.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using namespace vexomir;

TEST(StandaloneTools, EachWindowStartsAloneWhereItsStartPlacesIt) {
    harness::WidgetHarness h;
    // The clipboard viewer shows itself only while the clipboard option is on.
    bool clipboard = FrameSettings::options().clipboard;
    FrameSettings::options().clipboard = true;
    struct Case {
        const char* name;
        std::function<Ref<AC>()> start;
        int x, y, width, height;  // -1: not fixed by the start
    } cases[] = {
        {"clipboard", [] { return PU::startAlone(); }, 300, 200, 400, 300},
        {"pad", [] { return PS::startAlone(); }, 20, 100, 400, 300},
        {"chars", [] { return R9::startAlone(); }, 100, 200, -1, -1},
        {"converter", [] { return QB::startAlone(); }, 100, 200, -1, -1},
        {"help", [] { return RA::startAlone(); }, -1, -1, -1, -1},
        {"tree", [] { return PT::startAlone(); }, -1, -1, -1, -1},
        {"gallery", [] { return QV::startAlone(); }, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        Ref<AC> w = c.start();
        ASSERT_TRUE(w) << c.name;
        EXPECT_FALSE(w->isVisible()) << c.name << ": shown only after the events already queued";
        h.idle();
        EXPECT_TRUE(w->isVisible()) << c.name;
        Rectangle b = w->getBounds();
        if (c.x >= 0) {
            EXPECT_EQ(b.x, c.x) << c.name;
            EXPECT_EQ(b.y, c.y) << c.name;
        }
        if (c.width >= 0) {
            EXPECT_EQ(b.width, c.width) << c.name;
            EXPECT_EQ(b.height, c.height) << c.name;
        }
        if (std::string(c.name) == "tree" || std::string(c.name) == "gallery") {
            // Default size, centred on the screen.
            EXPECT_EQ(b.x, (FrameMetrics::screenWidth - b.width) / 2) << c.name;
            EXPECT_EQ(b.y, (FrameMetrics::screenHeight - b.height) / 2) << c.name;
        }
        w->dispose();
        h.idle();
    }
    FrameSettings::options().clipboard = clipboard;
}

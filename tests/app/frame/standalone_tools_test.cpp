// tests/app/frame/standalone_tools_test.cpp - the tool windows' own starts (`stirpola --tool NAME`):
// each window alone, placed as its start places it, shown only after the queued events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "app/tools/help_documents.h"
#include "tests/app/frame/screen_driver.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"

using namespace stirpola;
using namespace vexomir;
using vexomir::testing_support::TempFolder;

TEST(StandaloneTools, EachWindowStartsAloneWhereItsStartPlacesIt) {
    harness::WidgetHarness h;
    // A start alone has no main frame: no settings switched the clipboard option on, and the
    // clipboard viewer shows all the same.
    bool clipboard = FrameSettings::options().clipboard;
    FrameSettings::options().clipboard = false;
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

// Each tool of `stirpola --help` started alone on the real backend under a virtual X server, in an
// empty working folder: its window comes, and its close control ends the run with status 0. The
// help window alone lists the program's own help documents, which it writes into the folder's
// HELP as the main program's start does.
TEST(StandaloneTools, EachStartShowsItsWindowAndEndsWhenItIsClosed) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    struct Case {
        const char* tool;
        const char* title;
    } cases[] = {
        {"tree", "Tree"},
        {"gallery", "Image Gallery"},
        {"clipboard", "Clipboard Viewer"},
        {"pad", "Pad"},
        {"help", "Stirpola Help"},
        {"chars", "Stirpola Character Grids"},
        {"converter", "Co-ordinates Converter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        TempFolder t;
        std::filesystem::create_directories(t / "work");
        xwatch::Process program = screentest::startProgram(screen.display(), t / "work", {"--tool", c.tool});
        ASSERT_TRUE(program.started());
        int driven = screentest::drive(screen.display(), c.title, {"shot=" + (t / "shot.ppm"), "close"},
                                       t / "drive.txt");
        // The run ends by itself once its window is closed; one that does not is stopped.
        int status = program.wait();
        EXPECT_EQ(driven, 0) << "no window titled \"" << c.title
                             << "\" came: " << TempFolder::read(t / "drive.txt.errors");
        EXPECT_EQ(status, 0) << "the run did not end when its window was closed";
        if (std::getenv("STIRPOLA_SWEEP_PICTURES")) {
            std::error_code none;  // no window, no picture
            std::filesystem::copy_file(t / "shot.ppm", std::string("standalone-") + c.tool + ".ppm",
                                       std::filesystem::copy_options::overwrite_existing, none);
        }
        if (std::string(c.tool) == "help") {
            int documents = 0;
            if (std::filesystem::is_directory(t / "work/HELP"))
                for (const auto& e : std::filesystem::directory_iterator(t / "work/HELP"))
                    documents += RA::listsName(1, String::fromUtf8(e.path().filename().string()));
            EXPECT_EQ(documents, static_cast<int>(HelpDocuments::all().size()))
                << "the help documents were written";
        }
    }
#endif
}

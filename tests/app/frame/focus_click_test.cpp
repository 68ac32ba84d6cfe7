// tests/app/frame/focus_click_test.cpp - a click on one of the program's windows acts also when it is
// the click that gives the window the focus: the program on the real backend under a virtual X
// server, clicked by a second client that focuses and clicks in one go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

namespace {

#if defined(STIRPOLA_FOCUS_CLICK_EXE) && defined(STIRPOLA_EXE)
// Focuses the window titled `title` and clicks at `at` in the same moment; the line the clicker
// wrote: "unmapped", "changed" (the `watch` rectangle) or "nothing".
std::string focusAndClick(const xwatch::VirtualScreen& screen, const std::string& out,
                          const std::string& title, const std::string& at, const std::string& watch = "") {
    std::vector<std::string> args{STIRPOLA_FOCUS_CLICK_EXE, "--title", title, "--at", at};
    if (!watch.empty()) args.insert(args.end(), {"--watch", watch});
    xwatch::Launch how;
    how.out = out;
    xwatch::Process clicker(args, xwatch::environment({"DISPLAY=" + screen.display()}), how);
    if (clicker.wait(xwatch::kClientSeconds) != 0) return "no window \"" + title + "\"";
    std::string line = TempFolder::read(out);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}
#endif

}  // namespace

// The start-up's "File Load" box closes on the one click that focuses it and presses its OK, and
// then the main window's File menu opens on the click that brings the focus back to it, start
// after start.
TEST(FocusClick, TheClickThatFocusesAWindowActs) {
#if !defined(STIRPOLA_FOCUS_CLICK_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the clicker was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    for (int start = 0; start < 3; start++) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        TempFolder t;
        std::string folder = t / "work";
        std::filesystem::create_directories(folder + "/CONFIG");
        std::filesystem::create_directories(folder + "/DATA");
        std::filesystem::copy_file(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bronte.ged", folder + "/DATA/bronte.ged");
        std::filesystem::permissions(folder + "/DATA/bronte.ged", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        t.write("work/CONFIG/SETTINGS.PRP", "f.0=" + folder + "/DATA/bronte.ged\n");
        xwatch::Launch how;
        how.dir = folder;
        how.out = how.err = "/dev/null";
        xwatch::Process program({STIRPOLA_EXE},
                                xwatch::environment({"DISPLAY=" + screen.display(), "STIRPOLA_DISPLAY=sdl"}),
                                how);
        ASSERT_TRUE(program.started());
        // The box's OK stands in the middle of its foot.
        ASSERT_EQ(focusAndClick(screen, t / "box.txt", "File Load", "c,-48"), "unmapped");
        // File, at the menu bar's left; its menu drops below it.
        ASSERT_EQ(focusAndClick(screen, t / "menu.txt", "Database Window", "17,9", "4,30,120,80"), "changed");
    }
#endif
}

// tests/app/frame/held_key_screen_test.cpp - on the real backend under a virtual X server: File > Save
// As, the name of an existing file typed into the chooser and Return held down by a second client
// while the server repeats it. The chooser closes on the press; the overwrite question that opens
// is not answered by the repeats or the release, and the file stays as it was until a key pressed
// while the question shows answers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/frame/screen_driver.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

namespace {

[[maybe_unused]] std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(HeldKeyScreen, AHeldReturnNeverAnswersTheOverwriteQuestion) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    using screentest::drive;
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    const std::string& display = screen.display();
    TempFolder t;
    int boxes = 0;
    xwatch::Process program = screentest::startWithFile(display, t, "bach.ged", boxes);
    ASSERT_TRUE(program.started());
    ASSERT_GE(boxes, 1) << "the start-up load did not finish";
    const std::string existing = t / "work/DATA/copy.per";
    const std::string kept = "not to be replaced unseen\n";
    t.write("work/DATA/copy.per", kept);
    ASSERT_EQ(drive(display, "Database Window", {"key=alt+f", "key=a", "key=Return"}, t / "menu.txt"), 0);
    std::vector<std::string> name(40, "key=BackSpace");
    name.push_back("type=copy.per");
    name.push_back("hold=Return,1.5");
    ASSERT_EQ(drive(display, "Save File", name, t / "chooser.txt"), 0);
    ASSERT_EQ(drive(display, "Existing File", {"size"}, t / "still.txt"), 0)
        << "the held Return answered the question";
    EXPECT_TRUE(readAll(existing) == kept) << "the existing file was replaced";
    // A key pressed while it shows answers it: Escape, which declines.
    ASSERT_EQ(drive(display, "Existing File", {"key=Escape"}, t / "escape.txt"), 0);
    EXPECT_TRUE(screentest::gone(display, "Existing File", t / "gone.txt")) << "Escape did not answer";
    EXPECT_TRUE(readAll(existing) == kept);
    screentest::stopProgram(program);
#endif
}

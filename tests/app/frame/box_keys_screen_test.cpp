// tests/app/frame/box_keys_screen_test.cpp - the program's message boxes on the real backend under a
// virtual X server, answered from the keyboard by a second client: Return presses a box's default
// button and Escape its harmless one (the start-up box, About, the exit question), at the default
// and the largest font step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/frame/screen_driver.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

TEST(BoxKeysScreen, ReturnPressesTheDefaultButtonAndEscapeTheHarmlessOne) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    using screentest::drive;
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    const std::string& display = screen.display();
    for (int step : {0, 6}) {
        SCOPED_TRACE("font step " + std::to_string(step));
        TempFolder t;
        const std::string folder = t / "work";
        std::filesystem::create_directories(folder + "/CONFIG");
        std::filesystem::create_directories(folder + "/DATA");
        std::filesystem::copy_file(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bach.ged", folder + "/DATA/bach.ged");
        std::filesystem::permissions(folder + "/DATA/bach.ged", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        // The options: the exit question on, the settings not saved at exit, the font step.
        t.write("work/CONFIG/SETTINGS.PRP",
                "p.3=011000000" + std::to_string(step) + "\nf.0=" + folder + "/DATA/bach.ged\n");
        xwatch::Process program = screentest::startProgram(display, folder, {});
        ASSERT_TRUE(program.started());
        auto gone = [&](const std::string& title) {
            return screentest::gone(display, title, t / "gone.txt");
        };
        // The start-up box: Return.
        ASSERT_EQ(drive(display, "File Load", {"key=Return"}, t / "startup.txt"), 0);
        EXPECT_TRUE(gone("File Load")) << "Return did not press OK";
        // Help > About...: Escape, then Return.
        for (const char* key : {"key=Escape", "key=Return"}) {
            SCOPED_TRACE(key);
            ASSERT_EQ(drive(display, "Database Window", {"key=alt+h", "key=a"}, t / "menu.txt"), 0);
            ASSERT_EQ(drive(display, "Product Information", {key}, t / "about.txt"), 0);
            EXPECT_TRUE(gone("Product Information")) << "the key did not press OK";
        }
        // File > Exit Program: Escape is Cancel, the program stays; Return is Yes, it ends.
        ASSERT_EQ(drive(display, "Database Window", {"key=alt+f", "key=x"}, t / "exit.txt"), 0);
        ASSERT_EQ(drive(display, "Confirm Program Close", {"key=Escape"}, t / "cancel.txt"), 0);
        EXPECT_TRUE(gone("Confirm Program Close")) << "Escape did not press Cancel";
        EXPECT_FALSE(program.endsWithin(1)) << "Escape closed the program";
        ASSERT_EQ(drive(display, "Database Window", {"key=alt+f", "key=x"}, t / "exit2.txt"), 0);
        ASSERT_EQ(drive(display, "Confirm Program Close", {"key=Return"}, t / "yes.txt"), 0);
        EXPECT_TRUE(program.endsWithin(xwatch::kWaitSeconds))
            << "Return did not press Yes: the program runs on";
    }
#endif
}

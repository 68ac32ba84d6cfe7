// tests/app/frame/startup_windows_test.cpp - the program's start on the real backend under a virtual X server: the windows it maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/virtual_screen.h"

using vexomir::testing_support::TempFolder;

using xwatch::environment;
using xwatch::onPath;
using xwatch::VirtualScreen;

namespace {

struct WatchedStart {
    struct Event {
        std::string kind, window, rest;  // rest: the geometry or the quoted title
    };
    int status = -1;
    std::vector<Event> events;
    std::string text;
    // The titles of the windows mapped, quoted, in order.
    std::vector<std::string> mapped() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == "map") out.push_back(e.rest);
        return out;
    }
    // The events of that kind for windows that were mapped.
    size_t countForShown(const std::string& kind) const {
        size_t n = 0;
        for (const auto& e : events)
            if (e.kind == kind)
                for (const auto& m : events) {
                    if (m.kind != "map" || m.window != e.window) continue;
                    n++;
                    break;
                }
        return n;
    }
};

// Starts the program in the folder under the watcher, until the window of that title has
// painted and a second more has passed.
WatchedStart watchStart(const VirtualScreen& screen, const std::string& folder, const std::string& until) {
    WatchedStart w;
    std::string out = folder + "/../watch.txt";
    xwatch::Launch how;
    how.dir = folder;
    how.out = out;
    // The watcher waits at most the bound for the window, and ends the program when it is done.
    xwatch::Process watcher(
        {STIRPOLA_STARTUP_WATCH_EXE, "--until", until, "--settle", "1", "--", STIRPOLA_EXE},
        environment({"DISPLAY=" + screen.display(), "STIRPOLA_DISPLAY=sdl"}), how);
    if (!watcher.started()) return w;
    w.status = watcher.wait(xwatch::kClientSeconds);
    w.text = TempFolder::read(out);
    std::stringstream lines(w.text);
    // "<seconds> <kind> <window> <geometry or title>"
    for (std::string line; std::getline(lines, line);) {
        std::stringstream words(line);
        std::string time;
        WatchedStart::Event e;
        words >> time >> e.kind >> e.window;
        std::getline(words >> std::ws, e.rest);
        w.events.push_back(e);
    }
    return w;
}

}  // namespace

// A start draws its main window once, at its place and size, and each box once: no window is
// mapped, destroyed and made again on the way.
TEST(StartupWindows, OneMainWindowAndOneBoxPerStartOnTheRealBackend) {
#if !defined(STIRPOLA_STARTUP_WATCH_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window watcher was not built (it needs the X11 headers)";
#else
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    const std::string main = "\"Stirpola  Database Window\"";
    struct Case {
        const char* name;
        std::string settings;  // empty: no settings file (a first start)
        bool withFile;
        std::vector<std::string> mapped;
        std::string geometry;  // of the main window as it is made
    };
    const Case cases[] = {
        {"first start in an empty folder", "", false, {main}, "960x768+0+0"},
        {"a remembered place and file", "w.0=main,1,100,50,1000,700\n", true, {main, "\"File Load\""}, "1000x700+100+50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        std::string folder = t / "work";
        std::filesystem::create_directories(folder + "/CONFIG");
        std::filesystem::create_directories(folder + "/DATA");
        std::string settings = c.settings;
        if (c.withFile) {
            std::filesystem::copy_file(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bronte.ged", folder + "/DATA/bronte.ged");
            std::filesystem::permissions(folder + "/DATA/bronte.ged", std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
            settings += "f.0=" + folder + "/DATA/bronte.ged\n";
        }
        if (!settings.empty()) t.write("work/CONFIG/SETTINGS.PRP", settings);
        WatchedStart w = watchStart(screen, folder, c.mapped.back().substr(1, c.mapped.back().size() - 2));
        ASSERT_EQ(w.status, 0) << "no window painted:\n" << w.text;
        EXPECT_EQ(w.mapped(), c.mapped) << w.text;
        // Nothing shown is taken down again, moved or resized while the start runs.
        EXPECT_EQ(w.countForShown("unmap"), 0u) << w.text;
        EXPECT_EQ(w.countForShown("destroy"), 0u) << w.text;
        EXPECT_EQ(w.countForShown("configure"), 0u) << w.text;
        // The main window is made at its place and size and painted once it shows.
        std::string mainWindow, geometry;
        bool painted = false;
        for (const auto& e : w.events)
            if (e.kind == "map" && e.rest == main) mainWindow = e.window;
        for (const auto& e : w.events) {
            if (e.kind == "create" && e.window == mainWindow) geometry = e.rest;
            if (e.kind == "paint" && e.window == mainWindow) painted = true;
        }
        EXPECT_EQ(geometry, c.geometry) << w.text;
        EXPECT_TRUE(painted) << w.text;
        // The start itself went as always: the remembered file was loaded.
        std::string log = TempFolder::read(folder + "/STIRLOGA.TXT");
        EXPECT_NE(log.find("Screen statistics: 1280/1024/96/24"), std::string::npos) << log;
        if (c.withFile) {
            EXPECT_NE(log.find("Loading file: " + folder + "/DATA/bronte.ged"), std::string::npos) << log;
        }
    }
#endif
}

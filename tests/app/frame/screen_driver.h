// tests/app/frame/screen_driver.h - the program on the real backend under a virtual X server, and the
// second client that drives one of its windows: what the screen tests of the program share.
#pragma once

#include <fcntl.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"

namespace screentest {

using vexomir::Rectangle;
using vexomir::testing_support::TempFolder;

/// The window driver's click on the centre of r.
inline std::string clickAt(const Rectangle& r) {
    return "click=" + std::to_string(r.x + r.width / 2) + "," + std::to_string(r.y + r.height / 2);
}

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)
/// Runs the window driver on the window whose title holds `title`; its exit status. What it
/// wrote goes to `out` (its errors to `out` + ".errors").
inline int drive(const std::string& display, const std::string& title, const std::vector<std::string>& steps,
                 const std::string& out, double timeout = 30) {
    std::vector<std::string> args{STIRPOLA_WINDOW_DRIVER_EXE, "--timeout", std::to_string(timeout), "--title", title};
    args.insert(args.end(), steps.begin(), steps.end());
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_addopen(&a, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&a, 2, (out + ".errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t driver = xwatch::spawn(args, xwatch::environment({"DISPLAY=" + display}), &a);
    posix_spawn_file_actions_destroy(&a);
    return driver > 0 ? xwatch::waitFor(driver) : -1;
}

/// The program started on the display in `folder`, its output thrown away.
inline pid_t startProgram(const std::string& display, const std::string& folder, std::vector<std::string> args) {
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_addchdir_np(&a, folder.c_str());
    posix_spawn_file_actions_addopen(&a, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
    args.insert(args.begin(), STIRPOLA_EXE);
    pid_t pid = xwatch::spawn(args, xwatch::environment({"DISPLAY=" + display, "STIRPOLA_DISPLAY=sdl"}), &a);
    posix_spawn_file_actions_destroy(&a);
    return pid;
}

/// The program started on the display in t's folder "work", remembering the GEDCOM test file
/// `name` (copied into its DATA, writable) so that it loads it at start; the boxes of that load
/// ("File Load Completed", then "File Load") answered OK. The program's id; `boxes` how many
/// boxes came. `settings` (lines of the settings file) is added to what it remembers.
inline pid_t startWithFile(const std::string& display, const TempFolder& t, const std::string& name, int& boxes,
                           const std::string& settings = "") {
    std::string folder = t / "work";
    std::filesystem::create_directories(folder + "/CONFIG");
    std::filesystem::create_directories(folder + "/DATA");
    std::filesystem::copy_file(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name, folder + "/DATA/" + name);
    std::filesystem::permissions(folder + "/DATA/" + name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    t.write("work/CONFIG/SETTINGS.PRP", "f.0=" + folder + "/DATA/" + name + "\n" + settings);
    pid_t program = startProgram(display, folder, {});
    boxes = 0;
    if (program > 0)
        // The first box comes when the load is done (a big file under the sanitizers takes a while).
        while (boxes < 3 && drive(display, "File Load", {"key=alt+o"}, t / "box.txt", boxes == 0 ? 90 : 5) == 0)
            boxes++;
    return program;
}

inline void stopProgram(pid_t pid) {
    ::kill(pid, SIGTERM);
    xwatch::waitFor(pid);
}
#endif

/// With STIRPOLA_SWEEP_PICTURES set, the shots are written as PNG under picture-failures/.
inline void writeShots(const TempFolder& t, const std::string& prefix, std::initializer_list<const char*> names) {
    if (!std::getenv("STIRPOLA_SWEEP_PICTURES")) return;
    for (const char* n : names) {
        xwatch::Shot s = xwatch::readShot(t / (std::string(n) + ".ppm"));
        if (s.width == 0) continue;
        vexomir::IntArray px(s.width * s.height);
        for (size_t i = 0; i < s.rgb.size(); i++) px[int(i)] = s.rgb[i] | int(0xFF000000);
        harness::writeForViewing(vexomir::RasterImage::fromPixels(s.width, s.height, px, 0, s.width), prefix + n + ".png");
    }
}

/// Runs the event queue of this process until nothing is left.
inline void idleHere() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

}  // namespace screentest

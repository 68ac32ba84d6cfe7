// tests/app/frame/screen_driver.h - the program on the real backend under a virtual X server, and the
// second client that drives one of its windows: what the screen tests of the program share.
#pragma once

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
#include "tests/xwatch/wait_bound.h"

namespace screentest {

using vexomir::Rectangle;
using vexomir::testing_support::TempFolder;

/// The window driver's click on the centre of r.
inline std::string clickAt(const Rectangle& r) {
    return "click=" + std::to_string(r.x + r.width / 2) + "," + std::to_string(r.y + r.height / 2);
}

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)
/// Runs the window driver on the window whose title holds `title`; its exit status. What it
/// wrote goes to `out` (its errors to `out` + ".errors"). It waits for the window at most
/// `timeout` seconds (the bound of tests/xwatch/wait_bound.h: the wait ends when the window
/// comes).
inline int drive(const std::string& display, const std::string& title, const std::vector<std::string>& steps,
                 const std::string& out, double timeout = xwatch::kWaitSeconds) {
    std::vector<std::string> args{STIRPOLA_WINDOW_DRIVER_EXE, "--timeout", std::to_string(timeout), "--title", title};
    args.insert(args.end(), steps.begin(), steps.end());
    xwatch::Launch how;
    how.out = out;
    how.err = out + ".errors";
    xwatch::Process driver(args, xwatch::environment({"DISPLAY=" + display}), how);
    return driver.wait(timeout + xwatch::kClientSeconds);
}

/// Whether the window whose title holds `title` is gone, or goes within the bound (at once when
/// none shows); what the driver says goes to `out`.
inline bool gone(const std::string& display, const std::string& title, const std::string& out) {
    xwatch::Launch how;
    how.out = how.err = out;
    xwatch::Process driver({STIRPOLA_WINDOW_DRIVER_EXE, "--gone", "--title", title},
                           xwatch::environment({"DISPLAY=" + display}), how);
    return driver.wait(xwatch::kClientSeconds) == 0;
}

/// The program started on the display in `folder`, its output thrown away; ended when the
/// value goes (or by stopProgram).
inline xwatch::Process startProgram(const std::string& display, const std::string& folder,
                                    std::vector<std::string> args) {
    args.insert(args.begin(), STIRPOLA_EXE);
    xwatch::Launch how;
    how.dir = folder;
    how.out = how.err = "/dev/null";
    return xwatch::Process(args, xwatch::environment({"DISPLAY=" + display, "STIRPOLA_DISPLAY=sdl"}), how);
}

/// Answers OK to the boxes titled "File Load..." of a start that loads a file (at most three); how
/// many came. The first comes when the load is done, which may take long (a big file, the
/// sanitizers, a busy machine): it is waited for up to the bound. The driver answers a box and
/// waits until the program is idle again, so a box that follows shows by then: the next is
/// looked for a few seconds only.
inline int answerStartBoxes(const std::string& display, const TempFolder& t) {
    int boxes = 0;
    while (boxes < 3 && drive(display, "File Load", {"key=alt+o"}, t / "box.txt",
                              boxes == 0 ? xwatch::kWaitSeconds : 5) == 0)
        boxes++;
    return boxes;
}

/// The program started on the display in t's folder "work", remembering the GEDCOM test file
/// `name` (copied into its DATA, writable) so that it loads it at start; the boxes of that load
/// ("File Load Completed", then "File Load") answered OK. The program; `boxes` how many boxes
/// came. `settings` (lines of the settings file) is added to what it remembers.
inline xwatch::Process startWithFile(const std::string& display, const TempFolder& t, const std::string& name,
                                     int& boxes, const std::string& settings = "") {
    std::string folder = t / "work";
    std::filesystem::create_directories(folder + "/CONFIG");
    std::filesystem::create_directories(folder + "/DATA");
    std::filesystem::copy_file(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name, folder + "/DATA/" + name);
    std::filesystem::permissions(folder + "/DATA/" + name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    t.write("work/CONFIG/SETTINGS.PRP", "f.0=" + folder + "/DATA/" + name + "\n" + settings);
    xwatch::Process program = startProgram(display, folder, {});
    boxes = program.started() ? answerStartBoxes(display, t) : 0;
    return program;
}

/// Ends the program (SIGTERM, then SIGKILL) and reaps it.
inline void stopProgram(xwatch::Process& program) {
    program.stop();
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

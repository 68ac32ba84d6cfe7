// tests/xwatch/xtest_client.h - what the X clients that press keys and buttons through the XTest
// extension share: the display opened with the extension, the window waited for by title, and
// the wait for the window's program to settle after a step.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "x_client.h"

namespace xclient {

/// Opens $DISPLAY, which must have the XTest extension, and waits at most `timeout` seconds for
/// a mapped top-level window whose title holds `title`. The display with errors ignored, and the
/// window in `w`; null (after a line on standard error that begins with `who`) when either fails.
inline Display* openAndFind(const char* who, const std::string& title, double timeout, Window& w) {
    Display* d = XOpenDisplay(nullptr);
    int ev, er, major, minor;
    if (!d || !XTestQueryExtension(d, &ev, &er, &major, &minor)) {
        std::fprintf(stderr, "%s: no display with the XTest extension\n", who);
        return nullptr;
    }
    XSetErrorHandler(ignoreErrors);
    double start = now();
    while (!(w = findMapped(d, title))) {
        if (now() - start > timeout) {
            std::fprintf(stderr, "%s: no window \"%s\" came\n", who, title.c_str());
            XCloseDisplay(d);
            return nullptr;
        }
        usleep(20000);
    }
    return d;
}

/// Waits at most `timeout` seconds until no mapped top-level window's title holds `title`;
/// whether none is left.
inline bool waitGone(Display* d, const std::string& title, double timeout) {
    double start = now();
    while (findMapped(d, title)) {
        if (now() - start > timeout) return false;
        usleep(20000);
    }
    return true;
}

/// The process that owns the window, from the _NET_WM_PID property its toolkit sets; 0 when the
/// window names none.
inline pid_t ownerOf(Display* d, Window w) {
    Atom prop = XInternAtom(d, "_NET_WM_PID", True), type;
    if (prop == None) return 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(d, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data && format == 32 && n == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

/// Whether every thread of the process sleeps, and the processor time all of them have used.
/// False when the process is gone or cannot be read.
inline bool allAsleep(pid_t pid, unsigned long long& ticks) {
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks) return false;
    bool asleep = true;
    ticks = 0;
    while (dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(dir + "/" + e->d_name + "/stat");
        std::string line;
        if (!std::getline(in, line)) continue;
        // The fields after the command name, which is in parentheses and may hold blanks.
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(line.substr(close + 2));
        std::string state, skip;
        unsigned long long user = 0, system = 0;
        fields >> state;
        for (int i = 0; i < 10; i++) fields >> skip;
        fields >> user >> system;
        ticks += user + system;
        if (state != "S" && state != "D" && state != "I") asleep = false;
    }
    closedir(tasks);
    return asleep;
}

/// Whether the process has ended (gone, or a zombie its parent has not reaped yet).
inline bool hasEnded(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return true;
    size_t close = line.rfind(')');
    char state = close == std::string::npos || close + 2 >= line.size() ? 'X' : line[close + 2];
    return state == 'Z' || state == 'X';
}

/// After a step: the window's program (`owner`, 0 when unknown) has taken the step and drawn
/// what follows when all its threads sleep and have used no processor time for a tenth of a
/// second. A fixed pause would look too early on a loaded machine. At least `least` seconds (a
/// timer the step starts, such as a hover look, fires first), at most the bound; a program that
/// has ended has nothing left to draw.
inline void settle(Display* d, pid_t owner, double least = 0.3) {
    XSync(d, False);
    usleep(useconds_t(least * 1e6));
    if (owner <= 0) return;
    double start = now();
    unsigned long long before = 0, after = 0;
    while (now() - start < xwatch::kWaitSeconds) {
        if (!allAsleep(owner, before)) {
            if (hasEnded(owner)) return;
            usleep(20000);
            continue;
        }
        usleep(100000);
        if (allAsleep(owner, after) && after == before) return;
    }
}

}  // namespace xclient

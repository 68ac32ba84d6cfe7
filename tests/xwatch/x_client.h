// tests/xwatch/x_client.h - what the X clients of the tests share: the bound on their waits, a
// monotonic clock, an error handler that lets a vanished window pass, a window's title, and a
// mapped window found by it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <string>

#include "wait_bound.h"

namespace xclient {

/// Seconds on the monotonic clock.
inline double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// An X error handler that ignores every error: a window may go between two requests.
inline int ignoreErrors(Display*, XErrorEvent*) { return 0; }

/// The window's title, "" when it has none.
inline std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string s;
    if (XFetchName(d, w, &name) && name) s = name;
    if (name) XFree(name);
    return s;
}

/// A mapped child of the root whose title holds the text; 0 when there is none.
inline Window findMapped(Display* d, const std::string& title) {
    Window root = DefaultRootWindow(d), parent, *kids = nullptr, found = 0;
    unsigned n = 0;
    if (!XQueryTree(d, root, &root, &parent, &kids, &n)) return 0;
    for (unsigned i = 0; i < n && !found; i++) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable &&
            titleOf(d, kids[i]).find(title) != std::string::npos)
            found = kids[i];
    }
    if (kids) XFree(kids);
    return found;
}

}  // namespace xclient

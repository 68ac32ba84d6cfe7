// tests/xwatch/xtest_client.h - what the X clients that press keys and buttons through the XTest
// extension share: the display opened with the extension, and the window waited for by title.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace xclient

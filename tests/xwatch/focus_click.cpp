// tests/xwatch/focus_click.cpp - gives a program's window the focus and clicks into it at once, as a
// user coming from another program does, and tells what the click did.
//
//   focus_click [--timeout S] [--settle S] [--plain] --title TITLE --at X,Y [--watch X,Y,W,H]
//
// Waits (at most `--timeout` seconds, default the bound of tests/xwatch/wait_bound.h) for a
// mapped top-level window of $DISPLAY whose title holds TITLE, lets it settle (at least
// `--settle` seconds, default 1, for its first paint, and then until its program, named by the
// window's _NET_WM_PID, is idle), takes the focus away from it (to no window), and then, in one
// request batch, gives it the focus and presses and releases the first button at X,Y of the
// window (a move there first). X or Y may be "c", the window's middle, or negative, counted from
// its right or bottom edge. The X server sends the window its focus and the press back to back,
// as a window manager does when a click raises and focuses a window. Then it watches the window
// until the click shows, at most `--timeout` seconds, and writes one line:
//   "unmapped"  the window was taken down (a box closed by its button)
//   "changed"   the pixels of the `--watch` rectangle (window coordinates) differ from before
//   "nothing"   neither, by the end of the watch
// `--plain` leaves the focus as it is and only clicks (for driving a window step by step: an
// open drop-down list closes when its window loses the focus).
// Uses the XTest extension, so that the press is the server's own, not a sent event. Exit status
// 0 when a line was written, 2 on a usage or display error or when no such window came.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "xtest_client.h"

namespace {

using xclient::now;
using xclient::openAndFind;


bool viewable(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

std::vector<unsigned long> pixels(Display* d, Window w, int x, int y, int width, int height) {
    std::vector<unsigned long> px;
    XImage* img = XGetImage(d, w, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!img) return px;
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) px.push_back(XGetPixel(img, i, j) & 0xFFFFFF);
    XDestroyImage(img);
    return px;
}

// One co-ordinate of --at over a window side of that length.
int place(const std::string& v, int length) {
    if (v == "c") return length / 2;
    int n = std::atoi(v.c_str());
    return n < 0 ? length + n : n;
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = xwatch::kWaitSeconds, settle = 1;
    std::string title;
    bool plain = false;
    std::string at;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--timeout" && more) timeout = std::atof(argv[++i]);
        else if (a == "--settle" && more) settle = std::atof(argv[++i]);
        else if (a == "--title" && more) title = argv[++i];
        else if (a == "--plain") plain = true;
        else if (a == "--at" && more && std::strchr(argv[i + 1], ','))
            at = argv[++i];
        else if (a == "--watch" && more && std::sscanf(argv[++i], "%d,%d,%d,%d", &wx, &wy, &ww, &wh) == 4) {
        } else {
            std::fprintf(stderr, "focus_click: bad argument %s\n", a.c_str());
            return 2;
        }
    }
    if (title.empty() || at.empty()) {
        std::fprintf(stderr, "focus_click: --title and --at are needed\n");
        return 2;
    }
    Window w = 0;
    Display* d = openAndFind("focus_click", title, timeout, w);
    if (!d) return 2;
    const pid_t owner = xclient::ownerOf(d, w);
    xclient::settle(d, owner, settle);
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(d, w, &attrs)) return 2;
    size_t comma = at.find(',');
    int atX = place(at.substr(0, comma), attrs.width), atY = place(at.substr(comma + 1), attrs.height);
    Window child;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), atX, atY, &rootX, &rootY, &child);
    // The pointer waits beside the window, and the window loses the focus, as when the user works
    // in another program.
    XTestFakeMotionEvent(d, -1, rootX, rootY, CurrentTime);
    if (!plain) XSetInputFocus(d, None, RevertToNone, CurrentTime);
    xclient::settle(d, owner);
    std::vector<unsigned long> before = ww > 0 ? pixels(d, w, wx, wy, ww, wh) : std::vector<unsigned long>{};
    if (!plain) XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    double clicked = now();
    const char* result = "nothing";
    while (now() - clicked < timeout) {
        if (!viewable(d, w)) {
            result = "unmapped";
            break;
        }
        if (ww > 0 && pixels(d, w, wx, wy, ww, wh) != before) {
            result = "changed";
            break;
        }
        usleep(20000);
    }
    std::printf("%s\n", result);
    XCloseDisplay(d);
    return 0;
}

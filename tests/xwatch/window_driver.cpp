// tests/xwatch/window_driver.cpp - drives a program's window step by step as a user would (clicks
// and keys through the XTest extension) and takes pictures of it, for the tests of what a window
// shows on a real display.
//
//   window_driver [--timeout S] [--no-focus] --title TITLE STEP...
//   window_driver [--timeout S] --gone --title TITLE
//
// Waits (at most `--timeout` seconds, default the bound of tests/xwatch/wait_bound.h) for a
// mapped top-level window of $DISPLAY whose title holds TITLE and gives it the focus (not with
// `--no-focus`: a display without a window manager gives none), then runs the steps in order:
//   wait=S         sleeps S seconds (fractions allowed)
//   click=X,Y      moves the pointer to X,Y of the window and clicks the first button there; a
//                  negative X or Y counts from the window's right or bottom edge
//   key=NAME       presses and releases a key named as X names its key symbols ("Down",
//                  "Return", "a"), with "ctrl+", "alt+" or "shift+" in front for a held modifier
//   hold=NAME,S    presses the key named as for key= (modifiers too), holds it down S seconds
//                  (fractions allowed) so that the display repeats it as it repeats a key a
//                  hand holds, then lets it go
//   type=TEXT      types the text's letters, digits and blanks one key after the other (a line
//                  break in TEXT is the Return key)
//   move=X,Y       moves the pointer to X,Y of the window (as click does) and clicks nothing
//   wheel=X,Y,B[,N[,shift]]  moves the pointer to X,Y of the window (as click does) and turns the
//                  wheel N notches (default 1) as X's buttons B do: 4 up, 5 down, 6 left, 7 right;
//                  with "shift" the Shift key is held while it turns
//   raise          puts the window above the others (a display without a window manager raises none)
//   close          asks the window to close as a window manager's close control does (the
//                  WM_DELETE_WINDOW message of WM_PROTOCOLS); the steps after it may find it gone
//   size           writes "size W H", the window's size now
//   shot=FILE      writes the window's pixels now to FILE as a binary PPM (P6)
//   screen=FILE    the same for the whole screen
// After each click, move, key, text and wheel the driver waits for the window to settle: at least 0.3 s,
// then until every thread of the window's program (its _NET_WM_PID) sleeps and has used no
// processor time for 0.1 s (or the program has ended), at most the bound. Exit status 0 when
// every step ran, 2 on a usage or display error or when no such window came.
// With `--gone` it waits (at most `--timeout` seconds) until no mapped window's title holds
// TITLE: exit status 0 when none is left (at once when there was none), 3 when one still shows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "xtest_client.h"

namespace {

using xclient::openAndFind;

bool writePpm(Display* d, Window w, const std::string& file) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return false;
    XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img) return false;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        XDestroyImage(img);
        return false;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    std::vector<unsigned char> row(size_t(a.width) * 3);
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            unsigned long p = XGetPixel(img, x, y);
            row[size_t(x) * 3] = (p >> 16) & 0xFF;
            row[size_t(x) * 3 + 1] = (p >> 8) & 0xFF;
            row[size_t(x) * 3 + 2] = p & 0xFF;
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    std::fclose(f);
    XDestroyImage(img);
    return true;
}

pid_t owner = 0;

void settle(Display* d) {
    xclient::settle(d, owner);
}

// A press and a release of the key of the symbol, with the modifiers' keys held around it; held
// down `seconds` in between (the server repeats it meanwhile, as for a hand).
bool pressKey(Display* d, KeySym sym, const std::vector<KeySym>& held, double seconds = 0) {
    KeyCode code = XKeysymToKeycode(d, sym);
    if (!code) return false;
    for (KeySym h : held) XTestFakeKeyEvent(d, XKeysymToKeycode(d, h), True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    if (seconds > 0) {
        XSync(d, False);
        usleep(useconds_t(seconds * 1e6));
    }
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (auto h = held.rbegin(); h != held.rend(); ++h)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *h), False, CurrentTime);
    return true;
}

// The key of a name as key= takes it ("ctrl+", "alt+" or "shift+" in front for a held modifier),
// pressed and released, held down `seconds` in between.
bool key(Display* d, std::string name, double seconds = 0) {
    std::vector<KeySym> held;
    for (auto [prefix, sym] :
         {std::pair{"ctrl+", XK_Control_L}, {"alt+", XK_Alt_L}, {"shift+", XK_Shift_L}}) {
        if (name.rfind(prefix, 0) == 0) {
            held.push_back(sym);
            name = name.substr(std::strlen(prefix));
        }
    }
    KeySym sym = XStringToKeysym(name.c_str());
    return sym != NoSymbol && pressKey(d, sym, held, seconds);
}

bool type(Display* d, const std::string& text) {
    for (char c : text) {
        std::vector<KeySym> held;
        KeySym sym = c == ' ' ? XK_space : c == '\n' ? XK_Return : KeySym(static_cast<unsigned char>(c));
        if (c >= 'A' && c <= 'Z') held.push_back(XK_Shift_L);
        if (!pressKey(d, sym, held)) return false;
    }
    return true;
}

int place(int v, int length) {
    return v < 0 ? length + v : v;
}

// The pointer to X,Y of the window (negative: from its right or bottom edge), as a hand brings
// it there before a button goes down.
void pointTo(Display* d, Window w, const XWindowAttributes& a, int x, int y) {
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), place(x, a.width), place(y, a.height), &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XSync(d, False);
    usleep(100000);
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = xwatch::kWaitSeconds;
    std::string title;
    std::vector<std::string> steps;
    bool focus = true, gone = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--timeout" && i + 1 < argc)
            timeout = std::atof(argv[++i]);
        else if (a == "--title" && i + 1 < argc)
            title = argv[++i];
        else if (a == "--no-focus")
            focus = false;
        else if (a == "--gone")
            gone = true;
        else
            steps.push_back(a);
    }
    if (title.empty()) {
        std::fprintf(stderr, "window_driver: --title is needed\n");
        return 2;
    }
    if (gone) {
        Display* d = XOpenDisplay(nullptr);
        if (!d) {
            std::fprintf(stderr, "window_driver: no display\n");
            return 2;
        }
        XSetErrorHandler(xclient::ignoreErrors);
        bool none = xclient::waitGone(d, title, timeout);
        if (!none) std::fprintf(stderr, "window_driver: the window \"%s\" still shows\n", title.c_str());
        XCloseDisplay(d);
        return none ? 0 : 3;
    }
    Window w = 0;
    Display* d = openAndFind("window_driver", title, timeout, w);
    if (!d) return 2;
    owner = xclient::ownerOf(d, w);
    usleep(500000);  // its first paint
    if (focus) XSetInputFocus(d, w, RevertToParent, CurrentTime);
    settle(d);
    for (const std::string& s : steps) {
        size_t eq = s.find('=');
        std::string verb = s.substr(0, eq), arg = eq == std::string::npos ? "" : s.substr(eq + 1);
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a)) {
            std::fprintf(stderr, "window_driver: the window went before \"%s\"\n", s.c_str());
            return 2;
        }
        bool ok = true;
        if (verb == "wait") {
            usleep(useconds_t(std::atof(arg.c_str()) * 1e6));
        } else if (verb == "click") {
            int x = 0, y = 0;
            ok = std::sscanf(arg.c_str(), "%d,%d", &x, &y) == 2;
            // As a hand does it: the pointer comes first, the button goes down and up a little later.
            pointTo(d, w, a, x, y);
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XSync(d, False);
            usleep(100000);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            settle(d);
        } else if (verb == "move") {
            int x = 0, y = 0;
            ok = std::sscanf(arg.c_str(), "%d,%d", &x, &y) == 2;
            if (ok) pointTo(d, w, a, x, y);
            settle(d);
        } else if (verb == "wheel") {
            int x = 0, y = 0, button = 0, count = 1;
            int got = std::sscanf(arg.c_str(), "%d,%d,%d,%d", &x, &y, &button, &count);
            bool shift = arg.find(",shift") != std::string::npos;
            ok = got >= 3 && button >= 4 && button <= 7 && count > 0;
            pointTo(d, w, a, x, y);
            KeyCode shiftKey = XKeysymToKeycode(d, XK_Shift_L);
            if (ok && shift) XTestFakeKeyEvent(d, shiftKey, True, CurrentTime);
            // A notch of a wheel is a press and a release of its button, one after the other.
            for (int i = 0; ok && i < count; i++) {
                XTestFakeButtonEvent(d, unsigned(button), True, CurrentTime);
                XTestFakeButtonEvent(d, unsigned(button), False, CurrentTime);
            }
            if (ok && shift) XTestFakeKeyEvent(d, shiftKey, False, CurrentTime);
            settle(d);
        } else if (verb == "key") {
            ok = key(d, arg);
            settle(d);
        } else if (verb == "hold") {
            size_t comma = arg.rfind(',');
            ok = comma != std::string::npos && key(d, arg.substr(0, comma), std::atof(arg.c_str() + comma + 1));
            settle(d);
        } else if (verb == "type") {
            ok = type(d, arg);
            settle(d);
        } else if (verb == "raise") {
            XRaiseWindow(d, w);
            settle(d);
        } else if (verb == "close") {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
            e.xclient.data.l[1] = CurrentTime;
            ok = XSendEvent(d, w, False, NoEventMask, &e) != 0;
            XSync(d, False);
        } else if (verb == "size") {
            std::printf("size %d %d\n", a.width, a.height);
            std::fflush(stdout);
        } else if (verb == "shot") {
            ok = writePpm(d, w, arg);
        } else if (verb == "screen") {
            ok = writePpm(d, DefaultRootWindow(d), arg);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "window_driver: step \"%s\" failed\n", s.c_str());
            return 2;
        }
    }
    XCloseDisplay(d);
    return 0;
}

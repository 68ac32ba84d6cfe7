// tests/xwatch/startup_watch.cpp - starts a program on an X display and logs its top-level windows and first
// paints.
//
//   startup_watch [--timeout S] [--settle S] [--until TITLE] [--picture FILE] [--probe MS] -- PROGRAM ARGS...
//
// Watches the root window of $DISPLAY (meant for a virtual server without a window manager,
// started with a black root: xvfb-run -s "-screen 0 1280x1024x24 -br"), starts the program and
// writes one line per event of its top-level windows, seconds since the launch first:
//   0.000000 launch
//   0.071234 create 0x200002 960x768+0+0
//   0.072345 map 0x200002 "Stirpola  Database Window"
//   0.201234 paint 0x200002 "Stirpola  Database Window"
//   0.301234 unmap 0x200002
//   0.302345 destroy 0x200002
//   1.201234 end mapped=2 painted=2
// A window counts as painted once three rows across it (at a quarter, half and three quarters of
// its height) differ from what the screen showed there before it was mapped: a window without a
// background shows what lay beneath until the program draws into it. When the watcher looks
// only after the map, what lay beneath is known only where no other window was shown (the
// black root); elsewhere such a window is never reported painted. (A window made over another
// that repaints meanwhile may count as painted early.) The watch ends `--settle` seconds
// (default 0.5) after the first painted window, or after the first painted window with the
// title given by `--until` (after it was mapped when it can never be seen painted), or after
// `--timeout` seconds (default the bound of tests/xwatch/wait_bound.h), or when the program
// ends; then the program is sent SIGTERM (SIGKILL should the watcher die). `--picture` writes
// what the first painted window showed when it was seen painted, as a binary PPM file. Exit
// status 0 when a window was painted, 1 when none was, 2 on a usage or display error.
//
// `--probe MS` asks the first painted window whether it answers, every MS milliseconds from its
// first paint on: the watcher draws a small square of an odd colour into the window's corner
// and sends it an Expose event, then looks every millisecond until the program has put its own
// picture back (a program that shows its window again after an Expose, as one that paints);
// the time from the question to the answer is one probe. At the end it writes, for the probes
// asked before the `--until` window was mapped (all of them without `--until`), their count,
// how many were answered and the longest wait:
//   12.301234 probes asked=240 answered=240 longest=0.0312 over100ms=0
// and a line per probe that waited over 100 ms ("slow probe at=... waited=...").
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "x_client.h"

namespace {

using xclient::ignoreErrors;
using xclient::now;
using xclient::titleOf;

double t0 = 0;

void line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void line(const char* fmt, ...) {
    std::printf("%.6f ", now() - t0);
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    std::printf("\n");
    std::fflush(stdout);
}

struct Watched {
    bool mapped = false, painted = false;
    int x = 0, y = 0, width = 0, height = 0;
    std::string title;
    std::vector<unsigned long> beneath;  // the sampled rows of the screen before it showed
    bool beneathKnown = true;
};

const int kRows = 3;

// The sampled rows of a drawable at (x, y) and the window's size; pixels outside it read 0.
std::vector<unsigned long> sample(Display* d, Drawable from, int x, int y, int width, int height, int limitW,
                                  int limitH) {
    std::vector<unsigned long> px(size_t(kRows) * size_t(std::max(width, 0)), 0);
    int x0 = std::max(x, 0), x1 = std::min(x + width, limitW);
    for (int k = 0; k < kRows && x1 > x0; k++) {
        int row = y + height * (k + 1) / (kRows + 1);
        if (row < 0 || row >= limitH) continue;
        XImage* img = XGetImage(d, from, x0, row, unsigned(x1 - x0), 1, AllPlanes, ZPixmap);
        if (!img) continue;
        for (int i = x0; i < x1; i++) px[size_t(k) * width + (i - x)] = XGetPixel(img, i - x0, 0) & 0xFFFFFF;
        XDestroyImage(img);
    }
    return px;
}

// True when the window's sampled rows differ from the screen beneath it as it was made.
bool isPainted(Display* d, Window id, const Watched& w) {
    if (w.width <= 0 || w.height <= 0 || !w.beneathKnown) return false;
    std::vector<unsigned long> now = sample(d, id, 0, 0, w.width, w.height, w.width, w.height);
    size_t changed = 0;
    for (size_t i = 0; i < now.size() && i < w.beneath.size(); i++) changed += now[i] != w.beneath[i];
    return changed * 100 >= now.size() && changed > 0;
}

// Writes the window's contents as a binary PPM file.
void writePicture(Display* d, Window id, const Watched& w, const std::string& path) {
    XImage* img = XGetImage(d, id, 0, 0, unsigned(w.width), unsigned(w.height), AllPlanes, ZPixmap);
    if (!img) return;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fprintf(f, "P6\n%d %d\n255\n", w.width, w.height);
        for (int y = 0; y < w.height; y++)
            for (int x = 0; x < w.width; x++) {
                unsigned long p = XGetPixel(img, x, y);
                unsigned char rgb[3] = {static_cast<unsigned char>((p & img->red_mask) >> 16),
                                        static_cast<unsigned char>((p & img->green_mask) >> 8),
                                        static_cast<unsigned char>(p & img->blue_mask)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
    XDestroyImage(img);
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = xwatch::kWaitSeconds, settle = 0.5, probeMs = 0;
    std::string until, picture;
    int i = 1;
    for (; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--") {
            i++;
            break;
        }
        if (i + 1 >= argc) break;
        if (a == "--timeout")
            timeout = std::atof(argv[++i]);
        else if (a == "--settle")
            settle = std::atof(argv[++i]);
        else if (a == "--until")
            until = argv[++i];
        else if (a == "--picture")
            picture = argv[++i];
        else if (a == "--probe")
            probeMs = std::atof(argv[++i]);
        else
            break;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: startup_watch [--timeout S] [--settle S] [--until TITLE] [--picture FILE] [--probe MS] -- "
                     "PROGRAM ARGS...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(d);
    int screenW = DisplayWidth(d, DefaultScreen(d)), screenH = DisplayHeight(d, DefaultScreen(d));
    std::map<Window, Watched> wins;
    // What the screen shows where the window will be. A window found mapped after the sample
    // was taken may already have been drawn: then only a screen with no window shown is known
    // (black).
    auto remember = [&](Window id, Watched& w) {
        w.beneath = sample(d, root, w.x, w.y, w.width, w.height, screenW, screenH);
        XWindowAttributes a;
        if (XGetWindowAttributes(d, id, &a) && a.map_state == IsUnmapped) return;
        bool othersShown = false;
        for (auto& [other, o] : wins) othersShown |= other != id && o.mapped;
        w.beneathKnown = !othersShown;
        std::fill(w.beneath.begin(), w.beneath.end(), 0);
    };
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    t0 = now();
    const pid_t watcher = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != watcher) _exit(127);
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    line("launch at=%.6f", t0);

    int mapped = 0, painted = 0;
    double endAt = t0 + timeout;
    // The probes of --probe: the window asked, the question outstanding, what was seen.
    Window probed = 0;
    const unsigned long marker = 0x13A74D;
    const int px = 2, py = 2, pw = 6;
    bool asking = false, untilMapped = false;
    double askedAt = 0, nextAsk = 0, longest = 0;
    int asked = 0, answered = 0, over = 0;
    GC gc = nullptr;
    auto pixelAt = [&](Window id) -> long {
        XImage* img = XGetImage(d, id, px + 1, py + 1, 1, 1, AllPlanes, ZPixmap);
        if (!img) return -1;
        long v = long(XGetPixel(img, 0, 0) & 0xFFFFFF);
        XDestroyImage(img);
        return v;
    };
    bool ended = false;
    int fd = ConnectionNumber(d);
    while (now() < endAt) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            switch (e.type) {
                case CreateNotify: {
                    const XCreateWindowEvent& c = e.xcreatewindow;
                    Watched& w = wins[c.window];
                    w.x = c.x;
                    w.y = c.y;
                    w.width = c.width;
                    w.height = c.height;
                    remember(c.window, w);
                    line("create 0x%lx %dx%d%+d%+d", c.window, c.width, c.height, c.x, c.y);
                    break;
                }
                case ConfigureNotify: {
                    const XConfigureEvent& c = e.xconfigure;
                    auto it = wins.find(c.window);
                    if (it != wins.end() && (it->second.x != c.x || it->second.y != c.y ||
                                             it->second.width != c.width || it->second.height != c.height)) {
                        Watched& w = it->second;
                        w.x = c.x;
                        w.y = c.y;
                        w.width = c.width;
                        w.height = c.height;
                        if (!w.mapped) remember(c.window, w);
                        line("configure 0x%lx %dx%d%+d%+d", c.window, c.width, c.height, c.x, c.y);
                    }
                    break;
                }
                case MapNotify: {
                    Watched& w = wins[e.xmap.window];
                    w.mapped = true;
                    w.title = titleOf(d, e.xmap.window);
                    mapped++;
                    line("map 0x%lx \"%s\"", e.xmap.window, w.title.c_str());
                    // A window whose background was not seen first can never be seen painted.
                    if (!ended && !until.empty() && w.title == until && !w.beneathKnown)
                        endAt = std::min(endAt, now() + settle);
                    if (!until.empty() && w.title == until) untilMapped = true;
                    break;
                }
                case UnmapNotify:
                    if (auto it = wins.find(e.xunmap.window); it != wins.end()) it->second.mapped = false;
                    line("unmap 0x%lx", e.xunmap.window);
                    break;
                case DestroyNotify:
                    wins.erase(e.xdestroywindow.window);
                    line("destroy 0x%lx", e.xdestroywindow.window);
                    break;
                default: break;
            }
        }
        bool waiting = false;
        for (auto& [id, w] : wins) {
            if (!w.mapped || w.painted) continue;
            waiting = true;
            if (!isPainted(d, id, w)) continue;
            w.painted = true;
            painted++;
            line("paint 0x%lx \"%s\"", id, w.title.c_str());
            if (painted == 1 && !picture.empty()) writePicture(d, id, w, picture);
            if (painted == 1 && probeMs > 0) {
                probed = id;
                gc = XCreateGC(d, id, 0, nullptr);
                XSetForeground(d, gc, marker);
                nextAsk = now() + probeMs / 1000;
            }
            if (!ended && (until.empty() || w.title == until)) {
                ended = true;
                endAt = std::min(endAt, now() + settle);
            }
        }
        if (probed && wins.count(probed) && wins[probed].mapped) {
            double t = now();
            if (asking) {
                long v = pixelAt(probed);
                if (v != long(marker)) {
                    double waited = t - askedAt;
                    asking = false;
                    nextAsk = t + probeMs / 1000;
                    answered++;
                    longest = std::max(longest, waited);
                    if (waited > 0.1) {
                        over++;
                        line("slow probe at=%.3f waited=%.4f", askedAt - t0, waited);
                    }
                }
            } else if (t >= nextAsk && !untilMapped) {
                XFillRectangle(d, probed, gc, px, py, pw, pw);
                XSync(d, False);
                if (pixelAt(probed) == long(marker)) {
                    XEvent ev{};
                    ev.type = Expose;
                    ev.xexpose.window = probed;
                    ev.xexpose.x = px;
                    ev.xexpose.y = py;
                    ev.xexpose.width = pw;
                    ev.xexpose.height = pw;
                    XSendEvent(d, probed, False, ExposureMask, &ev);
                    XFlush(d);
                    asking = true;
                    askedAt = now();
                    asked++;
                } else {
                    nextAsk = t + probeMs / 1000;  // not drawable now (covered): later
                }
            }
            waiting = waiting || asking;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            line("exit %d", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            pid = 0;
            break;
        }
        // Wait for X events; poll the pixels every millisecond while a shown window is unpainted.
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{0, waiting ? 1000 : 5000};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
    // Events that arrived before the end still count.
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) {
            mapped++;
            line("map 0x%lx \"%s\"", e.xmap.window, titleOf(d, e.xmap.window).c_str());
        } else if (e.type == DestroyNotify) {
            line("destroy 0x%lx", e.xdestroywindow.window);
        }
    }
    if (probeMs > 0) {
        if (asking) line("slow probe at=%.3f waited=%.4f unanswered", askedAt - t0, now() - askedAt);
        line("probes asked=%d answered=%d longest=%.4f over100ms=%d", asked, answered, longest, over + (asking ? 1 : 0));
    }
    line("end mapped=%d painted=%d", mapped, painted);
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status;
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(d);
    return painted > 0 ? 0 : 1;
}

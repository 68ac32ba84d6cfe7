// tests/demo/platform_demo.cpp - a frame with drawn shapes, text in each logical font and a picture.
// Used by the platform tests; not installed.
//   platform_demo [--picture FILE] [--snapshot FILE.png] [--ready FILE] [--seconds N]
//   platform_demo --stress N        platform_demo --paste FILE        platform_demo --leak own|dbus
// --snapshot writes the painted frame as PNG and ends; --ready creates FILE once the frame has
// been on screen for a moment; --seconds ends after N seconds. Otherwise it runs until closed.
// --stress opens and closes N dialogs (every tenth modal, answered by a timer) while another
// thread posts deferred calls all the time, then makes one X request on a window that does not
// exist (on a display connection of its own), and says "stress done"; --paste writes the
// clipboard's text to FILE (UTF-8) and ends; --leak loses a block that its own code allocated
// ("own") or a message that libdbus allocated ("dbus") and ends with status 0, for the test of
// the sanitizer build's leak checker.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#if STIRPOLA_DEMO_X11
// The four Xlib calls of the stress run (Xlib's header would clash with the platform's names).
extern "C" {
struct _XDisplay;
_XDisplay* XOpenDisplay(const char*);
int XMapWindow(_XDisplay*, unsigned long);
int XSync(_XDisplay*, int);
int XCloseDisplay(_XDisplay*);
}
#endif

#include "platform/gfx/image.h"
#include "platform/window/clipboard.h"
#include "platform/window/dialog.h"
#include "platform/window/frame.h"
#include "platform/window/toolkit.h"

using namespace vexomir;

// Under the leak checker the demo takes the suppressions of tests/lsan.supp from the test that
// starts it (LSAN_OPTIONS), as every program a test starts does: it has no list of its own, so
// its leak test shows that they come down (tests/platform/window/platform_demo_test.cpp).

namespace {

const char* const kFonts[] = {"Dialog", "Serif", "SansSerif", "Monospaced", "DialogInput"};

class DemoFrame : public Frame, public WindowListener {
public:
    explicit DemoFrame(Ref<Image> picture) : Frame("Platform demo"), picture_(std::move(picture)) {
        setBackground(Color::white);
        addWindowListener(this);
    }
    void windowClosing(WindowEvent&) override {
        dispose();
        EventQueue::getSystemEventQueue().quit();
    }
    void paint(Graphics& g) override {
        g.setColor(Color::red);
        g.fillRect(20, 20, 60, 40);
        g.setColor(Color::blue);
        g.fillOval(100, 20, 60, 40);
        g.setColor(Color::black);
        g.drawLine(180, 20, 240, 60);
        g.drawRoundRect(260, 20, 60, 40, 12, 12);
        g.setColor(Color::darkGray);
        Polygon tri;
        tri.addPoint(340, 60);
        tri.addPoint(370, 20);
        tri.addPoint(400, 60);
        g.fillPolygon(tri);
        g.setColor(Color::black);
        for (int i = 0; i < 5; ++i) {
            g.setFont(Font(kFonts[i], i == 1 ? Font::BOLD : Font::PLAIN, 16));
            g.drawString(String(kFonts[i]) + String(" Whitfield 1842"), 20, 100 + 24 * i);
        }
        if (!g.drawImage(picture_, 320, 90, 64, 64)) {
            g.setColor(Color::red);
            g.drawString("(no picture)", 320, 120);
        }
    }

private:
    Ref<Image> picture_;
};

// Dialogs opened and closed while another thread posts: none of it may end the program.
int stress(Frame& frame, int n) {
    EventQueue& q = EventQueue::getSystemEventQueue();
    std::atomic<bool> stop{false};
    std::atomic<long> posted{0}, ran{0};
    std::thread poster([&] {
        while (!stop) {
            EventQueue::invokeLater([&] { ran++; });
            posted++;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < n; ++i) {
        auto d = make<Dialog>(&frame, String("Stress"), i % 10 == 9);
        d->setBounds(60 + i % 40, 60 + i % 30, 200, 100);
        if (d->isModal()) {
            Dialog* shown = d.get();
            q.scheduleTimer(5, [shown] { shown->setVisible(false); });
        }
        d->setVisible(true);
        q.dispatchPending();
        d->dispose();
        q.dispatchPending();
    }
    stop = true;
    poster.join();
    q.runUntil([&] { return ran.load() == posted.load(); });
#if STIRPOLA_DEMO_X11
    if (_XDisplay* x = XOpenDisplay(nullptr)) {
        XMapWindow(x, 0x3FFFFFFF);  // no such window: an error, which must not end the program
        XSync(x, 0);
        XCloseDisplay(x);
    }
#endif
    std::printf("stress done: %d dialogs, %ld deferred calls\n", n, ran.load());
    return 0;
}

// Where --leak keeps its block for a moment: nothing points to it once leak() returns.
void* volatile gLost = nullptr;

// The planted leaks of --leak.
__attribute__((noinline)) int leak(const std::string& kind) {
    if (kind == "own") {
        char* block = new char[4096];
        std::memset(block, 1, 4096);
        gLost = block;
    } else if (kind == "dbus") {
        void* lib = dlopen("libdbus-1.so.3", RTLD_NOW);
        using NewSignal = void* (*)(const char*, const char*, const char*);
        auto newSignal = lib ? reinterpret_cast<NewSignal>(dlsym(lib, "dbus_message_new_signal")) : nullptr;
        if (!newSignal) {
            std::fprintf(stderr, "platform_demo: libdbus cannot be loaded\n");
            return 2;
        }
        gLost = newSignal("/stirpola/demo", "stirpola.Demo", "Lost");
    } else {
        return 2;
    }
    gLost = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string picture, snapshot, ready, paste;
    int seconds = 0, dialogs = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 < argc && a == "--picture") {
            picture = argv[++i];
        } else if (i + 1 < argc && a == "--snapshot") {
            snapshot = argv[++i];
        } else if (i + 1 < argc && a == "--ready") {
            ready = argv[++i];
        } else if (i + 1 < argc && a == "--seconds") {
            seconds = std::atoi(argv[++i]);
        } else if (i + 1 < argc && a == "--stress") {
            dialogs = std::atoi(argv[++i]);
        } else if (i + 1 < argc && a == "--paste") {
            paste = argv[++i];
        } else if (i + 1 < argc && a == "--leak") {
            return leak(argv[i + 1]);
        } else {
            std::fprintf(
                stderr,
                "usage: platform_demo [--picture FILE] [--snapshot FILE.png] [--ready FILE] [--seconds N]"
                " | --stress N | --paste FILE | --leak own|dbus\n");
            return 2;
        }
    }
    // Without --picture the demo paints its own 16x16 picture: a yellow top row over green
    // on the left and blue on the right.
    Ref<Image> img;
    if (picture.empty()) {
        auto own = RasterImage::create(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                own->setRGB(x, y, y == 0 ? 0xFFFFFF00 : x < 8 ? 0xFF00A000 : 0xFF0000C8);
        img = own;
    } else {
        img = Toolkit::getImage(String::fromUtf8(picture));
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    if (!paste.empty()) {
        String text;
        try {
            text = Clipboard::getSystemClipboard().getText();
        } catch (const Error& e) {
            std::fprintf(stderr, "platform_demo: %s\n", e.what());
            return 1;
        }
        std::ofstream(paste, std::ios::binary) << text.toUtf8();
        return 0;
    }
    auto frame = make<DemoFrame>(img);
    frame->setBounds(40, 40, 420, 240);
    frame->setVisible(true);
    if (dialogs > 0) {
        int rc = stress(*frame, dialogs);
        frame->dispose();
        q.dispatchPending();
        return rc;
    }
    int status = 0;
    if (!snapshot.empty()) {
        q.dispatchPending();  // the first paint
        try {
            frame->writeSnapshot(String::fromUtf8(snapshot));
        } catch (const Error& e) {
            std::fprintf(stderr, "platform_demo: %s\n", e.what());
            status = 1;
        }
        if (img->getWidth() < 0) {
            std::fprintf(stderr, "platform_demo: the picture %s cannot be read\n", picture.c_str());
            status = 1;
        }
        frame->dispose();
        q.dispatchPending();
        return status;
    }
    if (!ready.empty()) q.scheduleTimer(700, [ready] { std::ofstream(ready) << "shown\n"; });
    if (seconds > 0) q.scheduleTimer(int64_t(seconds) * 1000, [&q] { q.quit(); });
    q.run();
    frame->dispose();
    q.dispatchPending();
    return status;
}

// platform/window/window_backend.cpp - choosing the backend at start.
#include "platform/window/window_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace vexomir {

namespace {
WindowBackend* gBackend = nullptr;
bool gHeadless = true;
std::string gWhy;
std::once_flag gOnce;

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

void choose() {
    const char* want = std::getenv("STIRPOLA_DISPLAY");
    std::unique_ptr<WindowBackend> b;
    if (want && std::strcmp(want, "headless") == 0) {
        b = makeHeadlessBackend();
    } else if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        gWhy = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        std::string failed;
        b = makeSdlBackend(&failed);
        if (!b) {
            gWhy = isSet("DISPLAY") ? "DISPLAY=" + std::string(std::getenv("DISPLAY"))
                                    : "WAYLAND_DISPLAY=" + std::string(std::getenv("WAYLAND_DISPLAY"));
            gWhy += " cannot be reached" + (failed.empty() ? std::string() : ": " + failed);
        }
    }
    if (!b) return;
    gHeadless = std::strcmp(b->name(), "headless") == 0;
    gBackend = b.release();  // lives to the end of the process
    if (EventPump* p = gBackend->pump()) EventQueue::getSystemEventQueue().setPump(p);
}
}  // namespace

bool WindowBackend::open(std::string* why) {
    std::call_once(gOnce, choose);
    if (!gBackend && why) *why = gWhy;
    return gBackend != nullptr;
}

WindowBackend& WindowBackend::get() {
    if (!open()) {
        // A program that did not ask first: it cannot show anything, so it ends here, saying why,
        // rather than run on with no window.
        std::fprintf(stderr, "No display could be opened (%s); STIRPOLA_DISPLAY=headless runs without a screen.\n",
                     gWhy.c_str());
        std::fflush(stderr);
        std::exit(1);
    }
    return *gBackend;
}

bool WindowBackend::isHeadless() {
    get();
    return gHeadless;
}

}  // namespace vexomir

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
std::once_flag gOnce;

void choose() {
    const char* want = std::getenv("STIRPOLA_DISPLAY");
    bool forceHeadless = want && std::strcmp(want, "headless") == 0;
    bool haveDisplay = (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
                       (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
    std::unique_ptr<WindowBackend> b;
    if (!forceHeadless && haveDisplay) b = makeSdlBackend();
    if (!b) {
        if (!forceHeadless && want && std::strcmp(want, "sdl") == 0)
            std::fprintf(stderr, "No display could be opened; running without windows on screen.\n");
        b = makeHeadlessBackend();
    }
    gHeadless = std::strcmp(b->name(), "headless") == 0;
    gBackend = b.release();  // lives to the end of the process
    if (EventPump* p = gBackend->pump()) EventQueue::getSystemEventQueue().setPump(p);
}
}  // namespace

WindowBackend& WindowBackend::get() {
    std::call_once(gOnce, choose);
    return *gBackend;
}

bool WindowBackend::isHeadless() {
    get();
    return gHeadless;
}

}  // namespace vexomir

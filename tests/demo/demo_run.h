// tests/demo/demo_run.h - the ending shared by the demo programs: a snapshot, or a run on the display.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/event/event_queue.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/LA_single_child_layout.h"

// Under the leak checker, as in the test programs: fontconfig keeps what it allocates while
// parsing its configuration for the life of the process. Each demo is one source file that
// includes this header once.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace demo {

/// A demo's frame: its close box ends the event loop.
class QuitOnCloseFrame : public vexomir::AC, public vexomir::WindowListener {
public:
    explicit QuitOnCloseFrame(const char* title) : AC(vexomir::String(title)) { addWindowListener(this); }
    void windowClosing(vexomir::WindowEvent&) override { vexomir::EventQueue::getSystemEventQueue().quit(); }
};

/// A fresh default theme at the font step the environment names (STIRPOLA_DEMO_FONT_STEP, 0 to
/// the largest; the default step when unset), for looking at a window at every step.
inline vexomir::Ref<vexomir::AH> theme() {
    auto ah = vexomir::AH::createNewInstance();
    if (const char* step = std::getenv("STIRPOLA_DEMO_FONT_STEP")) ah->setFonts(std::atoi(step));
    return ah;
}

/// The frame of a demo that shows one panel: titled, themed, at (20, 20) 1180 x 760, `panel`
/// filling its content pane; not yet shown.
inline vexomir::Ref<QuitOnCloseFrame> panelFrame(const char* title, const vexomir::Ref<vexomir::AA>& panel) {
    auto frame = vexomir::make<QuitOnCloseFrame>(title);
    frame->getRootPane()->setIH(theme());
    frame->setBounds(20, 20, 1180, 760);
    frame->getRootPane()->getContentPane()->setLayoutManager(vexomir::make<vexomir::LA>());
    frame->getRootPane()->getContentPane()->add(panel);
    return frame;
}

/// Writes the painted frame to `snapshot` as PNG when one is named (after the queue has settled),
/// else runs the event loop, for `seconds` when above 0. Disposes the frame either way; returns
/// the exit status (1 when the snapshot could not be written, naming `program` in the message).
inline int finish(vexomir::AC& frame, vexomir::EventQueue& q, const std::string& snapshot, int seconds,
                  const char* program) {
    int status = 0;
    if (!snapshot.empty()) {
        for (int i = 0; i < 100 && q.dispatchPending() > 0; ++i) {
        }
        try {
            frame.writeSnapshot(vexomir::String::fromUtf8(snapshot));
        } catch (const vexomir::Error& e) {
            std::fprintf(stderr, "%s: %s\n", program, e.what());
            status = 1;
        }
    } else {
        if (seconds > 0) q.scheduleTimer(int64_t(seconds) * 1000, [&q] { q.quit(); });
        q.run();
    }
    frame.dispose();
    q.dispatchPending();
    return status;
}

}  // namespace demo

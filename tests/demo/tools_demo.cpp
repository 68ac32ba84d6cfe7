// tests/demo/tools_demo.cpp - the tool windows on a real display: clipboard viewer, note pad, help and memo
// windows. Not installed.
//   tools_demo WORKING_FOLDER [--seconds N]
// The working folder holds HELP and USERMEMO documents; the windows show them until closed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/RA_help_window.h"
#include "platform/event/event_queue.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

using namespace vexomir;
using namespace stirpola;

// LeakSanitizer calls this hook by its name, hence the C linkage, and leaves out leaks whose call
// stack passes through libfontconfig. In a build without the sanitizer nothing calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    std::string folder;
    int seconds = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else if (folder.empty() && a[0] != '-')
            folder = a;
        else {
            std::fprintf(stderr, "usage: tools_demo WORKING_FOLDER [--seconds N]\n");
            return 2;
        }
    }
    // This also catches an empty argument: it passes the test for a leading dash but leaves folder
    // empty.
    if (folder.empty()) {
        std::fprintf(stderr, "usage: tools_demo WORKING_FOLDER [--seconds N]\n");
        return 2;
    }
    RunLog::setSink([](const std::string&) {});
    // The working folder is set before any window is made, and the note pad below is given a bare
    // file name.
    FrameSettings::userdir() = String::fromUtf8(folder);
    FrameSettings::options().clipboard = true;
    EventQueue& q = EventQueue::getSystemEventQueue();
    FB::setClipboardContents(String("Copied from a record:\nJohann Sebastian, 1685"));
    auto pu = make<PU>(1);
    pu->setBounds(700, 20, 420, 200);
    auto pad = make<PS>(2);
    pad->loadFile(String("PAD00002.PAD"));
    pad->setBounds(700, 260, 420, 300);
    auto help = make<RA>(1);
    help->setBounds(20, 20, 660, 380);
    auto memo = make<RA>(3);
    memo->setBounds(20, 420, 660, 380);
    // This must equal the number of windows in the list below. With a fifth window and a count of
    // 4, the fourth closing would end the loop while one was still open.
    int open = 4;
    // One listener serves all the windows and counts down through the pointer: 4 becomes 3, 2, 1,
    // and at 0 the queue quits.
    struct Quit : WindowListener {
        int* open;
        void windowClosing(WindowEvent&) override {
            if (--*open <= 0) EventQueue::getSystemEventQueue().quit();
        }
    } quit;
    quit.open = &open;
    // The list holds plain pointers; the four references above keep the windows alive.
    for (ToolWindow* w : std::initializer_list<ToolWindow*>{pu.get(), pad.get(), help.get(), memo.get()}) {
        w->addWindowListener(&quit);
        w->showLater();
    }
    // The timer ends the loop even while windows are open; without it only the last closing does.
    if (seconds > 0) q.scheduleTimer(int64_t(seconds) * 1000, [&q] { q.quit(); });
    q.run();
    for (ToolWindow* w : std::initializer_list<ToolWindow*>{pu.get(), pad.get(), help.get(), memo.get()})
        w->dispose();
    // What the disposals queued is handled here, while the listener and its counter still exist.
    q.dispatchPending();
    return 0;
}

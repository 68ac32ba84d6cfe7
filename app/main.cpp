// app/main.cpp - program entry: the run log, the command line and the main frame, then the event loop.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/charts/PT_tree_window.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/RZ_main_frame.h"
#include "app/model/run_log.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_helpers.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/QB_coordinates_converter.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/RA_help_window.h"
#include "app/tools/working_folder.h"
#include "app/version.h"
#include "platform/event/event_queue.h"
#include "platform/window/window_backend.h"

#if defined(STIRPOLA_LSAN_SUPPRESSIONS)
// The sanitizer build's leak checker takes the suppressions of the system libraries' leaks
// (tests/lsan.supp, each with why) from the start on, also when the program is run by hand.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" STIRPOLA_LSAN_SUPPRESSIONS;
}
#endif

namespace {

// The run log: "STIRLOGA.TXT" in the folder the program starts in, emptied, receiving standard
// output and standard error, written through line by line. Without it the streams stay as
// they are.
void openRunLog() {
    stirpola::QP& qp = stirpola::QP::getInstance(vexomir::String(""));
    std::string name = qp.stxt(qp.g26).toUtf8();
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(name.c_str());
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::setvbuf(stderr, nullptr, _IOLBF, 0);
}

// A tool window's own start (`stirpola --tool NAME`, and `stirpola --converter`): the working
// folder prepared as the main window's start prepares it (its folders, the help documents),
// then the window alone, placed as its stand-alone start places it; its close ends the run.
int runAlone(const std::string& kind) {
    using namespace vexomir;
    Dimension screen = FB::getScreenSize();
    stirpola::FrameMetrics::init(screen.width, screen.height, FB::getScreenResolution(), FB::getPixelSize());
    struct Tool {
        const char* name;
        Ref<AC> (*start)();
    };
    static const Tool tools[] = {
        {"converter", [] { return Ref<AC>(stirpola::QB::startAlone()); }},
        {"tree", [] { return Ref<AC>(stirpola::PT::startAlone()); }},
        {"gallery", [] { return Ref<AC>(stirpola::QV::startAlone()); }},
        {"clipboard", [] { return Ref<AC>(stirpola::PU::startAlone()); }},
        {"pad", [] { return Ref<AC>(stirpola::PS::startAlone()); }},
        {"help", [] { return Ref<AC>(stirpola::RA::startAlone()); }},
        {"chars", [] { return Ref<AC>(stirpola::R9::startAlone()); }},
    };
    const Tool* tool =
        std::find_if(std::begin(tools), std::end(tools), [&](const Tool& t) { return kind == t.name; });
    Ref<AC> w;
    if (tool != std::end(tools)) {
        stirpola::FrameSettings::userdir() = stirpola::FrameHelpers::sysget(String("user.dir"));
        for (const std::string& line : stirpola::WorkingFolder::prepare()) stirpola::RunLog::line(line);
        w = tool->start();
    }
    if (!w) {
        std::fprintf(stderr, "stirpola: unknown tool \"%s\" (tree, gallery, clipboard, pad, help, chars, converter)\n",
                     kind.c_str());
        return 2;
    }
    struct EndOnClose : Object, WindowListener {
        void windowClosing(WindowEvent&) override { EventQueue::getSystemEventQueue().quit(); }
    };
    auto end = make<EndOnClose>();
    w->addWindowListener(end.get());
    EventQueue::getSystemEventQueue().run();
    w->removeWindowListener(end.get());
    w->dispose();
    return 0;
}

// What `stirpola --help` prints: the arguments and the working folder.
void printUsage() {
    std::printf(
        "Usage: stirpola [viewonly=y|viewonly=n]\n"
        "       stirpola --tool tree|gallery|clipboard|pad|help|chars|converter\n"
        "       stirpola --converter | --quick-entry | --help | --version\n"
        "\n"
        "  viewonly=y    open every file for viewing only; viewonly=n for changes (the\n"
        "                default is the one the settings keep)\n"
        "  --tool NAME   one tool window alone; --converter the co-ordinates converter\n"
        "  --quick-entry the person quick entry window alone, on a file that is not kept\n"
        "  --help        this text; --version the program's version\n"
        "\n"
        "The folder the program starts in is its working folder: it keeps the settings in\n"
        "CONFIG, the data files in DATA, pictures in MEDIA, reports in REPORTS, PDF and CSV,\n"
        "the notes of the pad in PAD and the run log in STIRLOGA.TXT there, and makes what\n"
        "is missing when it starts.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The usage and the version end the run before anything is read or made.
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", stirpola::productTitle(), stirpola::productVersion());
            return 0;
        }
    }
    // Every other start shows windows: without a display it says so on the terminal and ends,
    // before the run log or any folder is made. The main window's start sets up the fonts of
    // its first picture meanwhile.
    const char* tool = argc == 2 && std::strcmp(argv[1], "--converter") == 0 ? "converter"
                       : argc == 3 && std::strcmp(argv[1], "--tool") == 0    ? argv[2]
                                                                             : nullptr;
    bool quickEntry = argc == 2 && std::strcmp(argv[1], "--quick-entry") == 0;
    stirpola::StartupEnvironment env;
    if (!tool && !quickEntry) env.fontsAhead = stirpola::RZ::setUpFontsAhead();
    std::string why;
    if (!vexomir::WindowBackend::open(&why)) {
        std::fprintf(stderr,
                     "stirpola: no display could be opened (%s).\n"
                     "Start it in a desktop session, over ssh with X forwarding (ssh -X), or with\n"
                     "DISPLAY naming a running X server (for instance DISPLAY=:0 stirpola).\n",
                     why.c_str());
        return 1;
    }
    if (tool) return runAlone(tool);
    openRunLog();
    // The person quick entry window on its own, on an empty store that is never saved.
    if (quickEntry) return stirpola::PE::runStandalone();
    std::vector<vexomir::String> args;
    for (int i = 1; i < argc; i++) args.push_back(vexomir::String::fromUtf8(argv[i]));
    vexomir::Ref<stirpola::RZ> frame = stirpola::RZ::start(args, std::move(env));
    if (!frame) return 0;
    vexomir::EventQueue::getSystemEventQueue().run();
    return 0;
}

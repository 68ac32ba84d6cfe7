// tests/demo/report_window_demo.cpp - the report window over a loaded data file in a real frame, with a
// report run on a person, for looking at it on a display. Not installed.
//   report_window_demo FILE [--person ID] [--report CODE] [--snapshot FILE.png] [--seconds N]
// FILE is a native or GEDCOM data file; without --report the file's load report is shown, as the
// navigator hands it over; with it, the report of that code is run on the person (none without
// --person); --snapshot writes the painted frame as PNG and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/reports/window/PW_report_window.h"
#include "app/services/file_window_services.h"
#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/LA_single_child_layout.h"

using namespace vexomir;
using namespace stirpola;

namespace {
const char* const USAGE =
    "usage: report_window_demo FILE [--person ID] [--report CODE] [--snapshot FILE.png] [--seconds N]\n";
}  // namespace

int main(int argc, char** argv) {
    std::string file, snapshot, code;
    int seconds = 0, person = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 < argc && a == "--snapshot")
            snapshot = argv[++i];
        else if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--person")
            person = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--report")
            code = argv[++i];
        else if (file.empty() && a[0] != '-')
            file = a;
        else
            return std::fprintf(stderr, "%s", USAGE), 2;
    }
    if (file.empty()) return std::fprintf(stderr, "%s", USAGE), 2;
    RunLog::setSink([](const std::string&) {});
    FileWindowServices services;
    PF pf(services);
    pf.loadFile(String::fromUtf8(file));
    if (!pf.persons) {
        std::fprintf(stderr, "report_window_demo: %s did not load\n", file.c_str());
        return 1;
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto pw = make<PW>();
    auto frame = demo::panelFrame("Reports", pw);
    AB* rp = frame->getRootPane();
    rp->trees();
    frame->setVisible(true);
    q.dispatchPending();
    rp->validate();
    pw->setFile(pf.persons.get());
    if (code.empty()) {
        std::string name = file.substr(file.find_last_of('/') + 1);
        pw->setReport(pf.persons->loaderr, String::fromUtf8(name.substr(0, name.find_last_of('.'))));
    } else {
        if (person > 0) pw->setCurrentPerson(pf.persons->get(person).get());
        for (int f = 0; f < PW::FAMILIES; f++) {
            const BE& names = pw->families().generators()[static_cast<size_t>(f)]->getReportList();
            for (int i = 0; i < names.size(); i++) {
                if (!names.get(i).startsWith(String::fromUtf8(code))) continue;
                pw->getTabs()->requestTabChange(f);
                pw->getTabs()->sendGenericEvent();
                pw->getList(f)->setSelectedIndex(i);
                pw->actionSignalled(pw->button(IT::GENERATE), IT::GENERATE);
                f = PW::FAMILIES;
                break;
            }
        }
    }
    rp->validate();
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    return demo::finish(*frame, q, snapshot, seconds, "report_window_demo");
}

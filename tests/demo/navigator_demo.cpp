// tests/demo/navigator_demo.cpp - the navigator of a loaded data file in a real frame, for looking
// at it on a display. Not installed.
//   navigator_demo FILE [--person ID] [--snapshot FILE.png] [--seconds N]
// FILE is a native or GEDCOM data file; --person selects that person's line and the couple of its
// first couples entry; --snapshot writes the painted frame as PNG and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/model/record_slots.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/LA_single_child_layout.h"

using namespace vexomir;
using namespace stirpola;

int main(int argc, char** argv) {
    std::string file, snapshot;
    int seconds = 0, person = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 < argc && a == "--snapshot")
            snapshot = argv[++i];
        else if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--person")
            person = std::atoi(argv[++i]);
        else if (file.empty() && a[0] != '-')
            file = a;
        else {
            std::fprintf(stderr,
                         "usage: navigator_demo FILE [--person ID] [--snapshot FILE.png] [--seconds N]\n");
            return 2;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr,
                     "usage: navigator_demo FILE [--person ID] [--snapshot FILE.png] [--seconds N]\n");
        return 2;
    }
    RunLog::setSink([](const std::string&) {});
    FrameSettings::options().xrefd = 1;
    FileWindowServices services;
    PF pf(services);
    pf.loadFile(String::fromUtf8(file));
    if (!pf.persons) {
        std::fprintf(stderr, "navigator_demo: %s did not load\n", file.c_str());
        return 1;
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto pd = make<PD>(false);
    auto frame = demo::panelFrame("Navigator", pd);
    pd->setFile(pf.persons.get());
    // The theme first: a frame laid out before its widgets have fonts keeps the sizes it gave
    // them then (the selection bar would stay a few pixels high), as nothing lays it out again.
    AB* rp = frame->getRootPane();
    rp->trees();
    frame->setVisible(true);
    q.dispatchPending();
    rp->validate();
    if (person > 0) {
        PB* l4 = pd->getPeopleList();
        l4->setSelectedIndex(l4->indexStartsWith(person));
        if (Ref<PA> p = pf.persons->get(person))
            if (Ref<BB> cs = p->peekIds(rec::person::slot::COUPLES); cs && cs->size() > 0)
                pd->getCoupleList()->setSelectedIndex(pd->getCoupleList()->indexStartsWith(cs->get(0)));
    }
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    return demo::finish(*frame, q, snapshot, seconds, "navigator_demo");
}

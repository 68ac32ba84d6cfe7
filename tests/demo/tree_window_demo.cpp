// tests/demo/tree_window_demo.cpp - the tree window over a loaded data file in a real frame, for looking at it
// on a display. Not installed.
//   tree_window_demo FILE ID [--snapshot FILE.png] [--seconds N]
// FILE is a native or GEDCOM data file; ID the person whose ancestor worksheet is shown.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/charts/PT_tree_window.h"
#include "app/datafile/PF_data_file.h"
#include "app/services/file_window_services.h"
#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"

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
        else if (file.empty() && a[0] != '-')
            file = a;
        else if (person == 0 && a[0] != '-')
            person = std::atoi(a.c_str());
        else
            file.clear();
    }
    if (file.empty() || person <= 0) {
        std::fprintf(stderr, "usage: tree_window_demo FILE ID [--snapshot FILE.png] [--seconds N]\n");
        return 2;
    }
    RunLog::setSink([](const std::string&) {});
    FileWindowServices services;
    PF pf(services);
    pf.loadFile(String::fromUtf8(file));
    if (!pf.persons) {
        std::fprintf(stderr, "tree_window_demo: %s did not load\n", file.c_str());
        return 1;
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto pt = make<PT>(2, true);
    pt->setFile(pf.persons);
    pt->setCurrentPerson(pf.persons->get(person));
    if (std::getenv("STIRPOLA_DEMO_FONT_STEP")) {
        pt->getRootPane()->setIH(demo::theme());
        pt->getRootPane()->trees();
    }
    pt->setBounds(10, 10, 1000, 740);
    pt->setVisible(true);
    q.dispatchPending();
    pt->getRootPane()->validate();
    AB* rp = pt->getRootPane();
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    int status = demo::finish(*pt, q, snapshot, seconds, "tree_window_demo");
    pt->setFile(nullptr);
    return status;
}

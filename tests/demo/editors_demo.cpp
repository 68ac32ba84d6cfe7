// tests/demo/editors_demo.cpp - the navigator of a loaded data file with its Notes, Tasks and Groups tabs,
// in a real frame, for looking at them on a display. Not installed.
//   editors_demo FILE --person ID [--tab notes|tasks|groups|evidence] [--open] [--height H] [--snapshot FILE.png] [--seconds N]
// The person becomes current and the tab shows; --open adds a record there and opens its card
// (on the Evidence tab: opens the first global evidence on its template tab as a marriage
// certificate).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/editors/PN_groups_tab.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/frame/navigator_page_makers.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/LA_single_child_layout.h"

using namespace vexomir;
using namespace stirpola;

// Loads one data file, shows its navigator in a demo frame with the chosen person current and the
// chosen tab selected, then ends in a snapshot or an event loop. The arguments are parsed first,
// and the exit status is 2 for bad usage and 1 for a file that does not load. The queue is
// dispatched and the root pane validated after the frame is shown and again after the tab changes,
// so the clicks made by --open meet a settled window.
int main(int argc, char** argv) {
    std::string file, snapshot, tab = "notes";
    int seconds = 0, person = 0, height = 0;
    bool open = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that takes a value matches only when another argument follows. A trailing
        // "--tab" therefore falls through to the last branch, which clears the file name and ends
        // the loop, giving the usage text.
        if (i + 1 < argc && a == "--snapshot")
            snapshot = argv[++i];
        else if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--height")
            height = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--person")
            person = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--tab")
            tab = argv[++i];
        else if (a == "--open")
            open = true;
        else if (file.empty() && a[0] != '-')
            file = a;
        else
            file.clear(), i = argc;
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: editors_demo FILE --person ID [--tab notes|tasks|groups|evidence] [--open] "
                             "[--height H] [--snapshot FILE.png] [--seconds N]\n");
        return 2;
    }
    RunLog::setSink([](const std::string&) {});
    setUpNavigatorPages();
    // Declared before pf, which is built on it, so it is destroyed after pf.
    FileWindowServices services;
    PF pf(services);
    pf.loadFile(String::fromUtf8(file));
    if (!pf.persons) {
        std::fprintf(stderr, "editors_demo: %s did not load\n", file.c_str());
        return 1;
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto pd = make<PD>(false);
    auto frame = demo::panelFrame("Editors", pd);
    // Replaces the 760 set by panelFrame; zero, negative or non-numeric input keeps it.
    if (height > 0) frame->setBounds(20, 20, 1180, height);
    pd->setFile(pf.persons.get());
    AB* rp = frame->getRootPane();
    rp->trees();
    frame->setVisible(true);
    q.dispatchPending();
    rp->validate();
    // An unknown tab name is no error: "--tab foo" shows Notes.
    NavTab t = tab == "tasks"      ? NavTab::Tasks
               : tab == "groups"   ? NavTab::Groups
               : tab == "evidence" ? NavTab::Evidence
                                   : NavTab::Notes;
    // When the lookup gives no person, the current one is left alone and the run goes on.
    if (Ref<PA> p = pf.persons->get(person)) pd->setCurrentPerson(p.get(), NavTab::Selection, false);
    pd->getTabs()->setSelectedIndex(tabIndex(t));
    q.dispatchPending();
    rp->validate();
    if (open) {
        if (auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(t))) {
            AttachmentPanel* panel = page->panel();
            panel->addButton()->doClick();
            panel->viewButton()->doClick();
        } else if (auto* pn = dynamic_cast<PN*>(pd->page(t))) {
            pn->addButton()->doClick();
            pn->viewButton()->doClick();
        } else if (auto* p9 = dynamic_cast<P9*>(pd->page(t))) {
            p9->evidenceList()->setSelectedIndex(0);
            p9->button(P9::SEL1)->doClick();
            // Asked for only after the click above; with no editor, the remaining steps are
            // skipped.
            if (P8* p8 = p9->globalEditor()) {
                p8->tabs()->setSelectedIndex(3);
                p8->templateType()->setSelectedIndex(13);
                p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
            }
        }
    }
    rp->validate();
    // Queues a repaint of the whole pane, which finish dispatches before it writes a snapshot.
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    return demo::finish(*frame, q, snapshot, seconds, "editors_demo");
}

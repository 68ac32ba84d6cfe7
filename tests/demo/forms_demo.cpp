// tests/demo/forms_demo.cpp - every layout of the record detail form, filled from a sample family, in a real
// frame. Not installed.
//   forms_demo [--group person|couple|name|culture|event|address|archive|evidence|group] [--snapshot
//   FILE.png] [--seconds N]
// Without --group every layout is shown; --snapshot writes the painted frame as PNG and ends.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/event/event_queue.h"
#include "tests/app/forms/form_samples.h"
#include "tests/demo/demo_run.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/EV_plain_panel.h"

using namespace vexomir;

int main(int argc, char** argv) {
    std::string snapshot, group = "all";
    int seconds = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 < argc && a == "--snapshot")
            snapshot = argv[++i];
        else if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else if (i + 1 < argc && a == "--group")
            group = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: forms_demo [--group person|couple|name|culture|event|address|archive|evidence|group] "
                "[--snapshot FILE.png] "
                "[--seconds N]\n");
            return 2;
        }
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto frame = make<demo::QuitOnCloseFrame>("Record detail forms");
    frame->getRootPane()->setIH(demo::theme());
    frame->setBounds(10, 10, 1500, 940);
    auto panel = make<EV>();
    frame->getRootPane()->getContentPane()->add(panel);
    panel->setBounds(0, 0, 1500, 940);
    AB* rp = frame->getRootPane();
    rp->trees();
    frame->setVisible(true);
    q.dispatchPending();
    formsamples::SampleFamily family;
    int w = 0, h = 0;
    auto forms = formsamples::showGroup(*panel, family, group, 8, 8, 12, &w, &h);
    // The frame grows to hold every form shown (all of them, or layout 22, need more than a screen).
    if (w + 16 > 1500 || h + 16 > 940) {
        frame->setBounds(10, 10, std::max(1500, w + 16), std::max(940, h + 16));
        panel->setBounds(0, 0, std::max(1500, w + 16), std::max(940, h + 16));
    }
    rp->trees();
    rp->validate();
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    return demo::finish(*frame, q, snapshot, seconds, "forms_demo");
}

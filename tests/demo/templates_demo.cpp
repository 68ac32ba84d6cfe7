// tests/demo/templates_demo.cpp - the evidence transcription templates in a real frame: an 1841 census, an
// 1881 census and a marriage certificate, filled from hand-made evidence records. Not installed.
//   templates_demo [--snapshot FILE.png] [--seconds N]
// --snapshot writes the painted frame as PNG and ends.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "platform/event/event_queue.h"
#include "tests/demo/demo_run.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/EV_plain_panel.h"

using namespace vexomir;
using namespace stirpola;

namespace {

// Makes a GLOBALEVIDENCE record in the store and hangs the entries, in the order given, on its
// TRANSCRIPTION slot.
Ref<PA> evidence(PL& pl, const std::vector<const char*>& entries) {
    Ref<PA> v = pl.createFastMode(nullptr, PC::GLOBALEVIDENCE);
    Ref<BP> l = make<BP>();
    // Empty strings are added too, since an entry is known by its place: dropping one would move
    // all later entries up.
    for (const char* e : entries) l->add(String(e));
    v->setObj(rec::globalevidence::slot::TRANSCRIPTION, l);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::string snapshot;
    int seconds = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that comes last without its value fails the i + 1 < argc test and ends in the
        // usage text with status 2.
        if (i + 1 < argc && a == "--snapshot")
            snapshot = argv[++i];
        else if (i + 1 < argc && a == "--seconds")
            seconds = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: templates_demo [--snapshot FILE.png] [--seconds N]\n");
            return 2;
        }
    }
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto frame = make<demo::QuitOnCloseFrame>("Evidence transcription templates");
    frame->getRootPane()->setIH(demo::theme());
    frame->setBounds(10, 10, 1480, 900);
    auto panel = make<EV>();
    frame->getRootPane()->getContentPane()->add(panel);
    panel->setBounds(0, 0, 1480, 900);
    AB* rp = frame->getRootPane();
    rp->trees();
    frame->setVisible(true);
    // This first round runs with the panel still empty; the templates are added afterwards.
    q.dispatchPending();

    Ref<PL> pl = make<PL>();
    // Four heading entries come first, then three for each person, so 13 entries make three
    // people. The third packs five fields between slashes: 35 is in the second field of John's, 30
    // in the third of Mary's.
    Ref<PA> c1841 = evidence(*pl, {"HO107/1/2/3", "17", "Kew Green", "Kew", "John Smith", "Ag Lab", "/35//Y/",
                                   "Mary Smith", "", "//30/Y/", "Tom Smith", "", "/5//N/Ireland"});
    // Here each person takes four entries after the four of the heading, and the last one packs
    // eight fields, from an empty first one to Head or Wife.
    Ref<PA> c1881 = evidence(*pl, {"RG11/870/12/3", "44", "", "3 Kew Road", "John Grey", "Gardener", "Kew",
                                   "/40//2///1/Head", "Ann Grey", "", "Richmond", "//38/2///1/Wife"});
    // A flat list without packed fields. Groom and bride take seven entries each, from the name to
    // the father's occupation; the empty one after "spinster" keeps the place of the bride's
    // occupation.
    Ref<PA> marriage = evidence(*pl, {"Richmond", "Surrey", "1875-6-1", "Tuesday", "212", "St Mary", "Kew",
                                      "rites of the", "banns", "J. Smith", "A. Smith", "", "Thomas Grey", "25",
                                      "bachelor", "Gardener", "Kew Road", "William Grey", "Gardener", "Ann Brown",
                                      "22", "spinster", "", "Kew Green", "John Brown", "Labourer", "1990-3-4", "",
                                      "MXA 123456"});
    std::vector<Ref<RD>> panels;
    // Each template joins the panel and gets its bounds before its record is loaded. The
    // references in panels last until main returns, so they outlive the event handling in
    // demo::finish.
    auto show = [&](int type, const Ref<PA>& record, int x, int y, int w, int h) {
        Ref<RD> p = make<RD>(type, nullptr, nullptr);
        panel->add(p);
        p->setBounds(x, y, w, h);
        p->loadInfo(pl, record, false);
        panels.push_back(p);
    };
    // The places leave gaps of 12 pixels: the first template ends at 308 with the next at 320, and
    // the left column ends at 768 with the right one at 780.
    show(4, c1841, 8, 8, 760, 300);
    show(PA::getEAIndexToRDType(6), c1881, 8, 320, 760, 300);
    show(26, marriage, 780, 8, 690, 420);
    // The templates were not there for the first trees() call, so it is repeated for them,
    // followed by layout and a repaint of the whole root pane.
    rp->trees();
    rp->validate();
    rp->postPaintEventFor(0, 0, rp->getWidth(), rp->getHeight(), nullptr);
    return demo::finish(*frame, q, snapshot, seconds, "templates_demo");
}

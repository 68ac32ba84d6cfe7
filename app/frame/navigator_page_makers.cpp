// app/frame/navigator_page_makers.cpp - setUpNavigatorPages: the editors of the navigator's tabs.
#include "app/frame/navigator_page_makers.h"

#include "app/editors/PN_groups_tab.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/editor_pages.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/navigator/PD_navigator.h"
#include "app/navigator/navigator_page.h"
#include "app/reports/window/PW_report_window.h"
#include "app/ui/tool_host.h"

namespace stirpola {

void setUpNavigatorPages() {
    // One line per tab whose editor is built, in the tabs' order, for example
    //     NavigatorPages::setMaker(NavTab::Events, [](PD&, bool viewonly) { return make<PQ>(viewonly); });
    NavigatorPages::setMaker(NavTab::Persons, [](PD& pd, bool viewonly) -> vexomir::Ref<NavigatorPage> { auto p = vexomir::make<P1>(viewonly, &pd); p->setList(pd.getPeopleList()); return p; });
    NavigatorPages::setMaker(NavTab::Groups, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<PN>(viewonly); });
    NavigatorPages::setMaker(NavTab::Notes, [](PD&, bool viewonly) { return AttachmentTabPage::notes(viewonly); });
    NavigatorPages::setMaker(NavTab::Tasks, [](PD&, bool viewonly) { return AttachmentTabPage::tasks(viewonly); });
    NavigatorPages::setMaker(NavTab::Reports, [](PD&, bool) { return vexomir::make<PW>(); });
    // The editors that panels open on a record of another kind, one line per type letter whose
    // editor is built, for example
    //     EditorKinds::set(u'S', [](vexomir::LC* lc, bool viewonly) { return vexomir::make<P4>(lc, viewonly); });
    // "Person Quick Add": one quick entry window per navigator, made on first use (it shows
    // itself), later started afresh for a new person and shown again.
    PD::setQuickEntryOpener([](vexomir::Ref<vexomir::AC>& kept, PL& store) {
        auto pl = std::static_pointer_cast<PL>(store.selfRef());
        if (auto* pe = dynamic_cast<PE*>(kept.get())) {
            pe->restart(pl, nullptr, 0);
            pe->setEditable(true);
            pe->setVisible(true);
        } else {
            kept = vexomir::make<PE>(pl, nullptr, 0);
            // In the main frame's window list, as every window the frame's menus can reach.
            if (ToolHost* host = ToolHost::current()) host->addWindow(kept.get());
        }
    });
}

}  // namespace stirpola

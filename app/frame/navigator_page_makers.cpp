// app/frame/navigator_page_makers.cpp - setUpNavigatorPages: the editors of the navigator's tabs.
#include "app/frame/navigator_page_makers.h"

#include "app/editors/PN_groups_tab.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/editor_pages.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/evidence/evidence_media.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/navigator/PD_navigator.h"
#include "app/navigator/navigator_page.h"
#include "app/reports/window/PW_report_window.h"
#include "app/tools/PV_image_viewer.h"
#include "app/ui/tool_host.h"

namespace stirpola {

void setUpNavigatorPages() {
    // One line per tab whose editor is built.
    NavigatorPages::setMaker(NavTab::Evidence, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<P9>(viewonly); });
    NavigatorPages::setMaker(NavTab::Couples, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<P2>(viewonly); });
    NavigatorPages::setMaker(NavTab::Events, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<PQ>(viewonly); });
    NavigatorPages::setMaker(NavTab::Addresses, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<P7>(viewonly); });
    NavigatorPages::setMaker(NavTab::Persons, [](PD& pd, bool viewonly) -> vexomir::Ref<NavigatorPage> { auto p = vexomir::make<P1>(viewonly, &pd); p->setList(pd.getPeopleList()); return p; });
    NavigatorPages::setMaker(NavTab::Groups, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<PN>(viewonly); });
    NavigatorPages::setMaker(NavTab::Notes, [](PD&, bool viewonly) { return AttachmentTabPage::notes(viewonly); });
    NavigatorPages::setMaker(NavTab::Tasks, [](PD&, bool viewonly) { return AttachmentTabPage::tasks(viewonly); });
    NavigatorPages::setMaker(NavTab::Reports, [](PD&, bool) { return vexomir::make<PW>(); });
    // The editors that panels open on a record of another kind, one line per type letter.
    EditorKinds::set(u'X', [](vexomir::LC* lc, bool viewonly) { return vexomir::make<PG>(lc, viewonly); });
    EditorKinds::set(u'Q', [](vexomir::LC* lc, bool viewonly) { return vexomir::make<P0>(lc, viewonly); });
    EditorKinds::set(u'V', [](vexomir::LC* lc, bool viewonly) { return vexomir::make<P8>(lc, viewonly); });
    // The evidence editors' "View..." of a computer file opens the image viewer.
    EvidenceMedia::setViewer([](const vexomir::CharArray& name) { return PV::createInstance(name); });
    EditorKinds::set(u'T', [](vexomir::LC* lc, bool viewonly) -> vexomir::Ref<RecordEditor> { return vexomir::make<P3>(lc, viewonly); });
    EditorKinds::set(u'O', [](vexomir::LC* lc, bool viewonly) -> vexomir::Ref<RecordEditor> { return vexomir::make<PY>(lc, viewonly); });
    EditorKinds::set(u'S', [](vexomir::LC* lc, bool viewonly) -> vexomir::Ref<RecordEditor> { return vexomir::make<P4>(lc, viewonly); });
    EditorKinds::set(u'N', [](vexomir::LC* lc, bool viewonly) -> vexomir::Ref<RecordEditor> { return vexomir::make<PZ>(lc, viewonly); });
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

// app/frame/navigator_page_makers.cpp - setUpNavigatorPages: the editors of the navigator's tabs.
#include "app/frame/navigator_page_makers.h"

#include "app/editors/PN_groups_tab.h"
#include "app/editors/editor_pages.h"
#include "app/navigator/navigator_page.h"
#include "app/reports/window/PW_report_window.h"

namespace stirpola {

void setUpNavigatorPages() {
    // One line per tab whose editor is built, in the tabs' order, for example
    //     NavigatorPages::setMaker(NavTab::Events, [](PD&, bool viewonly) { return make<PQ>(viewonly); });
    NavigatorPages::setMaker(NavTab::Groups, [](PD&, bool viewonly) -> vexomir::Ref<NavigatorPage> { return vexomir::make<PN>(viewonly); });
    NavigatorPages::setMaker(NavTab::Notes, [](PD&, bool viewonly) { return AttachmentTabPage::notes(viewonly); });
    NavigatorPages::setMaker(NavTab::Tasks, [](PD&, bool viewonly) { return AttachmentTabPage::tasks(viewonly); });
    NavigatorPages::setMaker(NavTab::Reports, [](PD&, bool) { return vexomir::make<PW>(); });
}

}  // namespace stirpola

// app/frame/navigator_page_makers.cpp - setUpNavigatorPages: the editors of the navigator's tabs.
#include "app/frame/navigator_page_makers.h"

#include "app/navigator/navigator_page.h"
#include "app/reports/window/PW_report_window.h"

namespace stirpola {

void setUpNavigatorPages() {
    // One line per tab whose editor is built, in the tabs' order, for example
    //     NavigatorPages::setMaker(NavTab::Events, [](PD&, bool viewonly) { return make<PQ>(viewonly); });
    NavigatorPages::setMaker(NavTab::Reports, [](PD&, bool) { return vexomir::make<PW>(); });
}

}  // namespace stirpola

// app/frame/navigator_page_makers.cpp - setUpNavigatorPages: the editors of the navigator's tabs.
#include "app/frame/navigator_page_makers.h"

#include "app/navigator/navigator_page.h"

namespace stirpola {

void setUpNavigatorPages() {
    // One line per tab whose editor is built, in the tabs' order, for example
    //     NavigatorPages::setMaker(NavTab::Events, [](PD&, bool viewonly) { return make<PQ>(viewonly); });
    // No editor is built yet: every tab keeps its placeholder.
}

}  // namespace stirpola

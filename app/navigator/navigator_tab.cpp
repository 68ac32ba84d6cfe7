// app/navigator/navigator_tab.cpp - NavigatorTab, the placeholder page of a navigator tab.
#include "app/navigator/navigator_tab.h"

#include "toolkit/core/LA_single_child_layout.h"

namespace stirpola {

using namespace vexomir;

NavigatorTab::NavigatorTab(const String& title, bool viewonly) : title_(title), viewonly_(viewonly) {
    setLayoutManager(make<LA>());
    text_ = make<CM>(title, CM::CENTER, CM::CENTER);
    add(text_);
}

}  // namespace stirpola

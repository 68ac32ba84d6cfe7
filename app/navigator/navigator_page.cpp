// app/navigator/navigator_page.cpp - the navigator's tab table and the makers of the tabs' pages.
#include "app/navigator/navigator_page.h"

#include <array>

#include "app/navigator/navigator_tab.h"

namespace stirpola {

using namespace vexomir;

namespace {
// clang-format off
const NavTabInfo kTabs[kNavTabCount] = {
    //  title        mnemonic gap    page   with file pending
    {"Selection", u'S', true,  false, true,  false},
    {"Persons",   u'P', false, true,  false, true},
    {"Couples",   u'C', true,  true,  false, true},
    {"Events",    u'E', false, true,  true,  true},
    {"Addresses", u'A', false, true,  true,  true},
    {"Evidence",  u'V', false, true,  true,  true},
    {"Groups",    u'G', false, true,  true,  true},
    {"Notes",     u'N', true,  true,  true,  true},
    {"Reports",   u'R', false, true,  true,  false},
    {"Utilities", u'U', false, false, false, false},
    {"Tasks",     u'T', false, true,  true,  true},
    {"Misc.",     u'M', false, false, true,  false},
};
// clang-format on

std::array<NavigatorPages::Maker, kNavTabCount>& makers() {
    // Being local to the function, the array is built on the first call, so a maker can be set
    // whenever start-up reaches it. Each slot starts as an empty function, which make() takes to
    // mean the placeholder.
    static std::array<NavigatorPages::Maker, kNavTabCount> m;
    return m;
}
}  // namespace

// The tab's value is used directly as the row number, so the rows of kTabs must keep NavTab's
// order: NavTab::Reports is 8 and reaches the ninth row, "Reports".
const NavTabInfo& navTabInfo(NavTab t) {
    return kTabs[tabIndex(t)];
}

NavigatorPages::Maker NavigatorPages::setMaker(NavTab tab, Maker maker) {
    Maker& slot = makers()[static_cast<size_t>(tabIndex(tab))];
    // The old maker is moved out before the slot is overwritten, so the caller can put it back
    // later.
    Maker before = std::move(slot);
    slot = std::move(maker);
    return before;
}

Ref<NavigatorPage> NavigatorPages::make(NavTab tab, PD& navigator, bool viewonly) {
    const NavTabInfo& info = navTabInfo(tab);
    // Tested before the makers, so one set for Selection, Utilities or Misc is never called.
    if (!info.hasPage) return nullptr;
    if (const Maker& m = makers()[static_cast<size_t>(tabIndex(tab))]) return m(navigator, viewonly);
    // Qualified because a plain make here would find this class's own member.
    return vexomir::make<NavigatorTab>(String(info.title), viewonly);
}

}  // namespace stirpola

// toolkit/controls/DD_menu_item.cpp - the plain item's size and the closing of the menus before its command
// goes out.
#include "toolkit/controls/DD_menu_item.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IX_owned_popup.h"

namespace vexomir {

DD::DD(const String& text, char16_t mnemonic) : MenuEntry(text, mnemonic, 3) {}

void DD::force() {
    if (auto* panel = dynamic_cast<IX*>(getParent()))
        if (auto* m = dynamic_cast<IM*>(panel->getOwner())) m->force();
}

void DD::sendMenuSignalled() {
    Ref<Object> keep = selfRef();
    // Up from the item to the window's bar, then from the bar's open member: each menu or
    // pop-up menu reached is closed (with its cascade). The walk ends when the bar has no open
    // member, or when closing leaves the member in place (the bar's spacer, whose force does
    // nothing, would be met again and again).
    auto kept = [](AA* p) { return WeakRef<AA>(p).lock(); };
    DB* bar = nullptr;
    Ref<AA> barKeep;
    Ref<AA> c = kept(getParent());
    while (c) {
        if (!bar) {
            if (auto* b = dynamic_cast<DB*>(c.get()))
                bar = b;
            else if (c->isRootPane())
                bar = dynamic_cast<DB*>(static_cast<AB*>(c.get())->getMenuBar());
            barKeep = kept(bar);
        }
        if (bar) {
            AA* open = bar->getGroup()->getSelected();
            if (!open) break;
            c = kept(open);
        }
        if (auto* m = dynamic_cast<IM*>(c.get())) {
            m->force();
            if (bar && bar->getGroup()->getSelected() == c.get()) break;
        }
        c = kept(c->getParent());
    }
    if (bar) bar->restoreFocus();
    sendToReceivers();
}

}  // namespace vexomir

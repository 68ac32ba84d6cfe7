// toolkit/controls/DD_menu_item.h - DD, the plain menu item: chosen, it closes the open menus and sends its
// command.
#pragma once

#include "toolkit/controls/menu_entry.h"

namespace vexomir {

/// A plain menu item, in a drop-down panel or directly on the menu bar (then without the
/// check-box column). Chosen (a left release over it, Space, Enter or its own key released,
/// its mnemonic, doClick), it closes every open menu or pop-up menu of the window's bar, gives
/// the focus back to the component the bar remembered, and only then tells its receivers
/// (menuSignalled with the item and its command), so a receiver finds the window as it was
/// before the menus opened and may close it. Fails with "DD cannot have children" and, after
/// construction, "DD cannot have border set". Event thread only.
class DD : public MenuEntry {
public:
    DD(const String& text, char16_t mnemonic);
    const char* className() const override { return "DD"; }

    /// Closes the menu or pop-up menu whose panel holds the item.
    void force();
    bool getComponentPreferredSize(Dimension& out) override {
        out = titleSize(0);
        return true;
    }
    void uiFonts(IH& ih) override { measureFonts(ih); }
    void paintBody(Graphics& g) override {
        Color ink;
        paintTitle(g, false, ink);
    }

protected:
    void act() override { sendMenuSignalled(); }

private:
    /// The walk that closes the open menus, the focus given back, then the receivers.
    void sendMenuSignalled();
};

}  // namespace vexomir

// toolkit/controls/DE_check_menu_item.h - DE, the check menu item: a tick turned on and off.
#pragma once

#include "toolkit/controls/toggle_menu_item.h"

namespace vexomir {

/// A menu item with a tick in a box. setSelected (by the user or the program) turns the tick
/// on or off and tells the receivers when it changes; the menus stay open. Its box is as high
/// as the font's ascent + 1, so with a small font it is narrower than the 12-pixel column
/// the panel keeps. Fails with "DE cannot have children" and, after construction, "DE cannot
/// have border set". Event thread only.
class DE : public ToggleMenuItem {
public:
    DE(const String& text, char16_t mnemonic) : ToggleMenuItem(text, mnemonic) {}
    const char* className() const override { return "DE"; }
    void setSelected(bool b) override;
    void uiFonts(IH& ih) override {
        measureFonts(ih);
        boxw_ = captionAscent() + 1;
    }

protected:
    Color hoverFill() const override { return getDisabledColor(); }
    void paintMark(Graphics& g) override;
};

}  // namespace vexomir

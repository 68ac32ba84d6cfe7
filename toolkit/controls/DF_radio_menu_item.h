// toolkit/controls/DF_radio_menu_item.h - DF, the radio menu item: one of a set of which at most one is on.
#pragma once

#include "toolkit/controls/group_ref.h"
#include "toolkit/controls/toggle_menu_item.h"

namespace vexomir {

/// A menu item with a square mark, one of a radio group (DH). Turning it on turns the group's
/// former member off: the former item's receivers are told twice (its own change, then once
/// more), then this item's once. Choosing the item that is on leaves it on and tells its
/// receivers once. Without a group it turns on and off freely. The group is held without
/// ownership. Its box is never under 12 pixels. Fails with "DF cannot have children" and,
/// after construction, "DF cannot have border set". Event thread only.
class DF : public ToggleMenuItem {
public:
    DF(const String& text, char16_t mnemonic) : ToggleMenuItem(text, mnemonic) {}
    const char* className() const override { return "DF"; }
    /// Called by the radio group.
    void setGroup(IA* group) { group_ = group; }
    IA* getGroup() const { return group_.get(); }
    void setSelected(bool b) override;
    void uiFonts(IH& ih) override {
        measureFonts(ih);
        boxw_ = captionAscent() + 1 > 12 ? captionAscent() + 1 : 12;
    }

protected:
    Color hoverFill() const override { return getFocusColor(); }
    void paintMark(Graphics& g) override;

private:
    /// This item's own change: the mark, the receivers, the box.
    void change(bool b);
    GroupRef group_;
};

}  // namespace vexomir

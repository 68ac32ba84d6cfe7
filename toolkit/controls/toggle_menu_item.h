// toolkit/controls/toggle_menu_item.h - ToggleMenuItem, what the check and radio menu items share: the mark,
// its box, the size.
#pragma once

#include "toolkit/controls/menu_entry.h"

namespace vexomir {

/// The common part of the check item DE and the radio item DF: a mark that is on or off,
/// drawn in a box in the panel's check-box column, the caption beside it. Chosen, the item
/// flips its mark (setSelected, which tells the receivers) and the menus stay open, so several
/// marks can be changed in one visit. A change of the looks repaints only the box. Event
/// thread only.
class ToggleMenuItem : public MenuEntry {
public:
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool b) = 0;
    void flipSelected() { setSelected(!selected_); }
    /// Every receiver, in the order added, gets menuSignalled with the item and its command.
    void sendMenuSignalled() { sendToReceivers(); }

    bool getComponentPreferredSize(Dimension& out) override;
    void paintBody(Graphics& g) override;
    /// The side of the drawn box.
    int getBoxWidth() const { return boxw_; }

protected:
    ToggleMenuItem(const String& text, char16_t mnemonic) : MenuEntry(text, mnemonic, 2) {}
    void act() override { flipSelected(); }
    void repaintLook() override { repaintBox(); }
    /// Repaints the box at once.
    void repaintBox();
    /// The top of the box (and of the caption).
    int boxY() const { return 2 + (getHeight() - 4 - captionHeight()) / 2; }
    /// The colour the inside of the box takes while only hovered.
    virtual Color hoverFill() const = 0;
    /// The mark inside the box (origin at the box corner), in the current colour.
    virtual void paintMark(Graphics& g) = 0;

    bool selected_ = false;
    int boxw_ = 0;
};

}  // namespace vexomir

// toolkit/controls/DC_menu.h - DC, the menu: a titled entry that opens its own drop-down panel.
#pragma once

#include "toolkit/controls/DA_dropdown_panel.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/controls/dropdown_owner.h"
#include "toolkit/controls/group_ref.h"
#include "toolkit/controls/menu_entry.h"

namespace vexomir {

/// A menu: a title with a mnemonic letter that opens a drop-down panel of its own (DA, made
/// and owned by the menu, joined to the root pane's menu pane at the first theme walk). On a
/// menu bar the panel opens directly below the title; inside a panel (a sub-menu, added with
/// addMenu) the title carries an arrow ">" and the panel opens to the right of the parent
/// panel. It opens (clicked, Space or Enter released, its mnemonic, doClick) by becoming the
/// member of its group (which closes the member open before), telling its receivers
/// (menuSignalled with the menu and its command) and only then showing the panel, so the
/// program can bring the entries up to date first. A menu whose panel is empty tells its
/// receivers, then closes at once (and on a bar gives the focus back). It closes with force:
/// called by its group, by the bar, by Escape, by an item that fires. Children go to the
/// panel: anything added to the menu itself fails with "DC cannot have non-menu children"; a
/// border after construction with "DC cannot have border set". The group is held without
/// ownership and must be given (by a bar or panel) before the menu opens. Event thread only.
class DC : public MenuEntry, public DropdownOwner, public IM {
public:
    DC(const String& text, char16_t mnemonic);
    const char* className() const override { return "DC"; }

    void removeAll() override { dropdown_->removeAll(); }
    void setGroup(IA* group) override { group_ = group; }

    /// Whether the menu is open (its group's member).
    bool isSelected() const;
    /// true opens the menu (nothing when open already); false does nothing.
    void setSelected(bool b);
    void flipSelected() { setSelected(!isSelected()); }
    /// Closes the menu and its open sub-menus; gives no focus back.
    void force() override;

    /// Only while the panel has entries, and then while enabled.
    bool isFocusTraversable() override;
    bool getComponentPreferredSize(Dimension& out) override;
    void uiFonts(IH& ih) override;
    /// Registers the mnemonic; at the first walk in a window, joins the panel to the menu pane.
    void uiCalc() override;
    void paintBody(Graphics& g) override;

protected:
    void act() override { flipSelected(); }
    bool pressKey(int code) const override { return code == KeyEvent::VK_SPACE || code == 10 || code == 13; }
    bool keysWaitForCursor() const override { return false; }
    void checkAddable(AA*) override;

private:
    void showDropdown();

    GroupRef group_;
    int awidth_ = 0;  // width of the arrow
};

}  // namespace vexomir

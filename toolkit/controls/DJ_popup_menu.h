// toolkit/controls/DJ_popup_menu.h - DJ, the pop-up menu: a drop-down panel opened at a point of the
// program's choosing.
#pragma once

#include "toolkit/controls/DA_dropdown_panel.h"
#include "toolkit/controls/IL_menu_receiver.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/controls/IQ_popup_menu_marker.h"
#include "toolkit/controls/dropdown_owner.h"
#include "toolkit/controls/group_ref.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

class DC;

/// A menu without a title: an invisible 0 by 0 anchor that must be a child of the window's
/// menu bar (added with the bar's add, which keeps it out of the row and makes it a member of
/// the bar's open-menu group), and a drop-down panel of its own (made and owned here, joined
/// to the menu pane at every theme walk) that show opens at a point. Opening it closes the
/// bar's open menu and opening a menu of the bar closes it; it closes too when a plain item in
/// its cascade is chosen, on Escape, when the focus leaves the menus and when the window is
/// deactivated. Its panel and every sub-menu panel below it can be dragged with the right
/// mouse button (sub-menus added after the last theme walk only from the next one on). The
/// receivers (IL, not owned, null ignored) are told by setSelected, not by show. Fails with
/// "DJ cannot have children" and, after construction, "DJ cannot have border set". The group
/// is held without ownership. Event thread only.
class DJ : public AA, public DropdownOwner, public IM, public IQ {
public:
    DJ();
    const char* className() const override { return "DJ"; }

    void setCommand(const String& cmd) { cmd_ = cmd; }
    void removeAll() override { dropdown_->removeAll(); }
    void setGroup(IA* group) override { group_ = group; }
    void addMenuReceiver(IL* r) { sl_.add(r); }
    void removeMenuReceiver(IL* r) { sl_.remove(r); }

    /// Opens the panel at (x, y) of the menu pane, moved left and up as needed to end within
    /// the size of `room` (the menu pane's when null), never past 0. Nothing while open, or
    /// when the pop-up is not on a menu bar; with no entries it closes and gives the focus
    /// back. The bar remembers the component that has the focus now, and the first focusable
    /// entry takes it. Tells no receiver.
    void show(AA* room, int x, int y);
    /// Closes the panel and its open sub-menus; gives no focus back.
    void force() override;
    /// Whether the pop-up is its group's member (open).
    bool isSelected() const;
    /// true makes the pop-up the group's member and tells the receivers, showing nothing;
    /// false, or true while already the member, does nothing.
    void setSelected(bool b);
    void sendMenuSignalled();

    bool isFocusTraversable() override { return dropdown_->getComponentCount() > 0 && isEnabled(); }
    bool getComponentPreferredSize(Dimension& out) override {
        out = {0, 0};
        return true;
    }
    void paintBody(Graphics&) override {}
    /// Joins the panel to the menu pane (again), forgets the group's member, themes the panel
    /// and makes it and every sub-menu panel below it draggable.
    void uiCalc() override;

protected:
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    static void makeDraggable(DA* panel);

    GroupRef group_;
    SignalList<IL> sl_;
    String cmd_ = String("");
};

}  // namespace vexomir

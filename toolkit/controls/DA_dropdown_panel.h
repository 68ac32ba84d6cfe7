// toolkit/controls/DA_dropdown_panel.h - DA, the drop-down panel: the column of entries a menu or pop-up menu
// shows.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/DI_open_menu_group.h"
#include "toolkit/controls/IN_draggable_panel.h"
#include "toolkit/controls/IO_key_passing_menu_part.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IX_owned_popup.h"

namespace vexomir {

class DC;
class DJ;

/// The column of entries (menu items, sub-menus, separators) that a menu DC or a pop-up menu
/// DJ shows, each at its preferred height. It owns its entries (children) and its open-sub-menu
/// group (DI: at most one sub-menu open); its owner (the menu or pop-up menu, fixed at
/// construction) is held weakly. The owner adds it to the root pane's menu pane at its first
/// theme walk and shows, places and hides it; it stays there. Keys its entries pass up: Up,
/// Down, Home and End move the focus between focusable entries (no wrap), Escape closes the
/// owner (and every panel below it) and gives the focus back. While draggable (the panels of a
/// pop-up menu), a right-button drag anywhere in a pop-up's cascade moves the top panel and
/// every open panel below it together. Border: standard, two pixels wide; any later border
/// fails with "DA cannot have border set". Event thread only.
class DA : public AA,
           public IN,
           public IO,
           public IX,
           public KeyListener,
           public MouseListener,
           public MouseMotionListener {
public:
    explicit DA(AA* owner);
    const char* className() const override { return "DA"; }

    /// The owner is fixed at construction: this does nothing.
    void setOwner(AA*) override {}
    AA* getOwner() override { return owner_.get(); }
    /// Adds a sub-menu at its preferred height and gives it the panel's group.
    void addMenu(const Ref<DC>& menu);
    /// Adds an entry at its preferred height; a menu fails with "DC: use addMenu not addMenuItem".
    void addMenuItem(const Ref<AA>& entry);
    /// Adds a separator line.
    void addSeparator();
    /// Removes the entry; a group member loses its group.
    void remove(AA* entry) override;
    /// Removes the entries one by one, the last first, through remove.
    void removeAll() override;
    DI* getGroup() const { return group_.get(); }
    /// The first entry, from the top, that has the focus; null when none has.
    AA* getCurrentFocusInDA();
    /// Closes every open sub-menu.
    void hideAll();
    /// The owner's opening: the panel takes `bounds` in the menu pane, the pane and each of its
    /// children are invalidated (and the pane validated when asked), the panel shows, and the
    /// first focusable entry from the top takes the focus.
    void open(const Rectangle& bounds, bool validatePane);

    void uiFonts(IH& ih) override { setFont(ih.getMenuFont()); }
    void paintBody(Graphics&) override {}

    void keyPressed(KeyEvent& e) override;
    void setDraggable(bool b) override { draggable_ = b; }
    bool isDraggable() override { return draggable_; }
    void mousePressed(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override;
    void mouseReleased(MouseEvent& e) override;
    bool isDragging() const { return dragging_; }

protected:
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    /// The pop-up menu whose cascade this panel belongs to: from the owner up through panels'
    /// owners and other components' parents; null when there is none.
    DJ* popupAbove() const;
    /// The panels of the open sub-menus among the entries.
    std::vector<DA*> openSubPanels() const;

    Ref<DI> group_;
    WeakRef<AA> owner_;
    bool draggable_ = false, dragging_ = false;
    int offx_ = 0, offy_ = 0;
    Rectangle prevbnds_;
};

}  // namespace vexomir

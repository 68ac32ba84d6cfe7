// toolkit/controls/DB_menu_bar.h - DB, the menu bar: a row of menu titles with one open at a time.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/DI_open_menu_group.h"
#include "toolkit/controls/IM_group_member.h"
#include "toolkit/controls/IO_key_passing_menu_part.h"
#include "toolkit/controls/IQ_popup_menu_marker.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/menu_bar_hooks.h"

namespace vexomir {

/// The row of menu titles at the top of a window: members at their preferred widths in one row,
/// a spacer taking the free width; at most one member open through its group (DI); Left, Right,
/// Home and End that members pass up move the focus between titles (no wrap); it remembers the
/// component that had the focus before the menus took it and gives it back (restoreFocus). It
/// owns its members (children) and its group; the remembered component is held weakly. Paints
/// its own border (a line along the bottom); any later border fails with "DB cannot have border
/// set". It listens to nothing itself: members hand it their keys. Every root pane makes one
/// (through the maker this class registers with MenuBarHooks) and tells it of focus changes and
/// deactivation. Event thread only.
class DB : public AA, public IO, public KeyListener, public MenuBarHooks {
public:
    DB();
    const char* className() const override { return "DB"; }

    Insets getBorderInsets() override { return Insets{0, 2, 1, 2}; }
    void uiFonts(IH& ih) override { setFont(ih.getMenuFont()); }
    void paintBody(Graphics& g) override;
    void paintOwnBorder(Graphics& g) override;

    /// Adds c (pop-up menus out of the row, others at their preferred width); a group member
    /// first gets the bar's group. Returns c.
    Ref<AA> add(const Ref<AA>& c);
    /// Removes c; a group member loses its group.
    void remove(AA* c) override;
    /// A spacer taking the free width; the members after it sit at the right end.
    void addSpacer();
    DI* getGroup() const { return group_.get(); }
    /// Closes the open member, if any.
    void force() override { group_->setSelected(nullptr); }
    /// From the root pane on every focus change: false (the focus left the menus) forgets the
    /// remembered component and closes the open member.
    void focusStatus(bool inside) override;
    /// Remembers the root pane's previous (or current) focus when none is remembered yet.
    void setPreviousFocus();
    void setCurrentFocus();
    /// Gives the focus back to the remembered component and forgets it.
    void restoreFocus();
    AA* getRemembered() const { return previous_.get(); }

    void keyPressed(KeyEvent& e) override;

protected:
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    Ref<DI> group_;
    WeakRef<AA> previous_;
};

}  // namespace vexomir

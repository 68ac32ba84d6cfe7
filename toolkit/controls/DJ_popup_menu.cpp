// toolkit/controls/DJ_popup_menu.cpp - the pop-up menu's placing, opening, closing and joining of the menu
// pane.
#include "toolkit/controls/DJ_popup_menu.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/core/AB_root_pane.h"

namespace vexomir {

// Opens a menu without a title at a given point and closes it again, relying on the menu bar that
// holds it for the focus and for having one menu open at a time. show and setSelected are separate
// ways in: the first opens the panel, the second takes the membership and tells the receivers.
// force ends both states. uiCalc puts the panel into the menu pane, in whose coordinates show
// places it.
DJ::DJ() : DropdownOwner(this) {
    setBorder(EMPTY);
    dropdown_->setDraggable(true);
}

void DJ::checkAddable(AA*) {
    throw RuntimeError("DJ cannot have children");
}

void DJ::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    if (getBorderType() == EMPTY) throw RuntimeError("DJ cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

bool DJ::isSelected() const {
    IA* g = group_.get();
    return g && g->isSelected(const_cast<DJ*>(this));
}

void DJ::setSelected(bool b) {
    if (!b || isSelected()) return;
    Ref<Object> keep = selfRef();
    if (IA* g = group_.get()) g->setSelected(this);
    sendMenuSignalled();
}

void DJ::sendMenuSignalled() {
    Ref<Object> keep = selfRef();
    sl_.send([this](IL& r) { r.menuSignalled(this, cmd_); });
}

void DJ::show(AA* room, int x, int y) {
    // An open pop-up is not moved by a second call; it must be closed first.
    if (dropdown_->isVisible()) return;
    Ref<Object> keep = selfRef();
    dropPopups();
    auto* bar = dynamic_cast<DB*>(getParent());
    if (dropdown_->getComponentCount() == 0) {
        force();
        // The bar is tested here because an empty pop-up gets this far even without one.
        if (bar) bar->restoreFocus();
        return;
    }
    AB* ab = getABOrNull();
    if (!bar || !ab) return;
    // The focus is noted before the panel opens, since opening moves it to an entry.
    bar->setCurrentFocus();
    bar->getGroup()->setSelected(this);
    AA* pane = ab->getMenuPane();
    if (!room) room = pane;
    Dimension d = dropdown_->getPreferredSize();
    int left = x, top = y;
    // In a room 400 wide, a panel 120 wide asked for at x 350 moves to 280. One wider than the
    // room would go negative, so the next line puts it at 0.
    if (left + d.width > room->getWidth()) left = room->getWidth() - d.width;
    if (left < 0) left = 0;
    if (top + d.height > room->getHeight()) top = room->getHeight() - d.height;
    if (top < 0) top = 0;
    dropdown_->open({left, top, d.width, d.height}, false);
}

void DJ::force() {
    AB* ab = getABOrNull();
    if (!ab) return;
    Ref<Object> keep = selfRef();
    if (dropdown_->isVisible()) {
        dropdown_->hideAll();
        dropdown_->setVisible(false);
        repaintDirect();
        ab->getPopupPane()->repaintDirect();
        ab->getContentPane()->repaintDirect();
    }
    IA* g = group_.get();
    // The membership is given up even when the panel was not showing, as after setSelected alone.
    if (g && g->isSelected(this)) g->dropSelected();
    if (AA* b = ab->getMenuBar()) b->repaintDirect();
    Rectangle r = dropdown_->getBounds();
    ab->getPopupPane()->repaintDirect(r.x, r.y, r.width, r.height);
    ab->getContentPane()->repaintDirect(r.x, r.y, r.width, r.height);
}

void DJ::uiCalc() {
    AB* ab = getABOrNull();
    if (!ab) return;
    AA* pane = ab->getMenuPane();
    if (dropdown_->getParent() != pane) dropdown_->setVisible(false);
    if (IA* g = group_.get()) g->dropSelected();
    pane->add(dropdown_);
    ab->trees(dropdown_.get());
    makeDraggable(dropdown_.get());
}

// Sub-menu panels are not children of this panel, so the recursion reaches them through each menu
// entry's getDropdown.
void DJ::makeDraggable(DA* panel) {
    panel->setDraggable(true);
    for (int i = 0; i < panel->getComponentCount(); ++i)
        if (auto* m = dynamic_cast<DC*>(panel->getComponent(i).get())) makeDraggable(m->getDropdown());
}

}  // namespace vexomir

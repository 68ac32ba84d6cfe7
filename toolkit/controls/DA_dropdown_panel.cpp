// toolkit/controls/DA_dropdown_panel.cpp - the drop-down panel's entries, keys and dragging.
#include "toolkit/controls/DA_dropdown_panel.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DG_menu_separator.h"
#include "toolkit/controls/DJ_popup_menu.h"
#include "toolkit/controls/input_checks.h"
#include "toolkit/controls/menu_focus.h"
#include "toolkit/core/LE_column_layout.h"

namespace vexomir {

// Manages the column of entries under a menu or pop-up menu. The owner calls open to place and
// show the panel and move the focus into it; keys then move among the entries, and Escape closes
// through the owner. Sub-menus share one group, and each selected one leads to a further panel,
// which is how closing and dragging reach the whole cascade. The owner is held weakly, so code
// that uses it must allow for its being gone.
DA::DA(AA* owner) : group_(make<DI>()), owner_(owner) {
    setLayoutManager(make<LE>(0));
    setBorder(String(), STANDARD, 2, 0, 0, 0, 0);
    addMouseListener(this);
    addMouseMotionListener(this);
}

void DA::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    // The constructor's own call passes because no border is set yet; from then on the type is no
    // longer NONE and every call throws.
    if (getBorderType() != NONE) throw RuntimeError("DA cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

// ---- entries ----

void DA::addMenu(const Ref<DC>& menu) {
    add(menu, Constraint("P"));
    menu->setGroup(group_.get());
}

void DA::addMenuItem(const Ref<AA>& entry) {
    // A menu added this way would miss the panel's group, and so the rule of one open sub-menu at
    // a time.
    if (dynamic_cast<DC*>(entry.get())) throw RuntimeError("DC: use addMenu not addMenuItem");
    add(entry, Constraint("P"));
}

void DA::addSeparator() {
    add(make<DG>(), Constraint("P"));
}

void DA::remove(AA* entry) {
    // The entry is still used after the panel has let go of it, so the caller must hold a
    // reference of its own.
    AA::remove(entry);
    if (auto* m = dynamic_cast<IM*>(entry)) m->setGroup(nullptr);
}

void DA::removeAll() {
    // Going backwards keeps the remaining indexes valid while the list shrinks.
    for (int i = getComponentCount() - 1; i >= 0; --i) {
        Ref<AA> c = getComponent(i);  // kept until its group is cleared
        remove(c.get());
    }
}

AA* DA::getCurrentFocusInDA() {
    for (int i = 0; i < getComponentCount(); ++i)
        if (getComponent(i)->hasFocus()) return getComponent(i).get();
    return nullptr;
}

std::vector<DA*> DA::openSubPanels() const {
    std::vector<DA*> v;
    for (int i = 0; i < getComponentCount(); ++i)
        if (auto* m = dynamic_cast<DC*>(getComponent(i).get()))
            if (m->isSelected()) v.push_back(m->getDropdown());
    return v;
}

void DA::hideAll() {
    // Open menus are collected first and held by Ref, so closing them does not depend on the child
    // list staying unchanged.
    std::vector<Ref<DC>> open;
    for (int i = 0; i < getComponentCount(); ++i)
        if (auto m = std::dynamic_pointer_cast<DC>(getComponent(i)))
            if (m->isSelected()) open.push_back(m);
    for (auto& m : open) m->force();
}

void DA::open(const Rectangle& bounds, bool validatePane) {
    setBounds(bounds);
    if (AA* pane = getParent()) {
        pane->invalidate();
        for (int i = 0; i < pane->getComponentCount(); ++i) pane->getComponent(i)->invalidate();
        if (validatePane) pane->validate();
    }
    setVisible(true);
    repaintDirect();
    // The panel asks for the focus itself first, which covers a column with no focusable entry;
    // otherwise the first such entry asks next and the loop ends there.
    requestFocus();
    for (int i = 0; i < getComponentCount(); ++i) {
        Ref<AA> c = getComponent(i);
        if (c->isFocusTraversable()) {
            c->requestFocus();
            c->repaintDirect();
            return;
        }
    }
}

// ---- keys ----

void DA::keyPressed(KeyEvent& e) {
    if (isWaitCursor()) return;
    if (!isEnabled()) {
        doBeep();
        return;
    }
    if (input_checks::anyModifier(e)) return;
    // Navigation gets the key first, and only an Escape it did not take goes on to close the
    // owner.
    if (menu_focus::byKey(*this, e, true) || e.getKeyCode() != KeyEvent::VK_ESCAPE) return;
    // The lock keeps the owner alive while force closes it and the focus is handed back.
    Ref<AA> owner = owner_.lock();
    if (owner) {
        if (auto* m = dynamic_cast<IM*>(owner.get())) m->force();
        // Directly under a menu bar the focus returns to the component the bar remembered;
        // elsewhere it goes to the owner itself.
        if (auto* b = dynamic_cast<DB*>(owner->getParent()))
            b->restoreFocus();
        else
            owner->requestFocus();
    }
    e.consume();
}

// ---- dragging ----

DJ* DA::popupAbove() const {
    AA* c = owner_.get();
    while (c) {
        if (auto* pm = dynamic_cast<DJ*>(c)) return pm;
        // A panel's parent is the shared menu pane, which leads out of the cascade, so the climb
        // goes on through its owner instead.
        if (auto* panel = dynamic_cast<DA*>(c))
            c = panel->getOwner();
        else
            c = c->getParent();
    }
    return nullptr;
}

void DA::mousePressed(MouseEvent& e) {
    if (!draggable_ || isWaitCursor()) return;
    if (e.getModifiers() & InputEvent::BUTTON3_MASK) {
        if (!isEnabled()) return;
        // The consumed mark stops endless forwarding: the top panel finds the same pop-up above
        // itself, but on a consumed event it starts its own drag.
        if (!e.isConsumed()) {
            if (DJ* pm = popupAbove()) {
                // A right press anywhere in a pop-up's cascade drags from its top panel.
                e.consume();
                pm->getDropdown()->mousePressed(e);
                return;
            }
        }
        dragging_ = true;
        prevbnds_ = getBounds();
        offx_ = e.getX();
        offy_ = e.getY();
    }
    for (DA* sub : openSubPanels()) sub->mousePressed(e);
}

void DA::mouseDragged(MouseEvent& e) {
    if (!draggable_ || isWaitCursor() || !(e.getModifiers() & InputEvent::BUTTON3_MASK)) return;
    if (!e.isConsumed()) {
        if (DJ* pm = popupAbove()) {
            e.consume();
            pm->getDropdown()->mouseDragged(e);
            return;
        }
    }
    if (!dragging_) {
        dragging_ = true;
        offx_ = offy_ = 0;
        prevbnds_ = getBounds();
    }
    // Coordinates are relative to the panel: grabbed at (10, 10) and dragged to (14, 12), it moves
    // by (4, 2), which puts the pointer back over the grab point.
    int dx = e.getX() - offx_, dy = e.getY() - offy_;
    setLocation(getX() + dx, getY() + dy);
    // The parent repaints the area just left, since the panel no longer covers it; prevbnds_ must
    // therefore be updated only afterwards.
    if (AA* p = getParent()) p->repaintDirect(prevbnds_.x, prevbnds_.y, prevbnds_.width, prevbnds_.height);
    repaintDirect();
    prevbnds_ = getBounds();
    // Sub-panels that took their offsets from the same press get the same dx and dy from this
    // event, so they keep their place beside the top panel.
    for (DA* sub : openSubPanels()) sub->mouseDragged(e);
}

void DA::mouseReleased(MouseEvent& e) {
    if (!draggable_) return;
    dragging_ = false;
    e.consume();
}

}  // namespace vexomir

// toolkit/controls/DC_menu.cpp - the menu's size, painting, opening, placing and closing of its panel.
#include "toolkit/controls/DC_menu.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
// Sizes and draws a menu's title and opens and closes its panel. Opening runs through setSelected:
// the group takes the menu as its member, the receivers are told, then showDropdown places the
// panel. force undoes this by hiding the panel and giving up the membership. The panel is a child
// of the root pane's menu pane, not of the menu, so uiCalc puts it there.
const String kArrow(">");
}  // namespace

DC::DC(const String& text, char16_t mnemonic) : MenuEntry(text, mnemonic, 3), DropdownOwner(this) {}

void DC::checkAddable(AA*) {
    throw RuntimeError("DC cannot have non-menu children");
}

bool DC::isFocusTraversable() {
    return dropdown_->getComponentCount() > 0 && isEnabled();
}

bool DC::isSelected() const {
    IA* g = group_.get();
    return g && g->isSelected(const_cast<DC*>(this));
}

// ---- size and painting ----

void DC::uiFonts(IH& ih) {
    measureFonts(ih);
    awidth_ = FB::getStringWidth(kArrow, getFont());
}

bool DC::getComponentPreferredSize(Dimension& out) {
    // Inside a panel, room for two blanks and the arrow.
    out = titleSize(getFont().isNull() ? 0 : FB::getStringWidth(String("  "), getFont()) + awidth_);
    return true;
}

void DC::paintBody(Graphics& g) {
    Color ink;
    int y = paintTitle(g, dropdown_->isVisible(), ink);
    if (!bar() && !getFont().isNull()) {
        g.setColor(ink);
        g.drawString(kArrow, getWidth() - 6 - awidth_, y + caascent_);
    }
}

// ---- opening and closing ----

void DC::setSelected(bool b) {
    if (!b || isSelected()) return;
    // Keeps the menu alive to the end of the method, since a receiver may remove it from its
    // parent.
    Ref<Object> keep = selfRef();
    if (IA* g = group_.get()) g->setSelected(this);
    sendToReceivers();
    showDropdown();
}

void DC::showDropdown() {
    if (dropdown_->isVisible()) return;
    dropPopups();
    if (dropdown_->getComponentCount() == 0) {
        force();
        if (DB* b = bar()) b->restoreFocus();
        return;
    }
    AB* ab = getABOrNull();
    if (!ab) return;
    AA* pane = ab->getMenuPane();
    Dimension d = dropdown_->getPreferredSize();
    AA* parent = getParent();
    int x, y;
    if (DB* b = bar()) {
        x = getX();
        // On a bar 300 wide, a title at x 250 with a panel 100 wide would end at 350, so x becomes
        // 300 - 100 - 6 = 194.
        if (x + d.width > b->getWidth()) x = b->getWidth() - d.width - 6;
        if (x < 0) x = 0;
        y = 0;
    } else if (dynamic_cast<DA*>(parent)) {
        x = parent->getX() + parent->getWidth();
        y = parent->getY() + getY();
        // In a pane 200 high, a panel 90 high wanted at y 160 moves up to 110; one taller than the
        // pane starts at 0.
        if (y + d.height > pane->getHeight()) y = pane->getHeight() - d.height;
        if (y < 0) y = 0;
    } else {
        return;
    }
    dropdown_->open({x, y, d.width, d.height}, true);
}

void DC::force() {
    AB* ab = getABOrNull();
    if (!ab) return;
    Ref<Object> keep = selfRef();
    if (dropdown_->isVisible()) {
        // The area is gathered before anything is hidden, because the loop counts only panels that
        // are still visible, open sub-menus among them.
        Rectangle r = dropdown_->getBounds();
        AA* pane = ab->getMenuPane();
        for (int i = 0; i < pane->getComponentCount(); ++i) {
            Ref<AA> c = pane->getComponent(i);
            if (c->isVisible()) r = r.unionWith(c->getBounds());
        }
        dropdown_->hideAll();
        dropdown_->setVisible(false);
        ab->getContentPane()->repaintDirect(r.x, r.y, r.width + 1, r.height + 1);
        ab->getPopupPane()->repaintDirect(r.x, r.y, r.width + 1, r.height + 1);
    }
    IA* g = group_.get();
    // Only the member itself may clear the group; otherwise closing this menu would drop another
    // one that is open.
    if (g && g->isSelected(this)) g->dropSelected();
    if (AA* b = ab->getMenuBar()) b->repaintDirect();
}

void DC::uiCalc() {
    MenuEntry::uiCalc();
    AB* ab = getABOrNull();
    if (!ab) return;
    AA* pane = ab->getMenuPane();
    // Later walks stop here, so a panel already joined keeps its state, open or closed.
    if (dropdown_->getParent() == pane) return;
    dropdown_->setVisible(false);
    if (IA* g = group_.get()) g->dropSelected();
    pane->add(dropdown_);
    ab->trees(dropdown_.get());
}

}  // namespace vexomir

// toolkit/controls/DC_menu.cpp - the menu's size, painting, opening, placing and closing of its panel.
#include "toolkit/controls/DC_menu.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
const String kArrow(">");
}  // namespace

DC::DC(const String& text, char16_t mnemonic) : MenuEntry(text, mnemonic, 3) {
    dropdown_ = make<DA>(this);
}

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
    if (getFont().isNull()) {
        out = {0, 0};
        return true;
    }
    int w = captionWidth() + 12, h = caheight_ + 5;
    if (!bar()) {
        int box = boxSide();
        w += 2 * ((3 * box) / 2) + FB::getStringWidth(String("  "), getFont()) + awidth_;
        h += (box - caascent_) / 2;
    }
    out = {w, h};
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
    if (DB* b = bar()) {
        int x = getX();
        if (x + d.width > b->getWidth()) x = b->getWidth() - d.width - 6;
        if (x < 0) x = 0;
        dropdown_->setBounds(x, 0, d.width, d.height);
    } else if (dynamic_cast<DA*>(parent)) {
        int x = parent->getX() + parent->getWidth();
        int y = parent->getY() + getY();
        if (y + d.height > pane->getHeight()) y = pane->getHeight() - d.height;
        if (y < 0) y = 0;
        dropdown_->setBounds(x, y, d.width, d.height);
    } else {
        return;
    }
    pane->invalidate();
    for (int i = 0; i < pane->getComponentCount(); ++i) pane->getComponent(i)->invalidate();
    pane->validate();
    dropdown_->setVisible(true);
    dropdown_->repaintDirect();
    dropdown_->requestFocus();
    for (int i = 0; i < dropdown_->getComponentCount(); ++i) {
        Ref<AA> c = dropdown_->getComponent(i);
        if (c->isFocusTraversable()) {
            c->requestFocus();
            c->repaintDirect();
            break;
        }
    }
}

void DC::force() {
    AB* ab = getABOrNull();
    if (!ab) return;
    Ref<Object> keep = selfRef();
    if (dropdown_->isVisible()) {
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
    if (g && g->isSelected(this)) g->dropSelected();
    if (AA* b = ab->getMenuBar()) b->repaintDirect();
}

void DC::uiCalc() {
    MenuEntry::uiCalc();
    AB* ab = getABOrNull();
    if (!ab) return;
    AA* pane = ab->getMenuPane();
    if (dropdown_->getParent() == pane) return;
    dropdown_->setVisible(false);
    if (IA* g = group_.get()) g->dropSelected();
    pane->add(dropdown_);
    ab->trees(dropdown_.get());
}

}  // namespace vexomir

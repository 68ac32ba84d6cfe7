// toolkit/core/EK_split_pane.cpp - the split layout's limits and placement, and the split pane's keys, mouse and divider.
#include "toolkit/core/EK_split_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"

namespace vexomir {

// ---- LH ----

void LH::setOrientation(int o) {
    if (o != 1 && o != 2) throw ArgumentError("invalid orientation");
    orient_ = static_cast<int16_t>(o);
}

int LH::extent() const {
    AA* p = parent_.get();
    if (!p) return 0;
    return orient_ == 1 ? p->getHeight() : p->getWidth();
}

bool LH::setDividerPosition(int p) {
    divpos_ = static_cast<int16_t>(p);
    if (divpos_ < divthick_) divpos_ = divthick_;
    return true;
}

bool LH::decrDividerPosition(int n) {
    if (divpos_ == divthick_) return false;
    divpos_ = static_cast<int16_t>(divpos_ - n);
    if (divpos_ < divthick_) divpos_ = divthick_;
    return true;
}

bool LH::incrDividerPosition(int n) {
    int16_t mx = maxPos();
    if (divpos_ == mx) return false;
    divpos_ = static_cast<int16_t>(divpos_ + n);
    if (divpos_ > mx) divpos_ = mx;
    return true;
}

bool LH::setDividerAtMinPosition() {
    if (divpos_ == divthick_) return false;
    divpos_ = divthick_;
    return true;
}

bool LH::setDividerAtMaxPosition() {
    int16_t mx = maxPos();
    if (divpos_ == mx) return false;
    divpos_ = mx;
    return true;
}

bool LH::setDividerAtMidPosition() {
    int16_t mid = static_cast<int16_t>(extent() / 2);
    if (divpos_ == mid) return false;
    divpos_ = mid;
    return true;
}

void LH::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.isNull()) throw ArgumentError("Null constraint");
    if (!c.isString()) throw TypeError("constraint is not a String");
    if (c.is(AA::NOLAYOUT)) return;
    if (c.is("T")) {
        if (comp1_.alive()) throw ArgumentError("top component already present");
        comp1_ = WeakRef<AA>(child);
    } else if (c.is("B")) {
        if (comp2_.alive()) throw ArgumentError("bottom component already present");
        comp2_ = WeakRef<AA>(child);
    } else {
        throw ArgumentError("invalid constraint");
    }
}

void LH::removeLayoutComponent(AA* child) {
    if (comp1_.refersTo(child)) comp1_.reset();
    else if (comp2_.refersTo(child)) comp2_.reset();
}

void LH::layoutContainer(AA* p) {
    AA* a = comp1_.get();
    AA* b = comp2_.get();
    if (!a || !b) return;
    int pos = divpos_;
    int mx = static_cast<int16_t>(extent() - 2 * divthick_);
    if (mx < pos) pos = mx;
    Insets in = p->getInsets();
    int W = p->getWidth() - in.left - in.right, H = p->getHeight() - in.top - in.bottom;
    if (orient_ == 1) {
        if (pos > in.top + H) pos = in.top + H - divthick_;
        if (pos < in.top) pos = in.top;
        a->setBounds(in.left, in.top, W, pos);
        b->setBounds(in.left, in.top + pos + divthick_, W, H - pos - divthick_);
    } else {
        if (pos > in.left + W) pos = in.left + W - divthick_;
        if (pos < in.left) pos = in.left;
        a->setBounds(in.left, in.top, pos, H);
        b->setBounds(in.left + pos + divthick_, in.top, W - pos - divthick_, H);
    }
}

Dimension LH::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    AA* a = comp1_.get();
    AA* b = comp2_.get();
    Dimension p1 = a ? a->getPreferredSize() : Dimension{}, p2 = b ? b->getPreferredSize() : Dimension{};
    int64_t w, h;
    if (orient_ == 1) {
        w = std::max({0, p1.width, p2.width});
        h = int64_t(p1.height) + p2.height + divthick_;
    } else {
        h = std::max({0, p1.height, p2.height});
        w = int64_t(p1.width) + p2.width + divthick_;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

// ---- EK ----

EK::EK(int orientation, const Ref<AA>& first, const Ref<AA>& second) {
    lh_ = make<LH>(this);
    setLayoutManager(lh_);
    lh_->setOrientation(orientation);
    add(first, "T");
    add(second, "B");
    aa1_ = aaf1_ = WeakRef<AA>(first.get());
    aa2_ = aaf2_ = WeakRef<AA>(second.get());
    // Keys, focus, presses and drags all come through the process methods below.
    enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK |
                 AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void EK::changed() {
    invalidate();
    validate();
    repaintDirect();
}

void EK::setDividerPosition(int p) {
    if (lh_->setDividerPosition(p)) invalidate();
}

void EK::setDividerPosition(float f) {
    if (!(f >= 0.0f && f <= 1.0f)) throw ArgumentError("position float value must in range 0.0 to 1.0.");
    float span = static_cast<float>((lh_->getOrientation() == 1 ? getHeight() : getWidth()) - thick_) * f;
    int p = std::isnan(span) ? 0 : static_cast<int>(span);
    setDividerPosition(p);
}

void EK::setDividerMoveIncr(int n) { divincr_ = n >= 0 ? n : std::max(thick_ / 2, 2); }

void EK::uiFonts(IH& ih) { setFont(ih.getLabelFont()); }

void EK::uiCalc() {
    registerActionKey(this, 117, 0, 3);
    registerActionKey(this, 119, 0, 3);
    registerActionKey(this, 27, 0, 1);
    showCursor(dcursor);
    thick_ = 12;
    lh_->setDividerThickness(12);
    divincr_ = std::max(thick_ / 2, 2);
}

void EK::paintBody(Graphics& g) {
    int pos = lh_->getDividerPosition(), w = getWidth(), h = getHeight();
    if (thick_ <= 0) return;
    if (lh_->getOrientation() == 1) {
        paintDragArea(g, hasFocus(), 0, pos, w, thick_ - 1);
        if (!getBorderColor().isNull()) g.setColor(getBorderColor());
        g.drawLine(0, pos, w, pos);
        g.drawLine(0, pos + thick_ - 1, w, pos + thick_ - 1);
    } else {
        paintDragArea(g, hasFocus(), pos, 0, thick_ - 1, h);
        if (!getBorderColor().isNull()) g.setColor(getBorderColor());
        g.drawLine(pos, 0, pos, h);
        g.drawLine(pos + thick_ - 1, 0, pos + thick_ - 1, h);
    }
}

void EK::processKeyEvent(KeyEvent& e) {
    AA::processKeyEvent(e);
    if (e.getID() != KeyEvent::KEY_PRESSED || !isEnabled()) return;
    if (e.getModifiers() & (InputEvent::ALT_MASK | InputEvent::SHIFT_MASK | InputEvent::CTRL_MASK)) return;
    dropPopups();
    bool moved;
    switch (e.getKeyCode()) {
        case 38: case 224: case 39: case 227: moved = lh_->decrDividerPosition(divincr_); break;
        case 40: case 225: case 37: case 226: moved = lh_->incrDividerPosition(divincr_); break;
        case 36: moved = lh_->setDividerAtMinPosition(); break;
        case 35: moved = lh_->setDividerAtMaxPosition(); break;
        default: return;
    }
    if (moved) {
        changed();
        e.consume();
    }
}

void EK::processMouseEvent(MouseEvent& e) {
    AA::processMouseEvent(e);
    int pos = lh_->getDividerPosition();
    int c = lh_->getOrientation() == 1 ? e.getY() : e.getX();
    bool inBand = c >= pos && c <= pos + thick_ - 1;
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED:
            if (!(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
            dropPopups();
            requestFocus();
            if (inBand) {
                dragging_ = true;
                offset_ = c - pos;
                showCursor(resizeCursor());
                repaintDirect();
            }
            break;
        case MouseEvent::MOUSE_MOVED:
            if (!dragging_) showCursor(inBand ? resizeCursor() : dcursor);
            break;
        case MouseEvent::MOUSE_DRAGGED:
            if (dragging_ && ((e.getModifiers() & InputEvent::BUTTON1_MASK) || e.getModifiers() == 0)) {
                setDividerPosition(c - offset_);
                validate();
                repaintDirect();
            }
            break;
        case MouseEvent::MOUSE_RELEASED:
            dragging_ = false;
            offset_ = 0;
            showCursor(dcursor);
            repaintDirect();
            break;
        default:
            break;
    }
}

void EK::processFocusEvent(int id) {
    AA::processFocusEvent(id);
    if (id == FOCUS_LOST) showCursor(dcursor);
    repaintDirect();
}

void EK::showCursor(const Cursor& c) {
    if (AB* ab = getABOrNull()) ab->setCursor(c);
}

void EK::keySignalled(int key, int, bool pressed) {
    if (!pressed) return;
    if (key == 117) {
        AA* f1 = aaf1_.get();
        AA* f2 = aaf2_.get();
        if (!f1 || !f2) return;
        AA* a1 = aa1_.get();
        AA* next = (a1 && a1->hasFocus()) ? f2 : f2->hasFocus() ? f1 : f1;
        next->requestFocus();
        next->repaintDirect();
    } else if (key == 119) {
        requestFocus();
    } else if (key == 27) {
        if (lh_->setDividerAtMidPosition()) changed();
    }
}

}  // namespace vexomir

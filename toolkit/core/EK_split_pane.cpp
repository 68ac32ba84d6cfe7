// toolkit/core/EK_split_pane.cpp - the split pane's keys, mouse and divider.
#include "toolkit/core/EK_split_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"

namespace vexomir {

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

// toolkit/controls/CR_arrow_button.cpp - the arrow button's triangle, mouse, keys and repetition.
#include "toolkit/controls/CR_arrow_button.h"

#include <algorithm>

#include "toolkit/controls/CP_push_button.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/core/IW_popup_owner.h"
#include "toolkit/core/IX_owned_popup.h"

namespace vexomir {

CR::CR() = default;

CR::CR(int direction, int action, int format, bool endstop)
    : direction_(direction == NORTH || direction == EAST || direction == SOUTH || direction == WEST
                     ? direction
                     : SOUTH),
      format_(format == NORMAL || format == SMALL || format == LARGE ? format : NORMAL),
      endstop_(endstop) {
    av_ = action;
    setBorder(String(), STANDARD, 2, 2, 2, 2);
    addFocusListener(this);
    addKeyListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void CR::checkAddable(AA*) {
    throw RuntimeError("CR cannot have children");
}

void CR::setRepeatInterval(int ms) {
    repeatintv_ = pushRepeatInterval(ms);
}

void CR::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    rheight_ = FB::getHeight(f);
    invalidate();
}

bool CR::getComponentPreferredSize(Dimension& out) {
    if (format_ == SMALL) {
        out = {17, 17};
        return true;
    }
    Insets in = getInsets();
    out = {in.left + rheight_ + in.right, rheight_ + in.top + in.bottom};
    return true;
}

void CR::paintBody(Graphics& g) {
    bool held = fillHeldFace(g);

    Insets in = getInsets();
    const int W = getWidth(), H = getHeight();
    int x0 = in.left, y0 = in.top;
    int w = W - in.left - in.right, h = H - in.top - in.bottom;
    if (h < 6) return;
    int m = std::min(W, H);
    int s = m - m / 3;
    int S = s - s % 2;
    int half = S / 2;
    if (held) ++y0;
    g.setColor(isEnabled() ? getForeground() : getDisabledColor());
    switch (direction_) {
        case NORTH: {
            int cx = x0 + w / 2, ty = y0 + (h - half) / 2;
            for (int i = 0; i < half; ++i) g.drawLine(cx - i, ty + i, cx + i, ty + i);
            if (endstop_) {
                int lx = x0 + (w - S) / 2;
                g.drawLine(lx, ty - 1, lx + S, ty - 1);
                g.drawLine(lx, ty - 2, lx + S, ty - 2);
            }
            break;
        }
        case SOUTH: {
            int cx = x0 + w / 2, by = y0 + half + (h - half) / 2;
            for (int i = 0; i < half; ++i) g.drawLine(cx - i, by - i, cx + i, by - i);
            if (endstop_) {
                int lx = x0 + (w - S) / 2;
                g.drawLine(lx, by + 1, lx + S, by + 1);
                g.drawLine(lx, by + 2, lx + S, by + 2);
            }
            break;
        }
        case EAST: {
            int ax = x0 + half - 1 + (w - half) / 2, cy = y0 + h / 2;
            for (int i = 0; i < half; ++i) g.drawLine(ax - i, cy - i, ax - i, cy + i);
            if (endstop_) {
                int ty = y0 + (h - S) / 2;
                g.drawLine(ax + 1, ty, ax + 1, ty + S);
                g.drawLine(ax + 2, ty, ax + 2, ty + S);
            }
            break;
        }
        default: {  // WEST
            int ax = x0 + (w - half) / 2, cy = y0 + h / 2;
            for (int i = 0; i < half; ++i) g.drawLine(ax + i, cy - i, ax + i, cy + i);
            if (endstop_) {
                int ty = y0 + (h - S) / 2;
                g.drawLine(ax - 1, ty, ax - 1, ty + S);
                g.drawLine(ax - 2, ty, ax - 2, ty + S);
            }
            break;
        }
    }
    if (hasFocus()) {
        g.setColor(getFocusColor());
        g.drawRect(2, 2, W - 5, H - 5);
    }
}

void CR::closePopupsOnPress() {
    if (unpopallowed_ && !dynamic_cast<IW*>(getParent())) dropPopups();
}

void CR::processMouseEvent(MouseEvent& e) {
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED: {
            Ref<Object> keep = selfRef();
            if (presswatcher_ && (e.getModifiers() & InputEvent::BUTTON1_MASK)) presswatcher_();
            mousePressed(e);
            break;
        }
        case MouseEvent::MOUSE_RELEASED:
            mouseReleased(e);
            break;
        case MouseEvent::MOUSE_ENTERED:
            mouseEntered(e);
            break;
        case MouseEvent::MOUSE_EXITED:
            mouseExited(e);
            break;
        case MouseEvent::MOUSE_DRAGGED:
            mouseDragged(e);
            break;
        default:
            AA::processMouseEvent(e);
            break;
    }
}

void CR::processMouseMotionEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_DRAGGED)
        mouseDragged(e);
    else
        AA::processMouseMotionEvent(e);
}

void CR::mouseExited(MouseEvent&) {
    repeating_ = false;
    mouseover_ = false;
    if (isEnabled()) repaintDirect();
}

void CR::focusLost(FocusEvent&) {
    maction_ = false;
    repaintDirect();
}

}  // namespace vexomir

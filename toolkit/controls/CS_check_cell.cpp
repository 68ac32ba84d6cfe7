// toolkit/controls/CS_check_cell.cpp - the check cell's geometry, theme and painting.
#include "toolkit/controls/CS_check_cell.h"

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Sizes, themes and paints a check box cell without a caption. uiFonts derives the box side bw_
// from the theme's bold font, and both the preferred size and boxRect build on it, so the font
// step has to come before either gives a useful result. paintBody then draws inside the rectangle
// that boxRect centres.
CS::CS() {
    setBorder(STANDARD);
    addKeyListener(this);
    addFocusListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void CS::checkAddable(AA*) {
    throw RuntimeError("CS cannot have children");
}

void CS::uiColors(IH& ih) {
    AA::uiColors(ih);
    setBackground(ih.getWhite());
}

void CS::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    // An ascent of 12 gives a side of 13; an ascent of 8 would give 9 and is raised to 10.
    bw_ = std::max(FB::getAscent(f) + 1, 10);
    invalidate();
}

bool CS::getComponentPreferredSize(Dimension& out) {
    Insets in = getInsets();
    out = {in.left + in.right + bw_ + 7, in.top + in.bottom + bw_ + 7};
    return true;
}

Rectangle CS::boxRect() {
    Insets in = getInsets();
    int iw = getWidth() - in.left - in.right, ih = getHeight() - in.top - in.bottom;
    return {in.left + (iw - bw_) / 2, in.top + (ih - bw_) / 2, bw_, bw_};
}

void CS::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    Rectangle box = boxRect();
    g.setColor(isBackgroundSelected() ? getSelectedColor() : getBackground());
    // Filling the clip has to come first, as it would cover the box and the tick.
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    fillBoxLook(g, box);
    g.setColor(ink());
    g.drawRect(box.x, box.y, bw_, bw_);
    int bx = box.x, by = box.y, b = bw_;
    if (selected_) {
        // Each stroke is drawn twice, one pixel apart, for a thicker tick. With b = 13 the first
        // pair runs down from y 5 to 9 and the second climbs from (3, 9) to (9, 3), relative to
        // the box.
        g.drawLine(bx + 3, by + b / 2 - 1, bx + 3, by + b - 4);
        g.drawLine(bx + 4, by + b / 2 - 1, bx + 4, by + b - 4);
        g.drawLine(bx + 3, by + b - 4, bx + b - 4, by + 3);
        g.drawLine(bx + 4, by + b - 4, bx + b - 3, by + 3);
    }
    if (hasFocus()) {
        Insets in = getInsets();
        g.setColor(getFocusColor());
        g.drawRect(in.left + 1, in.top + 1, getWidth() - in.left - in.right - 3,
                   getHeight() - in.top - in.bottom - 3);
    }
}

}  // namespace vexomir

// toolkit/controls/toggle_menu_item.cpp - the size, box and painting of the check and radio menu items.
#include "toolkit/controls/toggle_menu_item.h"

namespace vexomir {

bool ToggleMenuItem::getComponentPreferredSize(Dimension& out) {
    if (getFont().isNull()) {
        out = {0, 0};
        return true;
    }
    int box = boxSide();
    out = {captionWidth() + 12 + 2 * ((3 * box) / 2), captionHeight() + 4 + (box - captionAscent()) / 2};
    return true;
}

void ToggleMenuItem::repaintBox() {
    repaintDirect(6, boxY(), boxw_, boxw_);
}

void ToggleMenuItem::paintBody(Graphics& g) {
    const int x = 6, y = boxY();
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    if (pressedLook()) {
        g.setColor(getDisabledColor());
        g.fillRect(x, y, boxw_, boxw_);
    } else if (isMouseOver() && isEnabled()) {
        g.setColor(hoverFill());
        g.fillRect(x, y, boxw_, boxw_);
    }
    Color ink = isEnabled() ? getForeground() : getDisabledColor();
    g.translate(x, y);
    g.setColor(ink);
    g.drawRect(0, 0, boxw_, boxw_);
    paintMark(g);
    g.translate(-x, -y);
    paintCaption(g, x + (3 * boxw_) / 2, y, ink);
}

}  // namespace vexomir

// toolkit/controls/CX_rule_line.cpp - the rule line's size and painting.
#include "toolkit/controls/CX_rule_line.h"

#include <algorithm>

#include "toolkit/core/IH_theme.h"

namespace vexomir {

// Makes a horizontal rule, or a plain spacer at thickness 0, whose vertical margins are the insets
// of an empty border. Out-of-range values are clamped, so a thickness of 30 becomes 20, and sizing
// and painting both rely on the clamped values.
CX::CX(int thick, int above, int below) : thick_(std::clamp(thick, 0, 20)) {
    setBorder(String(), EMPTY, std::clamp(above, 0, 100), 0, std::clamp(below, 0, 100), 0);
}

void CX::checkAddable(AA*) {
    throw RuntimeError("CX cannot have children");
}

bool CX::getComponentPreferredSize(Dimension& out) {
    Insets in = getInsets();
    out = {in.left + 4 + in.right, thick_ + in.top + in.bottom};
    return true;
}

void CX::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    Insets in = getInsets();
    int w = getWidth() - in.left - in.right;
    // The border-text colour is the theme's first primary colour.
    g.setColor(getIH()->getPrimary1());
    // With a top inset of 2 and a thickness of 3, the lines lie at y 2, 3 and 4.
    for (int i = 0; i < thick_; ++i) g.drawLine(0, in.top + i, w - 1, in.top + i);
}

}  // namespace vexomir

// toolkit/controls/CX_rule_line.h - CX, the horizontal rule: lines across its area, space above and below.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// One or more (0..20) one-pixel horizontal lines across the inner width, in the theme's
/// border-text colour (the first primary), below an EMPTY border's top margin and above its
/// bottom margin (each 0..100). Thickness 0 makes a plain spacer. Its width is left to the
/// layout. Never takes the focus; takes no children ("CX cannot have children"). Event thread.
class CX : public AA {
public:
    /// One line, 2 pixels above and below.
    CX() : CX(1) {}
    explicit CX(int thick) : CX(thick, 2, 2) {}
    CX(int thick, int above, int below);
    const char* className() const override { return "CX"; }

    bool isFocusTraversable() override { return false; }
    /// (left + 4 + right, thickness + top + bottom insets).
    bool getComponentPreferredSize(Dimension& out) override;
    void paintBody(Graphics& g) override;
    int getThickness() const { return thick_; }

protected:
    void checkAddable(AA*) override;

private:
    int thick_;
};

}  // namespace vexomir

// toolkit/core/EV_plain_panel.h - EV, a plain themed panel that always fills its background.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// Kept for the toolkit's completeness; nothing in the program creates one.
class EV : public AA {
public:
    const char* className() const override { return "EV"; }
    void uiColors(IH& ih) override {
        AA::uiColors(ih);
        setForeground(ih.getPrimary1());
    }
    /// Only the font: a border title keeps its font and width.
    void uiFonts(IH& ih) override { setFont(ih.getSystemFont()); }
    /// Fills the clip whatever paintbackground says.
    void paintBody(Graphics& g) override {
        Color bg = getBackground();
        if (bg.isNull()) return;
        Rectangle r = g.getClipBounds();
        g.setColor(bg);
        g.fillRect(r.x, r.y, r.width, r.height);
    }
};

}  // namespace vexomir

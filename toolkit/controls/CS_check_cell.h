// toolkit/controls/CS_check_cell.h - CS, the bare check box cell of table rows.
#pragma once

#include "toolkit/controls/toggle_base.h"

namespace vexomir {

/// A check box without caption, centred in its area on a white background inside a standard
/// border: the check column of table rows. Its box side is the bold system font's ascent + 1,
/// at least 10. Toggles on a click and on Space; every change sends TOGGLE_SELECTED (65) or
/// TOGGLE_DESELECTED (66) (see ToggleBase). Borders may be set; "CS cannot have children".
/// Event thread only.
class CS : public ToggleBase {
public:
    CS();
    const char* className() const override { return "CS"; }

    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;
    Rectangle boxRect() override;

protected:
    void checkAddable(AA*) override;
    void repaintHover() override { repaintDirect(); }
};

}  // namespace vexomir

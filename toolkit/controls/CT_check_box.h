// toolkit/controls/CT_check_box.h - CT, the check box with a caption and a mnemonic letter.
#pragma once

#include "toolkit/controls/captioned_toggle.h"

namespace vexomir {

/// A check box for yes/no values: a box (side ascent + 1 of the bold system font, at least
/// 12) with a tick when selected, followed by the caption with its underlined mnemonic. Toggles
/// on a click, on Space and on its mnemonic; every change sends TOGGLE_SELECTED (65) or
/// TOGGLE_DESELECTED (66) (see ToggleBase). "CT cannot have children", "CT cannot have border
/// set". Event thread only.
class CT : public CaptionedToggle {
public:
    CT() = default;
    CT(const String& text, char16_t mnemonic) : CaptionedToggle(text, mnemonic) {}
    const char* className() const override { return "CT"; }

protected:
    void paintIndicator(Graphics& g, int bx, int by) override;
};

}  // namespace vexomir

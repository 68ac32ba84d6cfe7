// toolkit/controls/EH_scale_slider.h - EH, the slim slider form that shows only the scale.
#pragma once

#include "toolkit/controls/slider_base.h"

namespace vexomir {

/// The slim form of the slider (see SliderBase): the scale alone, no track and no thumb, a
/// preferred size of 0 x 0. Up and Down step like Right and Left, and the one-pixel steps tell
/// and repaint only when the value changed; a press only takes the focus (no drag, no click
/// steps); pop-ups stay open. "EH cannot have children".
class EH : public SliderBase {
public:
    EH(int minimum, int maximum, int major, int minor) : SliderBase(minimum, maximum, major, minor, true) {}
    const char* className() const override { return "EH"; }
};

}  // namespace vexomir

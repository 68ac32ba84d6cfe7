// toolkit/controls/EG_slider.h - EG, the horizontal slider with track, thumb, ticks and labels.
#pragma once

#include "toolkit/controls/slider_base.h"

namespace vexomir {

/// The slider (see SliderBase): track, thumb, minor and major ticks and the major values.
/// Left and Right step the thumb one pixel, Home, End and Escape put it at the start, the end
/// and the middle (unconsumed when it is there already), Up and Down are consumed and do
/// nothing; a click on the track beside the thumb steps one pixel, a press on the thumb starts
/// a drag. Keys and presses close the window's pop-ups. "EG cannot have children".
class EG : public SliderBase {
public:
    EG(int minimum, int maximum, int major, int minor) : SliderBase(minimum, maximum, major, minor, false) {}
    const char* className() const override { return "EG"; }
};

}  // namespace vexomir

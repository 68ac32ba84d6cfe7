// toolkit/controls/FC_fade_filter.cpp - the fading of one pixel.
#include "toolkit/controls/FC_fade_filter.h"

#include <algorithm>

namespace vexomir {

FC::FC(const Color& background, int weight) {
    canFilterIndexColorModel = true;
    background_ = background.isNull() ? Color::gray : background;
    // At least 1, so the divisor f2_ is at least 2; at most 9, so the products below fit an int.
    f1_ = std::clamp(weight, 1, 9);
    f2_ = f1_ + 1;
    br_ = background_.getRed() * 65536 * f1_;
    bg_ = background_.getGreen() * 256 * f1_;
    bb_ = background_.getBlue() * f1_;
}

// Each channel becomes (pixel + weight * background) / (weight + 1): weight 3, background 200 and
// pixel 100 give 700 / 4 = 175. The masks drop remainders that spill into lower channels; alpha is
// kept.
int32_t FC::filterRGB(int, int, int32_t argb) {
    uint32_t p = static_cast<uint32_t>(argb);
    uint32_t r = (((p & 0xFF0000u) + static_cast<uint32_t>(br_)) / static_cast<uint32_t>(f2_)) & 0xFF0000u;
    uint32_t g = (((p & 0xFF00u) + static_cast<uint32_t>(bg_)) / static_cast<uint32_t>(f2_)) & 0xFF00u;
    uint32_t b = (((p & 0xFFu) + static_cast<uint32_t>(bb_)) / static_cast<uint32_t>(f2_)) & 0xFFu;
    return static_cast<int32_t>((p & 0xFF000000u) | r | g | b);
}

}  // namespace vexomir

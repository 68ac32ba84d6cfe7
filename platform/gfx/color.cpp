// platform/gfx/color.cpp - Color arithmetic and the named colours.
#include "platform/gfx/color.h"

#include <algorithm>

namespace vexomir {

// All three getters read through getRGB(), so a null Color throws NullError here too. That value
// is negative because its top byte is 0xFF, and the final mask discards the copied sign bits.
int Color::getRed() const { return int(getRGB() >> 16) & 0xFF; }
int Color::getGreen() const { return int(getRGB() >> 8) & 0xFF; }
int Color::getBlue() const { return getRGB() & 0xFF; }

int32_t Color::getRGB() const {
    if (!set_) throw NullError("color is null");
    return int32_t(0xFF000000u | rgb_);
}

Color Color::brighter() const {
    int r = getRed(), g = getGreen(), b = getBlue();
    const int i = 3;  // so that black and near-black still get lighter
    if (r == 0 && g == 0 && b == 0) return Color(i, i, i);
    // Without this lift 1 and 2 would never brighten, since 1 / 0.7 and 2 / 0.7 truncate back to
    // themselves. (200, 1, 0) becomes (255, 4, 0): a lone 0 stays 0.
    if (r > 0 && r < i) r = i;
    if (g > 0 && g < i) g = i;
    if (b > 0 && b < i) b = i;
    return Color(std::min(int(r / 0.7), 255), std::min(int(g / 0.7), 255), std::min(int(b / 0.7), 255));
}

Color Color::darker() const {
    return Color(std::max(int(getRed() * 0.7), 0), std::max(int(getGreen() * 0.7), 0), std::max(int(getBlue() * 0.7), 0));
}

String Color::toString() const {
    return String("Color[r=") + String::valueOf(int32_t(getRed())) + String(",g=") + String::valueOf(int32_t(getGreen())) +
           String(",b=") + String::valueOf(int32_t(getBlue())) + String("]");
}

}  // namespace vexomir

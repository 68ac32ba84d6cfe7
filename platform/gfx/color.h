// platform/gfx/color.h - Color: an opaque RGB colour value, the standard and the system colours.
#pragma once
#include <cstdint>

#include "platform/lang/lang_string.h"

namespace vexomir {

/// An RGB colour (alpha is always 255). A default Color is null ("not set", as a component
/// without its own colour); getters on a null Color throw NullError. A small value: copy freely.
class Color {
public:
    Color() = default;
    /// Components are clamped to 0..255.
    constexpr Color(int r, int g, int b)
        : rgb_((uint32_t(clamp8(r)) << 16) | (uint32_t(clamp8(g)) << 8) | uint32_t(clamp8(b))), set_(true) {}
    /// From 0xRRGGBB (higher bits ignored).
    constexpr explicit Color(int32_t rgb) : rgb_(uint32_t(rgb) & 0xFFFFFFu), set_(true) {}

    bool isNull() const noexcept { return !set_; }
    explicit operator bool() const noexcept { return set_; }

    int getRed() const;
    int getGreen() const;
    int getBlue() const;
    /// 0xFFRRGGBB as a signed int.
    int32_t getRGB() const;
    /// Each component divided by 0.7 (a component of 0 starts from 3); black gives (3,3,3).
    Color brighter() const;
    /// Each component multiplied by 0.7.
    Color darker() const;

    bool equals(const Color& o) const { return !o.isNull() && getRGB() == o.getRGB(); }
    int32_t hashCode() const { return getRGB(); }
    /// "Color[r=255,g=0,b=0]".
    String toString() const;
    friend bool operator==(const Color& a, const Color& b) { return a.set_ == b.set_ && a.rgb_ == b.rgb_; }

    static const Color black, white, red, green, blue, yellow, orange, pink, cyan, magenta, gray, darkGray, lightGray;

private:
    static constexpr int clamp8(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
    uint32_t rgb_ = 0;
    bool set_ = false;
};

/// The desktop's colours for controls, fixed values (the platform has no theme of its own).
struct SystemColor {
    static const Color controlText, desktop, control, controlShadow, controlDkShadow, controlHighlight,
        controlLtHighlight, window, windowText, text, textText, textHighlight, textHighlightText, menu, menuText;
};

// Constant-initialised, so other files' static objects may use them.
inline constexpr Color Color::black{0, 0, 0}, Color::white{255, 255, 255}, Color::red{255, 0, 0}, Color::green{0, 255, 0},
    Color::blue{0, 0, 255}, Color::yellow{255, 255, 0}, Color::orange{255, 200, 0}, Color::pink{255, 175, 175},
    Color::cyan{0, 255, 255}, Color::magenta{255, 0, 255}, Color::gray{128, 128, 128}, Color::darkGray{64, 64, 64},
    Color::lightGray{192, 192, 192};

inline constexpr Color SystemColor::controlText{0, 0, 0}, SystemColor::desktop{0, 92, 92}, SystemColor::control{192, 192, 192},
    SystemColor::controlShadow{128, 128, 128}, SystemColor::controlDkShadow{0, 0, 0},
    SystemColor::controlHighlight{224, 224, 224}, SystemColor::controlLtHighlight{255, 255, 255},
    SystemColor::window{255, 255, 255}, SystemColor::windowText{0, 0, 0}, SystemColor::text{255, 255, 255},
    SystemColor::textText{0, 0, 0}, SystemColor::textHighlight{0, 0, 128}, SystemColor::textHighlightText{255, 255, 255},
    SystemColor::menu{192, 192, 192}, SystemColor::menuText{0, 0, 0};

}  // namespace vexomir

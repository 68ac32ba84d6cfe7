// toolkit/core/IH_theme.h - IH, the colour and font theme every component draws with.
#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/font.h"

namespace vexomir {

/// The theme interface: nine colours and seven fonts. Components read it in their uiColors and
/// uiFonts hooks; an implementation returns the values its last change stored.
class IH {
public:
    virtual ~IH() = default;
    virtual Color getPrimary1() const = 0;
    virtual Color getPrimary2() const = 0;
    virtual Color getPrimary3() const = 0;
    virtual Color getSecondary1() const = 0;
    virtual Color getSecondary2() const = 0;
    virtual Color getSecondary3() const = 0;
    virtual Color getBlack() const = 0;
    virtual Color getWhite() const = 0;
    virtual Color getOffWhite() const = 0;
    virtual Font getSystemFont() const = 0;
    virtual Font getBoldSystemFont() const = 0;
    virtual Font getSmallSystemFont() const = 0;
    virtual Font getSmallBoldSystemFont() const = 0;
    virtual Font getApplicationFont() const = 0;
    virtual Font getLabelFont() const = 0;
    virtual Font getMenuFont() const = 0;
};

}  // namespace vexomir

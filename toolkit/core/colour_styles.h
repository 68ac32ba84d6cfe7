// toolkit/core/colour_styles.h - the noted colour and fill, the text background and the colour styles.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/core/IH_theme.h"

namespace vexomir {

/// The colour of an unconfirmed edit: the theme's third primary colour with its components
/// moved (red takes green, green takes blue, blue takes red); (204, 204, 255) gives (204, 255, 204).
inline Color notedColour(const IH& ih) {
    Color p = ih.getPrimary3();
    return Color(p.getGreen(), p.getBlue(), p.getRed());
}

/// The colour a field or button fills its clip with: `noted` while an unconfirmed edit shows,
/// else c's selected colour when its background is marked selected, else its background.
inline Color notedOrBackground(const AA& c, bool showNoted, const Color& noted) {
    if (showNoted) return noted;
    if (c.isBackgroundSelected()) return c.getSelectedColor();
    return c.getBackground();
}

/// The background of a text field or area: white while editable; otherwise the theme's third
/// secondary colour when it uses the system background, else off-white.
inline void applyTextBackground(AA& c, const IH& ih, bool editable, bool systemBackground) {
    if (editable)
        c.setBackground(ih.getWhite());
    else
        c.setBackground(systemBackground ? ih.getSecondary3() : ih.getOffWhite());
}

/// Sets c's background and foreground for colour style 0..11 (after the base colour step):
/// 0 only the foreground (first primary); 1-3 the primaries; 4 and 5 the third primary with
/// its components moved one way (red takes blue) and the other (the noted colour); 6 black on
/// white text; 7 off-white, 8 white, 9-11 the secondaries, each with black text.
inline void applyColourStyle(AA& c, const IH& ih, int style) {
    Color p3 = ih.getPrimary3();
    Color bg;
    switch (style) {
        case 0:
            c.setForeground(ih.getPrimary1());
            return;
        case 1:
            bg = ih.getPrimary1();
            break;
        case 2:
            bg = ih.getPrimary2();
            break;
        case 3:
            bg = p3;
            break;
        case 4:
            bg = Color(p3.getBlue(), p3.getRed(), p3.getGreen());
            break;
        case 5:
            bg = notedColour(ih);
            break;
        case 6:
            c.setBackground(ih.getBlack());
            c.setForeground(ih.getWhite());
            return;
        case 7:
            bg = ih.getOffWhite();
            break;
        case 8:
            bg = ih.getWhite();
            break;
        case 9:
            bg = ih.getSecondary1();
            break;
        case 10:
            bg = ih.getSecondary2();
            break;
        default:
            bg = ih.getSecondary3();
            break;
    }
    c.setBackground(bg);
    c.setForeground(ih.getBlack());
}

}  // namespace vexomir

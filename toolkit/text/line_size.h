// toolkit/text/line_size.h - the size one line of text needs inside a component's insets, and its gap.
#pragma once

#include "platform/lang/lang_string.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir::line_size {

/// Border insets `in` with the one-pixel gap on every side that the aligned label and the entry
/// field keep between their border and their line of text.
inline Insets withTextGap(Insets in) {
    in.top += 1;
    in.left += 1;
    in.bottom += 1;
    in.right += 1;
    return in;
}

/// The size one line of `c` needs in `comp`'s font: its width plus `extraWidth` across, the
/// font height down, both with `comp`'s insets added; 0 x 0 without a font.
inline Dimension of(AA& comp, const CharArray& c, int extraWidth = 0) {
    Font f = comp.getFont();
    if (f.isNull()) return {0, 0};
    Insets in = comp.getInsets();
    return {in.left + FB::getCharsWidth(c, f) + in.right + extraWidth, in.top + FB::getHeight(f) + in.bottom};
}

/// The same for a string.
inline Dimension of(AA& comp, const String& s, int extraWidth = 0) {
    Font f = comp.getFont();
    if (f.isNull()) return {0, 0};
    Insets in = comp.getInsets();
    return {in.left + FB::getStringWidth(s, f) + in.right + extraWidth,
            in.top + FB::getHeight(f) + in.bottom};
}

}  // namespace vexomir::line_size

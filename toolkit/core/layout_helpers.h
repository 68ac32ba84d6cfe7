// toolkit/core/layout_helpers.h - small helpers shared by the layouts and by the placing of a line of text.
#pragma once

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// The preferred size of a weakly held part; 0 by 0 once it has died or when none is set.
inline Dimension prefOf(const WeakRef<AA>& r) {
    AA* c = r.get();
    return c ? c->getPreferredSize() : Dimension{0, 0};
}

/// The top of a line `lineHeight` high (the font's ascent, descent and leading) that a component
/// `height` high would place at `top`, moved up where it would run past the component's bottom
/// and down where it would start above its top: a layout that gives a label less room than its
/// margins and its line takes the room from the margins, never from the tails of g, j, p, q and
/// y or the accents on capitals. A line taller than the component is centred on it, so that it
/// loses as little at its top as at its bottom.
inline int lineTopInside(int top, int lineHeight, int height) {
    if (lineHeight > height) return (height - lineHeight) / 2;
    if (top + lineHeight > height) return height - lineHeight;
    return top < 0 ? 0 : top;
}

}  // namespace vexomir

// toolkit/core/LF_scroll_bar_layout.cpp - placement and preferred sizes of the scroll bar's layout.
#include "toolkit/core/LF_scroll_bar_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/layout_helpers.h"

namespace vexomir {

// Keeps three parts, two end buttons and a track, and lays them end to end along the bar's
// orientation. Each slot takes one live component and must be emptied, or its component be gone,
// before another can be added. Placement works from the track thickness, which is 0 until a value
// of 8 or more is set, and does not ask the parts for their sizes. The preferred size does ask
// them.
LF::LF(int orientation) {
    if (orientation != 0 && orientation != 1) throw ArgumentError("invalid orientation");
    orient_ = static_cast<int16_t>(orientation);
}

void LF::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.is("T")) {
        if (comp1_.alive()) throw ArgumentError("top/left component already present");
        comp1_ = WeakRef<AA>(child);
    } else if (c.is("A")) {
        if (comp2_.alive()) throw ArgumentError("bottom/right component already present");
        comp2_ = WeakRef<AA>(child);
    } else if (c.is("K")) {
        if (track_.alive()) throw ArgumentError("track component already present");
        track_ = WeakRef<AA>(child);
    } else if (c.is(AA::NOLAYOUT)) {
        return;
    } else {
        throw ArgumentError("invalid constraint value");
    }
}

void LF::removeLayoutComponent(AA* child) {
    for (WeakRef<AA>* r : {&comp1_, &comp2_, &track_}) {
        if (r->refersTo(child)) {
            r->reset();
            return;
        }
    }
}

void LF::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int iw = p->getWidth() - in.left - in.right, ih = p->getHeight() - in.top - in.bottom;
    AA* a = comp1_.get();
    AA* t = track_.get();
    AA* z = comp2_.get();
    if (orient_ == 1) {
        // A bar wider than the track centres it; a narrower one starts at the inset and the parts
        // keep their full thickness.
        int x = in.left + (iw > thick_ ? (iw - thick_) / 2 : 0);
        // Half the length is the most a button may take, so the two never overlap. Example:
        // thickness 16 and length 100 give buttons of 16 and a track of 68; length 20 gives
        // buttons of 10 and a track of 0.
        int b = std::min<int>(ih / 2, thick_);
        if (a) a->setBounds(x, in.top, thick_, b);
        if (t) t->setBounds(x, in.top + b, thick_, ih - 2 * b);
        if (z) z->setBounds(x, in.top + ih - b, thick_, b);
    } else {
        int y = in.top + (ih > thick_ ? (ih - thick_) / 2 : 0);
        int b = std::min<int>(iw / 2, thick_);
        if (a) a->setBounds(in.left, y, b, thick_);
        if (t) t->setBounds(in.left + b, y, iw - 2 * b, thick_);
        if (z) z->setBounds(in.left + iw - b, y, b, thick_);
    }
}

Dimension LF::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    Dimension a = prefOf(comp1_), t = prefOf(track_), z = prefOf(comp2_);
    int64_t w, h;
    if (orient_ == 1) {
        // A set thickness overrides the parts' own widths; the length is the sum of what they ask
        // for.
        w = thick_ > 0 ? thick_ : std::max({a.width, t.width, z.width});
        h = int64_t(a.height) + t.height + z.height;
    } else {
        h = thick_ > 0 ? thick_ : std::max({a.height, t.height, z.height});
        w = int64_t(a.width) + t.width + z.width;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir

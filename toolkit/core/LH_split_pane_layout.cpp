// toolkit/core/LH_split_pane_layout.cpp - the split layout's limits and placement.
#include "toolkit/core/LH_split_pane_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

// Tracks a divider position along one axis and splits the container around it. The position
// methods change only the stored value and tell the caller whether to act; bounds change when
// layoutContainer runs. That method limits a local copy, so a position too large for a small
// container is kept and applies again once the container grows.
void LH::setOrientation(int o) {
    if (o != 1 && o != 2) throw ArgumentError("invalid orientation");
    orient_ = static_cast<int16_t>(o);
}

// The container's full size along the split, insets included; without a container it is 0.
int LH::extent() const {
    AA* p = parent_.get();
    if (!p) return 0;
    return orient_ == 1 ? p->getHeight() : p->getWidth();
}

bool LH::setDividerPosition(int p) {
    // The cut to 16 bits comes before the lower limit: 40000 becomes -25536 and is then raised to
    // the thickness. No upper limit applies here.
    divpos_ = static_cast<int16_t>(p);
    if (divpos_ < divthick_) divpos_ = divthick_;
    return true;
}

bool LH::decrDividerPosition(int n) {
    if (divpos_ == divthick_) return false;
    divpos_ = static_cast<int16_t>(divpos_ - n);
    // Example: from 36 with thickness 9, a step of 30 gives 6, which is raised to 9 and still
    // reported as a change.
    if (divpos_ < divthick_) divpos_ = divthick_;
    return true;
}

bool LH::incrDividerPosition(int n) {
    // A container 200 long with thickness 9 has its maximum at 182, so a step of 5 from 180 stops
    // there.
    int16_t mx = maxPos();
    if (divpos_ == mx) return false;
    divpos_ = static_cast<int16_t>(divpos_ + n);
    if (divpos_ > mx) divpos_ = mx;
    return true;
}

bool LH::setDividerAtMinPosition() {
    if (divpos_ == divthick_) return false;
    divpos_ = divthick_;
    return true;
}

bool LH::setDividerAtMaxPosition() {
    int16_t mx = maxPos();
    if (divpos_ == mx) return false;
    divpos_ = mx;
    return true;
}

bool LH::setDividerAtMidPosition() {
    int16_t mid = static_cast<int16_t>(extent() / 2);
    if (divpos_ == mid) return false;
    divpos_ = mid;
    return true;
}

void LH::addLayoutComponent(AA* child, const Constraint& c) {
    // Null is tested first so that it fails as an argument error, not as a wrong type.
    if (c.isNull()) throw ArgumentError("Null constraint");
    if (!c.isString()) throw TypeError("constraint is not a String");
    if (c.is(AA::NOLAYOUT)) return;
    if (c.is("T")) {
        if (comp1_.alive()) throw ArgumentError("top component already present");
        comp1_ = WeakRef<AA>(child);
    } else if (c.is("B")) {
        if (comp2_.alive()) throw ArgumentError("bottom component already present");
        comp2_ = WeakRef<AA>(child);
    } else {
        throw ArgumentError("invalid constraint");
    }
}

void LH::removeLayoutComponent(AA* child) {
    if (comp1_.refersTo(child))
        comp1_.reset();
    else if (comp2_.refersTo(child))
        comp2_.reset();
}

void LH::layoutContainer(AA* p) {
    AA* a = comp1_.get();
    AA* b = comp2_.get();
    // With one part missing, the other keeps the bounds it has.
    if (!a || !b) return;
    int pos = divpos_;
    int mx = static_cast<int16_t>(extent() - 2 * divthick_);
    // Example: height 200, thickness 9, no insets and a stored 190 give 182, so the second part
    // starts at 191 and is 9 high.
    if (mx < pos) pos = mx;
    Insets in = p->getInsets();
    int W = p->getWidth() - in.left - in.right, H = p->getHeight() - in.top - in.bottom;
    if (orient_ == 1) {
        if (pos > in.top + H) pos = in.top + H - divthick_;
        // In a very small container the limit above is negative; height 10 with thickness 9 gives
        // -8, raised here to the inset.
        if (pos < in.top) pos = in.top;
        a->setBounds(in.left, in.top, W, pos);
        b->setBounds(in.left, in.top + pos + divthick_, W, H - pos - divthick_);
    } else {
        if (pos > in.left + W) pos = in.left + W - divthick_;
        if (pos < in.left) pos = in.left;
        a->setBounds(in.left, in.top, pos, H);
        b->setBounds(in.left + pos + divthick_, in.top, W - pos - divthick_, H);
    }
}

Dimension LH::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    AA* a = comp1_.get();
    AA* b = comp2_.get();
    Dimension p1 = a ? a->getPreferredSize() : Dimension{}, p2 = b ? b->getPreferredSize() : Dimension{};
    int64_t w, h;
    if (orient_ == 1) {
        w = std::max({0, p1.width, p2.width});
        h = int64_t(p1.height) + p2.height + divthick_;
    } else {
        h = std::max({0, p1.height, p2.height});
        w = int64_t(p1.width) + p2.width + divthick_;
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir

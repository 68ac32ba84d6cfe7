// toolkit/core/role_layouts.h - LA, LG and LF: the single-child, scroll-pane and scroll-bar layouts.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// One child. As a scroll pane's portal (modes VERT, HORI, BOTH) it keeps scrollable content
/// (IG) inside its scroll range and tells the bars the corrected offset; NONE fills the inner box,
/// PREF centres the child at its preferred size cut to the box.
class LA : public Object, public ID {
public:
    static constexpr int NONE = 0, BOTH = 1, VERT = 2, HORI = 3, PREF = 4;
    LA() = default;
    explicit LA(int mode) : sg_(mode < 0 || mode > 4 ? NONE : mode) {}
    const char* className() const override { return "LA"; }
    /// A second child fails with "Layout already has an object".
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA*) override { aa_.reset(); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;
    int getMode() const { return sg_; }

private:
    void correctVertical(AA* p, AA* c, int ph);
    void correctHorizontal(AA* p, AA* c, int pw);
    WeakRef<AA> aa_;
    int sg_ = NONE;
};

/// The scroll pane: search bar "S" on top, portal "P", vertical bar "V" on the right,
/// horizontal bar "H" at the bottom, corner "C".
class LG : public Object, public ID {
public:
    const char* className() const override { return "LG"; }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    WeakRef<AA> search_, south_, east_, corner_, portal_;
};

/// The scroll bar: towards-home button "T", track "K", away-from-home button "A", vertical or
/// horizontal, the buttons square at the track thickness (or half the length when shorter).
class LF : public Object, public ID {
public:
    LF() : LF(0) {}
    /// Fails with "invalid orientation" for anything but 0 (horizontal) or 1 (vertical).
    explicit LF(int orientation);
    const char* className() const override { return "LF"; }
    /// Values below 8 are ignored.
    void setTrackThickness(int t) {
        if (t >= 8) thick_ = static_cast<int16_t>(t);
    }
    int getTrackThickness() const { return thick_; }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    WeakRef<AA> comp1_, comp2_, track_;
    int16_t orient_ = 0;
    int16_t thick_ = 0;
};

}  // namespace vexomir

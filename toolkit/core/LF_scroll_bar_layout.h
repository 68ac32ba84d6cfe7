// toolkit/core/LF_scroll_bar_layout.h - LF, the scroll bar's layout.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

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

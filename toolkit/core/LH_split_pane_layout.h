// toolkit/core/LH_split_pane_layout.h - LH, the split pane's layout around a draggable divider.
#pragma once
#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Places a first ("T") and a second ("B") component above and below a horizontal divider
/// (orientation 1) or left and right of a vertical one (2). Positions are kept in 16 bits as
/// given and clamped when laid out. Holds its container and parts weakly.
class LH : public Object, public ID {
public:
    static constexpr int HORIZONTAL_DIVIDER = 1, VERTICAL_DIVIDER = 2;
    explicit LH(AA* parent) : parent_(parent) {}
    const char* className() const override { return "LH"; }
    /// Fails with "invalid orientation" for anything but 1 or 2.
    void setOrientation(int o);
    int getOrientation() const { return orient_; }
    /// Values below 5 are ignored.
    void setDividerThickness(int t) {
        if (t >= 5) divthick_ = static_cast<int16_t>(t);
    }
    int getDividerThickness() const { return divthick_; }
    /// Stores p cut to 16 bits, raised to the thickness; always true.
    bool setDividerPosition(int p);
    int getDividerPosition() const { return divpos_; }
    bool incrDividerPosition(int n);
    bool decrDividerPosition(int n);
    bool setDividerAtMinPosition();
    bool setDividerAtMaxPosition();
    bool setDividerAtMidPosition();

    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    int extent() const;
    int16_t maxPos() const { return static_cast<int16_t>(extent() - 2 * divthick_); }
    WeakRef<AA> parent_, comp1_, comp2_;
    int16_t orient_ = 1, divpos_ = 36, divthick_ = 9;
};

}  // namespace vexomir

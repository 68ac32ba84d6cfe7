// toolkit/core/LR_table_row_layout.h - LR, the layout of one table row: cells side by side at column widths.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// Column widths: an entry of 0 or more is fixed; -m is a flexible column taking an equal share of
/// the rest, at most m. With a reference component set, a row takes that component's preferred
/// size instead. One instance serves every row of a table (all of one width): the widths computed
/// for the first row laid out are reused until invalidated. Holds the reference weakly.
class LR : public Object, public ID {
public:
    LR() = default;
    /// The array is copied; null leaves no widths.
    explicit LR(const IntArray& widths) : widths_(widths.isNull() ? IntArray() : widths.clone()) {}
    const char* className() const override { return "LR"; }
    /// Clears the reference; a null array gives no columns.
    void setWidths(const IntArray& widths);
    /// Rows take the reference's preferred size; the widths become empty.
    void setRef(AA* ref);
    void addLayoutComponent(AA*, const Constraint&) override { cw_ = IntArray(); }
    void removeLayoutComponent(AA*) override { cw_ = IntArray(); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override { cw_ = IntArray(); }
    Dimension preferredLayoutSize(AA* container) override;
    /// The computed widths (null when not computed).
    IntArray getComputedWidths() const { return cw_; }

private:
    void compute(AA* container);
    IntArray widths_;
    WeakRef<AA> ref_;
    IntArray cw_;
};

}  // namespace vexomir

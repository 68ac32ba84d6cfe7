// toolkit/core/LJ_two_column_layout.h - LJ, the layout of two-column forms: labels and a filling column.
#pragma once

#include "toolkit/core/cell_table.h"

namespace vexomir {

/// Two-column forms: a label column cellw0 wide and a second column filling the rest; rows
/// cellh high. Constraint int[2]: row, column.
class LJ : public Object, public ID {
public:
    LJ() = default;
    LJ(int cellh, int cellw0) : cellw0_(cellw0), cellh_(cellh) {}
    const char* className() const override { return "LJ"; }
    void updateSizes(int cellh, int cellw0) {
        cellh_ = cellh;
        cellw0_ = cellw0;
    }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override { ctab_.remove(child); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    int cellw0_ = 0, cellh_ = 0;
    CellTable ctab_;
};

}  // namespace vexomir

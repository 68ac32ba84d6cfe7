// toolkit/core/LK_grid_layout.h - LK, the layout of a plain grid of equal cells.
#pragma once

#include "toolkit/core/cell_table.h"

namespace vexomir {

/// A plain grid of equal cells, cols by rows, filled in child order; remainder pixels go to the
/// first columns and rows.
class LK : public Object, public ID {
public:
    LK(int cols, int rows) : cols_(cols < 1 ? 1 : cols), rows_(rows < 1 ? 1 : rows) {}
    const char* className() const override { return "LK"; }
    void addLayoutComponent(AA*, const Constraint&) override {}
    void removeLayoutComponent(AA*) override {}
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;
    /// The child under (x, y) of the container; null when none.
    AA* getGridComponent(AA* container, int x, int y);

private:
    int cols_, rows_;
};

}  // namespace vexomir

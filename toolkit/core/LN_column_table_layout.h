// toolkit/core/LN_column_table_layout.h - LN, the layout of tables of columns of given widths, centred.
#pragma once

#include "toolkit/core/cell_table.h"

namespace vexomir {

/// Tables of columns of given widths, centred in the container. Constraint int[3]: column, row,
/// and a value kept but not used. The layout centres the table size found by the last
/// preferred-size query.
class LN : public Object, public ID {
public:
    LN() = default;
    LN(const IntArray& widths, int cellh, int xspace, int yspace) {
        updateSizes(widths, cellh, xspace, yspace);
    }
    const char* className() const override { return "LN"; }
    void updateSizes(const IntArray& widths, int cellh, int xspace, int yspace);
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override { ctab_.remove(child); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    IntArray colstart_{0}, colwidth_{0};
    int cellh_ = 0, xspace_ = 0, yspace_ = 0, maxrow_ = -1, borderadj_ = 0;
    int xsize_ = 0, ysize_ = 0;
    CellTable ctab_;
};

}  // namespace vexomir

// toolkit/core/LI_labelled_form_layout.h - LI, the layout of labelled forms in fixed cells.
#pragma once

#include "toolkit/core/cell_table.h"

namespace vexomir {

/// Labelled forms: a first column cellw0 wide, then equal columns cellw wide with xspace gaps,
/// rows cellh high with yspace gaps. Constraint int[3]: column, row, column span (ignored in
/// column 0). The preferred size is computed on demand and kept until the next change. Laid out
/// in less than its preferred width, the columns after the first narrow evenly to fit.
class LI : public Object, public ID {
public:
    LI() : LI(0, 0, 0, 0, 0) {}
    LI(int cellw, int cellh, int xspace, int yspace, int cellw0) {
        updateSizes(cellw, cellh, xspace, yspace, cellw0);
    }
    const char* className() const override { return "LI"; }
    void updateSizes(int cellw, int cellh, int xspace, int yspace, int cellw0);
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override { xsize_ = -1; }
    Dimension preferredLayoutSize(AA* container) override;

private:
    void computeSize(AA* container);
    int cellw0_ = 0, cellw_ = 0, cellh_ = 0, xspace_ = 0, yspace_ = 0;
    int xspan_ = 0, yspan_ = 0, xadj_ = 0;
    int xsize_ = -1, ysize_ = 0;
    int end_ = 0;  // the largest column + span of a cell after the first column
    CellTable ctab_;
};

}  // namespace vexomir

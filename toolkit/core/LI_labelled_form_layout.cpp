// toolkit/core/LI_labelled_form_layout.cpp - placement and preferred sizes of labelled forms in fixed cells.
#include "toolkit/core/LI_labelled_form_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

// Places children in a grid whose first column has its own width, while later columns share one
// width and may be spanned. Each child's three integers give column, row and column span. The
// total size is computed once and kept, with a negative xsize_ meaning stale, so a change to cells
// or measurements must reset it.
void LI::updateSizes(int cellw, int cellh, int xspace, int yspace, int cellw0) {
    cellw_ = cellw;
    cellh_ = cellh;
    xspace_ = xspace;
    yspace_ = yspace;
    cellw0_ = cellw0;
    xspan_ = cellw + xspace;
    yspan_ = cellh + yspace;
    xadj_ = cellw0 - xspace - cellw;
    xsize_ = -1;
}

void LI::addLayoutComponent(AA* child, const Constraint& c) {
    if (!cellOf(c, 3, "LI")) return;
    ctab_.put(child, c.ints());
    xsize_ = -1;
}

void LI::removeLayoutComponent(AA* child) {
    ctab_.remove(child);
    xsize_ = -1;
}

void LI::computeSize(AA* p) {
    Insets in = p->getInsets();
    int64_t right = 0, bottom = 0;
    int end = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        const int* cell = ctab_.find(c, i);
        if (!cell) continue;
        // Column 0 ignores its span. Example: cellw 20, xspace 5 and cellw0 50 give xspan 25 and
        // xadj 25, so column 1 with span 2 ends at 3 * 25 + 25 - 5 = 95.
        int64_t r = cell[0] == 0 ? cellw0_ : int64_t(cell[0] + cell[2]) * xspan_ + xadj_ - xspace_;
        right = std::max(right, r);
        // One past the last column used, which layoutContainer needs to share out a shortage.
        if (cell[0] != 0) end = capInt(std::max<int64_t>(end, int64_t(cell[0]) + cell[2]));
        bottom = std::max(bottom, int64_t(cell[1]) * yspan_ + cellh_);
    }
    xsize_ = capInt(right + in.left + in.right);
    end_ = end;
    ysize_ = capInt(bottom + in.top + in.bottom);
}

void LI::layoutContainer(AA* p) {
    // Must run first, as end_ and xsize_ are both read below.
    if (xsize_ < 0) computeSize(p);
    Insets in = p->getInsets();
    // Given less than the preferred width, the columns after the first narrow evenly so that the
    // last ends at the inner right edge (never below one pixel); the first column keeps its width.
    int cellw = cellw_;
    const int64_t inner = int64_t(p->getWidth()) - in.left - in.right;
    if (end_ >= 2 && cellw_ > 1 && inner < int64_t(xsize_) - in.left - in.right) {
        // There are end_ - 1 columns after the first and end_ - 2 gaps. In the example above an
        // inner width of 65 gives (65 - 50 - 5) / 2 = 5.
        int64_t w = (inner - cellw0_ - int64_t(end_ - 2) * xspace_) / (end_ - 1);
        cellw = capInt(std::clamp<int64_t>(w, 1, cellw_));
    }
    // Only locals are narrowed; cellw_ is untouched, so columns regain their width when the
    // container does.
    const int xspan = cellw + xspace_, xadj = cellw0_ - xspace_ - cellw;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        const int* cell = ctab_.find(c, i);
        if (!cell) continue;
        int y = in.top + cell[1] * yspan_;
        if (cell[0] == 0)
            c->setBounds(in.left, y, cellw0_, cellh_);
        else
            c->setBounds(in.left + xadj + cell[0] * xspan, y, cell[2] * xspan - xspace_, cellh_);
    }
}

Dimension LI::preferredLayoutSize(AA* p) {
    if (xsize_ < 0) computeSize(p);
    return {xsize_, ysize_};
}

}  // namespace vexomir

// toolkit/core/LN_column_table_layout.cpp - placement and preferred sizes of centred column tables.
#include "toolkit/core/LN_column_table_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void LN::updateSizes(const IntArray& widths, int cellh, int xspace, int yspace) {
    colwidth_ = widths.isNull() ? IntArray(0) : widths.clone();
    colstart_ = IntArray(colwidth_.length());
    for (int i = 1; i < colwidth_.length(); ++i) colstart_[i] = colstart_[i - 1] + colwidth_[i - 1] + xspace;
    cellh_ = cellh;
    xspace_ = xspace;
    yspace_ = yspace;
    borderadj_ = cellh / 2;
}

void LN::addLayoutComponent(AA* child, const Constraint& c) {
    if (!cellOf(c, 3, "LN")) return;
    const IntArray& cell = c.ints();
    if (cell[0] < 0 || cell[0] >= colwidth_.length()) throw ArgumentError("invalid column number");
    ctab_.put(child, cell);
    maxrow_ = std::max(maxrow_, cell[1]);
}

Dimension LN::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int n = colwidth_.length();
    xsize_ = n == 0 ? 0 : colstart_[n - 1] + colwidth_[n - 1];
    ysize_ = maxrow_ < 0 ? 0 : (maxrow_ + 1) * cellh_ + (maxrow_ > 0 ? maxrow_ * yspace_ : 0);
    return {capInt(int64_t(xsize_) + in.left + in.right + 2 * borderadj_),
            capInt(int64_t(ysize_) + in.top + in.bottom + 2 * borderadj_)};
}

void LN::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int innerW = p->getWidth() - in.left - in.right, innerH = p->getHeight() - in.top - in.bottom;
    int x0 = in.left + (innerW - xsize_) / 2, y0 = in.top + (innerH - ysize_) / 2;
    for (int i = p->getComponentCount() - 1; i >= 0; --i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        const int* cell = ctab_.find(c, i);
        if (!cell) continue;
        c->setBounds(x0 + colstart_[cell[0]], y0 + cell[1] * (cellh_ + yspace_), colwidth_[cell[0]], cellh_);
    }
}

}  // namespace vexomir

// toolkit/core/LJ_two_column_layout.cpp - placement and preferred sizes of two-column forms.
#include "toolkit/core/LJ_two_column_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void LJ::addLayoutComponent(AA* child, const Constraint& c) {
    if (cellOf(c, 2, "LJ")) ctab_.put(child, c.ints());
}

void LJ::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int innerW = p->getWidth() - in.left - in.right;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        const int* cell = ctab_.find(c, i);
        if (!cell) continue;
        int y = in.top + cell[0] * cellh_;
        if (cell[1] == 0)
            c->setBounds(in.left, y, cellw0_, cellh_);
        else
            c->setBounds(in.left + cellw0_, y, innerW - cellw0_, cellh_);
    }
}

Dimension LJ::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        const int* cell = ctab_.find(c, i);
        if (!cell) continue;
        if (cell[1] > 0) w = std::max<int64_t>(w, c->getPreferredSize().width);
        h = std::max<int64_t>(h, int64_t(cell[0]) * cellh_ + cellh_);
    }
    return {capInt(w + cellw0_ + in.left + in.right), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir

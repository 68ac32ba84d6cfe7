// toolkit/core/LK_grid_layout.cpp - placement and preferred sizes of a plain grid of equal cells.
#include "toolkit/core/LK_grid_layout.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void LK::layoutContainer(AA* p) {
    int n = p->getComponentCount();
    if (n == 0) return;
    Insets in = p->getInsets();
    int innerW = p->getWidth() - in.left - in.right, innerH = p->getHeight() - in.top - in.bottom;
    int cw = innerW / cols_, ch = innerH / rows_;
    int extraW = innerW - cols_ * cw, extraH = innerH - rows_ * ch;
    int y = in.top;
    int k = 0;
    for (int r = 0; r < rows_ && k < n; ++r) {
        int rh = r < extraH ? ch + 1 : ch;
        int x = in.left;
        int placed = 0;
        for (int col = 0; col < cols_ && k < n; ++col, ++k) {
            AA* c = p->getComponent(k).get();
            if (c->doNotLayout()) continue;
            int w = placed < extraW ? cw + 1 : cw;
            ++placed;
            c->setBounds(x, y, w, rh);
            x += w;
        }
        y += rh;
    }
}

Dimension LK::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    int n = std::min(p->getComponentCount(), cols_ * rows_);
    for (int i = 0; i < n; ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        Dimension d = c->getPreferredSize();
        w = std::max<int64_t>(w, d.width);
        h = std::max<int64_t>(h, d.height);
    }
    return {capInt(int64_t(cols_) * w + in.left + in.right), capInt(int64_t(rows_) * h + in.top + in.bottom)};
}

AA* LK::getGridComponent(AA* p, int x, int y) {
    Insets in = p->getInsets();
    x -= in.left;
    y -= in.top;
    if (x < 0 || y < 0) return nullptr;
    int n = p->getComponentCount();
    int column = -1;
    int64_t right = 0;
    for (int i = 0; i < cols_ && i < n; ++i) {
        right += p->getComponent(i)->getWidth();
        if (right >= x) {
            column = i;
            break;
        }
    }
    // Right of every column: no cell.
    if (column < 0) return nullptr;
    int64_t bottom = 0;
    for (int i = column; i < n; i += cols_) {
        AA* c = p->getComponent(i).get();
        bottom += c->getHeight();
        if (bottom >= y) return c;
    }
    return nullptr;
}

}  // namespace vexomir

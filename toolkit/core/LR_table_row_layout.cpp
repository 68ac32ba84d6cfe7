// toolkit/core/LR_table_row_layout.cpp - fixed and capped flexible column widths of a table row.
#include "toolkit/core/LR_table_row_layout.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void LR::setWidths(const IntArray& widths) {
    ref_.reset();
    widths_ = widths.isNull() ? IntArray(0) : widths.clone();
    cw_ = IntArray();
}

void LR::setRef(AA* ref) {
    ref_ = WeakRef<AA>(ref);
    widths_ = IntArray(0);
}

void LR::compute(AA* p) {
    int nw = widths_.isNull() ? 0 : widths_.length();
    IntArray cw(nw);
    int n = p->getComponentCount();
    Insets in = p->getInsets();
    int m = 0, fixed = 0;
    int64_t S = 0;
    for (int i = 0; i < n; ++i) {
        if (p->childAt(i)->doNotLayout()) continue;
        ++m;
        if (widths_[i] >= 0) {
            ++fixed;
            S = std::min<int64_t>(S + widths_[i], INT_MAX);
        }
    }
    int64_t free = int64_t(p->getWidth()) - in.left - in.right - S;
    int64_t share = 0, extra = 0;
    int g = m - fixed;
    if (free >= 0 && g > 0) {
        share = free / g;
        extra = free % g;
    }
    // Flexible columns whose limit is below the first share count as fixed at their limit.
    for (int i = 0; i < n; ++i) {
        if (p->childAt(i)->doNotLayout() || widths_[i] >= 0) continue;
        int64_t limit = -int64_t(widths_[i]);
        if (limit < share) {
            free -= limit;
            ++fixed;
        }
    }
    if (free < 0) {
        share = 0;
    } else if (m - fixed > 0) {
        share = free / (m - fixed);
        extra = free % (m - fixed);
    }
    for (int i = 0; i < n; ++i) {
        if (p->childAt(i)->doNotLayout()) {
            cw[i] = 0;
        } else if (widths_[i] >= 0) {
            cw[i] = widths_[i];
        } else {
            int64_t limit = -int64_t(widths_[i]);
            if (limit < share) {
                cw[i] = capInt(limit);
            } else if (extra > 0 && i != n - 1) {
                cw[i] = capInt(share + 1);
                --extra;
            } else {
                cw[i] = capInt(share);
            }
        }
    }
    for (int i = n; i < nw; ++i) cw[i] = capInt(std::llabs(int64_t(widths_[i])));
    cw_ = cw;
}

void LR::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    if (AA* ref = ref_.get()) {
        Dimension d = ref->getPreferredSize();
        // The rows that use a reference hold one cell: it takes the reference's size.
        for (int i = 0; i < p->getComponentCount(); ++i) {
            AA* c = p->childAt(i);
            if (c->doNotLayout()) continue;
            c->setBounds(in.left, in.top, d.width, d.height);
            break;
        }
        return;
    }
    if (cw_.isNull()) compute(p);
    int x = in.left;
    int ih = p->getHeight() - in.top - in.bottom;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        c->setBounds(x, in.top, cw_[i], ih);
        x = capInt(int64_t(x) + cw_[i]);
    }
}

Dimension LR::preferredLayoutSize(AA* p) {
    if (AA* ref = ref_.get()) return ref->getPreferredSize();
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        w += std::llabs(int64_t(widths_[i]));
        h = std::max<int64_t>(h, c->getPreferredSize().height);
    }
    return {capInt(w + in.left + in.right), capInt(h + in.top + in.bottom)};
}

}  // namespace vexomir

// toolkit/core/line_layout.cpp - sharing, placement and preferred size of the row and column layouts.
#include "toolkit/core/line_layout.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "toolkit/core/AA_component.h"

namespace vexomir {

namespace {
int along(const Dimension& d, bool v) {
    return v ? d.height : d.width;
}
int across(const Dimension& d, bool v) {
    return v ? d.width : d.height;
}
}  // namespace

bool LineLayout::isPref(const AA* c) const {
    auto it = prf_.find(c);
    return it != prf_.end() && it->second.refersTo(c);
}

void LineLayout::addLayoutComponent(AA* child, const Constraint& c) {
    if (c.isNull()) throw ArgumentError("Null constraint");
    if (!c.isString()) throw TypeError("constraint is not a String");
    if (c.is(AA::NOLAYOUT)) {
        // Out of the row or column, as setDoNotLayout keeps it (a pop-up menu's anchor on a bar).
        child->setDoNotLayout(true);
        return;
    }
    if (c.is(PREF)) {
        if (isPref(child)) throw ArgumentError(duplicate_);
        prf_.insert_or_assign(child, WeakRef<AA>(child));  // a gone child's entry at the same address goes
    }
    sizes_ = IntArray();
}

void LineLayout::removeLayoutComponent(AA* child) {
    prf_.erase(child);
    sizes_ = IntArray();
}

void LineLayout::compute(AA* p) {
    const int n = p->getComponentCount();
    // Entries of children that are gone (a child dropped without removeLayoutComponent).
    if (prf_.size() > 2 * static_cast<size_t>(n) + 16)
        std::erase_if(prf_, [](const auto& e) { return !e.second.alive(); });
    Insets in = p->getInsets();
    int m = 0, np = 0;
    int64_t S = 0;
    for (int i = 0; i < n; ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        ++m;
        if (isPref(c)) {
            ++np;
            S = std::min<int64_t>(S + along(c->getPreferredSize(), vertical_), INT_MAX);
        }
    }
    int64_t inner = vertical_ ? int64_t(p->getHeight()) - in.top - in.bottom
                              : int64_t(p->getWidth()) - in.left - in.right;
    int64_t free = inner - S - int64_t(gap_) * (m - 1);
    int64_t share = 0, extra = 0;
    const int g = m - np;
    // Kept preferred sizes (when asked for): where the free space holds every grid child's
    // preferred size, none gets less; those that want more than an equal share keep what they
    // want and the others share the rest equally. Otherwise every grid child gets an equal share.
    std::vector<int64_t> wants;
    if (free >= 0 && g >= 2 && !gridkeepspref_) {
        share = free / g;
        extra = free % g;
    } else if (free >= 0 && g >= 2) {
        int64_t all = 0;
        for (int i = 0; i < n; ++i) {
            AA* c = p->childAt(i);
            if (c->doNotLayout() || isPref(c)) continue;
            wants.push_back(along(c->getPreferredSize(), vertical_));
            all += wants.back();
        }
        std::vector<int64_t> order(wants);
        std::sort(order.begin(), order.end(), std::greater<>());
        int64_t rest = free;
        int left = g;
        // A child that wants more than an equal share of what is left keeps its size (so does
        // every child wanting as much, the same test holding for each).
        if (all <= free)
            for (int64_t w : order) {
                if (w * left <= rest) break;
                rest -= w;
                --left;
            }
        if (left == g) {
            wants.clear();
            share = free / g;
            extra = free % g;
        } else {
            share = left > 0 ? rest / left : 0;
            extra = left > 0 ? rest % left : 0;
            const int64_t least = order[static_cast<size_t>(g - left - 1)];
            for (int64_t& w : wants)
                if (w < least) w = -1;  // shares equally
        }
    } else if (free >= 0) {
        share = free;
    }
    IntArray sz(n);
    size_t k = 0;
    for (int i = 0; i < n; ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout())
            sz[i] = 0;
        else if (isPref(c))
            sz[i] = along(c->getPreferredSize(), vertical_);
        else if (!wants.empty() && wants[k++] >= 0)
            sz[i] = capInt(wants[k - 1]);
        else if (extra > 0) {
            sz[i] = capInt(share + 1);
            --extra;
        } else {
            sz[i] = capInt(share);
        }
    }
    sizes_ = sz;
}

void LineLayout::layoutContainer(AA* p) {
    if (sizes_.isNull() || sizes_.length() != p->getComponentCount()) compute(p);
    Insets in = p->getInsets();
    const int n = p->getComponentCount();
    if (!vertical_) {
        int x = in.left;
        int H = p->getHeight() - in.top - in.bottom;
        int R = p->getWidth() - in.right;
        for (int i = 0; i < n; ++i) {
            AA* c = p->childAt(i);
            if (c->doNotLayout()) continue;
            int w = sizes_[i];
            if (!centre_) {
                c->setBounds(x, in.top, std::max(0, std::min(w, R - x)), H);
            } else {
                int ph = c->getPreferredSize().height;
                c->setBounds(x, in.top + (H - ph) / 2, w, ph);
            }
            if (w > 0) x = capInt(int64_t(x) + w + gap_);
        }
    } else {
        int y = in.top;
        int W = p->getWidth() - in.left - in.right;
        int B = p->getHeight() - in.bottom;
        for (int i = 0; i < n; ++i) {
            AA* c = p->childAt(i);
            if (c->doNotLayout()) continue;
            int h = sizes_[i];
            if (!centre_) {
                c->setBounds(in.left, y, W, std::max(0, std::min(h, B - y)));
            } else {
                int pw = c->getPreferredSize().width;
                c->setBounds(in.left + (W - pw) / 2, y, pw, h);
            }
            if (h > 0) y = capInt(int64_t(y) + h + gap_);
        }
    }
}

Dimension LineLayout::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t sum = 0, mx = 0;
    int m = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->childAt(i);
        if (c->doNotLayout()) continue;
        ++m;
        Dimension d = c->getPreferredSize();
        sum += along(d, vertical_);
        mx = std::max<int64_t>(mx, across(d, vertical_));
    }
    if (m >= 1) sum += int64_t(gap_) * (m - 1);
    int64_t w, h;
    if (!vertical_) {
        w = int64_t(in.left) + in.right + sum;
        h = int64_t(in.top) + in.bottom + mx;
    } else {
        w = int64_t(in.left) + in.right + mx;
        h = int64_t(in.top) + in.bottom + sum;
    }
    return {capInt(w), capInt(h)};
}

}  // namespace vexomir

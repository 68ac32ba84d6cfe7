// app/editors/fitting_row.cpp - FittingRow: shares, the least widths and what gives way.
#include "app/editors/fitting_row.h"

#include <algorithm>

#include "app/editors/links/R1_evidence_panel.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/core/AA_component.h"

namespace stirpola {

using namespace vexomir;

void FittingRow::least(AA* child, std::function<int()> width) {
    // The width is kept as a function and asked again at each layout, so it follows changes of
    // font or text. The child is held weakly.
    least_.push_back({WeakRef<AA>(child), std::move(width)});
}

void FittingRow::yields(AA* child) {
    yield_.emplace_back(child);
}

bool FittingRow::is(const std::vector<WeakRef<AA>>& v, const AA* c) const {
    return std::any_of(v.begin(), v.end(), [c](const WeakRef<AA>& r) { return r.refersTo(c); });
}

int FittingRow::leastOf(const AA* c) const {
    // The first entry for a child decides, and a negative width counts as 0. A child without an
    // entry has no least width.
    for (const Least& l : least_)
        if (l.child.refersTo(c)) return std::max(0, l.width());
    return 0;
}

void FittingRow::addLayoutComponent(AA* child, const Constraint& c) {
    row_->addLayoutComponent(child, c);
    // Only children added with "P" are remembered; layoutContainer treats every other child as a
    // grid child.
    if (c.isString() && c.is("P") && !is(pref_, child)) pref_.emplace_back(child);
}

void FittingRow::removeLayoutComponent(AA* child) {
    row_->removeLayoutComponent(child);
    // Entries of children that have died are cleared out on the same pass. A child added again
    // later needs its yields and least calls repeated.
    std::erase_if(pref_, [child](const WeakRef<AA>& r) { return r.refersTo(child) || !r.alive(); });
    std::erase_if(yield_, [child](const WeakRef<AA>& r) { return r.refersTo(child) || !r.alive(); });
    std::erase_if(least_, [child](const Least& l) { return l.child.refersTo(child) || !l.child.alive(); });
}

// Works in passes over w: preferred widths, cuts to yielding children if those are too wide, even
// shares for the grid children, transfers up to the least widths, then the bounds. Transfers move
// pixels between children and leave the total as it was.
void FittingRow::layoutContainer(AA* p) {
    const int n = p->getComponentCount();
    Insets in = p->getInsets();
    std::vector<AA*> kids;
    for (int i = 0; i < n; ++i)
        if (AA* c = p->getComponent(i).get(); !c->doNotLayout() && (!collapse_ || c->isVisible())) kids.push_back(c);
    const int m = static_cast<int>(kids.size());
    if (m == 0) return;
    // Sums are kept in 64 bits so that very large preferred widths cannot overflow; capInt brings
    // them back to int for the bounds.
    std::vector<int64_t> w(m), floor(m, 0);
    int64_t used = int64_t(gap_) * (m - 1);
    int grids = 0;
    for (int i = 0; i < m; ++i) {
        if (is(pref_, kids[i])) {
            w[i] = kids[i]->getPreferredSize().width;
            used += w[i];
        } else {
            ++grids;
            floor[i] = leastOf(kids[i]);
        }
    }
    const int64_t inner = int64_t(p->getWidth()) - in.left - in.right;
    const int64_t free = std::max<int64_t>(0, inner - used);
    // The preferred children alone are wider than the row: the yielding ones give way first, so
    // that the others keep their place inside it.
    for (int64_t over = used - inner; over > 0 && !yield_.empty();) {
        int64_t before = over;
        for (const auto& y : yield_)
            for (int j = 0; j < m && over > 0; ++j)
                if (y.refersTo(kids[j]) && is(pref_, kids[j])) {
                    int64_t take = std::min(over, w[j]);
                    w[j] -= take;
                    over -= take;
                }
        // A sweep that took nothing means the yielding children are at zero or not in this row,
        // and without the break the loop would never end.
        if (over == before) break;
    }
    // Pixels that do not divide evenly go one each to the first grid children: 101 over three
    // gives 34, 34 and 33.
    int64_t extra = grids ? free % grids : 0;
    for (int i = 0; i < m; ++i)
        if (!is(pref_, kids[i])) w[i] = (grids ? free / grids : 0) + (extra-- > 0 ? 1 : 0);
    // Each grid child short of its least width takes from the others' surplus, then from the
    // yielding children.
    for (int i = 0; i < m; ++i) {
        // Example: three grid children have 100 each, the first needs 150 and the others 80. It
        // takes 20 from each of them, and the last 10 from a yielding child.
        int64_t need = floor[i] - w[i];
        for (int j = 0; j < m && need > 0; ++j) {
            if (j == i || is(pref_, kids[j])) continue;
            // A donor gives only what it has above its own least width. One that is itself short
            // has a negative surplus, which the max turns into 0.
            int64_t take = std::min(need, std::max<int64_t>(0, w[j] - floor[j]));
            w[j] -= take;
            w[i] += take;
            need -= take;
        }
        for (const auto& y : yield_) {
            if (need <= 0) break;
            for (int j = 0; j < m; ++j) {
                if (!y.refersTo(kids[j])) continue;
                // A yielding child can go down to zero. If the need is still not met after that,
                // the grid child stays below its least width.
                int64_t take = std::min(need, w[j]);
                w[j] -= take;
                w[i] += take;
                need -= take;
            }
        }
    }
    int64_t x = in.left;
    const int H = p->getHeight() - in.top - in.bottom;
    for (int i = 0; i < m; ++i) {
        kids[i]->setBounds(capInt(x), in.top, capInt(w[i]), H);
        // A child of zero width adds no gap, so the next one starts at the same place.
        x += w[i] + (w[i] > 0 ? gap_ : 0);
    }
}

Dimension FittingRow::preferredLayoutSize(AA* p) {
    return row_->preferredLayoutSize(p);
}

void FittingRow::besideYielding(AA* row, AA* grid, std::function<int()> want, AA* other,
                                std::function<int()> otherLeast) {
    yields(other);
    // Runs during layout, when the row has its width. With a row of 500, gap 10 and 150 kept for
    // the other child, the room is 340: a want of 400 gives 340, a want of 300 stays 300. The row
    // is captured as a plain pointer and must live as long as this entry is used.
    least(grid, [this, row, want = std::move(want), otherLeast = std::move(otherLeast)] {
        Insets in = row->getInsets();
        int room = row->getWidth() - in.left - in.right - gap_ - otherLeast();
        return std::max(0, std::min(want(), room));
    });
}

int FittingRow::sideWidth(AA& side, int widest, R1& panel) {
    Insets in = panel.getInsets(), sin = side.getInsets();
    // The view button's parent is the row of buttons, so the button must already be placed in it.
    // With buttons of 120 and panel insets of 5 each side this is 130, which wins over a widest of
    // 110.
    int buttons = panel.viewButton()->getParent()->getPreferredSize().width + in.left + in.right;
    return sin.left + sin.right + std::max(widest, buttons);
}

int FittingRow::titleWidth(PB& list) {
    RO* ro = list.getRO();
    // Without a title bar the result is 0, which as a least width asks for nothing.
    if (!ro) return 0;
    Insets in = list.getInsets();
    return ro->getPreferredSize().width + in.left + in.right;
}

}  // namespace stirpola

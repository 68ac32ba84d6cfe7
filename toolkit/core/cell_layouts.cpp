// toolkit/core/cell_layouts.cpp - registration, placement and preferred sizes of the cell layouts.
#include "toolkit/core/cell_layouts.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void CellTable::put(AA* child, const IntArray& cell) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.child.alive() || e.child.refersTo(child); });
    entries_.push_back(Entry{WeakRef<AA>(child), cell});
}

void CellTable::remove(AA* child) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.child.alive() || e.child.refersTo(child); });
}

IntArray CellTable::get(const AA* child) const {
    for (const auto& e : entries_)
        if (e.child.refersTo(child)) return e.cell;
    return IntArray();
}

namespace {
// Checks and copies a cell constraint of n ints; false for "donotlayout".
bool cellOf(const Constraint& c, int n, const char* cls, IntArray& out) {
    std::string name(cls), count = std::to_string(n);
    if (c.isIntArray()) {
        if (c.ints().length() != n)
            throw ArgumentError(name + " cannot add: constraint must be int[" + count + "] array");
        out = c.ints().clone();
        return true;
    }
    if (c.is(AA::NOLAYOUT)) return false;
    throw ArgumentError(name + " cannot add to layout: constraint must be int[" + count + "] array");
}
}  // namespace

// ---- LI ----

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
    IntArray cell;
    if (!cellOf(c, 3, "LI", cell)) return;
    ctab_.put(child, cell);
    xsize_ = -1;
}

void LI::removeLayoutComponent(AA* child) {
    ctab_.remove(child);
    xsize_ = -1;
}

void LI::computeSize(AA* p) {
    Insets in = p->getInsets();
    int64_t right = 0, bottom = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        IntArray cell = ctab_.get(c);
        if (cell.isNull()) continue;
        int64_t r = cell[0] == 0 ? cellw0_ : int64_t(cell[0] + cell[2]) * xspan_ + xadj_ - xspace_;
        right = std::max(right, r);
        bottom = std::max(bottom, int64_t(cell[1]) * yspan_ + cellh_);
    }
    xsize_ = capInt(right + in.left + in.right);
    ysize_ = capInt(bottom + in.top + in.bottom);
}

void LI::layoutContainer(AA* p) {
    if (xsize_ < 0) computeSize(p);
    Insets in = p->getInsets();
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        IntArray cell = ctab_.get(c);
        if (cell.isNull()) continue;
        int y = in.top + cell[1] * yspan_;
        if (cell[0] == 0) c->setBounds(in.left, y, cellw0_, cellh_);
        else c->setBounds(in.left + xadj_ + cell[0] * xspan_, y, cell[2] * xspan_ - xspace_, cellh_);
    }
}

Dimension LI::preferredLayoutSize(AA* p) {
    if (xsize_ < 0) computeSize(p);
    return {xsize_, ysize_};
}

// ---- LJ ----

void LJ::addLayoutComponent(AA* child, const Constraint& c) {
    IntArray cell;
    if (cellOf(c, 2, "LJ", cell)) ctab_.put(child, cell);
}

void LJ::layoutContainer(AA* p) {
    Insets in = p->getInsets();
    int innerW = p->getWidth() - in.left - in.right;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        IntArray cell = ctab_.get(c);
        if (cell.isNull()) continue;
        int y = in.top + cell[0] * cellh_;
        if (cell[1] == 0) c->setBounds(in.left, y, cellw0_, cellh_);
        else c->setBounds(in.left + cellw0_, y, innerW - cellw0_, cellh_);
    }
}

Dimension LJ::preferredLayoutSize(AA* p) {
    Insets in = p->getInsets();
    int64_t w = 0, h = 0;
    for (int i = 0; i < p->getComponentCount(); ++i) {
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        IntArray cell = ctab_.get(c);
        if (cell.isNull()) continue;
        if (cell[1] > 0) w = std::max<int64_t>(w, c->getPreferredSize().width);
        h = std::max<int64_t>(h, int64_t(cell[0]) * cellh_ + cellh_);
    }
    return {capInt(w + cellw0_ + in.left + in.right), capInt(h + in.top + in.bottom)};
}

// ---- LN ----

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
    IntArray cell;
    if (!cellOf(c, 3, "LN", cell)) return;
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
        AA* c = p->getComponent(i).get();
        if (c->doNotLayout()) continue;
        IntArray cell = ctab_.get(c);
        if (cell.isNull()) continue;
        c->setBounds(x0 + colstart_[cell[0]], y0 + cell[1] * (cellh_ + yspace_), colwidth_[cell[0]], cellh_);
    }
}

// ---- LK ----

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

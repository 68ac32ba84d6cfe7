// toolkit/core/cell_layouts.h - LI, LJ, LN and LK: layouts of fixed cells set by their panels.
#pragma once
#include <vector>

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// The cells registered for children: a copy of each child's constraint array, by identity.
class CellTable {
public:
    void put(AA* child, const IntArray& cell);
    void remove(AA* child);
    /// Null when the child has no cell.
    IntArray get(const AA* child) const;

private:
    struct Entry {
        WeakRef<AA> child;
        IntArray cell;
    };
    std::vector<Entry> entries_;
};

/// Labelled forms: a first column cellw0 wide, then equal columns cellw wide with xspace gaps,
/// rows cellh high with yspace gaps. Constraint int[3]: column, row, column span (ignored in
/// column 0). The preferred size is computed on demand and kept until the next change.
class LI : public Object, public ID {
public:
    LI() : LI(0, 0, 0, 0, 0) {}
    LI(int cellw, int cellh, int xspace, int yspace, int cellw0) { updateSizes(cellw, cellh, xspace, yspace, cellw0); }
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
    CellTable ctab_;
};

/// Two-column forms: a label column cellw0 wide and a second column filling the rest; rows
/// cellh high. Constraint int[2]: row, column.
class LJ : public Object, public ID {
public:
    LJ() = default;
    LJ(int cellh, int cellw0) : cellw0_(cellw0), cellh_(cellh) {}
    const char* className() const override { return "LJ"; }
    void updateSizes(int cellh, int cellw0) {
        cellh_ = cellh;
        cellw0_ = cellw0;
    }
    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override { ctab_.remove(child); }
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    int cellw0_ = 0, cellh_ = 0;
    CellTable ctab_;
};

/// Tables of columns of given widths, centred in the container. Constraint int[3]: column, row,
/// and a value kept but not used. The layout centres the table size found by the last
/// preferred-size query.
class LN : public Object, public ID {
public:
    LN() = default;
    LN(const IntArray& widths, int cellh, int xspace, int yspace) { updateSizes(widths, cellh, xspace, yspace); }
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

/// A plain grid of equal cells, cols by rows, filled in child order; remainder pixels go to the
/// first columns and rows.
class LK : public Object, public ID {
public:
    LK(int cols, int rows) : cols_(cols < 1 ? 1 : cols), rows_(rows < 1 ? 1 : rows) {}
    const char* className() const override { return "LK"; }
    void addLayoutComponent(AA*, const Constraint&) override {}
    void removeLayoutComponent(AA*) override {}
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;
    /// The child under (x, y) of the container; null when none.
    AA* getGridComponent(AA* container, int x, int y);

private:
    int cols_, rows_;
};

}  // namespace vexomir

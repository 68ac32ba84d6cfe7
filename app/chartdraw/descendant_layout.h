// app/chartdraw/descendant_layout.h - DescendantLayout: the grid tables of the descendants tree and how they are filled.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "app/model/PL_record_store.h"

namespace stirpola {

/// The grid of the tree diagram's descendants tree: one column per generation (the root person
/// in column 0), one row per box, and per cell the record shown and its markers and links. The
/// layout writes the descendants column by column (each person followed by the couples shown,
/// each couple's children in the next column), then moves cells down, pass by pass (at most
/// 20), until every couple stands level with the middle of its children.
///
/// Tables, indexed (row, column); `maxrow` x `maxcol` cells, which only grow:
/// - `id`: the record of the cell, a person's id or, in a partner box, the couple's; -1 empty; 0
///   the placeholder of a missing person or a record that is not a person.
/// - `first`, `last`: for a couple whose children are shown, the rows of its first and last
///   child in the next column; negative otherwise (-9 as made, -1 after a move vacated it).
/// - `partnerMark`: 0 open (the person's next couple is shown below), 1 closed (a couple is
///   hidden after this box), -1 no marker.
/// - `kind`: 0 person with couples; 1 / 2 couple of a male / other person without children; 5 /
///   6 the same with children; -1 person without couples or empty.
/// - `parentLink`: 0 none (the root, or no parentage), 1 to natural parents, 2 to parents of
///   another parentage; -1 empty.
/// - `lastRow`: per column, the last row claimed (-1 none).
///
/// Loops and size: a person met again among their own descendants is placed as a box without
/// their couples, so a loop in the data ends; the layout stops descending beyond `MAXGEN`
/// generations and after `MAXBOXES` boxes (a store whose families intermarry over many
/// generations would otherwise repeat whole branches without bound) and says so in the run log.
/// The tables grow ten rows or columns past the need; their storage grows by at least half
/// its size, so a large tree is laid out in time about proportional to its cells. Reads the
/// store only. One thread.
class DescendantLayout {
public:
    static constexpr int MAXGEN = 1000;
    static constexpr int MAXBOXES = 50000;
    static constexpr int MAXPASSES = 20;

    /// 25 rows, 10 columns, every cell empty.
    DescendantLayout();

    /// Lays out the descendants of `root` (a person) in `store`. With no root the tables are
    /// emptied and nothing else changes. The couples hidden by their display flag are read
    /// from the store.
    void layout(PL* store, PA* root);

    /// Sets every cell from (row, column) on to its empty value; `lastRow` of those columns
    /// only when `row` is 0.
    void initTables(int column, int row);
    /// Adds rows and columns; the old cells keep their places.
    void enlargeTables(int rows, int columns);
    /// One alignment pass; true when it moved anything.
    bool shuffleRows();

    int maxrow = 0, maxcol = 0;
    /// Last column and row holding a cell; -1 before a layout.
    int maxgen = -1, maxk = -1;
    /// Columns and rows used: maxgen + 1 and maxk + 1 after a layout, 0 before.
    int treex = 0, treey = 0;
    /// Alignment passes run by the last layout, and whether the last of them moved nothing.
    int passes = 0;
    bool settled = true;
    /// Whether the last layout stopped descending somewhere (loop, depth or size).
    bool cut = false;
    /// The reason the last placeholder was placed ("Undefined Person", "Wrong Record Type").
    const char* reason = "PERSON NOT FOUND";

    int id(int r, int c) const { return id_[ix(r, c)]; }
    int first(int r, int c) const { return first_[ix(r, c)]; }
    int last(int r, int c) const { return last_[ix(r, c)]; }
    int partnerMark(int r, int c) const { return partnerMark_[ix(r, c)]; }
    int kind(int r, int c) const { return kind_[ix(r, c)]; }
    int parentLink(int r, int c) const { return parentLink_[ix(r, c)]; }
    int lastRow(int c) const { return lastRow_[static_cast<size_t>(c)]; }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < maxrow && c < maxcol; }

private:
    // Column-major: a column's cells lie together, so moving them down is one block move.
    size_t ix(int r, int c) const { return static_cast<size_t>(c) * static_cast<size_t>(rowsHeld_) + static_cast<size_t>(r); }
    void extract2(int id, int parentage);
    int claimRow();
    void growRows(int needed);
    void moveDown(int column, int from, int by);
    /// Adds `by` to the child rows at or below `from` of the blocks of `column`.
    void shiftBlocks(int column, int from, int by);

    PL* persons_ = nullptr;
    int gen_ = -1;
    int rowsHeld_ = 0, colsHeld_ = 0;  // the storage's rows and columns (at least maxrow, maxcol)
    int boxes_ = 0;
    std::unordered_set<int> onPath_;  // ids of the persons on the way from the root to the one placed
    std::vector<int> id_, first_, last_;
    std::vector<int8_t> partnerMark_, kind_, parentLink_;
    std::vector<int> lastRow_;
};

}  // namespace stirpola

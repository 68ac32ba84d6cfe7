// app/chartdraw/descendant_layout.cpp - DescendantLayout: extraction of the descendants and the alignment passes.
#include "app/chartdraw/descendant_layout.h"

#include <algorithm>

#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"

namespace stirpola {

DescendantLayout::DescendantLayout() {
    enlargeTables(25, 10);
}

void DescendantLayout::initTables(int column, int row) {
    for (int c = std::max(column, 0); c < maxcol; c++) {
        for (int r = std::max(row, 0); r < maxrow; r++) {
            size_t i = ix(r, c);
            id_[i] = -1;
            first_[i] = last_[i] = -9;
            partnerMark_[i] = kind_[i] = parentLink_[i] = -1;
        }
        if (row <= 0) lastRow_[static_cast<size_t>(c)] = -1;
    }
}

void DescendantLayout::enlargeTables(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    if (rows == 0 && columns == 0) return;
    int nr = maxrow + rows, nc = maxcol + columns;
    // The tables hold `maxrow` x `maxcol` cells; their storage is made at least half again as
    // large when it is outgrown, so that growing ten rows at a time stays linear in the rows.
    // The cells beyond `maxrow` and `maxcol` are empty.
    if (nr > rowsHeld_ || nc > colsHeld_) {
        int hr = nr > rowsHeld_ ? std::max(nr, rowsHeld_ + rowsHeld_ / 2) : rowsHeld_;
        int hc = nc > colsHeld_ ? std::max(nc, colsHeld_ + colsHeld_ / 2) : colsHeld_;
        size_t cells = static_cast<size_t>(hr) * static_cast<size_t>(hc);
        std::vector<int> id(cells, -1), first(cells, -9), last(cells, -9);
        std::vector<int8_t> pm(cells, -1), kind(cells, -1), pl(cells, -1);
        for (int c = 0; c < maxcol; c++) {
            size_t from = ix(0, c), to = static_cast<size_t>(c) * static_cast<size_t>(hr);
            std::copy_n(id_.begin() + from, maxrow, id.begin() + to);
            std::copy_n(first_.begin() + from, maxrow, first.begin() + to);
            std::copy_n(last_.begin() + from, maxrow, last.begin() + to);
            std::copy_n(partnerMark_.begin() + from, maxrow, pm.begin() + to);
            std::copy_n(kind_.begin() + from, maxrow, kind.begin() + to);
            std::copy_n(parentLink_.begin() + from, maxrow, pl.begin() + to);
        }
        id_.swap(id);
        first_.swap(first);
        last_.swap(last);
        partnerMark_.swap(pm);
        kind_.swap(kind);
        parentLink_.swap(pl);
        lastRow_.resize(static_cast<size_t>(hc), -1);
        rowsHeld_ = hr;
        colsHeld_ = hc;
    }
    maxrow = nr;
    maxcol = nc;
}

void DescendantLayout::growRows(int needed) {
    // Row `needed` is about to be used: at or beyond the last row the tables grow to ten rows
    // past it.
    if (needed < maxrow) return;
    enlargeTables(needed - maxrow + 10, 0);
}

int DescendantLayout::claimRow() {
    int k = lastRow_[static_cast<size_t>(gen_)] + 1;
    growRows(k);
    lastRow_[static_cast<size_t>(gen_)] = k;
    return k;
}

void DescendantLayout::layout(PL* store, PA* root) {
    initTables(0, 0);
    cut = false;
    if (!store || !root) return;
    persons_ = store;
    gen_ = maxgen = maxk = -1;
    treex = treey = 0;
    boxes_ = 0;
    onPath_.clear();
    extract2(root->iid, 0);
    passes = 0;
    settled = false;
    while (passes < MAXPASSES && !settled) {
        passes++;
        settled = !shuffleRows();
    }
    if (!settled) RunLog::line(std::string("ShuffleRows terminated at 20 iterations"));
    if (cut) RunLog::line(std::string("Descendant tree cut: a loop in the data or more than ") + std::to_string(MAXBOXES) +
                          " boxes or " + std::to_string(MAXGEN) + " generations");
    treex = maxgen + 1;
    treey = maxk + 1;
    persons_ = nullptr;
}

void DescendantLayout::extract2(int id, int parentage) {
    gen_++;
    maxgen = std::max(maxgen, gen_);
    if (gen_ >= maxcol) enlargeTables(0, 10);
    boxes_++;
    Ref<PA> rec = persons_->get(id);
    if (!rec || rec->type != PC::PERSON) {
        reason = rec ? "Wrong Record Type" : "Undefined Person";
        rec = nullptr;
        id = 0;
    }
    int k = claimRow();
    id_[ix(k, gen_)] = id;
    Ref<BB> parentages = rec ? rec->peekIds(rec::person::slot::PARENTAGES) : nullptr;
    parentLink_[ix(k, gen_)] = static_cast<int8_t>(gen_ == 0 || !parentages || parentages->size() == 0 ? 0 : parentage == 1 ? 2 : 1);
    Ref<BB> couples = rec ? rec->peekIds(rec::person::slot::COUPLES) : nullptr;
    // A person met again on the way down (a loop in the data), or a tree past its bounds,
    // stands as a box without couples.
    bool descend = rec && !onPath_.count(id) && gen_ + 1 < MAXGEN && boxes_ < MAXBOXES;
    if (rec && couples && couples->size() > 0 && !descend) cut = true;
    if (descend && couples && couples->size() > 0) {
        onPath_.insert(id);
        kind_[ix(k, gen_)] = 0;
        int placed = 0;
        bool male = rec->type2 == rec::code::sex::MALE;
        for (int i = 0; i < couples->size(); i++) {
            Ref<PA> c = persons_->get(couples->get(i));
            if (!c || c->type != PC::COUPLE) continue;
            std::optional<int> shown = c->peekIntIf(rec::couple::slot::PARTNER_LINK);
            if (shown && *shown == 0) {
                if (placed > 0 || i != couples->size() - 1) {
                    partnerMark_[ix(k, gen_)] = 1;
                    continue;
                }
            } else if (partnerMark_[ix(k, gen_)] == -1) {
                partnerMark_[ix(k, gen_)] = 0;
            }
            placed++;
            k = claimRow();
            id_[ix(k, gen_)] = c->iid;
            Ref<BB> kids = c->peekIds(rec::couple::slot::CHILDREN);
            bool none = kids && kids->size() == 0;
            int kind = male ? (none ? 1 : 5) : (none ? 2 : 6);
            kind_[ix(k, gen_)] = static_cast<int8_t>(kind);
            // A couple row inserted below a child lengthens the block of the child's parents.
            if (gen_ >= 1) shiftBlocks(gen_ - 1, k, 1);
            int n = kids ? kids->size() : 0;
            if (n > 0 && boxes_ < MAXBOXES) {
                // The children's column must exist; ten columns past it, as for a new generation
                // (not one column per child: a couple with thousands of children would make the
                // tables thousands of columns wide).
                if (maxcol < gen_ + 2) enlargeTables(0, gen_ + 2 - maxcol + 10);
                int base = lastRow_[static_cast<size_t>(gen_ + 1)];
                first_[ix(k, gen_)] = base + 1;
                last_[ix(k, gen_)] = base + n;
                for (int j = 0; j < n; j++) {
                    Ref<PA> f = persons_->get(kids->get(j));
                    if (!f || f->refby->size() == 0) continue;
                    bool natural = f->type4 == rec::code::parentage::NATURAL && f->type5 == rec::code::parentage::NATURAL;
                    extract2(f->refby->get(0), natural ? 0 : 1);
                }
            } else if (n > 0) {
                cut = true;
            }
        }
        onPath_.erase(id);
    } else if (couples && couples->size() > 0) {
        kind_[ix(k, gen_)] = 0;
    }
    maxk = std::max(maxk, k);
    gen_--;
}

void DescendantLayout::shiftBlocks(int column, int from, int by) {
    // The blocks of a column follow one another down the next column, so their rows grow with
    // their own: walking up from the bottom, the first block ending above `from` ends the walk.
    for (int s = std::min(maxrow - 1, lastRow_[static_cast<size_t>(column)]); s >= 0; s--) {
        size_t j = ix(s, column);
        if (first_[j] < 0) continue;
        if (last_[j] < from) break;
        if (first_[j] >= from) first_[j] += by;
        last_[j] += by;
    }
}

void DescendantLayout::moveDown(int column, int from, int by) {
    // Cells below the column's last row are empty: moving them changes nothing.
    int bottom = std::min(maxrow - 1, lastRow_[static_cast<size_t>(column)]);
    if (bottom < from || by <= 0) return;
    int top = from;
    int keep = std::min(bottom, maxrow - 1 - by);  // the last cell that still has a row to go to
    for (int s = keep; s >= from; s--)
        if (id_[ix(s, column)] >= 0) {
            maxk = std::max(maxk, s + by);
            lastRow_[static_cast<size_t>(column)] = std::max(lastRow_[static_cast<size_t>(column)], s + by);
            break;
        }
    auto shift = [&](auto& v, auto empty) {
        auto base = v.begin() + static_cast<std::ptrdiff_t>(ix(0, column));
        if (keep >= top) std::copy_backward(base + top, base + keep + 1, base + keep + 1 + by);
        std::fill(base + top, base + std::min(top + by, bottom + 1), empty);
    };
    shift(id_, -1);
    shift(first_, -1);
    shift(last_, -1);
    shift(partnerMark_, int8_t(-1));
    shift(kind_, int8_t(-1));
    shift(parentLink_, int8_t(-1));
}

bool DescendantLayout::shuffleRows() {
    bool moved = false;
    for (int c = maxgen; c >= 0; c--) {
        for (int r = 0; r < maxrow && r <= lastRow_[static_cast<size_t>(c)]; r++) {
            size_t i = ix(r, c);
            if (first_[i] < 0) continue;
            int d = r - (first_[i] + last_[i]) / 2;
            if (d > 0) {
                moved = true;
                int n = c + 1;
                growRows(lastRow_[static_cast<size_t>(n)] + d);
                moveDown(n, first_[ix(r, c)], d);
                for (int s = std::min(maxrow - 1, lastRow_[static_cast<size_t>(c)]); s >= r; s--) {
                    size_t j = ix(s, c);
                    if (first_[j] < 0) continue;
                    first_[j] += d;
                    last_[j] += d;
                }
            } else if (d < 0) {
                moved = true;
                d = -d;
                growRows(lastRow_[static_cast<size_t>(c)] + d);
                moveDown(c, r, d);
                if (c >= 1) shiftBlocks(c - 1, r, d);
            }
        }
    }
    return moved;
}

}  // namespace stirpola

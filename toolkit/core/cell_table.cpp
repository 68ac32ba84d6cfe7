// toolkit/core/cell_table.cpp - the cells registered for a cell layout's children, and the check of a cell
// constraint.
#include "toolkit/core/cell_table.h"

#include <algorithm>

#include "toolkit/core/AA_component.h"

namespace vexomir {

void CellTable::put(AA* child, const IntArray& cell) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.child.alive() || e.child.refersTo(child); });
    Entry e{WeakRef<AA>(child), {0, 0, 0, 0}};
    std::copy_n(cell.data(), std::min(cell.length(), MAX), e.cell);
    entries_.push_back(std::move(e));
}

void CellTable::remove(AA* child) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.child.alive() || e.child.refersTo(child); });
}

const int* CellTable::find(const AA* child, int hint) const {
    const auto at = static_cast<size_t>(hint);
    if (hint >= 0 && at < entries_.size() && entries_[at].child.refersTo(child)) return entries_[at].cell;
    for (const auto& e : entries_)
        if (e.child.refersTo(child)) return e.cell;
    return nullptr;
}

bool cellOf(const Constraint& c, int n, const char* cls) {
    // The texts of a failure are made only when it fails (a cell is added per child).
    auto count = [n] { return std::to_string(n); };
    if (c.isIntArray()) {
        if (c.ints().length() != n)
            throw ArgumentError(std::string(cls) + " cannot add: constraint must be int[" + count() + "] array");
        return true;
    }
    if (c.is(AA::NOLAYOUT)) return false;
    throw ArgumentError(std::string(cls) + " cannot add to layout: constraint must be int[" + count() + "] array");
}

}  // namespace vexomir

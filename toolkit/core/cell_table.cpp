// toolkit/core/cell_table.cpp - the cells registered for a cell layout's children, and the check of a cell
// constraint.
#include "toolkit/core/cell_table.h"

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
    const IntArray* c = find(child);
    return c ? *c : IntArray();
}

const IntArray* CellTable::find(const AA* child) const {
    for (const auto& e : entries_)
        if (e.child.refersTo(child)) return &e.cell;
    return nullptr;
}
bool cellOf(const Constraint& c, int n, const char* cls, IntArray& out) {
    // The texts of a failure are made only when it fails (a cell is added per child).
    auto count = [n] { return std::to_string(n); };
    if (c.isIntArray()) {
        if (c.ints().length() != n)
            throw ArgumentError(std::string(cls) + " cannot add: constraint must be int[" + count() + "] array");
        out = c.ints().clone();
        return true;
    }
    if (c.is(AA::NOLAYOUT)) return false;
    throw ArgumentError(std::string(cls) + " cannot add to layout: constraint must be int[" + count() + "] array");
}

}  // namespace vexomir

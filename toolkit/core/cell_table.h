// toolkit/core/cell_table.h - CellTable, the cells registered for a cell layout's children, and the check of
// a cell constraint.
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
    /// The child's cell in place (valid until the table changes); null when it has none.
    const IntArray* find(const AA* child) const;

private:
    struct Entry {
        WeakRef<AA> child;
        IntArray cell;
    };
    std::vector<Entry> entries_;
};

/// Checks and copies a cell constraint of n ints into out; false for "donotlayout". A constraint
/// of another shape fails with ArgumentError naming the layout cls.
bool cellOf(const Constraint& c, int n, const char* cls, IntArray& out);

}  // namespace vexomir

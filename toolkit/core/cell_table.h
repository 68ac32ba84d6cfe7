// toolkit/core/cell_table.h - CellTable, the cells registered for a cell layout's children, and the check of
// a cell constraint.
#pragma once
#include <vector>

#include "platform/lang/lang_object.h"
#include "toolkit/core/ID_layout_manager.h"

namespace vexomir {

/// The cells registered for children: a copy of each child's constraint ints (at most four),
/// by identity.
class CellTable {
public:
    static constexpr int MAX = 4;
    /// Copies the first MAX ints of the cell.
    void put(AA* child, const IntArray& cell);
    void remove(AA* child);
    /// The child's ints in place (valid until the table changes); null when it has no cell.
    /// `hint`: where its entry likely is (a layout's children are mostly added in their order).
    const int* find(const AA* child, int hint = -1) const;

private:
    struct Entry {
        WeakRef<AA> child;
        int cell[MAX];
    };
    std::vector<Entry> entries_;
};

/// Checks a cell constraint of n ints (n at most CellTable::MAX); false for "donotlayout". A
/// constraint of another shape fails with ArgumentError naming the layout cls.
bool cellOf(const Constraint& c, int n, const char* cls);

}  // namespace vexomir

// toolkit/util/BU_id_allocator.h - records which ids are used and hands out the lowest free one.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/util/BA_object_vector.h"

namespace vexomir {

/// Allocator of non-negative ids: one byte per id in pages of 1000 ids, created on demand, in
/// order, never removed. getNextFree() hands out the lowest free id at or above a floor that then
/// moves past it, without marking it used (the caller marks it with add()). Owned by one record
/// store; one thread at a time.
///
/// Ids are bounded by MAX_ID, so an absurd id read from a file cannot make the allocator reserve
/// a byte for every id below it: add() of a larger id fails with IndexError(id).
class BU : public Object {
public:
    static constexpr int MAX_ID = 9'999'999;
    static constexpr int INTERVAL = 1000;

    BU();

    const char* className() const override { return "BU"; }

    /// Marks id used: true when it was free, false when already used. Fails with IndexError(id)
    /// when id is negative or above MAX_ID, changing nothing.
    bool add(int id);
    /// Marks id free: true when it was used; false when free or beyond the pages. An id below the
    /// floor lowers the floor to it in either case. A negative id fails with IndexError(id).
    bool remove(int id);
    /// Frees every id (pages kept); the floor returns to 0, the ceiling stays.
    void removeAll();
    /// The lowest free id at or above the floor; the floor moves to just past it. Creates a page
    /// when none has room. Fails with StateError once every id up to MAX_ID is used.
    int getNextFree();
    /// The highest id ever added, or -2147483648 before the first add.
    int getCeiling() const { return maxval_; }
    /// Moves the floor to the lowest free id of all (pages × 1000 when every id is used).
    void setFloor();
    int getFloor() const { return floor_; }
    int pageCount() const { return arr_.size(); }

    /// "vexomir.BU floor=F interval=1000 maxval=M " then each page as "[b,b,...,]".
    String getString() const;
    String toString() const override { return getString(); }

private:
    ObjectVectorOf<ByteArray> arr_{100, 10};
    int floor_ = 0;
    int interval_ = INTERVAL;
    int maxval_ = -2147483647 - 1;
};

}  // namespace vexomir

// toolkit/util/BB_int_list.h - growable list of 32-bit ints with an "ordered" flag and stack use.
#pragma once

#include <memory>

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Growable list of ints in insertion order. While `ordered` holds (the values are known to be
/// non-decreasing) lookups use binary search and merge() inserts at the sorted place; once an
/// operation breaks the order the list behaves as a plain sequence until removeAll().
/// Its capacity grows by a fixed increment, never doubles, never shrinks; the array behind it
/// doubles once the list is past a few values, so long lists still fill in linear time. The room is only allocated at the
/// first value stored (records hold many lists that stay empty); capacity() reports the room the
/// list has either way, so growth goes exactly as if it had been allocated at once. Copying a
/// list copies its values. Owned by its creator; one thread at a time. Index errors carry the offending index; stack operations on an empty list fail
/// with StateError("Empty Stack").
///
/// A plain value class, not an Object: a large file holds millions of id lists, and none is
/// referred to weakly or through the common base, so it carries no table of virtual calls and
/// no liveness token (24 bytes). Held by Ref as before; make<BB> builds it in the small-block pool.
class BB {
public:
    /// Capacity `initial` (1 when not positive), growing by `increment` (the capacity when not positive).
    BB(int initial, int increment);
    /// Grows by its initial capacity.
    explicit BB(int initial) : BB(initial, 0) {}
    /// Capacity 10, growing by 10.
    BB() : BB(10, 0) {}
    BB(const BB& other);
    BB& operator=(const BB& other);
    ~BB();

    const char* className() const { return "BB"; }

    int size() const { return k_; }
    int capacity() const { return cap_; }
    int increment() const { return z_; }
    bool isOrdered() const { return ordered_; }
    void setAllowDups(bool b) { allowdups_ = b; }
    bool getAllowDups() const { return allowdups_; }
    /// Grows to capacity + increment + n when increment + n reaches the capacity (n < 0 counts as 0).
    void setMinimumSpace(int n);

    /// A copy with capacity and increment max(1, size()); allowdups false, ordered recomputed.
    Ref<BB> clone() const;

    /// Position of x (binary search while ordered: with equal values, whichever is probed
    /// first), or -1.
    int index(int x) const;
    /// First position >= from holding x, or -1; a negative `from` fails with IndexError(from).
    int index(int x, int from) const;
    /// index(parseInt(text)).
    int index(const CharArray& text) const;
    /// The values of `other` (its order, each once) that this list stores.
    Ref<BB> intersect(const BB& other) const;

    int get0() const;
    int get1() const;
    int get(int i) const;
    /// Replaces the value at i; clears `ordered` when x is out of order with a neighbour.
    void set(int i, int x);
    /// Appends x; clears `ordered` when x is below the last value.
    void add(int x);
    void add(const CharArray& text) { add(parseInt(text)); }
    /// Inserts x at position 0 and always clears `ordered`.
    void addAtFront(int x);
    /// Inserts x at its sorted place while ordered (dropping a duplicate unless allowdups),
    /// otherwise appends it.
    void merge(int x);
    void merge(const CharArray& text) { merge(parseInt(text)); }
    /// merge() of each value of `other` in its order. Merging a list into itself merges the
    /// values it held when the call began.
    void merge(const BB& other);
    /// Removes one occurrence of x (the one index(x) finds), if any.
    void removeValue(int x);
    void removeIndex(int i);
    /// Removes the inclusive range between a and b (either order); both must be below size().
    void removeIndex(int a, int b);
    /// Empties the list and restores `ordered`; capacity, increment and allowdups stay.
    void removeAll();

    void push(int x) { add(x); }
    int pop();
    int peek() const;
    /// Replaces the last value and always clears `ordered`.
    void set(int x);

    /// Ascending in-place heap sort; leaves `ordered` as it was.
    void sort();

    /// "vexomir.BB <capacity> <count> [v0, v1, ...]".
    String getString() const;
    String toString() const { return getString(); }

    /// Decimal text of a whole char array without sign or validation: null or empty gives 0;
    /// more than 10 characters, or a 10-character value above 2147483647, fails with
    /// ArgumentError(text).
    static int parseInt(const CharArray& text);

private:
    void growIfFull();
    /// Makes room for one value more than the list holds: the inline room for the first two,
    /// then roomFor(capacity()) ints on the heap.
    void allocate();
    /// Moves the values into new room of n ints.
    void resize(int n);
    void checkIndex(int i) const;
    int binsearch(int x) const;

    /// Length of the value array behind a capacity (at least the capacity).
    static int roomFor(int cap);

    /// The values: none until the first value is stored; then held inside the list itself
    /// (inline_) while there are at most kInlineRoom of them, whatever the capacity (most lists
    /// of a file hold one or two ids); past that roomFor(cap_) ints in a heap block.
    union Values {
        int* heap;
        int inl[2];
    };
    static constexpr int kInlineRoom = 2;
    bool held() const { return inline_ || v_.heap; }
    int* vals() const { return inline_ ? const_cast<int*>(v_.inl) : v_.heap; }
    void makeRoom(int room);
    void freeRoom() noexcept;

    Values v_{nullptr};
    int k_ = 0;
    int cap_ = 1;
    int z_ = 1;
    bool allowdups_ = false;
    bool ordered_ = true;
    bool inline_ = false;
};

}  // namespace vexomir

// toolkit/util/BL_byte_array_list.h - growable list of byte arrays, with stack use.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Growable list of byte arrays. The NoCopy forms, set(byte[]) on the top element and
/// pushNoCopy store the caller's array itself (which may be null); add, set with an index,
/// insert, push and append store copies. get, peek and pop hand out the stored array itself.
/// Grows by at least the increment, never shrinks; sends no events. One thread at a time.
/// Index errors carry the offending index; stack operations on an empty list fail with
/// StateError("Empty Stack").
class BL : public Object {
public:
    /// Capacity `initial` (1 when not positive), growing by at least `increment` (the capacity
    /// when not positive).
    BL(int initial, int increment);
    explicit BL(int initial) : BL(initial, 10) {}
    BL() : BL(10, 10) {}

    const char* className() const override { return "BL"; }

    int size() const { return k_; }
    int capacity() const { return lines_.length(); }
    /// Ensures room for max(n, 0) + 2 elements.
    void setMinimumSpace(int n);
    /// As setMinimumSpace, then appends empty arrays until the list holds n.
    void setMinimumElements(int n);

    /// Element i itself; a negative i reads element 0. Fails with IndexError(i) from size() on,
    /// and on an empty list.
    ByteArray get(int i) const;
    int getLength(int i) const;

    void set(int i, const ByteArray& b);
    void set(int i, const ByteArray& b, int n);
    void setNoCopy(int i, ByteArray b);

    void add(const ByteArray& b);
    /// A copy of b[from..end]; from == length appends an empty array, a larger one fails with
    /// NegativeSizeError, a negative one with IndexError. The list is unchanged on failure.
    void add(const ByteArray& b, int from);
    /// A copy of b[from..to] inclusive; to == from-1 appends an empty array.
    void add(const ByteArray& b, int from, int to);
    void addNoCopy(ByteArray b);
    int addAndNote(const ByteArray& b);
    int addNoCopyAndNote(ByteArray b);
    /// Copies of all elements of `other`, in order (those it held when the call began); a null
    /// element stays null.
    void append(const BL& other);

    /// Below size(): element i becomes a copy of b's first n bytes, the rest move up. At or past
    /// size(): a copy of the whole of b is appended. A negative i fails with IndexError(i).
    void insert(int i, const ByteArray& b, int n);
    void insert(int i, const ByteArray& b);
    void insertNoCopy(int i, ByteArray b);

    void remove(int i);
    /// Removes elements from..to inclusive (everything from `from` when to reaches the end).
    /// Fails with IndexError(from) unless 0 <= from <= to and from <= size().
    void remove(int from, int to);
    void removeAll();
    /// Size 0, entries left as they are.
    void reset() { k_ = 0; }

    /// First element with the same bytes as b, or -1 (-1 for a null b).
    int index(const ByteArray& b) const;
    /// First element at least as long as p that begins with it, or -1.
    int indexStartsWith(const ByteArray& p) const;
    /// Both non-null, equally long and equal byte by byte.
    static bool equals(const ByteArray& a, const ByteArray& b);
    /// False when i is negative or past the last element.
    bool equals(int i, const ByteArray& b) const;

    void push(const ByteArray& b) { add(b); }
    void pushNoCopy(ByteArray b) { addNoCopy(std::move(b)); }
    ByteArray pop();
    ByteArray peek() const;
    /// The last element becomes b itself.
    void set(ByteArray b);

    /// "vexomir.BL <capacity> <size> [e0, e1, ...]", each element as "byte[<length>]" or "null".
    String getString() const;
    String toString() const override { return getString(); }

private:
    void il(int need);
    void check(int i) const;
    static ByteArray copyRange(const ByteArray& b, int from, int n);

    Array<ByteArray> lines_;
    int k_ = 0;
    int incr_ = 1;
};

}  // namespace vexomir

// toolkit/util/BH_observable_line_list.h - BH, the line list that tells receivers of line-count changes.
#pragma once

#include <memory>

#include "toolkit/util/line_list_base.h"
#include "toolkit/util/receiver_list.h"

namespace vexomir {

/// Growable list of text lines (char arrays) that widgets display and reports are made of.
/// Besides the line operations of LineListBase it keeps a search position, sorts in place with
/// the accent-insensitive ordering, offers that ordering publicly, and tells its registered IR
/// receivers of changes in its line count.
///
/// Events: each notification pass calls every registered receiver, in registration order, with
/// genericSignalled(this, IR::LINE_COUNT_CHANGED), synchronously after the change, while events
/// are on. Appends, insertions, removals, the stack's push and pop, and removeAll/reset (also on
/// an empty list) make one pass; an insertion or merge that lands at the end makes two; the
/// AndNote forms and merge(String) make one more as listed on them. set, sort, peek, the stack's
/// set and conc on a non-empty list make none. Receivers are held without ownership. A failure
/// inside a receiver reaches the caller, after the list has changed.
/// Owned by its creator; one thread at a time.
///
/// An Object as well as a line list (the line list base is a plain class): receivers get the
/// list as the Object source of each event.
class BH : public Object, public LineListBase {
public:
    /// Capacity 10, increment 10.
    BH() : BH(10, 10) {}
    /// Capacity `initial` (1 when not positive), increment 10.
    explicit BH(int initial) : BH(initial, 10) {}
    /// Capacity `initial` (1 when not positive), increment `increment` (the capacity when not positive).
    BH(int initial, int increment) : LineListBase(initial, increment) { observable_ = true; }

    const char* className() const override { return "BH"; }
    String toString() const override { return getString(); }

    /// Append a copy (or c itself) and return the new line's index; two passes.
    int addAndNote(const CharArray& c);
    int addAndNote(const String& s);
    int addNoCopyAndNote(CharArray c);
    /// Copies of the other list's lines (those it held when the call began; a null line stays
    /// null); one pass, also when the other list is empty.
    void append(const BH& other);
    void appendNoCopy(const BH& other);

    /// Joins text to the last line; on an empty list it is added as a line (one pass).
    /// Nothing for null; conc(c, from) also does nothing for a negative `from` or one not below
    /// c's length.
    void conc(const CharArray& c);
    void conc(const CharArray& c, int from);
    void conc(const String& s);

    /// mergeNoCopy with the chars of s, then one more pass; nothing for null.
    void merge(const String& s);
    using LineListBase::merge;
    /// Ordered insertion of a copy; returns where the line now stands (-1 for null). One pass.
    int mergeAndNote(const CharArray& c);
    /// The same storing c itself; one pass inside, two at the end.
    int mergeNoCopyAndNote(CharArray c);
    int mergeAndNote(const String& s);

    /// The next row containing t from the search position, or -1 (the position then stays).
    /// A hit at column p of row r moves the position to (r, p + 1). Never matches an empty t
    /// and never wraps to the top.
    int searchFor(const CharArray& t);
    void resetSearch(int row) { searchrow_ = row; }
    void resetSearch(int row, int col) {
        searchrow_ = row;
        searchcol_ = col;
    }
    int getSearchRow() const { return searchrow_; }
    int getSearchCol() const { return searchcol_; }

    bool equals(const BH& other) const;
    using LineListBase::equals;

    /// The system's accent-insensitive comparison of whole texts (-1, 0 or 1, the direction
    /// applied). Sets this list's sort fields to columns 0 .. 2147483646 and the direction.
    int compareCharArrays(const CharArray& a, const CharArray& b, bool ascending);

    /// Registers r once; null is ignored. r must also be an Object.
    void addGenericReceiver(IR* r) { sl_.add(r); }
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    /// Events off for true; false turns them on and makes one pass at once.
    void setSuppressEvents(bool suppress);

    /// The text from (row1, col1) to (row2, col2) inclusive, rows joined with line feeds and
    /// each part cut off at the end of its row. The caller keeps row1 <= row2 and columns >= 0.
    String copyChars(int row1, int col1, int row2, int col2) const;

private:
    friend class LineListBase;
    /// One notification pass (see Events).
    void noteChange();

    ReceiverList sl_;
    bool sendevents_ = true;
    int searchcol_ = 0;
    int searchrow_ = 0;
};

}  // namespace vexomir

// toolkit/util/BE_string_list.h - BE, the growable list of strings with merge order, search and events.
#pragma once

#include <memory>

#include "platform/lang/lang_object.h"
#include "toolkit/util/receiver_list.h"

namespace vexomir {

/// Growable list of strings, kept in the order they were added or, as long as every string was
/// placed by merge, sorted by code units without duplicates. Entries may be null where a caller
/// added or set null; operations that read such an entry fail with NullError, and getString
/// shows it as empty text.
///
/// Events: a notification pass calls every registered receiver, in registration order, with
/// genericSignalled(this, IR::LINE_COUNT_CHANGED) while events are on, synchronously after the
/// change. Adds, appends with something to append, merges that add, removals, removeAll and
/// reset make one pass (per string for merge(BE)); set, the lookups and conc on a non-empty list
/// make none. Receivers are held without ownership; a failure inside one reaches the caller,
/// after the list has changed. Owned by its creator; one thread at a time.
class BE : public Object {
public:
    /// Made by the million and never referred to weakly: keeps no Ref to itself (see Object).
    static constexpr bool keepsSelfRef = false;
    /// Capacity 10, increment 10.
    BE() : BE(10, 10) {}
    /// Capacity `initial` (1 when not positive), growing by that capacity.
    explicit BE(int initial) : BE(initial, 0) {}
    /// Capacity `initial` (1 when not positive), increment `increment` (the capacity when not positive).
    BE(int initial, int increment);

    const char* className() const override { return "BE"; }

    int size() const { return k_; }
    int capacity() const { return cap_; }
    /// Ensures room for max(n, 0) + 100 strings.
    void setMinimumSpace(int n);
    /// A new BE(size()) with every string added in order: no receivers, search at (0, 0), not
    /// ordered unless empty.
    Ref<BE> clone() const;
    bool isOrdered() const { return ordered_; }

    /// String i; IndexError(i) outside 0 .. size()-1.
    String get(int i) const;
    String get0() const { return get(0); }
    String get1() const { return get(1); }
    /// The number at the start of string i (the line lists' getId rule).
    int getId(int i) const;

    /// String i becomes s; the list is then not ordered. No event.
    void set(int i, const String& s);
    void add(const String& s);
    /// The chars of c (null fails with NullError).
    void add(const CharArray& c);
    /// The chars of c from `from` (0 .. length, else IndexError(from)).
    void add(const CharArray& c, int from);
    void addAtFront(const String& s);
    int addAndNote(const String& s);
    /// Below size(): inserts s at i; at or past: appends. A negative i fails with IndexError(i).
    void add(int i, const String& s);
    /// As the matching add; null does nothing.
    void append(const String& s);
    void append(const CharArray& c);
    void append(const CharArray& c, int from);
    /// The other list's strings (those it held when the call began); nothing when it is empty.
    void append(const BE& other);
    /// On an empty list the matching add; otherwise the last string gets the text joined to it
    /// (no event, order flag kept). Null does nothing.
    void conc(const String& s);
    void conc(const CharArray& c);
    void conc(const CharArray& c, int from);
    /// Ordered insertion without duplicates while ordered; otherwise appends. An equal string
    /// adds nothing and sends no event. A null s fails with NullError on a non-empty ordered list.
    void merge(const String& s);
    /// merge, then where s now stands (or the equal string stands).
    int mergeAndNote(const String& s);
    void merge(const BE& other);
    void remove(int i);
    /// Removes the first string equal to s, if any.
    void remove(const String& s);
    /// Both empty the list and mark it ordered; capacity, receivers, search position and event
    /// setting stay. One pass each, also when empty.
    void removeAll();
    void reset();

    /// First string equal to s, or -1; a null s fails with NullError on a non-empty list.
    int index(const String& s) const;
    /// First string from `row` (0) containing s from column `col` (0) on, or -1. A null s fails
    /// with NullError, a negative row with IndexError(row).
    int indexOfContains(const String& s, int row = 0, int col = 0) const;
    int indexOfContains(const CharArray& c, int row = 0, int col = 0) const;
    /// First string beginning with s (an empty s matches the first string), or -1.
    int indexStartsWith(const String& s) const;
    /// First string whose first blank-separated token is the decimal number n, or -1; a first
    /// token that is no decimal number fails with NumberFormatError.
    int indexStartsWith(int n) const;
    /// The next row containing the chars of c from the search position, or -1 (position kept).
    /// A hit at column p of row r moves the position to (r, p + 1); an empty text is found at
    /// once in the current row. A negative search row fails with IndexError.
    int searchFor(const CharArray& c);
    void resetSearch(int row) { searchrow_ = row; }
    void resetSearch(int row, int col) {
        searchrow_ = row;
        searchcol_ = col;
    }

    /// Registers r once; null is ignored. r must also be an Object.
    void addGenericReceiver(IR* r) { sl_.add(r); }
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    /// Events off for true; false turns them on and makes one pass at once.
    void setSuppressEvents(bool suppress);

    /// "vexomir.BE <capacity>,<size> [s0, s1, ...]".
    String getString() const;
    String toString() const override { return getString(); }

private:
    void il(int need);
    void check(int i) const;
    void appendRaw(String s);
    void insertRaw(int i, String s);
    void sendItemCountChanged();
    static int find(const String& t, const String& s, int col);

    /// Makes the string array real (capacity() null strings) when it is not yet.
    void materialize() {
        if (list_.isNull()) list_ = Array<String>(cap_);
    }

    Array<String> list_;  ///< null until the first string is stored; then at least cap_ long
    int k_ = 0;
    int z_ = 1;
    int searchrow_ = 0;
    int searchcol_ = 0;
    bool allowdups_ = false;
    bool ordered_ = true;
    bool suppressIR_ = false;
    int mergepos_ = 0;
    int cap_ = 1;
    ReceiverList sl_;
};

}  // namespace vexomir

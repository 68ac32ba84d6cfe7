// toolkit/util/line_list_base.h - the operations the line list BP and the observable line list BH share.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// A growable list of text lines, each a char array. Lines are stored either as copies or, in
/// the NoCopy forms, addAtFront and the stack's set, as the caller's own arrays; get and its
/// variants hand out the stored array itself. Lines may be null where a caller stored null
/// through a NoCopy form; an operation that must read a null line's characters fails with
/// NullError, the searches pass null lines over. Growth is by at least the increment; the array
/// never shrinks. The line array is only allocated when the first line is stored (records hold
/// many lists that stay empty); capacity() reports the room the list has either way, so growth
/// goes exactly as if it had been allocated at once. One thread at a time.
///
/// note() marks each point where the observable list BH sends one notification pass; the plain
/// list BP makes no call there. A plain class, not an Object: a large file holds millions of
/// plain lists, none referred to weakly or through the common base, so the base carries no table
/// of virtual calls and no liveness token (BP is 24 bytes); the observable list is an Object
/// besides (its receivers get it as the source of each event), and the flag observable_ says
/// which of the two a list is.
class LineListBase {
public:
    static constexpr int ASCENDING = 0;
    static constexpr int DESCENDING = 1;

    int size() const { return k_; }
    int capacity() const { return cap_; }
    /// Ensures room for max(n, 0) + 2 lines.
    void setMinimumSpace(int n);
    /// Makes the line array hold max(n, 0) lines now, so that adding up to that many makes no
    /// growth copy: a list of millions of lines added one at a time would pass through every
    /// power of two and could end with nearly twice the room it needs.
    void reserve(int n) {
        il(n < 0 ? 0 : n);
        room(n < 0 ? 0 : n);
    }
    /// Ensures room for max(n, 0) lines, then appends empty lines (each its own array) up to n.
    void setMinimumElements(int n);
    /// The same, appending c itself (one shared array, which no one may write into) up to n; the
    /// line array is made once. A null c appends null lines.
    void setMinimumElements(int n, const CharArray& c);

    /// Line i itself; IndexError(i) outside 0 .. size()-1. (Inline: read for every line of
    /// every record a file loads.)
    CharArray get(int i) const { return at(i); }
    /// Line i itself without a copy of its handle, valid until the list next changes;
    /// IndexError(i) outside 0 .. size()-1.
    const CharArray& at(int i) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(k_)) outOfRange(i);
        return lines_.data()[i];
    }
    CharArray get0() const { return get(0); }
    CharArray get1() const { return get(1); }
    int getLength(int i) const;
    /// The number before the first blank of line i: every char counts by its code minus '0'
    /// (computed in 64 bits); an empty line or one starting with a blank gives 0. A value above
    /// 2147483647 fails with ArgumentError(the whole line).
    int getId(int i) const;
    /// The same rule applied to any char array (a null one fails with NullError).
    static int parseId(const CharArray& c);

    void set(int i, const CharArray& c);
    /// Line i becomes a copy of c's first n chars; n beyond c fails with IndexError.
    void set(int i, const CharArray& c, int n);
    void set(int i, const String& s);
    void setNoCopy(int i, CharArray c);

    /// Appends a copy; null fails with NullError, leaving the list unchanged.
    void add(const CharArray& c);
    /// A copy of c[from..end]: a negative from does nothing, from == length appends an empty
    /// line, a from past the end appends nothing.
    void add(const CharArray& c, int from);
    /// A copy of c[from..to] inclusive: a negative from does nothing, to == from-1 appends an
    /// empty line, a smaller to appends nothing, a to past the end fails with IndexError.
    void add(const CharArray& c, int from, int to);
    void add(const String& s);
    void addNoCopy(CharArray c);
    /// Stores c itself at index 0.
    void addAtFront(CharArray c);
    void addAtFront(const String& s);

    /// Below size(): line i becomes a copy of c's first n chars, the later lines move up. At or
    /// past size(): a copy of the whole of c is appended. A negative i fails with IndexError(i).
    void insert(int i, const CharArray& c, int n);
    void insert(int i, const CharArray& c);
    void insertNoCopy(int i, CharArray c);
    void insert(int i, const String& s);

    /// Ordered insertion in raw code-unit order (no folding): c goes before the first line that
    /// is greater, or that is longer and begins with c; after every equal line. Null does nothing.
    void merge(const CharArray& c);
    void mergeNoCopy(CharArray c);

    void remove(int i);
    /// Removes lines from..to inclusive (everything from `from` when to reaches the end).
    /// Fails with IndexError(from) unless 0 <= from <= to and from <= size().
    void remove(int from, int to);
    /// Drops the lines; the capacity stays.
    void removeAll();
    /// Size 0, the old arrays left in place.
    void reset();

    /// First line equal to c, or -1 (also for null).
    int index(const CharArray& c) const;
    int index(const String& s) const;
    /// First line from row 0 (or `from`) containing t, or -1; a negative from fails with IndexError.
    int indexOfContains(const CharArray& t) const { return indexOfContains(t, 0); }
    int indexOfContains(const CharArray& t, int from) const;
    /// First line at least as long as p that begins with it, or -1 (also for null).
    int indexStartsWith(const CharArray& p) const;
    int indexStartsWith(const String& s) const;
    /// First line whose first blank-separated token is the decimal number n, or -1. A line whose
    /// first token is no decimal number (an empty line too) fails with NumberFormatError.
    int indexStartsWith(int n) const;
    /// Column of t in line at or after `from` (exact code units), or -1 when either is null, t is
    /// empty or longer than the rest of the line. A negative from fails with IndexError(from).
    static int index(const CharArray& line, const CharArray& t, int from = 0);
    /// The same over the `ln` chars at `line` (from not negative).
    static int index(const char16_t* line, int ln, const CharArray& t, int from);

    /// Both non-null, equally long, equal code unit by code unit.
    static bool equals(const CharArray& a, const CharArray& b);
    /// A null s fails with NullError.
    static bool equals(const CharArray& a, const String& s);
    /// False when i is -1 or past the last line; i below -1 fails with IndexError(i).
    bool equals(int i, const CharArray& c) const;
    static bool equalsIgnoreCase(const CharArray& a, const CharArray& b);
    bool equalsIgnoreCase(int i, const CharArray& c) const;
    /// True when the first min(lengths) code units agree; a null fails with NullError.
    static bool startsWith(const CharArray& line, const CharArray& p);
    static bool startsWith(const CharArray& line, const String& s);

    static CharArray upperNewCopy(const CharArray& c);
    static CharArray lowerNewCopy(const CharArray& c);
    static const CharArray& upperSameCopy(const CharArray& c);
    static const CharArray& lowerSameCopy(const CharArray& c);
    static CharArray replaceNewCopy(const CharArray& c, char16_t from, char16_t to);
    static const CharArray& replaceSameCopy(const CharArray& c, char16_t from, char16_t to);

    void push(const CharArray& c) { add(c); }
    void pushNoCopy(CharArray c) { addNoCopy(std::move(c)); }
    /// These fail with StateError("Empty Stack") on an empty list.
    CharArray pop();
    CharArray peek() const;
    /// The last line becomes c itself.
    void set(CharArray c);

    /// Ascending by whole lines, accent-insensitively.
    Array<CharArray> sort() { return sort(ASCENDING, 0, 2147483646); }
    /// Sorts all lines in place by columns fromCol..toCol (clamped to 0 .. 2147483646) with the
    /// accent-insensitive ordering; code DESCENDING (1) sorts descending, any other ascending.
    /// An end column below the start leaves the order. Returns the list's own line array.
    Array<CharArray> sort(int code, int fromCol, int toCol);
    /// The same over rows fromRow..toRow (clamped to the list); nothing when last <= first.
    Array<CharArray> sort(int code, int fromCol, int toCol, int fromRow, int toRow);

    /// "BP", or "BH" for the observable list.
    const char* className() const { return observable_ ? "BH" : "BP"; }
    /// "vexomir.<name> <capacity> <size> [line0, line1, ...]".
    String getString() const;
    String toString() const { return getString(); }

protected:
    LineListBase(int initial, int increment);
    /// Not virtual: a list is never deleted through its base.
    ~LineListBase() = default;
    LineListBase(const LineListBase&) = default;
    LineListBase& operator=(const LineListBase&) = default;

    /// One notification pass: the observable list's noteChange(); a plain list makes no call.
    void note() {
        if (observable_) noteObservable();
    }
    /// The observable list's noteChange() (defined with BH; called only when observable_ is set).
    void noteObservable();

    /// Ensures a capacity of at least `need`, growing by at least the increment.
    void il(int need);
    /// Makes the line array exactly as long as capacity(): the caller is handed the array itself,
    /// which the list then replaces at its next growth.
    void materialize();
    /// Makes the line array at least `need` long (need <= capacity()); see lines_.
    void room(int need) {
        if (lines_.lengthOrZero() < need) growRoom(need);
    }
    void check(int i) const;
    [[noreturn]] static void outOfRange(int i);
    void growRoom(int need);
    /// Length of a new line array that must hold `need` lines, from an old one of `len`.
    static int physicalFor(int need, int len, int cap);
    void appendRaw(CharArray c);
    void insertRaw(int i, CharArray c);
    /// Where merge puts c: the index of the line c goes before, or size() to append.
    int mergePosition(const CharArray& c) const;
    /// The accent-insensitive comparison of columns from..to, ascending or descending.
    static int compare(const CharArray& a, const CharArray& b, int from, int to, bool ascending);
    static CharArray copyRange(const CharArray& c, int from, int n);
    static CharArray charsOf(const String& s);

    /// Null until the first line is stored; then at least k_ long. A list grown by its increment
    /// is often left with most of its room unused (a record's notes list of two lines had room for
    /// eleven), so the array is lengthened only as lines arrive, and geometrically (it may then be
    /// longer than the capacity), while the capacity stays what capacity() reports and how the
    /// list grows; sort() hands out an array exactly as long as the capacity.
    Array<CharArray> lines_;
    int k_ = 0;
    int cap_ = 1;
    int incr_ = 1;
    bool handedOut_ = false;  ///< lines_ was handed out by sort(): the next growth replaces it
    bool observable_ = false;  ///< this list is a BH (set by its constructor only)
};

}  // namespace vexomir

// toolkit/util/BD_text_document.h - BD, the multi-line text document with line and position editing.
#pragma once
#include <cstdint>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/AN_text_position.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/receiver_list.h"

namespace vexomir {

/// An ordered list of lines, each a char array with a separately kept length (at most 32,767
/// chars). A stored array may be longer than its line: use getLength for the text's extent.
/// The NoCopy forms store the caller's array itself; the others store copies. Lines are never
/// null. Owned by the component that made it and used on its thread.
///
/// Events: the operations marked "event" send IR::LINE_COUNT_CHANGED (6) with the document as
/// source to every registered receiver, in registration order, after the change. Receivers are
/// not owned (see ReceiverList). The line-building edits share one scratch buffer, so a receiver
/// must not call insertString, deletePrevChar, deleteNextChar, deleteChars, copyChars or getString
/// on the document that is notifying it.
class BD : public Object {
public:
    static constexpr int kMaxLine = 32767;

    /// Capacity max(1, initial) lines; growth step `increment`, or the capacity when not positive.
    BD(int initial, int increment);
    explicit BD(int initial) : BD(initial, 10) {}
    BD() : BD(10, 10) {}
    const char* className() const override { return "BD"; }

    /// When true, lines added whole are split at '\n' and typed control chars are kept.
    void setAllowNewLines(bool on) { allownl_ = on; }
    /// When true, joining two lines puts one blank between them.
    void setInsertBlank(bool on) { insertblank_ = on; }
    /// Clamped to 0..32767; limits typing only.
    void setMaxLineLength(int n);
    int getMaxLineLength() const { return maxlen_; }
    /// Room for max(0, n) + 2 lines; no event.
    void setMinimumSpace(int n);
    /// Room for max(0, n) + 2 lines, then empty lines appended (one event each) up to n lines.
    void setMinimumElements(int n);
    int size() const { return k_; }
    int capacity() const { return lines_.length(); }
    /// Registers r once; null is ignored. r must also be an Object.
    void addGenericReceiver(IR* r) { receivers_.add(r); }
    void removeGenericReceiver(IR* r) { receivers_.remove(r); }

    // ---- reading ----
    /// The stored array of line i (no copy); a negative i counts as 0; IndexError(i) at or past the end.
    const CharArray& get(int i) const;
    const CharArray& get0() const;
    const CharArray& get1() const;
    /// The length of line i; a negative i counts as 0; a row past the last line gives what its
    /// slot last recorded, a row past the table gives 0.
    int getLength(int i) const;
    /// A new document (default options, no receivers) with an exact-length copy of every line.
    Ref<BD> getBD() const;
    /// "vexomir.BD <capacity> <size> [line, line]".
    String getString() const;
    String toString() const override { return getString(); }

    // ---- whole lines ----
    /// IndexError(i) at or past the end; nothing for null; longer than 32767: a cut copy. No event.
    void setNoCopy(int i, const CharArray& c);
    /// A copy of the first min(n, length) chars. No event.
    void set(int i, const CharArray& c, int n);
    void set(int i, const CharArray& c) { if (!c.isNull()) set(i, c, c.length()); else checkRow(i); }
    /// NullError for a null string.
    void set(int i, const String& s);
    /// Appends c itself as the last line (split at '\n' when new lines are allowed); nothing
    /// for null. Event.
    void addNoCopy(const CharArray& c) { addLine(c, false); }
    void add(const CharArray& c) { addLine(c, true); }
    /// NullError for a null string.
    void add(const String& s);
    /// A copy of c[from..]; an empty line when from equals the length; nothing for null, a
    /// negative from or from past the length. Event when a line is appended.
    void add(const CharArray& c, int from);
    /// A copy of c[from..to], both included; an empty line when to = from - 1.
    void add(const CharArray& c, int from, int to);
    int addAndNote(const CharArray& c) { add(c); return k_ - 1; }
    int addNoCopyAndNote(const CharArray& c) { addNoCopy(c); return k_ - 1; }
    int addAndNote(const String& s) { add(s); return k_ - 1; }
    /// add of every line of other (copies; one event per line).
    void append(const BD& other);
    void appendNoCopy(const BD& other);
    /// Extends the last line (no event, no split); in an empty document adds a line.
    /// A null string fails with NullError in an empty document and adds nothing otherwise.
    void conc(const String& s);
    /// A null c adds nothing to an empty document and fails with NullError otherwise.
    void conc(const CharArray& c);
    void conc(const CharArray& c, int from);
    /// Inserts c itself at row i (lines move down), or appends when i is at or past the end. Event.
    void insertNoCopy(int i, const CharArray& c);
    /// Inserts a copy of the first n chars of c at row i. Event.
    void insert(int i, const CharArray& c, int n);
    void insert(int i, const CharArray& c) { if (!c.isNull()) insert(i, c, c.length()); }
    /// NullError for a null string.
    void insert(int i, const String& s);
    /// Ordered insertion by char code, after equal lines. Event.
    void merge(const CharArray& c) { mergeLine(c, true); }
    void mergeNoCopy(const CharArray& c) { mergeLine(c, false); }
    void merge(const String& s) { if (!s.isNull()) mergeLine(s.toCharArray(), false); }
    /// As merge; the row where the line went, -1 for null.
    int mergeAndNote(const CharArray& c) { return mergeLine(c, true); }
    int mergeNoCopyAndNote(const CharArray& c) { return mergeLine(c, false); }
    int mergeAndNote(const String& s) { return s.isNull() ? -1 : mergeLine(s.toCharArray(), false); }
    /// IndexError(i) at or past the end. Event.
    void remove(int i);
    /// Removes rows from..to, both included. Event.
    void remove(int from, int to);
    /// Drops every line array. Event.
    void removeAll();
    /// Size 0, arrays kept as spare slots. Event.
    void reset();
    void push(const CharArray& c) { add(c); }
    void pushNoCopy(const CharArray& c) { addNoCopy(c); }
    /// Removes and returns the last stored array; StateError("Empty Stack") when empty. No event.
    CharArray pop();
    const CharArray& peek() const;
    /// The last line becomes c itself; nothing for null; "Empty Stack" when empty. No event.
    void set(const CharArray& c);

    // ---- searches and comparisons (char codes) ----
    int index(const CharArray& c) const;
    int index(const String& s) const { return s.isNull() ? -1 : index(s.toCharArray()); }
    int indexStartsWith(const CharArray& c) const;
    int indexStartsWith(const String& s) const { return s.isNull() ? -1 : indexStartsWith(s.toCharArray()); }
    /// The first row whose first blank-separated token reads as n; NumberFormatError at the first
    /// row whose token is not a decimal integer.
    int indexStartsWith(int n) const;
    static bool equals(const CharArray& a, const CharArray& b);
    /// False for a row past the end or -1 (below -1: IndexError) and for a null c.
    bool equals(int i, const CharArray& c) const;
    static bool equalsIgnoreCase(const CharArray& a, const CharArray& b);
    bool equalsIgnoreCase(int i, const CharArray& c) const;
    static CharArray upperNewCopy(const CharArray& c);
    static CharArray lowerNewCopy(const CharArray& c);
    static const CharArray& upperSameCopy(const CharArray& c);
    static const CharArray& lowerSameCopy(const CharArray& c);

    // ---- editing at a position ----
    /// Inserts ch at p (extending the document when p's row is past the end, no event) and moves
    /// p after it; a line that would pass the maximum length drops the char and leaves p.
    void insertChar(AN& p, char16_t ch);
    /// insertString of count chars of c from offset; a bad slice fails before anything changes.
    void insertChars(AN& p, const CharArray& c, int offset, int count);
    /// Inserts s at p, a new line at each '\r' ("\r\n" counts as one break), and moves p to the
    /// end of the inserted text. With a break, the text after p stays on its own line below.
    void insertString(AN& p, const String& s);
    /// Deletes the char before p, joining with the line above at column 0; true when joined.
    bool deletePrevChar(AN& p);
    /// Deletes the char at (row, col), joining with the next line at the line's end; true when joined.
    bool deleteNextChar(int row, int col);
    /// Deletes (row1, col1) through (row2, col2), both included.
    void deleteChars(int row1, int col1, int row2, int col2);
    /// The text (row1, col1) through (row2, col2), both included, lines joined by '\n'.
    String copyChars(int row1, int col1, int row2, int col2);
    /// IndexError(row) past the end, IndexError(col) past the line.
    void replaceChar(int row, int col, char16_t ch);

private:
    void grow(int n);
    void checkRow(int i) const;
    void signal() { receivers_.send(this, IR::LINE_COUNT_CHANGED); }
    /// Stores a new array holding n chars from p at row i, cut at 32767 (no event).
    void storeCopy(int i, const char16_t* p, int n);
    void storeBuffer(int i) { storeCopy(i, bj_.chars().data(), bj_.length()); }
    void addLine(const CharArray& c, bool copy);
    int mergeLine(const CharArray& c, bool copy);
    void openRow(int i);  // moves rows i.. down by one (room already made)
    char16_t typed(char16_t ch) const;

    Array<CharArray> lines_;
    int k_ = 0;
    int incr_ = 10;
    ShortArray linelen_;
    int16_t maxlen_ = kMaxLine;
    bool allownl_ = false;
    bool insertblank_ = true;
    BJ bj_{128};
    ReceiverList receivers_;
};

}  // namespace vexomir

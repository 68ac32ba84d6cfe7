// toolkit/util/BD_text_document.cpp - line table, whole-line operations and position edits of the text document.
#include "toolkit/util/BD_text_document.h"

#include <algorithm>
#include <vector>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/BO_tokenizer.h"

namespace vexomir {

namespace {

// Empty slots share one array of length 0: nothing can be written into it.
const CharArray& emptyLine() {
    static const CharArray none(0);
    return none;
}

}  // namespace

// Rows live in two parallel tables: lines_ holds the char arrays and linelen_ how many chars of
// each are text, since an array may be longer than its row. Rows 0 to k_ - 1 are in use. The slots
// start with the shared empty array, so data() and length() can be called on them without a null
// test.
BD::BD(int initial, int increment) {
    int cap = std::max(1, initial);
    lines_ = Array<CharArray>(cap);
    for (int i = 0; i < cap; i++) lines_.data()[i] = emptyLine();
    linelen_ = ShortArray(cap);
    incr_ = increment > 0 ? increment : cap;
}

// Ensures at least n slots in total, adding no fewer than incr_ at a time: from 10 slots with
// incr_ 10, asking for 11 gives 20 and asking for 35 gives 35. Both tables are replaced together,
// so references or pointers into them must not be held across a call.
void BD::grow(int n) {
    int cap = lines_.length();
    if (cap >= n) return;
    int bigger = cap + std::max(n - cap, incr_);
    Array<CharArray> lines(bigger);
    ShortArray lens(bigger);
    for (int i = 0; i < bigger; i++) lines.data()[i] = i < cap ? lines_.data()[i] : emptyLine();
    std::copy(linelen_.data(), linelen_.data() + std::min(cap, linelen_.length()), lens.data());
    lines_ = lines;
    linelen_ = lens;
}

void BD::checkRow(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
}

// Clamped before the cast to 16 bits. insertChar() applies this limit when it enlarges a row,
// while the whole-line methods cut at kMaxLine.
void BD::setMaxLineLength(int n) { maxlen_ = static_cast<int16_t>(std::clamp(n, 0, kMaxLine)); }

void BD::setMinimumSpace(int n) { grow(std::max(0, n) + 2); }

void BD::setMinimumElements(int n) {
    grow(std::max(0, n) + 2);
    while (k_ < n) addNoCopy(CharArray(0));
}

// ---- reading ----

const CharArray& BD::get(int i) const {
    // A negative row reads as row 0, so on an empty document get(-5) fails with IndexError(0).
    if (i < 0) i = 0;
    if (i >= k_) throw IndexError(i);
    return lines_.data()[i];
}

const CharArray& BD::get0() const {
    if (k_ < 1) throw IndexError(0);
    return lines_.data()[0];
}

const CharArray& BD::get1() const {
    if (k_ < 2) throw IndexError(1);
    return lines_.data()[1];
}

int BD::getLength(int i) const {
    if (i < 0) i = 0;
    if (i >= linelen_.length()) return 0;
    return linelen_.data()[i];
}

Ref<BD> BD::getBD() const {
    auto d = make<BD>(k_);
    for (int i = 0; i < k_; i++) {
        d->grow(d->k_ + 1);
        d->storeCopy(d->k_, lines_.data()[i].data(), linelen_.data()[i]);
        d->k_++;
    }
    return d;
}

String BD::getString() const {
    BJ b;
    b.append("vexomir.BD ").append(capacity()).blank().append(k_).append(" [");
    for (int i = 0; i < k_; i++) {
        if (i > 0) b.append(", ");
        b.append(lines_.data()[i], 0, linelen_.data()[i]);
    }
    b.append("]");
    return b.getString();
}

// ---- whole lines ----

void BD::storeCopy(int i, const char16_t* p, int n) {
    // The caller must have made slot i available with grow(). Cutting here keeps m within kMaxLine
    // before the cast to 16 bits.
    int m = std::min(n, kMaxLine);
    lines_[i] = CharArray::of(p, m);
    linelen_[i] = static_cast<int16_t>(m);
}

// The row takes the given array itself, so later in-place edits such as replaceChar() reach the
// caller's array too. An overlong array is copied and cut instead, and null leaves the row
// unchanged.
void BD::setNoCopy(int i, const CharArray& c) {
    checkRow(i);
    if (c.isNull()) return;
    if (c.length() > kMaxLine) {
        storeCopy(i, c.data(), kMaxLine);
        return;
    }
    lines_[i] = c;
    linelen_[i] = static_cast<int16_t>(c.length());
}

void BD::set(int i, const CharArray& c, int n) {
    checkRow(i);
    if (c.isNull()) return;
    int m = std::clamp(n, 0, c.length());
    storeCopy(i, c.data(), m);
}

void BD::set(int i, const String& s) {
    if (s.isNull()) throw NullError("string is null");
    setNoCopy(i, s.toCharArray());
}

void BD::addLine(const CharArray& c, bool copy) {
    if (c.isNull()) return;
    // With allownl_ set the text is split into one row per line; otherwise feeds stays 0 and line
    // feeds remain inside a single row.
    int feeds = 0;
    if (allownl_)
        for (char16_t ch : c)
            if (ch == u'\n') feeds++;
    if (feeds == 0) {
        grow(k_ + 1);
        if (copy || c.length() > kMaxLine) {
            storeCopy(k_, c.data(), c.length());
        } else {
            lines_[k_] = c;
            linelen_[k_] = static_cast<int16_t>(c.length());
        }
        k_++;
        signal();
        return;
    }
    grow(k_ + feeds + 1);
    BO t;
    t.setDelimiter(u'\n');
    t.setString(c);
    while (t.hasNext()) {
        CharArray piece = t.nextChars();
        grow(k_ + 1);
        storeCopy(k_, piece.data(), piece.length());
        k_++;
    }
    signal();
}

void BD::add(const String& s) {
    if (s.isNull()) throw NullError("string is null");
    addNoCopy(s.toCharArray());
}

void BD::add(const CharArray& c, int from) {
    if (c.isNull() || from < 0) return;
    int n = c.length() - from;
    if (n < 0) return;
    addNoCopy(CharArray::of(c.data() + from, n));
}

void BD::add(const CharArray& c, int from, int to) {
    if (c.isNull() || from < 0) return;
    // The end is inclusive: 2 to 4 takes 3 chars, and to = from - 1 adds an empty line without a
    // range check.
    int n = to - from + 1;
    if (n < 0) return;
    if (n > 0) c.checkRange(from, n);
    addNoCopy(CharArray::of(c.data() + from, n));
}

void BD::append(const BD& other) {
    int n = other.k_;  // fixed first, so appending a document to itself ends
    for (int i = 0; i < n; i++) add(CharArray::of(other.lines_.data()[i].data(), other.linelen_.data()[i]));
}

void BD::appendNoCopy(const BD& other) {
    int n = other.k_;
    for (int i = 0; i < n; i++) {
        const CharArray& line = other.lines_.data()[i];
        // A stored array longer than its line is cut to the line, so no stale chars become text.
        if (line.length() == other.linelen_.data()[i])
            addNoCopy(line);
        else
            addNoCopy(CharArray::of(line.data(), other.linelen_.data()[i]));
    }
}

// On an empty document a null string reaches add() and throws NullError; once a line exists it is
// ignored.
void BD::conc(const String& s) {
    if (k_ == 0) {
        add(s);
        return;
    }
    if (s.isNull()) return;
    conc(s.toCharArray(), 0);
}

void BD::conc(const CharArray& c) {
    if (k_ == 0) {
        add(c);
        return;
    }
    if (c.isNull()) throw NullError("array is null");
    conc(c, 0);
}

void BD::conc(const CharArray& c, int from) {
    if (from < 0) return;
    if (c.isNull()) throw NullError("array is null");
    int extra = std::max(0, c.length() - from);
    if (k_ == 0) {
        addNoCopy(CharArray::of(c.data() + std::min(from, c.length()), extra));
        return;
    }
    int row = k_ - 1;
    int len = linelen_[row];
    // Cut at the line limit: a longer line could not keep its length.
    int total = std::min(len + extra, kMaxLine);
    CharArray joined(total);
    std::copy(lines_[row].data(), lines_[row].data() + len, joined.data());
    std::copy(c.data() + from, c.data() + from + (total - len), joined.data() + len);
    lines_[row] = joined;
    linelen_[row] = static_cast<int16_t>(total);
}

// Shifts rows i and up by one, last first so that none is overwritten. The caller must have called
// grow(k_ + 1) and must then store into row i, which still holds its old array.
void BD::openRow(int i) {
    for (int r = k_; r > i; r--) {
        lines_.data()[r] = lines_.data()[r - 1];
        linelen_.data()[r] = linelen_.data()[r - 1];
    }
    k_++;
}

void BD::insertNoCopy(int i, const CharArray& c) {
    // Null has to leave before openRow(): setNoCopy() ignores null, and the row would be left
    // doubled.
    if (c.isNull()) return;
    if (i >= k_) {
        addNoCopy(c);
        return;
    }
    if (i < 0) throw IndexError(i);
    grow(k_ + 1);
    openRow(i);
    setNoCopy(i, c);
    signal();
}

void BD::insert(int i, const CharArray& c, int n) {
    if (c.isNull()) return;
    int m = std::clamp(n, 0, c.length());
    if (i >= k_) {
        addNoCopy(CharArray::of(c.data(), m));
        return;
    }
    if (i < 0) throw IndexError(i);
    grow(k_ + 1);
    openRow(i);
    storeCopy(i, c.data(), m);
    signal();
}

void BD::insert(int i, const String& s) {
    if (s.isNull()) throw NullError("string is null");
    insertNoCopy(i, s.toCharArray());
}

// Puts c before the first row that sorts after it and returns its position, which presumes rows
// already in ascending order. Equal rows are passed over, so the new one lands behind them.
int BD::mergeLine(const CharArray& c, bool copy) {
    if (c.isNull()) return -1;
    int clen = c.length();
    for (int i = 0; i < k_; i++) {
        const char16_t* line = lines_.data()[i].data();
        int llen = linelen_.data()[i];
        int m = std::min(llen, clen);
        int j = 0;
        while (j < m && line[j] == c.data()[j]) j++;
        // At the first differing char the smaller one decides; without a difference the shorter
        // text goes first. Merging abc into ab, abd passes ab, as it is not longer, and stops at
        // abd because c < d.
        bool before = j < m ? c.data()[j] < line[j] : llen > clen;
        if (before) {
            if (copy)
                insert(i, c);
            else
                insertNoCopy(i, c);
            return i;
        }
    }
    addLine(c, copy);
    return k_ - 1;
}

void BD::remove(int i) {
    checkRow(i);
    for (int r = i; r < k_ - 1; r++) {
        lines_.data()[r] = lines_.data()[r + 1];
        linelen_.data()[r] = linelen_.data()[r + 1];
    }
    k_--;
    lines_.data()[k_] = emptyLine();
    linelen_.data()[k_] = 0;
    signal();
}

void BD::remove(int from, int to) {
    if (from < 0 || from > k_) throw IndexError(from);
    if (to + 1 >= k_) {
        k_ = from;
    } else {
        // Both ends are removed: with 5 rows, from 1 and to 2, keep is 2, so rows 3 and 4 move to
        // 1 and 2 and k_ becomes 3.
        int keep = k_ - to - 1;
        for (int r = 0; r < keep; r++) {
            lines_.data()[from + r] = lines_.data()[to + 1 + r];
            linelen_.data()[from + r] = linelen_.data()[to + 1 + r];
        }
        k_ = from + keep;
    }
    signal();
}

void BD::removeAll() {
    for (int i = 0; i < k_; i++) {
        lines_.data()[i] = emptyLine();
        linelen_.data()[i] = 0;
    }
    k_ = 0;
    signal();
}

// Unlike in removeAll(), the arrays stay in their slots, so code that raises k_ must overwrite
// slot and length, as insertChar() does.
void BD::reset() {
    k_ = 0;
    signal();
}

CharArray BD::pop() {
    if (k_ == 0) throw StateError("Empty Stack");
    k_--;
    CharArray top = lines_.data()[k_];
    lines_.data()[k_] = emptyLine();
    linelen_.data()[k_] = 0;
    return top;
}

const CharArray& BD::peek() const {
    if (k_ == 0) throw StateError("Empty Stack");
    return get(k_ - 1);
}

void BD::set(const CharArray& c) {
    if (c.isNull()) return;
    if (k_ == 0) throw StateError("Empty Stack");
    setNoCopy(k_ - 1, c);
}

// ---- searches ----

int BD::index(const CharArray& c) const {
    if (c.isNull()) return -1;
    int n = c.length();
    for (int i = 0; i < k_; i++)
        if (linelen_.data()[i] == n && std::equal(c.data(), c.data() + n, lines_.data()[i].data())) return i;
    return -1;
}

int BD::indexStartsWith(const CharArray& c) const {
    if (c.isNull()) return -1;
    int n = c.length();
    for (int i = 0; i < k_; i++)
        if (linelen_.data()[i] >= n && std::equal(c.data(), c.data() + n, lines_.data()[i].data())) return i;
    return -1;
}

int BD::indexStartsWith(int n) const {
    BO t;
    t.setDelimiter(u' ');
    for (int i = 0; i < k_; i++) {
        // Cut to the row's length so that leftover chars behind it cannot become part of the first
        // word.
        t.setString(CharArray::of(lines_.data()[i].data(), linelen_.data()[i]));
        if (lang::parseInt(t.next()) == n) return i;
    }
    return -1;
}

bool BD::equals(const CharArray& a, const CharArray& b) {
    if (a.isNull() || b.isNull() || a.length() != b.length()) return false;
    return std::equal(a.data(), a.data() + a.length(), b.data());
}

bool BD::equals(int i, const CharArray& c) const {
    // The -1 that index() returns for no match can be passed straight in and compares as unequal;
    // lower values throw.
    if (i > k_ - 1 || i == -1) return false;
    if (i < -1) throw IndexError(i);
    if (c.isNull() || c.length() != linelen_[i]) return false;
    return std::equal(c.data(), c.data() + c.length(), lines_[i].data());
}

bool BD::equalsIgnoreCase(const CharArray& a, const CharArray& b) {
    if (a.isNull() || b.isNull() || a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); i++)
        if (lang::toUpper(a.data()[i]) != lang::toUpper(b.data()[i])) return false;
    return true;
}

bool BD::equalsIgnoreCase(int i, const CharArray& c) const {
    if (i > k_ - 1 || i == -1 || c.isNull()) return false;
    if (i < -1) throw IndexError(i);
    if (c.length() != linelen_[i]) return false;
    for (int j = 0; j < c.length(); j++)
        if (lang::toUpper(c.data()[j]) != lang::toUpper(lines_[i].data()[j])) return false;
    return true;
}

CharArray BD::upperNewCopy(const CharArray& c) { return upperSameCopy(c.clone()); }

CharArray BD::lowerNewCopy(const CharArray& c) { return lowerSameCopy(c.clone()); }

// The const covers the handle, not the chars: the caller's array itself is changed and returned.
const CharArray& BD::upperSameCopy(const CharArray& c) {
    for (char16_t& ch : c) ch = lang::toUpper(ch);
    return c;
}

const CharArray& BD::lowerSameCopy(const CharArray& c) {
    for (char16_t& ch : c) ch = lang::toLower(ch);
    return c;
}

// ---- editing at a position ----

char16_t BD::typed(char16_t ch) const { return !allownl_ && lang::isControl(ch) ? u' ' : ch; }

void BD::insertChar(AN& p, char16_t ch) {
    int row = std::max(p.row, 0);
    int col = std::max(p.col, 0);
    // Typing below the last row creates the rows in between; each is emptied explicitly because
    // slots past k_ may still hold old text after reset().
    if (row >= k_) {
        grow(row + 1);
        for (int r = k_; r <= row; r++) {
            lines_[r] = emptyLine();
            linelen_[r] = 0;
        }
        k_ = row + 1;
    }
    CharArray line = lines_[row];
    int len = linelen_[row];
    col = std::min(col, len);  // a column past the line's end types at its end
    // The array grows in steps of 10 up to maxlen_, so not every typed char costs a copy of the
    // row. The shared empty array has length 0 and is therefore replaced here before anything is
    // written.
    if (line.length() < len + 1) {
        int size = std::min(line.length() + 10, static_cast<int>(maxlen_));
        if (len + 1 > size) return;  // the line is full: the caller sees p unchanged
        CharArray bigger(size);
        std::copy(line.data(), line.data() + len, bigger.data());
        line = bigger;
        lines_[row] = line;
    }
    char16_t* d = line.data();
    std::copy_backward(d + col, d + len, d + len + 1);
    d[col] = typed(ch);
    linelen_[row] = static_cast<int16_t>(len + 1);
    p.row = row;
    p.col = col + 1;
}

void BD::insertChars(AN& p, const CharArray& c, int offset, int count) {
    insertString(p, String::fromChars(c, offset, count));
}

void BD::insertString(AN& p, const String& s) {
    if (s.isNull()) throw NullError("string is null");
    int row = p.row;
    int col = p.col;
    bj_.reset();
    // Pieces between carriage returns, each without one leading line feed. A break at the very
    // start or end of the text is kept: it splits the line like any other.
    std::vector<std::u16string_view> pieces;
    std::u16string_view text = s.view();
    size_t start = 0;
    for (;;) {
        // Only a carriage return ends a piece: for a, CR, LF, b, CR the pieces are a, b and an
        // empty one, which is dropped below and remembered in endsWithBreak.
        size_t cr = text.find(u'\r', start);
        std::u16string_view piece = text.substr(start, cr == std::u16string_view::npos ? cr : cr - start);
        if (!piece.empty() && piece.front() == u'\n') piece.remove_prefix(1);
        pieces.push_back(piece);
        if (cr == std::u16string_view::npos) break;
        start = cr + 1;
    }
    bool endsWithBreak = pieces.size() > 1 && pieces.back().empty();
    if (endsWithBreak) pieces.pop_back();
    auto appendPiece = [this](std::u16string_view v) {
        for (char16_t c : v) bj_.append(c);
    };

    if (k_ == 0) {
        // An empty document: the pieces become the lines, one each.
        for (auto v : pieces) {
            bj_.reset();
            appendPiece(v);
            addNoCopy(bj_.getChars());
        }
        if (endsWithBreak) addNoCopy(CharArray(0));
        p.row = k_ - 1;
        p.col = endsWithBreak ? 0 : static_cast<int>(pieces.back().size());
        return;
    }

    // Held as a CharArray of its own rather than a reference, since insert() below may grow and
    // replace the table.
    const CharArray line = lines_[row];
    int len = linelen_[row];
    int cut = std::clamp(col, 0, len);
    if (pieces.size() == 1 && !endsWithBreak) {
        bj_.append(line, 0, cut);
        appendPiece(pieces[0]);
        // Read before the rest of the line is appended: XY inserted at column 2 of abcd gives
        // length 4 here, just behind Y.
        p.col = static_cast<int16_t>(bj_.length());
        bj_.append(line, cut, len - cut);
        storeBuffer(row);
        return;
    }
    // The tail goes in first and each later piece is inserted above it. With X, CR, Y at column 2
    // of abcd the rows become abX, Y and cd, and p ends behind Y.
    insert(row + 1, CharArray::of(line.data() + cut, len - cut));  // the tail, event
    bj_.append(line, 0, cut);
    appendPiece(pieces[0]);
    storeBuffer(row);
    for (size_t j = 1; j < pieces.size(); j++) insert(row + static_cast<int>(j), String(pieces[j]));
    int last = row + static_cast<int>(pieces.size()) - 1;
    if (endsWithBreak) {
        p.row = last + 1;  // the start of the tail line
        p.col = 0;
    } else {
        p.row = last;
        p.col = linelen_[last];
    }
}

// Returns true only when two rows were joined; removing a char within a row, or doing nothing,
// gives false.
bool BD::deletePrevChar(AN& p) {
    int row = p.row;
    int col = p.col;
    if (row > k_ - 1) return false;
    if (col == 0) {
        if (row == 0) return false;
        CharArray removed = lines_[row];
        int removedLen = linelen_[row];
        remove(row);
        int joinAt = linelen_[row - 1];
        bj_.reset();
        bj_.append(lines_[row - 1], 0, joinAt);
        if (insertblank_) bj_.blank();
        bj_.append(removed, 0, removedLen);
        storeBuffer(row - 1);
        p.row = row - 1;
        // The position stays at the old end of the upper row: joining ab and cd gives column 2, in
        // front of the blank if one was added.
        p.col = joinAt;
        return true;
    }
    int len = linelen_[row];
    col = std::min(col, len);
    char16_t* d = lines_[row].data();
    std::copy(d + col, d + len, d + col - 1);
    linelen_[row] = static_cast<int16_t>(len - 1);
    p.row = row;
    p.col = col - 1;
    return false;
}

bool BD::deleteNextChar(int row, int col) {
    if (row > k_ - 1) return false;
    int len = linelen_[row];
    if (col >= len) {
        // Joining happens only with the column exactly at the row's end and a row below; further
        // right or on the last row nothing changes.
        if (row == k_ - 1 || col > len) return false;
        bj_.reset();
        bj_.append(lines_[row], 0, len);
        if (insertblank_) bj_.blank();
        bj_.append(lines_[row + 1], 0, linelen_[row + 1]);
        remove(row + 1);
        storeBuffer(row);
        return true;
    }
    char16_t* d = lines_[row].data();
    std::copy(d + col + 1, d + len, d + col);
    linelen_[row] = static_cast<int16_t>(len - 1);
    return false;
}

void BD::deleteChars(int row1, int col1, int row2, int col2) {
    if (row1 == row2) {
        int len = linelen_[row1];
        if (len == 0) return;
        int n = col2 - col1 + 1;
        if (n <= 0) return;
        // Both columns are inclusive and col2 must lie inside the row: deleting 1 to 3 of abcdef
        // moves 2 chars from column 4 to column 1, leaving aef with length 3.
        CharArray::copy(lines_[row1], col2 + 1, lines_[row1], col1, len - col2 - 1);
        linelen_[row1] = static_cast<int16_t>(len - n);
        return;
    }
    bj_.reset();
    int len1 = linelen_[row1];
    bj_.append(lines_[row1], 0, std::min(col1, len1));
    int len2 = linelen_[row2];
    // What is left of row2 joins the head of row1 and must be read before the rows are removed:
    // with rows abc, xx, def, deleting from row 0 column 1 to row 2 column 0 leaves aef.
    if (col2 + 1 < len2) bj_.append(lines_[row2], col2 + 1, len2 - col2 - 1);
    storeBuffer(row1);
    remove(row1 + 1, row2);
}

String BD::copyChars(int row1, int col1, int row2, int col2) {
    bj_.reset();
    if (row1 == row2) {
        bj_.append(lines_[row1], col1, col2 - col1 + 1);
        return bj_.getString();
    }
    int len1 = linelen_[row1];
    if (col1 < len1) bj_.append(lines_[row1], col1, len1 - col1);
    for (int r = row1 + 1; r < row2; r++) bj_.append(u'\n').append(lines_[r], 0, linelen_[r]);
    bj_.append(u'\n');
    // A col2 of -1 takes nothing from the last row, so the text ends with the line feed.
    if (col2 >= 0) bj_.append(lines_[row2], 0, col2 + 1);
    return bj_.getString();
}

void BD::replaceChar(int row, int col, char16_t ch) {
    if (row < 0 || row >= k_) throw IndexError(row);
    // Checked against the row's text length, not its array, so spare room behind the text cannot
    // be addressed.
    if (col < 0 || col > linelen_[row] - 1) throw IndexError(col);
    lines_[row].data()[col] = typed(ch);
}

}  // namespace vexomir

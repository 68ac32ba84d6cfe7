// toolkit/util/line_list_base.cpp - the shared line-list operations.
#include "toolkit/util/line_list_base.h"

#include <cstdint>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/BO_tokenizer.h"

namespace vexomir {

namespace {
[[noreturn]] void emptyStack() { throw StateError("Empty Stack"); }

void requireNonNull(const CharArray& c) {
    if (c.isNull()) throw NullError("char array is null");
}
}  // namespace

LineListBase::LineListBase(int initial, int increment) {
    cap_ = initial > 0 ? initial : 1;
    incr_ = increment > 0 ? increment : cap_;
}

void LineListBase::il(int need) {
    int len = cap_;
    if (len >= need) return;
    int grow = need - len > incr_ ? need - len : incr_;
    int n = static_cast<int>(static_cast<unsigned>(len) + static_cast<unsigned>(grow));
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    cap_ = n;
    // An array handed out by sort() is replaced at the next growth, as its caller may rely on;
    // otherwise the array is only lengthened when it is too short, geometrically, so a list
    // growing by a small increment still takes time in proportion to its length.
    if (!lines_.isNull() && (handedOut_ || lines_.length() < need)) growRoom(need);
}

namespace {
// Lists with a small capacity get all of it at their first line (most never grow); beyond it the
// array doubles, kept within the capacity while that still leaves room for half as many again.
constexpr int kFirstRoom = 16;
}  // namespace

int LineListBase::physicalFor(int need, int len, int cap) {
    int64_t n = len == 0 ? (cap <= kFirstRoom ? cap : kFirstRoom) : static_cast<int64_t>(len) * 2;
    if (n < 2) n = 2;
    if (n < need) n = need;
    if (n > cap && (len == 0 || static_cast<int64_t>(cap) * 2 >= static_cast<int64_t>(len) * 3)) n = cap < need ? need : cap;
    return n > INT32_MAX ? INT32_MAX : static_cast<int>(n);
}

void LineListBase::growRoom(int need) {
    int len = lines_.lengthOrZero();
    Array<CharArray> bigger(physicalFor(need, len, cap_));
    int keep = len < bigger.length() ? len : bigger.length();
    // Every old entry moves, those past the size too (the array is the one sort() hands out).
    for (int i = 0; i < keep; ++i) bigger[i] = std::move(lines_[i]);
    lines_ = bigger;
    handedOut_ = false;
}

void LineListBase::materialize() {
    if (lines_.lengthOrZero() != cap_) {
        Array<CharArray> exact(cap_);
        int keep = lines_.lengthOrZero() < cap_ ? lines_.lengthOrZero() : cap_;
        for (int i = 0; i < keep; ++i) exact[i] = std::move(lines_[i]);
        lines_ = exact;
    }
    handedOut_ = true;
}

void LineListBase::check(int i) const {
    if (i < 0 || i >= k_) outOfRange(i);
}

void LineListBase::outOfRange(int i) {
    throw IndexError(i);
}

CharArray LineListBase::copyRange(const CharArray& c, int from, int n) {
    requireNonNull(c);
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    CharArray r(n);
    CharArray::copy(c, from, r, 0, n);
    return r;
}

CharArray LineListBase::charsOf(const String& s) {
    if (s.isNull()) throw NullError("string is null");
    return s.toCharArray();
}

void LineListBase::appendRaw(CharArray c) {
    il(k_ + 1);
    room(k_ + 1);
    lines_[k_++] = std::move(c);
}

void LineListBase::insertRaw(int i, CharArray c) {
    il(k_ + 1);
    room(k_ + 1);
    for (int p = k_; p > i; --p) lines_[p] = std::move(lines_[p - 1]);
    ++k_;
    lines_[i] = std::move(c);
}

void LineListBase::setMinimumSpace(int n) { il((n < 0 ? 0 : n) + 2); }

void LineListBase::setMinimumElements(int n) {
    il(n < 0 ? 0 : n);
    if (k_ >= n) return;
    room(n);
    while (k_ < n) {
        lines_[k_++] = CharArray(0);
        note();
    }
}

void LineListBase::setMinimumElements(int n, const CharArray& c) {
    il(n < 0 ? 0 : n);
    if (k_ >= n) return;
    room(n);
    CharArray::fillWith(lines_.data() + k_, n - k_, c);
    if (!observable_) {
        k_ = n;
        return;
    }
    while (k_ < n) {
        k_++;
        note();
    }
}

int LineListBase::getLength(int i) const {
    CharArray c = get(i);
    requireNonNull(c);
    return c.length();
}

int LineListBase::getId(int i) const { return parseId(get(i)); }

int LineListBase::parseId(const CharArray& c) {
    requireNonNull(c);
    int n = c.length();
    if (n == 0 || c[0] == u' ') return 0;
    // Unsigned arithmetic wraps as a 64-bit signed accumulation would, without overflow.
    uint64_t v = 0;
    for (int p = 0; p < n && c[p] != u' '; ++p)
        v = v * 10u + static_cast<uint64_t>(static_cast<int64_t>(c[p]) - 48);
    if (static_cast<int64_t>(v) > 2147483647LL) throw ArgumentError(String::fromChars(c).toUtf8());
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

void LineListBase::set(int i, const CharArray& c) {
    check(i);
    requireNonNull(c);
    lines_[i] = c.clone();
}

void LineListBase::set(int i, const CharArray& c, int n) {
    check(i);
    lines_[i] = copyRange(c, 0, n);
}

void LineListBase::set(int i, const String& s) {
    check(i);
    lines_[i] = charsOf(s);
}

void LineListBase::setNoCopy(int i, CharArray c) {
    check(i);
    lines_[i] = std::move(c);
}

void LineListBase::add(const CharArray& c) {
    requireNonNull(c);
    appendRaw(c.clone());
    note();
}

void LineListBase::add(const CharArray& c, int from) {
    if (from < 0) return;
    requireNonNull(c);
    if (from <= c.length()) appendRaw(copyRange(c, from, c.length() - from));
    note();
}

void LineListBase::add(const CharArray& c, int from, int to) {
    if (from < 0) return;
    if (to >= from - 1) {
        CharArray r = to == from - 1 ? CharArray(0) : copyRange(c, from, to - from + 1);
        appendRaw(std::move(r));
    }
    note();
}

void LineListBase::add(const String& s) {
    appendRaw(charsOf(s));
    note();
}

void LineListBase::addNoCopy(CharArray c) {
    appendRaw(std::move(c));
    note();
}

void LineListBase::addAtFront(CharArray c) {
    insertRaw(0, std::move(c));
    note();
}

void LineListBase::addAtFront(const String& s) { addAtFront(charsOf(s)); }

void LineListBase::insert(int i, const CharArray& c, int n) {
    if (i < 0) throw IndexError(i);
    if (i >= k_) {
        add(c);
        note();
        return;
    }
    insertRaw(i, copyRange(c, 0, n));
    note();
}

void LineListBase::insert(int i, const CharArray& c) {
    requireNonNull(c);
    insert(i, c, c.length());
}

void LineListBase::insertNoCopy(int i, CharArray c) {
    if (i < 0) throw IndexError(i);
    if (i >= k_) {
        addNoCopy(std::move(c));
        note();
        return;
    }
    insertRaw(i, std::move(c));
    note();
}

void LineListBase::insert(int i, const String& s) { insertNoCopy(i, charsOf(s)); }

int LineListBase::mergePosition(const CharArray& c) const {
    int cn = c.length();
    const char16_t* cp = c.data();
    for (int i = 0; i < k_; ++i) {
        const CharArray& line = lines_[i];
        requireNonNull(line);
        int ln = line.length();
        int m = cn < ln ? cn : ln;
        const char16_t* lp = line.data();
        int col = 0;
        while (col < m && cp[col] == lp[col]) ++col;
        if (col < m) {
            if (cp[col] < lp[col]) return i;  // char16_t compares as unsigned 16-bit
            continue;
        }
        if (ln > cn) return i;
    }
    return k_;
}

void LineListBase::merge(const CharArray& c) {
    if (c.isNull()) return;
    mergeNoCopy(c.clone());
}

void LineListBase::mergeNoCopy(CharArray c) {
    if (c.isNull()) return;
    int at = mergePosition(c);
    if (at < k_) {
        insertRaw(at, std::move(c));
        note();
    } else {
        addNoCopy(std::move(c));
        note();
    }
}

void LineListBase::remove(int i) {
    check(i);
    for (int p = i; p < k_ - 1; ++p) lines_[p] = std::move(lines_[p + 1]);
    lines_[--k_] = nullptr;
    note();
}

void LineListBase::remove(int from, int to) {
    // Outside these bounds the count would grow or go negative and expose stale entries.
    if (from < 0 || from > to || from > k_) throw IndexError(from);
    if (to < k_ - 1) {
        for (int p = to + 1; p < k_; ++p) lines_[from + p - to - 1] = lines_[p];
        k_ -= to - from + 1;
    } else {
        k_ = from;
    }
    note();
}

void LineListBase::removeAll() {
    for (int i = 0; i < k_; ++i) lines_[i] = nullptr;
    k_ = 0;
    note();
}

void LineListBase::reset() {
    k_ = 0;
    note();
}

int LineListBase::index(const CharArray& c) const {
    if (c.isNull()) return -1;
    for (int i = 0; i < k_; ++i)
        if (equals(lines_[i], c)) return i;
    return -1;
}

int LineListBase::index(const String& s) const {
    if (s.isNull()) return -1;
    return index(s.toCharArray());
}

int LineListBase::indexOfContains(const CharArray& t, int from) const {
    if (from < 0) throw IndexError(from);
    for (int i = from; i < k_; ++i)
        if (index(lines_[i], t, 0) >= 0) return i;
    return -1;
}

int LineListBase::indexStartsWith(const CharArray& p) const {
    if (p.isNull()) return -1;
    int n = p.length();
    for (int i = 0; i < k_; ++i) {
        const CharArray& line = lines_[i];
        if (line.isNull() || line.length() < n) continue;
        int col = 0;
        while (col < n && line[col] == p[col]) ++col;
        if (col == n) return i;
    }
    return -1;
}

int LineListBase::indexStartsWith(const String& s) const {
    if (s.isNull()) return -1;
    return indexStartsWith(s.toCharArray());
}

namespace {
/// The number the line's first blank-delimited token reads as, when that token is one to nine
/// ASCII digits (a list line's id); false otherwise (the tokenizer and parser then decide).
bool leadingDigits(const CharArray& line, int& value) {
    if (line.isNull()) return false;
    int len = line.length(), at = len > 0 && line[0] == u' ' ? 1 : 0, v = 0, digits = 0;
    for (; at < len && line[at] != u' '; ++at, ++digits) {
        char16_t c = line[at];
        if (c < u'0' || c > u'9' || digits == 9) return false;
        v = v * 10 + (c - u'0');
    }
    value = v;
    return digits > 0;
}
}  // namespace

int LineListBase::indexStartsWith(int n) const {
    // Every line of a record list starts with its id: read without a tokenizer and a text per
    // line, which made a search of a million-line list cost tens of milliseconds.
    BO tok;
    tok.setDelimiter(u' ');
    for (int i = 0; i < k_; ++i) {
        int v = 0;
        if (leadingDigits(lines_[i], v)) {
            if (v == n) return i;
            continue;
        }
        tok.setString(lines_[i]);
        if (lang::parseInt(tok.next()) == n) return i;
    }
    return -1;
}

int LineListBase::index(const CharArray& line, const CharArray& t, int from) {
    if (from < 0) throw IndexError(from);
    if (line.isNull()) return -1;
    return index(line.data(), line.length(), t, from);
}

int LineListBase::index(const char16_t* lp, int ln, const CharArray& t, int from) {
    if (t.isNull()) return -1;
    const int tn = t.length();
    if (tn == 0 || from > ln || tn > ln - from) return -1;
    const char16_t* tp = t.data();
    for (int p = from; p <= ln - tn; ++p) {
        int q = 0;
        while (q < tn && lp[p + q] == tp[q]) ++q;
        if (q == tn) return p;
    }
    return -1;
}

bool LineListBase::equals(const CharArray& a, const CharArray& b) {
    if (a.isNull() || b.isNull()) return false;
    int n = a.length();
    if (n != b.length()) return false;
    const char16_t* ap = a.data();
    const char16_t* bp = b.data();
    for (int i = 0; i < n; ++i)
        if (ap[i] != bp[i]) return false;
    return true;
}

bool LineListBase::equals(const CharArray& a, const String& s) { return equals(a, charsOf(s)); }

bool LineListBase::equals(int i, const CharArray& c) const {
    if (i == -1 || i >= k_) return false;
    return equals(get(i), c);
}

bool LineListBase::equalsIgnoreCase(const CharArray& a, const CharArray& b) {
    if (a.isNull() || b.isNull()) return false;
    int n = a.length();
    if (n != b.length()) return false;
    for (int i = 0; i < n; ++i)
        if (lang::toUpper(a[i]) != lang::toUpper(b[i])) return false;
    return true;
}

bool LineListBase::equalsIgnoreCase(int i, const CharArray& c) const {
    if (i == -1 || i >= k_) return false;
    return equalsIgnoreCase(get(i), c);
}

bool LineListBase::startsWith(const CharArray& line, const CharArray& p) {
    requireNonNull(line);
    requireNonNull(p);
    int m = line.length() < p.length() ? line.length() : p.length();
    for (int i = 0; i < m; ++i)
        if (line[i] != p[i]) return false;
    return true;
}

bool LineListBase::startsWith(const CharArray& line, const String& s) { return startsWith(line, charsOf(s)); }

CharArray LineListBase::upperNewCopy(const CharArray& c) { return upperSameCopy(c.clone()); }
CharArray LineListBase::lowerNewCopy(const CharArray& c) { return lowerSameCopy(c.clone()); }

const CharArray& LineListBase::upperSameCopy(const CharArray& c) {
    for (char16_t& ch : c) ch = lang::toUpper(ch);
    return c;
}

const CharArray& LineListBase::lowerSameCopy(const CharArray& c) {
    for (char16_t& ch : c) ch = lang::toLower(ch);
    return c;
}

CharArray LineListBase::replaceNewCopy(const CharArray& c, char16_t from, char16_t to) {
    return replaceSameCopy(c.clone(), from, to);
}

const CharArray& LineListBase::replaceSameCopy(const CharArray& c, char16_t from, char16_t to) {
    for (char16_t& ch : c)
        if (ch == from) ch = to;
    return c;
}

CharArray LineListBase::pop() {
    if (k_ == 0) emptyStack();
    CharArray c = std::move(lines_[k_ - 1]);
    lines_[--k_] = nullptr;
    note();
    return c;
}

CharArray LineListBase::peek() const {
    if (k_ == 0) emptyStack();
    return lines_[k_ - 1];
}

void LineListBase::set(CharArray c) {
    if (k_ == 0) emptyStack();
    lines_[k_ - 1] = std::move(c);
}

String LineListBase::getString() const {
    std::u16string s = u"vexomir.";
    s += String(className()).str();
    s += u' ';
    s += lang::toString(cap_).str();
    s += u' ';
    s += lang::toString(k_).str();
    s += u" [";
    for (int i = 0; i < k_; ++i) {
        if (i > 0) s += u", ";
        const CharArray& c = lines_[i];
        if (!c.isNull()) s.append(c.data(), static_cast<size_t>(c.length()));
    }
    s += u']';
    return String(std::move(s));
}

}  // namespace vexomir


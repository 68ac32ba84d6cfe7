// toolkit/util/BL_byte_array_list.cpp - growable list of byte arrays.
#include "toolkit/util/BL_byte_array_list.h"

#include <cstring>

#include "platform/lang/lang_rules.h"

namespace vexomir {

BL::BL(int initial, int increment) {
    int cap = initial > 0 ? initial : 1;
    lines_ = Array<ByteArray>(cap);
    incr_ = increment > 0 ? increment : cap;
}

void BL::il(int need) {
    int len = lines_.length();
    if (len >= need) return;
    int grow = need - len > incr_ ? need - len : incr_;
    Array<ByteArray> bigger(len + grow);
    for (int i = 0; i < k_; ++i) bigger[i] = lines_[i];
    lines_ = bigger;
}

void BL::check(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
}

ByteArray BL::copyRange(const ByteArray& b, int from, int n) {
    if (b.isNull()) throw NullError("byte array is null");
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    ByteArray c(n);
    ByteArray::copy(b, from, c, 0, n);
    return c;
}

void BL::setMinimumSpace(int n) { il((n < 0 ? 0 : n) + 2); }

void BL::setMinimumElements(int n) {
    setMinimumSpace(n);
    while (k_ < n) addNoCopy(ByteArray(0));
}

ByteArray BL::get(int i) const {
    int p = i < 0 ? 0 : i;
    if (p >= k_) throw IndexError(i);
    return lines_[p];
}

int BL::getLength(int i) const { return get(i).length(); }

void BL::set(int i, const ByteArray& b) {
    check(i);
    lines_[i] = b.clone();
}

void BL::set(int i, const ByteArray& b, int n) {
    check(i);
    lines_[i] = copyRange(b, 0, n);
}

void BL::setNoCopy(int i, ByteArray b) {
    check(i);
    lines_[i] = std::move(b);
}

void BL::add(const ByteArray& b) { addNoCopy(b.clone()); }

void BL::add(const ByteArray& b, int from) {
    if (b.isNull()) throw NullError("byte array is null");
    if (from < 0) throw IndexError(from);
    addNoCopy(copyRange(b, from, b.length() - from));
}

void BL::add(const ByteArray& b, int from, int to) {
    addNoCopy(copyRange(b, from, to - from + 1));
}

void BL::addNoCopy(ByteArray b) {
    il(k_ + 1);
    lines_[k_++] = std::move(b);
}

int BL::addAndNote(const ByteArray& b) {
    add(b);
    return k_ - 1;
}

int BL::addNoCopyAndNote(ByteArray b) {
    addNoCopy(std::move(b));
    return k_ - 1;
}

void BL::append(const BL& other) {
    int n = other.k_;
    for (int i = 0; i < n; ++i) {
        const ByteArray& e = other.lines_[i];
        addNoCopy(e.isNull() ? ByteArray() : e.clone());
    }
}

void BL::insert(int i, const ByteArray& b, int n) {
    if (i < 0) throw IndexError(i);
    if (i >= k_) {
        add(b);
        return;
    }
    insertNoCopy(i, copyRange(b, 0, n));
}

void BL::insert(int i, const ByteArray& b) {
    if (b.isNull()) throw NullError("byte array is null");
    insert(i, b, b.length());
}

void BL::insertNoCopy(int i, ByteArray b) {
    if (i < 0) throw IndexError(i);
    if (i >= k_) {
        addNoCopy(std::move(b));
        return;
    }
    il(k_ + 1);
    for (int p = k_; p > i; --p) lines_[p] = std::move(lines_[p - 1]);
    ++k_;
    lines_[i] = std::move(b);
}

void BL::remove(int i) {
    check(i);
    for (int p = i; p < k_ - 1; ++p) lines_[p] = std::move(lines_[p + 1]);
    lines_[--k_] = nullptr;
}

void BL::remove(int from, int to) {
    // Outside these bounds the count would grow or go negative and expose stale entries.
    if (from < 0 || from > to || from > k_) throw IndexError(from);
    if (to < k_ - 1) {
        for (int p = to + 1; p < k_; ++p) lines_[from + p - to - 1] = lines_[p];
        k_ -= to - from + 1;
    } else {
        k_ = from;
    }
}

void BL::removeAll() {
    for (int i = 0; i < k_; ++i) lines_[i] = nullptr;
    k_ = 0;
}

bool BL::equals(const ByteArray& a, const ByteArray& b) {
    if (a.isNull() || b.isNull()) return false;
    int n = a.length();
    if (n != b.length()) return false;
    return n == 0 || std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) == 0;
}

bool BL::equals(int i, const ByteArray& b) const {
    if (i < 0 || i >= k_) return false;
    return equals(lines_[i], b);
}

int BL::index(const ByteArray& b) const {
    if (b.isNull()) return -1;
    for (int i = 0; i < k_; ++i)
        if (equals(lines_[i], b)) return i;
    return -1;
}

int BL::indexStartsWith(const ByteArray& p) const {
    if (p.isNull()) return -1;
    int n = p.length();
    for (int i = 0; i < k_; ++i) {
        const ByteArray& e = lines_[i];
        if (e.isNull() || e.length() < n) continue;
        if (n == 0 || std::memcmp(e.data(), p.data(), static_cast<size_t>(n)) == 0) return i;
    }
    return -1;
}

ByteArray BL::pop() {
    if (k_ == 0) throw StateError("Empty Stack");
    ByteArray b = std::move(lines_[k_ - 1]);
    lines_[--k_] = nullptr;
    return b;
}

ByteArray BL::peek() const {
    if (k_ == 0) throw StateError("Empty Stack");
    return lines_[k_ - 1];
}

void BL::set(ByteArray b) {
    if (k_ == 0) throw StateError("Empty Stack");
    lines_[k_ - 1] = std::move(b);
}

String BL::getString() const {
    std::u16string s = u"vexomir.BL ";
    s += lang::toString(lines_.length()).str();
    s += u' ';
    s += lang::toString(k_).str();
    s += u" [";
    for (int i = 0; i < k_; ++i) {
        if (i > 0) s += u", ";
        const ByteArray& e = lines_[i];
        if (e.isNull()) {
            s += u"null";
        } else {
            s += u"byte[";
            s += lang::toString(e.length()).str();
            s += u']';
        }
    }
    s += u']';
    return String(std::move(s));
}

}  // namespace vexomir

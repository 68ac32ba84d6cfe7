// toolkit/util/BE_string_list.cpp - growable list of strings.
#include "toolkit/util/BE_string_list.h"

#include <algorithm>
#include <cstdint>


#include "platform/lang/lang_rules.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/line_list_base.h"

namespace vexomir {

namespace {
String charsFrom(const CharArray& c, int from) {
    if (c.isNull()) throw NullError("char array is null");
    if (from < 0 || from > c.length()) throw IndexError(from);
    return String::fromChars(c, from, c.length() - from);
}

void requireNonNull(const String& s) {
    if (s.isNull()) throw NullError("string is null");
}
}  // namespace

BE::BE(int initial, int increment) {
    // The string array itself is made at the first string (see materialize).
    cap_ = initial > 0 ? initial : 1;
    z_ = increment > 0 ? increment : cap_;
}

void BE::il(int need) {
    int len = cap_;
    if (len >= need) return;
    int grow = need - len > z_ ? need - len : z_;
    int n = static_cast<int>(static_cast<unsigned>(len) + static_cast<unsigned>(grow));
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    cap_ = n;
    // The array only moves when it is too short, and then doubles, so a list growing by a small
    // increment still fills in linear time; the capacity stays what the increment gives.
    if (!list_.isNull() && list_.length() < n) {
        int64_t room = std::max<int64_t>(n, static_cast<int64_t>(list_.length()) * 2);
        Array<String> bigger(static_cast<int>(std::min<int64_t>(room, INT32_MAX)));
        for (int i = 0; i < k_; ++i) bigger[i] = std::move(list_[i]);
        list_ = bigger;
    }
}

void BE::check(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
}

void BE::appendRaw(String s) {
    il(k_ + 1);
    materialize();
    list_[k_++] = std::move(s);
}

void BE::insertRaw(int i, String s) {
    il(k_ + 1);
    materialize();
    for (int p = k_; p > i; --p) list_[p] = std::move(list_[p - 1]);
    ++k_;
    list_[i] = std::move(s);
}

void BE::sendItemCountChanged() {
    if (suppressIR_) return;
    sl_.send(this, IR::LINE_COUNT_CHANGED);
}

void BE::setMinimumSpace(int n) { il((n < 0 ? 0 : n) + 100); }

Ref<BE> BE::clone() const {
    auto c = make<BE>(k_);
    for (int i = 0; i < k_; ++i) c->add(list_[i]);
    return c;
}

String BE::get(int i) const {
    check(i);
    return list_[i];
}

int BE::getId(int i) const {
    String s = get(i);
    requireNonNull(s);
    return LineListBase::parseId(s.toCharArray());
}

void BE::set(int i, const String& s) {
    check(i);
    list_[i] = s;
    ordered_ = false;
}

void BE::add(const String& s) {
    appendRaw(s);
    ordered_ = false;
    sendItemCountChanged();
}

void BE::add(const CharArray& c) { add(c, 0); }

void BE::add(const CharArray& c, int from) { add(charsFrom(c, from)); }

void BE::addAtFront(const String& s) {
    insertRaw(0, s);
    ordered_ = false;
    sendItemCountChanged();
}

int BE::addAndNote(const String& s) {
    add(s);
    return k_ - 1;
}

void BE::add(int i, const String& s) {
    if (i < 0) throw IndexError(i);
    if (i < k_)
        insertRaw(i, s);
    else
        appendRaw(s);
    sendItemCountChanged();
    ordered_ = false;
}

void BE::append(const String& s) {
    if (!s.isNull()) add(s);
}

void BE::append(const CharArray& c) {
    if (!c.isNull()) add(c);
}

void BE::append(const CharArray& c, int from) {
    if (!c.isNull()) add(c, from);
}

void BE::append(const BE& other) {
    int n = other.k_;
    if (n == 0) return;
    il(k_ + n);
    for (int i = 0; i < n; ++i) appendRaw(other.list_[i]);
    ordered_ = false;
    sendItemCountChanged();
}

void BE::conc(const String& s) {
    if (s.isNull()) return;
    if (k_ == 0) {
        add(s);
        return;
    }
    requireNonNull(list_[k_ - 1]);
    list_[k_ - 1] = list_[k_ - 1] + s;
}

void BE::conc(const CharArray& c) { conc(c, 0); }

void BE::conc(const CharArray& c, int from) {
    if (c.isNull()) return;
    conc(charsFrom(c, from));
}

void BE::merge(const String& s) {
    il(k_ + 1);
    materialize();
    if (k_ == 0) {
        list_[k_++] = s;
        mergepos_ = 0;
        sendItemCountChanged();
        return;
    }
    if (!ordered_) {
        list_[k_++] = s;
        mergepos_ = k_ - 1;
        sendItemCountChanged();
        return;
    }
    requireNonNull(s);
    for (int i = 0; i < k_; ++i) {
        const String& t = list_[i];
        requireNonNull(t);
        if (t.equals(s) && !allowdups_) {
            mergepos_ = i;
            return;
        }
        if (t.compareTo(s) > 0) {
            insertRaw(i, s);
            mergepos_ = i;
            sendItemCountChanged();
            return;
        }
    }
    list_[k_++] = s;
    mergepos_ = k_ - 1;
    sendItemCountChanged();
}

int BE::mergeAndNote(const String& s) {
    merge(s);
    return mergepos_;
}

void BE::merge(const BE& other) {
    if (&other == this) {  // merge the strings held when the call began
        auto copy = clone();
        merge(*copy);
        return;
    }
    for (int i = 0; i < other.k_; ++i) merge(other.list_[i]);
}

void BE::remove(int i) {
    check(i);
    for (int p = i; p < k_ - 1; ++p) list_[p] = std::move(list_[p + 1]);
    list_[--k_] = String();
    sendItemCountChanged();
}

void BE::remove(const String& s) {
    int i = index(s);
    if (i >= 0) remove(i);
}

void BE::removeAll() {
    for (int i = 0; i < k_; ++i) list_[i] = String();
    k_ = 0;
    ordered_ = true;
    sendItemCountChanged();
}

void BE::reset() {
    k_ = 0;
    ordered_ = true;
    sendItemCountChanged();
}

int BE::index(const String& s) const {
    if (k_ > 0) requireNonNull(s);
    for (int i = 0; i < k_; ++i)
        if (s.equals(list_[i])) return i;
    return -1;
}

int BE::find(const String& t, const String& s, int col) {
    // Java-style search from a column: an empty text is found at the start column, or at the
    // end of the string when the column lies beyond it.
    return t.indexOf(s, col);
}

int BE::indexOfContains(const String& s, int row, int col) const {
    requireNonNull(s);
    if (row < 0) throw IndexError(row);
    for (int i = row; i < k_; ++i) {
        const String& t = list_[i];
        requireNonNull(t);
        if (find(t, s, col) >= 0) return i;
    }
    return -1;
}

int BE::indexOfContains(const CharArray& c, int row, int col) const {
    if (c.isNull()) throw NullError("char array is null");
    return indexOfContains(String::fromChars(c), row, col);
}

int BE::indexStartsWith(const String& s) const {
    requireNonNull(s);
    for (int i = 0; i < k_; ++i) {
        const String& t = list_[i];
        requireNonNull(t);
        if (t.startsWith(s)) return i;
    }
    return -1;
}

int BE::indexStartsWith(int n) const {
    BO tok;
    tok.setDelimiter(u' ');
    for (int i = 0; i < k_; ++i) {
        tok.setString(list_[i]);
        if (lang::parseInt(tok.next()) == n) return i;
    }
    return -1;
}

int BE::searchFor(const CharArray& c) {
    if (c.isNull()) throw NullError("char array is null");
    String text = String::fromChars(c);
    if (searchrow_ < 0) throw IndexError(searchrow_);
    if (searchrow_ >= k_) return -1;
    int col = searchcol_;
    for (int r = searchrow_; r < k_; ++r) {
        const String& t = list_[r];
        requireNonNull(t);
        int p = find(t, text, col);
        if (p >= 0) {
            searchcol_ = p + 1;
            searchrow_ = r;
            return r;
        }
        col = 0;
    }
    return -1;
}


void BE::setSuppressEvents(bool suppress) {
    suppressIR_ = suppress;
    if (!suppress) sendItemCountChanged();
}

String BE::getString() const {
    std::u16string s = u"vexomir.BE ";
    s += lang::toString(cap_).str();
    s += u',';
    s += lang::toString(k_).str();
    s += u" [";
    for (int i = 0; i < k_; ++i) {
        if (i > 0) s += u", ";
        if (!list_[i].isNull()) s += list_[i].str();
    }
    s += u']';
    return String(std::move(s));
}

}  // namespace vexomir

// toolkit/util/BO_tokenizer.cpp - token scan, look-ahead and step-back of the tokenizer.
#include "toolkit/util/BO_tokenizer.h"

#include <algorithm>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace vexomir {

namespace {
const CharArray& emptySource() {
    static const CharArray none(0);
    return none;
}
}  // namespace

BO::BO() : ch_(emptySource()), p_(ch_.data()) {}

void BO::bufferExceeded() {
    throw RuntimeError("BO nextChars buffer size exceeded");
}

void BO::setSource(const CharArray& a, int begin, int end) {
    ch_ = a;
    p_ = ch_.data();
    srcLen_ = ch_.length();
    view_ = false;
    len_ = end;
    base_ = begin;
    const char16_t* p = p_;
    // Exactly one leading delimiter is passed over.
    curr_ = (begin < end && p[begin] == delim_) ? begin : begin - 1;
    finished_ = end == begin || (end == begin + 1 && p[begin] == delim_);
    keeplen_ = -1;
}

void BO::setString(const CharArray& a) {
    if (a.isNull()) {
        setSource(emptySource(), 0, 0);
        return;
    }
    setSource(a, 0, a.length());
}

void BO::setString(const CharArray& a, int start) {
    if (start < 0) throw IndexError(start);
    if (a.isNull()) {
        setSource(emptySource(), 0, 0);
        return;
    }
    if (start > a.length()) throw IndexError(start);
    setSource(a, start, a.length());
}

void BO::setString(const String& s) {
    setString(s, 0);
}

void BO::setString(const String& s, int start) {
    if (start < 0) throw IndexError(start);
    if (s.isNull()) {
        setSource(emptySource(), 0, 0);
        return;
    }
    if (start > s.length()) throw IndexError(start);
    CharArray copy = s.toCharArray();
    setSource(copy, start, copy.length());
}

void BO::setString(std::u16string_view text) {
    setSource(emptySource(), 0, 0);
    const int n = static_cast<int>(text.size());
    if (n == 0) return;
    p_ = text.data();
    srcLen_ = n;
    view_ = true;
    len_ = n;
    // Exactly one leading delimiter is passed over.
    curr_ = p_[0] == delim_ ? 0 : -1;
    finished_ = n == 1 && p_[0] == delim_;
}

void BO::setString(const BJ& b) {
    setSource(b.chars(), 0, b.length());
}

void BO::setString(const BZ& b) {
    setSource(b.chars(), 0, b.length());
}

void BO::setString3(const CharArray& c) {
    if (c.isNull()) {
        setSource(emptySource(), 0, 0);
        return;
    }
    int n = c[0];
    if (n > c.length() - 1) throw IndexError(n);
    setSource(c, 1, 1 + n);
}

void BO::reset() {
    if (view_)
        setString(std::u16string_view(p_, static_cast<size_t>(srcLen_)));
    else
        setSource(ch_, 0, ch_.length());
}

void BO::dispose() {
    ch_ = emptySource();
    p_ = ch_.data();
    srcLen_ = 0;
    view_ = false;
    len_ = 0;
    curr_ = -1;
    base_ = 0;
    keeplen_ = -1;
    finished_ = true;
}

bool BO::scan(int& s, int& e, bool noFullStop) {
    if (finished_) return false;
    const char16_t* p = p_;
    s = curr_ + 1;
    curr_ = s;
    while (curr_ < len_ && !endsToken(p[curr_])) curr_++;
    e = curr_;
    // A delimiter that is the text's last char gives no empty token after it.
    finished_ = curr_ >= len_ || (curr_ == len_ - 1 && p[curr_] == delim_);
    if (noFullStop) {
        if (!trim_) {
            if (e - s >= 2 && p[e - 1] == u'.') e--;
        } else {
            while (s < e && p[s] < 33) s++;
            while (s < e - 1 && (p[e - 1] < 33 || p[e - 1] == u'.')) e--;
        }
    } else if (trim_) {
        while (s < e && p[s] < 33) s++;
        while (s < e - 1 && p[e - 1] < 33) e--;
    }
    if (delim_ == u' ') {
        // A run of blanks and control chars between tokens is one separator.
        curr_++;
        while (curr_ < len_ && p[curr_] < 33) curr_++;
        if (curr_ >= len_) finished_ = true;
        if (curr_ > 0) curr_--;
    }
    return true;
}

CharArray BO::nextChars() {
    int s, e;
    if (!scan(s, e)) return CharArray(0);
    return CharArray::of(p_ + s, e - s);
}

std::u16string_view BO::nextView() {
    int s, e;
    if (!scan(s, e)) return std::u16string_view();
    return std::u16string_view(p_ + s, static_cast<size_t>(e - s));
}

void BO::nextChars(BJ& b) {
    int s, e;
    if (!scan(s, e) || e <= s) return;
    if (view_)
        b.append(String(std::u16string_view(p_ + s, static_cast<size_t>(e - s))));
    else
        b.append(ch_, s, e - s);
}

void BO::nextChars(BZ& b) {
    int s, e;
    if (!scan(s, e) || e <= s) return;
    if (view_)
        b.a(CharArray::of(p_ + s, e - s));
    else
        b.a(ch_, s, e - s);
}

void BO::nextChars3(const CharArray& buf) {
    int room = buf.length();
    if (room == 0) throw IndexError(0);
    int s, e;
    if (!scan(s, e)) {
        buf[0] = 0;
        return;
    }
    int n = e - s;
    // The count is one 16-bit char, so longer tokens cannot be counted either.
    if (n + 1 > room || n > 0xFFFF) bufferExceeded();
    buf[0] = static_cast<char16_t>(n);
    std::copy(p_ + s, p_ + e, buf.data() + 1);
}

String BO::next() {
    int s, e;
    if (!scan(s, e)) return String(u"");
    return String(std::u16string_view(p_ + s, static_cast<size_t>(e - s)));
}

CharArray BO::nextCharsUpper() {
    CharArray a = nextChars();
    for (char16_t& c : a) c = lang::toUpper(c);
    return a;
}

CharArray BO::nextCharsLower() {
    CharArray a = nextChars();
    for (char16_t& c : a) c = lang::toLower(c);
    return a;
}

String BO::nextUpper() {
    return String::fromChars(nextCharsUpper());
}

String BO::nextLower() {
    return String::fromChars(nextCharsLower());
}

CharArray BO::nextCharsNoFullStop() {
    int s, e;
    if (!scan(s, e, true)) return CharArray(0);
    return CharArray::of(p_ + s, e - s);
}

void BO::ignore() {
    int s, e;
    scan(s, e);
}

void BO::skip(int n) {
    for (int i = 0; i < n; i++) ignore();
}

void BO::backspace() {
    if (curr_ <= base_) return;
    const char16_t* p = p_;
    curr_--;
    if (delim_ == u' ') {
        while (curr_ >= base_ && p[curr_] < 33) curr_--;
        while (curr_ >= base_ && p[curr_] >= 33) curr_--;
    } else {
        while (curr_ >= base_ && p[curr_] != delim_) curr_--;
    }
    finished_ = false;
}

void BO::peek(const CharArray& buf) {
    int room = buf.length();
    if (room == 0) throw IndexError(0);
    keeplen_ = -1;
    if (finished_) {
        buf[0] = 0;
        return;
    }
    const char16_t* p = p_;
    int lo = std::max(curr_, base_);
    int hi = len_ - 1;
    if (lo > hi) {
        finished_ = true;
        buf[0] = 0;
        return;
    }
    int s, e;
    if (delim_ == u' ') {
        e = hi;
        while (lo < e && p[e] < 33) e--;
        int i = e;
        while (i >= lo && p[i] >= 33) i--;
        s = i + 1;
        keeplen_ = s;
    } else {
        if (p[hi] == delim_) hi--;  // one final delimiter is passed over
        int i = hi;
        while (i >= lo && p[i] != delim_) i--;
        s = i + 1;
        keeplen_ = s;
        e = hi;
        if (trim_) {
            while (s < e && p[s] < 33) s++;
            while (s <= e && p[e] < 33) e--;
        }
    }
    int n = e - s + 1;
    if (n < 0) {
        buf[0] = 0;
        return;
    }
    if (n + 2 > room || n > 0xFFFF) bufferExceeded();
    buf[0] = static_cast<char16_t>(n);
    std::copy(p + s, p + s + n, buf.data() + 1);
}

void BO::convertPeekToPop() {
    if (keeplen_ < 0) return;
    len_ = keeplen_;
    if (curr_ > keeplen_) finished_ = true;
    keeplen_ = -1;
}

int BO::pop(const CharArray& buf) {
    peek(buf);
    convertPeekToPop();
    return buf[0];
}

void BO::editChars(const char16_t* set, int n) {
    if (view_) throw StateError("BO: a view source cannot be edited");
    char16_t* p = ch_.data();
    for (int i = std::max(curr_ + 1, 0); i < len_; i++) {
        for (int j = 0; j < n; j++) {
            if (p[i] == set[j]) {
                p[i] = u' ';
                break;
            }
        }
    }
}

}  // namespace vexomir

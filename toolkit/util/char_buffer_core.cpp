// toolkit/util/char_buffer_core.cpp - growth rule, digit tables and number formats of the character buffers.
#include "toolkit/util/char_buffer_core.h"

#include <algorithm>
#include <climits>

#include "platform/lang/lang_rules.h"
#include "platform/sys/system.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {

// Digit tables, built once: entry v of TENS / UNITS is the tens / units digit of v (0..99),
// TAB holds the 62 digits of base 62, HEX entry v the two upper-case hex digits of v.
struct DigitTables {
    char16_t tens[100];
    char16_t units[100];
    char16_t tab[62];
    CharArray hex[256];

    DigitTables() {
        for (int v = 0; v < 100; v++) {
            tens[v] = static_cast<char16_t>(u'0' + v / 10);
            units[v] = static_cast<char16_t>(u'0' + v % 10);
        }
        for (int v = 0; v < 62; v++) {
            tab[v] = static_cast<char16_t>(v < 10 ? u'0' + v : v < 36 ? u'A' + (v - 10) : u'a' + (v - 36));
        }
        for (int v = 0; v < 256; v++) hex[v] = CharArray{tab[v / 16], tab[v % 16]};
    }
};

const DigitTables& tables() {
    static const DigitTables t;
    return t;
}

constexpr int kGrowStep = 128;

}  // namespace

const CharArray& lineSeparatorChars() {
    // Read once: lines already written must keep one separator whatever the property says later.
    static const CharArray term = System::getProperty(String("line.separator"), String("\n")).toCharArray();
    return term;
}

CharBufferCore::CharBufferCore(int capacity) : value_(capacity) {}

void CharBufferCore::il(int n) {
    int cap = value_.length();
    if (cap >= n) return;
    // At least the fixed step, and half as much again once the buffer is large, so a long text
    // built a character at a time is copied a bounded number of times per character.
    int64_t grown = std::max<int64_t>({static_cast<int64_t>(cap) + kGrowStep, static_cast<int64_t>(cap) + cap / 2, n});
    if (grown > INT_MAX) grown = INT_MAX;
    CharArray bigger(static_cast<int>(grown));
    std::copy(value_.data(), value_.data() + k_, bigger.data());
    value_ = bigger;
}

void CharBufferCore::room(int64_t add, bool grow) {
    int64_t need = static_cast<int64_t>(k_) + add;
    int cap = value_.length();
    if (need <= cap) return;
    if (!grow && !growing_) throw IndexError(cap);
    if (need > INT_MAX) throw OutOfMemoryError("character buffer longer than " + std::to_string(INT_MAX));
    il(static_cast<int>(need));
}

void CharBufferCore::ensureLengthFor(int n) {
    // Room beyond the text, not beyond the capacity: a buffer reused for line after line keeps
    // the size of its longest line instead of growing at every call.
    if (n > 0) room(n, true);
}

void CharBufferCore::copyTextTo(CharBufferCore& dst) const {
    dst.value_ = CharArray(k_);
    std::copy(value_.data(), value_.data() + k_, dst.value_.data());
    dst.k_ = k_;
}

void CharBufferCore::erase() {
    value_.fill(u' ');
    k_ = 0;
}

void CharBufferCore::setLength(int n) {
    if (n < 0) n = 0;
    if (value_.length() < n) il(n);
    if (n > k_) std::fill(value_.data() + k_, value_.data() + n, u' ');
    k_ = n;
}

void CharBufferCore::truncate(int n) {
    if (n < 0) n = 0;
    if (k_ <= n) return;
    if (static_cast<int64_t>(n) + 3 > value_.length()) throw IndexError(value_.length());
    char16_t* p = value_.data();
    p[n] = p[n + 1] = p[n + 2] = u'.';
    k_ = n + 3;
}

void CharBufferCore::trimEOD() {
    if (k_ > 0 && value_[k_ - 1] == 0x1A) k_--;
}

int CharBufferCore::index(char16_t c) const {
    const char16_t* p = value_.data();
    for (int i = 0; i < k_; i++)
        if (p[i] == c) return i;
    return -1;
}

char16_t CharBufferCore::charAt(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
    return value_.data()[i];
}

char16_t CharBufferCore::getLastChar() const { return k_ == 0 ? u' ' : value_.data()[k_ - 1]; }

String CharBufferCore::getString() const { return String::fromChars(value_, 0, k_); }

String CharBufferCore::getStringTrimmed() const { return getString().trim(); }

ByteArray CharBufferCore::getBytes() const { return getBytes(0, k_); }

ByteArray CharBufferCore::getBytes(int from, int count) const {
    if (from < 0) throw IndexError(from);
    int64_t end = std::min<int64_t>(static_cast<int64_t>(from) + count, k_);
    int64_t n = end - from;
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    ByteArray r(static_cast<int>(n));
    const char16_t* p = value_.data() + from;
    for (int i = 0; i < n; i++) r.data()[i] = static_cast<int8_t>(static_cast<uint8_t>(p[i] & 0xFF));
    return r;
}

CharArray CharBufferCore::getChars() const { return getChars(0, k_); }

CharArray CharBufferCore::getChars(int from, int count) const {
    if (from < 0) throw IndexError(from);
    int64_t end = std::min<int64_t>(static_cast<int64_t>(from) + count, k_);
    int64_t n = end - from;
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    return CharArray::of(value_.data() + from, static_cast<int>(n));
}

CharArray CharBufferCore::getCharsTrimmed() const {
    const char16_t* p = value_.data();
    int s = 0;
    while (s < k_ && p[s] <= u' ') s++;
    int e = k_ - 1;
    while (e >= s && p[e] <= u' ') e--;
    return CharArray::of(p + s, e - s + 1);
}

bool CharBufferCore::equals(const String& s) const {
    if (s.isNull()) throw NullError("string is null");
    if (s.length() != k_) return false;
    return std::equal(value_.data(), value_.data() + k_, s.str().data());
}

int CharBufferCore::getCharsWidth(const Font& font) const { return FB::getCharsWidth(value_, 0, k_, font); }

bool CharBufferCore::sameText(const CharBufferCore& o) const {
    if (o.k_ != k_) return false;
    return std::equal(value_.data(), value_.data() + k_, o.value_.data());
}

void CharBufferCore::toUpper() {
    char16_t* p = value_.data();
    for (int i = 0; i < k_; i++) p[i] = lang::toUpper(p[i]);
}

void CharBufferCore::toLower() {
    char16_t* p = value_.data();
    for (int i = 0; i < k_; i++) p[i] = lang::toLower(p[i]);
}

// ---- appends ----

void CharBufferCore::putCharGrowing(char16_t c, bool grow) {
    room(1, grow);
    value_.data()[k_++] = c;
}

void CharBufferCore::putChars(const CharArray& a, int off, int count, bool grow) {
    // Hold the source handle: growing replaces value_, which may be the source itself.
    CharArray src = a;
    src.checkRange(off, count);
    room(count, grow);
    std::copy(src.data() + off, src.data() + off + count, value_.data() + k_);
    k_ += count;
}

void CharBufferCore::putAscii(const char* s, bool grow) {
    int n = static_cast<int>(std::char_traits<char>::length(s));
    room(n, grow);
    char16_t* p = value_.data() + k_;
    for (int i = 0; i < n; i++) p[i] = static_cast<char16_t>(static_cast<unsigned char>(s[i]));
    k_ += n;
}

void CharBufferCore::putUtf8(const char* s, bool grow) {
    const char* e = s;
    while (*e && static_cast<unsigned char>(*e) < 0x80) ++e;
    if (*e) {
        putString(String(s), grow);  // not ASCII: decoded as a string
        return;
    }
    int n = static_cast<int>(e - s);
    room(n, grow);
    char16_t* p = value_.data() + k_;
    for (int i = 0; i < n; i++) p[i] = static_cast<char16_t>(s[i]);
    k_ += n;
}

void CharBufferCore::putView(std::u16string_view v, bool grow) {
    int n = static_cast<int>(v.size());
    room(n, grow);
    std::copy(v.begin(), v.end(), value_.data() + k_);
    k_ += n;
}

void CharBufferCore::putString(const String& s, bool grow) {
    if (s.isNull()) return;
    const std::u16string& t = s.str();
    int n = static_cast<int>(t.size());
    room(n, grow);
    std::copy(t.begin(), t.end(), value_.data() + k_);
    k_ += n;
}

void CharBufferCore::putObject(const Object* o, bool grow) {
    if (o) putString(o->toString(), grow);
}

void CharBufferCore::putInt8(int8_t v, bool grow) { putString(lang::toString(static_cast<int32_t>(v)), grow); }

void CharBufferCore::putLong(int64_t v, bool grow) { putString(lang::toString(v), grow); }

void CharBufferCore::putFloat(float v, bool grow) { putString(lang::toString(v), grow); }

void CharBufferCore::putDouble(double v, bool grow) { putString(lang::toString(v), grow); }

void CharBufferCore::putBool(bool v, bool grow) { putAscii(v ? "true" : "false", grow); }

void CharBufferCore::putInt(int32_t v, int width, bool grow) {
    if (v < 0) {
        putChar(u'-', grow);
        if (v == INT_MIN) {
            // Its magnitude has no int form; the width is not applied to it.
            putAscii("2147483648", grow);
            return;
        }
        v = -v;
    }
    static const int32_t powers[] = {10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    int d = 1;
    for (int32_t p : powers) {
        if (v < p) break;
        d++;
    }
    if (width > d) {
        room(width, grow);
        std::fill(value_.data() + k_, value_.data() + k_ + (width - d), u'0');
        k_ += width - d;
    } else {
        room(d, grow);
    }
    const DigitTables& t = tables();
    char16_t* p = value_.data() + k_;
    for (int i = d - 1; i >= 0; i--) {
        p[i] = t.units[v % 100];
        v /= 10;
    }
    k_ += d;
}

void CharBufferCore::putShort(int16_t sv, int width, bool grow) {
    int v = sv;
    if (v < 0) {
        putChar(u'-', grow);
        if (v == -32768) {
            putAscii("32768", grow);
            return;
        }
        v = -v;
    }
    static const int powers[] = {10, 100, 1000, 10000};
    int d = 1;
    for (int p : powers) {
        if (v < p) break;
        d++;
    }
    if (width > d) {
        room(width, grow);
        std::fill(value_.data() + k_, value_.data() + k_ + (width - d), u'0');
        k_ += width - d;
    } else {
        room(d, grow);
    }
    const DigitTables& t = tables();
    char16_t* p = value_.data() + k_;
    for (int i = d - 1; i >= 0; i--) {
        p[i] = t.units[v % 100];
        v /= 10;
    }
    k_ += d;
}

void CharBufferCore::put99(int v) {
    if (v < 0 || v > 99) throw ArgumentError(std::to_string(v));
    room(2, true);
    const DigitTables& t = tables();
    if (t.tens[v] != u'0') value_.data()[k_++] = t.tens[v];
    value_.data()[k_++] = t.units[v];
}

void CharBufferCore::putPerBase(int64_t v, int base, bool grow) {
    if (v < 0) throw ArgumentError(std::to_string(v));
    if (base > 62) throw ArgumentError(std::to_string(base));
    if (base < 2) throw ArgumentError(std::to_string(base));
    if (v == 0) return;
    // p: the largest power of the base not above v, found without overflowing.
    int64_t p = 1;
    const int64_t limit = INT64_MAX / base;
    bool passed = true;
    while (p <= v) {
        if (p > limit) {
            passed = false;
            break;
        }
        p *= base;
    }
    if (passed) p /= base;
    const DigitTables& t = tables();
    while (p > 0) {
        int64_t digit = v / p;
        putChar(t.tab[digit], grow);
        v -= digit * p;
        p /= base;
    }
}

void CharBufferCore::putHex(int v, bool grow) {
    if (v < 0 || v > 255) throw IndexError(v);
    putChars(tables().hex[v], 0, 2, grow);
}

void CharBufferCore::putRepeat(char16_t c, int n, bool grow) {
    if (n <= 0) return;
    room(n, grow);
    std::fill(value_.data() + k_, value_.data() + k_ + n, c);
    k_ += n;
}

void CharBufferCore::putArray(const CharArray& a, bool grow) { putChars(a, 0, a.length(), grow); }

void CharBufferCore::putArrayFrom(const CharArray& a, int offset, bool grow) {
    int len = a.length();
    if (offset >= len) return;
    if (offset < 0) throw IndexError(offset);
    putChars(a, offset, len - offset, grow);
}

void CharBufferCore::putArrayRange(const CharArray& a, int offset, int count, bool grow) {
    int len = a.length();
    if (offset >= len) return;
    if (offset < 0) throw IndexError(offset);
    if (count < 0) throw IndexError(count);
    if (static_cast<int64_t>(offset) + count > len) count = len - offset;
    putChars(a, offset, count, grow);
}

void CharBufferCore::putBytes(const ByteArray& b, int offset, int count, bool grow) {
    int len = b.length();
    if (offset >= len) return;
    if (offset < 0) throw IndexError(offset);
    if (count <= 0) return;
    if (static_cast<int64_t>(offset) + count > len) count = len - offset;
    room(count, grow);
    const int8_t* s = b.data() + offset;
    char16_t* p = value_.data() + k_;
    for (int i = 0; i < count; i++) p[i] = static_cast<char16_t>(static_cast<uint8_t>(s[i]));
    k_ += count;
}

void CharBufferCore::putBytesHex(const ByteArray& b, int offset, int count, bool grow) {
    int len = b.length();
    if (offset >= len) return;
    if (offset < 0) throw IndexError(offset);
    if (count <= 0) return;
    if (static_cast<int64_t>(offset) + count > len) count = len - offset;
    room(2 * static_cast<int64_t>(count), grow);
    const DigitTables& t = tables();
    const int8_t* s = b.data() + offset;
    char16_t* p = value_.data() + k_;
    for (int i = 0; i < count; i++) {
        const CharArray& h = t.hex[static_cast<uint8_t>(s[i])];
        p[2 * i] = h.data()[0];
        p[2 * i + 1] = h.data()[1];
    }
    k_ += 2 * count;
}

void CharBufferCore::putLeadingWord(const CharArray& a, bool grow) {
    int len = a.length();
    const char16_t* s = a.data();
    int n = 0;
    while (n < len && s[n] > u' ') n++;
    putChars(a, 0, n, grow);
}

void CharBufferCore::putFirst(const CharArray& a, int n, bool grow) {
    if (n <= 0) return;
    if (n > a.length()) throw IndexError(n - 1);
    putChars(a, 0, n, grow);
}

void CharBufferCore::putCounted(const CharArray& c, bool grow, bool emptyIsNothing) {
    int len = c.length();
    if (len == 0) {
        if (emptyIsNothing) return;
        throw IndexError(0);
    }
    int n = c.data()[0];  // the count is an unsigned 16-bit char
    if (n > len - 1) throw IndexError(n);
    putChars(c, 1, n, grow);
}

void CharBufferCore::putWithTrim(const CharArray& a, int from, bool grow) {
    int len = a.length();
    if (from >= len) return;
    if (from < 0) throw IndexError(from);
    const char16_t* s = a.data();
    int e = len - 1;
    while (e >= from && s[e] <= u' ') e--;
    if (e < from) return;
    putChars(a, from, e - from + 1, grow);
}

// ---- editing ----

void CharBufferCore::overwrite(int pos, const String& s) {
    if (s.isNull()) throw NullError("string is null");
    int n = s.length();
    if (static_cast<int64_t>(pos) + n > k_) throw IndexError(pos + n - 1);
    if (pos < 0) throw IndexError(pos);
    std::copy(s.str().begin(), s.str().end(), value_.data() + pos);
}

void CharBufferCore::overwrite(int pos, const CharArray& a) {
    int n = a.length();
    if (static_cast<int64_t>(pos) + n > k_) throw IndexError(pos + n - 1);
    if (pos < 0) throw IndexError(pos);
    std::copy(a.data(), a.data() + n, value_.data() + pos);
}

void CharBufferCore::overwrite(int pos, char16_t c) {
    if (pos < 0 || pos >= k_) throw IndexError(pos);
    value_.data()[pos] = c;
}

}  // namespace vexomir

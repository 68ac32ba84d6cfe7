// platform/lang/lang_string.cpp - UTF-16 text, and the UTF-8 conversions at the edges.
#include "platform/lang/lang_string.h"

#include "platform/lang/lang_rules.h"

namespace vexomir {

// Converts between UTF-8 and UTF-16 and implements an immutable text value over a shared, constant
// UTF-16 string. An unset pointer is a null text, distinct from an empty one, and most operations
// reach the characters through str(), which throws on null. Indexes and lengths count UTF-16
// units, so a character above U+FFFF takes two. Operations that change text work on a copy and
// wrap it in a new String. Case mapping and number texts come from the lang functions.
Utf8Sequence utf8SequenceAt(std::string_view in, size_t i) {
    unsigned char b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) return {b, 1, true};
    uint32_t cp = 0;
    int extra = 0;
    uint32_t min = 0;
    // C0 and C1 are left out because they could only begin overlong forms, and bytes above F4
    // because they would pass U+10FFFF. Those bytes and stray continuation bytes fall to the last
    // branch, which consumes one byte.
    if (b >= 0xC2 && b <= 0xDF) {
        cp = b & 0x1F, extra = 1, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        cp = b & 0x0F, extra = 2, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        cp = b & 0x07, extra = 3, min = 0x10000;
    } else {
        return {0xFFFD, 1, false};
    }
    size_t k = i + 1;
    int got = 0;
    // Stops at the first byte that is not a continuation, leaving it to be decoded afresh: E2 82
    // 41 gives one malformed sequence of length 2, then 'A'.
    while (got < extra && k < in.size() && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) {
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(in[k]) & 0x3F);
        ++k, ++got;
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates such as ED A0 80
    // (U+D800) are rejected too. The length is at least 1 even on failure, so a caller stepping by
    // it always advances.
    if (got < extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, k - i, false};
    return {cp, k - i, true};
}

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        // A malformed sequence is one replacement for the lead byte and the continuation bytes
        // it took.
        Utf8Sequence q = utf8SequenceAt(in, i);
        uint32_t cp = q.valid ? q.cp : 0xFFFD;
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the offset into a surrogate pair: U+1F600 becomes
            // 0xF600, giving D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += q.length;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        uint32_t c = in[i];
        // The bounds test comes before the read of the next unit, so a high surrogate at the very
        // end counts as unpaired.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // UTF-8 cannot carry a lone surrogate, so it becomes U+FFFD, and such text does not
            // survive a round trip.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC splits into 2, 0x02 and 0x2C, giving the bytes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

String::String(const char* utf8) {
    // A null pointer leaves the text null, while "" makes a non-null empty text. Reading stops at
    // the first zero byte; fromUtf8 takes a length and can hold zeros inside the text.
    if (utf8) s_ = std::make_shared<const std::u16string>(utf8ToUtf16(utf8));
}

String String::fromUtf8(std::string_view utf8) { return String(utf8ToUtf16(utf8)); }

String String::fromChars(const CharArray& a, int off, int len) {
    a.checkRange(off, len);
    return String(std::u16string(a.data() + off, a.data() + off + len));
}

String String::valueOf(int32_t v) { return lang::toString(v); }
String String::valueOf(int64_t v) { return lang::toString(v); }
String String::valueOf(double v) { return lang::toString(v); }
String String::valueOf(float v) { return lang::toString(v); }

const std::u16string& String::str() const {
    // The one place where a null text turns into a NullError; methods that accept null must test
    // for it before calling this.
    if (!s_) throw NullError("string is null");
    return *s_;
}

char16_t String::charAt(int i) const {
    const auto& s = str();
    // The cast turns a negative index into a huge unsigned value, so one comparison covers both
    // ends.
    if (static_cast<unsigned>(i) >= s.size()) throw IndexError(i);
    return s[i];
}

// Null gives an empty result here instead of throwing, so the two cannot be told apart afterwards.
std::string String::toUtf8() const { return s_ ? utf16ToUtf8(*s_) : std::string(); }

CharArray String::toCharArray() const {
    const auto& s = str();
    return CharArray::of(s.data(), static_cast<int>(s.size()));
}

void String::getChars(int begin, int end, const CharArray& dst, int dstBegin) const {
    const auto& s = str();
    // begin may equal the length, which allows an empty copy at the end. All checks come before
    // the copy, so a bad index leaves dst untouched.
    if (begin < 0 || begin > static_cast<int>(s.size())) throw IndexError(begin);
    if (end < begin || end > static_cast<int>(s.size())) throw IndexError(end);
    dst.checkRange(dstBegin, end - begin);
    std::copy(s.begin() + begin, s.begin() + end, dst.data() + dstBegin);
}

bool String::equals(const String& other) const {
    const auto& s = str();
    // A null argument is simply unequal, but calling this on a null text throws.
    return !other.isNull() && s == *other.s_;
}

bool String::equalsIgnoreCase(const String& other) const {
    const auto& a = str();
    if (other.isNull()) return false;
    const auto& b = *other.s_;
    // Case mapping is one unit to one unit, so texts of different length can never match; "ß" does
    // not equal "SS".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x == y) continue;
        char16_t ux = lang::toUpper(x), uy = lang::toUpper(y);
        if (ux == uy) continue;
        // Upper case alone misses some pairs: 'i' maps to 'I' while U+0130 stays as it is, yet
        // both then lower to 'i' and match.
        if (lang::toLower(ux) == lang::toLower(uy)) continue;
        return false;
    }
    return true;
}

int String::compareTo(const String& other) const {
    const auto& a = str();
    const auto& b = other.str();
    // The first differing unit decides, and otherwise the shorter text comes first: "ab" against
    // "abc" gives -1. The order is by UTF-16 unit, so surrogate pairs sort before U+E000 to
    // U+FFFF.
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<int>(a[i]) - static_cast<int>(b[i]);
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int32_t String::hashCode() const {
    // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined. "ab"
    // gives 31 * 97 + 98 = 3105, and an empty text gives 0.
    uint32_t h = 0;
    for (char16_t c : str()) h = 31u * h + c;
    return static_cast<int32_t>(h);
}

String String::substring(int begin, int end) const {
    const auto& s = str();
    // begin is checked first, so it is the index reported when both are bad. Equal bounds give an
    // empty text, even at the very end.
    if (begin < 0 || begin > static_cast<int>(s.size())) throw IndexError(begin);
    if (end < begin || end > static_cast<int>(s.size())) throw IndexError(end);
    return String(s.substr(begin, end - begin));
}

int String::indexOf(char16_t c, int from) const {
    const auto& s = str();
    if (from < 0) from = 0;
    if (from >= static_cast<int>(s.size())) return -1;
    auto p = s.find(c, from);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int String::indexOf(const String& t, int from) const {
    const auto& s = str();
    if (from < 0) from = 0;
    // Uses > where the single-character search uses >=, because an empty text can still be found
    // at the end: searching "abc" for "" from 5 gives 3.
    if (from > static_cast<int>(s.size())) return t.isEmpty() ? static_cast<int>(s.size()) : -1;
    auto p = s.find(t.str(), from);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int String::lastIndexOf(char16_t c) const {
    auto p = str().rfind(c);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int String::lastIndexOf(const String& t) const {
    // An empty t is found at the end, so the result is then the length.
    auto p = str().rfind(t.str());
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

bool String::startsWith(const String& t) const { return str().starts_with(t.str()); }
bool String::endsWith(const String& t) const { return str().ends_with(t.str()); }

String String::toUpperCase() const {
    std::u16string r = str();
    // Mapping unit by unit keeps the length unchanged and leaves surrogate pairs as they are.
    for (auto& c : r) c = lang::toUpper(c);
    return String(std::move(r));
}

String String::toLowerCase() const {
    std::u16string r = str();
    for (auto& c : r) c = lang::toLower(c);
    return String(std::move(r));
}

String String::trim() const {
    const auto& s = str();
    // Strips every unit up to U+0020, control characters included, but not wider spaces such as
    // U+00A0. This differs from lang::isWhitespace. Text made only of such units ends with b == e
    // and gives an empty result.
    size_t b = 0, e = s.size();
    while (b < e && s[b] <= u' ') ++b;
    while (e > b && s[e - 1] <= u' ') --e;
    if (b == 0 && e == s.size()) return *this;
    return String(s.substr(b, e - b));
}

String String::replace(char16_t from, char16_t to) const {
    std::u16string r = str();
    for (auto& c : r)
        if (c == from) c = to;
    return String(std::move(r));
}

// Throws when either side is null, unlike the + operator below.
String String::concat(const String& t) const { return String(str() + t.str()); }

String operator+(const String& a, const String& b) {
    // Like the platform's string concatenation: a null operand reads as "null".
    std::u16string r = a.isNull() ? u"null" : a.str();
    r += b.isNull() ? u"null" : b.str();
    return String(std::move(r));
}

}  // namespace vexomir

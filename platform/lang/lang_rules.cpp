// platform/lang/lang_rules.cpp - character classes through ICU, number texts and parsing.
#include "platform/lang/lang_rules.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vexomir::lang {

// Supplies the character, number and arithmetic rules on which the text class and other callers
// rely. Character functions work on single UTF-16 units, through ICU with shortcuts for ASCII, and
// hold no state. Both integer parsers feed one template, which reads characters through digit(),
// and the floating-point texts come from one layout routine. The arithmetic functions test the
// operands that C++ leaves undefined before using the built-in operators, and report a zero
// divisor as an ArithmeticError.
char16_t toUpper(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    UChar32 r = u_toupper(c);
    return r <= 0xFFFF ? static_cast<char16_t>(r) : c;
}

char16_t toLower(char16_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    UChar32 r = u_tolower(c);
    // A mapping that would need two UTF-16 units cannot be returned in one char16_t, so the
    // character comes back unchanged.
    return r <= 0xFFFF ? static_cast<char16_t>(r) : c;
}

char16_t toTitle(char16_t c) {
    UChar32 r = u_totitle(c);
    return r <= 0xFFFF ? static_cast<char16_t>(r) : c;
}

bool isUpperCase(char16_t c) { return u_isupper(c); }
bool isLowerCase(char16_t c) { return u_islower(c); }
// Outside ASCII this accepts the decimal digits of other scripts, so a true result does not mean
// that c - '0' is the digit's value; digit() gives that.
bool isDigit(char16_t c) { return c < 0x80 ? (c >= '0' && c <= '9') : u_isdigit(c); }
bool isLetter(char16_t c) { return u_isalpha(c); }
bool isLetterOrDigit(char16_t c) { return isLetter(c) || isDigit(c); }
bool isControl(char16_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }
bool isWhitespace(char16_t c) { return u_isWhitespace(c); }

int digit(char16_t c, int radix) {
    // The radix is tested before it is narrowed to int8_t; otherwise 266 would wrap to 10 and be
    // accepted.
    if (radix < 2 || radix > 36) return -1;
    return u_digit(c, static_cast<int8_t>(radix));
}

std::u16string decompose(std::u16string_view s) {
    UErrorCode err = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&err);
    if (U_FAILURE(err)) return std::u16string(s);
    // Three units per input unit is a first guess, not an upper bound. U+1F82 decomposes into four
    // units, so five of them need 20 while the buffer holds 3 * 5 + 4 = 19.
    std::u16string out(s.size() * 3 + 4, u'\0');
    int32_t n = unorm2_normalize(nfd, reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()),
                                 reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        // On overflow ICU still returns the full length needed in n, so one retry at that size is
        // enough. The error must be cleared first, because ICU calls return at once when handed a
        // failure code.
        err = U_ZERO_ERROR;
        out.assign(n, u'\0');
        n = unorm2_normalize(nfd, reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()),
                             reinterpret_cast<UChar*>(out.data()), n, &err);
    }
    // A failure gives the input back undecomposed instead of throwing, so callers cannot tell it
    // from text that needed no change.
    if (U_FAILURE(err)) return std::u16string(s);
    out.resize(n);
    return out;
}

char16_t composePair(char16_t base, char16_t mark) {
    UErrorCode err = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&err);
    if (U_FAILURE(err)) return 0;
    UChar32 r = unorm2_composePair(nfc, base, mark);
    // ICU reports a pair that does not compose as a negative value. For example, 'e' with U+0301
    // gives U+00E9, while 'e' with 'x' gives 0.
    return (r < 0 || r > 0xFFFF) ? 0 : static_cast<char16_t>(r);
}

namespace {

[[noreturn]] void badNumber(std::u16string_view s) {
    throw NumberFormatError("For input string: \"" + utf16ToUtf8(s) + "\"");
}

template <class T>
T parseIntegral(std::u16string_view s, int radix) {
    if (radix < 2 || radix > 36) throw NumberFormatError("radix " + std::to_string(radix) + " out of range");
    if (s.empty()) badNumber(s);
    // Accumulate negatively so that the most negative value parses without overflow.
    bool negative = false;
    size_t i = 0;
    // Kept negative like the running result: positive input may reach -max, and a minus sign moves
    // the limit one further, to min.
    T limit = -std::numeric_limits<T>::max();
    if (s[0] == u'-' || s[0] == u'+') {
        negative = s[0] == u'-';
        if (negative) limit = std::numeric_limits<T>::min();
        // A lone sign has no digits and is rejected here, since the loop below would not run and
        // would leave 0.
        if (s.size() == 1) badNumber(s);
        i = 1;
    }
    // The smallest result that can still be multiplied by the radix without passing the limit;
    // testing against it keeps the multiplication from overflowing.
    T multmin = limit / radix;
    T result = 0;
    for (; i < s.size(); ++i) {
        int d = digit(s[i], radix);
        if (d < 0 || result < multmin) badNumber(s);
        result *= radix;
        // Tests before subtracting, so the subtraction cannot overflow either. For "2147483648" as
        // int32_t, nine digits give -214748364, which equals multmin and passes; times 10 it is
        // -2147483640, below -2147483647 + 8 = -2147483639, so the text is rejected.
        if (result < limit + d) badNumber(s);
        result -= d;
    }
    return negative ? result : -result;
}

// Digits and decimal exponent of the shortest text that reads back as v (v finite, > 0).
template <class F>
std::string layout(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string out;
    // signbit also catches negative zero, which a comparison with 0 would miss; that is how "-0.0"
    // comes out.
    if (std::signbit(v)) {
        out = "-";
        v = -v;
    }
    // Zero lies below the plain-form range, so without this return it would be laid out in the
    // scientific form.
    if (v == 0) return out + "0.0";
    char buf[64];
    // Given no precision, to_chars writes the shortest digits that read back as the same F. A
    // float must therefore stay a float here: widened to double, 0.9f would show many more digits.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    auto e = sci.find('e');
    std::string mant = sci.substr(0, e);
    int exp = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The lower bound is included and the upper one is not: 0.001 stays plain, while 1.0E7 is
    // scientific.
    if (v >= F(1e-3) && v < F(1e7)) {
        // Plain decimal form with at least one digit after the point.
        std::string intPart, frac;
        if (exp >= 0) {
            if (static_cast<int>(digits.size()) <= exp + 1) {
                // Digits that end before the decimal point are padded with zeros: 100.0 has digits
                // "1" and exponent 2, giving "100" and then ".0".
                intPart = digits + std::string(exp + 1 - digits.size(), '0');
                frac = "0";
            } else {
                // 1234.5 has digits "12345" and exponent 3, so the first four form the integer
                // part and "5" the fraction.
                intPart = digits.substr(0, exp + 1);
                frac = digits.substr(exp + 1);
            }
        } else {
            intPart = "0";
            // 0.001 has digits "1" and exponent -3, so two zeros go before the digit.
            frac = std::string(-exp - 1, '0') + digits;
        }
        return out + intPart + "." + frac;
    }
    // Scientific form d.dddE<exp>.
    std::string frac = digits.size() > 1 ? digits.substr(1) : "0";
    return out + digits.substr(0, 1) + "." + frac + "E" + std::to_string(exp);
}

}  // namespace

int32_t parseInt(const String& s, int radix) {
    // A null text is a NumberFormatError here, whereas parseDouble raises NullError for it.
    if (s.isNull()) throw NumberFormatError("null");
    return parseIntegral<int32_t>(s.view(), radix);
}

int64_t parseLong(const String& s, int radix) {
    if (s.isNull()) throw NumberFormatError("null");
    return parseIntegral<int64_t>(s.view(), radix);
}

int32_t parseInt(const CharArray& a, int off, int len, int radix) {
    // Must come before the view is built, because a string_view does not check the memory it is
    // pointed at.
    a.checkRange(off, len);
    return parseIntegral<int32_t>(std::u16string_view(a.data() + off, len), radix);
}

std::string toStdString(double d) { return layout(d); }
std::string toStdString(float f) { return layout(f); }
String toString(double d) { return String(layout(d)); }
String toString(float f) { return String(layout(f)); }
String toString(int32_t v) { return String(std::to_string(v)); }
String toString(int64_t v) { return String(std::to_string(v)); }

String toString(int64_t v, int radix) {
    if (radix < 2 || radix > 36) radix = 10;
    // The longest text is the most negative value in radix 2: a sign and 64 digits, 65 characters.
    // to_chars adds no terminator, so the length comes from r.ptr.
    char buf[80];
    auto r = std::to_chars(buf, buf + sizeof buf, v, radix);
    return String(std::string(buf, r.ptr));
}

double parseDouble(const String& s) {
    if (s.isNull()) throw NullError("string is null");
    std::string t = s.trim().toUtf8();
    std::string orig = t;
    // One trailing type suffix is dropped, so "1.5f" reads as 1.5; the error messages still quote
    // the trimmed text with its suffix.
    if (!t.empty() && (t.back() == 'd' || t.back() == 'D' || t.back() == 'f' || t.back() == 'F')) t.pop_back();
    bool neg = false;
    size_t i = 0;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        neg = t[0] == '-';
        i = 1;
    }
    std::string body = t.substr(i);
    if (body == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (body == "Infinity") return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // The sign was already taken off, since from_chars does not accept '+'. It does accept '-', so
    // without this test "+-1" would pass as a number.
    if (body.empty() || body[0] == '+' || body[0] == '-') throw NumberFormatError("For input string: \"" + orig + "\"");
    double v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    // Parsing must use up the whole body: "1.5x" stops at the 'x' and is rejected.
    if (r.ec == std::errc::invalid_argument || r.ptr != body.data() + body.size())
        throw NumberFormatError("For input string: \"" + orig + "\"");
    return neg ? -v : v;
}

int32_t divide(int32_t a, int32_t b) {
    if (b == 0) throw ArithmeticError("/ by zero");
    // The most negative value divided by -1 does not fit and is undefined in C++; wrapNeg gives
    // that same value back.
    if (b == -1) return wrapNeg(a);
    return a / b;
}

int64_t divide(int64_t a, int64_t b) {
    if (b == 0) throw ArithmeticError("/ by zero");
    if (b == -1) return wrapNeg(a);
    return a / b;
}

int32_t remainder(int32_t a, int32_t b) {
    if (b == 0) throw ArithmeticError("/ by zero");
    // The remainder by -1 is 0 for every a, and returning it here avoids the undefined case of the
    // most negative value.
    if (b == -1) return 0;
    return a % b;
}

int64_t remainder(int64_t a, int64_t b) {
    if (b == 0) throw ArithmeticError("/ by zero");
    if (b == -1) return 0;
    return a % b;
}

int32_t floorMod(int32_t a, int32_t b) {
    int32_t m = remainder(a, b);
    // A nonzero remainder whose sign differs from the divisor's is moved by one divisor: for -7
    // and 3, -1 becomes 2. The signs are opposite, so the addition cannot overflow.
    return (m != 0 && ((m < 0) != (b < 0))) ? m + b : m;
}

int64_t floorMod(int64_t a, int64_t b) {
    int64_t m = remainder(a, b);
    return (m != 0 && ((m < 0) != (b < 0))) ? m + b : m;
}

int32_t floorDiv(int32_t a, int32_t b) {
    int32_t q = divide(a, b);
    // Truncation rounds towards zero, so an inexact quotient of operands with different signs is
    // one too high: -7 / 2 gives -3 and becomes -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int32_t d2i(double d) {
    if (std::isnan(d)) return 0;
    // The limits are tested before the cast, because casting an out-of-range double to an integer
    // is undefined.
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

int64_t d2l(double d) {
    if (std::isnan(d)) return 0;
    // This literal rounds to 2^63 as a double, so every double that passes both tests fits in
    // int64_t.
    if (d >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

}  // namespace vexomir::lang

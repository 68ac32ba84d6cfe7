// toolkit/core/AA_component_helpers.cpp - the number, case and log helpers every component inherits.
#include <cstdio>
#include <iostream>

#include "platform/lang/lang_rules.h"
#include "toolkit/core/AA_component.h"

namespace vexomir {

namespace {
// Turns integers into zero-padded text and text back into integers, changes the case of character
// arrays and writes lines to standard output. Despite their names, parseString and parseChars both
// produce text, through format. The int parsers that take several characters add up digits in 64
// bits and test the int limit before narrowing; a number that is too large leaves as
// NumberFormatError carrying its text. Null is treated differently from one overload to the next,
// so check it before swapping calls.
constexpr int kMaxDigits = 32;

// The decimal text of value zero-padded after the sign to width digits, in a fixed buffer.
std::u16string format(int value, int width) {
    char16_t buf[kMaxDigits + 2];
    // Widened before the sign is dropped: -2147483648 has no positive counterpart in 32 bits.
    int64_t v = value;
    bool neg = v < 0;
    if (neg) v = -v;
    int n = 0;
    char16_t digits[kMaxDigits];
    do {
        // The digits come out lowest first, so they are stacked here and copied in reverse below.
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    // The buffer holds 32 characters with the sign: a wider request is cut to what fits.
    int room = kMaxDigits - (neg ? 1 : 0);
    if (width > room) width = room;
    int len = 0;
    if (neg) buf[len++] = u'-';
    // Width leaves out the sign and never shortens a number: -7 at width 3 gives -007, 1234 gives
    // 1234.
    for (int i = n; i < width; ++i) buf[len++] = u'0';
    while (n > 0) buf[len++] = digits[--n];
    return std::u16string(buf, static_cast<size_t>(len));
}

String textOf(const CharArray& a) { return a.isNull() ? String() : String::fromChars(a); }
}  // namespace

String AA::parseString(int value, int width) { return String(format(value, width)); }

CharArray AA::parseChars(int value, int width) { return String(format(value, width)).toCharArray(); }

int AA::parseInt(char16_t c) {
    if (c < u'0' || c > u'9') throw NumberFormatError("Invalid digit");
    return c - u'0';
}

int AA::parseInt(const String& s) {
    // A null string ends here as 0, whereas the array overload throws on null.
    if (s.isNull()) return 0;
    CharArray a = s.toCharArray();
    return parseInt(a);
}

int AA::parseInt(const CharArray& a) {
    if (a.isNull()) throw NullError("array is null");
    int n = a.length();
    if (n == 0) return 0;
    // Leading zeros count towards this length. Nine decimal digits reach 999999999 at most, so
    // only ten need the range test after the loop.
    if (n >= 11) throw NumberFormatError(textOf(a).toUtf8());
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum = sum * 10 + (int64_t(a[i]) - 48);
    if (n == 10 && sum > 2147483647LL) throw NumberFormatError(textOf(a).toUtf8());
    return static_cast<int>(sum);
}

int AA::parseInt(const CharArray& a, int first, int last) {
    if (a.isNull() || a.length() == 0) return 0;
    int64_t sum = 0;
    // The range includes last: on 2024-05, first 5 and last 6 give 5. With first above last the
    // result is 0.
    for (int i = first; i <= last; ++i) {
        sum = sum * 10 + (int64_t(a[i]) - 48);
        // Beyond 19 digits the sum would leave 64 bits; it is far past the limit already.
        if (sum > 2147483647LL) throw NumberFormatError(textOf(a).toUtf8());
    }
    return static_cast<int>(sum);
}

int64_t AA::parseLong(const CharArray& a) {
    if (a.isNull()) return 0;
    const int64_t max = INT64_MAX;
    int64_t v = 0;
    for (int i = 0; i < a.length(); ++i) {
        int64_t d = int64_t(a[i]) - 48;
        // ten times the value so far, in wrapping 64-bit arithmetic as the test is written
        int64_t tenv = static_cast<int64_t>(static_cast<uint64_t>(v) * 10u);
        if (d > static_cast<int64_t>(static_cast<uint64_t>(max) - static_cast<uint64_t>(tenv)))
            throw NumberFormatError(textOf(a).toUtf8());
        v = tenv + d;
    }
    return v;
}

int64_t AA::parseLong(const CharArray& a, int radix) {
    if (a.isNull()) return 0;
    const int64_t max = INT64_MAX;
    int i = 0;
    bool neg = false;
    if (a.length() > 0 && a[0] == u'-') {
        neg = true;
        i = 1;
    } else if (a.length() > 0 && a[0] == u'+') {
        i = 1;
    }
    int64_t v = 0;
    for (; i < a.length(); ++i) {
        int c = a[i];
        // Letter case matters: A to Z stand for 10 to 35, a to z for 36 to 61. In radix 16, 1F
        // gives 1 * 16 + 15 = 31.
        int64_t d = c >= 'a' ? c - 61 : c >= 'A' ? c - 55 : c - 48;
        int64_t rv = static_cast<int64_t>(static_cast<uint64_t>(v) * static_cast<uint64_t>(radix));
        if (d > static_cast<int64_t>(static_cast<uint64_t>(max) - static_cast<uint64_t>(rv)))
            throw NumberFormatError(textOf(a).toUtf8());
        v = rv + d;
    }
    return neg ? -v : v;
}

CharArray AA::upperNewCopy(const CharArray& a) {
    if (a.isNull()) throw NullError("array is null");
    CharArray r(a.length());
    for (int i = 0; i < a.length(); ++i) r[i] = lang::toUpper(a[i]);
    return r;
}

CharArray AA::lowerNewCopy(const CharArray& a) {
    if (a.isNull()) throw NullError("array is null");
    CharArray r(a.length());
    for (int i = 0; i < a.length(); ++i) r[i] = lang::toLower(a[i]);
    return r;
}

CharArray AA::upperSameCopy(const CharArray& a) {
    if (a.isNull()) throw NullError("array is null");
    // The const reference does not protect the characters: the caller's array is overwritten,
    // where upperNewCopy leaves it alone.
    for (int i = 0; i < a.length(); ++i) a[i] = lang::toUpper(a[i]);
    return a;
}

CharArray AA::lowerSameCopy(const CharArray& a) {
    if (a.isNull()) throw NullError("array is null");
    for (int i = 0; i < a.length(); ++i) a[i] = lang::toLower(a[i]);
    return a;
}

void AA::log(const String& a) { std::cout << (a.isNull() ? std::string("null") : a.toUtf8()) << std::endl; }

void AA::log(const String& a, const String& b) {
    // Null prints as nothing here, while the one-argument form writes the word null.
    std::cout << (a.isNull() ? std::string() : a.toUtf8()) << ' ' << (b.isNull() ? std::string() : b.toUtf8())
              << std::endl;
}

void AA::log(const String& a, int64_t n) {
    std::cout << (a.isNull() ? std::string() : a.toUtf8()) << ' ' << n << std::endl;
}

}  // namespace vexomir

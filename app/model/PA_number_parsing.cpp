// app/model/PA_number_parsing.cpp - the record class's number parsers.
#include "app/model/PA_number_parsing.h"

#include <limits>

#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using vexomir::ArgumentError;
using vexomir::CharArray;
using vexomir::String;

namespace {

[[noreturn]] void tooLarge(const CharArray& a) { throw ArgumentError(String::fromChars(a).toUtf8()); }

// Digit value as the decimal parsers take it: code minus '0', unchecked.
inline uint32_t dv(const char16_t* p, int i) { return static_cast<uint32_t>(p[i]) - 48u; }

// One step of a 64-bit running value, exact: fails when the result passes the largest long.
// Below the smallest long (only reachable with characters below '0') it keeps the low 64 bits.
inline int64_t step(int64_t v, int64_t mul, int64_t d, const CharArray& a) {
    // The product and sum are exact in 128 bits, so the result can be compared with the limit
    // before it is narrowed. With v = 922337203685477580 and mul = 10, d = 7 gives the largest
    // long and passes, while d = 8 throws.
    __int128 r = static_cast<__int128>(v) * mul + d;
    if (r > std::numeric_limits<int64_t>::max()) tooLarge(a);
    return static_cast<int64_t>(static_cast<unsigned __int128>(r));
}

}  // namespace

int32_t PANumbers::parseInt(const String& s) {
    if (s.isNull()) throw vexomir::NullError("string is null");
    return parseInt(s.toCharArray());
}

int32_t PANumbers::parseInt(const CharArray& a) {
    const int n = a.length();
    if (n == 0) return 0;
    const char16_t* p = a.data();
    uint32_t v;
    // Nine digits give at most 999999999, so lengths 1 to 9 are summed in 32 bits with no range
    // check. The arithmetic is unsigned because dv wraps for a character below '0', and the final
    // cast turns the wrapped sum into the negative value. For "-5", dv of '-' is 2^32 - 3; times
    // 10 plus 5 that is 2^32 - 25, returned as -25.
    switch (n) {
        case 1: v = dv(p, 0); break;
        case 2: v = dv(p, 0) * 10u + dv(p, 1); break;
        case 3: v = dv(p, 0) * 100u + dv(p, 1) * 10u + dv(p, 2); break;
        case 4: v = dv(p, 0) * 1000u + dv(p, 1) * 100u + dv(p, 2) * 10u + dv(p, 3); break;
        case 5: v = dv(p, 0) * 10000u + dv(p, 1) * 1000u + dv(p, 2) * 100u + dv(p, 3) * 10u + dv(p, 4); break;
        case 6:
            v = dv(p, 0) * 100000u + dv(p, 1) * 10000u + dv(p, 2) * 1000u + dv(p, 3) * 100u + dv(p, 4) * 10u +
                dv(p, 5);
            break;
        case 7:
            v = dv(p, 0) * 1000000u + dv(p, 1) * 100000u + dv(p, 2) * 10000u + dv(p, 3) * 1000u +
                dv(p, 4) * 100u + dv(p, 5) * 10u + dv(p, 6);
            break;
        case 8:
            v = dv(p, 0) * 10000000u + dv(p, 1) * 1000000u + dv(p, 2) * 100000u + dv(p, 3) * 10000u +
                dv(p, 4) * 1000u + dv(p, 5) * 100u + dv(p, 6) * 10u + dv(p, 7);
            break;
        case 9:
            v = dv(p, 0) * 100000000u + dv(p, 1) * 10000000u + dv(p, 2) * 1000000u + dv(p, 3) * 100000u +
                dv(p, 4) * 10000u + dv(p, 5) * 1000u + dv(p, 6) * 100u + dv(p, 7) * 10u + dv(p, 8);
            break;
        // Ten digits can reach 9999999999, past 32 bits, so the sum runs in 64 bits, which ten
        // characters cannot overflow, and one check at the end is enough: "2147483647" is
        // returned, "2147483648" throws.
        case 10: {
            int64_t s = 0;
            for (int i = 0; i < 10; i++) s = s * 10 + (static_cast<int64_t>(p[i]) - 48);
            if (s > 2147483647LL) tooLarge(a);
            return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(s)));
        }
        // The length alone decides here, so eleven characters fail even when they are leading
        // zeros. tooLarge does not return, so v is set on each path that reaches the return below.
        default: tooLarge(a);
    }
    return static_cast<int32_t>(v);
}

int32_t PANumbers::parseInt(const CharArray& a, int first, int last) {
    if (a.isNull()) throw vexomir::NullError("array is null");
    int64_t v = 0;
    // Both ends are inclusive: for "12345" with first 1 and last 3, v runs 2, 23, 234.
    for (int i = first; i <= last; i++) {
        // The running value is checked at every step so that a long stretch cannot wrap back
        // into range and pass as a small number.
        v = step(v, 10, static_cast<int64_t>(a[i]) - 48, a);
        if (v > 2147483647LL) tooLarge(a);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

int32_t PANumbers::parseInt(char16_t c) {
    if (c < u'0' || c > u'9') throw ArgumentError("Invalid digit");
    return c - u'0';
}

int64_t PANumbers::parseLong(const CharArray& a) {
    const int n = a.length();
    int64_t v = 0;
    for (int i = 0; i < n; i++) v = step(v, 10, static_cast<int64_t>(a[i]) - 48, a);
    return v;
}

int64_t PANumbers::parseLong(const CharArray& a, int radix) {
    const int n = a.length();
    int i = 0;
    bool negative = false;
    // Only the first character can be a sign. A sign alone skips the loop and gives 0.
    if (n > 0 && a[0] == u'-') {
        negative = true;
        i = 1;
    } else if (n > 0 && a[0] == u'+') {
        i = 1;
    }
    int64_t v = 0;
    for (; i < n; i++) {
        char16_t c = a[i];
        // 'a' is 97 and 'A' is 65, so the offsets 61 and 55 give 36 and 10. In radix 62, "1Z" is 1
        // * 62 + 35 = 97.
        int64_t d = c >= u'a' ? c - 61 : (c >= u'A' ? c - 55 : static_cast<int64_t>(c) - 48);
        v = step(v, radix, d, a);
    }
    return negative ? vexomir::lang::wrapNeg(v) : v;
}

String PANumbers::parseString(int32_t v) { return String::valueOf(v); }

}  // namespace stirpola

// toolkit/util/text_order.cpp - the accent fold tables and the column-range comparison.
#include "toolkit/util/text_order.h"

#include <algorithm>
#include <cstdint>

namespace vexomir {

namespace {

// One entry per code unit of its block; '-' marks a unit that stays as it is.
constexpr char kLatin1[] =             // U+00C0 .. U+00FF
    "AAAAAAACEEEEIIII"                 // C0-CF
    "DNOOOOO-OUUUUY--"                 // D0-DF: × Þ ß stay
    "aaaaaaaceeeeiiii"                 // E0-EF
    "dnooooo-ouuuuy-y";                // F0-FF: ÷ þ stay
static_assert(sizeof(kLatin1) == 64 + 1);

constexpr char kExtendedA[] =          // U+0100 .. U+017F
    "AaAaAa"                           // 0100-0105
    "CcCcCcCc"                         // 0106-010D
    "DdDd"                             // 010E-0111
    "EeEeEeEeEe"                       // 0112-011B
    "GgGgGgGg"                         // 011C-0123
    "HhHh"                             // 0124-0127
    "IiIiIiIiIiIi"                     // 0128-0133
    "Jj"                               // 0134-0135
    "Kkk"                              // 0136-0138
    "LlLlLlLlLl"                       // 0139-0142
    "NnNnNn"                           // 0143-0148
    "n"                                // 0149
    "Nn"                               // 014A-014B
    "OoOoOoOo"                         // 014C-0153
    "RrRrRr"                           // 0154-0159
    "SsSsSsSs"                         // 015A-0161
    "TtTtTt"                           // 0162-0167
    "UuUuUuUuUuUu"                     // 0168-0173
    "Ww"                               // 0174-0175
    "YyY"                              // 0176-0178
    "ZzZzZz"                           // 0179-017E
    "s";                               // 017F
static_assert(sizeof(kExtendedA) == 128 + 1);

constexpr char kExtendedB[] =          // U+01C4 .. U+0217
    "DDd" "LLl" "NNn"                  // 01C4-01CC
    "Aa" "Ii" "Oo"                     // 01CD-01D2
    "UuUuUuUuUu"                       // 01D3-01DC
    "e"                                // 01DD
    "AaAaAa"                           // 01DE-01E3
    "GgGg" "Kk" "OoOo"                 // 01E4-01ED
    "zz"                               // 01EE-01EF: the capital too becomes small z
    "j"                                // 01F0
    "DDd" "Gg"                         // 01F1-01F5
    "----"                             // 01F6-01F9 stay
    "AaAa" "Oo"                        // 01FA-01FF
    "AaAa" "EeEe" "IiIi" "OoOo" "RrRr" "UuUu";  // 0200-0217
static_assert(sizeof(kExtendedB) == 84 + 1);

inline char16_t fromTable(const char* table, int index, char16_t c) {
    char f = table[index];
    return f == '-' ? c : static_cast<char16_t>(f);
}

inline char16_t foldAbove7F(char16_t c) { return c > 0x7F ? dropAccents(c) : c; }

}  // namespace

char16_t dropAccents(char16_t c) {
    if (c < 0x00C0) return c;
    if (c <= 0x00FF) return fromTable(kLatin1, c - 0x00C0, c);
    if (c <= 0x017F) return fromTable(kExtendedA, c - 0x0100, c);
    if (c < 0x01C4) return c;
    if (c <= 0x0217) return fromTable(kExtendedB, c - 0x01C4, c);
    return c;
}

int compareCharArrays(const CharArray& a, const CharArray& b, int start, int end, bool ascending) {
    if (a.isNull()) return b.isNull() ? 0 : 1;
    if (b.isNull()) return -1;
    const int la = a.length();
    const int lb = b.length();
    // end + 1 in 64 bits: a caller's end of INT_MAX must not wrap the limit negative.
    const int64_t limit = static_cast<int64_t>(end) + 1;
    const int64_t n = std::min<int64_t>(std::min(la, lb), limit);
    if (start < 0 && start < n) throw IndexError(start);
    const char16_t* pa = a.data();
    const char16_t* pb = b.data();
    for (int64_t i = start; i < n; ++i) {
        const char16_t ca = pa[i];
        const char16_t cb = pb[i];
        if (ca != cb) {
            const bool bGreater = foldAbove7F(cb) > foldAbove7F(ca);
            if (ascending) return bGreater ? -1 : 1;
            return bGreater ? 1 : -1;
        }
    }
    if (n == limit) return 0;
    if (la == lb) return 0;
    const bool aShorter = la < lb;
    if (ascending) return aShorter ? -1 : 1;
    return aShorter ? 1 : -1;
}

}  // namespace vexomir

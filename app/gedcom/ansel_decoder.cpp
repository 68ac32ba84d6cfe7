// app/gedcom/ansel_decoder.cpp - ANSEL tables and the composition of diacritics with their letters.
#include "app/gedcom/ansel_decoder.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/io/text_scan.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

namespace {

// 0xA1-0xC6, then the extensions 0xC7 (eszett), 0xC8 (euro) and 0xCF (eszett, the GEDCOM form).
constexpr char16_t kSpacingA1[] = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE,  // A1-AA
    0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x0020, 0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE,  // AB-B4
    0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0x0020, 0x01A1, 0x01B0, 0x0020,  // B5-BE
    0x0020, 0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1,                  // BF-C6
};

// 0xE0-0xFE; 0xFC and 0xFD are not diacritics.
constexpr char16_t kMarks[] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0331, 0x0326,  // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0000, 0x0000, 0x0313,          // F8-FE
};

// Compositions of one diacritic with a character below U+0180 are looked up once per run:
// ICU's composePair is too slow to ask for every accented letter of a large file.
constexpr int kTableBases = 0x180;
std::array<std::array<char16_t, kTableBases>, 31> gSingle;
std::once_flag gSingleOnce;

void buildSingle() {
    for (int d = 0; d < 31; ++d)
        for (int c = 0; c < kTableBases; ++c)
            gSingle[d][c] = kMarks[d] ? vexomir::lang::composePair(static_cast<char16_t>(c), kMarks[d]) : 0;
}

char16_t compose(char16_t base, uint8_t diacritic) {
    if (base < kTableBases) return gSingle[diacritic - 0xE0][base];
    char16_t m = AnselDecoder::mark(diacritic);
    return m ? vexomir::lang::composePair(base, m) : 0;
}

bool takesDiacritics(char16_t c) { return c > 0x20 && !(c >= 0x7F && c <= 0xA0); }

// Writes `base` with the pending diacritics: composed as far as Unicode allows, in the order of
// marks that leaves fewest over (a+circumflex+acute composes, a+acute+circumflex does not), the
// rest as combining marks behind it. Returns the number of characters written.
int emit(char16_t base, const uint8_t* pend, int np, char16_t* out) {
    if (np == 0) {
        out[0] = base;
        return 1;
    }
    uint8_t order[31];
    std::copy(pend, pend + np, order);
    uint8_t best[31];
    char16_t bestBase = base;
    int bestLeft = np + 1;
    // Orders are only tried for a few marks; beyond that the given order is used as it stands.
    int tries = np <= 4 ? 24 : 1;
    do {
        char16_t c = base;
        uint8_t left[31];
        int nl = 0;
        for (int i = 0; i < np; ++i) {
            char16_t r = nl == 0 ? compose(c, order[i]) : 0;
            if (r) c = r;
            else left[nl++] = order[i];
        }
        if (nl < bestLeft) {
            bestLeft = nl;
            bestBase = c;
            std::copy(left, left + nl, best);
            if (nl == 0) break;
        }
    } while (--tries > 0 && std::next_permutation(order, order + np));
    out[0] = bestBase;
    for (int i = 0; i < bestLeft; ++i) out[1 + i] = AnselDecoder::mark(best[i]);
    return 1 + bestLeft;
}

}  // namespace

char16_t AnselDecoder::spacing(uint8_t b) {
    if (b <= 0xA0) return b;
    if (b <= 0xC6) return kSpacingA1[b - 0xA1];
    if (b == 0xC7 || b == 0xCF) return 0x00DF;
    if (b == 0xC8) return 0x20AC;
    return 0x0020;
}

char16_t AnselDecoder::mark(uint8_t b) { return b >= 0xE0 && b <= 0xFE ? kMarks[b - 0xE0] : 0; }

int AnselDecoder::decodeLine(const uint8_t* in, int n, char16_t* out, int limit, bool* cut) {
    std::call_once(gSingleOnce, buildSingle);
    uint8_t pend[31];  // pending diacritics in ascending byte order, each once
    int np = 0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        uint8_t b = in[i];
        if (b < 0x80 && np == 0) {  // plain ASCII, the bulk of every file, widened as a run
            int run = static_cast<int>(vexomir::text_scan::widenAscii(in + i, static_cast<size_t>(n - i), out + k));
            k += run;
            i += run - 1;
            continue;
        }
        if (isDiacritic(b)) {
            int j = 0;
            while (j < np && pend[j] < b) ++j;
            if (j == np || pend[j] != b) {
                std::copy_backward(pend + j, pend + np, pend + np + 1);
                pend[j] = b;
                ++np;
            }
            continue;
        }
        char16_t c = spacing(b);
        if (np > 0 && takesDiacritics(c)) k += emit(c, pend, np, out + k);
        else out[k++] = c;
        np = 0;
    }
    if (cut) *cut = k > limit;
    return std::min(k, limit);
}

}  // namespace stirpola

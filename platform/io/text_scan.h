// platform/io/text_scan.h - bulk scans of text buffers: line ends, doubled characters, ASCII runs widened to
// UTF-16.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// Free functions over raw buffers, eight or sixteen elements at a time where the processor has
/// vector instructions, one at a time otherwise, with the same result either way. They read only
/// inside the range they are given and keep no state; any thread may call them.
namespace vexomir::text_scan {

/// The first CR or LF in [p, e), or e.
inline const char16_t* findLineEnd(const char16_t* p, const char16_t* e) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    while (e - p >= 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (m) return p + (__builtin_ctz(static_cast<unsigned>(m)) >> 1);
        p += 8;
    }
#endif
    while (p < e && *p != '\r' && *p != '\n') ++p;
    return p;
}

/// The first CR or LF in [p, e), or e.
inline const uint8_t* findLineEnd(const uint8_t* p, const uint8_t* e) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (e - p >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (m) return p + __builtin_ctz(static_cast<unsigned>(m));
        p += 16;
    }
#endif
    while (p < e && *p != '\r' && *p != '\n') ++p;
    return p;
}

/// True when two `c` stand side by side somewhere in p[0, n).
inline bool hasPair(const char16_t* p, size_t n, char16_t c) {
#if defined(__SSE2__)
    if (n >= 9) {
        const __m128i cc = _mm_set1_epi16(static_cast<short>(c));
        auto pairAt = [&](size_t i) {
            __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), cc);
            __m128i b = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1)), cc);
            return _mm_movemask_epi8(_mm_and_si128(a, b)) != 0;
        };
        for (size_t i = 0; i + 9 <= n; i += 8)
            if (pairAt(i)) return true;
        return pairAt(n - 9);  // the last pairs, overlapping the ones looked at
    }
#endif
    // Every pair covers an odd position: look there, then beside it.
    for (size_t i = 1; i < n; i += 2)
        if (p[i] == c && (p[i - 1] == c || (i + 1 < n && p[i + 1] == c))) return true;
    return false;
}

/// Widens the leading run of bytes below 0x80 of in[0, n) into out and returns its length k:
/// out[0, k) then holds those bytes as characters. out must have room for n characters; the
/// elements out[k, n) may be overwritten with other values.
inline size_t widenAscii(const uint8_t* in, size_t n, char16_t* out) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
        int m = _mm_movemask_epi8(v);
        if (m) return i + __builtin_ctz(static_cast<unsigned>(m));
    }
#else
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        __builtin_memcpy(&w, in + i, 8);
        if (w & 0x8080808080808080ull) break;
        for (int j = 0; j < 8; ++j) out[i + j] = in[i + j];
    }
#endif
    for (; i < n && in[i] < 0x80; ++i) out[i] = in[i];
    return i;
}

/// Narrows the leading run of characters below U+0080 of in[0, n) into out and returns its
/// length k: out[0, k) then holds those characters as bytes. out must have room for n bytes; the
/// elements out[k, n) may be overwritten with other values.
inline size_t narrowAscii(const char16_t* in, size_t n, char* out) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        __m128i t = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(t, zero)) != 0xFFFF) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < n && in[i] < 0x80; ++i) out[i] = static_cast<char>(in[i]);
    return i;
}

/// A 32-bit hash of the characters of `text`, four at a time, never 0 (tables may keep 0 for a
/// free slot). Equal texts hash alike on every run; the value is no part of any file.
inline uint32_t hashChars(std::u16string_view text) {
    const char16_t* p = text.data();
    size_t n = text.size();
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (n * 0xC2B2AE3D27D4EB4Full);
    for (; n >= 4; n -= 4, p += 4) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    if (n) {
        uint64_t w = 0;
        std::memcpy(&w, p, n * sizeof(char16_t));
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    }
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    uint32_t r = static_cast<uint32_t>(h);
    return r ? r : 1;
}

/// True when the two texts hold the same characters (compared as bytes, in bulk).
inline bool sameChars(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

}  // namespace vexomir::text_scan

// platform/io/charset.cpp - UTF-8, ASCII, 16-bit and single-byte code page converters.
#include "platform/io/charset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

namespace vexomir {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// windows-1252 0x80..0x9F; the five unassigned bytes decode to U+FFFD.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// IBM PC code page 437, 0x80..0xFF.
// clang-format off
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// clang-format on

// ---- UTF-8 ----

// Malformed input is replaced by one U+FFFD per maximal ill-formed subpart, the usual practice,
// so a stray byte never swallows the valid characters after it. Runs of ASCII are widened in
// bulk; every other byte goes through the state machine, so the result is that of one byte at a
// time. No more characters than bytes come out of a call, but for one: a sequence begun in an
// earlier call can give two characters for one byte here.
class Utf8Decoder : public CharDecoder {
public:
    size_t decodeTo(const uint8_t* in, size_t n, char16_t* out) override {
        char16_t* o = out;
        size_t i = 0;
        while (i < n) {
            if (need_ == 0 && in[i] < 0x80) {
                size_t k = text_scan::widenAscii(in + i, n - i, o);
                i += k;
                o += k;
                if (i >= n) break;
            }
            o = take(in[i++], o);
        }
        return static_cast<size_t>(o - out);
    }
    size_t maxChars(size_t n) const override { return need_ > 0 ? n + 1 : n; }
    size_t bytesFitting(size_t room) const override { return need_ == 0 ? room : room > 0 ? room - 1 : 0; }
    void finish(std::u16string& out) override {
        if (need_ > 0) out.push_back(kReplacement);
        need_ = 0;
    }

private:
    char16_t* take(uint8_t b, char16_t* o) {
        if (need_ > 0) {
            if (b >= lo_ && b <= hi_) {
                cp_ = (cp_ << 6) | (b & 0x3F);
                lo_ = 0x80, hi_ = 0xBF;
                if (--need_ == 0) o = emit(o);
                return o;
            }
            *o++ = kReplacement;  // the broken prefix; b starts afresh
            need_ = 0;
        }
        if (b < 0x80) {
            *o++ = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            start(b & 0x1F, 1, 0x80, 0xBF);
        } else if (b >= 0xE0 && b <= 0xEF) {
            start(b & 0x0F, 2, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
        } else if (b >= 0xF0 && b <= 0xF4) {
            start(b & 0x07, 3, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
        } else {
            *o++ = kReplacement;
        }
        return o;
    }
    void start(uint32_t bits, int need, uint8_t lo, uint8_t hi) {
        cp_ = bits, need_ = need, lo_ = lo, hi_ = hi;
    }
    char16_t* emit(char16_t* o) {
        if (cp_ >= 0x10000) {
            uint32_t v = cp_ - 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (v >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(cp_);
        }
        return o;
    }

    uint32_t cp_ = 0;
    int need_ = 0;
    uint8_t lo_ = 0x80, hi_ = 0xBF;
};

// Shared surrogate handling of the encoders: pairs become code points, lone halves '?'.
class CodePointEncoder : public CharEncoder {
public:
    void encode(const char16_t* in, size_t n, std::string& out) override {
        for (size_t i = 0; i < n; ++i) {
            char16_t c = in[i];
            if (high_) {
                char16_t h = high_;
                high_ = 0;
                if (c >= 0xDC00 && c <= 0xDFFF) {
                    put(0x10000 + ((static_cast<uint32_t>(h) - 0xD800) << 10) + (c - 0xDC00), out);
                    continue;
                }
                out.push_back('?');
            }
            if (c >= 0xD800 && c <= 0xDBFF)
                high_ = c;
            else if (c >= 0xDC00 && c <= 0xDFFF)
                out.push_back('?');
            else
                put(c, out);
        }
    }
    void finish(std::string& out) override {
        if (high_) out.push_back('?');
        high_ = 0;
    }

protected:
    virtual void put(uint32_t cp, std::string& out) = 0;
    bool pendingHigh() const { return high_ != 0; }

private:
    char16_t high_ = 0;
};

/// The end of the run of ASCII characters in[from..n).
size_t asciiEnd(const char16_t* in, size_t from, size_t n) {
    size_t j = from;
#if defined(__SSE2__)
    // Eight characters at a time while none of them is past ASCII.
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80)), zero = _mm_setzero_si128();
    for (; j + 8 <= n; j += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) != 0xFFFF) break;
    }
#else
    for (uint64_t w; j + 4 <= n; j += 4) {
        std::memcpy(&w, in + j, sizeof w);
        if (w & 0xFF80FF80FF80FF80ull) break;
    }
#endif
    while (j < n && in[j] < 0x80) ++j;
    return j;
}

/// n ASCII characters as their bytes.
void narrowAscii(const char16_t* in, size_t n, char* o) {
    size_t k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= n; k += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + k), _mm_packus_epi16(a, b));
    }
#endif
    for (; k < n; ++k) o[k] = static_cast<char>(in[k]);
}

class Utf8Encoder : public CodePointEncoder {
public:
    // Runs of ASCII go out in one step; everything else one code point at a time.
    void encode(const char16_t* in, size_t n, std::string& out) override {
        size_t i = 0;
        while (i < n) {
            size_t j = i;
            if (!pendingHigh()) {
                j = asciiEnd(in, j, n);
            }
            if (j == i) {
                CodePointEncoder::encode(in + i, 1, out);
                ++i;
                continue;
            }
            size_t at = out.size();
            out.resize(at + (j - i));
            char* o = out.data() + at;
            narrowAscii(in + i, j - i, o);
            i = j;
        }
    }

private:
    void put(uint32_t cp, std::string& out) override {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
};

// ---- 16-bit ----

class Utf16Decoder : public CharDecoder {
public:
    enum class Order { FromMark, Big, Little };
    explicit Utf16Decoder(Order order) : order_(order), big_(order != Order::Little) {}

    size_t decodeTo(const uint8_t* in, size_t n, char16_t* out) override {
        char16_t* o = out;
        size_t i = 0;
        // A byte kept from the last call, and the mark at the start, one byte at a time.
        for (; i < n && (havePending_ || (order_ == Order::FromMark && first_)); ++i) {
            if (!havePending_) {
                pending_ = in[i];
                havePending_ = true;
                continue;
            }
            havePending_ = false;
            char16_t c = big_ ? static_cast<char16_t>((pending_ << 8) | in[i])
                              : static_cast<char16_t>((in[i] << 8) | pending_);
            if (order_ == Order::FromMark && first_) {
                first_ = false;
                if (c == 0xFEFF) continue;
                if (c == 0xFFFE) {
                    big_ = false;
                    continue;
                }
            }
            first_ = false;
            *o++ = c;
        }
        // Then whole pairs.
        if (big_)
            for (; i + 1 < n; i += 2) *o++ = static_cast<char16_t>((in[i] << 8) | in[i + 1]);
        else
            for (; i + 1 < n; i += 2) *o++ = static_cast<char16_t>((in[i + 1] << 8) | in[i]);
        if (i < n) {
            pending_ = in[i];
            havePending_ = true;
        }
        return static_cast<size_t>(o - out);
    }
    size_t maxChars(size_t n) const override { return (n + (havePending_ ? 1 : 0)) / 2; }
    size_t bytesFitting(size_t room) const override { return room > 0 ? 2 * room - (havePending_ ? 1 : 0) : 0; }
    void finish(std::u16string& out) override {
        if (havePending_) out.push_back(kReplacement);
        havePending_ = false;
    }

private:
    Order order_;
    bool big_;
    bool first_ = true;
    bool havePending_ = false;
    uint8_t pending_ = 0;
};

class Utf16Encoder : public CharEncoder {
public:
    Utf16Encoder(bool big, bool mark) : big_(big), mark_(mark) {}
    void encode(const char16_t* in, size_t n, std::string& out) override {
        if (mark_) {
            put(0xFEFF, out);
            mark_ = false;
        }
        for (size_t i = 0; i < n; ++i) put(in[i], out);
    }
    void finish(std::string&) override {}

private:
    void put(char16_t c, std::string& out) {
        char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out.push_back(big_ ? hi : lo);
        out.push_back(big_ ? lo : hi);
    }
    bool big_;
    bool mark_;
};

// ---- single-byte: ASCII and the code pages ----

class SingleByteDecoder : public CharDecoder {
public:
    /// `high` maps bytes 0x80 .. 0x80+count-1; bytes above that equal Latin-1; null maps every
    /// byte above 0x7F to U+FFFD (ASCII).
    SingleByteDecoder(const char16_t* high, int count) {
        for (int b = 0; b < 0x100; ++b) {
            if (b < 0x80)
                table_[b] = static_cast<char16_t>(b);
            else if (!high)
                table_[b] = kReplacement;
            else if (b - 0x80 < count)
                table_[b] = high[b - 0x80];
            else
                table_[b] = static_cast<char16_t>(b);
        }
    }
    size_t decodeTo(const uint8_t* in, size_t n, char16_t* out) override {
        size_t i = 0;
        while (i < n) {
            if (in[i] < 0x80) {
                i += text_scan::widenAscii(in + i, n - i, out + i);
                if (i >= n) break;
            }
            out[i] = table_[in[i]];
            ++i;
        }
        return n;
    }
    size_t maxChars(size_t n) const override { return n; }
    size_t bytesFitting(size_t room) const override { return room; }
    void finish(std::u16string&) override {}

private:
    std::array<char16_t, 256> table_;
};

class SingleByteEncoder : public CodePointEncoder {
public:
    explicit SingleByteEncoder(Charset::Kind kind) : kind_(kind) {}

private:
    void put(uint32_t cp, std::string& out) override {
        out.push_back(static_cast<char>(map(cp)));
    }
    uint8_t map(uint32_t cp) const {
        if (cp < 0x80) return static_cast<uint8_t>(cp);
        switch (kind_) {
            case Charset::Kind::Cp1252:
                if (cp >= 0xA0 && cp <= 0xFF) return static_cast<uint8_t>(cp);
                for (int i = 0; i < 32; ++i)
                    if (kCp1252High[i] == cp && cp != kReplacement) return static_cast<uint8_t>(0x80 + i);
                return '?';
            case Charset::Kind::Cp437:
                for (int i = 0; i < 128; ++i)
                    if (kCp437High[i] == cp) return static_cast<uint8_t>(0x80 + i);
                return '?';
            default:
                return '?';
        }
    }
    Charset::Kind kind_;
};

const Charset kUtf8(Charset::Kind::Utf8, "UTF8");
const Charset kAscii(Charset::Kind::Ascii, "ASCII");
const Charset kUnicode(Charset::Kind::Utf16Marked, "Unicode");
const Charset kUnicodeBig(Charset::Kind::Utf16Big, "UnicodeBig");
const Charset kUnicodeLittle(Charset::Kind::Utf16Little, "UnicodeLittle");
const Charset kCp1252(Charset::Kind::Cp1252, "Cp1252");
const Charset kCp437(Charset::Kind::Cp437, "Cp437");

std::string lowered(const String& name) {
    std::string s = name.toUtf8();
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const Charset* Charset::forName(const String& name) {
    if (name.isNull()) return nullptr;
    struct Alias {
        const char* name;
        const Charset* charset;
    };
    static const Alias aliases[] = {
        {"utf8", &kUtf8},           {"utf-8", &kUtf8},
        {"ascii", &kAscii},         {"us-ascii", &kAscii},
        {"unicode", &kUnicode},     {"utf-16", &kUnicode},
        {"unicodebig", &kUnicodeBig}, {"unicodebigunmarked", &kUnicodeBig}, {"utf-16be", &kUnicodeBig},
        {"unicodelittle", &kUnicodeLittle}, {"unicodelittleunmarked", &kUnicodeLittle},
        {"utf-16le", &kUnicodeLittle},
        {"cp1252", &kCp1252},       {"windows-1252", &kCp1252},
        {"cp437", &kCp437},         {"ibm437", &kCp437},  {"437", &kCp437},
    };
    std::string key = lowered(name);
    for (const Alias& a : aliases)
        if (key == a.name) return a.charset;
    return nullptr;
}

const Charset& Charset::require(const String& name) {
    const Charset* c = forName(name);
    if (!c) throw EncodingError(name.isNull() ? std::string("null") : name.toUtf8());
    return *c;
}

const Charset& Charset::defaultCharset() { return kCp1252; }

std::unique_ptr<CharDecoder> Charset::newDecoder() const {
    switch (kind_) {
        case Kind::Utf8: return std::make_unique<Utf8Decoder>();
        case Kind::Ascii: return std::make_unique<SingleByteDecoder>(nullptr, 0);
        case Kind::Utf16Marked: return std::make_unique<Utf16Decoder>(Utf16Decoder::Order::FromMark);
        case Kind::Utf16Big: return std::make_unique<Utf16Decoder>(Utf16Decoder::Order::Big);
        case Kind::Utf16Little: return std::make_unique<Utf16Decoder>(Utf16Decoder::Order::Little);
        case Kind::Cp1252: return std::make_unique<SingleByteDecoder>(kCp1252High.data(), 32);
        case Kind::Cp437: return std::make_unique<SingleByteDecoder>(kCp437High.data(), 128);
    }
    return nullptr;
}

std::unique_ptr<CharEncoder> Charset::newEncoder() const {
    switch (kind_) {
        case Kind::Utf8: return std::make_unique<Utf8Encoder>();
        case Kind::Utf16Marked: return std::make_unique<Utf16Encoder>(true, true);
        case Kind::Utf16Big: return std::make_unique<Utf16Encoder>(true, false);
        case Kind::Utf16Little: return std::make_unique<Utf16Encoder>(false, false);
        case Kind::Ascii:
        case Kind::Cp1252:
        case Kind::Cp437: return std::make_unique<SingleByteEncoder>(kind_);
    }
    return nullptr;
}

void CharDecoder::decode(const uint8_t* in, size_t n, std::u16string& out) {
    size_t old = out.size();
    out.resize(old + maxChars(n));
    out.resize(old + decodeTo(in, n, out.data() + old));
}

std::u16string Charset::decode(const uint8_t* in, size_t n) const {
    std::u16string out;
    auto d = newDecoder();
    d->decode(in, n, out);
    d->finish(out);
    return out;
}

std::string Charset::encode(std::u16string_view text) const {
    std::string out;
    auto e = newEncoder();
    e->encode(text.data(), text.size(), out);
    e->finish(out);
    return out;
}

}  // namespace vexomir

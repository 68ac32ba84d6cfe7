// tests/platform/io/charset_test.cpp - every named encoding both ways, malformed and unmappable input.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/io/charset.h"

using namespace vexomir;

namespace {
std::string hex(const std::string& b) {
    static const char* d = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : b) s += std::string{d[c >> 4], d[c & 15], ' '};
    return s;
}
}  // namespace

TEST(Charset, EachEncodingRoundTrips) {
    struct Case { const char* name; const char16_t* text; std::string bytes; } cases[] = {
        {"UTF8", u"A\u00E9\u20AC\U0001F600", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"ASCII", u"Az~", "Az~"},
        {"Unicode", u"A\u00E9", std::string("\xFE\xFF\0A\0\xE9", 6)},
        {"UnicodeBig", u"A\u20AC", std::string("\0A\x20\xAC", 4)},
        {"UnicodeLittle", u"A\u20AC", std::string("A\0\xAC\x20", 4)},
        {"Cp1252", u"\u20AC\u00E9\u0178\u201D", "\x80\xE9\x9F\x94"},
        {"Cp437", u"\u00C7\u00E9\u03A3\u2588\u00A0", "\x80\x82\xE4\xDB\xFF"},
    };
    for (const auto& c : cases) {
        const Charset& cs = Charset::require(String(c.name));
        EXPECT_EQ(cs.name(), std::string(c.name));
        EXPECT_EQ(hex(cs.encode(c.text)), hex(c.bytes)) << c.name;
        EXPECT_EQ(cs.decode(c.bytes), std::u16string(c.text)) << c.name;
    }
}

TEST(Charset, CodePageTablesCoverTheHighHalf) {
    std::string high;
    for (int b = 0x80; b < 0x100; ++b) high.push_back(static_cast<char>(b));
    EXPECT_EQ(Charset::require(String("Cp437")).decode(high),
              utf8ToUtf16("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                          "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"));
    std::u16string w = Charset::require(String("Cp1252")).decode(high.substr(0, 32));
    EXPECT_EQ(w, utf8ToUtf16("€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ"));
    EXPECT_EQ(Charset::require(String("Cp1252")).decode("\xA0\xFF"), u"\u00A0\u00FF");
    // Every mapped byte encodes back to itself.
    for (const char* name : {"Cp437", "Cp1252"}) {
        const Charset& cs = Charset::require(String(name));
        for (int b = 0; b < 0x100; ++b) {
            std::string one(1, static_cast<char>(b));
            std::u16string text = cs.decode(one);
            if (text != u"\uFFFD") {
                EXPECT_EQ(cs.encode(text), one) << name << " " << b;
            }
        }
    }
}

TEST(Charset, MalformedUtf8BecomesReplacementCharacters) {
    struct Case { std::string bytes; const char16_t* text; } cases[] = {
        {"\x80", u"\uFFFD"},
        {"A\xC3", u"A\uFFFD"},                         // cut off at the end
        {"\xE2\x82" "A", u"\uFFFDA"},                  // cut off before a valid character
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                 // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xFF" "b", u"\uFFFDb"},
        {"\xEF\xBB\xBFx", u"\uFEFFx"},                 // the mark is kept as a character
    };
    const Charset& utf8 = Charset::require(String("UTF8"));
    for (const auto& c : cases) {
        EXPECT_EQ(utf8.decode(c.bytes), std::u16string(c.text)) << hex(c.bytes);
        // Fed one byte at a time, the decoder gives the same text.
        auto d = utf8.newDecoder();
        std::u16string out;
        for (char b : c.bytes) {
            uint8_t u = static_cast<uint8_t>(b);
            d->decode(&u, 1, out);
        }
        d->finish(out);
        EXPECT_EQ(out, std::u16string(c.text)) << hex(c.bytes);
    }
    EXPECT_EQ(Charset::require(String("ASCII")).decode("a\xE9"), u"a\uFFFD");
    EXPECT_EQ(Charset::require(String("UnicodeBig")).decode(std::string("\0A\0", 3)), u"A\uFFFD");
}

TEST(Charset, SixteenBitByteOrder) {
    const Charset& marked = Charset::require(String("Unicode"));
    EXPECT_EQ(marked.decode(std::string("\xFF\xFE" "A\0", 4)), u"A");
    EXPECT_EQ(marked.decode(std::string("\xFE\xFF\0A", 4)), u"A");
    EXPECT_EQ(marked.decode(std::string("\0A", 2)), u"A");  // no mark: big-endian
    EXPECT_EQ(Charset::require(String("UnicodeLittle")).decode(std::string("\xFF\xFE", 2)), u"\uFEFF");
}

TEST(Charset, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Charset::require(String("ASCII")).encode(u"a\u00E9"), "a?");
    EXPECT_EQ(Charset::require(String("Cp1252")).encode(u"\u03A3\uFFFD"), "??");
    EXPECT_EQ(Charset::require(String("Cp437")).encode(u"\u20AC"), "?");
    EXPECT_EQ(Charset::require(String("UTF8")).encode(u"a\xD800" "b\xDC00"), "a?b?");
    // A pair split between two calls is still one character.
    auto e = Charset::require(String("UTF8")).newEncoder();
    std::string out;
    char16_t hi = 0xD83D, lo = 0xDE00;
    e->encode(&hi, 1, out);
    e->encode(&lo, 1, out);
    e->finish(out);
    EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

TEST(Charset, NamesAndAliases) {
    struct Case { const char* alias; const char* name; } cases[] = {
        {"utf-8", "UTF8"}, {"US-ASCII", "ASCII"}, {"UTF-16", "Unicode"}, {"UTF-16BE", "UnicodeBig"},
        {"unicodelittle", "UnicodeLittle"}, {"windows-1252", "Cp1252"}, {"IBM437", "Cp437"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Charset::forName(String(c.alias))->name(), c.name);
    EXPECT_EQ(Charset::forName(String("EBCDIC")), nullptr);
    EXPECT_EQ(Charset::forName(String()), nullptr);
    EXPECT_THROW(Charset::require(String("ANSEL")), EncodingError);
    EXPECT_STREQ(Charset::defaultCharset().name(), "Cp1252");
}

// The decoders widen ASCII runs in bulk: fed a whole text at once, one byte at a time or in
// pieces of odd sizes, every decoder gives the same characters, malformed input included, and
// never more than it announces.
TEST(Charset, BulkDecodingMatchesByteByByteDecoding) {
    std::string text;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    const std::string pieces[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xC3",
                                  "\xE2\x82", "\xF0\x9F\x98", "\xFF", "\xED\xA0\x80", "\r\n"};
    while (text.size() < 20000) {
        int run = static_cast<int>(next() % 40);
        for (int i = 0; i < run; ++i) text.push_back(static_cast<char>(0x20 + next() % 0x5F));
        text += pieces[next() % 10];
    }
    for (const char* name : {"UTF8", "ASCII", "Cp1252", "Cp437", "Unicode", "UnicodeLittle"}) {
        const Charset& cs = Charset::require(String(name));
        const auto* in = reinterpret_cast<const uint8_t*>(text.data());
        std::u16string bytewise;
        auto d = cs.newDecoder();
        for (size_t i = 0; i < text.size(); ++i) d->decode(in + i, 1, bytewise);
        d->finish(bytewise);
        EXPECT_EQ(cs.decode(text), bytewise) << name;

        std::u16string pieced;
        d = cs.newDecoder();
        std::vector<char16_t> room;
        for (size_t i = 0, k = 0; i < text.size(); i += k) {
            k = std::min<size_t>(text.size() - i, 1 + next() % 70);
            size_t most = d->maxChars(k);  // in the state before the call
            room.assign(most, u'\0');
            size_t got = d->decodeTo(in + i, k, room.data());
            ASSERT_LE(got, most) << name;
            pieced.append(room.data(), got);
        }
        d->finish(pieced);
        EXPECT_EQ(pieced, bytewise) << name;
        EXPECT_LE(d->maxChars(d->bytesFitting(100)), 100u) << name;
        d = cs.newDecoder();
        const uint8_t lead = 0xC3;  // kept back by the UTF-8 and 16-bit decoders
        char16_t one[2];
        d->decodeTo(&lead, 1, one);
        EXPECT_LE(d->maxChars(d->bytesFitting(100)), 100u) << name;
    }
}

// The UTF-8 encoder takes ASCII runs several characters a step (looked at eight, copied sixteen
// at a time): whole, one character at a time or in pieces of odd sizes, a text of short and longer
// runs between other characters (surrogate pairs, lone halves, a pair split between two pieces)
// encodes alike.
TEST(Charset, BulkUtf8EncodingMatchesCharacterByCharacterEncoding) {
    uint32_t seed = 54321;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    const std::u16string others[] = {u"\u00E9", u"\u20AC", u"\U0001F600", std::u16string(1, char16_t(0xD800)),
                                     std::u16string(1, char16_t(0xDC00)), u"\u007F\u0080"};
    std::u16string text;
    while (text.size() < 20000) {
        int run = static_cast<int>(next() % (next() % 2 ? 11 : 41));
        for (int i = 0; i < run; ++i) text.push_back(static_cast<char16_t>(next() % 0x80));
        text += others[next() % 6];
    }
    const Charset& cs = Charset::require(String("UTF8"));
    std::string charwise;
    auto e = cs.newEncoder();
    for (char16_t c : text) e->encode(&c, 1, charwise);
    e->finish(charwise);
    EXPECT_EQ(cs.encode(text), charwise);
    std::string pieced;
    e = cs.newEncoder();
    for (size_t i = 0, k = 0; i < text.size(); i += k) {
        k = std::min<size_t>(text.size() - i, 1 + next() % 13);
        e->encode(text.data() + i, k, pieced);
    }
    e->finish(pieced);
    EXPECT_EQ(pieced, charwise);
}

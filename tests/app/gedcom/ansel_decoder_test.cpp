// tests/app/gedcom/ansel_decoder_test.cpp - ANSEL bytes to precomposed text.
#include "app/gedcom/ansel_decoder.h"

#include <gtest/gtest.h>

#include <string>

using stirpola::AnselDecoder;

namespace {

std::u16string decode(const std::string& in, bool* cut = nullptr) {
    std::u16string out(in.size() + 1, u'\0');
    int n = AnselDecoder::decodeLine(reinterpret_cast<const uint8_t*>(in.data()), static_cast<int>(in.size()), out.data(),
                                     AnselDecoder::MAX_LINE, cut);
    out.resize(n);
    return out;
}

}  // namespace

TEST(AnselDecoder, LettersSignsAndDiacritics) {
    struct Case {
        std::string in;
        std::u16string expect;
    } cases[] = {
        {"abc XYZ 09", u"abc XYZ 09"},
        {"x\xa5", u"x\u00c6"},                        // spacing letters at the end of a line are kept
        {"\xb2\xa1\xb1\xb8\xc3\xb9", u"\u00f8\u0141\u0142\u0131\u00a9\u00a3"},
        {"\xe2" "e", u"\u00e9"},                       // acute e
        {"\xe8" "A", u"\u00c4"},                       // diaeresis A
        {"\xe3j", u"\u0135"},                          // circumflex j, one character
        {"\xe2\xe3" "a", u"\u1ea5"},                  // two diacritics in either order
        {"\xe3\xe2" "a", u"\u1ea5"},
        {"\xe2\xe2" "A", u"\u00c1"},                  // a diacritic given twice counts once
        {"\xe5\xe7" "A", u"\u01e0"},                  // macron and dot above
        {"\xe6\xf2" "a", u"\u1eb7"},                  // breve and dot below
        {"\xe2\xa5", u"\u01fc"},                      // acute AE
        {"\xf6h", u"\u1e96"},                         // underscore h: h with line below
        {"\xe1n", u"\u01f9"},                         // grave n: Unicode has it, so it is kept
        {"\xe2\xe3\xe4" "A", u"\u1ea4\u0303"},        // what does not compose follows as a mark
        {"\xeb" "t\xec" "s", u"t\ufe20s\ufe21"},      // ligature halves compose with nothing
        {"\xe2\xa2", u"\u01fe"},                      // acute O with stroke
        {"\xe2 A", u" A"},                            // dropped at a blank
        {"\xe2\x31", u"1\u0301"},
        {"a\xe2", u"a"},                              // dropped at the end of the line
        {"\xae", u"\u02bc"},
        {"\xc7\xcf\xc8", u"\u00df\u00df\u20ac"},      // eszett (both codes) and euro
        {"\xbe\xc9\xfc\xfd\xff", u"     "},
        {"\x9a\xa0", u"\u009a\u00a0"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.in), c.expect) << testing::PrintToString(c.in);
}

TEST(AnselDecoder, CutsLongLines) {
    bool cut = false;
    EXPECT_EQ(decode(std::string(300, 'a'), &cut), std::u16string(255, u'a'));
    EXPECT_TRUE(cut);
    std::string accented;
    for (int i = 0; i < 200; ++i) accented += "\xe2" "e";
    EXPECT_EQ(decode(accented, &cut), std::u16string(200, u'\u00e9'));
    EXPECT_FALSE(cut);
}

// One diacritic before a letter. The rows list the letters each diacritic composes with in the
// file format's own table; beyond them the decoder also composes every pair Unicode has a
// precomposed letter for, so the mark is kept (grave N gives U+01F8). The pairs outside the
// table that compose are exactly `extra`; every other pair outside it gives the letter alone.
TEST(AnselDecoder, OneDiacriticComposesWhereUnicodeHasTheLetter) {
    struct Row {
        uint8_t diacritic;
        const char* letters;  // '[' stands for AE (0xA5), ']' for ae (0xB5)
    } table[] = {
        {0xE0, "AEIOUYaeiouy"},
        {0xE1, "AEIOUWYaeiouwy"},
        {0xE2, "ACEGIKLMNOPRSUWYZacegiklmnoprsuwyz[]"},
        {0xE3, "ACEGHIJOSUWYZaceghijosuwyz"},
        {0xE4, "AEINOUVYaeinouvy"},
        {0xE5, "AEGIOUaegiou[]"},
        {0xE6, "AEGIOUaegiou"},
        {0xE7, "BCDEFGHIMNPRSTWXYZbcdefghmnprstwxyz"},
        {0xE8, "AEHIOUWXYaehiotuwxy"},
        {0xE9, "ACDEGIKLNORSTUZacdegijklnorstuz"},
        {0xEA, "AUauwy"},
        {0xEE, "OUou"},
        {0xF0, "CDGHKLNRSTcdghklnrst"},
        {0xF1, "AEIOUaeiou"},
        {0xF2, "ABDEHIKLMNORSTUVWYZabdehiklmnorstuvwyz"},
        {0xF3, "Uu"},
        {0xF4, "Aa"},
        {0xF6, "BDKLNRTZbdhklnrtz"},
    };
    auto byteOf = [](char c) {
        return c == '[' ? uint8_t{0xA5} : c == ']' ? uint8_t{0xB5} : static_cast<uint8_t>(c);
    };
    std::string extra;
    for (int d = 0xE0; d <= 0xFE; ++d) {
        if (!AnselDecoder::isDiacritic(static_cast<uint8_t>(d))) continue;
        std::string listed;
        for (const Row& r : table)
            if (r.diacritic == d) listed = r.letters;
        for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz[]")) {
            uint8_t b = byteOf(c);
            std::u16string got = decode(std::string{static_cast<char>(d), static_cast<char>(b)});
            char16_t letter = AnselDecoder::spacing(b);
            if (listed.find(c) != std::string::npos) {
                EXPECT_EQ(got.size(), 1u) << std::hex << d << " " << c;
                EXPECT_NE(got[0], letter) << std::hex << d << " " << c;
            } else if (got.size() == 1 && got[0] != letter) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%02X%c=%04X ", d, c, static_cast<unsigned>(got[0]));
                extra += buf;
            } else {
                EXPECT_EQ(got, (std::u16string{letter, AnselDecoder::mark(static_cast<uint8_t>(d))}))
                    << std::hex << d << " " << c << ": the mark follows the letter";
            }
        }
    }
    EXPECT_EQ(extra,
              "E1N=01F8 E1n=01F9 "                    // grave
              "E5Y=0232 E5y=0233 "                    // macron
              "E7A=0226 E7O=022E E7a=0227 E7o=022F "  // dot above
              "E9H=021E E9h=021F "                    // caron
              "F0E=0228 F0e=0229 "                    // cedilla
              "F7S=0218 F7T=021A F7s=0219 F7t=021B "  // left hook (comma below)
              "F9H=1E2A F9h=1E2B ");                  // half circle below (breve below)
}

// ASCII runs are widened in bulk: runs of every length around accented letters, a diacritic
// right at a run's end included, come out as they went in.
TEST(AnselDecoder, AsciiRunsOfEveryLengthAroundAccents) {
    for (int len = 0; len <= 40; ++len) {
        std::string run;
        std::u16string wide;
        for (int i = 0; i < len; ++i) {
            run.push_back(static_cast<char>('a' + i % 26));
            wide.push_back(static_cast<char16_t>('a' + i % 26));
        }
        EXPECT_EQ(decode(run + "\xe2" "e" + run + "\xe8" "u" + run + "\xe2"),
                  wide + u"\u00e9" + wide + u"\u00fc" + wide)
            << len;
    }
}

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

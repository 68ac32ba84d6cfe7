// app/reports/pdf/times_roman_metrics.cpp - the Times-Roman width table and the windows-1252 byte of a
// character.
#include "app/reports/pdf/times_roman_metrics.h"

#include <string>

#include "platform/io/charset.h"

namespace stirpola {

namespace {

// The standard metrics of Times-Roman (the PDF base font): ascender 683, descender -217, font
// box from -218 to 898; widths below in 1/1000 em by WinAnsiEncoding code (0x80 is the euro
// sign, 500 wide as in the font's later releases; 0 where the encoding has no glyph).
constexpr int kAscender = 683, kDescender = 217, kBoxTop = 898, kBoxBottom = 218;

// Rounded up: the measures must never fall short of what is printed.
int scaled(int units, int size) {
    return size <= 0 ? 0 : int((int64_t(units) * size + 999) / 1000);
}

// The characters of bytes 0x80..0x9F, taken from the platform's own windows-1252 table.
const std::array<char16_t, 32>& highChars() {
    static const std::array<char16_t, 32> chars = [] {
        std::string bytes;
        for (int b = 0x80; b < 0xA0; ++b) bytes.push_back(char(b));
        std::u16string text = vexomir::Charset::require("Cp1252").decode(bytes);
        std::array<char16_t, 32> a{};
        for (size_t i = 0; i < a.size() && i < text.size(); ++i) a[i] = text[i];
        return a;
    }();
    return chars;
}

}  // namespace

uint8_t winAnsiByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return uint8_t(c);
    if (c == 0xFFFD) return '?';
    const auto& high = highChars();
    for (size_t i = 0; i < high.size(); ++i)
        if (high[i] == c) return uint8_t(0x80 + i);
    return '?';
}

// clang-format off
const std::array<uint16_t, 256> TimesRomanMetrics::kWidths = {
       0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  // 00
       0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  // 10
     250,  333,  408,  500,  500,  833,  778,  180,  333,  333,  500,  564,  250,  333,  250,  278,  // 20
     500,  500,  500,  500,  500,  500,  500,  500,  500,  500,  278,  278,  564,  564,  564,  444,  // 30
     921,  722,  667,  667,  722,  611,  556,  722,  722,  333,  389,  722,  611,  889,  722,  722,  // 40
     556,  722,  667,  556,  611,  722,  722,  944,  722,  722,  611,  333,  278,  333,  469,  500,  // 50
     333,  444,  500,  444,  500,  444,  333,  500,  500,  278,  278,  500,  278,  778,  500,  500,  // 60
     500,  500,  333,  389,  278,  500,  500,  722,  500,  500,  444,  480,  200,  480,  541,    0,  // 70
     500,    0,  333,  500,  444, 1000,  500,  500,  333, 1000,  556,  333,  889,    0,  611,    0,  // 80
       0,  333,  333,  444,  444,  350,  500, 1000,  333,  980,  389,  333,  722,    0,  444,  722,  // 90
     250,  333,  500,  500,  500,  500,  200,  500,  333,  760,  276,  500,  564,  333,  760,  333,  // A0
     400,  564,  300,  300,  333,  500,  453,  250,  333,  300,  310,  500,  750,  750,  750,  444,  // B0
     722,  722,  722,  722,  722,  722,  889,  667,  611,  611,  611,  611,  333,  333,  333,  333,  // C0
     722,  722,  722,  722,  722,  722,  722,  564,  722,  722,  722,  722,  722,  722,  556,  500,  // D0
     444,  444,  444,  444,  444,  444,  667,  444,  444,  444,  444,  444,  278,  278,  278,  278,  // E0
     500,  500,  500,  500,  500,  500,  500,  564,  500,  500,  500,  500,  500,  500,  500,  500,  // F0
};
// clang-format on

TimesRomanMetrics::TimesRomanMetrics(int size)
    : size_(size),
      ascent_(scaled(kAscender, size)),
      descent_(scaled(kDescender, size)),
      maxAscent_(scaled(kBoxTop, size)),
      maxDescent_(scaled(kBoxBottom, size)),
      maxAdvance_(scaled(1000, size)) {
    for (int b = 0; b < 256; ++b) advances_[b] = scaled(kWidths[b], size);
}

}  // namespace stirpola

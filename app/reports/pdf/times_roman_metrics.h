// app/reports/pdf/times_roman_metrics.h - TimesRomanMetrics: the standard Times-Roman widths per windows-1252
// byte, and that byte of a character.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/gfx/font_metrics.h"

namespace stirpola {

/// The windows-1252 byte a PDF page's text holds for a character: the character itself below
/// 0x80 and from 0xA0 to 0xFF, the code page's byte for the 27 characters of 0x80..0x9F (the
/// euro sign is 0x80, the right single quotation mark 0x92), and '?' for every other character
/// (each half of a surrogate pair gives one '?').
uint8_t winAnsiByte(char16_t c);

/// Measures of text set in the standard PDF font Times-Roman at one size, in the units of that
/// size: each character is measured as its windows-1252 byte, with the font's own width of that
/// byte (1/1000 of the size) rounded up, so a sum of widths is never less than the printed
/// width. Ascent and descent are the font's ascender and descender, rounded up; no leading.
/// A size of 0 or less measures 0. Immutable; safe on any thread.
class TimesRomanMetrics : public vexomir::FontMetrics::Source {
public:
    explicit TimesRomanMetrics(int size);
    /// The font's width of a byte in 1/1000 of the size (0 for the codes without a glyph).
    static int glyphWidth(uint8_t code) { return kWidths[code]; }

    int ascent() const override { return ascent_; }
    int descent() const override { return descent_; }
    int leading() const override { return 0; }
    int maxAscent() const override { return maxAscent_; }
    int maxDescent() const override { return maxDescent_; }
    int maxAdvance() const override { return maxAdvance_; }
    int advance(char16_t c) const override { return advances_[winAnsiByte(c)]; }
    int size() const { return size_; }

private:
    static const std::array<uint16_t, 256> kWidths;
    int size_;
    int ascent_, descent_, maxAscent_, maxDescent_, maxAdvance_;
    std::array<int, 256> advances_{};
};

}  // namespace stirpola

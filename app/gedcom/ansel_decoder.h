// app/gedcom/ansel_decoder.h - turns one line of ANSEL bytes into precomposed UTF-16 text.
#pragma once
#include <cstdint>

namespace stirpola {

/// The ANSEL character set as GEDCOM files use it: bytes 0x00-0x7F are ASCII, 0xA1-0xC6 (and the
/// extensions 0xC7, 0xC8, 0xCF) spacing letters and signs, 0xE0-0xFE non-spacing diacritics
/// written before the character they belong to. Stateless; safe on any thread.
class AnselDecoder {
public:
    /// The longest line the conversion delivers; longer results are cut (see decodeLine).
    static constexpr int MAX_LINE = 255;

    /// Converts in[0, n) into out, which must have room for n characters (the result is never
    /// longer than its input). A letter or sign and the diacritics in front of it become one
    /// precomposed character where Unicode has one; a diacritic that composes with nothing
    /// follows its character as a combining mark, so no accent is lost. Diacritics before a
    /// blank or control character, or at the end of the line, are dropped; they never reach the
    /// next line. A diacritic given twice before one character counts once. Returns the number
    /// of characters written, at most `limit`; `cut` (may be null) is set when the result was
    /// longer than `limit` and has been cut.
    static int decodeLine(const uint8_t* in, int n, char16_t* out, int limit = MAX_LINE, bool* cut = nullptr);

    /// The character of a byte that is not a diacritic (0x00-0xDF, 0xFC, 0xFD, 0xFF).
    static char16_t spacing(uint8_t b);
    /// The combining mark of a diacritic byte, or 0 for any other byte.
    static char16_t mark(uint8_t b);
    static bool isDiacritic(uint8_t b) { return (b >= 0xE0 && b <= 0xFB) || b == 0xFE; }
};

}  // namespace stirpola

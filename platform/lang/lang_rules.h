// platform/lang/lang_rules.h - the platform's character, number and arithmetic rules.
#pragma once
#include <cstdint>

#include "platform/lang/lang_string.h"

namespace vexomir::lang {

// ---- characters: simple per-character Unicode rules, never locale-dependent ----

/// Single-character upper-case mapping (ß stays ß, ÿ -> Ÿ, µ -> U+039C, ı -> I, ǅ -> Ǆ).
char16_t toUpper(char16_t c);
/// Single-character lower-case mapping (ǅ -> ǆ, İ -> i with no dot added).
char16_t toLower(char16_t c);
/// Title-case mapping of one character (ǆ -> ǅ).
char16_t toTitle(char16_t c);
bool isUpperCase(char16_t c);
bool isLowerCase(char16_t c);
/// Unicode decimal digit (category Nd), ASCII or not.
bool isDigit(char16_t c);
bool isLetter(char16_t c);
bool isLetterOrDigit(char16_t c);
/// Category Cc: U+0000-U+001F and U+007F-U+009F.
bool isControl(char16_t c);
/// Space separators, and the ASCII controls 9-13 and 28-31 (no no-break spaces).
bool isWhitespace(char16_t c);
/// Value of c as a digit in radix 2..36 (Unicode decimal digits and ASCII/full-width letters), or -1.
int digit(char16_t c, int radix);

/// Canonical decomposition (NFD) of a text.
std::u16string decompose(std::u16string_view s);
/// The canonical composition of a base character and a combining mark, or 0 when there is none.
char16_t composePair(char16_t base, char16_t mark);

// ---- numbers ----

/// Signed decimal (or radix) integer: an optional '+' or '-', then one or more digits (Unicode
/// decimal digits accepted). Anything else, or a value out of range, throws
/// NumberFormatError("For input string: \"<text>\"").
int32_t parseInt(const String& s, int radix = 10);
int64_t parseLong(const String& s, int radix = 10);
/// The same over chars [off, off+len) of a char array.
int32_t parseInt(const CharArray& a, int off, int len, int radix = 10);

/// Standard text of floating-point values: "1.0", "0.001", "1.0E7", "1.0E-4", "-0.0", "NaN",
/// "Infinity"; shortest digits that give the value back in its own precision (0.9f -> "0.9").
String toString(double d);
String toString(float f);
std::string toStdString(double d);
std::string toStdString(float f);
String toString(int32_t v);
String toString(int64_t v);
/// Text of v in radix 2..36, lower-case digits, with '-' for negatives.
String toString(int64_t v, int radix);
/// Parses a floating-point text ("1.5", "-2e3", " 7 "); throws NumberFormatError.
double parseDouble(const String& s);

// ---- arithmetic ----

inline int32_t wrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t wrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t wrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline int32_t wrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
inline int64_t wrapAdd(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
inline int64_t wrapSub(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }
inline int64_t wrapMul(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); }
inline int64_t wrapNeg(int64_t a) { return static_cast<int64_t>(0ull - static_cast<uint64_t>(a)); }
/// Truncating division that throws ArithmeticError("/ by zero") and wraps INT_MIN / -1.
int32_t divide(int32_t a, int32_t b);
int64_t divide(int64_t a, int64_t b);
/// Truncating remainder (sign of the dividend); throws ArithmeticError on zero.
int32_t remainder(int32_t a, int32_t b);
int64_t remainder(int64_t a, int64_t b);
/// Remainder with the sign of the divisor; throws ArithmeticError on zero.
int32_t floorMod(int32_t a, int32_t b);
int64_t floorMod(int64_t a, int64_t b);
int32_t floorDiv(int32_t a, int32_t b);
/// Saturating conversions: NaN gives 0, out-of-range values the nearest limit.
int32_t d2i(double d);
int64_t d2l(double d);
/// Arithmetic shift right and logical shift right of 32-bit ints, with the count taken mod 32.
inline int32_t shr(int32_t a, int n) { return a >> (n & 31); }
inline int32_t ushr(int32_t a, int n) { return static_cast<int32_t>(static_cast<uint32_t>(a) >> (n & 31)); }
inline int32_t shl(int32_t a, int n) { return static_cast<int32_t>(static_cast<uint32_t>(a) << (n & 31)); }

}  // namespace vexomir::lang

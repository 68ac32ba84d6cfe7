// app/model/PA_number_parsing.h - the record class's parsers of numbers written as characters.
#pragma once
#include <cstdint>

#include "platform/lang/lang_string.h"

namespace stirpola {

/// Decimal and radix-62 number parsers over character arrays, reached as PA::parseInt and so on
/// (PA derives from this class). The decimal forms take digits only and do not test each
/// character: a character contributes its code minus '0', so "-5" reads as -25 and "1a" as 59,
/// as the data files written so far rely on. Range failures throw ArgumentError whose message
/// is the whole array's text; a null array or string throws NullError.
struct PANumbers {
    /// The whole-array form on the string's characters.
    static int32_t parseInt(const vexomir::String& s);
    /// The whole array, 0 to 10 characters; empty gives 0; more than 10 characters or a value
    /// above 2147483647 fails.
    static int32_t parseInt(const vexomir::CharArray& a);
    /// Characters first..last inclusive; first > last gives 0; an index outside the array throws
    /// IndexError; a value above 2147483647 (also on the way there) fails.
    static int32_t parseInt(const vexomir::CharArray& a, int first, int last);
    /// One digit '0'-'9'; anything else throws ArgumentError("Invalid digit").
    static int32_t parseInt(char16_t c);
    /// The whole array as a decimal long; empty gives 0; a value past the largest long fails.
    static int64_t parseLong(const vexomir::CharArray& a);
    /// An optional '-' or '+', then digits 0-9, A-Z (10-35), a-z (36-61); the digits are not
    /// compared with the radix. The data file reads base 62 numbers with it. A value past the
    /// largest long fails.
    static int64_t parseLong(const vexomir::CharArray& a, int radix);
    /// Decimal text of v.
    static vexomir::String parseString(int32_t v);
};

}  // namespace stirpola

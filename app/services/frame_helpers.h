// app/services/frame_helpers.h - FrameHelpers, the main frame's text and number helpers.
#pragma once

#include <cstdint>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// Stateless helpers the main frame offers as class-level operations (RZ inherits them): the
/// command line, the settings file and the generated menu commands are read with them. Any
/// thread.
struct FrameHelpers {
    /// The base-62 digits "0"-"9", "A"-"Z", "a"-"z".
    static const vexomir::CharArray& suff();
    /// The fields of `text` split at `delim`: a delimiter at position 0 opens no field, every
    /// later delimiter ends one (which may be empty), a delimiter at the end opens none. With
    /// `trim`, each field loses characters up to the blank at both ends. Empty text: no field.
    static vexomir::Array<vexomir::String> parseStringArray(const vexomir::String& text,
                                                            const vexomir::String& delim, bool trim);
    /// -1 when `text` is an unsigned (with `sign`, optionally signed) decimal number, else the
    /// index of the first wrong character; the empty text gives 0.
    static int verify(const vexomir::String& text, bool sign);
    /// 1 for a decimal digit, -1 otherwise (the opposite sense of the text form).
    static int verify(char16_t c);
    /// The decimal value (a null text counts as "0"); callers pass texts verify found valid.
    static int32_t Int(const vexomir::String& text);
    /// The system property, "" when it is not set.
    static vexomir::String sysget(const vexomir::String& name);
    /// The base-62 value of a digit: other characters below "z" give 0, above "z" 61.
    static int8_t setSuffix(char16_t c);
    /// The base-62 digit of a value 0..61; 61 and above give "z".
    static char16_t getSuffix(int value);
};

}  // namespace stirpola

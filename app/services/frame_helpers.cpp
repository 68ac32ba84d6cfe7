// app/services/frame_helpers.cpp - splitting, digit checks, numbers and base-62 digits of the main frame.
#include "app/services/frame_helpers.h"

#include <vector>

#include "app/model/PA_number_parsing.h"
#include "platform/lang/lang_rules.h"
#include "platform/sys/system.h"

namespace stirpola {

using vexomir::Array;
using vexomir::CharArray;
using vexomir::String;

// Built once, on first use: index 9 holds '9', 10 holds 'A', 35 holds 'Z', 36 holds 'a' and 61
// holds 'z'. setSuffix computes the same mapping backwards, so the two must change together.
const CharArray& FrameHelpers::suff() {
    static const CharArray digits = [] {
        CharArray a(62);
        for (int i = 0; i < 62; i++)
            a[i] = static_cast<char16_t>(i < 10 ? u'0' + i : i < 36 ? u'A' + i - 10 : u'a' + i - 36);
        return a;
    }();
    return digits;
}

// Splitting ",a,,b," at "," gives "a", "" and "b": the leading delimiter is skipped, the doubled
// one yields an empty field, and the final one ends the loop.
Array<String> FrameHelpers::parseStringArray(const String& text, const String& delim, bool trim) {
    std::vector<String> fields;
    int n = text.isNull() ? 0 : text.length();
    int p = 0;
    while (p < n) {
        int d = text.indexOf(delim, p);
        // Without a further delimiter the rest of the text is the last field, and the step below
        // then moves p past the end.
        if (d < 0) d = n;
        if (d > 0) fields.push_back(trim ? text.substring(p, d).trim() : text.substring(p, d));
        // The step is one character, so the delimiter is expected to be one character long.
        p = d + 1;
    }
    Array<String> out(static_cast<int>(fields.size()));
    for (int i = 0; i < out.length(); i++) out[i] = fields[i];
    return out;
}

// The scan runs from the end towards the front so that the last index stored is the lowest:
// "12a4b" sets 4, then 2, and returns 2. Position 0 comes last and apart from the loop because
// only there may a sign stand.
int FrameHelpers::verify(const String& text, bool sign) {
    if (text.isNull() || text.length() == 0) return 0;
    int result = -1;
    for (int i = text.length() - 1; i >= 1; i--)
        if (!vexomir::lang::isDigit(text.charAt(i))) result = i;
    char16_t first = text.charAt(0);
    if (!vexomir::lang::isDigit(first) && !(sign && (first == u'-' || first == u'+'))) result = 0;
    return result;
}

int FrameHelpers::verify(char16_t c) {
    return vexomir::lang::isDigit(c) ? 1 : -1;
}

int32_t FrameHelpers::Int(const String& text) {
    return PANumbers::parseInt(text.isNull() ? String("0") : text);
}

String FrameHelpers::sysget(const String& name) {
    return vexomir::System::getProperty(name, String(""));
}

// Characters between the ranges, such as ':' or '[', fall through to 0, while '{' gives 61.
int8_t FrameHelpers::setSuffix(char16_t c) {
    if (c >= u'0' && c <= u'9') return static_cast<int8_t>(c - u'0');
    if (c >= u'A' && c <= u'Z') return static_cast<int8_t>(c - u'A' + 10);
    if (c >= u'a' && c <= u'z') return static_cast<int8_t>(c - u'a' + 36);
    return c > u'z' ? 61 : 0;
}

// Both ends are clamped, which keeps the index inside the 62 digits: -3 gives '0' and 99 gives
// 'z'.
char16_t FrameHelpers::getSuffix(int value) {
    return value >= 61 ? u'z' : suff()[value < 0 ? 0 : value];
}

}  // namespace stirpola

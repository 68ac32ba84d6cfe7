// app/gedcom/RW_line_tests.h - small tests on the record reader's current line and tag, shared by its record readers.
#pragma once
#include <initializer_list>
#include <string_view>

#include "app/gedcom/gedcom_load.h"

namespace stirpola::rwline {

/// True when the current line holds a value after its tag (a null line holds none).
inline bool hasValue(const GedcomLoad& rw, const vexomir::CharArray& line) {
    return rw.cur.aftertagpos >= 0 && rw.cur.aftertagpos < line.lengthOrZero();
}

/// True when t is one of the tags.
inline bool tagIn(std::u16string_view t, std::initializer_list<const char16_t*> tags) {
    for (const char16_t* s : tags)
        if (t == s) return true;
    return false;
}

}  // namespace stirpola::rwline

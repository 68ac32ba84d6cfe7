// app/gedcom/RW_line_tests.h - small tests on the record reader's current line and tag, shared by its record readers.
#pragma once
#include <cstdint>

#include "app/gedcom/gedcom_load.h"

namespace stirpola::rwline {

using LineTag = GedcomLineCursor::LineTag;
/// The code of a literal tag, to compare with a LineTag (GedcomLineCursor::tc).
consteval uint64_t tc(const char* t) {
    return GedcomLineCursor::tc(t);
}

/// True when the current line holds a value after its tag (a null line holds none).
inline bool hasValue(const GedcomLoad& rw, const vexomir::CharArray& line) {
    return rw.cur.aftertagpos >= 0 && rw.cur.aftertagpos < line.lengthOrZero();
}

}  // namespace stirpola::rwline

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
    return rw.line().cur.aftertagpos >= 0 && rw.line().cur.aftertagpos < line.lengthOrZero();
}

/// The kind of other id that a RIN, _RIN, RFN, _RFN or NUMB line gives its record (the code of
/// its tag); 0 for any other tag.
struct OtherIdKind {
    uint64_t tag;
    int kind;
};
inline constexpr OtherIdKind kOtherIdKinds[] = {
    {tc("RIN"), 3}, {tc("_RIN"), 4}, {tc("RFN"), 5}, {tc("_RFN"), 6}, {tc("NUMB"), 11}};
inline int otherIdKind(uint64_t tag) {
    for (const OtherIdKind& k : kOtherIdKinds)
        if (tag == k.tag) return k.kind;
    return 0;
}

}  // namespace stirpola::rwline

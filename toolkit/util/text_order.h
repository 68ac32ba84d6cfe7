// toolkit/util/text_order.h - the accent fold and the accent-insensitive ordering of char arrays.
#pragma once

#include "platform/lang/lang_array.h"

namespace vexomir {

/// Folds an accented Latin letter (Latin-1, Latin Extended-A, Latin Extended-B up to U+0217)
/// to the letter A-Z or a-z it is based on, keeping its case (except U+01EE, which folds to
/// small z); Ð and ð fold to D and d. Unchanged: everything below U+00C0, × Þ ß ÷ þ,
/// U+0180-U+01C3, U+01F6-U+01F9 and everything from U+0218 on. 267 code units fold in all.
/// One fold serves every list and table of the system. No state, thread-safe.
char16_t dropAccents(char16_t c);

/// Compares a and b at the first column in [start, end] where their raw code units differ;
/// only there are the two units folded with dropAccents (units above U+007F only) and
/// compared by value. Returns -1 (a first), 0 or 1 (a after b), the direction already applied.
///  - Nulls: both null 0; only a null 1; only b null -1, in both directions (nulls sort last).
///  - A first difference whose units fold alike gives 1 ascending, -1 descending, whichever
///    text carries the accent: the result is then not antisymmetric, so never use this with
///    std::sort; use the heap sorts of heap_sort.h.
///  - No difference: 0 when both texts reach column end or their lengths are equal; otherwise
///    the shorter text is the smaller one.
/// `end` may be at most 2147483646. A negative start fails with IndexError(start) as soon as a
/// column would be read. Allocates nothing.
int compareCharArrays(const CharArray& a, const CharArray& b, int start, int end, bool ascending);

/// The whole-text ascending form: start 0, end 2147483646.
inline int compareCharArrays(const CharArray& a, const CharArray& b) {
    return compareCharArrays(a, b, 0, 2147483646, true);
}

}  // namespace vexomir

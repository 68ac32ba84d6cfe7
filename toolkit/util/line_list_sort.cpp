// toolkit/util/line_list_sort.cpp - the line lists' accent-insensitive heap sorts and BH's public ordering.
#include "platform/lang/lang_rules.h"
#include "toolkit/util/heap_sort.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/line_list_base.h"
#include "toolkit/util/text_order.h"

namespace vexomir {

namespace {
// Sorts a line list's rows in place by a column range, optionally within a row range, and returns
// the list's array. Both sorts clamp their columns, then give the heap sort a test built on
// compare, which forwards to the accent-folding comparison. BH's public ordering takes the same
// route over whole texts.
constexpr int kMaxColumn = 2147483646;

int clampColumn(int c) { return c < 0 ? 0 : (c > kMaxColumn ? kMaxColumn : c); }
}  // namespace

int LineListBase::compare(const CharArray& a, const CharArray& b, int from, int to, bool ascending) {
    return vexomir::compareCharArrays(a, b, from, to, ascending);
}

Array<CharArray> LineListBase::sort(int code, int fromCol, int toCol) {
    materialize();  // the caller gets the list's own array, even while the list is empty
    const bool ascending = code != DESCENDING;
    // Clamping precedes the range test: columns 0 to -1 become 0 to 0 and still sort, while 5 to
    // -1 becomes 5 to 0 and changes nothing.
    const int from = clampColumn(fromCol), to = clampColumn(toCol);
    if (to < from) return lines_;
    heapsort::sortAll(lines_.data(), k_, [&](const CharArray& a, const CharArray& b) {
        return compare(a, b, from, to, ascending) > 0;
    });
    return lines_;
}

Array<CharArray> LineListBase::sort(int code, int fromCol, int toCol, int fromRow, int toRow) {
    materialize();
    const bool ascending = code != DESCENDING;
    const int from = clampColumn(fromCol), to = clampColumn(toCol);
    if (to < from || k_ == 0) return lines_;
    // With three rows, -5 and 99 become 0 and 2; an empty list must be ruled out first, since k_ -
    // 1 would be -1.
    auto clampRow = [this](int r) { return r < 0 ? 0 : (r > k_ - 1 ? k_ - 1 : r); };
    int first = clampRow(fromRow), last = clampRow(toRow);
    if (last <= first) return lines_;
    heapsort::sortRange(lines_.data(), first, last, [&](const CharArray& a, const CharArray& b) {
        return compare(a, b, from, to, ascending) > 0;
    });
    return lines_;
}

int BH::compareCharArrays(const CharArray& a, const CharArray& b, bool ascending) {
    return compare(a, b, 0, kMaxColumn, ascending);
}

}  // namespace vexomir

// tests/toolkit/text/row_places.h - where Up and Down should put the caret on a shown row, worked out from
// the widths of the row's letters alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "toolkit/text/CI_text_area.h"
#include "toolkit/util/FB_static_services.h"

namespace row_places {

using namespace vexomir;

/// The x of the place before column c of a row's text, from the text's left edge.
inline int xOf(const std::u16string& row, int c, const Font& f) {
    return c <= 0 ? 0 : FB::getStringWidth(String(row.substr(0, static_cast<size_t>(c))), f);
}

/// The column of the row nearest x: on a letter's left half before it, from its middle on after
/// it. A row that goes on with the rest of its line on the next row (`goesOn`) does not offer
/// the place after a blank at its end, which is the next row's start.
inline int nearestColumn(const std::u16string& row, int x, const Font& f, bool goesOn) {
    int len = static_cast<int>(row.size());
    if (goesOn && len > 0 && row.back() == u' ') --len;
    for (int c = 0; c < len; ++c) {
        int left = xOf(row, c, f), right = xOf(row, c + 1, f);
        if (2 * x < left + right) return c;
    }
    return len;
}

/// Where Up or Down should leave the text area's caret on its shown row r for a run that began at
/// x: the (line, column) of the nearest column.
inline AN nearestPlace(const CI& ci, int r, int x) {
    bool goesOn = r + 1 < ci.getDataSize() && ci.lineAt(AN(r + 1, 0)).row == ci.lineAt(AN(r, 0)).row;
    return ci.lineAt(AN(r, nearestColumn(ci.rowText(r), x, ci.getFont(), goesOn)));
}

/// Whether the caret stands at (line, column) `want`, shown on row `row`.
inline ::testing::AssertionResult caretAt(const CI& ci, AN want, int row) {
    AN got = ci.getCurrentPos();
    if (got.row == want.row && got.col == want.col && ci.getCaretRow() == row) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "caret at line " << got.row << " column " << got.col << " on row "
                                         << ci.getCaretRow() << ", wanted line " << want.row << " column "
                                         << want.col << " on row " << row;
}

}  // namespace row_places

// tests/toolkit/text/row_places.h - where Up and Down should put the caret on a shown row, worked out from
// the widths of the row's letters alone.
#pragma once

#include <cstdlib>
#include <string>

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

}  // namespace row_places

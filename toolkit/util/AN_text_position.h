// toolkit/util/AN_text_position.h - AN, a row and column in a text document.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A position in a text document: a line index and a char index in that line (an insertion
/// point before the char with that index). A plain value owned by its component.
class AN {
public:
    int row = 0;
    int col = 0;

    AN() = default;
    AN(int row_, int col_) : row(row_), col(col_) {}

    /// "vexomir.AN row=1,col=2".
    String getString() const;
};

}  // namespace vexomir

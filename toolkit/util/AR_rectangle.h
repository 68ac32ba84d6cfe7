// toolkit/util/AR_rectangle.h - AR, a rectangle value of the toolkit's interface.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A rectangle with public int fields (negative sizes allowed); a plain value, freely copied.
class AR {
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    AR() = default;
    AR(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}

    /// Diagnostic text with the right and bottom edges, added with 32-bit wrapping:
    /// "vexomir.AR x=1,y=2,width=3,height=4,rhs=4,bottom=6".
    String getString() const;
};

}  // namespace vexomir

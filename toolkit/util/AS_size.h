// toolkit/util/AS_size.h - AS, a size value of the toolkit's interface.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A size with public int fields (negative values allowed); a plain value, freely copied.
class AS {
public:
    int width = 0;
    int height = 0;

    AS() = default;
    AS(int width_, int height_) : width(width_), height(height_) {}

    /// Diagnostic text: "vexomir.AS width=0,height=0".
    String getString() const;
};

}  // namespace vexomir

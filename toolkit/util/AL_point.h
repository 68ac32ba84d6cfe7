// toolkit/util/AL_point.h - AL, a point value of the toolkit's interface.
#pragma once
#include "platform/lang/lang_string.h"

namespace vexomir {

/// A point with public int fields; a plain value, freely copied.
class AL {
public:
    int x = 0;
    int y = 0;

    AL() = default;
    AL(int x_, int y_) : x(x_), y(y_) {}

    /// Diagnostic text: "vexomir.AL x=3,y=-4".
    String getString() const;
};

}  // namespace vexomir

// toolkit/core/LD_row_layout.h - LD, the row layout: children side by side, left to right.
#pragma once

#include "toolkit/core/line_layout.h"

namespace vexomir {

/// The row layout: children side by side, left to right.
class LD : public LineLayout {
public:
    LD() : LD(0, false) {}
    explicit LD(int gap) : LD(gap, false) {}
    LD(int gap, bool centreVertically)
        : LineLayout(false, gap, centreVertically, "LD object already added") {}
    const char* className() const override { return "LD"; }
};

}  // namespace vexomir

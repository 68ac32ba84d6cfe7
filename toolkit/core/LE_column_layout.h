// toolkit/core/LE_column_layout.h - LE, the column layout: children one under the other, top to bottom.
#pragma once

#include "toolkit/core/line_layout.h"

namespace vexomir {

/// The column layout: children one under the other, top to bottom.
class LE : public LineLayout {
public:
    LE() : LE(0, false) {}
    explicit LE(int gap) : LE(gap, false) {}
    LE(int gap, bool centreHorizontally)
        : LineLayout(true, gap, centreHorizontally, "LE object already added") {}
    const char* className() const override { return "LE"; }
};

}  // namespace vexomir

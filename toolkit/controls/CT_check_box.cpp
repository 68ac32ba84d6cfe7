// toolkit/controls/CT_check_box.cpp - the check box's tick.
#include "toolkit/controls/CT_check_box.h"

namespace vexomir {

// Draws a selected box's tick as two doubled strokes; with bw_ = 13 the long one climbs from (3,
// 9) to (8, 4).
void CT::paintIndicator(Graphics& g, int bx, int by) {
    if (!selected_) return;
    int b = bw_;
    g.drawLine(bx + 3, by + b / 2 - 1, bx + 3, by + b - 4);
    g.drawLine(bx + 4, by + b / 2 - 1, bx + 4, by + b - 4);
    g.drawLine(bx + 3, by + b - 4, bx + b - 5, by + 4);
    g.drawLine(bx + 4, by + b - 4, bx + b - 4, by + 4);
}

}  // namespace vexomir

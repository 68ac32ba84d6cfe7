// toolkit/controls/DE_check_menu_item.cpp - the check item's changes and its tick.
#include "toolkit/controls/DE_check_menu_item.h"

namespace vexomir {

// Changes the tick, telling the receivers before the box is repainted, and draws it.
void DE::setSelected(bool b) {
    if (b == selected_) return;
    Ref<Object> keep = selfRef();
    selected_ = b;
    sendMenuSignalled();
    repaintBox();
}

void DE::paintMark(Graphics& g) {
    if (!selected_) return;
    const int w = boxw_;
    // With w = 13 the short stroke runs from y 5 to 9 and the long one rises from (3, 9) to (8,
    // 4).
    g.drawLine(3, w / 2 - 1, 3, w - 4);
    g.drawLine(4, w / 2 - 1, 4, w - 4);
    g.drawLine(3, w - 4, w - 5, 4);
    g.drawLine(4, w - 4, w - 4, 4);
}

}  // namespace vexomir

// toolkit/controls/IN_draggable_panel.h - IN, a panel that can be dragged, and the hand-over of its entries'
// mouse events.
#pragma once

#include "platform/event/events.h"
#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"

namespace vexomir {

/// A panel that may be dragged with the mouse (the drop-down panels of pop-up menus). Its
/// entries hand it the mouse events of a drag (handToDraggable).
class IN {
public:
    virtual ~IN() = default;
    virtual void setDraggable(bool b) = 0;
    virtual bool isDraggable() = 0;
};

/// When the parent of `entry` is a draggable IN, moves e's point by minus the entry's location
/// (the same shift for press, drag and release, so the differences between them stay true)
/// and hands it to the parent's handler `fn` (of MouseListener or MouseMotionListener).
/// Returns whether it was handed over.
template <class L>
bool handToDraggable(AA& entry, MouseEvent& e, void (L::*fn)(MouseEvent&)) {
    AA* p = entry.getParent();
    auto* in = dynamic_cast<IN*>(p);
    auto* l = dynamic_cast<L*>(p);
    if (!in || !l || !in->isDraggable()) return false;
    e.translatePoint(-entry.getX(), -entry.getY());
    (l->*fn)(e);
    return true;
}

}  // namespace vexomir

// toolkit/controls/DG_menu_separator.cpp - the separator's line and the hand-over of drags to its panel.
#include "toolkit/controls/DG_menu_separator.h"

#include "toolkit/controls/IN_draggable_panel.h"

namespace vexomir {

// Draws the separator as a border of its own and passes mouse events on through handToDraggable.
// The constructor sets that border and registers the object as its own mouse listener.
DG::DG() {
    setBorder(this, OWN);
    addMouseListener(this);
    addMouseMotionListener(this);
}

void DG::checkAddable(AA*) {
    throw RuntimeError("DG cannot have children");
}

void DG::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) {
    // The constructor's call passes while the type is still NONE; once it is OWN, later calls
    // fail.
    if (getBorderType() != NONE) throw RuntimeError("DG cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void DG::paintOwnBorder(Graphics& g) {
    g.setColor(getBorderColor());
    g.drawLine(0, 0, getWidth() - 1, 0);
}

void DG::mousePressed(MouseEvent& e) {
    if (isWaitCursor() || !(e.getModifiers() & InputEvent::BUTTON3_MASK)) return;
    handToDraggable(*this, e, &MouseListener::mousePressed);
}

void DG::mouseDragged(MouseEvent& e) {
    if (isWaitCursor() || !(e.getModifiers() & InputEvent::BUTTON3_MASK)) return;
    handToDraggable(*this, e, &MouseMotionListener::mouseDragged);
}

void DG::mouseReleased(MouseEvent& e) {
    // Passed on for whichever button, even under the wait cursor, so a drag already begun can
    // still end.
    handToDraggable(*this, e, &MouseListener::mouseReleased);
}

}  // namespace vexomir

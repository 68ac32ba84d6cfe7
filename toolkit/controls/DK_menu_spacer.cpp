// toolkit/controls/DK_menu_spacer.cpp - the menu bar spacer's painting and clicks.
#include "toolkit/controls/DK_menu_spacer.h"

namespace vexomir {

// Paints the bar's empty stretch and turns a left click there into a selection in the group, which
// closes the open menu. A press arms mouseover_, and the release counts only while it is still
// set.
DK::DK() {
    addMouseListener(this);
}

void DK::checkAddable(AA*) {
    throw RuntimeError("DK cannot have children");
}

void DK::setBorderImpl(AA*, int, const String&, int, int, int, int, int) {
    throw RuntimeError("DK cannot have border set");
}

void DK::doClick(int) {
    if (group_) group_->setSelected(this);
}

void DK::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
}

void DK::mousePressed(MouseEvent& e) {
    if (isWaitCursor()) return;
    dropPopups();
    // Set here too, so a click works without an enter event before it; leaving clears the flag and
    // cancels the click.
    if (e.getModifiers() & InputEvent::BUTTON1_MASK) mouseover_ = true;
}

void DK::mouseReleased(MouseEvent& e) {
    if ((e.getModifiers() & InputEvent::BUTTON1_MASK) && mouseover_ && group_) group_->setSelected(this);
}

}  // namespace vexomir

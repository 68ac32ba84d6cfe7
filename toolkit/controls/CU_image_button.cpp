// toolkit/controls/CU_image_button.cpp - the image button's picture, mouse, keys and repetition.
#include "toolkit/controls/CU_image_button.h"

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Runs a button whose face is a scaled picture. ButtonBase takes presses and entries, while the
// handlers here clear the shared state flags on release, exit and focus loss and then repaint, so
// that paintBody shows the new state.
CU::CU() = default;

CU::CU(const Ref<Image>& im, int action, int top, int left, int bottom, int right) : im_(im) {
    av_ = action;
    consumeHeldSpace_ = true;
    setBorder(String(), STANDARD, top, left, bottom, right);
    addFocusListener(this);
    addMouseListener(this);
    addMouseMotionListener(this);
    addKeyListener(this);
}

void CU::checkAddable(AA*) {
    throw RuntimeError("CU cannot have children");
}

void CU::setRepeatInterval(int ms) {
    // The cut to 16 bits comes before the tests, so 65536 becomes 0 and turns repetition off,
    // while 40000 turns negative and ends as 125.
    int v = static_cast<int16_t>(ms);
    repeatintv_ = v == 0 ? 0 : v == -1 ? 225 : v < 125 ? 125 : v;
}

void CU::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    cheight_ = FB::getHeight(f);
    invalidate();
}

bool CU::getComponentPreferredSize(Dimension& out) {
    Insets in = getInsets();
    out = {in.left + cheight_ + in.right, cheight_ + in.top + in.bottom};
    return true;
}

void CU::paintBody(Graphics& g) {
    bool held = fillHeldFace(g);
    Insets in = getInsets();
    // A held button shows its picture one pixel lower, at unchanged height.
    int x = in.left, y = in.top + (held ? 1 : 0);
    int w = getWidth() - in.left - in.right, h = getHeight() - in.top - in.bottom;
    if (h < 6) return;
    if (im_) g.drawImage(im_, x, y, x + w, y + h, 0, 0, im_->getWidth(), im_->getHeight());
    if (hasFocus()) {
        g.setColor(getFocusColor());
        g.drawRect(2, 2, getWidth() - 5, getHeight() - 5);
    }
}

void CU::mouseReleased(MouseEvent&) {
    // Copied before the flags are cleared, because the decision to send comes afterwards. Clearing
    // comes before the enabled test, so a button disabled during a press does not stay pressed.
    bool armed = pressed_;
    repeating_ = false;
    pressed_ = false;
    if (!isEnabled()) return;
    // Only the release of a press taken on the button acts (not that of a right-button press).
    if (armed && mouseover_) sendAction(av_);
    repaintDirect();
}

void CU::mouseExited(MouseEvent&) {
    // pressed_ is left alone: if mouseover_ is set again before the release, the action is still
    // sent.
    repeating_ = false;
    mouseover_ = false;
    repaintDirect();
}

void CU::focusLost(FocusEvent&) {
    maction_ = false;
    repaintDirect();
}

}  // namespace vexomir

// toolkit/controls/button_base.cpp - hover rules, action sending, repetition and shown clicks of the buttons.
#include "toolkit/controls/button_base.h"

#include "toolkit/controls/input_checks.h"

namespace vexomir {

using input_checks::anyModifier;
using input_checks::kAnyButton;
using input_checks::outside;

void ButtonBase::setEnabled(bool b) {
    b = allowed(b);
    if (!b) clearFlags();
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    repaintDirect();
}

void ButtonBase::setVisible(bool b) {
    clearFlags();
    AA::setVisible(b);
}

void ButtonBase::mouseEntered(MouseEvent& e) {
    repeating_ = false;
    if (e.getModifiers() & kAnyButton) return;
    mouseover_ = true;
    if (isEnabled()) repaintDirect();
}

void ButtonBase::mouseDragged(MouseEvent& e) {
    bool out = outside(this, e);
    if (out && mouseover_) {
        repeating_ = false;
        mouseover_ = false;
        repaintDirect();
    } else if (!out && !mouseover_) {
        repeating_ = false;
        mouseover_ = true;
        if (isEnabled()) repaintDirect();
    }
}

bool ButtonBase::fillHeldFace(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    bool held = pressed_ || repeating_ || maction_;
    if (held)
        g.setColor(getDisabledColor());
    else if (mouseover_ && isEnabled())
        g.setColor(getFocusColor());
    else if (isBackgroundSelected())
        g.setColor(getSelectedColor());
    else
        g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    return held;
}

void ButtonBase::sendAction(int value) {
    Ref<Object> keep = selfRef();
    al_.send([this, value](IT& r) { r.actionSignalled(this, value); });
}

void ButtonBase::startRepeat() {
    if (repeatintv_ == 0 || repeat_.running()) return;
    repeating_ = true;
    std::function<void()> begin;
    if (showsRepeatedPress())
        begin = [this] {
            pressed_ = true;
            repaintDirect();
        };
    repeat_.start(
        this, repeatintv_, [this] { return repeating_; }, std::move(begin),
        [this] {
            if (showsRepeatedPress()) {
                pressed_ = false;
                repaintDirect();
            }
            sendAction(av_);
        });
}

void ButtonBase::mousePressed(MouseEvent& e) {
    if (isWaitCursor() || !(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    if (!isEnabled()) {
        doBeep();
        return;
    }
    if (!hasFocus()) requestFocus();
    pressed_ = true;
    closePopupsOnPress();
    repaintDirect();
    startRepeat();
}

void ButtonBase::mouseReleased(MouseEvent&) {
    // Only the release of a press taken on the button acts (not that of a right-button press).
    bool armed = pressed_;
    repeating_ = false;
    pressed_ = false;
    repaintDirect();
    if (armed && mouseover_ && isEnabled()) sendAction(av_);
}

void ButtonBase::keyPressed(KeyEvent& e) {
    if (isWaitCursor() || !isEnabled() || anyModifier(e) || e.getKeyCode() != KeyEvent::VK_SPACE) return;
    if (maction_ && !consumeHeldSpace_) return;
    maction_ = true;
    closePopupsOnPress();
    repaintDirect();
    e.consume();
}

void ButtonBase::keyReleased(KeyEvent& e) {
    if (!isEnabled() || anyModifier(e) || e.getKeyCode() != KeyEvent::VK_SPACE || !maction_) return;
    maction_ = false;
    repaintDirect();
    sendAction(av_);
    e.consume();
}

void ButtonBase::shownClick(int interval) {
    clicker_.start(
        this, interval,
        [this] {
            pressed_ = true;
            repaintDirect();
        },
        [this] {
            pressed_ = false;
            repaintDirect();
            sendAction(av_);
        });
}

}  // namespace vexomir

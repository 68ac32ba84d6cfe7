// toolkit/controls/button_base.cpp - hover rules, action sending, repetition and shown clicks of the buttons.
#include "toolkit/controls/button_base.h"

namespace vexomir {

namespace {
constexpr int kAnyButton = InputEvent::BUTTON1_MASK | InputEvent::BUTTON2_MASK | InputEvent::BUTTON3_MASK;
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

void ButtonBase::sendAction(int value) {
    Ref<Object> keep = selfRef();
    al_.send([this, value](IT& r) { r.actionSignalled(this, value); });
}

void ButtonBase::startRepeat(std::function<void()> begin, std::function<void()> end) {
    if (repeatintv_ == 0 || repeat_.running()) return;
    repeating_ = true;
    repeat_.start(
        this, repeatintv_, [this] { return repeating_; }, std::move(begin), std::move(end));
}

void ButtonBase::shownClick(int interval) {
    if (clicktimer_.isPending()) {
        clicktimer_.cancel();
        endClick();
    }
    pressed_ = true;
    repaintDirect();
    if (interval > 0)
        clicktimer_.start(this, interval, [this] { endClick(); });
    else
        endClick();
}

void ButtonBase::endClick() {
    pressed_ = false;
    repaintDirect();
    sendAction(av_);
}

}  // namespace vexomir

// toolkit/controls/captioned_toggle.cpp - geometry, sizes and painting of the captioned toggle boxes.
#include "toolkit/controls/captioned_toggle.h"

#include <string>

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

CaptionedToggle::CaptionedToggle(const String& text, char16_t mnemonic) {
    setText(text, mnemonic);
    AA::setBorderImpl(nullptr, EMPTY, String(), 0, in_top, in_left, in_bottom, in_right);
    addFocusListener(this);
    addKeyListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void CaptionedToggle::checkAddable(AA*) {
    throw RuntimeError(std::string(className()) + " cannot have children");
}

void CaptionedToggle::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left,
                                    int bottom, int right) {
    if (getBorderType() == EMPTY) throw RuntimeError(std::string(className()) + " cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void CaptionedToggle::setText(const String& s, char16_t mnemonic) {
    caption_.set(s, mnemonic);
    setMnemonic();
    invalidate();
}

void CaptionedToggle::setSizingText(const String& s) {
    caption_.setSizingText(s);
    invalidate();
}

void CaptionedToggle::setMnemonic() {
    registerMnemonic(this, static_cast<int>(caption_.mnemonic()));
    caption_.forgetUnderline();
}

void CaptionedToggle::invalidate() {
    AA::invalidate();
    caption_.forget();
}

void CaptionedToggle::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    caption_.measureFont(f);
    bw_ = std::max(caption_.ascent() + 1, 12);
    invalidate();
}

bool CaptionedToggle::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    // Unlike the push button's, the width is measured at every call, the caption's too.
    int w = FB::getStringWidth(caption_.sizingOrText(), f);
    out = {w + 12 + (3 * bw_) / 2, (bw_ - caption_.ascent()) / 2 + caption_.height() + 4};
    return true;
}

Rectangle CaptionedToggle::boxRect() {
    int d = (bw_ - caption_.ascent()) / 2;
    int by = (getHeight() - 4 - caption_.height() - d) / 2 + 2;
    return {6, by, bw_, bw_};
}

Point CaptionedToggle::captionPosition() {
    Rectangle b = boxRect();
    return {b.x + (3 * bw_) / 2, b.y + (bw_ - caption_.ascent()) / 2};
}

int CaptionedToggle::underlineOffset() {
    return caption_.underlineOffset(getFont());
}

int CaptionedToggle::underlineWidth() {
    return caption_.underlineWidth(getFont());
}

void CaptionedToggle::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    Rectangle box = boxRect();
    bool look = pressedLook() || hoverLook();
    g.setColor(!look && isBackgroundSelected() ? getSelectedColor() : getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    fillBoxLook(g, box);
    g.setColor(ink());
    g.drawRect(box.x, box.y, bw_, bw_);
    paintIndicator(g, box.x, box.y);
    Font f = getFont();
    if (f.isNull()) return;
    Point p = captionPosition();
    caption_.paint(g, f, p.x, p.y);
    if (hasFocus()) {
        g.setColor(getFocusColor());
        g.drawRect(p.x - 1, p.y - 1, caption_.width(f) + 1, caption_.height() + 1);
    }
}

}  // namespace vexomir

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
    text_ = s.isNull() ? String("") : s;
    mnemonic_ = mnemonic;
    underline_.forget();
    setMnemonic();
    cawidth_ = -1;
    invalidate();
}

void CaptionedToggle::setSizingText(const String& s) {
    cawidth_ = -1;
    szingtext_ = s;
    invalidate();
}

void CaptionedToggle::setMnemonic() {
    registerMnemonic(this, static_cast<int>(mnemonic_));
    underline_.forget();
}

void CaptionedToggle::invalidate() {
    AA::invalidate();
    cawidth_ = -1;
    underline_.forget();
}

void CaptionedToggle::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    caheight_ = FB::getHeight(f);
    caascent_ = FB::getAscent(f);
    cawidth_ = -1;
    underline_.forget();
    bw_ = std::max(caascent_ + 1, 12);
    invalidate();
}

bool CaptionedToggle::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    int w = FB::getStringWidth(szingtext_.isNull() ? text_ : szingtext_, f);
    out = {w + 12 + (3 * bw_) / 2, (bw_ - caascent_) / 2 + caheight_ + 4};
    return true;
}

Rectangle CaptionedToggle::boxRect() {
    int d = (bw_ - caascent_) / 2;
    int by = (getHeight() - 4 - caheight_ - d) / 2 + 2;
    return {6, by, bw_, bw_};
}

Point CaptionedToggle::captionPosition() {
    Rectangle b = boxRect();
    return {b.x + (3 * bw_) / 2, b.y + (bw_ - caascent_) / 2};
}

void CaptionedToggle::measureUnderline() {
    underline_.measure(text_, mnemonic_, getFont());
}

int CaptionedToggle::underlineOffset() {
    measureUnderline();
    return underline_.offset();
}

int CaptionedToggle::underlineWidth() {
    measureUnderline();
    return underline_.width();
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
    g.setFont(f);
    g.drawString(text_, p.x, p.y + caascent_);
    measureUnderline();
    underline_.paint(g, p.x, p.y + caheight_ - 1);
    if (hasFocus()) {
        if (cawidth_ == -1) cawidth_ = FB::getStringWidth(text_, f);
        g.setColor(getFocusColor());
        g.drawRect(p.x - 1, p.y - 1, cawidth_ + 1, caheight_ + 1);
    }
}

}  // namespace vexomir

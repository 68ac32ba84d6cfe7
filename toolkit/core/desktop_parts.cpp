// toolkit/core/desktop_parts.cpp - painting, sizes and mouse handling of the internal frames' label, icon and button.
#include "toolkit/core/desktop_parts.h"

#include "platform/event/events.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Paints and measures the small childless parts of an internal frame and handles their mouse
// events. The label and the icon run their own mouse handling first and then hand the event to
// their parent, motion events taking the same path; the button does not forward, but turns a press
// and release into a signal to its receivers. All three fill their background through one helper,
// and the two with text draw it through another. Texts are kept non-null because the measuring
// code passes them on unchecked.
void passMouseToParent(AA* c, MouseEvent& e) {
    AA* p = c->getParent();
    if (!p) return;
    e.translatePoint(c->getX(), c->getY());
    p->processMouseEvent(e);
    // The caller goes on using the same event object, so the shift is undone: with c at (10, 4), a
    // point (3, 2) reaches the parent as (13, 6) and returns as (3, 2).
    e.translatePoint(-c->getX(), -c->getY());
}

namespace {
void fillBackground(AA* c, Graphics& g) {
    Color bg = c->getBackground();
    // Without a background colour nothing is filled and whatever lies behind shows through.
    if (bg.isNull()) return;
    g.setColor(bg);
    g.fillRect(0, 0, c->getWidth(), c->getHeight());
}
// Text centred vertically at x, in the component's foreground.
void drawText(AA* c, Graphics& g, const String& text, int x) {
    Font f = c->getFont();
    if (f.isNull() || text.isNull() || text.length() == 0) return;
    Color fg = c->getForeground();
    if (!fg.isNull()) g.setColor(fg);
    g.setFont(f);
    // This is the baseline, not the top of the line: height 20, font height 14 and ascent 11 give
    // 3 + 11 = 14.
    int y = (c->getHeight() - FB::getHeight(f)) / 2 + FB::getAscent(f);
    g.drawString(text, x, y);
}
}  // namespace

// ---- label ----

DesktopLabel::DesktopLabel() { enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK); }

void DesktopLabel::checkAddable(AA*) { throw RuntimeError("DesktopLabel cannot have children"); }

void DesktopLabel::setText(const String& text) {
    text_ = text.isNull() ? String("") : text;
    invalidate();
}

bool DesktopLabel::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    // The 4 extra pixels leave 2 on each side, matching the x of 2 that paintBody draws at.
    out = {FB::getStringWidth(text_, f) + 4, FB::getHeight(f)};
    return true;
}

void DesktopLabel::paintBody(Graphics& g) {
    fillBackground(this, g);
    drawText(this, g, text_, 2);
}

void DesktopLabel::processMouseEvent(MouseEvent& e) {
    AA::processMouseEvent(e);
    passMouseToParent(this, e);
}

// ---- icon ----

DesktopIcon::DesktopIcon() { enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK); }

void DesktopIcon::checkAddable(AA*) { throw RuntimeError("DesktopIcon cannot have children"); }

bool DesktopIcon::getComponentPreferredSize(Dimension& out) {
    out = image_ ? Dimension{image_->getWidth(), image_->getHeight()} : Dimension{0, 0};
    return true;
}

void DesktopIcon::paintBody(Graphics& g) {
    fillBackground(this, g);
    if (!image_) return;
    // An image larger than the icon gets a negative offset and so loses about as much on each
    // side.
    g.drawImage(image_, (getWidth() - image_->getWidth()) / 2, (getHeight() - image_->getHeight()) / 2);
}

void DesktopIcon::processMouseEvent(MouseEvent& e) {
    // The listeners tell the icons apart by the event's source.
    WeakRef<Object> old = e.source();
    e.setSource(WeakRef<Object>(this));
    Ref<Object> keep = selfRef();  // a listener may close the frame the icon belongs to
    AA::processMouseEvent(e);
    // Restored before forwarding, so that the parent sees the event's former source and not the
    // icon.
    e.setSource(old);
    passMouseToParent(this, e);
}

// ---- button ----

DesktopButton::DesktopButton(const String& text, int action, char16_t mnemonic, bool enabled)
    : text_(text.isNull() ? String("") : text), action_(action), mnemonic_(mnemonic) {
    setEnabled(enabled);
    enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::MOUSE_EVENT_MASK);
}

void DesktopButton::checkAddable(AA*) { throw RuntimeError("DesktopButton cannot have children"); }

void DesktopButton::setText(const String& text, char16_t mnemonic) {
    text_ = text.isNull() ? String("") : text;
    mnemonic_ = mnemonic;
    invalidate();
}

void DesktopButton::doClick() {
    // Tested here and not at the press, so mouse clicks and direct calls obey the same rule.
    if (!isEnabled()) return;
    Ref<Object> keep = selfRef();  // a receiver may remove the button
    receivers_.send([this](IT& r) { r.actionSignalled(this, action_); });
}

bool DesktopButton::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    out = {FB::getStringWidth(text_, f) + 32, FB::getHeight(f) + 9};
    return true;
}

void DesktopButton::paintBody(Graphics& g) {
    fillBackground(this, g);
    Color line = getBorderColor();
    if (!line.isNull()) {
        g.setColor(line);
        // drawRect covers one pixel more than the width and height it is given, hence the - 1.
        g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
    }
    Font f = getFont();
    int tw = f.isNull() ? 0 : FB::getStringWidth(text_, f);
    drawText(this, g, text_, (getWidth() - tw) / 2);
}

void DesktopButton::processMouseEvent(MouseEvent& e) {
    AA::processMouseEvent(e);
    bool first = (e.getModifiers() & InputEvent::BUTTON1_MASK) != 0;
    if (e.getID() == MouseEvent::MOUSE_PRESSED && first) {
        armed_ = true;
        requestFocus();
    } else if (e.getID() == MouseEvent::MOUSE_RELEASED) {
        bool inside = contains(e.getX(), e.getY());
        bool click = armed_ && first && inside;
        // A release of any button disarms, inside or not, and does so before the receivers run; a
        // later release needs a new press to click.
        armed_ = false;
        if (click) doClick();
    }
}

}  // namespace vexomir

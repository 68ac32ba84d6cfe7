// toolkit/controls/CP_push_button.cpp - the push button's sizes, painting, mouse, keys, mnemonic, repeat.
#include "toolkit/controls/CP_push_button.h"

#include "platform/lang/lang_rules.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/core/layout_helpers.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
struct Margins {
    int t, l, b, r;
};
constexpr Margins kMargins[] = {{5, 16, 4, 16}, {3, 6, 2, 6}, {1, 6, 1, 6}};  // in1, in2, in3
}  // namespace

int pushRepeatInterval(int ms) {
    int v = static_cast<int16_t>(ms);
    if (v == 0) return 0;
    if (v < 0) return 225;
    return v < 125 ? 125 : v;
}

CP::CP() = default;

CP::CP(const String& text, int action, char16_t mnemonic, bool enabled) {
    setText(text, mnemonic);
    av_ = action;
    setEnabled(enabled);
    setBorder(String(), STANDARD, et_, el_, eb_, er_);
    addFocusListener(this);
    addKeyListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void CP::checkAddable(AA*) {
    throw RuntimeError("CP cannot have children");
}

// ---- configuration ----

void CP::setText(const String& s, char16_t mnemonic) {
    caption_.set(s, mnemonic);
    setMnemonic();
    invalidate();
}

void CP::setMnemonic() {
    registerMnemonic(this, static_cast<int>(caption_.mnemonic()));
    caption_.forgetUnderline();
}

void CP::setSizingText(const String& s) {
    caption_.setSizingText(s);
    invalidate();
}

void CP::setStyle(int size) {
    style_ = (size >= LARGE && size <= SMALL) ? size : MEDIUM;
    const Margins& m = kMargins[style_ - 1];
    et_ = m.t;
    el_ = m.l;
    eb_ = m.b;
    er_ = m.r;
    if (getBorderType() == STANDARD)
        setBorder(String(), STANDARD, et_, el_, eb_, er_);
    else
        setBorder(String(), EMPTY, et_ + 1, el_ + 1, eb_ + 1, er_ + 1);
}

void CP::setHiddenBorder(bool b) {
    if (b)
        setBorder(String(), EMPTY, et_ + 1, el_ + 1, eb_ + 1, er_ + 1);
    else
        setBorder(String(), STANDARD, et_, el_, eb_, er_);
}

void CP::setRepeatInterval(int ms) {
    repeatintv_ = pushRepeatInterval(ms);
}

void CP::setEnabled(bool b) {
    b = allowed(b);
    if (!b) {
        repeating_ = false;
        maction_ = false;
    }
    if (pendingwe_) pending_ = b;
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    repaintDirect();
}

void CP::invalidate() {
    AA::invalidate();
    caption_.forget();
}

// ---- theme and size ----

void CP::uiColors(IH& ih) {
    AA::uiColors(ih);
    notedcolor_ = notedColour(ih);
}

void CP::uiFonts(IH& ih) {
    Font f = ih.getBoldSystemFont();
    setFont(f);
    caption_.measureFont(f);
    invalidate();
}

bool CP::getComponentPreferredSize(Dimension& out) {
    Font f = getFont();
    if (f.isNull()) {
        out = {0, 0};
        return true;
    }
    // The caption's width is the kept one; a sizing text is measured at every call.
    int w = caption_.sizingText().isNull() ? caption_.width(f) : FB::getStringWidth(caption_.sizingText(), f);
    Insets in = getInsets();
    out = {in.left + w + in.right, caption_.height() + in.top + in.bottom};
    return true;
}

// ---- painting ----

bool CP::pressedLook() const {
    return isEnabled() && ((mouseover_ && pressed_) || repeating_ || maction_);
}

int CP::underlineOffset() {
    return caption_.underlineOffset(getFont());
}

int CP::underlineWidth() {
    return caption_.underlineWidth(getFont());
}

Point CP::captionPosition() {
    Insets in = getInsets();
    int x = in.left, y = in.top;
    int iw = getWidth() - in.left - in.right, ih = getHeight() - in.top - in.bottom;
    int cw = caption_.width(getFont());
    if (getBorderType() != EMPTY) x += (iw - cw) / 2;
    y = lineTopInside(y + (ih - caption_.height()) / 2, caption_.height(), getHeight());
    return {x, y + (pressedLook() ? 1 : 0)};
}

void CP::paintBody(Graphics& g) {
    Rectangle clip = g.getClipBounds();
    // A hidden border shows, as the standard one would draw it, on hover and press.
    auto frame = [&] {
        if (getBorderType() != EMPTY) return;
        g.setColor(getBorderColor());
        g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
    };
    if (pressedLook()) {
        g.setColor(getDisabledColor());
        g.fillRect(clip.x, clip.y, clip.width, clip.height);
        frame();
    } else if (mouseover_ && isEnabled()) {
        // A disabled button has no hover look: the pointer entering it draws nothing, so a
        // fresh paint under the pointer must not either.
        g.setColor(getFocusColor());
        g.fillRect(clip.x, clip.y, clip.width, clip.height);
        frame();
    } else {
        g.setColor(notedOrBackground(*this, pending_, notedcolor_));
        g.fillRect(clip.x, clip.y, clip.width, clip.height);
    }
    Font f = getFont();
    if (f.isNull()) return;
    Point p = captionPosition();
    Color ink = isEnabled() ? getForeground() : getDisabledColor();
    g.setColor(ink);
    caption_.paint(g, f, p.x, p.y);
    if (hasFocus()) {
        // The push button's focus mark is one pixel wider than the captioned toggles'.
        g.setColor(getFocusColor());
        g.drawRect(p.x - 1, p.y - 1, caption_.width(f) + 2, caption_.height() + 1);
    }
}

// ---- actions ----

void CP::doClick(int) {
    sendActionSignalled();
}

// ---- mouse ----

void CP::processEvent(AWTEvent& e) {
    if (auto* m = dynamic_cast<MouseEvent*>(&e)) {
        switch (m->getID()) {
            case MouseEvent::MOUSE_PRESSED:
                mousePressed(*m);
                return;
            case MouseEvent::MOUSE_RELEASED:
                mouseReleased(*m);
                return;
            case MouseEvent::MOUSE_ENTERED:
                mouseEntered(*m);
                return;
            case MouseEvent::MOUSE_EXITED:
                mouseExited(*m);
                return;
            case MouseEvent::MOUSE_DRAGGED:
                mouseDragged(*m);
                return;
            case MouseEvent::MOUSE_CLICKED:
                return;
            case MouseEvent::MOUSE_MOVED:
                AA::processMouseMotionEvent(*m);
                return;
            default:
                AA::processMouseEvent(*m);
                return;
        }
    }
    AA::processEvent(e);
}

void CP::processMouseEvent(MouseEvent& e) {
    processEvent(e);
}
void CP::processMouseMotionEvent(MouseEvent& e) {
    processEvent(e);
}

void CP::mouseExited(MouseEvent&) {
    repeating_ = false;
    mouseover_ = false;
    repaintDirect();
}

// ---- keys and mnemonic ----

void CP::mnemonicSignalled(int, bool down) {
    if (down) {
        if (!isEnabled()) {
            doBeep();
            return;
        }
        if (!hasFocus()) requestFocus();
        maction_ = true;
        dropPopups();
        repaintDirect();
        startRepeat();
        return;
    }
    repeating_ = false;
    maction_ = false;
    repaintDirect();
    if (isEnabled()) sendActionSignalled();
}

}  // namespace vexomir

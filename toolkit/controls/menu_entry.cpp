// toolkit/controls/menu_entry.cpp - the shared caption, looks, keys, mnemonic, mouse and receivers of menus
// and items.
#include "toolkit/controls/menu_entry.h"

#include "toolkit/controls/DB_menu_bar.h"
#include "toolkit/controls/IN_draggable_panel.h"
#include "toolkit/controls/IO_key_passing_menu_part.h"
#include "toolkit/controls/input_checks.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
constexpr int LEFT_BUTTON = InputEvent::BUTTON1_MASK, RIGHT_BUTTON = InputEvent::BUTTON3_MASK;
}  // namespace

using input_checks::anyModifier;

MenuEntry::MenuEntry(const String& text, char16_t mnemonic, int bottom) {
    setBorder(String(), EMPTY, 0, 2, 6, bottom, 6);
    setText(text, mnemonic);
    addKeyListener(this);
    addFocusListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void MenuEntry::checkAddable(AA*) {
    throw RuntimeError(std::string(className()) + " cannot have children");
}

void MenuEntry::setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left,
                              int bottom, int right) {
    if (getBorderType() == EMPTY) throw RuntimeError(std::string(className()) + " cannot have border set");
    AA::setBorderImpl(painter, type, text, width, top, left, bottom, right);
}

void MenuEntry::setText(const String& text, char16_t mnemonic) {
    text_ = text.isNull() ? String("") : text;
    mnemonic_ = mnemonic;
    underline_.forget();
    setMnemonic();
    cawidth_ = -1;
    invalidate();
}

void MenuEntry::setEnabled(bool b) {
    if (!b) mouseover_ = pressed_ = maction_ = false;
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    repaintDirect();
}

DB* MenuEntry::bar() const {
    return dynamic_cast<DB*>(getParent());
}

bool MenuEntry::pressKey(int code) const {
    return code == KeyEvent::VK_SPACE || code == 10 || code == 13 || code == mnemonic_;
}

// ---- measures and painting ----

void MenuEntry::measureFonts(IH& ih) {
    Font f = ih.getMenuFont();
    setFont(f);
    accfont_ = ih.getSmallSystemFont();
    cawidth_ = -1;
    caheight_ = FB::getHeight(f);
    caascent_ = FB::getAscent(f);
    underline_.forget();
    boxmin_ = 12;
    invalidate();
}

int MenuEntry::captionWidth() {
    if (cawidth_ == -1) cawidth_ = FB::getStringWidth(text_, getFont());
    return cawidth_;
}

Dimension MenuEntry::titleSize(int inPanel) {
    if (getFont().isNull()) return {0, 0};
    int w = captionWidth() + 12, h = caheight_ + 5;
    if (!bar()) {
        int box = boxSide();
        w += 2 * ((3 * box) / 2) + inPanel;
        h += (box - caascent_) / 2;
    }
    return {w, h};
}

int MenuEntry::paintTitle(Graphics& g, bool openLook, Color& ink) {
    Rectangle clip = g.getClipBounds();
    bool pressed = pressedLook();
    if (pressed || (mouseover_ && openLook))
        g.setColor(getDisabledColor());
    else if (mouseover_ && isEnabled())
        g.setColor(getFocusColor());
    else
        g.setColor(getBackground());
    g.fillRect(clip.x, clip.y, clip.width, clip.height);
    int x = 6, y = 2 + (getHeight() - 5 - caheight_) / 2;
    if (!bar()) x += (3 * boxSide()) / 2;
    if (pressed) y += 1;
    ink = isEnabled() ? getForeground() : getDisabledColor();
    paintCaption(g, x, y, ink);
    return y;
}

void MenuEntry::paintCaption(Graphics& g, int x, int y, const Color& ink) {
    Font f = getFont();
    if (f.isNull()) return;
    g.setColor(ink);
    g.setFont(f);
    g.drawString(text_, x, y + caascent_);
    underline_.measure(text_, mnemonic_, f);
    underline_.paint(g, x, y + caheight_ - 1);
    if (hasFocus() && !text_.isEmpty()) {
        g.setColor(getFocusColor());
        g.drawRect(x - 1, y - 1, captionWidth() + 1, caheight_ + 1);
    }
}

// ---- acting ----

void MenuEntry::sendToReceivers() {
    Ref<Object> keep = selfRef();
    sl_.send([this](IL& r) { r.menuSignalled(this, cmd_); });
}

void MenuEntry::doClick(int ms) {
    if (clicktimer_.isPending()) {
        clicktimer_.cancel();
        finishClick();
    }
    pressed_ = true;
    repaintLook();
    if (ms > 0)
        clicktimer_.start(this, ms, [this] { finishClick(); });
    else
        finishClick();
}

void MenuEntry::finishClick() {
    Ref<Object> keep = selfRef();
    pressed_ = false;
    act();
    repaintLook();
}

void MenuEntry::takeFocus() {
    if (!hasFocus()) requestFocus();
    if (DB* b = bar()) b->setPreviousFocus();
}

// ---- mnemonic and keys ----

void MenuEntry::mnemonicSignalled(int, bool down) {
    if (!isEnabled()) {
        doBeep();
        return;
    }
    Ref<Object> keep = selfRef();
    if (down) {
        if (!hasFocus()) takeFocus();
        maction_ = true;
    } else {
        maction_ = false;
        act();
    }
    repaintLook();
}

void MenuEntry::keyPressed(KeyEvent& e) {
    // An entry chosen with nothing to give the focus back to keeps it in its hidden panel:
    // it must not act again on keys nobody sees go to it.
    if (!isShowing()) return;
    if ((keysWaitForCursor() && isWaitCursor()) || !isEnabled() || anyModifier(e)) return;
    if (pressKey(e.getKeyCode())) {
        if (maction_) return;  // a repeating key
        takeFocus();
        maction_ = true;
        repaintLook();
        e.consume();
        return;
    }
    AA* p = getParent();
    if (dynamic_cast<IO*>(p))
        if (auto* l = dynamic_cast<KeyListener*>(p)) l->keyPressed(e);
}

void MenuEntry::keyReleased(KeyEvent& e) {
    if (!isShowing() || !isEnabled() || anyModifier(e) || !pressKey(e.getKeyCode()) || !maction_) return;
    Ref<Object> keep = selfRef();
    maction_ = false;
    act();
    repaintLook();
    e.consume();
}

// ---- mouse ----

void MenuEntry::processMouseEvent(MouseEvent& e) {
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED:
            mousePressed(e);
            return;
        case MouseEvent::MOUSE_RELEASED:
            mouseReleased(e);
            return;
        case MouseEvent::MOUSE_ENTERED:
            mouseover_ = true;
            if (isEnabled()) repaintLook();
            return;
        case MouseEvent::MOUSE_EXITED:
            mouseover_ = false;
            repaintLook();
            return;
        case MouseEvent::MOUSE_DRAGGED:
            mouseDragged(e);
            return;
        default:
            AA::processMouseEvent(e);
    }
}

void MenuEntry::processMouseMotionEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_DRAGGED)
        mouseDragged(e);
    else
        AA::processMouseMotionEvent(e);
}

void MenuEntry::mousePressed(MouseEvent& e) {
    if (isWaitCursor()) return;
    if (e.getModifiers() & LEFT_BUTTON) {
        if (!isEnabled()) {
            doBeep();
            return;
        }
        if (!hasFocus()) takeFocus();
        pressed_ = true;
        repaintLook();
    } else if (e.getModifiers() & RIGHT_BUTTON) {
        handToDraggable(*this, e, &MouseListener::mousePressed);
    }
}

void MenuEntry::mouseReleased(MouseEvent& e) {
    pressed_ = false;
    if (!isEnabled()) return;
    Ref<Object> keep = selfRef();
    if (e.getModifiers() & LEFT_BUTTON) {
        if (mouseover_) act();
        repaintLook();
    } else if (e.getModifiers() & RIGHT_BUTTON) {
        if (handToDraggable(*this, e, &MouseListener::mouseReleased)) repaintLook();
    } else {
        repaintLook();
    }
}

void MenuEntry::mouseDragged(MouseEvent& e) {
    if (isWaitCursor() || !(e.getModifiers() & RIGHT_BUTTON)) return;
    handToDraggable(*this, e, &MouseMotionListener::mouseDragged);
}

}  // namespace vexomir

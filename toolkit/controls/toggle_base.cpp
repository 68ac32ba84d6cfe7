// toolkit/controls/toggle_base.cpp - state, actions, mouse and Space handling of the check boxes and radio
// button.
#include "toolkit/controls/toggle_base.h"

#include "toolkit/controls/input_checks.h"
#include "toolkit/core/colour_styles.h"

namespace vexomir {

using input_checks::anyModifier;
using input_checks::kAnyButton;
using input_checks::outside;

void ToggleBase::setSelected(bool b) {
    // Comes before the comparison, so setting the state it already has still ends a pending edit.
    setPending(false);
    if (b == selected_) return;
    storeAndSend(b);
}

// The user's path to a change, shared by mouse, Space, mnemonic and doClick. The pending mark can
// only be set after setSelected, which clears it.
void ToggleBase::flipByUser() {
    Ref<Object> keep = selfRef();
    const bool want = !selected_;
    setSelected(want);
    // A receiver that refused the change set the state back: no edit is left to show.
    if (selected_ == want) setPending(true);
}

void ToggleBase::setPending(bool b) {
    // Compares what is shown before and after, not the flag alone, so a change that makes no
    // visible difference costs no repaint. setPendingAllowed works the same way.
    if (b == pending_) return;
    bool was = showsPending();
    pending_ = b;
    if (was != showsPending()) repaintBox();
}

void ToggleBase::setPendingAllowed(bool b) {
    if (b == pendingallowed_) return;
    bool was = showsPending();
    pendingallowed_ = b;
    if (was != showsPending()) repaintBox();
}

void ToggleBase::storeAndSend(bool b) {
    // The state is stored before the receivers run, so they read the new value and may call
    // setSelected again from inside the call.
    selected_ = b;
    repaintBox();
    Ref<Object> keep = selfRef();
    int code = b ? IT::TOGGLE_SELECTED : IT::TOGGLE_DESELECTED;
    al_.send([this, code](IT& r) { r.actionSignalled(this, code); });
}

void ToggleBase::repaintBox() {
    Rectangle r = boxRect();
    // The outline covers one pixel more than the side.
    repaintDirect(r.x, r.y, r.width + 1, r.height + 1);
}

void ToggleBase::doClick(int interval) {
    clicker_.start(
        this, interval,
        [this] {
            pressed_ = true;
            repaintBox();
        },
        [this] {
            // The press ends before the flip, so receivers no longer find the box pressed. The
            // last repaint also covers a flip that a receiver undid.
            pressed_ = false;
            flipByUser();
            repaintBox();
        });
}

void ToggleBase::setEnabled(bool b) {
    // Runs before the early return, so the flags are cleared even if the box was already disabled.
    if (!b) clearFlags();
    if (b == isEnabled()) return;
    AA::setEnabled(b);
    repaintDirect();
}

void ToggleBase::setVisible(bool b) {
    clearFlags();
    AA::setVisible(b);
}

// Only one look is filled, the first that applies, and a box with none of them is left unfilled.
// Without a theme the pending colour cannot be worked out, so the hover look gets its turn.
void ToggleBase::fillBoxLook(Graphics& g, const Rectangle& box) {
    // The pending look comes before the hover look: the box a click has just flipped shows
    // the edit at once, under the pointer still.
    if (pressedLook())
        g.setColor(getDisabledColor());
    else if (showsPending() && getIH())
        g.setColor(notedColour(*getIH()));
    else if (hoverLook())
        g.setColor(getFocusColor());
    else
        return;
    g.fillRect(box.x, box.y, box.width, box.height);
}

// ---- mouse ----

void ToggleBase::processMouseEvent(MouseEvent& e) {
    switch (e.getID()) {
        case MouseEvent::MOUSE_PRESSED:
            mousePressed(e);
            break;
        case MouseEvent::MOUSE_RELEASED:
            mouseReleased(e);
            break;
        case MouseEvent::MOUSE_ENTERED:
            mouseEntered(e);
            break;
        case MouseEvent::MOUSE_EXITED:
            mouseExited(e);
            break;
        case MouseEvent::MOUSE_DRAGGED:
            // A drag arriving here goes down the motion path and returns, so that the base class
            // handles it once, as a motion event.
            processMouseMotionEvent(e);
            return;
        default:
            break;
    }
    AA::processMouseEvent(e);
}

void ToggleBase::processMouseMotionEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_DRAGGED) mouseDragged(e);
    AA::processMouseMotionEvent(e);
}

void ToggleBase::mousePressed(MouseEvent& e) {
    // The wait cursor swallows the press silently, whereas a disabled box answers with a beep.
    if (isWaitCursor() || !(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    if (!isEnabled()) {
        doBeep();
        return;
    }
    if (!hasFocus()) requestFocus();
    pressed_ = true;
    dropPopups();
    repaintBox();
}

void ToggleBase::mouseReleased(MouseEvent& e) {
    if (!(e.getModifiers() & InputEvent::BUTTON1_MASK)) return;
    pressed_ = false;
    // mouseover_ decides whether the release acts: dragging off the box before letting go cancels
    // the click.
    if (mouseover_ && isEnabled()) flipByUser();
    repaintBox();
}

void ToggleBase::mouseEntered(MouseEvent& e) {
    // Entering with a button held sets no hover; mouseDragged does that when a drag comes back
    // over the box.
    if (e.getModifiers() & kAnyButton) return;
    mouseover_ = true;
    if (isEnabled()) repaintHover();
}

void ToggleBase::mouseExited(MouseEvent&) {
    mouseover_ = false;
    repaintBox();
}

void ToggleBase::mouseDragged(MouseEvent& e) {
    bool out = outside(this, e);
    if (out && mouseover_) {
        mouseover_ = false;
        repaintBox();
    } else if (!out && !mouseover_) {
        mouseover_ = true;
        if (isEnabled()) repaintBox();
    }
}

// ---- keys ----

void ToggleBase::keyPressed(KeyEvent& e) {
    if (isWaitCursor() || !isEnabled() || anyModifier(e)) return;
    // While Space is held, repeated presses find maction_ set and stop here.
    if (e.getKeyCode() != KeyEvent::VK_SPACE || maction_) return;
    maction_ = true;
    dropPopups();
    repaintBox();
    e.consume();
}

void ToggleBase::keyReleased(KeyEvent& e) {
    // Needs the matching press: a Space release whose press went elsewhere leaves maction_ false
    // and flips nothing.
    if (!isEnabled() || anyModifier(e) || e.getKeyCode() != KeyEvent::VK_SPACE || !maction_) return;
    maction_ = false;
    flipByUser();
    repaintBox();
    e.consume();
}

void ToggleBase::mnemonicKey(bool down) {
    if (down) {
        if (!isEnabled()) {
            doBeep();
            return;
        }
        if (!hasFocus()) requestFocus();
        maction_ = true;
        dropPopups();
        repaintBox();
        return;
    }
    // Cleared before the enabled check, so a box disabled between press and release does not stay
    // drawn as pressed.
    maction_ = false;
    repaintBox();
    if (isEnabled()) flipByUser();
}

}  // namespace vexomir

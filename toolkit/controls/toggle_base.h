// toolkit/controls/toggle_base.h - ToggleBase, what the check boxes and the radio button share.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/shown_click.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// The common part of the check boxes (CT, CS) and the radio button (CO): the ticked state,
/// the pointer-over, held-by-mouse and held-by-key flags, the action receivers and the input
/// that flips the state. The state flips at a button-1 release while the pointer is over the
/// box, at the release of Space after its press, and at the end of doClick; every effective
/// change, also one made by the program through setSelected, sends exactly one action,
/// TOGGLE_SELECTED (65) when now ticked or TOGGLE_DESELECTED (66) when now clear, with the box
/// as source, to the receivers in the order added (one added twice is told twice; dead ones
/// are skipped; the box keeps itself alive while sending). A press while the wait cursor shows
/// is ignored; a disabled box beeps at a button-1 press. Event thread only: doClick shows its
/// press on an event-thread timer instead of sleeping.
class ToggleBase : public AA, public FocusListener, public KeyListener {
public:
    bool isSelected() const { return selected_; }
    /// Nothing when the state is already b; otherwise stores it, repaints the box and sends
    /// one toggle action. The program's choice is no edit: the box is no longer pending.
    virtual void setSelected(bool b);
    /// A box the user flips is pending (where pending marks are allowed): the inside of its box
    /// shows the noted colour until the program sets its state or clears the mark.
    void setPending(bool b) override;
    bool isPending() override { return pending_; }
    /// Off from construction: only the boxes of a record's fields show an edit.
    void setPendingAllowed(bool b);
    /// A shown click of 200 ms.
    void doClick() override { doClick(200); }
    /// Shows the press; `interval` ms later (at once for 0 or less) the press ends and the state
    /// flips, sending one toggle action. A click still being shown is finished first.
    void doClick(int interval);
    /// Null is ignored; a receiver added twice is called twice.
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }

    /// Disabling clears the pointer and press flags; a change repaints.
    void setEnabled(bool b) override;
    /// Clears the pointer and press flags.
    void setVisible(bool b) override;
    bool isFocusTraversable() override { return isEnabled(); }
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;

    void focusGained(FocusEvent&) override { repaintDirect(); }
    void focusLost(FocusEvent&) override { repaintDirect(); }
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;

    /// The box, in the component's coordinates.
    virtual Rectangle boxRect() = 0;
    int getBoxSide() const { return bw_; }
    bool isMouseOver() const { return mouseover_; }
    bool isPressed() const { return pressed_; }
    bool isKeyAction() const { return maction_; }

protected:
    /// Stores b, repaints the box and sends the toggle action (no test for a change).
    void storeAndSend(bool b);
    void repaintBox();
    /// What entering with no button held repaints (the box; the whole cell for CS).
    virtual void repaintHover() { repaintBox(); }
    bool pressedLook() const { return (mouseover_ && pressed_) || maction_; }
    bool hoverLook() const { return mouseover_ && isEnabled(); }
    /// Fills the box area in the pressed (disabled colour), pending (noted colour) or hover
    /// (focus colour) look, the first that applies; nothing otherwise.
    void fillBoxLook(Graphics& g, const Rectangle& box);
    /// Ink for outline, tick and caption: the foreground, or the disabled colour.
    Color ink() const { return isEnabled() ? getForeground() : getDisabledColor(); }
    /// The mnemonic key of the captioned boxes: down shows the press, up flips the state.
    void mnemonicKey(bool down);
    /// The user's flip: the state set as by setSelected, then the box pending unless a receiver
    /// set the state back.
    void flipByUser();
    bool showsPending() const { return pending_ && pendingallowed_; }

    bool selected_ = false;
    bool mouseover_ = false, pressed_ = false, maction_ = false;
    bool pending_ = false, pendingallowed_ = false;
    int bw_ = 0;

private:
    void mousePressed(MouseEvent& e);
    void mouseReleased(MouseEvent& e);
    void mouseEntered(MouseEvent& e);
    void mouseExited(MouseEvent& e);
    void mouseDragged(MouseEvent& e);
    void clearFlags() { mouseover_ = pressed_ = maction_ = false; }

    SignalList<IT> al_;
    ShownClick clicker_;
};

}  // namespace vexomir

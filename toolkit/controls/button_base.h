// toolkit/controls/button_base.h - ButtonBase, what the push, arrow and image buttons share.
#pragma once

#include <functional>

#include "platform/event/listeners.h"
#include "toolkit/controls/auto_repeat.h"
#include "toolkit/controls/shown_click.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/event_timer.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// The common part of the toolkit's buttons: the pointer-over, held-by-mouse, held-by-key and
/// repeating flags with the hover rules (the hover look only when the pointer enters with no
/// mouse button held; dragging off and back on), the action receivers (in the order added, a
/// receiver added twice told twice, dead ones skipped), the auto-repeat and the shown click.
/// Every action goes out with the button as source; sending keeps the button alive, so a
/// receiver may close the window that holds it. Event thread only.
class ButtonBase : public AA, public FocusListener, public KeyListener {
public:
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    /// A changed action value is weighed by the action gate at once.
    void setActionValue(int av) {
        av_ = av;
        if (gate_) setEnabled(wanted_);
    }
    int getActionValue() const { return av_; }
    int getRepeatInterval() const { return repeatintv_; }
    bool isFocusTraversable() override { return isEnabled(); }
    /// Disabling clears the four flags; a change repaints.
    void setEnabled(bool b) override;
    /// A gate over the action value: while it refuses the button's action the button stays
    /// disabled, whatever setEnabled asks; what setEnabled asked last takes effect again once
    /// the action is one the gate allows (a button whose action changes with what it shows).
    /// Null takes the gate away.
    void setActionGate(std::function<bool(int)> allows) {
        gate_ = std::move(allows);
        setEnabled(wanted_);
    }
    bool hasActionGate() const { return static_cast<bool>(gate_); }
    /// Hiding or showing clears the four flags.
    void setVisible(bool b) override;

    bool isMouseOver() const { return mouseover_; }
    bool isPressed() const { return pressed_; }
    bool isRepeating() const { return repeating_; }
    bool isKeyAction() const { return maction_; }

    /// A button-1 press (ignored while the wait cursor shows): a disabled button beeps;
    /// otherwise it takes the focus, shows the press, closes pop-ups as the button does and
    /// starts repeating when an interval is set.
    void mousePressed(MouseEvent& e);
    /// The release: the action goes out when the press was taken on the button and the pointer
    /// is still over it (the release of a right-button press does nothing).
    void mouseReleased(MouseEvent& e);
    /// The pointer entered: repetition stops; with no mouse button held the hover look shows.
    void mouseEntered(MouseEvent& e);
    /// The pointer is dragged: leaving the bounds ends hover and repetition, coming back
    /// re-arms the release (without restarting repetition).
    void mouseDragged(MouseEvent& e);

    /// Space alone (enabled, not while the wait cursor shows) starts a key press: pressed look,
    /// pop-ups closed as the button does, consumed; its release sends the action.
    void keyPressed(KeyEvent& e) override;
    void keyReleased(KeyEvent& e) override;

protected:
    /// What a press does to the window's pop-ups (the push button closes them; nothing here).
    virtual void closePopupsOnPress() {}
    /// Whether each repetition shows the press for its interval (arrow and image buttons) or
    /// only sends (push button).
    virtual bool showsRepeatedPress() const { return true; }
    void sendAction(int value);
    /// The arrow and image buttons' face: the clip filled in the pressed colour while held
    /// (pressed, repeating or by key), the hover colour when the pointer is over an enabled
    /// button, the selected colour when marked selected, else the background. True while held.
    bool fillHeldFace(Graphics& g);
    /// Starts the repetition of a held button when an interval is set and none runs: 250 ms,
    /// then one action per interval.
    void startRepeat();
    /// The arrow and image buttons' click: pressed look, the interval later (at once for 0 or
    /// less) the look ends and the action goes out. A click still being shown is finished first.
    void shownClick(int interval);
    /// Clears the four flags (hiding, disabling).
    void clearFlags() { mouseover_ = pressed_ = repeating_ = maction_ = false; }

    /// What setEnabled asked last, before the action gate had its say; the enabled state the
    /// gate allows for it.
    bool allowed(bool b) {
        wanted_ = b;
        return b && (!gate_ || gate_(av_));
    }

    int av_ = 0;
    bool mouseover_ = false, pressed_ = false, maction_ = false, repeating_ = false;
    int repeatintv_ = 0;
    SignalList<IT> al_;
    AutoRepeat repeat_;

private:
    ShownClick clicker_;
    std::function<bool(int)> gate_;
    bool wanted_ = true;

protected:
    bool consumeHeldSpace_ = false;  // a repeated Space press is consumed again (image button)
};

}  // namespace vexomir

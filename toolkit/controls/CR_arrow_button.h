// toolkit/controls/CR_arrow_button.h - CR, the arrow button: a filled triangle north, east, south or west.
#pragma once

#include <functional>

#include "toolkit/controls/button_base.h"

namespace vexomir {

/// A small square button showing a filled triangle (NORTH 1, EAST 3, SOUTH 5 or WEST 7; any
/// other direction SOUTH), optionally with an end stop (a two-pixel bar before the tip), in the
/// formats NORMAL, SMALL (17 x 17 whatever the font) or LARGE (sized like NORMAL). It sends its
/// action value to its action receivers at a mouse-button-1 release over it after a press on
/// it, at a Space release after a Space press, and at the end of each shown click. Held, it
/// repeats when an interval is set: 250 ms after the press each repetition shows the press,
/// waits the interval and sends (a scroll bar's 200 ms gives actions at 450, 650, 850 ms...,
/// one at the release and one more from a repetition under way). A press closes the window's
/// pop-ups unless that is turned off or the parent owns a pop-up itself (a combo box keeps its
/// list open). A disabled button beeps at a press. Takes no children ("CR cannot have
/// children"). Event thread only: repetitions are event-thread timers that end with the button.
class CR : public ButtonBase {
public:
    static constexpr int NORMAL = 0, SMALL = 1, LARGE = 2;

    CR();
    CR(int direction, int action, int format, bool endstop);
    const char* className() const override { return "CR"; }

    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;
    bool getComponentPreferredSize(Dimension& out) override;
    /// A shown click of 250 ms.
    void doClick() override { doClick(250); }
    /// Pressed look, the interval later the look ends and the action goes out (at once for 0).
    void doClick(int interval) { shownClick(interval); }
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    void setUnpopAllowed(bool b) { unpopallowed_ = b; }
    /// Called at every button-1 press on the button, enabled or not, before the press is handled
    /// (the scroll bar tells its content that the hand went to it). Empty for none.
    void setPressWatcher(std::function<void()> f) { presswatcher_ = std::move(f); }
    /// Cut to 16 bits; 0 off, negative 225, 1..124 become 125.
    void setRepeatInterval(int ms);
    int getDirection() const { return direction_; }
    int getFormat() const { return format_; }

    void focusGained(FocusEvent&) override { repaintDirect(); }
    void focusLost(FocusEvent&) override;
    void mouseExited(MouseEvent& e);

protected:
    void checkAddable(AA*) override;
    /// Unless turned off, or the parent owns a pop-up itself (a combo box keeps its list open).
    void closePopupsOnPress() override;

private:
    int direction_ = SOUTH;
    int format_ = NORMAL;
    bool endstop_ = false;
    int rheight_ = 0;
    bool unpopallowed_ = true;
    std::function<void()> presswatcher_;
};

}  // namespace vexomir

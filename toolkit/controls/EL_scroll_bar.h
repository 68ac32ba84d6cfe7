// toolkit/controls/EL_scroll_bar.h - EL, the scroll bar that moves its content inside a portal.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LF_scroll_bar_layout.h"
#include "toolkit/core/LG_scroll_pane_layout.h"

namespace vexomir {

/// A scroll bar with no range of its own: it moves its slave (scrollable content, IG) inside
/// its portal by changing the slave's location, and derives the slider from three lengths: the
/// slave's preferred extent E along the axis, the portal's inner extent P and its own track
/// length L (slider S = round(L P / E), at least half the track thickness, at most L; the
/// slider shows only while P < E). Steps come from its two arrows (200 ms repetition while
/// held), the arrow keys, Home, End and Escape (the middle); the slider can be dragged, and,
/// where allowed, the content itself. It is the slave's scroller (IF): the slave reports its own
/// moves through setSlavePosition. The mouse wheel steps it too (wheelScroll): over the
/// portal it takes the turns along its axis, over the bar itself any turn. A bar made longer
/// or shorter leaves its slave where it stands and moves its slider. The bar owns its
/// arrows and track (children); slave and
/// portal are held weakly and are owned by the scroll pane. Event thread only (held arrows
/// repeat on event-thread timers).
class EL : public AA,
           public IF,
           public IT,
           public FocusListener,
           public ComponentListener,
           public MouseWheelListener {
public:
    explicit EL(int orientation);
    ~EL() override;
    const char* className() const override { return "EL"; }

    void setEnabled(bool b) override;
    bool isFocusTraversable() override { return isEnabled() && isSliderPainted(); }
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void uiCalc() override;
    void paintBody(Graphics& g) override;

    bool isValueChanging() const { return drag_ || slavedrag_; }
    bool isSliderPainted();
    void setUnpopAllowed(bool b);
    void setSlaveDragAllowed(bool b) { slavedragallowed_ = b; }
    /// Fails with "Slave must implement interface IG" for null or content that is not IG.
    void setSlave(AA* s);
    /// E: the slave's preferred extent along the axis; 0 without a slave.
    float getSlaveExtent();
    void setSlavePosition(int c) override;
    int getSlavePosition() override;
    void setPortal(AA* p);
    void setPortalExtent();
    void setPosition(float p);
    /// round(trackpos).
    int getPosition() const;
    float getMaxPosition();
    void checkEnabled();
    float getSliderLength();
    /// From the arrows: towards home or away from home (the action code is not looked at).
    void actionSignalled(Object* source, int action) override;
    void movetowards();
    void moveaway();
    /// The mouse wheel turned by `notches` along the bar's axis (positive away from home): the
    /// content moves by its wheel step (IG::getWheelIncrement: three unit increments a notch
    /// for rows, or the pixels it names), never past either end, as the arrows move it; parts
    /// of a step are kept for the next turn the same way. False, with nothing done, when the
    /// bar cannot scroll (hidden, disabled, or the content fits the portal): the turn is then
    /// another component's. At either end the turn is taken and nothing moves.
    bool wheelScroll(double notches);
    /// Over the portal: a vertical bar takes the vertical turns without Shift; a horizontal
    /// bar the sideways turns and, with Shift, the vertical ones. Over the bar itself: any turn.
    /// Consumed when the bar took it.
    void mouseWheelMoved(MouseWheelEvent& e) override;

    void focusGained(FocusEvent& e) override;
    void focusLost(FocusEvent& e) override;
    void componentResized(ComponentEvent& e) override;
    void componentShown(ComponentEvent& e) override;

    // ---- parts and lengths, for tests and the scroll pane ----
    CR* towardsHomeArrow() const { return crtohome_.get(); }
    CR* awayFromHomeArrow() const { return crawayhome_.get(); }
    AA* getTrack() const { return track_.get(); }
    /// L.
    int getTrackLength() const;

private:
    struct Part;
    friend struct Part;
    void trackPressed(MouseEvent& e);
    /// The slave told of a press on the bar (IG::scrollerPressed).
    void tellSlavePressed();
    void trackDragged(MouseEvent& e);
    void slavePressed(MouseEvent& e);
    void slaveDragged(MouseEvent& e);
    void keyPressed(KeyEvent& e, bool fromPart);
    void step(bool towards);
    /// Moves the slave by inc pixels towards or away from home, never past either end, and
    /// sets the slider; nothing is painted. False when nothing moved.
    bool shift(int inc, bool towards);
    /// After moves: the slave's visible part, the arrows and the bar.
    void showMoved();
    float portalInner();
    int slaveCoord();
    void moveSlaveTo(int c);
    void repaintSlave();
    void fitAfterResize();

    Ref<CR> crtohome_, crawayhome_;
    Ref<CB> track_;
    Ref<LF> lf_;
    WeakRef<AA> slave_, portal_;
    int orient_;
    int thickness_ = 0;
    bool focusflag_ = false, unpopallowed_ = true;
    float portalextent_ = 0, trackpos_ = 0, savedportalextent_ = 0;
    int dragoffset_ = -1;
    bool drag_ = false, slavedragallowed_ = false, slavedrag_ = false;
    int slavedragpos_ = -1;
    double wheelrest_ = 0;  // the part of a wheel step not moved yet, in steps (signed)
    std::unique_ptr<Part> trackPart_, slavePart_, keyPart_, selfKeys_;
};

}  // namespace vexomir

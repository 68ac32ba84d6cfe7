// toolkit/core/EK_split_pane.h - EK, the split pane: two parts around a divider the user drags.
#pragma once
#include <cstdint>

#include "platform/window/cursor.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/LH_split_pane_layout.h"

namespace vexomir {

/// The split pane: two parts around a divider band the user drags with the first mouse button
/// or moves with the arrow keys, Home and End while the pane has the focus; F6 switches the
/// focus between the parts, F8 focuses the pane, Escape centres the divider (action keys
/// registered in uiCalc). Owns its parts as children. Over the band, and while dragging, the
/// window shows the resize cursor of the orientation (north-resize for a horizontal bar,
/// east-resize for a vertical one); elsewhere, on release and on focus loss, the default cursor.
class EK : public AA, public IK {
public:
    static constexpr Cursor dcursor{Cursor::DEFAULT_CURSOR}, vcursor{Cursor::E_RESIZE_CURSOR},
        hcursor{Cursor::N_RESIZE_CURSOR};
    /// Fails with "invalid orientation" for anything but 1 or 2.
    EK(int orientation, const Ref<AA>& first, const Ref<AA>& second);
    const char* className() const override { return "EK"; }
    LH& layout() { return *lh_; }
    /// The components that take the focus when F6 switches part (the parts themselves at first).
    void setFocus1(AA* c) { aaf1_ = WeakRef<AA>(c); }
    void setFocus2(AA* c) { aaf2_ = WeakRef<AA>(c); }
    void setDividerPosition(int p);
    /// A fraction 0.0 .. 1.0 of the pane less the band; else "position float value must in
    /// range 0.0 to 1.0.".
    void setDividerPosition(float f);
    int getDividerPosition() const { return lh_->getDividerPosition(); }
    /// n >= 0 sets the step; a negative n gives the default step (half the band, at least 2).
    void setDividerMoveIncr(int n);
    int getDividerMoveIncr() const { return divincr_; }
    int getThickness() const { return thick_; }
    bool isDragging() const { return dragging_; }

    bool isFocusTraversable() override { return true; }
    void uiFonts(IH& ih) override;
    void uiCalc() override;
    void paintBody(Graphics& g) override;
    void processKeyEvent(KeyEvent& e) override;
    void processMouseEvent(MouseEvent& e) override;
    /// Moves and drags are handled with the other mouse events.
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }
    void processFocusEvent(int id) override;
    void keySignalled(int key, int modifiers, bool pressed) override;

private:
    void changed();
    Cursor resizeCursor() const { return lh_->getOrientation() == 1 ? hcursor : vcursor; }
    void showCursor(const Cursor& c);
    Ref<LH> lh_;
    WeakRef<AA> aa1_, aa2_, aaf1_, aaf2_;
    int thick_ = 0, offset_ = 0, divincr_ = 0;
    bool dragging_ = false;
};

}  // namespace vexomir

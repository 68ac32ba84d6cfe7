// toolkit/core/EK_split_pane.h - EK, the split pane, and LH, its layout around a draggable divider.
#pragma once
#include <cstdint>

#include "platform/window/cursor.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IJ_key_receivers.h"

namespace vexomir {

/// Places a first ("T") and a second ("B") component above and below a horizontal divider
/// (orientation 1) or left and right of a vertical one (2). Positions are kept in 16 bits as
/// given and clamped when laid out. Holds its container and parts weakly.
class LH : public Object, public ID {
public:
    static constexpr int HORIZONTAL_DIVIDER = 1, VERTICAL_DIVIDER = 2;
    explicit LH(AA* parent) : parent_(parent) {}
    const char* className() const override { return "LH"; }
    /// Fails with "invalid orientation" for anything but 1 or 2.
    void setOrientation(int o);
    int getOrientation() const { return orient_; }
    /// Values below 5 are ignored.
    void setDividerThickness(int t) {
        if (t >= 5) divthick_ = static_cast<int16_t>(t);
    }
    int getDividerThickness() const { return divthick_; }
    /// Stores p cut to 16 bits, raised to the thickness; always true.
    bool setDividerPosition(int p);
    int getDividerPosition() const { return divpos_; }
    bool incrDividerPosition(int n);
    bool decrDividerPosition(int n);
    bool setDividerAtMinPosition();
    bool setDividerAtMaxPosition();
    bool setDividerAtMidPosition();

    void addLayoutComponent(AA* child, const Constraint& c) override;
    void removeLayoutComponent(AA* child) override;
    void layoutContainer(AA* container) override;
    void invalidateLayout(AA*) override {}
    Dimension preferredLayoutSize(AA* container) override;

private:
    int extent() const;
    int16_t maxPos() const { return static_cast<int16_t>(extent() - 2 * divthick_); }
    WeakRef<AA> parent_, comp1_, comp2_;
    int16_t orient_ = 1, divpos_ = 36, divthick_ = 9;
};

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

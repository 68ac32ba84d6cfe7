// toolkit/controls/slider_base.h - SliderBase, the horizontal slider over whole numbers shared by EG and EH.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A horizontal slider over a range of whole numbers: a track with a thumb, minor and major
/// ticks below it and the value under each major tick, all sized from the screen resolution
/// (read once). The value moves by keys, by clicks beside the thumb and by dragging it; every
/// change tells the generic receivers UNSET (-1) with the slider as source, and isValueChanging
/// answers whether a drag is still in progress (a drag's end is told once more). The form EG
/// draws track, thumb and scale; EH only the scale, steps on Up/Down too, never drags and
/// leaves pop-ups open (see EG and EH).
///
/// Ranges and steps outside 1 <= minor <= major and an empty range or zero width never divide
/// by zero: a step of 0 draws no ticks of its kind, an empty range keeps the value at the
/// minimum and the thumb at the left. Ticks closer than one pixel apart are not drawn, so
/// painting costs at most the width. Event thread only; takes no children.
class SliderBase : public AA,
                   public KeyListener,
                   public MouseListener,
                   public MouseMotionListener,
                   public ComponentListener {
public:
    bool isFocusTraversable() override { return isEnabled(); }
    Insets getInsets() override;
    bool getComponentPreferredSize(Dimension& out) override;
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override { setFont(ih.getLabelFont()); }
    void uiCalc() override;
    void paintBody(Graphics& g) override;

    bool isValueChanging() const { return drag_; }
    /// Negative values become 0, a reversed range is swapped, a minor step above the major one
    /// becomes 0 and one that does not divide the major step becomes major / (major / minor).
    /// The value and the thumb stay where they are.
    void setValues(int minimum, int maximum, int major, int minor);
    /// Clamped into the range; places the thumb and tells the receivers. No repaint.
    void setValue(int v);
    int getValue() const { return val_; }
    /// Held once: null or a receiver already present is ignored.
    void addGenericReceiver(IR* r) {
        if (r && !sl_.contains(r)) sl_.add(r);
    }
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    void sendGenericEvent();

    void keyPressed(KeyEvent& e) override;
    void mousePressed(MouseEvent& e) override;
    void mouseReleased(MouseEvent& e) override;
    void mouseClicked(MouseEvent& e) override;
    void mouseEntered(MouseEvent& e) override;
    void mouseExited(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override;
    void componentShown(ComponentEvent&) override { setValue(val_); }
    void componentResized(ComponentEvent&) override { setValue(val_); }

    // ---- state for tests ----
    int getMinorStep() const { return minor_; }
    int getMajorStep() const { return major_; }
    int getFirstMinor() const { return minor1_; }
    int getFirstMajor() const { return major1_; }
    int getMinimum() const { return minval_; }
    int getMaximum() const { return maxval_; }
    int getThumbPosition() const { return pos_; }
    int getThick() const { return thick_; }
    /// The inner width W: the width less the insets, not below 0.
    int innerWidth();

protected:
    SliderBase(int minimum, int maximum, int major, int minor, bool scaleOnly);
    void checkAddable(AA*) override;

private:
    /// The value the thumb's position stands for.
    int valueAt(int pos);
    /// Moves the thumb to p (clamped), derives the value; tells and repaints when `always` or
    /// when the value changed.
    void moveTo(int p, bool always);
    void md();
    void mu();
    int calcExtraMargin();
    void paintTicks(Graphics& g, int first, int step, int len, bool labels, int left, int y0, int w);

    const bool scaleonly_;
    int minval_ = 0, maxval_ = 0, valextent_ = 0;
    int major_ = 0, minor_ = 0, major1_ = -1, minor1_ = -1;
    int pos_ = 0, val_ = 0;
    int thick_ = 0, gap_ = 0, ticklen1_ = 0, ticklen2_ = 0, extra_ = 0;
    bool drag_ = false;
    int dragoffset_ = -1;
    SignalList<IR> sl_;
    String smaxval_{""};
};

}  // namespace vexomir

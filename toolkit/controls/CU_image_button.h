// toolkit/controls/CU_image_button.h - CU, the image button: a picture scaled to its inner area.
#pragma once

#include "platform/gfx/image.h"
#include "toolkit/controls/button_base.h"

namespace vexomir {

/// A button that shows its picture (may be null: then only its background and focus mark)
/// scaled to fill its inner area and sends its action value to its action receivers, like the
/// arrow button, at a button-1 release over it after a press, at a Space release, at the end of
/// each shown click and of each repetition while held (when an interval is set). It closes no
/// pop-ups; a disabled button beeps at a press and its release neither sends nor repaints.
/// Prefers a square the height of its font plus its insets. Takes no children ("CU cannot have
/// children"). Event thread only.
class CU : public ButtonBase, public MouseListener, public MouseMotionListener {
public:
    CU();
    CU(const Ref<Image>& im, int action) : CU(im, action, 0, 0, 0, 0) {}
    CU(const Ref<Image>& im, int action, int top, int left, int bottom, int right);
    const char* className() const override { return "CU"; }

    bool getComponentPreferredSize(Dimension& out) override;
    void doClick() override { doClick(250); }
    void doClick(int interval) { shownClick(interval); }
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

    void setActionValue(int av) { av_ = static_cast<int16_t>(av); }
    /// Cut to 16 bits; 0 off, -1 gives 225, anything else below 125 gives 125.
    void setRepeatInterval(int ms);

    void focusGained(FocusEvent&) override { repaintDirect(); }
    void focusLost(FocusEvent&) override;
    void mousePressed(MouseEvent& e) override { ButtonBase::mousePressed(e); }
    void mouseReleased(MouseEvent& e) override;
    void mouseEntered(MouseEvent& e) override { ButtonBase::mouseEntered(e); }
    void mouseExited(MouseEvent& e) override;
    void mouseDragged(MouseEvent& e) override { ButtonBase::mouseDragged(e); }

protected:
    void checkAddable(AA*) override;

private:
    Ref<Image> im_;
    int cheight_ = 0;
};

}  // namespace vexomir

// toolkit/core/GC_title_bar.h - GC, the internal frame's title bar: title, state icons, selection colours.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LO_title_bar_layout.h"
#include "toolkit/core/desktop_parts.h"

namespace vexomir {

class GB;

/// The bar across the top of an internal frame: application icon (always hidden), title, and the
/// minimise, normal and maximise icons, laid out by LO; one line of border along the bottom. It
/// is the mouse listener of its three state icons: a first-button click on one changes the
/// frame's state. Every other mouse event on the bar or its parts goes on to the frame, in the
/// frame's coordinates (that is how a frame is moved by its bar). Owned by its frame, which it
/// knows weakly. Event thread.
class GC : public AA, public MouseListener {
public:
    explicit GC(GB* frame);
    const char* className() const override { return "GC"; }

    /// The label's text (null counts as empty); invalidates and repaints.
    void setTitle(const String& text);
    String getTitle() const { return title_->getText(); }
    /// Always a blank: what the frame's minimised button is given.
    char16_t getMnemonic() const { return mnemonic_; }

    /// Colours the bar, label and icons as selected or not and shows the matching icon images.
    void setSelected(bool b);
    bool isSelected() const { return selected_; }
    /// Shows the icons for the state, then calls the frame's setMinimized, setMaximized or
    /// setNormalized (minimised wins over maximised).
    void setState(bool minimised, bool maximised);
    /// False hides all three state icons; true shows those of the current state.
    void setResizable(bool b);
    bool isResizable() const { return resizable_; }
    bool isMinimized() const { return minimized_; }
    bool isMaximized() const { return maximized_; }

    /// The parts, for layout checks and tests; never null.
    DesktopIcon* getApplicationIcon() const { return applei_.get(); }
    DesktopIcon* getMinimizeIcon() const { return miniei_.get(); }
    DesktopIcon* getNormalIcon() const { return normei_.get(); }
    DesktopIcon* getMaximizeIcon() const { return maxiei_.get(); }
    DesktopLabel* getLabel() const { return title_.get(); }
    LO* getLayout() const { return lo_.get(); }

    void uiColors(IH& ih) override;
    /// Makes the 14 by 14 icon images (offscreen rasters, so no window is needed) and shows the
    /// set that matches the selection.
    void uiCalc() override;
    /// The drag area, active while selected.
    void paintBody(Graphics& g) override;
    void paintOwnBorder(Graphics& g) override;
    /// Top 0, left 0, bottom 1, right 0.
    Insets getBorderInsets() override { return Insets{0, 0, 1, 0}; }

    /// First button only: the minimise icon minimises; the normal and maximise icons restore or
    /// maximise and then select the frame when it is not selected.
    void mouseClicked(MouseEvent& e) override;
    /// The bar's own events, and those its parts pass on, go to the frame.
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }

private:
    void showIcons();
    void paintIcons();
    Ref<Image> makeImage(const Color& fill, int glyph);

    Ref<DesktopIcon> applei_, maxiei_, miniei_, normei_;
    Ref<Image> applsel_, applunsel_, maxisel_, maxiunsel_, minisel_, miniunsel_, normsel_, normunsel_;
    Ref<DesktopLabel> title_;
    Ref<LO> lo_;
    WeakRef<GB> owner_;
    bool selected_ = false, minimized_ = false, maximized_ = false;
    bool resizable_ = true;
    Color background_, selbackground_, selbordercolor_;
    char16_t mnemonic_ = u' ';
};

}  // namespace vexomir

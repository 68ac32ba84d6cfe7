// toolkit/controls/captioned_toggle.h - CaptionedToggle, the box with caption and mnemonic of CT and CO.
#pragma once

#include "toolkit/controls/toggle_base.h"
#include "toolkit/controls/underline_cache.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"

namespace vexomir {

/// A toggle box followed by a caption with an underlined mnemonic letter: the common part of
/// the text check box (CT) and the radio button (CO), which differ in their indicator. Its
/// border is an empty one with margins 2, 6, 2, 6 set at construction; any later border fails
/// with "<class> cannot have border set", a child with "<class> cannot have children". The
/// mnemonic is registered with the window's root pane at every theme walk. Event thread only.
class CaptionedToggle : public ToggleBase, public IJ {
public:
    static constexpr int in_top = 2, in_left = 6, in_bottom = 2, in_right = 6;

    void invalidate() override;
    bool getComponentPreferredSize(Dimension& out) override;
    void uiFonts(IH& ih) override;
    void uiCalc() override { setMnemonic(); }
    void paintBody(Graphics& g) override;
    Rectangle boxRect() override;

    /// Null clears it; when set, its width replaces the caption's in the preferred size.
    void setSizingText(const String& s);
    String getText() const { return text_; }
    /// Null gives an empty caption; a blank mnemonic means none.
    void setText(const String& s, char16_t mnemonic);
    void mnemonicSignalled(int, bool down) override { mnemonicKey(down); }

    // ---- state for tests ----
    char16_t getMnemonic() const { return mnemonic_; }
    /// The underline's x offset from the caption's left edge and its width (0: none).
    int underlineOffset();
    int underlineWidth();
    /// The caption's left edge and top.
    Point captionPosition();

protected:
    CaptionedToggle() = default;
    CaptionedToggle(const String& text, char16_t mnemonic);
    /// The mark inside the box when ticked or not (ink set by the caller).
    virtual void paintIndicator(Graphics& g, int bx, int by) = 0;
    void checkAddable(AA*) override;
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    void setMnemonic();
    void measureUnderline();

    String text_{""};
    String szingtext_;
    int cawidth_ = -1, caheight_ = 0, caascent_ = 0;
    char16_t mnemonic_ = u' ';
    UnderlineCache underline_;
};

}  // namespace vexomir

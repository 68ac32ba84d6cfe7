// toolkit/controls/CP_push_button.h - CP, the push button: caption, mnemonic, sizes, looks, auto-repeat.
#pragma once

#include "toolkit/controls/button_base.h"
#include "toolkit/controls/caption_text.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/IK_action_key_receiver.h"

namespace vexomir {

/// A one-line caption with an optional underlined mnemonic letter, drawn by the toolkit in the
/// theme's colours. It sends its action value, with itself as source, to its action receivers
/// (in the order added; one added twice is told twice; dead ones skipped) when mouse button 1
/// is released over it after a press on it, when Space is released after a Space press while
/// it has the focus, and when its mnemonic key comes up (Alt+letter, or the letter alone while
/// focused). Enter is no button key. A disabled button beeps at a button-1 or mnemonic press.
/// It shows a pressed look while held, a hover look when the pointer entered with no button
/// held (none while disabled), and, with pending-when-enabled set, the noted colour while idle and enabled. Three
/// sizes (LARGE, MEDIUM, SMALL); an optional hidden border shown only on hover and press.
/// Auto-repeat (off unless an interval is set) runs on event-thread timers: 250 ms after the
/// press, then one action per interval. Takes no children ("CP cannot have children").
/// Event thread only; receivers may dispose the window (the button keeps itself alive).
class CP : public ButtonBase, public IJ {
public:
    static constexpr int LARGE = 1, MEDIUM = 2, SMALL = 3;

    CP();
    CP(const String& text, int action, char16_t mnemonic, bool enabled);
    const char* className() const override { return "CP"; }

    /// Disabling ends a press in progress; with pending-when-enabled the flag becomes pending.
    void setEnabled(bool b) override;
    void invalidate() override;
    void processEvent(AWTEvent& e) override;
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override;
    bool getComponentPreferredSize(Dimension& out) override;
    /// Sends the action at once; a push button shows no press and never waits.
    void doClick() override { doClick(250); }
    void doClick(int interval);
    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void uiCalc() override { setMnemonic(); }
    void paintBody(Graphics& g) override;

    /// Repaints at once; the flag is not kept.
    void setHighLight(bool) { repaintDirect(); }
    /// Null clears it; when set, its width replaces the caption's in the preferred size.
    void setSizingText(const String& s);
    String getText() const { return caption_.text(); }
    void setText(const String& s, char16_t mnemonic);
    void setChars(const CharArray& c, char16_t mnemonic) {
        setText(c.isNull() ? String("") : String::fromChars(c), mnemonic);
    }
    /// 1, 2 or 3 (else 2), with that size's margins.
    void setStyle(int size);
    int getStyle() const { return style_; }
    void setHiddenBorder(bool b);
    /// Cut to 16 bits; 0 off, negative 225, 1..124 become 125.
    void setRepeatInterval(int ms);
    void setPendingWhenEnabled(bool b) { pendingwe_ = b; }
    bool isPending() override { return pending_; }

    void focusGained(FocusEvent&) override { repaintDirect(); }
    void focusLost(FocusEvent&) override { repaintDirect(); }
    void mnemonicSignalled(int key, bool down) override;
    void mouseExited(MouseEvent& e);

    // ---- state for tests ----
    char16_t getMnemonic() const { return caption_.mnemonic(); }
    /// Whether the pointer is over the button (its hover look while idle).
    bool isMouseOver() const { return mouseover_; }
    /// The underline's x offset from the caption's left edge and its width (0: none).
    int underlineOffset();
    int underlineWidth();
    /// Where the caption's left edge and top are drawn (pressed look included).
    Point captionPosition();

protected:
    void checkAddable(AA*) override;
    void closePopupsOnPress() override { dropPopups(); }
    bool showsRepeatedPress() const override { return false; }

private:
    void sendActionSignalled() { sendAction(av_); }
    void setMnemonic();
    bool pressedLook() const;

    CaptionText caption_;
    int et_ = 3, el_ = 6, eb_ = 2, er_ = 6;
    int style_ = MEDIUM;
    Color notedcolor_;
    bool pendingwe_ = false, pending_ = false;
};

/// The repeat-interval rule of the push and arrow buttons: cut to 16 bits; 0 off, negative 225,
/// 1..124 become 125.
int pushRepeatInterval(int ms);

}  // namespace vexomir

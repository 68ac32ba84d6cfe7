// toolkit/core/desktop_parts.h - the label, state icon and button the internal frames are built from.
#pragma once

#include "platform/event/listeners.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"

namespace vexomir {

/// Hands a mouse event of c to c's parent, in the parent's coordinates (the event is translated
/// back afterwards). Nothing when c has no parent.
void passMouseToParent(AA* c, MouseEvent& e);

/// A one-line text label: the internal frame's title. Preferred size: text width + 4 by the
/// font's height. Takes no children.
class DesktopLabel : public AA {
public:
    DesktopLabel();
    const char* className() const override { return "DesktopLabel"; }
    /// A null text counts as empty; invalidates the label.
    void setText(const String& text);
    String getText() const { return text_; }
    bool getComponentPreferredSize(Dimension& out) override;
    void paintBody(Graphics& g) override;
    /// Its mouse and motion events go on to the parent (the title bar), in the parent's
    /// coordinates.
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }

protected:
    void checkAddable(AA*) override;

private:
    String text_{""};
};

/// An image view for a small fixed picture (the title bar's state icons): draws its image
/// centred, prefers the image's size (0 by 0 without one). Mouse events go, with the icon as
/// their source, to its mouse listeners, then with motion events to its parent in the parent's
/// coordinates.
class DesktopIcon : public AA {
public:
    DesktopIcon();
    const char* className() const override { return "DesktopIcon"; }
    /// Keeps the image to draw (null: none); nothing is repainted by this call.
    void setImage(const Ref<Image>& img) { image_ = img; }
    const Ref<Image>& getImage() const { return image_; }
    bool getComponentPreferredSize(Dimension& out) override;
    void paintBody(Graphics& g) override;
    void processMouseEvent(MouseEvent& e) override;
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }

protected:
    void checkAddable(AA*) override;

private:
    Ref<Image> image_;
};

/// A push button: a text with a mnemonic, an action value and action receivers (not owned,
/// told in registration order; one added twice is told twice). A press and release of the
/// first button inside it, or doClick, signals actionSignalled(button, action value) to each
/// receiver; a disabled button signals nothing. Focus-traversable.
class DesktopButton : public AA {
public:
    DesktopButton(const String& text, int action, char16_t mnemonic, bool enabled);
    const char* className() const override { return "DesktopButton"; }
    /// A null text counts as empty; invalidates the button.
    void setText(const String& text, char16_t mnemonic);
    String getText() const { return text_; }
    char16_t getMnemonic() const { return mnemonic_; }
    int getAction() const { return action_; }
    void addActionReceiver(IT* r) { receivers_.add(r); }
    bool isFocusTraversable() override { return true; }
    void doClick() override;
    bool getComponentPreferredSize(Dimension& out) override;
    void paintBody(Graphics& g) override;
    void processMouseEvent(MouseEvent& e) override;

protected:
    void checkAddable(AA*) override;

private:
    String text_;
    int action_;
    char16_t mnemonic_;
    bool armed_ = false;
    ListenerList<IT> receivers_;
};

}  // namespace vexomir

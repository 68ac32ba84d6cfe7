// platform/window/frame.h - Frame: a titled, decorated top-level window.
#pragma once
#include "platform/window/window.h"

namespace vexomir {

/// A titled top-level window with decorations and a close box. Iconifying and restoring it
/// (by the user) sends WINDOW_ICONIFIED and WINDOW_DEICONIFIED.
class Frame : public Window {
public:
    static constexpr int NORMAL = 0, ICONIFIED = 1;
    explicit Frame(const String& title = String("")) : Window(nullptr) { setTitle(title); }
    const char* className() const override { return "Frame"; }
    bool isResizable() const { return resizable_; }
    void setResizable(bool b) { resizable_ = b; }
    int getState() const { return state_; }
    /// Set by the native window as the user iconifies and restores it.
    void setStateFromNative(int s) { state_ = s; }

protected:
    WindowBackend::Kind kind() const override { return WindowBackend::Kind::Frame; }

private:
    bool resizable_ = true;
    int state_ = NORMAL;
};

}  // namespace vexomir

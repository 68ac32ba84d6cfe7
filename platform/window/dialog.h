// platform/window/dialog.h - Dialog: a titled window owned by a frame, modal or not.
#pragma once
#include <functional>

#include "platform/window/frame.h"

namespace vexomir {

/// A dialog owned by a frame (or by no window). Showing a modal dialog returns only once it is
/// hidden or disposed: on the event thread a nested loop keeps every window's events flowing
/// meanwhile; on any other thread the show is done by the event thread and the caller waits.
/// Showing a modeless dialog, or hiding any, returns at once.
class Dialog : public Window {
public:
    Dialog(Window* owner, const String& title, bool modal) : Window(owner), modal_(modal) { setTitle(title); }
    const char* className() const override { return "Dialog"; }
    bool isModal() const { return modal_; }
    void setModal(bool b) { modal_ = b; }
    bool isResizable() const { return resizable_; }
    void setResizable(bool b) { resizable_ = b; }
    void setVisible(bool b) override;
    /// Tests: runs on the event thread right after each modal dialog shows, before its wait;
    /// it may answer (hide) the dialog at once. An empty function removes it.
    static void setModalShowHook(std::function<void(Dialog&)> hook);

protected:
    WindowBackend::Kind kind() const override { return WindowBackend::Kind::Dialog; }

private:
    bool modal_;
    bool resizable_ = true;
};

}  // namespace vexomir

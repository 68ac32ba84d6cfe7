// app/frame/PO_progress_window.h - PO, the progress window: a small non-modal dialog showing a file load's
// progress.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/composites/EC_progress_display.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// A non-modal dialog showing a load's progress (0 to 100) in a progress display `EC` with the
/// buttons "Dismiss Window" and "Cancel File Load"; `getResult` says which one ended it.
/// The owner frame is not owned; it is brought back to the front when the dialog goes.
/// Event thread only (the display's value may be set from the loader thread).
class PO : public vexomir::Object, public vexomir::IR, public vexomir::WindowListener {
public:
    static constexpr int UNSET = -1, DISMISS = 1, CANCEL = 2;

    explicit PO(vexomir::Window* owner);
    ~PO() override;
    const char* className() const override { return "PO"; }

    /// Shows the dialog with the title, centred, and starts the display; does nothing while it runs.
    void start(const vexomir::String& title);
    /// The display's first title line.
    void setTitle(const vexomir::String& text);
    void setValue(float v) { ec_->setValue(v); }
    void setValue(int v) { setValue(static_cast<float>(v)); }
    void setValue(long v) { setValue(static_cast<float>(v)); }
    /// Resets the display to the range.
    void reset(int low, int high) { ec_->reset(static_cast<float>(low), static_cast<float>(high)); }
    /// Withdraws from the dialog and disposes of it.
    void dispose();

    bool running() const { return ec_->isRunning(); }
    int getResult() const { return result_; }
    vexomir::AD* dialog() const { return dg1_.get(); }
    vexomir::EC* display() const { return ec_.get(); }

    /// The display's DISMISS_DISPLAY (disposes of the dialog) and CANCEL_ACTIVITY (hides it);
    /// any other code hides it and fails with "Panel PO unrecognised Action Value: n".
    void genericSignalled(vexomir::Object* source, int code) override;
    void windowClosing(vexomir::WindowEvent& e) override;

private:
    void finish();

    vexomir::Ref<vexomir::AD> dg1_;
    vexomir::Ref<vexomir::EC> ec_;
    vexomir::WeakRef<vexomir::Window> savedw_;
    int result_ = UNSET;
};

}  // namespace stirpola

// app/frame/PO_progress_window.h - PO, the progress window: a small non-modal dialog showing a file load's
// progress.
#pragma once

#include "app/frame/message_text_panel.h"
#include "platform/event/listeners.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// A non-modal dialog showing a load's progress (0 to 100) with the buttons "Dismiss Window"
/// and "Cancel File Load"; `getResult` says which one ended it. The progress display is three
/// title lines and the value in words, with the two buttons, standing in for the toolkit's
/// progress display until that exists. The owner frame is not owned; it is brought back to the
/// front when the dialog goes. Event thread only.
class PO : public vexomir::Object, public vexomir::IT, public vexomir::WindowListener {
public:
    static constexpr int UNSET = -1, DISMISS = 1, CANCEL = 2;
    /// The buttons' action values (the display's dismiss and cancel events).
    static constexpr int DISMISS_DISPLAY = 13, CANCEL_ACTIVITY = 14;

    explicit PO(vexomir::Window* owner);
    ~PO() override;
    const char* className() const override { return "PO"; }

    /// Shows the dialog with the title, centred, and starts the display; does nothing while it runs.
    void start(const vexomir::String& title);
    /// The display's first title line.
    void setTitle(const vexomir::String& text);
    void setValue(float v);
    void setValue(int v) { setValue(static_cast<float>(v)); }
    void setValue(long v) { setValue(static_cast<float>(v)); }
    /// Resets the display to the range.
    void reset(int low, int high);
    void dispose();

    bool running() const { return running_; }
    int getResult() const { return result_; }
    float getValue() const { return value_; }
    vexomir::AD* dialog() const { return dg1_.get(); }
    vexomir::String valueText() const;

    void actionSignalled(vexomir::Object* source, int action) override;
    void windowClosing(vexomir::WindowEvent& e) override;

private:
    void finish();

    vexomir::Ref<vexomir::AD> dg1_;
    vexomir::Ref<vexomir::CM> title1_, title2_, title3_, value_line_;
    vexomir::Ref<vexomir::CP> dismiss_, cancel_;
    vexomir::WeakRef<vexomir::Window> savedw_;
    int result_ = UNSET;
    int low_ = 0, high_ = 100;
    float value_ = 0;
    bool running_ = false;
};

}  // namespace stirpola

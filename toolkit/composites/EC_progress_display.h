// toolkit/composites/EC_progress_display.h - EC, the progress display: titles, bar, per cent and
// Dismiss/Cancel.
#pragma once

#include <atomic>

#include "toolkit/controls/CF_progress_bar.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/event_timer.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A panel that shows the progress of a long activity: up to three title lines, a progress
/// bar (CF), an optional per-cent label and an optional row with "Dismiss" and "Cancel"
/// buttons, which tell the generic receivers DISMISS_DISPLAY (13) and CANCEL_ACTIVITY (14) and
/// stop the repainting. The display closes nothing itself.
///
/// Threads: setValue may be called from the working (loader) thread. The value goes to the
/// bar, which keeps it under its own lock; the per-cent text is built on the event thread (at
/// once when setValue runs there, otherwise by a call posted there, at most one outstanding).
/// While running (start), an event-thread tick repaints the bar and the label, 100 ms after
/// the start and then every 150 ms, until the bar has finished, stop(), Dismiss or Cancel.
/// start, stop and isRunning may be called from any thread; the tick, the buttons and the
/// receivers run on the event thread. The tick holds the display weakly.
class EC : public AA, public IT {
public:
    EC() : EC(0.0f, 100.0f, HORIZONTAL, true, false) {}
    EC(int minimum, int maximum)
        : EC(static_cast<float>(minimum), static_cast<float>(maximum), HORIZONTAL, true, false) {}
    /// Any orientation but 0 and 1 becomes 0. A vertical display shows neither the first title
    /// nor the buttons and puts the per-cent label above the bar.
    EC(float minimum, float maximum, int orientation, bool percent, bool buttons);
    const char* className() const override { return "EC"; }

    void uiFonts(IH& ih) override;
    void uiCalc() override;
    String toString() const override;

    void setTitle0(const String& s) { title0_->setText(s); }
    void setTitle1(const String& s) { title1_->setText(s); }
    void setTitle2(const String& s) { title2_->setText(s); }
    /// Null or empty hides "Dismiss" (out of the layout); any other text shows it with that
    /// caption and mnemonic. Fails with "EC has no buttons" on a display built without them.
    void setActionText1(const String& s, char16_t mnemonic);
    void setActionText2(const String& s, char16_t mnemonic);
    /// Any thread; see the class comment. No repaint: the tick repaints.
    void setValue(float v);
    void setValue(int v) { setValue(static_cast<float>(v)); }
    /// Event thread: resets the bar; the label shows "    0%" at once.
    void reset();
    void reset(float minimum, float maximum);
    /// Any thread. Nothing while running; otherwise the tick starts.
    void start();
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }
    void addGenericReceiver(IR* r) { gl_.add(r); }
    void removeGenericReceiver(IR* r) { gl_.remove(r); }
    /// DISMISS (40) and CANCEL (42) stop the tick and tell the receivers; others are ignored.
    void actionSignalled(Object* source, int action) override;

    CF* getBar() const { return cf_.get(); }
    /// The per-cent label; null without per cent.
    CM* getPerCentLabel() const { return cm_.get(); }
    CP* getDismissButton() const { return dismiss_.get(); }
    CP* getCancelButton() const { return cancel_.get(); }

private:
    void sendEvent(int code);
    /// Event thread: the label's text from the last value given.
    void showPerCent();
    void tick();
    void startTick();
    void setActionText(CP* b, const String& s, char16_t mnemonic);

    int orient_;
    bool percent_;
    Ref<CM> title0_;
    Ref<CL> title1_, title2_;
    Ref<CF> cf_;
    Ref<CM> cm_;
    Ref<CA> ea2_, ea3_, ea4_;
    Ref<CP> dismiss_, cancel_;
    std::atomic<bool> running_{false};
    std::atomic<float> lastvalue_{0};
    std::atomic<bool> textposted_{false};
    EventTimer ticker_;
    SignalList<IR> gl_;
};

}  // namespace vexomir

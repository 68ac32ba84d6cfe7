// toolkit/core/AT_cursor_timer.h - AT, the periodic timer whose ticks blink a root pane's text cursor.
#pragma once
#include <mutex>

#include "platform/lang/lang_object.h"
#include "toolkit/core/IV_timer_receiver.h"

namespace vexomir {

/// Ticks its owner after an initial delay and then periodically until stopped. The ticks run on
/// the event thread (as event-queue timers on the platform's tick clock), because what they
/// touch, the focused component's text cursor, belongs to that thread. The owner is held weakly
/// (it must be an Object): once it has died the timer stops by itself. start and stop may be
/// called from any thread.
class AT : public Object {
public:
    /// A null owner fails with "Owner cannot be null"; delays below 10 ms become 10.
    AT(IV* owner, int initialDelay, int period);
    ~AT() override;
    const char* className() const override { return "AT"; }
    /// Nothing when running already.
    void start();
    /// No tick after this returns (a tick already running finishes).
    void stop();
    bool isRunning() const;
    int getInitialDelay() const { return initialdelay_; }
    int getRunDelay() const { return rundelay_; }

private:
    void schedule(int delay);
    void tick();

    WeakRef<Object> ownerObj_;
    IV* owner_;
    int initialdelay_, rundelay_;
    mutable std::mutex lock_;
    bool running_ = false;
    int timerId_ = 0;
    int generation_ = 0;  // a stop and restart makes ticks of the old run stale
};

}  // namespace vexomir

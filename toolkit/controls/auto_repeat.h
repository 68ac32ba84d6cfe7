// toolkit/controls/auto_repeat.h - AutoRepeat, the held-button repetition of the buttons.
#pragma once

#include <functional>

#include "toolkit/core/event_timer.h"

namespace vexomir {

/// The repetition of a held button, as event-thread timers on the tick clock (in place of a
/// thread of the button's own): 250 ms after start, while the button's `repeating` flag holds,
/// each repetition begins (begin: an arrow shows its press), waits the interval, then ends
/// (end: the action goes out) and, while the flag still holds, the next one begins. A
/// repetition whose wait is under way when the flag is cleared still ends, so one more action
/// follows the release. The owner is held weakly and the timer ends with the helper, so a dead
/// button is never called. Event thread only.
class AutoRepeat {
public:
    /// Nothing when running already (a press while the previous repetition winds down).
    void start(Object* owner, int interval, std::function<bool()> going, std::function<void()> begin,
               std::function<void()> end) {
        if (running()) return;
        owner_ = owner;
        interval_ = interval;
        going_ = std::move(going);
        begin_ = std::move(begin);
        end_ = std::move(end);
        timer_.start(owner_, 250, [this] { next(); });
    }
    /// Whether a wait (the first 250 ms or a repetition's interval) is under way.
    bool running() const { return timer_.isPending(); }
    void cancel() { timer_.cancel(); }

private:
    void next() {
        if (!going_()) return;
        if (begin_) begin_();
        timer_.start(owner_, interval_, [this] {
            end_();
            next();
        });
    }
    EventTimer timer_;
    Object* owner_ = nullptr;
    int interval_ = 0;
    std::function<bool()> going_;
    std::function<void()> begin_, end_;
};

}  // namespace vexomir

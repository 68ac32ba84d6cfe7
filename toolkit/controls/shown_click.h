// toolkit/controls/shown_click.h - ShownClick, a program's click that shows its press for an interval.
#pragma once

#include <functional>

#include "toolkit/core/event_timer.h"

namespace vexomir {

/// The doClick of the buttons and check boxes, on an event-thread timer instead of a sleep:
/// `begin` shows the press at once, `end` ends it and acts `interval` ms later (at once for 0
/// or less). A click still being shown when the next one starts is finished first, so every
/// click acts once. The owner is held weakly; the timer ends with the helper. Event thread.
class ShownClick {
public:
    void start(Object* owner, int interval, const std::function<void()>& begin, std::function<void()> end) {
        if (timer_.isPending()) {
            timer_.cancel();
            end_();
        }
        end_ = std::move(end);
        begin();
        if (interval > 0)
            timer_.start(owner, interval, [this] { end_(); });
        else
            end_();
    }

private:
    EventTimer timer_;
    std::function<void()> end_;
};

}  // namespace vexomir

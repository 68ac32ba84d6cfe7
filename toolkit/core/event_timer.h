// toolkit/core/event_timer.h - EventTimer, a widget's one-shot delayed call on the event thread.
#pragma once

#include <functional>

#include "platform/event/event_queue.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

/// A delayed call that a widget keeps as a member, in place of a thread of its own (button
/// auto-repeat, drag scrolling, delayed clicks): the call runs once on the event thread after
/// `delay` ms of the platform's tick clock (virtual in tests). The owner is held weakly: when it
/// has died by then, nothing runs; destroying the timer cancels a pending call, so a dead
/// widget's timer ends. Starting again replaces a pending call. Event thread only.
class EventTimer {
public:
    EventTimer() = default;
    EventTimer(const EventTimer&) = delete;
    EventTimer& operator=(const EventTimer&) = delete;
    ~EventTimer() { cancel(); }

    /// Runs fn after delay ms (a negative delay counts as 0), unless cancelled or the owner died.
    void start(Object* owner, int delay, std::function<void()> fn) {
        cancel();
        WeakRef<Object> life(owner);
        int generation = ++generation_;
        int* gen = &generation_;
        bool* pend = &pending_;
        pending_ = true;
        id_ = EventQueue::getSystemEventQueue().scheduleTimer(
            delay < 0 ? 0 : delay, [life, generation, gen, pend, fn = std::move(fn)] {
                // The owner holds this timer: alive owner, alive timer.
                Ref<Object> keep = life.lock();
                if (!keep || *gen != generation) return;
                *pend = false;
                fn();
            });
    }
    void cancel() {
        if (!pending_) return;
        pending_ = false;
        ++generation_;
        EventQueue::getSystemEventQueue().cancelTimer(id_);
    }
    bool isPending() const { return pending_; }

private:
    int id_ = 0;
    int generation_ = 0;
    bool pending_ = false;
};

}  // namespace vexomir

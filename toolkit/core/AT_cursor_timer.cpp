// toolkit/core/AT_cursor_timer.cpp - starting, stopping and ticking the timer on the event queue.
#include "toolkit/core/AT_cursor_timer.h"
#include "toolkit/core/IV_timer_receiver.h"

#include "platform/event/event_queue.h"

namespace vexomir {

// Runs a repeating timer as a chain of one-shot event-queue timers, each tick scheduling the next
// before it calls the owner. lock_ guards the running flag, the timer id and the generation, and a
// queued callback whose generation is out of date does nothing.
AT::AT(IV* owner, int initialDelay, int period)
    : owner_(owner), initialdelay_(initialDelay < 10 ? 10 : initialDelay), rundelay_(period < 10 ? 10 : period) {
    if (!owner) throw NullError("Owner cannot be null");
    auto* obj = dynamic_cast<Object*>(owner);
    // The owner is watched through a weak reference, which only an Object can give.
    if (!obj) throw TypeError("timer owner is not an Object");
    ownerObj_ = WeakRef<Object>(obj);
}

AT::~AT() { stop(); }

bool AT::isRunning() const {
    std::lock_guard<std::mutex> g(lock_);
    return running_;
}

void AT::start() {
    std::lock_guard<std::mutex> g(lock_);
    if (running_) return;
    running_ = true;
    ++generation_;
    schedule(initialdelay_);
}

void AT::stop() {
    int id;
    {
        std::lock_guard<std::mutex> g(lock_);
        running_ = false;
        ++generation_;
        id = timerId_;
        timerId_ = 0;
    }
    // Cancelled after the lock is released. A callback that has already left the queue is turned
    // away by the running and generation checks.
    if (id) EventQueue::getSystemEventQueue().cancelTimer(id);
}

// Called with the lock held.
void AT::schedule(int delay) {
    // Weak, so a pending callback does not keep the timer alive.
    WeakRef<AT> self(this);
    int gen = generation_;
    timerId_ = EventQueue::getSystemEventQueue().scheduleTimer(delay, [self, gen] {
        AT* t = self.get();
        if (!t) return;
        {
            std::lock_guard<std::mutex> g(t->lock_);
            if (!t->running_ || t->generation_ != gen) return;
        }
        t->tick();
    });
}

void AT::tick() {
    // Holds the owner alive until timerTick() has returned.
    Ref<Object> keep = ownerObj_.lock();
    if (!keep) {
        std::lock_guard<std::mutex> g(lock_);
        running_ = false;
        timerId_ = 0;
        return;
    }
    // Rescheduled first, so a stop inside the tick cancels the next one.
    {
        std::lock_guard<std::mutex> g(lock_);
        // A stop may have come in since the callback made its own check.
        if (!running_) return;
        schedule(rundelay_);
    }
    // Called without the lock, so the owner may call stop() or isRunning() from its tick without
    // deadlocking.
    owner_->timerTick(this);
}

}  // namespace vexomir

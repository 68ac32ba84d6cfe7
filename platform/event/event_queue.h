// platform/event/event_queue.h - EventQueue: the one FIFO of events, its loop on the main thread, timers.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "platform/event/events.h"

namespace vexomir {

/// The native side of the loop. A backend with events of its own (real windows) plugs in here;
/// without one the queue waits on its own condition.
class EventPump {
public:
    virtual ~EventPump() = default;
    /// Turns waiting native events into posted events; never blocks. Runs on the event thread.
    virtual void poll() = 0;
    /// Waits up to `millis` (negative: without limit) for a native event or wake(). Event thread.
    virtual void wait(int64_t millis) = 0;
    /// Ends a wait early; any thread.
    virtual void wake() = 0;
    /// Runs on the event thread when the queue has run dry (to show what was drawn).
    virtual void idle() {}
};

/// The process's single event queue. The event thread is the process's main thread: only it
/// runs the loop and nested loops, and every event, deferred call and timer runs there, in the
/// order posted. Any thread may post. An event whose source has died is dropped; an error that
/// escapes a dispatch is written to the standard error stream and the loop goes on.
class EventQueue {
public:
    static EventQueue& getSystemEventQueue();
    /// True on the event thread (the process's main thread).
    static bool isDispatchThread();

    /// Queues the event behind every event already queued. Any thread. A null event is ignored.
    void postEvent(const Ref<AWTEvent>& e);
    /// Runs fn later on the event thread. Any thread.
    static void invokeLater(std::function<void()> fn);
    /// The same, dropped when `owner` has died by then (a deferred call to a disposed window).
    static void invokeLater(const WeakRef<Object>& owner, std::function<void()> fn);
    /// Runs fn on the event thread and waits for it; at once when called there. An error fn
    /// throws is thrown again in the caller. The event thread must be running its loop.
    static void invokeAndWait(std::function<void()> fn);

    /// The main loop: dispatches until quit(). Event thread only (StateError elsewhere).
    void run();
    void quit();
    /// A nested loop: dispatches until done() is true, checked before each wait and after each
    /// event. Event thread only. Used by modal shows.
    void runUntil(const std::function<bool()>& done);
    /// Dispatches the events already queued and the timers already due, then returns the number
    /// dispatched; events posted meanwhile are included. Event thread only.
    int dispatchPending();
    bool isEmpty();

    /// Runs fn once on the event thread `delayMillis` of TickClock time from now. Any thread.
    /// Returns an id for cancelTimer.
    int scheduleTimer(int64_t delayMillis, std::function<void()> fn);
    void cancelTimer(int id);

    /// Installs the backend's pump (null for none). Event thread, before the loop starts.
    void setPump(EventPump* pump);
    void wake();

private:
    EventQueue();
    Ref<AWTEvent> take();
    void moveDueTimers();
    int64_t waitMillis();
    void dispatch(AWTEvent& e);
    void waitForWork();
    void requireEventThread(const char* what);

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Ref<AWTEvent>> q_;
    std::multimap<int64_t, std::pair<int, std::function<void()>>> timers_;
    int nextTimer_ = 1;
    bool woken_ = false;
    bool quit_ = false;
    EventPump* pump_ = nullptr;
};

}  // namespace vexomir

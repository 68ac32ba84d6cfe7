// platform/event/event_queue.cpp - the FIFO, the loop and its waiting, timers on the tick clock.
#include "platform/event/event_queue.h"

#include <cstdio>
#include <exception>
#include <future>
#include <thread>

#include "platform/event/tick_clock.h"

namespace vexomir {

namespace {
// The library is loaded by the process's first thread, so static initialisation runs there.
const std::thread::id kMainThread = std::this_thread::get_id();

// Flushes after printing, so the line is written out even if the process ends soon after.
void report(const char* kind, const char* what) {
    std::fprintf(stderr, "Exception on the event thread: %s: %s\n", kind, what);
    std::fflush(stderr);
}
}  // namespace

EventQueue::EventQueue() {
    // The listener keeps a bare this pointer. That holds because the only instance is the one
    // getSystemEventQueue() creates and never deletes.
    TickClock::setAdvanceListener([this] { wake(); });
}

EventQueue& EventQueue::getSystemEventQueue() {
    static EventQueue* q = new EventQueue;  // lives to the end: threads may post during exit
    return *q;
}

bool EventQueue::isDispatchThread() { return std::this_thread::get_id() == kMainThread; }

void EventQueue::requireEventThread(const char* what) {
    if (!isDispatchThread()) throw StateError(std::string(what) + " must run on the event thread");
}

void EventQueue::postEvent(const Ref<AWTEvent>& e) {
    if (!e) return;
    {
        std::lock_guard<std::mutex> l(m_);
        q_.push_back(e);
    }
    wake();
}

void EventQueue::invokeLater(std::function<void()> fn) {
    getSystemEventQueue().postEvent(make<InvocationEvent>(WeakRef<Object>(), std::move(fn)));
}

void EventQueue::invokeLater(const WeakRef<Object>& owner, std::function<void()> fn) {
    getSystemEventQueue().postEvent(make<InvocationEvent>(owner, std::move(fn), true));
}

void EventQueue::invokeAndWait(std::function<void()> fn) {
    // Called on the event thread, fn must run in place: waiting here would block the very loop
    // that has to run it.
    if (isDispatchThread()) {
        fn();
        return;
    }
    // The promise is shared because std::function needs a copyable callable and a promise can only
    // be moved. An exception from fn travels through it and comes out of f.get() in the calling
    // thread, so it never reaches dispatch()'s handlers.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> f = done->get_future();
    invokeLater([fn = std::move(fn), done] {
        try {
            fn();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    f.get();
}

// The flag is set under the lock, so a wake that arrives between an empty take() and the wait is
// remembered and waitForWork() returns at once. The pump is called after the lock is released, so
// its wake() may take locks of its own.
void EventQueue::wake() {
    EventPump* p;
    {
        std::lock_guard<std::mutex> l(m_);
        woken_ = true;
        p = pump_;
    }
    cv_.notify_all();
    if (p) p->wake();
}

void EventQueue::setPump(EventPump* pump) {
    std::lock_guard<std::mutex> l(m_);
    pump_ = pump;
}

bool EventQueue::isEmpty() {
    std::lock_guard<std::mutex> l(m_);
    return q_.empty();
}

int EventQueue::scheduleTimer(int64_t delayMillis, std::function<void()> fn) {
    // The key is an absolute deadline: at clock 1000 a delay of 250 gives 1250, and a negative
    // delay counts as 0. Timers with equal deadlines keep the order in which they were added, as a
    // multimap does.
    int64_t at = TickClock::now() + std::max<int64_t>(0, delayMillis);
    int id;
    {
        std::lock_guard<std::mutex> l(m_);
        id = nextTimer_++;
        timers_.emplace(at, std::make_pair(id, std::move(fn)));
    }
    // A loop already asleep chose its wait before this timer existed, so it has to wake and work
    // out a new one.
    wake();
    return id;
}

// Works only while the timer is still in timers_. Once moveDueTimers() has put its call into the
// FIFO, cancelling finds nothing and the call runs. An unknown id is ignored.
void EventQueue::cancelTimer(int id) {
    std::lock_guard<std::mutex> l(m_);
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.first == id) {
            timers_.erase(it);
            return;
        }
}

// With the lock held: due timers join the FIFO as deferred calls, earliest first.
void EventQueue::moveDueTimers() {
    if (timers_.empty()) return;
    int64_t now = TickClock::now();
    while (!timers_.empty() && timers_.begin()->first <= now) {
        q_.push_back(make<InvocationEvent>(WeakRef<Object>(), std::move(timers_.begin()->second.second)));
        timers_.erase(timers_.begin());
    }
}

// With the lock held: how long the loop may sleep before the next timer is due.
int64_t EventQueue::waitMillis() {
    if (timers_.empty() || TickClock::isVirtual()) return -1;  // virtual time wakes us on advance
    // A deadline of 1250 at clock 1100 gives a wait of 150; an overdue timer gives 0, since a
    // negative result would mean no limit.
    return std::max<int64_t>(0, timers_.begin()->first - TickClock::now());
}

Ref<AWTEvent> EventQueue::take() {
    std::lock_guard<std::mutex> l(m_);
    // Due timers go behind the events already queued, so a timer cannot overtake an event posted
    // before it was noticed.
    moveDueTimers();
    if (q_.empty()) return nullptr;
    Ref<AWTEvent> e = std::move(q_.front());
    q_.pop_front();
    return e;
}

void EventQueue::dispatch(AWTEvent& e) {
    try {
        if (auto* inv = dynamic_cast<InvocationEvent*>(&e)) {
            if (inv->needsSource() && !inv->getSource()) return;
            inv->dispatch();
            return;
        }
        if (auto* t = dynamic_cast<EventTarget*>(e.getSource())) {
            Ref<Object> keep = e.source().lock();  // the target stays alive through its dispatch
            t->dispatchEvent(e);
        }
    } catch (const Error& x) {
        report(x.className(), x.what());
    } catch (const std::exception& x) {
        report("exception", x.what());
    }
}

void EventQueue::waitForWork() {
    EventPump* p;
    int64_t ms;
    {
        std::unique_lock<std::mutex> l(m_);
        moveDueTimers();
        // A pending wake is used up here without sleeping, and the caller looks at the queue and
        // its condition again.
        if (!q_.empty() || woken_ || quit_) {
            woken_ = false;
            return;
        }
        p = pump_;
        ms = waitMillis();
        if (!p) {
            if (ms < 0)
                cv_.wait(l, [&] { return woken_; });
            else
                cv_.wait_for(l, std::chrono::milliseconds(ms), [&] { return woken_; });
            woken_ = false;
            return;
        }
    }
    // The lock is released by now, because idle() and wait() run backend code and other threads
    // must be able to post meanwhile.
    p->idle();
    p->wait(ms);
    std::lock_guard<std::mutex> l(m_);
    woken_ = false;
}

int EventQueue::dispatchPending() {
    requireEventThread("dispatchPending");
    int n = 0;
    for (;;) {
        if (pump_) pump_->poll();
        Ref<AWTEvent> e = take();
        if (!e) break;
        dispatch(*e);
        ++n;
    }
    if (pump_) pump_->idle();
    return n;
}

void EventQueue::runUntil(const std::function<bool()>& done) {
    requireEventThread("runUntil");
    while (!done()) {
        if (pump_) pump_->poll();
        // One event per round, so done() is tested between events. The quit flag is looked at only
        // when the queue is empty, which means a nested loop drains the queue before it gives up.
        if (Ref<AWTEvent> e = take()) {
            dispatch(*e);
            continue;
        }
        {
            std::lock_guard<std::mutex> l(m_);
            if (quit_) return;
        }
        // poll() or another thread may have fulfilled the condition since the top of the loop.
        // During the sleep that follows, a bare change of the condition goes unnoticed until
        // something calls wake().
        if (done()) return;
        waitForWork();
    }
}

void EventQueue::run() {
    requireEventThread("run");
    {
        std::lock_guard<std::mutex> l(m_);
        // Clears an earlier quit(), so only a quit() made after this point ends the loop.
        quit_ = false;
    }
    runUntil([this] {
        std::lock_guard<std::mutex> l(m_);
        return quit_;
    });
}

void EventQueue::quit() {
    {
        std::lock_guard<std::mutex> l(m_);
        quit_ = true;
    }
    wake();
}

}  // namespace vexomir

// toolkit/core/BN_timer_component.cpp - the timer component's thread, its two delivery paths and a safe stop.
#include "toolkit/core/BN_timer_component.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/sys/thread.h"

namespace vexomir {

// What the component and its timer threads share. The threads hold it, never the component.
struct BN::Run {
    std::mutex m;
    std::condition_variable idle;
    bool running = false;
    uint64_t generation = 0;  // a stop and restart makes the old thread's ticks stale
    int ticking = 0;          // immediate ticks running now
    int threads = 0;          // timer threads still alive
    BN* owner = nullptr;      // cleared when the component dies
    WeakRef<BN> self;
    IS* receiver = nullptr;
    WeakRef<Object> receiverObj;
    bool receiverIsObject = false;
    int initialdelay = 0, rundelay = 0;
    bool immed = false;

    // The receiver, kept alive in `keep` while it is used; null when there is none or it died.
    IS* lockReceiver(Ref<Object>& keep) {
        if (!receiver) return nullptr;
        if (!receiverIsObject) return receiver;
        keep = receiverObj.lock();
        return keep ? receiver : nullptr;
    }
    // Under m: no tick may start once this returns false.
    bool live(uint64_t gen) const { return running && generation == gen && owner; }
};

namespace {
// The timer whose immediate tick the calling thread is running, so a stop from inside the
// tick does not wait for itself.
thread_local const void* tickingRun = nullptr;
std::atomic<int> allThreads{0};

void pause(int millis) { TickClock::sleep(std::max(0, millis)); }
}  // namespace

BN::BN(int initialDelay, int period, IS* receiver, bool immediate)
    : initialdelay_(initialDelay), rundelay_(period), immed_(immediate), run_(std::make_shared<Run>()) {
    run_->owner = this;
    run_->self = WeakRef<BN>(this);
    run_->receiver = receiver;
    if (receiver) {
        if (auto* obj = dynamic_cast<Object*>(receiver)) {
            run_->receiverObj = WeakRef<Object>(obj);
            run_->receiverIsObject = true;
        }
    }
    run_->initialdelay = initialDelay;
    run_->rundelay = period;
    run_->immed = immediate;
}

BN::~BN() {
    stop();
    std::lock_guard<std::mutex> l(run_->m);
    run_->owner = nullptr;
}

bool BN::isRunning() const {
    std::lock_guard<std::mutex> l(run_->m);
    return run_->running;
}

int BN::liveThreads() { return allThreads.load(); }

bool BN::hasThread() const {
    std::lock_guard<std::mutex> l(run_->m);
    return run_->threads > 0;
}

void BN::start() {
    std::lock_guard<std::mutex> l(run_->m);
    if (run_->running) return;
    run_->running = true;
    uint64_t gen = ++run_->generation;
    ++run_->threads;
    ++allThreads;
    std::shared_ptr<Run> run = run_;
    try {
        // Dropping the Thread object leaves the thread to finish on its own.
        Thread t([run, gen] { body(run, gen); }, String("BN"));
        t.start();
    } catch (...) {
        run_->running = false;
        --run_->threads;
        --allThreads;
        throw;
    }
}

void BN::stop() {
    std::unique_lock<std::mutex> l(run_->m);
    run_->running = false;
    const int mine = tickingRun == run_.get() ? 1 : 0;
    run_->idle.wait(l, [&] { return run_->ticking <= mine; });
}

void BN::invokeIP(int value) {
    Ref<Object> keep;
    IS* r;
    {
        std::lock_guard<std::mutex> l(run_->m);
        r = run_->lockReceiver(keep);
    }
    if (r) r->timerSignalled(this, value);
}

void BN::body(const std::shared_ptr<Run>& run, uint64_t gen) {
    struct ThreadEnd {
        Run& r;
        ~ThreadEnd() {
            {
                std::lock_guard<std::mutex> l(r.m);
                --r.threads;
                r.idle.notify_all();
            }
            --allThreads;
        }
    } threadEnd{*run};
    {
        std::lock_guard<std::mutex> l(run->m);
        if (!run->live(gen)) return;
    }
    pause(run->initialdelay);
    while (true) {
        BN* source;
        Ref<Object> keep;
        IS* receiver = nullptr;
        {
            std::lock_guard<std::mutex> l(run->m);
            if (!run->live(gen)) return;
            source = run->owner;
            if (run->immed) {
                ++run->ticking;
                receiver = run->lockReceiver(keep);
            }
        }
        if (run->immed) {
            struct TickEnd {
                Run& r;
                const void* outer;
                ~TickEnd() {
                    tickingRun = outer;
                    std::lock_guard<std::mutex> l(r.m);
                    --r.ticking;
                    r.idle.notify_all();
                }
            } tickEnd{*run, tickingRun};
            tickingRun = run.get();
            // A failure here ends this timer's thread (written to the error stream by Thread).
            if (receiver) receiver->timerSignalled(source, -1);
        } else {
            std::shared_ptr<Run> r = run;
            EventQueue::invokeLater(WeakRef<Object>(run->self), [r, gen] {
                Ref<BN> target;
                {
                    std::lock_guard<std::mutex> l(r->m);
                    if (!r->live(gen)) return;
                    target = r->self.lock();
                }
                if (target) target->invokeIP(0);
            });
        }
        keep.reset();
        pause(run->rundelay);
    }
}

}  // namespace vexomir

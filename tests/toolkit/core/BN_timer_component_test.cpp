// tests/toolkit/core/BN_timer_component_test.cpp - the timer component's thread on virtual time: both delivery paths and a safe stop.
#include "toolkit/core/BN_timer_component.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/sys/thread.h"

using namespace vexomir;

namespace {

// Waits (in real time, with a generous bound) until `done` holds; false when it never did.
template <class F>
bool eventually(F done) {
    // The deadline uses the real steady clock, so it expires even while virtual time stands still.
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Logs ticks that may come from the timer thread while the test thread reads: the log is guarded
// by the mutex and the count is atomic.
struct Receiver : Object, IS {
    std::mutex m;
    std::vector<std::string> log;  // "value@thread"
    std::atomic<int> count{0};
    BN* stopOn = nullptr;
    void timerSignalled(Object* source, int value) override {
        {
            std::lock_guard<std::mutex> l(m);
            // A source that is null or not a BN adds " bad source", which makes the exact
            // comparisons in the tests fail.
            log.push_back(std::to_string(value) + "@" + Thread::currentName().toUtf8() +
                          (source && std::string(source->className()) == "BN" ? "" : " bad source"));
        }
        // Raised after the entry is in the log, so a test that has seen the count reach 2 will
        // find both entries.
        ++count;
        if (stopOn && count == 2) stopOn->stop();
    }
    std::vector<std::string> entries() {
        // Returns a copy made under the lock, so the caller can compare it while ticks go on.
        std::lock_guard<std::mutex> l(m);
        return log;
    }
};

// Virtual time that the timer thread sleeps on; advancing waits until the thread sleeps again.
struct VirtualTime {
    VirtualTime() {
        EventQueue::getSystemEventQueue().dispatchPending();
        TickClock::useVirtual(0);
    }
    // Declared before the timers, so they have stopped by now: their threads end on waking.
    ~VirtualTime() {
        // A stopped thread notices the stop when its sleep ends, so time must keep moving until no
        // thread is left. This comes before the return to real time, as the threads sleep on the
        // virtual clock.
        bool ended = eventually([] {
            TickClock::advance(10);
            return BN::liveThreads() == 0;
        });
        TickClock::useSteady();
        EventQueue::getSystemEventQueue().dispatchPending();
        EXPECT_TRUE(ended) << "a stopped timer's thread went on sleeping";
    }
    // One sleeper means the timer thread has finished its work and waits again. Tests call this
    // before moving time, so that the next due time is fixed. It fits a single live timer thread;
    // with two asleep it would never hold.
    static bool settled() { return eventually([] { return TickClock::sleepers() == 1; }); }
    static void advance(int64_t millis) { TickClock::advance(millis); }
};

}  // namespace

TEST(BN, ImmediateTicksRunOnTheTimerThreadAfterTheDelayThenEveryPeriod) {
    VirtualTime vt;
    auto r = make<Receiver>();
    auto bn = make<BN>(100, 500, r.get(), true);
    EXPECT_FALSE(bn->hasThread()) << "made stopped";
    bn->start();
    bn->start();  // running: no second thread
    ASSERT_TRUE(vt.settled());
    // Stops 1 ms short of the 100 ms delay, and the following step of 1 ms reaches it, which pins
    // the exact boundary.
    vt.advance(99);
    ASSERT_TRUE(vt.settled());
    EXPECT_EQ(r->count, 0);
    vt.advance(1);
    ASSERT_TRUE(eventually([&] { return r->count == 1; }));
    ASSERT_TRUE(vt.settled());
    vt.advance(500);
    ASSERT_TRUE(eventually([&] { return r->count == 2; }));
    // Immediate delivery passes the value -1 and runs on the thread named "BN".
    EXPECT_EQ(r->entries(), (std::vector<std::string>{"-1@BN", "-1@BN"}));
    ASSERT_TRUE(vt.settled());
    bn->stop();
    EXPECT_FALSE(bn->isRunning());
    // stop() leaves the thread in its current wait. Moving time past that wait wakes it, and it
    // ends without another tick.
    vt.advance(5000);
    ASSERT_TRUE(eventually([&] { return !bn->hasThread(); })) << "the thread ends after its wait";
    EXPECT_EQ(r->count, 2);
}

TEST(BN, DeferredTicksArriveOnTheEventThreadAndAreDroppedOnceStopped) {
    VirtualTime vt;
    EventQueue& q = EventQueue::getSystemEventQueue();
    auto r = make<Receiver>();
    // The last argument false sends ticks through the event queue: they carry the value 0 and run
    // on the thread that dispatches, here "main".
    auto bn = make<BN>(0, 10, r.get(), false);
    bn->start();
    ASSERT_TRUE(vt.settled());  // the first tick is posted at once, then the thread waits
    EXPECT_EQ(r->count, 0) << "nothing runs before the event thread dispatches";
    q.dispatchPending();
    EXPECT_EQ(r->entries(), (std::vector<std::string>{"0@main"}));
    vt.advance(10);
    ASSERT_TRUE(eventually([&] { return !q.isEmpty(); }));
    // The tick is already queued, so it must be dropped at delivery: the running state is checked
    // again then.
    bn->stop();
    q.dispatchPending();
    EXPECT_EQ(r->count, 1) << "a tick queued before the stop is not delivered";
    // Restarted, then dropped with a tick queued: nothing reaches the receiver.
    ASSERT_TRUE(vt.settled());
    vt.advance(10);
    // Waits until the stopped thread has woken and left its sleep, so the tick queued next comes
    // from the restart.
    ASSERT_TRUE(eventually([] { return TickClock::sleepers() == 0; }));
    bn->start();
    ASSERT_TRUE(eventually([&] { return !q.isEmpty(); }));
    // Destroys the timer while its tick is still queued; dispatching that event must not reach the
    // receiver through the dead timer.
    bn.reset();
    q.dispatchPending();
    EXPECT_EQ(r->count, 1);
}

TEST(BN, AStopInsideATickAndADeadReceiverEndTheTicks) {
    VirtualTime vt;
    auto r = make<Receiver>();
    auto bn = make<BN>(0, 10, r.get(), true);
    r->stopOn = bn.get();
    bn->start();
    // With delay 0 the first tick needs no advance, and the second is due after 10 ms and stops
    // the timer. The bound of 3 keeps a timer that fails to stop from looping on.
    for (int i = 0; i < 3 && bn->isRunning(); ++i) {
        ASSERT_TRUE(vt.settled());
        vt.advance(10);
    }
    ASSERT_TRUE(eventually([&] { return !bn->isRunning(); }));
    EXPECT_EQ(r->count, 2) << "the stop from its own tick does not wait for itself";
    ASSERT_TRUE(eventually([&] {
        // Time moves inside the condition because the thread has to wake once more before it can
        // end.
        TickClock::advance(10);
        return !bn->hasThread();
    }));
    EXPECT_EQ(r->count, 2);
    auto gone = make<Receiver>();
    auto other = make<BN>(10, 10, gone.get(), true);
    other->start();
    ASSERT_TRUE(vt.settled());
    // The timer holds no owning reference to its receiver. Unlike a stop, the loss of the receiver
    // leaves the thread running.
    gone.reset();
    vt.advance(10);
    ASSERT_TRUE(vt.settled()) << "the thread goes on waiting but has no one to tick";
    auto none = make<BN>(0, 10, nullptr, true);
    none->start();
    none->invokeIP(0);  // no receiver: nothing
    // The threads of both other and none are asleep now, so the count is 2 and settled() can't be
    // used here.
    ASSERT_TRUE(eventually([] { return TickClock::sleepers() == 2; }));
}

TEST(BN, StopWaitsForAnImmediateTickInProgress) {
    VirtualTime vt;
    // Receiver whose tick blocks until the test releases it, which holds a delivery open while
    // another thread calls stop().
    struct Slow : Object, IS {
        std::mutex m;
        std::condition_variable cv;
        bool inTick = false, release = false;
        std::vector<std::string> log;
        void timerSignalled(Object*, int) override {
            std::unique_lock<std::mutex> l(m);
            inTick = true;
            cv.notify_all();
            // Waiting gives up the mutex, so the test can look at inTick and set release while the
            // tick is still in progress.
            cv.wait(l, [&] { return release; });
            log.push_back("tick ended");
        }
    };
    auto slow = make<Slow>();
    auto bn = make<BN>(0, 10, slow.get(), true);
    bn->start();
    {
        std::unique_lock<std::mutex> l(slow->m);
        // Goes on once the tick has begun; a stop before that would have no tick to wait for.
        ASSERT_TRUE(slow->cv.wait_for(l, std::chrono::seconds(20), [&] { return slow->inTick; }));
    }
    std::thread stopper([&] {
        // Called without holding the mutex. The tick needs it to finish, so holding it across
        // stop() would block both threads for good.
        bn->stop();
        std::lock_guard<std::mutex> l(slow->m);
        slow->log.push_back("stop returned");
    });
    // Give the stopper a moment to reach stop(); the order below holds either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::lock_guard<std::mutex> l(slow->m);
        slow->release = true;
        slow->cv.notify_all();
    }
    // After the join the timer is stopped and the stopper has ended, so the log can be read
    // without the lock.
    stopper.join();
    EXPECT_EQ(slow->log, (std::vector<std::string>{"tick ended", "stop returned"}));
}

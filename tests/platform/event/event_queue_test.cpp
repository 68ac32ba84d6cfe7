// tests/platform/event/event_queue_test.cpp - the event thread's queue: order, deferred calls, timers on the tick clock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"

using namespace vexomir;

namespace {

// Exercises the event queue from the test's own thread, which counts as the dispatch thread here.
// The queue tests fetch the shared queue through a helper that first drains it, post events, calls
// or timers, then pump with dispatchPending or runUntil and compare what the targets and lambdas
// recorded. The timer and sleep tests swap in a virtual clock that stands still until advance is
// called.
struct Recorder : EventTarget {
    std::vector<int> ids;
    std::thread::id thread;
    void dispatchEvent(AWTEvent& e) override {
        thread = std::this_thread::get_id();
        if (e.getID() == 999) throw StateError("thrown by a handler");
        ids.push_back(e.getID());
    }
};

// One queue serves all the tests, so work left by an earlier one would otherwise be counted in the
// next dispatchPending result.
EventQueue& queue() {
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    return q;
}

// Scoped switch of the clock: the destructor restores steady time however the test ends, so later
// tests don't inherit a frozen clock.
struct VirtualTime {
    VirtualTime() { TickClock::useVirtual(1000); }
    ~VirtualTime() { TickClock::useSteady(); }
};

}  // namespace

TEST(EventQueue, DeliversInPostingOrderAndSurvivesFailures) {
    EventQueue& q = queue();
    auto r = make<Recorder>();
    std::vector<int> calls;
    q.postEvent(make<AWTEvent>(WeakRef<Object>(r), 1));
    EventQueue::invokeLater([&] { calls.push_back(int(r->ids.size())); });
    q.postEvent(make<AWTEvent>(WeakRef<Object>(r), 999));  // the handler throws; the loop goes on
    q.postEvent(make<AWTEvent>(WeakRef<Object>(r), 2));
    EventQueue::invokeLater([&] {
        // Posted during a dispatch: runs after everything already queued.
        EventQueue::invokeLater([&] { calls.push_back(100); });
        q.postEvent(make<AWTEvent>(WeakRef<Object>(r), 3));
    });
    EXPECT_TRUE(EventQueue::isDispatchThread());
    // Five items are queued up front and the second call adds two more while it runs. Those two
    // are handled in the same pass, and the event whose handler throws still counts: 5 + 2 = 7.
    EXPECT_EQ(q.dispatchPending(), 7);
    EXPECT_EQ(r->ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, (std::vector<int>{1, 100}));
    EXPECT_TRUE(q.isEmpty());
}

TEST(EventQueue, EventsAndCallsForDeadTargetsAreDropped) {
    EventQueue& q = queue();
    auto r = make<Recorder>();
    bool ran = false;
    q.postEvent(make<AWTEvent>(WeakRef<Object>(r), 1));
    EventQueue::invokeLater(WeakRef<Object>(r), [&] { ran = true; });
    // Drops the last strong reference; the queued event and call hold weak ones, which must not
    // keep the target alive.
    r.reset();
    q.dispatchPending();
    EXPECT_FALSE(ran);
}

TEST(EventQueue, CallsFromOtherThreadsRunOnTheEventThread) {
    EventQueue& q = queue();
    std::atomic<int> done{0};
    std::thread::id ranOn;
    std::vector<std::thread> ts;
    for (int i = 0; i < 3; ++i)
        ts.emplace_back([&] {
            EXPECT_FALSE(EventQueue::isDispatchThread());
            EXPECT_THROW(q.dispatchPending(), StateError);
            EventQueue::invokeLater([&] {
                ranOn = std::this_thread::get_id();
                ++done;
            });
        });
    // invokeAndWait from another thread returns after the event thread ran the call, and
    // passes its failure back.
    std::atomic<bool> waited{false}, caught{false};
    std::thread w([&] {
        EventQueue::invokeAndWait([&] { EXPECT_TRUE(EventQueue::isDispatchThread()); });
        waited = true;
        try {
            EventQueue::invokeAndWait([] { throw ArgumentError("bad"); });
        } catch (const ArgumentError&) {
            caught = true;
        }
        EventQueue::invokeLater([] {});  // lets the loop see `caught`
    });
    // Pump before joining: the worker blocks in invokeAndWait until this thread runs its call, so
    // joining first would deadlock.
    q.runUntil([&] { return done == 3 && caught; });
    for (auto& t : ts) t.join();
    w.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(waited);
}

TEST(EventQueue, TimersFollowTheVirtualClock) {
    VirtualTime vt;
    EventQueue& q = queue();
    std::vector<int> fired;
    q.scheduleTimer(100, [&] { fired.push_back(100); });
    q.scheduleTimer(50, [&] { fired.push_back(50); });
    // From a start of 1000 the deadlines are 1100, 1050 and 1070, the last one cancelled.
    // Advancing by 60 reaches 1060, which fires just the 50 timer; another 40 lands exactly on
    // 1100, which is enough for the 100 timer.
    int cancelled = q.scheduleTimer(70, [&] { fired.push_back(70); });
    q.cancelTimer(cancelled);
    q.dispatchPending();
    EXPECT_TRUE(fired.empty());
    TickClock::advance(60);
    q.dispatchPending();
    EXPECT_EQ(fired, (std::vector<int>{50}));
    // A nested loop wakes when another thread advances the clock past the next deadline.
    std::thread t([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        TickClock::advance(40);
    });
    q.runUntil([&] { return fired.size() == 2; });
    t.join();
    EXPECT_EQ(fired, (std::vector<int>{50, 100}));
    EXPECT_EQ(TickClock::now(), 1100);
}

TEST(TickClock, SleepersWakeAsVirtualTimePasses) {
    VirtualTime vt;
    std::atomic<bool> woke{false};
    std::thread t([&] {
        TickClock::sleep(250);
        woke = true;
    });
    while (TickClock::sleepers() == 0) std::this_thread::yield();
    // Advancing before the sleeper registers would start its 250 from a later time, and the two
    // advances, 250 in total, would never wake it.
    TickClock::advance(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(woke);
    TickClock::advance(150);
    t.join();
    EXPECT_TRUE(woke);
    EXPECT_THROW(TickClock::sleep(-1), ArgumentError);
}

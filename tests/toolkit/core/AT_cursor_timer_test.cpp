// tests/toolkit/core/AT_cursor_timer_test.cpp - timer ticks on virtual time and the root pane's cursor blink.
#include "toolkit/core/AT_cursor_timer.h"
#include "toolkit/core/IV_timer_receiver.h"

#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "toolkit/core/AB_root_pane.h"

using namespace vexomir;

namespace {
// Owner that logs the virtual time of its ticks. stopOn acts as a switch: when set, the third tick
// stops the timer from inside its own callback.
struct Counter : Object, IV {
    std::vector<int64_t> at;
    AT* stopOn = nullptr;
    void timerTick(AT* t) override {
        at.push_back(TickClock::now());
        if (stopOn && at.size() == 3) t->stop();
    }
};

// Puts the process-wide clock on virtual time starting at 0, and back on real time at the end. It
// has to exist before a timer is made, so that due times count from 0.
struct VirtualTime {
    VirtualTime() {
        EventQueue::getSystemEventQueue().dispatchPending();
        TickClock::useVirtual(0);
    }
    ~VirtualTime() { TickClock::useSteady(); }
    void run(int64_t millis) {
        // Moves in 10 ms steps and dispatches after each one, so a tick reads its own due time
        // from the clock; a single jump to 1200 would show 1200 for a tick due at 100. A length
        // that is no multiple of 10 is rounded up.
        for (int64_t t = 0; t < millis; t += 10) {
            TickClock::advance(10);
            EventQueue::getSystemEventQueue().dispatchPending();
        }
    }
};

struct Blinker : AA {
    int flips = 0;
    Blinker() { enableEvents(AWTEvent::FOCUS_EVENT_MASK); }
    bool isFocusTraversable() override { return true; }
    void flipTextCursor() override { ++flips; }
};
}  // namespace

TEST(AT, TicksAfterTheDelayThenPeriodicallyUntilStopped) {
    VirtualTime vt;
    auto c = make<Counter>();
    auto t = make<AT>(c.get(), 100, 500);
    t->start();
    t->start();  // running: nothing more
    vt.run(1200);
    EXPECT_EQ(c->at, (std::vector<int64_t>{100, 600, 1100}));
    t->stop();
    vt.run(1000);
    EXPECT_EQ(c->at.size(), 3u);
    // Both delays have a floor of 10 ms: 1 and 2 each become 10.
    auto fast = make<AT>(c.get(), 1, 2);
    EXPECT_EQ(fast->getInitialDelay(), 10);
    EXPECT_EQ(fast->getRunDelay(), 10);
    try {
        AT bad(nullptr, 10, 10);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Owner cannot be null");
    }
}

TEST(AT, AStopInsideATickEndsTheTicksAndADeadOwnerStopsTheTimer) {
    VirtualTime vt;
    auto c = make<Counter>();
    auto t = make<AT>(c.get(), 10, 10);
    c->stopOn = t.get();
    t->start();
    // Time for about twenty ticks, of which three are delivered.
    vt.run(200);
    EXPECT_EQ(c->at.size(), 3u);
    auto gone = make<Counter>();
    auto t2 = make<AT>(gone.get(), 10, 10);
    t2->start();
    // Drops the last reference. The timer does not keep its owner alive, and it stops by itself
    // once it finds the owner gone.
    gone.reset();
    vt.run(50);
    EXPECT_FALSE(t2->isRunning());
}

TEST(AT, RootPaneTicksBlinkTheFocusedComponent) {
    VirtualTime vt;
    // The pane starts its blink timer when it is made, so the virtual clock must already be
    // running.
    auto ab = make<AB>();
    auto b = make<Blinker>();
    ab->getContentPane()->add(b);
    b->requestFocus();
    vt.run(1100);  // ticks at 100, 600, 1100 after the pane was made
    EXPECT_EQ(b->flips, 3);
    ab->timerTick(nullptr);  // not its own timer: ignored
    EXPECT_EQ(b->flips, 3);
}

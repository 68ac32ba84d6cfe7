// tests/toolkit/core/AB_stamps_and_calls_test.cpp - root pane deferred calls and date and time stamps.
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "platform/sys/clock.h"
#include "platform/text/time_zone.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IP_deferred_target.h"

using namespace vexomir;

namespace {
// Records the values it receives in a vector owned by the test, which has to set log before a call
// is delivered.
struct Target : Object, IP {
    std::vector<int>* log;
    void invokeIP(int value) override { log->push_back(value); }
};
std::string text(const CharArray& a) { return String::fromChars(a).toUtf8(); }
}  // namespace

TEST(ABCalls, DeferredCallsRunLaterInPostingOrderAndDeadTargetsAreDropped) {
    EventQueue& q = EventQueue::getSystemEventQueue();
    // The queue is shared, so calls left by earlier tests are run off first.
    q.dispatchPending();
    std::vector<int> log;
    auto ab = make<AB>();
    auto t = make<Target>();
    t->log = &log;
    auto gone = make<Target>();
    gone->log = &log;
    ab->invokeLater(t.get(), IP::STARTUP);
    ab->invokeLater(gone.get(), 7);
    ab->invokeLater(t.get(), 2);
    // A waiting call does not keep its target alive. With the last reference gone before dispatch,
    // the 7 is dropped, while the calls around it still arrive as 1 (STARTUP) and 2.
    gone.reset();
    EXPECT_TRUE(log.empty());
    q.dispatchPending();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Object plain;
    try {
        // Calls the delivery step directly, without the queue, with an object that is no IP; the
        // error reaches the caller.
        AB::deliverDeferredCall(&plain, 1);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Cannot invoke supplied target object");
    }
}

TEST(ABStamps, SixPatternsInThePanesZoneWithSummerTime) {
    // The offset is in milliseconds, so 3600000 is one hour. Summer time adds another: 7 + 1 + 1
    // gives 9 in July, and 7 + 1 gives 8 in January.
    TimeZone::setDefault(make<SimpleTimeZone>(3600000, String("CET")));
    // 14 July 2003 07:05:03 UTC is 09:05:03 in CET with summer time.
    Clock::setFixed(DateFields::utcMillis(2003, 7, 14, 7, 5, 3));
    auto ab = make<AB>();
    EXPECT_EQ(text(ab->getDateTimeStamp()), "2003-07-14 09:05:03");
    EXPECT_EQ(text(ab->getDateTimeStampPlain()), "20030714090503");
    EXPECT_EQ(text(ab->getDateStamp()), "2003-07-14");
    EXPECT_EQ(text(ab->getDateStampPlain()), "20030714");
    EXPECT_EQ(text(ab->getTimeStamp()), "09:05:03");
    EXPECT_EQ(text(ab->getTimeStampPlain()), "090503");
    Clock::setFixed(DateFields::utcMillis(2003, 1, 14, 7, 5, 3));
    EXPECT_EQ(text(ab->getTimeStampPlain()), "080503") << "winter: one hour earlier on the clock";
    // Clock and default zone are shared by the process; both are put back for the tests that
    // follow.
    Clock::useSystemTime();
    // Back to the zone of TZ (a zone got from getDefault and set again would stay fixed).
    TimeZone::setDefault(nullptr);
}

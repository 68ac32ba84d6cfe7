// tests/platform/text/date_format_test.cpp - stamp patterns in two zones, the March-to-October rule, the system zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/sys/clock.h"
#include "platform/text/date_format.h"

using namespace vexomir;

TEST(SimpleDateFormat, StampPatternsInTwoZonesOnAFixedClock) {
    Clock::setFixed(DateFields::utcMillis(2003, 7, 14, 9, 5, 3, 250));
    auto utc = make<SimpleTimeZone>(0, String("UTC"));
    auto tokyo = make<SimpleTimeZone>(9 * 3600000, String("JST"));  // crosses into the next day
    struct Case { const char* pattern; const char* utc; const char* tokyo; } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2003-07-14 09:05:03", "2003-07-14 18:05:03"},
        {"yyyyMMddHHmmss", "20030714090503", "20030714180503"},
        {"yyyy-MM-dd", "2003-07-14", "2003-07-14"},
        {"yyyyMMdd", "20030714", "20030714"},
        {"HH:mm:ss", "09:05:03", "18:05:03"},
        {"HHmmss", "090503", "180503"},
        {"yy/M/d H.SSS 'o''clock' ''", "03/7/14 9.250 o'clock '", "03/7/14 18.250 o'clock '"},
    };
    int64_t now = Clock::currentTimeMillis();
    for (const auto& c : cases) {
        EXPECT_EQ(SimpleDateFormat(String(c.pattern), utc).format(now).toUtf8(), c.utc) << c.pattern;
        EXPECT_EQ(SimpleDateFormat(String(c.pattern), tokyo).format(now).toUtf8(), c.tokyo) << c.pattern;
    }
    auto west = make<SimpleTimeZone>(-10 * 3600000, String("HST"));
    EXPECT_EQ(SimpleDateFormat(String("yyyy-MM-dd HH:mm"), west).format(DateFields::utcMillis(2000, 3, 1, 3, 0)).toUtf8(),
              "2000-02-29 17:00");  // back over a leap day
    EXPECT_EQ(SimpleDateFormat(String("yyyy-MM-dd HH:mm:ss"), utc).format(-1).toUtf8(), "1969-12-31 23:59:59");
    EXPECT_THROW(SimpleDateFormat(String("yyyy-MMM-dd EEE"), utc), ArgumentError);
    EXPECT_THROW(SimpleDateFormat(String("'open"), utc), ArgumentError);
    Clock::advance(2000);
    EXPECT_EQ(Clock::currentTimeMillis(), now + 2000);
    EXPECT_EQ(Clock::coarseTimeMillis(), now + 2000);  // the cheap reading follows a fixed clock too
    Clock::useSystemTime();
    EXPECT_GT(Clock::currentTimeMillis(), DateFields::utcMillis(2020, 1, 1));
    // Unfixed, the cheap reading is never ahead of the exact one and at most a clock tick behind
    // (exact readings on both sides of it, so that a pause of the thread between them tells nothing).
    int64_t before = Clock::currentTimeMillis();
    int64_t coarse = Clock::coarseTimeMillis();
    int64_t after = Clock::currentTimeMillis();
    EXPECT_LE(coarse, after + 1);
    EXPECT_LT(before - coarse, 1000);
}

TEST(SimpleTimeZone, MarchToOctoberSummerTime) {
    auto cet = SimpleTimeZone::withMarchToOctoberSummerTime(3600000, String("CET"));
    SimpleDateFormat f(String("yyyy-MM-dd HH:mm"), cet);
    // 2003: last Sunday of March is the 30th, of October the 26th.
    struct Case { int64_t utc; const char* local; } cases[] = {
        {DateFields::utcMillis(2003, 1, 15, 12, 0), "2003-01-15 13:00"},
        {DateFields::utcMillis(2003, 7, 15, 12, 0), "2003-07-15 14:00"},
        {DateFields::utcMillis(2003, 3, 30, 0, 30), "2003-03-30 01:30"},  // 01:30 standard time
        {DateFields::utcMillis(2003, 3, 30, 1, 30), "2003-03-30 03:30"},  // an hour later: 03:30
        {DateFields::utcMillis(2003, 3, 29, 1, 30), "2003-03-29 02:30"},  // Saturday before: standard
        {DateFields::utcMillis(2003, 10, 25, 23, 30), "2003-10-26 01:30"}, // summer, before the change
        {DateFields::utcMillis(2003, 10, 26, 0, 0), "2003-10-26 01:00"},  // 02:00 summer became 01:00
        {DateFields::utcMillis(2003, 10, 26, 0, 30), "2003-10-26 01:30"}, // the hour is shown twice
        {DateFields::utcMillis(2004, 3, 28, 1, 0), "2004-03-28 03:00"},  // 2004: the 28th
    };
    for (const auto& c : cases) EXPECT_EQ(f.format(c.utc).toUtf8(), c.local);
    EXPECT_EQ(cet->getRawOffset(), 3600000);
    EXPECT_TRUE(cet->useDaylightTime());
    EXPECT_TRUE(cet->inDaylightTime(DateFields::utcMillis(2003, 7, 1)));
    EXPECT_EQ(cet->getID().toUtf8(), "CET");

    // A first-Sunday rule (southern-hemisphere order: start after end in the year).
    SimpleTimeZone south(10 * 3600000, String("AEST"), DayRule{9, 1, 1, 7200000}, DayRule{3, 1, 1, 10800000});
    EXPECT_EQ(south.getOffset(DateFields::utcMillis(2003, 1, 10)), 11 * 3600000);
    EXPECT_EQ(south.getOffset(DateFields::utcMillis(2003, 7, 10)), 10 * 3600000);
    EXPECT_THROW(SimpleTimeZone(0, String("X"), DayRule{12, -1, 1, 0}, DayRule{1, -1, 1, 0}), ArgumentError);
}

// Stamps get the March-to-October rule in the zones that keep it; a machine set to plain GMT or
// UTC keeps GMT all summer, and a UK zone that has its own rules keeps them.
TEST(SimpleTimeZone, StampZoneGivesTheSummerRuleOnlyWhereItBelongs) {
    int64_t july = DateFields::utcMillis(2026, 7, 1, 12, 0);
    struct Case {
        const char* id;
        int raw;
        bool ownRules;  // the zone already has summer time
        int julyOffset;
    } cases[] = {
        {"GMT", 0, false, 0},
        {"UTC", 0, false, 0},
        {"Etc/GMT", 0, false, 0},
        {"Europe/London", 0, false, 3600000},
        {"GB", 0, false, 3600000},
        {"Europe/Isle_of_Man", 0, false, 3600000},
        {"CET", 3600000, false, 7200000},
        {"WET", 0, false, 3600000},
        {"EET", 7200000, false, 10800000},
        {"MEZ", 3600000, false, 7200000},
        {"Asia/Tokyo", 9 * 3600000, false, 9 * 3600000},
    };
    for (const auto& c : cases) {
        Ref<TimeZone> zone = make<SimpleTimeZone>(c.raw, String(c.id));
        Ref<TimeZone> stamp = SimpleTimeZone::stampZone(zone);
        EXPECT_EQ(stamp->getOffset(july), c.julyOffset) << c.id;
        EXPECT_EQ(stamp->getID().toUtf8(), c.id);
        EXPECT_EQ(stamp->getRawOffset(), c.raw) << c.id;
    }
    // A UK zone with rules of its own is kept as it is, not replaced by the plain rule.
    Ref<TimeZone> london = make<SimpleTimeZone>(0, String("Europe/London"), DayRule{2, -1, 1, 3600000},
                                                DayRule{9, -1, 1, 7200000});
    EXPECT_EQ(SimpleTimeZone::stampZone(london).get(), london.get());
    EXPECT_EQ(SimpleTimeZone::stampZone(nullptr), nullptr);
}

TEST(TimeZone, DefaultComesFromTzAndCanBeSetByTests) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "CET", 1);
    tzset();
    Ref<TimeZone> sys = TimeZone::getDefault();
    EXPECT_EQ(sys->getID().toUtf8(), "CET");
    EXPECT_EQ(sys->getRawOffset(), 3600000);
    EXPECT_EQ(sys->getOffset(DateFields::utcMillis(2003, 7, 15)), 7200000);
    EXPECT_TRUE(sys->useDaylightTime());
    setenv("TZ", ":Asia/Tokyo", 1);
    tzset();
    EXPECT_EQ(TimeZone::getDefault()->getID().toUtf8(), "Asia/Tokyo");
    EXPECT_EQ(TimeZone::getDefault()->getRawOffset(), 9 * 3600000);

    auto fixed = make<SimpleTimeZone>(-5 * 3600000, String("EST"));
    TimeZone::setDefault(fixed);
    EXPECT_EQ(TimeZone::getDefault().get(), fixed.get());
    EXPECT_EQ(SimpleDateFormat(String("HH")).format(DateFields::utcMillis(2003, 1, 1, 12)).toUtf8(), "07");
    TimeZone::setDefault(nullptr);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

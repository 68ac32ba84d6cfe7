// platform/text/time_zone.h - time zones: the system's default zone, fixed offsets and a yearly summer-time rule.
#pragma once
#include <cstdint>

#include "platform/lang/lang_object.h"

namespace vexomir {

/// A time zone: an id, a standard (raw) offset from UTC, and the offset in force at a moment.
/// Immutable once made; shared between threads freely.
class TimeZone : public Object {
public:
    const char* className() const override { return "TimeZone"; }
    virtual String getID() const = 0;
    /// Standard offset from UTC in milliseconds, without summer time.
    virtual int getRawOffset() const = 0;
    /// Offset from UTC in force at `utcMillis`, summer time included.
    virtual int getOffset(int64_t utcMillis) const = 0;
    virtual bool inDaylightTime(int64_t utcMillis) const { return getOffset(utcMillis) != getRawOffset(); }
    /// True when the zone has summer time at all.
    virtual bool useDaylightTime() const = 0;

    /// The default zone: the one a test set, else the system's (from TZ, /etc/timezone or
    /// /etc/localtime; "UTC" when none is found).
    static Ref<TimeZone> getDefault();
    /// Replaces the default zone for the whole process; null goes back to the system's.
    static void setDefault(Ref<TimeZone> zone);
    /// The system's zone, as the C library's local time sees it (read live).
    static Ref<TimeZone> systemDefault();
};

/// A day of the year given as month, the position of a week-day in it, and a time of day.
struct DayRule {
    int month;          // 0 = January .. 11 = December
    int weekInMonth;    // 1..4 for the first..fourth such week-day, -1 for the last
    int dayOfWeek;      // 1 = Sunday .. 7 = Saturday
    int timeMillis;     // after local midnight: standard time for the start, summer time for the end
};

/// A zone with a fixed raw offset and, optionally, one summer-time period a year between two
/// DayRules (start on standard wall time, end on summer wall time, as clocks are changed).
class SimpleTimeZone : public TimeZone {
public:
    /// A fixed offset, no summer time.
    SimpleTimeZone(int rawOffset, const String& id);
    SimpleTimeZone(int rawOffset, const String& id, DayRule start, DayRule end, int savingsMillis = 3600000);
    /// Summer time from the last Sunday of March 02:00 to the last Sunday of October 02:00.
    static Ref<SimpleTimeZone> withMarchToOctoberSummerTime(int rawOffset, const String& id);
    /// The zone time stamps are made in. A zone whose id is "CET", "MEZ", "EET" or "WET" gets the
    /// March-to-October rule with its own id and raw offset; so does a UK civil zone
    /// ("Europe/London", "GB", "GB-Eire", "Europe/Belfast", "Europe/Guernsey", "Europe/Jersey",
    /// "Europe/Isle_of_Man") that has no summer time of its own. A plain "GMT" or "UTC", and
    /// every other zone, is returned unchanged. Null gives null.
    static Ref<TimeZone> stampZone(const Ref<TimeZone>& zone);

    String getID() const override { return id_; }
    int getRawOffset() const override { return raw_; }
    int getOffset(int64_t utcMillis) const override;
    bool useDaylightTime() const override { return hasRule_; }

private:
    String id_;
    int raw_;
    bool hasRule_ = false;
    DayRule start_{}, end_{};
    int savings_ = 0;
};

/// Calendar fields of a moment in a zone (proleptic Gregorian calendar).
struct DateFields {
    int year, month, day;         // month 1..12
    int hour, minute, second, millis;
    int dayOfWeek;                // 1 = Sunday .. 7 = Saturday
    static DateFields of(int64_t utcMillis, const TimeZone& zone);
    /// The UTC milliseconds of a date and time taken as UTC.
    static int64_t utcMillis(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millis = 0);
};

}  // namespace vexomir

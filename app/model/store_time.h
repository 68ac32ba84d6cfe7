// app/model/store_time.h - the record store's date-time texts in its own time zone.
#pragma once
#include <cstdint>
#include <string>

namespace stirpola::store_time {

/// Broken-down local time of a moment in the store's time zone: the platform's zone, except
/// that the plain zone ids "GMT", "CET", "MEZ", "EET" and "WET" (from TZ) get summer time one
/// hour ahead from 02:00 local time on the last Sunday of March to 02:00 local time on the last
/// Sunday of October.
struct Local {
    int year, month, day, hour, minute, second;
};
Local localTime(int64_t millis);
/// The zone id the rule looks at: TZ without a leading ':', else /etc/timezone, else "".
std::string zoneId();

}  // namespace stirpola::store_time

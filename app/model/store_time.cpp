// app/model/store_time.cpp - store time zone rule and local time.
#include "app/model/store_time.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace stirpola::store_time {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of its year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year, from 0. For 29 February it is (153 * 11 + 2) / 5 + 29 - 1 =
    // 365, the last possible value.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

Local civil(int64_t secs) {
    // Rounds down for moments before 1970 too, which keeps rem within 0 to 86399: secs -1 gives
    // day -1 and rem 86399, that is 23:59:59.
    int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    int64_t rem = secs - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {y + (m <= 2), m, d, static_cast<int>(rem / 3600), static_cast<int>(rem / 60 % 60),
            static_cast<int>(rem % 60)};
}

// Day number of the last Sunday of a month (1970-01-01 was a Thursday).
int64_t lastSunday(int y, int m) {
    int64_t last = daysFromCivil(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - 1;
    // The inner + 7 keeps the sum positive for days before 1970, and + 4 makes day 0 a Thursday.
    // 31 March 2024 is day 19813, which gives 0, so that day itself is returned.
    int64_t wd = ((last % 7) + 7 + 4) % 7;  // 0 = Sunday
    return last - wd;
}

int standardOffset(const std::string& id) {
    // An offset of 0 is a real answer, so "no rule for this id" has to be -1 and callers test for
    // >= 0.
    if (id == "GMT" || id == "WET") return 0;
    if (id == "CET" || id == "MEZ") return 3600;
    if (id == "EET") return 7200;
    return -1;
}

}  // namespace

std::string zoneId() {
    // A TZ that is set but empty gives "" here; /etc/timezone is read only when TZ is not set.
    if (const char* tz = std::getenv("TZ")) {
        std::string s(tz);
        if (!s.empty() && s[0] == ':') s.erase(0, 1);
        return s;
    }
    std::ifstream f("/etc/timezone");
    std::string s;
    if (f && std::getline(f, s)) return s;
    return "";
}

Local localTime(int64_t millis) {
    int64_t secs = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
    int off = standardOffset(zoneId());
    if (off >= 0) {
        // The year is taken in standard local time, as around New Year it can differ from the UTC
        // year.
        int year = civil(secs + off).year;
        // Summer time starts at 02:00 standard time and ends at 02:00 summer time.
        int64_t start = lastSunday(year, 3) * 86400 + 7200 - off;
        int64_t end = lastSunday(year, 10) * 86400 + 7200 - off - 3600;
        // Both bounds are UTC seconds, hence the comparison with the unshifted secs; start is
        // inside the summer period, end outside.
        if (secs >= start && secs < end) off += 3600;
        return civil(secs + off);
    }
    // Zones without a rule above are left to the platform.
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace stirpola::store_time

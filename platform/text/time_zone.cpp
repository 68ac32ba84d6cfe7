// platform/text/time_zone.cpp - calendar arithmetic, the summer-time rule and the system zone.
#include "platform/text/time_zone.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace vexomir {
namespace {

constexpr int64_t kDay = 86400000;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t daysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    int64_t era = floorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    int64_t era = floorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int dayOfWeekOf(int64_t days) { return static_cast<int>(((days % 7) + 7 + 4) % 7) + 1; }  // 1970-01-01 was a Thursday

int daysInMonth(int y, int m) {
    static const int n[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : n[m - 1];
}

// Local-time milliseconds (days since 1970 scale) at which a rule falls in a year.
int64_t ruleMillis(const DayRule& r, int year) {
    int month = r.month + 1;
    int64_t day;
    if (r.weekInMonth < 0) {
        int64_t last = daysFromCivil(year, month, daysInMonth(year, month));
        day = last - ((dayOfWeekOf(last) - r.dayOfWeek + 7) % 7);
    } else {
        int64_t first = daysFromCivil(year, month, 1);
        day = first + ((r.dayOfWeek - dayOfWeekOf(first) + 7) % 7) + 7 * (r.weekInMonth - 1);
    }
    return day * kDay + r.timeMillis;
}

// The live local time of the C library. localtime_r is thread-safe once tzset has run.
class SystemTimeZone : public TimeZone {
public:
    SystemTimeZone() {
        ::tzset();
        id_ = detectId();
        time_t now = ::time(nullptr);
        struct tm t;
        ::localtime_r(&now, &t);
        int year = t.tm_year + 1900;
        int jan = offsetAt(DateFields::utcMillis(year, 1, 1) / 1000);
        int jul = offsetAt(DateFields::utcMillis(year, 7, 1) / 1000);
        daylight_ = jan != jul;
        raw_ = daylight_ ? std::min(jan, jul) : offsetAt(now);
    }
    String getID() const override { return id_; }
    int getRawOffset() const override { return raw_; }
    int getOffset(int64_t utcMillis) const override {
        return offsetAt(static_cast<time_t>(floorDiv(utcMillis, 1000)));
    }
    bool useDaylightTime() const override { return daylight_; }

private:
    static int offsetAt(time_t t) {
        struct tm tm;
        if (!::localtime_r(&t, &tm)) return 0;
        return static_cast<int>(tm.tm_gmtoff * 1000);
    }
    static String detectId() {
        auto fromPath = [](std::string p) {
            size_t i = p.find("zoneinfo/");
            return i == std::string::npos ? p : p.substr(i + 9);
        };
        if (const char* tz = std::getenv("TZ"); tz && *tz) {
            std::string s = tz[0] == ':' ? tz + 1 : tz;
            return String::fromUtf8(fromPath(s));
        }
        std::ifstream f("/etc/timezone");
        std::string line;
        if (f && std::getline(f, line) && !line.empty()) return String::fromUtf8(line);
        char buf[PATH_MAX];
        ssize_t n = ::readlink("/etc/localtime", buf, sizeof buf - 1);
        if (n > 0) return String::fromUtf8(fromPath(std::string(buf, static_cast<size_t>(n))));
        return String("UTC");
    }
    String id_;
    int raw_ = 0;
    bool daylight_ = false;
};

std::mutex defaultLock;
Ref<TimeZone> defaultZone;

}  // namespace

Ref<TimeZone> TimeZone::systemDefault() { return make<SystemTimeZone>(); }

Ref<TimeZone> TimeZone::getDefault() {
    {
        std::lock_guard<std::mutex> g(defaultLock);
        if (defaultZone) return defaultZone;
    }
    return systemDefault();
}

void TimeZone::setDefault(Ref<TimeZone> zone) {
    std::lock_guard<std::mutex> g(defaultLock);
    defaultZone = std::move(zone);
}

SimpleTimeZone::SimpleTimeZone(int rawOffset, const String& id) : id_(id), raw_(rawOffset) {}

SimpleTimeZone::SimpleTimeZone(int rawOffset, const String& id, DayRule start, DayRule end, int savingsMillis)
    : id_(id), raw_(rawOffset), hasRule_(true), start_(start), end_(end), savings_(savingsMillis) {
    for (const DayRule& r : {start, end})
        if (r.month < 0 || r.month > 11 || r.dayOfWeek < 1 || r.dayOfWeek > 7 || r.weekInMonth == 0 ||
            r.weekInMonth < -1 || r.weekInMonth > 4 || r.timeMillis < 0 || r.timeMillis > kDay)
            throw ArgumentError("invalid summer-time rule");
}

Ref<SimpleTimeZone> SimpleTimeZone::withMarchToOctoberSummerTime(int rawOffset, const String& id) {
    return make<SimpleTimeZone>(rawOffset, id, DayRule{2, -1, 1, 7200000}, DayRule{9, -1, 1, 7200000});
}

Ref<TimeZone> SimpleTimeZone::stampZone(const Ref<TimeZone>& zone) {
    if (!zone) return zone;
    String id = zone->getID();
    for (const char* z : {"CET", "MEZ", "EET", "WET"})
        if (id == String(z)) return withMarchToOctoberSummerTime(zone->getRawOffset(), id);
    if (zone->useDaylightTime()) return zone;  // the system's own rules for the UK are the true ones
    for (const char* z : {"Europe/London", "GB", "GB-Eire", "Europe/Belfast", "Europe/Guernsey",
                          "Europe/Jersey", "Europe/Isle_of_Man"})
        if (id == String(z)) return withMarchToOctoberSummerTime(zone->getRawOffset(), id);
    return zone;
}

int SimpleTimeZone::getOffset(int64_t utcMillis) const {
    if (!hasRule_) return raw_;
    int64_t standard = utcMillis + raw_;
    int y, m, d;
    civilFromDays(floorDiv(standard, kDay), y, m, d);
    int64_t start = ruleMillis(start_, y);
    int64_t end = ruleMillis(end_, y) - savings_;  // the end is given on summer wall time
    bool summer = start < end ? (standard >= start && standard < end) : (standard >= start || standard < end);
    return summer ? raw_ + savings_ : raw_;
}

DateFields DateFields::of(int64_t utcMillis, const TimeZone& zone) {
    int64_t local = utcMillis + zone.getOffset(utcMillis);
    int64_t days = floorDiv(local, kDay);
    int64_t inDay = local - days * kDay;
    DateFields f{};
    civilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(inDay / 3600000);
    f.minute = static_cast<int>(inDay / 60000 % 60);
    f.second = static_cast<int>(inDay / 1000 % 60);
    f.millis = static_cast<int>(inDay % 1000);
    f.dayOfWeek = dayOfWeekOf(days);
    return f;
}

int64_t DateFields::utcMillis(int year, int month, int day, int hour, int minute, int second, int millis) {
    return daysFromCivil(year, month, day) * kDay + hour * int64_t(3600000) + minute * int64_t(60000) +
           second * int64_t(1000) + millis;
}

}  // namespace vexomir

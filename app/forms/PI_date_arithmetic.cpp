// app/forms/PI_date_arithmetic.cpp - the record detail form's age and date helpers: spans, ordering, month
// lengths, readable dates.
#include <cstdint>

#include "app/forms/PI_record_detail_form.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// Counts larger than this are held at it: a year typed with hundreds of digits still gives a
/// text, and no count overflows.
constexpr int64_t kCountLimit = 999999999;

/// The number of a date part; an empty part is 0. A part that is not all digits ("?" typed for
/// an unknown digit, letters from an import) also reads as 0, an unknown part, rather than as
/// the meaningless number an unchecked digit conversion would make of it. Long parts are held
/// at the count limit, so no length of part overflows.
int64_t partNumber(std::u16string_view part) {
    int64_t v = 0;
    for (char16_t c : part) {
        if (c < u'0' || c > u'9') return 0;
        v = v * 10 + (c - u'0');
        if (v > kCountLimit) v = kCountLimit;
    }
    return v;
}

struct DateParts {
    CharArray year, month, day;
};

/// Year, month and day of a date text split at "-" (a missing part is empty).
DateParts split(const CharArray& date) {
    BO bo;
    bo.setDelimiter(u'-');
    bo.setString(date);
    DateParts p;
    p.year = bo.nextChars();
    p.month = bo.nextChars();
    p.day = bo.nextChars();
    return p;
}

int64_t number(const CharArray& part) {
    if (part.lengthOrZero() == 0) return 0;
    return partNumber(std::u16string_view(part.data(), static_cast<size_t>(part.length())));
}

void unit(BJ& b, int64_t n, const char* one, const char* many) {
    if (b.length() > 0) b.append(u' ');
    b.append(static_cast<int64_t>(n)).append(u' ').append(n == 1 ? one : many);
}

CharArray text(const char* s) {
    return String(s).toCharArray();
}

}  // namespace

int PI::days(int year, int month) {
    if (month < 0 || month > 12) return 0;  // a typed month 13 or 99 lends no days
    int d = DAYS[month];
    if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ++d;
    return d;
}

int PI::compare(const CharArray& a, const CharArray& b) {
    int la = a.lengthOrZero(), lb = b.lengthOrZero();
    int n = la < lb ? la : lb;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

CharArray PI::diff(const CharArray& later, const CharArray& earlier) {
    DateParts a = split(later), b = split(earlier);
    int64_t y1 = number(a.year), m1 = number(a.month), d1 = number(a.day);
    int64_t y2 = number(b.year), m2 = number(b.month), d2 = number(b.day);
    // A month outside 1-12 is not a month, and days without both months cannot be compared:
    // both count as unknown, so no span gets negative or borrowed days from them.
    if (m1 < 1 || m1 > 12) m1 = 0;
    if (m2 < 1 || m2 > 12) m2 = 0;
    if (m1 == 0 || m2 == 0) d1 = d2 = 0;
    if (d1 == 0 || d2 == 0) {
        d1 = d2 = 0;
    } else if (d2 > d1) {
        d1 += days(static_cast<int>(y2), static_cast<int>(m2));
        m2 += 1;
    }
    int64_t dd = d1 - d2;
    if (m1 == 0 || m2 == 0) {
        m1 = m2 = 0;
    } else if (m2 > m1) {
        m1 += 12;
        y2 += 1;
    }
    int64_t dm = m1 - m2;
    int64_t dy = y1 - y2;
    BJ out;
    if (dy > 0) {
        unit(out, dy, "year", "years");
        if (m1 > 0 && m2 > 0) {
            unit(out, dm, "month", "months");
            if (d1 > 0 && d2 > 0) unit(out, dd, "day", "days");
        }
    } else if (dm > 0) {
        unit(out, dm, "month", "months");
        if (d1 > 0 && d2 > 0) unit(out, dd, "day", "days");
    } else if (dd / 7 > 0) {
        unit(out, dd / 7, "week", "weeks");
        unit(out, dd % 7, "day", "days");
    } else if (dd > 0) {
        unit(out, dd, "day", "days");
    } else {
        out.append("0");
    }
    return out.getChars();
}

CharArray PI::getFormattedDate(const CharArray& date) {
    if (date.lengthOrZero() == 0) return CharArray(0);
    DateParts p = split(date);
    CharArray day = p.day;
    if (day.lengthOrZero() == 2 && day[0] == u'0') day = day.copyOfRange(1, 2);
    BJ out;
    if (day.lengthOrZero() > 0) {
        out.append(day);
        int64_t n = number(day);
        if (n == 1 || n == 21 || n == 31)
            out.append("st");
        else if (n == 2 || n == 22)
            out.append("nd");
        else if (n == 3 || n == 23)
            out.append("rd");
        else
            out.append("th");
    }
    int64_t m = number(p.month);
    if (m >= 1 && m <= 12) {
        if (out.length() > 0) out.append(u' ');
        out.append(RB::getMonthMixed(static_cast<int>(m)));
    }
    if (p.year.lengthOrZero() > 0) {
        if (out.length() > 0) out.append(u' ');
        out.append(p.year);
    }
    return out.getChars();
}

CharArray PI::effectiveStartDate(PL& store, const PA& r) {
    const CharArray& own = r.sdp->date1;
    if (own.lengthOrZero() > 0) return own;
    if (r.fwdiid != 0) {
        if (Ref<PA> fwd = store.get(r.fwdiid)) {
            const CharArray& theirs = fwd->sdp->date1;
            if (theirs.lengthOrZero() > 0) return theirs;
        }
    }
    return own.isNull() ? CharArray(0) : own;
}

CharArray PI::ageAtEvent(PL& store, const PA& event) {
    if (event.refby->size() == 0) return text("not determined");
    Ref<PA> owner = store.get(event.refby->get(0));
    if (!owner) return text("not determined");
    if (owner->type != PERSON) return text("not applicable");
    std::optional<int> birthId = owner->peekIntIf(rec::person::slot::BIRTH_EVENT);
    std::optional<int> deathId = owner->peekIntIf(rec::person::slot::DEATH_EVENT);
    std::optional<int> burialId = owner->peekIntIf(rec::person::slot::BURIAL_EVENT);
    if (birthId && *birthId == event.iid) return text("0");
    if (burialId && *burialId == event.iid) return text("not applicable");
    CharArray birth(0), death(0);
    if (birthId)
        if (Ref<PA> b = store.get(*birthId)) birth = effectiveStartDate(store, *b);
    if (deathId)
        if (Ref<PA> d = store.get(*deathId)) death = effectiveStartDate(store, *d);
    CharArray when = effectiveStartDate(store, event);
    if (when.lengthOrZero() < 3) return text("not determined");
    if (birth.lengthOrZero() > 2 && compare(when, birth) < 0) return text("not applicable");
    if (death.lengthOrZero() > 2 && compare(when, death) > 0) return text("not applicable");
    if (birth.lengthOrZero() < 3) return text("not determined");
    return diff(when, birth);
}

}  // namespace stirpola

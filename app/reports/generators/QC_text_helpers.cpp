// app/reports/generators/QC_text_helpers.cpp - QC's text helpers: dates, life years, event phrases,
// confidence lists, digit counts, upper-case copies.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::String;

namespace {

// m must be 1 to 12, because the table is indexed without a check; getMonth tests the range before
// it calls. The table is built on first use and then kept, so the returned reference stays valid.
const CharArray& month(int m) {
    static const CharArray months[12] = {
        String("Jan").toCharArray(), String("Feb").toCharArray(), String("Mar").toCharArray(),
        String("Apr").toCharArray(), String("May").toCharArray(), String("Jun").toCharArray(),
        String("Jul").toCharArray(), String("Aug").toCharArray(), String("Sep").toCharArray(),
        String("Oct").toCharArray(), String("Nov").toCharArray(), String("Dec").toCharArray()};
    return months[m - 1];
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

// Reads a month of one or two digits. A single digit is treated as if it had a leading zero: "3"
// becomes '0' and '3', giving 3 and "Mar". Empty text, longer text, non-digits and values such as
// 13 all give PA::zerochar().
CharArray QC::getMonth(const CharArray& m) {
    int n = m.length();
    if (n == 0 || n > 2) return PA::zerochar();
    char16_t c1 = n == 1 ? u'0' : m[0];
    char16_t c2 = n == 1 ? m[0] : m[1];
    if (!isDigit(c1) || !isDigit(c2)) return PA::zerochar();
    int v = (c1 - u'0') * 10 + (c2 - u'0');
    return v >= 1 && v <= 12 ? month(v) : PA::zerochar();
}

// Turns a stored year-month-day into day, month name, year: "1875-3-12" gives 12, Mar, 1875. The
// narrative is used only when there is no date, and with neither the result is empty, which the
// callers test for.
CharArray QC::getDate(const RB& d, BZ& buf) {
    buf.reset();
    if (d.date1.length() > 0) {
        bo.setDelimiter(u'-');
        bo.setString(d.date1);
        // A date that begins with '-' has no year, so no token is taken for it and the first one
        // read is the month. Each read moves bo forward, so year, month and day must be fetched in
        // this order.
        CharArray year = d.date1[0] == u'-' ? PA::zerochar() : bo.nextChars();
        CharArray mon = getMonth(bo.nextChars());
        CharArray day = bo.nextChars();
        textOr(buf, day, "??");
        buf.b();
        textOr(buf, mon, "???");
        buf.b();
        textOr(buf, year, "????");
    } else if (d.narrative1.length() > 0) {
        buf.a(d.narrative1);
    }
    return buf.getChars();
}

void QC::appendYear(BZ& buf, int eventId) {
    PA* e = rec(eventId);
    if (!e) {
        buf.a("????");
        return;
    }
    const RB* d = &startDate(*e);
    if (d->date1.length() == 0)
        if (PA* g = rec(e->fwdiid)) d = &startDate(*g);
    const CharArray& t = d->date1;
    int end = 0;
    while (end < t.length() && t[end] != u'-') end++;
    if (end == 0)
        buf.a("????");
    else
        buf.a(t, 0, end);
}

CharArray QC::getYears(const PA& p, BZ& buf) {
    buf.reset();
    buf.a(u'(');
    appendYear(buf, intSlot(p, rec::person::slot::BIRTH_EVENT));
    buf.dash();
    appendYear(buf, intSlot(p, rec::person::slot::DEATH_EVENT));
    buf.a(u')');
    return buf.getChars();
}

// Prefers the address's own place text and otherwise takes the last address line. With neither,
// nothing is added.
void QC::appendPlace(BZ& b, const PA& address) {
    CharArray place = userField(address, rec::globaladdress::user::GEDCOM_PLAC);
    auto lines = address.peekLines(rec::globaladdress::slot::ADDRESS_LINES);
    if (place.length() > 0) {
        b.a(place);
    } else if (lines && lines->size() > 0) {
        b.a(lines->get(lines->size() - 1));
    }
}

CharArray QC::getEventDateAndAddr(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    getDate(startDate(*e), buf);
    // From here on e is the global event in either case, because only that record's forward id
    // leads to the address. A private event whose global record is absent gives PA::zerochar(),
    // even if its own date was found.
    if (e->type == PRIVATEEVENT) {
        e = rec(e->fwdiid);
        if (!e) return PA::zerochar();
    }
    // The private event's own date wins; the global one is read only when the first attempt left
    // the buffer empty.
    if (buf.length() == 0) getDate(startDate(*e), buf);
    if (buf.length() == 0) buf.a("?? ??? ????");
    PA* s = rec(e->fwdiid);
    if (s && s->type == GLOBALADDRESS) {
        buf.b2();
        appendPlace(buf, *s);
    }
    return buf.getChars();
}

// Completes a line the caller has begun in bz, which is why bz is not reset here, and every path
// ends by adding that line.
void QC::getEventDetail(int id) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) {
        bz.a("(not recorded)");
        addLine(bz);
        return;
    }
    // The date is built in wbz because getDate resets the buffer it is given, which would wipe the
    // start of the line in bz.
    CharArray d = getDate(startDate(*e), wbz);
    int privateId = 0;
    if (e->type == PRIVATEEVENT) {
        privateId = e->iid;
        e = rec(e->fwdiid);
        if (!e) {
            bz.a("(not recorded)");
            addLine(bz);
            return;
        }
    }
    if (d.length() == 0) d = getDate(startDate(*e), wbz);
    textOr(bz, d, "?? ??? ????");
    // Shows the private id and then the global id. For an event that was global from the start the
    // first number stays 0.
    bz.b2().lsquare().a(privateId).comma().a(e->iid).rsquare();
    PA* s = rec(e->fwdiid);
    if (s && s->type == GLOBALADDRESS) {
        bz.b2();
        appendPlace(bz, *s);
        bz.b2();
        plainId(bz, s->iid);
    }
    addLine(bz);
}

// Makes one pass over the index to sort ids by confidence code, then prints the groups in code
// order. Codes with no records still get their heading and "(none)".
void QC::getConf(char16_t type, bool gaps) {
    const StringArray& codes = PA::getConfidenceList();
    std::vector<BB> groups(static_cast<size_t>(codes.length()), BB(25));
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        auto r = it.next();
        if (!r) continue;
        // A code outside the list (from stored data) is listed with the last code.
        int k = r->confi < 0 || r->confi >= codes.length() ? codes.length() - 1 : r->confi;
        groups[static_cast<size_t>(k)].add(r->iid);
    }
    for (int k = 0; k < codes.length(); k++) {
        if (gaps) addEmpty();
        bz.reset();
        bz.a("CONFIDENCE=").a(PA::getConfidence(k));
        addLine(bz);
        const BB& ids = groups[static_cast<size_t>(k)];
        if (ids.size() == 0) v->add(String("(none)"));
        for (int i = 0; i < ids.size(); i++) {
            bz.reset();
            padId(bz, ids.get(i));
            bz.b();
            PA* r = rec(ids.get(i));
            if (!r) {
                bz.a("(unknown record)");
            } else {
                bz.a(PA::getRecordTypeName(r->type)).b().a(userField(*r, 1));
            }
            addLine(bz);
        }
    }
}

// Counts decimal digits: 1234 passes the limits 10, 100 and 1000 and gives 4. Zero and negative
// numbers give 1. The result stops at 9, which keeps limit at 1,000,000,000 or below, within a
// 32-bit int.
int QC::getNumberOfDigits(int n) {
    int d = 1;
    for (int limit = 10; d < 9 && n >= limit; limit *= 10) d++;
    return d;
}

// Non-empty text is copied into a new array, so the argument keeps its case. Empty text is
// returned as it came.
CharArray QC::upperNewCopy(const CharArray& c) {
    if (c.length() == 0) return c;
    CharArray out(c.length());
    for (int i = 0; i < c.length(); i++) out[i] = vexomir::lang::toUpper(c[i]);
    return out;
}

CharArray QC::upperSameCopy(CharArray c) {
    for (int i = 0; i < c.length(); i++) c[i] = vexomir::lang::toUpper(c[i]);
    return c;
}

}  // namespace stirpola

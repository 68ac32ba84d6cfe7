// app/model/PA_sort_keys.cpp - fixed-column record sort keys, the soundex code and permanent ids.
#include <cstdint>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/model/buffer_fit.h"
#include "platform/lang/lang_rules.h"
#include "platform/sys/clock.h"

namespace stirpola {

namespace {

namespace VS = rec::globalevidence::slot;
namespace VD = rec::globalevidence::details;

// Ten characters, the full width of a date column; as text it sorts after any date with an earlier
// year.
const char16_t* const kNoDate = u"9999-99-99";

int sizeOf(const BB* l) {
    return l ? l->size() : 0;
}

// A count in three digits at least (as fit::num with width 3 writes it), without the two texts
// fit::num makes: a person's key holds seven counts.
void count3(BZ& key, int n) {
    char16_t text[12];
    int k = 0;
    // Negating as unsigned keeps the lowest int from overflowing.
    uint32_t u = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    // Digits come out lowest first and are written backwards below: 7 becomes 007, -5 becomes
    // -005, and 1234 keeps all four digits, which pushes later text one place right.
    do {
        text[k++] = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u > 0);
    // The width is made up with zeros after a minus sign, and not applied to the lowest int.
    if (n != INT32_MIN)
        while (k < 3) text[k++] = u'0';
    if (n < 0) text[k++] = u'-';
    while (k > 0) fit::ch(key, text[--k]);
}

// d must be 0 to 9 to give a single decimal digit.
void digit(BZ& key, int d) { fit::ch(key, static_cast<char16_t>(u'0' + d)); }

CharArray date1Of(const PA& r) {
    return r.sdp->date1;
}
CharArray narrative1Of(const PA& r) {
    return r.sdp->narrative1;
}

// Writes an event's date as the person and couple keys take it and returns its source digit.
// `gotGlobalDate` is the digit of a date taken from the global event; `narrativeFromGlobal`
// writes the global event's narrative when both dates are empty (digit `gotGlobalDate`).
int eventDate(PL& pl, BZ& key, const Ref<PA>& ev, int noRecord, int own, int noGlobal, int gotGlobalDate,
              bool narrativeFromGlobal) {
    if (!ev) {
        fit::text(key, kNoDate);
        return noRecord;
    }
    CharArray d = date1Of(*ev);
    if (d.length() > 0) {
        fit::chars(key, d);
        return own;
    }
    // An event without a date of its own falls back on the record its fwdiid leads to.
    Ref<PA> g = pl.get(ev->fwdiid);
    if (!g) {
        fit::text(key, kNoDate);
        return noGlobal;
    }
    CharArray gd = date1Of(*g);
    if (gd.length() > 0) {
        fit::chars(key, gd);
        return gotGlobalDate;
    }
    if (narrativeFromGlobal) {
        fit::chars(key, narrative1Of(*g));
        return gotGlobalDate;
    }
    // Nothing has been written here, so callers rely on their next setLength to fill the date
    // column.
    return 9;
}

// Birth or death date of a person from its event slot.
int personDate(PL& pl, PA& p, BZ& key, int slot, bool death) {
    std::optional<int> h = p.peekIntIf(slot);
    if (!h) {
        fit::text(key, kNoDate);
        return 8;
    }
    return eventDate(pl, key, pl.get(*h), 7, 6, 5, death ? 4 : 5, death);
}

// Title of the global evidence cited by a record's single evidence link.
void evidenceTitle(PL& pl, PA& r, BZ& key) {
    if (r.evidid->size() != 1) return;
    Ref<PA> q = pl.get(r.evidid->get0());
    if (!q) return;
    Ref<PA> v = pl.get(q->fwdiid);
    if (!v || v->type != PA::GLOBALEVIDENCE) return;
    const BP* details = v->linesIn(VS::DETAILS);
    if (details && details->size() > VD::TITLE && details->get(VD::TITLE).lengthOrZero() > 0)
        fit::chars(key, details->get(VD::TITLE), 0, 50);
}

// Counts the ids as stored, whether or not their records can be found.
int childLinks(const Ref<PA>& c) {
    return c ? sizeOf(c->idsIn(rec::couple::slot::CHILDREN)) : 0;
}

void line(BZ& key, const BP& lines, int i, int n) {
    if (lines.size() > i) fit::chars(key, lines.get(i), 0, n);
}
void line(BZ& key, const UserTexts& lines, int i, int n) {
    if (lines.size() > i) fit::chars(key, lines.get(i), 0, n);
}

}  // namespace

// Columns start at 0 birth date, 10 surname, 50 forenames, 90 title, 110 type and counts, 131
// death digit, 132 partner surname, 182 parent couple surname, 232 address, 267 event count, 270
// evidence title and 320 closing counts. Each setLength cuts or fills the part before it, so a
// changed width moves everything after it.
CharArray PA::getPersonSortKey(PL& pl, PA* p, BZ& key, BZ& work) {
    key.reset();
    if (!p) {
        fit::text(key, kNoDate);
        return key.getChars();
    }
    int birth = personDate(pl, *p, key, rec::person::slot::BIRTH_EVENT, false);
    key.setLength(10);
    int mark = key.length();
    getSurname2(pl, p, key);
    // An unchanged length means getSurname2 wrote nothing, so the getSurname3 text goes in
    // brackets instead.
    if (key.length() == mark) {
        fit::ch(key, u'(');
        getSurname3(pl, p, key);
        fit::ch(key, u')');
    }
    key.setLength(50);
    mark = key.length();
    getForenames2(pl, p, key);
    if (key.length() == mark) {
        fit::ch(key, u'(');
        getForenames3(pl, p, key);
        fit::ch(key, u')');
    }
    key.setLength(90);
    getTitle2(pl, p, 0, key);
    key.setLength(110);
    // From here to 131 the parts are packed without setLength: with a one-character type2 and
    // three-digit counts, the birth digit lands at 120 and the death date at 121 to 130.
    fit::num(key, p->type2, 0);
    const BB* couples = p->idsIn(rec::person::slot::COUPLES);
    count3(key, sizeOf(couples));
    count3(key, couples && couples->size() > 0 ? childLinks(pl.get(couples->get0())) : 0);
    int linked = 0;
    if (couples) {
        for (int i = 0; i < couples->size(); i++) {
            Ref<PA> c = pl.get(couples->get(i));
            if (!c) continue;
            // Counts only children whose records exist, over all couples; the count before it
            // takes the first couple's ids as stored.
            if (const BB* kids = c->idsIn(rec::couple::slot::CHILDREN))
                for (int j = 0; j < kids->size(); j++)
                    if (pl.containsKey(kids->get(j))) linked++;
        }
    }
    count3(key, linked);
    digit(key, birth);
    int death = personDate(pl, *p, key, rec::person::slot::DEATH_EVENT, true);
    key.setLength(131);
    digit(key, death);
    // Both surname calls use work, so each result goes into key before the next call.
    fit::chars(key, getPartnerSurname(pl, p, work));
    key.setLength(182);
    fit::chars(key, getParentCoupleSurname(pl, p, work));
    key.setLength(232);
    if (const BB* addrs = p->idsIn(rec::person::slot::PRIVATE_ADDRESSES)) {
        // Stops at the first address that adds any text.
        for (int i = 0; i < addrs->size() && key.length() <= 232; i++)
            if (Ref<PA> n = pl.get(addrs->get(i))) getResiAddrLine(pl, n.get(), key);
    }
    key.setLength(267);
    count3(key, sizeOf(p->idsIn(rec::person::slot::PRIVATE_EVENTS)));
    evidenceTitle(pl, *p, key);
    key.setLength(320);
    count3(key, p->evidid->size());
    count3(key, p->noteid->size());
    return key.getChars();
}

// Columns start at 0 date, 10 surname, 60 date digit, 61 partner flags, 63 child count, 66 event
// date, 76 its digit, 77 address, 107 event count, 110 evidence title and 150 closing counts.
CharArray PA::getCoupleSortKey(PL& pl, PA* c, BZ& key, BZ&) {
    key.reset();
    if (!c) {
        fit::text(key, kNoDate);
        return key.getChars();
    }
    int main = eventDate(pl, key, pl.get(c->fwdiid), 8, 7, 6, 5, false);
    key.setLength(10);
    getCoupleSurname2(pl, c->iid, key);
    key.setLength(60);
    digit(key, main);
    for (int k : {rec::couple::slot::MALE_PARTNER, rec::couple::slot::FEMALE_PARTNER}) {
        fit::ch(key, c->peekIntValue(k) > 0 ? u'1' : u'0');
    }
    count3(key, sizeOf(c->idsIn(rec::couple::slot::CHILDREN)));
    const BB* events = c->idsIn(rec::couple::slot::PRIVATE_EVENTS);
    int evDigit;
    // Only a sole event supplies a date; none or several give the no-date text and digit 4.
    if (!events || events->size() != 1) {
        fit::text(key, kNoDate);
        evDigit = 4;
    } else {
        evDigit = eventDate(pl, key, pl.get(events->get0()), 8, 7, 6, 5, true);
    }
    key.setLength(76);
    digit(key, evDigit);
    if (const BB* addrs = c->idsIn(rec::couple::slot::PRIVATE_ADDRESSES)) {
        for (int i = 0; i < addrs->size(); i++) {
            int before = key.length();
            if (Ref<PA> n = pl.get(addrs->get(i))) getResiAddrLine(pl, n.get(), key);
            if (key.length() > before) break;
        }
    }
    key.setLength(107);
    count3(key, sizeOf(events));
    // Up to 50 characters of title start at 110, and setLength(150) keeps 40 of them.
    evidenceTitle(pl, *c, key);
    key.setLength(150);
    count3(key, c->evidid->size());
    count3(key, c->noteid->size());
    return key.getChars();
}

// Three note lines of 50 characters, then the counts from 150. A null record gives an empty key,
// not the no-date text.
CharArray PA::getNotesSortKey(PL&, PA* r, BZ& key, BZ&) {
    key.reset();
    if (!r) return key.getChars();
    line(key, *r->notes, 0, 50);
    key.setLength(50);
    line(key, *r->notes, 1, 50);
    key.setLength(100);
    line(key, *r->notes, 2, 50);
    key.setLength(150);
    count3(key, r->evidid->size());
    count3(key, r->notes->size());
    return key.getChars();
}

CharArray PA::getEvidenceSortKey(PL&, PA* r, BZ& key, BZ&) {
    key.reset();
    if (!r) return key.getChars();
    if (r->slotCount() > VS::DETAILS) {
        const BP* details = r->linesIn(VS::DETAILS);
        if (details && details->size() > VD::TITLE) fit::chars(key, details->get(VD::TITLE), 0, 200);
    }
    key.setLength(200);
    line(key, *r->notes, 0, 200);
    key.setLength(400);
    count3(key, r->notes->size());
    count3(key, r->noteid->size());
    return key.getChars();
}

CharArray PA::getArchiveSortKey(PL&, PA* r, BZ& key, BZ&) {
    key.reset();
    if (!r) return key.getChars();
    line(key, r->user, rec::archive::user::NAME, 100);
    key.setLength(100);
    line(key, *r->notes, 0, 100);
    key.setLength(200);
    count3(key, r->notes->size());
    count3(key, r->noteid->size());
    return key.getChars();
}

// ---------------------------------------------------------------- soundex and permanent id

namespace {
// Indexed by letter from A: B gives 1, L gives 4, R gives 6, while vowels, H, W and Y give 0.
const char16_t kSndx2[27] = u"01230120022455012623010202";

// c must not exceed 255, the table's last entry. Code 233, an accented e, reads table[41], a plain
// e.
char16_t foldLatin1(char16_t c) {
    if (c < 65) return u' ';
    if (c <= 191) return c;
    static const char16_t table[64 + 1] =
        u"AAAAAAACEEEEIIIIDNOOOOO OUUUUY  "  // 192-223
        u"aaaaaaaceeeeiiiidnooooo ouuuuy y";  // 224-255
    return table[c - 192];
}
}  // namespace

// The first letter is followed by up to three digits, made up with 0. Jackson gives J250, as c, k
// and s share code 2 and count once; Tymczak gives T522, as the a before k resets last.
CharArray PA::getSoundex(const CharArray& name) {
    CharArray out = String("    ").toCharArray();
    int n = name.length();
    if (n == 0 || name[0] < 65) return out;
    std::u16string folded(n, u' ');
    for (int i = 0; i < n; i++) {
        // out is still four blanks here, so one character above 255 blanks the whole code.
        if (name[i] > 255) return out;
        folded[i] = foldLatin1(name[i]);
    }
    out[0] = vexomir::lang::toUpper(folded[0]);
    out[1] = out[2] = out[3] = u'0';
    char16_t last = u' ';
    int pos = 1;
    for (int i = 1; i < n && pos < 4; i++) {
        char16_t c = vexomir::lang::toUpper(folded[i]);
        if (c < u'A' || c > u'Z') {
            last = u' ';
            continue;
        }
        char16_t code = kSndx2[c - u'A'];
        if (code == last) continue;
        last = code;
        if (code != u'0') out[pos++] = code;
    }
    return out;
}

CharArray PA::getSoundex(const String& name) {
    if (name.isNull()) return String("    ").toCharArray();
    return getSoundex(name.toCharArray());
}

// The counter separates ids made in the same millisecond: two such calls differ by one. It
// restarts at 0 in each run, so the clock part separates runs.
int64_t PA::getPermanentId() {
    static int uniqueidk = 0;
    int64_t id = vexomir::lang::wrapAdd(vexomir::lang::wrapMul(vexomir::Clock::currentTimeMillis(), int64_t{1000000}),
                                        static_cast<int64_t>(uniqueidk));
    uniqueidk++;
    return id;
}

}  // namespace stirpola

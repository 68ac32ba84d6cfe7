// app/reports/generators/report_texts.cpp - the text, date, name and whole-file list helpers shared by the
// report families.
#include "app/reports/generators/report_texts.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "app/model/PL_record_store.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BH;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace {

// The table is built on the first call and shared afterwards. The caller must pass 1 to 12, since
// m is used as an index without a check; getMonth tests the range first.
const CharArray& month(int m) {
    static const CharArray months[12] = {
        String("Jan").toCharArray(), String("Feb").toCharArray(), String("Mar").toCharArray(),
        String("Apr").toCharArray(), String("May").toCharArray(), String("Jun").toCharArray(),
        String("Jul").toCharArray(), String("Aug").toCharArray(), String("Sep").toCharArray(),
        String("Oct").toCharArray(), String("Nov").toCharArray(), String("Dec").toCharArray()};
    return months[m - 1];
}

// Accepts the ASCII digits alone, so that subtracting u'0' in getMonth yields a value from 0 to 9.
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

// Reads the digits as a decimal number and looks the name up: "07" gives 7 and "Jul", while "00",
// "13" and "7a" give the empty text.
CharArray ReportTexts::getMonth(const CharArray& m) {
    int n = m.length();
    // More than nine digits is no month (and no int); a one-digit month reads as "0" + digit.
    if (n == 0 || n > 9) return PA::zerochar();
    // Nine digits reach at most 999,999,999, so v cannot overflow an int.
    int v = 0;
    for (int i = 0; i < n; i++) {
        if (!isDigit(m[i])) return PA::zerochar();
        v = v * 10 + (m[i] - u'0');
    }
    return v >= 1 && v <= 12 ? month(v) : PA::zerochar();
}

// Clears `buf` before building the date, so a caller in the middle of a line must pass another
// buffer; getEventDetail keeps its line in bz and passes wbz for this reason. The tokenizer bo is
// shared too, and is given its delimiter and text anew for each date.
CharArray ReportTexts::getDate(const RB& d, BZ& buf) {
    buf.reset();
    if (d.date1.length() > 0) {
        bo.setDelimiter(u'-');
        bo.setString(d.date1);
        // A date starting with '-' has no year. No token is drawn for it, so that the next one
        // read is the month.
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

// Appends without clearing `buf`, which lets getYears put two years into one text.
void ReportTexts::appendYear(BZ& buf, int eventId) {
    PA* e = rec(eventId);
    if (!e) {
        buf.a("????");
        return;
    }
    // A pointer rather than a reference, so that it can be moved to the record behind fwdiid when
    // the event itself has no date.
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

CharArray ReportTexts::getYears(const PA& p, BZ& buf) {
    buf.reset();
    buf.a(u'(');
    appendYear(buf, intSlot(p, rec::person::slot::BIRTH_EVENT));
    buf.dash();
    appendYear(buf, intSlot(p, rec::person::slot::DEATH_EVENT));
    buf.a(u')');
    return buf.getChars();
}

// The private event's own date wins over the global event's, while the place is read from the
// global event's address. Use the returned text, not `buf`: when the global event is not found the
// result is empty although `buf` may already hold a date.
CharArray ReportTexts::getEventDateAndAddr(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    getDate(startDate(*e), buf);
    if (e->type == PRIVATEEVENT) {
        // From here on e is the global event in both cases, so its fwdiid leads to the address.
        e = rec(e->fwdiid, GLOBALEVENT);
        if (!e) return PA::zerochar();
    }
    // getDate cleared `buf` first, so a length of 0 means that the private event gave no date. For
    // a global event this merely repeats the same read.
    if (buf.length() == 0) getDate(startDate(*e), buf);
    // An event that was found therefore gives a text that is not empty, even with neither date nor
    // place.
    if (buf.length() == 0) buf.a("?? ??? ????");
    PA* s = rec(e->fwdiid);
    if (s && s->type == GLOBALADDRESS) {
        buf.b2();
        appendPlace(buf, *s);
    }
    return buf.getChars();
}

// Continues the line the caller has begun in bz, so bz is not reset here. The date is built in wbz
// because getDate clears its buffer.
void ReportTexts::getEventDetail(int id) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) {
        bz.a("(not recorded)");
        addLine(bz);
        return;
    }
    CharArray d = getDate(startDate(*e), wbz);
    int privateId = 0;
    if (e->type == PRIVATEEVENT) {
        // Kept before e is replaced by the global event. It stays 0 when the id names a global
        // event directly, so event 7 shows 0 as its private id and 7 as its global one.
        privateId = e->iid;
        e = rec(e->fwdiid, GLOBALEVENT);
        if (!e) {
            bz.a("(not recorded)");
            addLine(bz);
            return;
        }
    }
    if (d.length() == 0) d = getDate(startDate(*e), wbz);
    textOr(bz, d, "?? ??? ????");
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

// Works in two passes: the ids are first sorted into one group per code, then the groups are
// written in the order of the code list. A code without records still gets its heading, followed
// by "(none)". Within a group the ids keep the order of the store's iterator.
void ReportTexts::getConf(char16_t type, bool gaps) {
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

// Each passed limit adds a digit: 1234 passes 10, 100 and 1000 and gives 4. Stopping at d = 9
// leaves `limit` at 1,000,000,000, which still fits an int; one more multiplication would
// overflow. Negative numbers give 1.
int ReportTexts::getNumberOfDigits(int n) {
    int d = 1;
    for (int limit = 10; d < 9 && n >= limit; limit *= 10) d++;
    return d;
}

// Fills a new array and leaves the characters of `c` as they were. An empty input is returned as
// it is, without an allocation.
CharArray ReportTexts::upperNewCopy(const CharArray& c) {
    if (c.length() == 0) return c;
    CharArray out(c.length());
    for (int i = 0; i < c.length(); i++) out[i] = vexomir::lang::toUpper(c[i]);
    return out;
}

// Writes the capitals into the array it was handed instead of allocating one. Each character is
// replaced by exactly one, so the length stays the same.
CharArray ReportTexts::upperSameCopy(CharArray c) {
    for (int i = 0; i < c.length(); i++) c[i] = vexomir::lang::toUpper(c[i]);
    return c;
}

// The frame gets 0 as its line length for a growable family, while the three buffers start at
// knobs.capacity either way. The initialisers read the parameter and not knobs_, because knobs_ is
// declared after the buffers and is not yet set when they are built.
ReportTexts::ReportTexts(Ref<BH> lines, ReportTable reports, const Knobs& knobs)
    : ReportFrame(std::move(lines), reports, knobs.growable ? 0 : knobs.capacity),
      bz(lineBuffer(knobs.capacity)),
      bz2(lineBuffer(knobs.capacity)),
      wbz(lineBuffer(knobs.capacity)),
      knobs_(knobs) {}

// The buffers can grow during a run, so the largest of them and the frame's own figure is worked
// out at each call.
int ReportTexts::lineBufferCapacity() const {
    return std::max({ReportFrame::lineBufferCapacity(), bz.chars().length(), bz2.chars().length(),
                     wbz.chars().length()});
}

void ReportTexts::noBody(int index) {
    if (knobs_.unknownNumberLine) ReportFrame::noBody(index);
}

// `b` must not be wbz: appendBirth builds the birth text there, which would wipe the name already
// written. bz is fine.
void ReportTexts::addPersonBasicDetails(PA* p, BZ& b) {
    if (!p) return;
    PA::getSurname2(*persons, p, b);
    b.a(", ");
    PA::getForenames2(*persons, p, b);
    appendBirth(b, *p, knobs_.missingBirth);
}

void ReportTexts::appendBirth(BZ& b, PA& p, const char* missingBirth) {
    int birth = intSlot(p, rec::person::slot::BIRTH_EVENT);
    // wbz serves as scratch space here, so that `b` keeps the name before it.
    CharArray text = birth != 0 ? getEventDateAndAddr(birth, wbz) : PA::zerochar();
    if (text.length() > 0) {
        b.a("  b. ").a(text);
    } else if (missingBirth) {
        b.a("  b. ").a(missingBirth);
    }
}

// Takes `missingBirth` from the caller instead of from the knobs, so one report can differ from
// the rest of its family.
void ReportTexts::personLine(PA& p, bool sex, const char* missingBirth) {
    bz.reset();
    padId(bz, p.iid);
    bz.b2();
    PA::getSurname2(*persons, &p, bz);
    bz.a(", ");
    PA::getForenames2(*persons, &p, bz);
    if (sex) bz.a("  (").a(PA::getSex(p.type2)).a(u')');
    appendBirth(bz, p, missingBirth);
    addLine(bz);
}

void ReportTexts::couple2(PA& c) {
    addEmpty();
    bz.reset();
    padId(bz, c.iid);
    bz.a(" COUPLETYPE=")
        .a(PA::getCoupleType(c.type2))
        .a(" MALEID=")
        .a(intSlot(c, rec::couple::slot::MALE_PARTNER), idlen());
    bz.a(" FEMALEID=")
        .a(intSlot(c, rec::couple::slot::FEMALE_PARTNER), idlen())
        .a(" CONFIDENCE=")
        .a(PA::getConfidence(c.confi));
    addLine(bz);
    // A fixed text, as is the end reason below; of these fields just the end date is read from the
    // record.
    v->add(String("MARRIAGEDATE=????"));
    RB end = endDate(c);
    bz.reset();
    bz.a("ENDDATE=").a(end.toString1()).a(" ENDREASON=?????");
    addLine(bz);
}

void ReportTexts::noEvid1(char16_t type, const char* label) {
    addEmpty();
    bz.reset();
    bz.a(label).colon();
    addLine(bz);
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        auto r = it.next();
        // Evidence is judged by the record's own evidid list; evidence cited by its notes records
        // does not count here.
        if (!r || idCount(evididOf(*r)) > 0) continue;
        bz.reset();
        padId(bz, r->iid);
        CharArray value = userField(*r, rec::MAIN_TEXT);
        if (value.length() > 0) bz.b2().a(value);
        addLine(bz);
    }
}

// Tests that a link is held at both ends. If record 5 points to 9, then 9 must exist and its refby
// list must contain 5; each failure has its own line.
bool ReportTexts::checkRef(PA& r, int n) {
    PA* target = rec(n);
    bz.reset();
    // The line is begun before the outcome is known. On success nothing is written and bz keeps
    // this id, so the next user of bz must reset it.
    bz.a(r.iid, idlen());
    if (!target) {
        bz.a(" refers forward to null ").a(n, idlen());
        addLine(bz);
        return false;
    }
    const BB* back = refbyOf(*target);
    if (back && back->index(r.iid) >= 0) return true;
    bz.a(" missing referback in ").a(target->iid, idlen());
    bz.b().a(PA::getRecordTypeName(target->type));
    addLine(bz);
    return false;
}

// The pointer does not own the record: it holds good as long as the store keeps the record. Ids of
// 0 and below stand for "no link" and are not looked up.
PA* ReportTexts::rec(int id) const {
    return id > 0 ? persons->get(id).get() : nullptr;
}

// A link that leads to a record of another type reads as no link, so callers need a single null
// test.
PA* ReportTexts::rec(int id, char16_t type) const {
    PA* r = rec(id);
    return r && r->type == type ? r : nullptr;
}

// A record without user lines, a list too short for `k` and a null entry all read as the empty
// text, so callers need test the length alone. `k` must not be negative.
CharArray ReportTexts::userField(const PA& r, int k) {
    if (!r.user || k >= r.user->size()) return PA::zerochar();
    CharArray c = r.user->get(k);
    return c.isNull() ? PA::zerochar() : c;
}

// The 0 for an empty list can go straight to rec, which turns it into null.
int ReportTexts::firstReferrer(const PA& r) {
    const BB* l = refbyOf(r);
    return l && l->size() > 0 ? l->get(0) : 0;
}

void ReportTexts::textOr(BZ& b, const CharArray& value, const char* fallback) {
    if (value.length() > 0) {
        b.a(value);
    } else {
        b.a(fallback);
    }
}

// With no place text and the address lines "12 High St" and "York", "York" is appended. When both
// sources are empty nothing is added, and the blanks a caller put before the place stay.
void ReportTexts::appendPlace(BZ& b, const PA& address) {
    CharArray place = userField(address, rec::globaladdress::user::GEDCOM_PLAC);
    auto lines = address.linesIn(rec::globaladdress::slot::ADDRESS_LINES);
    if (place.length() > 0) {
        b.a(place);
    } else if (lines && lines->size() > 0) {
        b.a(lines->get(lines->size() - 1));
    }
}

void ReportTexts::citedBy(BZ& b, const PA& privateEvidence, const PA& owner) {
    b.a(" Pr Evidence ");
    plainId(b, privateEvidence.iid);
    b.b().a(PA::getRecordTypeName(owner.type)).b();
    plainId(b, owner.iid);
}

void ReportTexts::idText(PA& r) {
    CharArray t = userField(r, rec::MAIN_TEXT);
    bz.reset();
    padId(bz, r.iid);
    bz.b().a(t);
    addLine(bz);
}

void ReportTexts::reportSelectedPerson(PA& p) {
    bz.reset();
    bz.a("Selected Person:  ");
    PA::getSurname2(*persons, &p, bz);
    bz.a(", ");
    PA::getForenames2(*persons, &p, bz);
    bz.b2();
    plainId(bz, p.iid);
    addLine(bz);
}

void ReportTexts::reportSelectedCouple(PA& c) {
    bz.reset();
    bz.a("Selected Couple:  ");
    PA::getCoupleSurname2(*persons, c.iid, bz);
    bz.a(", ");
    for (int k = 0; k < 2; k++) {
        if (k == 1) bz.a(" & ");
        int slot = k == 0 ? rec::couple::slot::MALE_PARTNER : rec::couple::slot::FEMALE_PARTNER;
        PA* partner = rec(intSlot(c, slot), PERSON);
        // Comparing the length before and after shows whether a name was written, so an absent
        // partner and a partner without forenames both read "(not recorded)".
        int before = bz.length();
        if (partner) PA::getForenames2(*persons, partner, bz);
        if (bz.length() == before) bz.a("(not recorded)");
    }
    bz.b2();
    plainId(bz, c.iid);
    addLine(bz);
    if (knobs_.gapAfterCouple) addEmpty();
}

// Anything that is not a couple is written as a person, so the caller must pass one of these two
// types.
void ReportTexts::reportSelected(PA& r) {
    if (r.type == COUPLE)
        reportSelectedCouple(r);
    else
        reportSelectedPerson(r);
}

void ReportTexts::refby1(PA& r, const std::function<void(PA&)>& more) {
    idText(r);
    referrerLines(r, more, nullptr);
}

// The two callbacks run at different moments. `more` runs while the line is still open in bz, so
// it may append but must not reset it. `after` runs once the line is out and may use bz for lines
// of its own, as ownerLines does.
void ReportTexts::referrerLines(PA& r, const std::function<void(PA&)>& more,
                                const std::function<void(PA&)>& after) {
    const BB* by = refbyOf(r);
    if (idCount(by) == 0) {
        v->add(String("--(none)"));
        return;
    }
    for (int i = 0; i < by->size(); i++) {
        bz.reset();
        bz.a("--");
        padId(bz, by->get(i));
        bz.b();
        PA* f = rec(by->get(i));
        if (!f) {
            bz.a("(not found)");
            addLine(bz);
            // A referrer that is not found keeps its line but reaches neither callback, since
            // there is no record to hand over.
            continue;
        }
        bz.a(PA::getRecordTypeName(f->type));
        if (more) more(*f);
        addLine(bz);
        if (after) after(*f);
    }
}

// Resets bz for each owner, so it must be called between lines, not while one is being built. An
// empty refby list writes nothing at all.
void ReportTexts::ownerLines(PA& privateRecord) {
    const BB* owners = refbyOf(privateRecord);
    for (int i = 0; i < idCount(owners); i++) {
        bz.reset();
        bz.a("----");
        padId(bz, owners->get(i));
        bz.b();
        if (PA* o = rec(owners->get(i))) {
            bz.a(PA::getRecordTypeName(o->type));
            if (o->type == PERSON) {
                bz.a(":  ");
                addPersonBasicDetails(o, bz);
            } else if (o->type == COUPLE) {
                bz.a(":  ");
                PA::getCoupleSurname2(*persons, o->iid, bz);
            }
        }
        addLine(bz);
    }
}

// The forward id is printed as stored, without looking up whether it names a record.
void ReportTexts::privateRefersLine(PA& p, const char* label) {
    bz.reset();
    padId(bz, p.iid);
    bz.a(label);
    textOr(bz, userField(p, rec::MAIN_TEXT), "(no description)");
    bz.a(" refers to ");
    plainId(bz, p.fwdiid);
    addLine(bz);
}

// Looks backwards through the refby list, not along fwdiid: the record named is the one that
// refers to `p`.
void ReportTexts::firstOwnerLine(PA& p) {
    bz.reset();
    padId(bz, p.iid);
    bz.a("  refers to ");
    if (PA* owner = rec(firstReferrer(p))) {
        bz.a(PA::getRecordTypeName(owner->type)).b();
        plainId(bz, owner->iid);
    } else {
        bz.a("(null)");
    }
    addLine(bz);
}

// The count is of global lines. Three private records of which one has no global record give three
// private lines but a count of 2. A private id that names no record is passed over silently.
void ReportTexts::selectedSummary(int index, PA& r, int personSlot, int coupleSlot,
                                  const std::function<void(PA&)>& privateLine,
                                  const std::function<void(PA&)>& globalLine, const char* label) {
    header(index);
    reportSelected(r);
    addEmpty();
    const BB* list = ids(r, r.type == COUPLE ? coupleSlot : personSlot);
    int n = 0;
    for (int i = 0; i < idCount(list); i++) {
        PA* p = rec(list->get(i));
        if (!p) continue;
        privateLine(*p);
        if (PA* g = rec(p->fwdiid)) {
            globalLine(*g);
            n++;
        }
    }
    countLine(n, label);
    footer();
}

void ReportTexts::countLine(int n, const char* label) {
    addEmpty();
    bz.reset();
    bz.a(label).a(n);
    addLine(bz);
}

void ReportTexts::summaryList(int index, char16_t type, const Writer& writer) {
    filteredList(
        index, type, [](PA&) { return true; }, writer);
}

// Records that `keep` rejects are neither written nor counted, so the number at the end matches
// the calls of the writer.
void ReportTexts::filteredList(int index, char16_t type, const std::function<bool(PA&)>& keep,
                               const Writer& writer, bool ascending) {
    header(index);
    int n = 0;
    // Both orders share this step, so the null test, the filter and the count cannot drift apart.
    auto each = [&](PA* r) {
        if (!r || !keep(*r)) return;
        writer(*r);
        n++;
    };
    if (ascending) {
        // The sorted array holds ids, so each record is looked up again; an id that no longer
        // names a record is dropped by the null test in `each`.
        vexomir::IntArray all = persons->indexKeysToSortedIntArray(type);
        for (int i = 0; i < all.length(); i++) each(rec(all[i]));
    } else {
        for (auto it = persons->getIndexIterator(type); it.hasNext();) each(it.next().get());
    }
    countLine(n);
    footer();
    // The sort column is idlen() + 2, the padded id with its two brackets: 6 for four-digit ids.
    // Writers should therefore open their line with padId, or the column falls inside other text.
    sortFromId();
}

// The count is of records, not of lines, as one record's block may take several. Sorting is not
// switched on, because it would tear the lines of a block apart.
void ReportTexts::refbyList(int index, char16_t type, const Writer& writer, bool gap) {
    header(index, gap);
    int n = 0;
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        Ref<PA> r = it.next();
        if (!r) continue;
        writer(*r);
        n++;
    }
    countLine(n);
    footer();
}

void ReportTexts::unreferencedList(int index, char16_t type, const Writer& writer) {
    filteredList(
        index, type, [](PA& r) { return idCount(refbyOf(r)) == 0; }, writer);
}

// The result has exactly `count` groups, empty ones included, so callers can index it by code.
// `count` must be at least 1 when there are records, as group 0 takes the strays.
std::vector<std::vector<int>> ReportTexts::groupByCode(char16_t type, int count,
                                                       const std::function<int(PA&)>& code) const {
    std::vector<std::vector<int>> groups(static_cast<size_t>(count));
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        Ref<PA> r = it.next();
        if (!r) continue;
        int k = code(*r);
        // With a count of 4, a code of 7 or -1 lands in group 0. getConf differs here: it puts
        // such codes in the last group.
        if (k < 0 || k >= count) k = 0;
        groups[static_cast<size_t>(k)].push_back(r->iid);
    }
    for (auto& g : groups) std::sort(g.begin(), g.end());
    return groups;
}

// names[k] must be the text for code k, since the same index picks both the heading and the group.
int ReportTexts::groupedBody(char16_t type, const StringArray& names, const std::function<int(PA&)>& code,
                             const Grouping& shape) {
    auto groups = groupByCode(type, names.length(), code);
    int n = 0;
    for (int k = 0; k < names.length(); k++) {
        if (shape.gap) addEmpty();
        bz.reset();
        bz.a(shape.prefix).a(names[k]).a(shape.suffix);
        addLine(bz);
        const auto& members = groups[static_cast<size_t>(k)];
        for (int id : members)
            if (PA* r = rec(id)) {
                if (shape.writer)
                    shape.writer(*r);
                else
                    idText(*r);
                // Counted per record whatever the writer does, so a writer that adds several lines
                // still counts as one.
                n++;
            }
        if (members.empty()) v->add(String(shape.none));
    }
    return n;
}

void ReportTexts::groupedList(int index, char16_t type, const StringArray& names,
                              const std::function<int(PA&)>& code, const Grouping& shape) {
    // With `gap` set, groupedBody puts an empty line before the first group too, so the header
    // leaves out its own to avoid two in a row.
    header(index, !shape.gap);
    int n = groupedBody(type, names, code, shape);
    countLine(n);
    footer();
    sorta = 0;
}

void ReportTexts::groupedList(int index, char16_t type, const StringArray& names,
                              const std::function<int(PA&)>& code) {
    groupedList(index, type, names, code, Grouping{});
}

// Runs the chain on the record's own evidence first and then on that of its notes records. It goes
// one level deep: notes attached to a notes record are not followed.
int ReportTexts::chainOf(PA& r, const Chain& chain) {
    int n = chain(r, evididOf(r));
    if (const BB* notes = noteidOf(r))
        for (int i = 0; i < notes->size(); i++)
            if (PA* c = rec(notes->get(i))) n += chain(*c, evididOf(*c));
    return n;
}

int ReportTexts::chainOfList(const BB* list, const Chain& chain) {
    int n = 0;
    for (int i = 0; i < idCount(list); i++)
        if (PA* r = rec(list->get(i))) n += chainOf(*r, chain);
    return n;
}

// The total adds up the lines of the counted sections, so evidence reached by two routes counts
// twice.
void ReportTexts::linkSections(int index, PA& r, const Chain& chain) {
    namespace ps = rec::person::slot;
    namespace cs = rec::couple::slot;
    header(index);
    reportSelected(r);
    // The chain writes its lines while the argument `n` is being worked out, so they already stand
    // under the heading when this runs. It adds the placeholder when there were none and passes
    // `n` on for the total.
    auto section = [this](int n) {
        if (n == 0) v->add(String("(none recorded)"));
        return n;
    };
    auto heading = [this](const char* text) { v->add(String(text)); };
    heading("Direct Reference:");
    int total = section(chainOf(r, chain));
    bool person = r.type == PERSON;
    if (person) {
        struct Via {
            const char* heading;
            int slot;
            bool address;
        };
        // Education and occupation appear twice with the same slot: once for the records
        // themselves and once, with `address` set, for the records their fwdiid leads to.
        const Via vias[] = {{"Via Forenames:", ps::FORENAMES, false},
                            {"Via Surnames:", ps::SURNAMES, false},
                            {"Via Titles:", ps::TITLES, false},
                            {"Via Education:", ps::EDUCATIONS, false},
                            {"Via Education Address:", ps::EDUCATIONS, true},
                            {"Via Occupation:", ps::OCCUPATIONS, false},
                            {"Via Occupation Address:", ps::OCCUPATIONS, true},
                            {"Via Nationality:", ps::NATIONALITIES, false},
                            {"Via Religion:", ps::RELIGIONS, false}};
        for (const Via& via : vias) {
            heading(via.heading);
            const BB* list = ids(r, via.slot);
            if (!via.address) {
                total += section(chainOfList(list, chain));
                continue;
            }
            // The addresses of education and occupation records are listed but not counted.
            int n = 0;
            for (int i = 0; i < idCount(list); i++)
                if (PA* e = rec(list->get(i)))
                    if (PA* a = rec(e->fwdiid)) n += chainOf(*a, chain);
            section(n);
        }
        heading("Via Medical:");
        // This slot holds a single id and not a list, so it goes through rec and chainOf instead
        // of chainOfList.
        PA* medical = rec(intSlot(r, ps::MEDICAL));
        total += section(medical ? chainOf(*medical, chain) : 0);
        heading("Via Parentage:");
        total += section(chainOfList(ids(r, ps::PARENTAGES), chain));
    }
    // The three arrays run in parallel, so a new kind needs an entry at the same position in each,
    // and the loop bound raised.
    const char* privateHeadings[] = {"Via Addresses:", "Via Events:", "Via Groups:"};
    const int personSlots[] = {ps::PRIVATE_ADDRESSES, ps::PRIVATE_EVENTS, ps::PRIVATE_GROUPS};
    const int coupleSlots[] = {cs::PRIVATE_ADDRESSES, cs::PRIVATE_EVENTS, cs::PRIVATE_GROUPS};
    for (int k = 0; k < 3; k++) {
        heading(privateHeadings[k]);
        const BB* list = ids(r, person ? personSlots[k] : coupleSlots[k]);
        int n = 0;
        for (int i = 0; i < idCount(list); i++)
            if (PA* p = rec(list->get(i))) {
                n += chainOf(*p, chain);
                // Evidence of the global record is added to that of the private one under the same
                // heading.
                if (PA* g = rec(p->fwdiid)) n += chainOf(*g, chain);
            }
        total += section(n);
    }
    countLine(total);
    footer();
    sorta = 0;
}

// Children are found through back references: the couple lists parentage records, and each of
// these is referred to by its children. A person who refers to two of the couple's parentage
// records is passed to `each` twice, so the callback must cope with repeats.
void ReportTexts::forChildren(PA& couple, int mode, const std::function<void(PA&)>& each) {
    const BB* parentages = ids(couple, rec::couple::slot::CHILDREN);
    for (int k = 0; k < idCount(parentages); k++) {
        PA* f = rec(parentages->get(k));
        const BB* refs = f ? refbyOf(*f) : nullptr;
        for (int m = 0; m < idCount(refs); m++) {
            PA* child = rec(refs->get(m), PERSON);
            if (!child) continue;
            if (mode != 0 && child->type2 != (mode == 1 ? rec::code::sex::MALE : rec::code::sex::FEMALE))
                continue;
            each(*child);
        }
    }
}

void ReportTexts::childLine(PA& child, int seeGen) {
    bz.reset();
    bz.a("----");
    padId(bz, child.iid);
    bz.b();
    addPersonBasicDetails(&child, bz);
    if (seeGen > 0) bz.b2().a("(see gen ").a(seeGen).a(u')');
    addLine(bz);
}

void ReportTexts::numberedChildLine(PA& child, int n) {
    bz.reset();
    bz.a(u' ', 6).a(n).a(". ");
    PA::getSurnameUpper2(*persons, &child, bz);
    bz.a(", ");
    PA::getForenames2(*persons, &child, bz);
    bz.a(u' ', 4);
    plainId(bz, child.iid);
    addLine(bz);
}

// Generation 3 takes named[1] and gives "Grand Children"; generation 6 gives "G3 Grand Children".
// The table must keep its four entries, as n - 2 runs from 0 to 3.
String ReportTexts::generationLabel(int n, const char* tail) {
    static const char* const named[] = {"", "Grand ", "Great Grand ", "Great Great Grand "};
    if (n == 1) return String("Subject");
    if (n >= 2 && n <= 5) return String(std::string(named[n - 2]) + tail);
    if (n >= 6 && n <= 40) return String("G" + std::to_string(n - 3) + " Grand " + tail);
    return String("");
}

int ReportTexts::descendantWalk(std::vector<int> members, int g, int mode, bool countFirst, QW& table) {
    // Generation by generation; `firstGen` keeps the generation in which each person of the
    // walk has (or will have) its own line, so a descendant met again, through a second parent
    // or round a loop, is listed with a reference there and not followed again.
    std::unordered_map<int, int> firstGen;
    // Must come before the move below, which empties `members`. Entering the starting members lets
    // a loop that leads back to one of them be recognised.
    for (int id : members) firstGen.emplace(id, g);
    std::vector<int> gen = std::move(members);
    int count = 0;
    // With countFirst false, the count is held back for the first member written and made for all
    // after it.
    bool counted = countFirst;
    for (; !gen.empty(); g++) {
        addEmpty();
        bz.reset();
        bz.a("Generation ").a(g).colon().b2().a(getOffspring(g));
        addLine(bz);
        std::vector<int> next;
        for (int id : gen) {
            PA* r = rec(id);
            if (!r) continue;
            // A child met for the first time is counted here, when its own line comes up in the
            // next generation, and not where it is listed under its parents.
            if (counted) table.updateCount(id, g);
            counted = true;
            bz.reset();
            padId(bz, id);
            bz.b();
            addPersonBasicDetails(r, bz);
            addLine(bz);
            const BB* couples = ids(*r, rec::person::slot::COUPLES);
            for (int ci = 0; ci < idCount(couples); ci++) {
                PA* c = rec(couples->get(ci), COUPLE);
                if (!c) continue;
                int partner = intSlot(*c, rec::couple::slot::MALE_PARTNER);
                // The spouse is the other of the two partners: if the male slot holds this person,
                // the female slot is taken.
                if (partner == id) partner = intSlot(*c, rec::couple::slot::FEMALE_PARTNER);
                bz.reset();
                bz.a("--Couple: ");
                plainId(bz, c->iid);
                bz.a(" with ");
                plainId(bz, partner);
                bz.b();
                if (PA* pr = rec(partner, PERSON))
                    addPersonBasicDetails(pr, bz);
                else
                    bz.a("(not known)");
                addLine(bz);
                forChildren(*c, mode, [&](PA& child) {
                    // forChildren cannot be stopped from inside, so past the limit the callback
                    // lets the remaining children go by; the tests further down end the loops.
                    if (count >= MAX_DESCENDANT_LINES) return;
                    count++;
                    // emplace leaves an existing entry alone. A child entered for generation 3 and
                    // met again from generation 4 keeps the 3, and its line ends in "(see gen 3)".
                    // As an id is fresh once, it enters `next` at most once, which is what ends
                    // the walk on looping parentage.
                    auto [at, fresh] = firstGen.emplace(child.iid, g + 1);
                    if (fresh) {
                        childLine(child);
                        next.push_back(child.iid);
                    } else {
                        childLine(child, at->second);
                        // A repeated child gets no further line of its own, so this meeting has to
                        // be counted at once.
                        table.updateCount(child.iid, g + 1);
                    }
                });
            }
            if (count >= MAX_DESCENDANT_LINES) break;
        }
        // The break above leaves just the loop over the members; this second test writes the
        // notice and leaves the loop over the generations.
        if (count >= MAX_DESCENDANT_LINES) {
            addEmpty();
            bz.reset();
            bz.a("The list stops after ").a(MAX_DESCENDANT_LINES).a(" descendant lines.");
            addLine(bz);
            break;
        }
        gen = std::move(next);
    }
    return count;
}

}  // namespace stirpola

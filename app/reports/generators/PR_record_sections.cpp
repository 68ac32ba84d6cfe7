// app/reports/generators/PR_record_sections.cpp - PR's person line and the event text with its address short
// form and ids.
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/PR_file_reports.h"

namespace stirpola {

using vexomir::BZ;
using vexomir::CharArray;
using vexomir::String;

// Both name parts come from the record store rather than from p alone, and the ", " is written
// whatever either call appends. The text goes onto the end of b, so a caller can put an id in
// front of it, as person1 does.
void PR::appendPersonName(BZ& b, PA& p) {
    PA::getSurname2(*persons, &p, b);
    b.a(", ");
    PA::getForenames2(*persons, &p, b);
}

void PR::person1(PA& p, bool sex) {
    bz.reset();
    padId(bz, p.iid);
    bz.b2();
    appendPersonName(bz, p);
    if (sex) bz.a("  (").a(PA::getSex(p.type2)).a(u')');
    int birth = p.peekIntValue(rec::person::slot::BIRTH_EVENT);
    // The event text is built in wbz because bz already holds the first half of this line;
    // building it in bz would mix the two. Id 0 stands for "no birth event" and gives the empty
    // text, so the " b. " part is left out altogether.
    CharArray text = birth != 0 ? getEventDateAndAddr(birth, wbz) : PA::zerochar();
    if (text.length() > 0) {
        bz.a("  b. ");
        appendFitting(bz, text);
    }
    addLine(bz);
}

// Accepts the id of a private or a global event and returns the empty text for other records. A
// private event leads to its global event, and that one to the address. For private event 12
// forwarding to global event 40 at address 7, the tail carries the ids 12 and 40 and then 7; asked
// for global event 40 directly, it carries 0 and 40.
CharArray PR::getEventDateAndLoc(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    // The event's own date is tried first, so the date on a private event wins over the one on the
    // global event it forwards to.
    getDate(startDate(*e), buf);
    int privateId = 0;
    if (e->type == PRIVATEEVENT) {
        privateId = e->iid;
        e = rec(e->fwdiid);
        // When the forward id names no record the result is the empty text, even if a date was
        // found above; buf may then still hold that date, so callers should use the return value
        // and not the buffer.
        if (!e) return PA::zerochar();
    }
    if (buf.length() == 0) getDate(startDate(*e), buf);
    if (buf.length() == 0) buf.a("?? ??? ????");
    PA* s = rec(e->fwdiid);
    bool address = s && s->type == GLOBALADDRESS;
    if (address) {
        buf.b2();
        appendFitting(buf, userField(*s, rec::globaladdress::user::SHORT_FORM));
    }
    // The cut comes before the ids are appended, so a long short form loses its end while the
    // event and address ids stay whole. The 60 characters held back are the room for that tail.
    if (buf.length() > LINE - 60) buf.setLength(LINE - 60);
    buf.a("    Event ").lsquare().a(privateId).comma().a(e->iid).rsquare();
    if (address) buf.a("  Address ").lsquare().a(s->iid).rsquare();
    return buf.getChars();
}

// Shared opening of the one-line record sections. It discards whatever bz holds, so a pending line
// must have gone through addLine first.
void PR::lineStart(const PA& r, bool label, const char* labelText) {
    bz.reset();
    padId(bz, r.iid);
    bz.b();
    if (label) bz.a(labelText);
}

// Only a value of length 0 brings up the fallback; a value made of blanks is still written as it
// is.
void PR::textOr(const CharArray& value, const char* fallback) {
    if (value.length() > 0)
        appendFitting(bz, value, 40);
    else
        bz.a(fallback);
}

// The field index must belong to the record that fwdiid names, not to r itself: callers pass a
// private record together with a field of the global one. "(not found)" means that the id leads to
// no record; a record whose field is empty gets no such mark.
void PR::forwardedText(const PA& r, int field) {
    if (PA* f = rec(r.fwdiid))
        appendFitting(bz, userField(*f, field));
    else
        bz.a("(not found)");
}

// Two texts can appear here: the private record's own LOCATION after SHORTFORM=, and the global
// address's short form after the forward id.
void PR::praddress1(PA& r, int /*unused*/, bool label) {
    lineStart(r, label, "PRIVATE ADDRESS ");
    bz.a("SHORTFORM=");
    textOr(userField(r, rec::privateaddress::user::LOCATION), "(none)");
    bz.a(" FWDID=").a(r.fwdiid, idlen()).b();
    forwardedText(r, rec::globaladdress::user::SHORT_FORM);
    addLine(bz);
}

void PR::shaddress1(PA& r, bool label) {
    lineStart(r, label, "GLOBAL ADDRESS ");
    bz.a("SHORTFORM=");
    textOr(userField(r, rec::globaladdress::user::SHORT_FORM), "(none)");
    bz.a(" ADDRESS=");
    auto lines = r.linesIn(rec::globaladdress::slot::ADDRESS_LINES);
    // A missing list and an empty one both print "(none)", and the loop below repeats the null
    // test because it is reached in either case.
    if (!lines || lines->size() == 0) bz.a("(none)");
    for (int j = 0; lines && j < lines->size(); j++) {
        if (j > 0) appendFitting(bz, String(", ").toCharArray());
        appendFitting(bz, lines->get(j));
    }
    addLine(bz);
}

void PR::prevent1(PA& r, int /*unused*/, bool label) {
    lineStart(r, label, "PRIVATE EVENT ");
    bz.a("TYPE=");
    appendFitting(bz, userField(r, rec::privateevent::user::OTHER_EVENT_TYPE), 40);
    bz.a(" FWDID=").a(r.fwdiid, idlen()).b();
    forwardedText(r, rec::globalevent::user::EVENT_NAME);
    addLine(bz);
}

// Unlike the other private sections, this one does not follow the forward id: it prints the bare
// number and then the private record's own reference.
void PR::prsource1(PA& r, bool label) {
    lineStart(r, label, "PRIVATE EVIDENCE ");
    bz.a("FWDID=").a(r.fwdiid).b();
    textOr(userField(r, rec::privateevidence::user::REFERENCE), "(none)");
    addLine(bz);
}

void PR::prgroup1(PA& r, bool label) {
    lineStart(r, label, "PRIVATE GROUP DATA");
    bz.a("FWDID=").a(r.fwdiid, idlen());
    forwardedText(r, rec::globalgroup::user::NAME);
    addLine(bz);
}

void PR::shgroup1(PA& r, bool label) {
    lineStart(r, label, "GLOBALGROUP ");
    bz.a("NAME=");
    appendFitting(bz, userField(r, rec::globalgroup::user::NAME), 40);
    bz.a(" PURPOSE=");
    appendFitting(bz, userField(r, rec::globalgroup::user::PURPOSE));
    addLine(bz);
}

void PR::medical1(PA& r, bool label) {
    lineStart(r, label, "MEDICAL ");
    bz.a("DESCRIPTION=");
    appendFitting(bz, userField(r, rec::MAIN_TEXT));
    addLine(bz);
}

// Writes a block for each entry of the given type's index: the record's text, then one line per id
// in its refby list. An id that occurs twice in that list gets two lines.
void PR::refby1(char16_t type) {
    for (auto it = persons->getIndexIterator(type); it.hasNext();) {
        auto r = it.next();
        addEmpty();
        if (!r) {
            v->add(String("[(null)]"));
            continue;
        }
        bz.reset();
        padId(bz, r->iid);
        bz.b();
        appendFitting(bz, userField(*r, rec::MAIN_TEXT));
        addLine(bz);
        const vexomir::BB& back = *r->refby;
        v->add(String(back.size() == 0 ? " Referenced by: (none)" : "Referenced by:"));
        for (int k = 0; k < back.size(); k++) {
            bz.reset();
            padId(bz, back.get(k));
            bz.b();
            // An id that leads to no record keeps its line, marked "(not found)", so a dangling
            // reference shows up in the report.
            if (PA* f = rec(back.get(k)))
                bz.a(PA::getRecordTypeName(f->type));
            else
                bz.a("(not found)");
            addLine(bz);
        }
    }
}

// Appends nothing when the slot leads to no event or when neither the event nor the one it
// forwards to has a first date.
void PR::appendEventDate(BZ& b, int slot, const PA& p) {
    PA* e = rec(p.peekIntValue(slot));
    if (!e) return;
    RB d = startDate(*e);
    if (d.date1.length() == 0)
        if (PA* g = rec(e->fwdiid)) d = startDate(*g);
    if (d.date1.length() > 0) b.a(d.getChars1());
}

void PR::person2(PA& p) {
    addEmpty();
    bz.reset();
    padId(bz, p.iid);
    bz.a(" SURNAME=");
    PA::getSurname2(*persons, &p, bz);
    bz.a(" FORENAMES=");
    PA::getForenames2(*persons, &p, bz);
    bz.a(" SHORTFORM=");
    appendFitting(bz, userField(p, rec::person::user::APPELLATION), 12);
    bz.a(" KNOWNAS=???");
    addLine(bz);
    bz.reset();
    bz.a("SEX=").a(PA::getSex(p.type2)).a(" CONFIDENCE=").a(PA::getConfidence(p.confi));
    addLine(bz);
    const std::pair<const char*, int> dates[] = {{"BIRTHDATE=", rec::person::slot::BIRTH_EVENT},
                                                 {"DEATHDATE=", rec::person::slot::DEATH_EVENT},
                                                 {"BURIALDATE=", rec::person::slot::BURIAL_EVENT}};
    // The key is written before the date is looked up, so a person without a burial event still
    // gets a BURIALDATE= line, with nothing after it.
    for (const auto& [key, slot] : dates) {
        bz.reset();
        bz.a(key);
        appendEventDate(bz, slot, p);
        bz.b();
        addLine(bz);
    }
    addEmpty();
}

}  // namespace stirpola

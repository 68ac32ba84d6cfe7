// app/forms/PI_event_layouts.cpp - the private event (layout 8), global event (14) and the birth, death and
// burial layouts (17, 18, 19) of the record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// True when a stored date or time text holds nothing but its fields' separators and blanks: what
/// an empty date field ("--") or time field ("::") saves counts as no value of its own.
bool blankParts(const CharArray& c, char16_t separator) {
    for (int i = 0; i < c.lengthOrZero(); ++i)
        if (c[i] != separator && c[i] > u' ') return false;
    return true;
}

/// A private event's own date counts when either of its dates has 3 characters or more.
bool ownDate(const RB& d) {
    return d.date1.lengthOrZero() >= 3 || d.date2.lengthOrZero() >= 3;
}

CharArray orEmpty(const CharArray& c) {
    return c.isNull() ? CharArray(0) : c;
}

}  // namespace

CharArray PI::eventLocation(const PA* global) const {
    Ref<PA> address = global ? lookUp(global->fwdiid) : nullptr;
    if (!address) return CharArray(0);
    CharArray description = line(*address, rec::globaladdress::user::DESCRIPTION);
    if (description.lengthOrZero() > 0) return description;
    Ref<BP> lines = address->peekLines(rec::globaladdress::slot::ADDRESS_LINES);
    if (lines && lines->size() > 0 && lines->at(0).lengthOrZero() > 0) return lines->at(0);
    // A place read from a GEDCOM file holds its PLAC text alone.
    return orEmpty(line(*address, rec::globaladdress::user::GEDCOM_PLAC));
}

void PI::showAge(Field f) {
    PL* pl = store();
    showEntry(f, pl ? ageAtEvent(*pl, *pa_) : String("not determined").toCharArray());
}

// ---- private event ----

void PI::loadPrivateEvent() {
    namespace u = rec::privateevent::user;
    PA& e = *pa_;
    showText(id, String::valueOf(e.iid).toCharArray());
    choose(ea1, e.type3);
    showEntry(other1, line(e, u::OTHER_ROLE));
    choose(ea2, e.type2);
    showEntry(other2, line(e, u::OTHER_EVENT_TYPE));
    Ref<PA> global = lookUp(e.fwdiid);
    showEntry(name1, global ? line(*global, rec::globalevent::user::EVENT_NAME) : CharArray(0));
    // Start and end are each the event's own unless it has no date of its own there.
    const RB& start = global && !ownDate(*e.sdp) ? *global->sdp : *e.sdp;
    const RB& end = global && !ownDate(*e.edp) ? *global->edp : *e.edp;
    loadDates(start, end);
    CharArray when = line(e, u::EVENT_TIME);
    if (global && blankParts(when, u':')) when = line(*global, rec::globalevent::user::EVENT_TIME);
    timeField(time)->setChars(when.clone());
    showAge(name2);
}

void PI::savePrivateEvent(PA& r) {
    namespace u = rec::privateevent::user;
    r.type3 = static_cast<int8_t>(chosen(ea1));
    setLine(r, u::OTHER_ROLE, savedEntry(other1));
    r.type2 = static_cast<int8_t>(chosen(ea2));
    setLine(r, u::OTHER_EVENT_TYPE, savedEntry(other2));
    setLine(r, u::EVENT_TIME, timeField(time)->getChars());
    saveDates(r);
    // The age follows a changed date at once.
    showAge(name2);
}

// ---- global event ----

void PI::loadGlobalEvent() {
    namespace u = rec::globalevent::user;
    PA& g = *pa_;
    showText(id, String::valueOf(g.iid).toCharArray());
    choose(ea1, g.type2);
    showEntry(other1, line(g, u::OTHER_EVENT_TYPE));
    showEntry(name1, line(g, u::EVENT_NAME));
    loadDates(*g.sdp, *g.edp);
    showEntry(name4, line(g, u::CAUSE));
    showEntry(name2, line(g, u::OFFICIATOR));
    timeField(time)->setChars(line(g, u::EVENT_TIME).clone());
    showEntry(name3, line(g, u::RELIGION));
    choose(exc, g.type4);
}

void PI::saveGlobalEvent(PA& r) {
    namespace u = rec::globalevent::user;
    r.type2 = static_cast<int8_t>(chosen(ea1));
    setLine(r, u::OTHER_EVENT_TYPE, savedEntry(other1));
    setLine(r, u::EVENT_NAME, savedEntry(name1));
    saveDates(r);
    setLine(r, u::CAUSE, savedEntry(name4));
    setLine(r, u::OFFICIATOR, savedEntry(name2));
    setLine(r, u::EVENT_TIME, timeField(time)->getChars());
    setLine(r, u::RELIGION, savedEntry(name3));
    r.type4 = static_cast<int8_t>(chosen(exc));
}

// ---- birth, death and burial ----

namespace {
/// The person cells of layouts 17, 18 and 19: the type combo and its value, and the texts.
struct PersonCells {
    PI::Field type;
    PI::Field texts[2];
    int lines[2];
};
PersonCells personCells(PI::Layout layout) {
    namespace u = rec::person::user;
    switch (layout) {
        case PI::Layout::Birth:
            return {PI::ea2, {PI::other1, PI::other2}, {u::OTHER_BIRTH_TYPE, u::BIRTH_WEIGHT}};
        case PI::Layout::Death:
            return {PI::ea5, {PI::other5, PI::other2}, {u::OTHER_DEATH_TYPE, u::CAUSE_OF_DEATH}};
        default:
            return {PI::ea2, {PI::other1, PI::NONE}, {u::OTHER_BURIAL_TYPE, -1}};
    }
}
int8_t& personType(PA& p, PI::Layout layout) {
    return layout == PI::Layout::Birth ? p.type3 : layout == PI::Layout::Death ? p.type4 : p.type5;
}
}  // namespace

void PI::loadSpecialEvent() {
    PA& e = *pa_;
    showText(id, String::valueOf(e.iid).toCharArray());
    Ref<PA> global = lookUp(e.fwdiid);
    // Each half of the start date is the event's own unless that half has no date.
    const RB& own = *e.sdp;
    const RB& first = global && blankParts(own.date1, u'-') ? *global->sdp : own;
    const RB& second = global && blankParts(own.date2, u'-') ? *global->sdp : own;
    choose(sdate1type, first.date1type);
    date(sdate1)->setChars(orEmpty(first.date1).clone());
    showEntry(snarrative1, orEmpty(first.narrative1));
    choose(sdate2type, second.date2type);
    date(sdate2)->setChars(orEmpty(second.date2).clone());
    showEntry(snarrative2, orEmpty(second.narrative2));
    CharArray when = line(e, rec::privateevent::user::EVENT_TIME);
    if (global && blankParts(when, u':')) when = line(*global, rec::globalevent::user::EVENT_TIME);
    timeField(time)->setChars(when.clone());
    showEntry(name1, eventLocation(global.get()));

    // The person cells show the owner's values, and a save writes them only into that person:
    // without one (no event, no owner, a missing owner) they are read-only and a save writes
    // nothing, so the person's stored values are never replaced by blanks.
    Ref<PA> person = e.refby->size() > 0 ? lookUp(e.refby->get(0)) : nullptr;
    if (person && person->type != PC::PERSON) person = nullptr;
    personShown_ = person ? person->iid : 0;
    PersonCells cells = personCells(format_);
    choose(cells.type, person ? personType(*person, format_) : 0);
    for (int i = 0; i < 2; ++i)
        if (cells.texts[i] != NONE)
            showEntry(cells.texts[i], person ? line(*person, cells.lines[i]) : CharArray(0));
    applyRecordState();
    if (format_ == Layout::Death) showAge(name2);
}

void PI::applySpecialEventState() {
    const bool open = personShown_ != 0 && !viewonly_;
    PersonCells cells = personCells(format_);
    if (EA* ea = combo(cells.type)) ea->setEnabled(open);
    for (Field f : cells.texts)
        if (CG* cg = entry(f)) cg->setEditable(open);
}

bool PI::saveSpecialEvent(PA& r) {
    if (personShown_ == 0 || r.type != PC::PERSON || r.iid != personShown_) return false;
    PersonCells cells = personCells(format_);
    personType(r, format_) = static_cast<int8_t>(chosen(cells.type));
    for (int i = 0; i < 2; ++i)
        if (cells.texts[i] != NONE) setLine(r, cells.lines[i], savedEntry(cells.texts[i]));
    return true;
}

}  // namespace stirpola

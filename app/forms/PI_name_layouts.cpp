// app/forms/PI_name_layouts.cpp - the forename (4), surname (20) and title (21) layouts of the record detail
// form, and the date block.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;

namespace {
// A record may hold null for a date or narrative; an empty array in its place lets loadDates clone
// it and hand it to a cell.
CharArray orEmpty(const CharArray& c) {
    return c.isNull() ? CharArray(0) : c;
}
}  // namespace

// ---- the date block ----

void PI::loadDates(const RB& start, const RB& end) {
    // Each date record has two halves, and each half has a type, a date and a narrative, so the
    // table maps twelve cells. It holds references to start and end, which need to last only for
    // this call.
    const struct {
        const RB& date;
        Field type1, date1, narr1, type2, date2, narr2;
    } halves[] = {{start, sdate1type, sdate1, snarrative1, sdate2type, sdate2, snarrative2},
                  {end, edate1type, edate1, enarrative1, edate2type, edate2, enarrative2}};
    for (const auto& h : halves) {
        choose(h.type1, h.date.date1type);
        choose(h.type2, h.date.date2type);
        // The field gets a clone, so nothing it does to its array can reach the date stored in the
        // record. A layout without this cell gets null from date() and skips it, which lets
        // layouts with fewer date cells share this method.
        if (EN* d = date(h.date1)) d->setChars(orEmpty(h.date.date1).clone());
        if (EN* d = date(h.date2)) d->setChars(orEmpty(h.date.date2).clone());
        showEntry(h.narr1, orEmpty(h.date.narrative1));
        showEntry(h.narr2, orEmpty(h.date.narrative2));
    }
}

void PI::saveDates(PA& r) {
    // Narratives are saved as typed (not trimmed), and whole when they were too long to show.
    auto narrative = [&](Field f) {
        // keptWhole gives null unless the cell still shows the cut beginning of a longer text, so
        // an edited narrative is saved as it stands in the cell.
        CharArray whole = keptWhole(f);
        return whole.isNull() ? entry(f)->getChars() : whole;
    };
    // The date and narrative cells are used here without a null test, unlike in loadDates: a
    // layout that calls saveDates must have all eight of them. A missing type combo merely gives
    // 0.
    r.editSdp() = RB(chosen(sdate1type), date(sdate1)->getChars(), narrative(snarrative1), chosen(sdate2type),
                     date(sdate2)->getChars(), narrative(snarrative2));
    r.editEdp() = RB(chosen(edate1type), date(edate1)->getChars(), narrative(enarrative1), chosen(edate2type),
                     date(edate2)->getChars(), narrative(enarrative2));
}

// ---- forenames ----

void PI::loadForename() {
    PA& r = *pa_;
    showText(id, String::valueOf(r.iid).toCharArray());
    choose(nuse, r.type3);
    setNameGrouping(r);
    choose(ea1, r.type2);
    showEntry(other1, line(r, rec::forename::user::OTHER_FORENAME_TYPE));
    choose(nknownas, r.type4);
    choose(surref, r.peekIntValue(rec::forename::slot::SURNAME_REF));
    showEntry(other2, line(r, rec::forename::user::OTHER_SURNAME_REF));
    // The assoc cell shows the SEX slot of the forename, and saveForename writes it back to the
    // same slot.
    choose(assoc, r.peekIntValue(rec::forename::slot::SEX));
    showEntry(name1, line(r, rec::forename::user::NAME));
    loadDates(*r.sdp, *r.edp);
}

void PI::saveForename(PA& r) {
    // savedEntry trims what was typed, but returns the stored text in full where the cell shows
    // only its uncut beginning's first part.
    setLine(r, rec::forename::user::NAME, savedEntry(name1));
    setLine(r, rec::forename::user::OTHER_FORENAME_TYPE, savedEntry(other1));
    setLine(r, rec::forename::user::OTHER_SURNAME_REF, savedEntry(other2));
    r.type2 = static_cast<int8_t>(chosen(ea1));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    r.type4 = static_cast<int8_t>(chosen(nknownas));
    // type5 is a bit mask with one bit for each chosen group. getNameGrouping falls back to the
    // default group when none is chosen, so a save does not store 0.
    r.type5 = static_cast<int8_t>(getNameGrouping());
    r.setObjInt(rec::forename::slot::SURNAME_REF, chosen(surref));
    r.setObjInt(rec::forename::slot::SEX, chosen(assoc));
    saveDates(r);
}

// ---- surnames ----

void PI::loadSurname() {
    PA& r = *pa_;
    showText(id, String::valueOf(r.iid).toCharArray());
    showEntry(prefix, line(r, rec::surname::user::PREFIX));
    showEntry(name1, line(r, rec::surname::user::NAME));
    // The code is worked out from the name cell, so that cell has to be filled first. The call is
    // explicit because loadInfo keeps the input signals off, and the form's own receiver would not
    // hear the new name.
    refreshSoundex();
    choose(mononame, r.type4);
    choose(ea2, r.peekIntValue(rec::surname::slot::STRUCTURE));
    showEntry(other2, line(r, rec::surname::user::OTHER_STRUCTURE));
    choose(ea1, r.type2);
    showEntry(other1, line(r, rec::surname::user::OTHER_SURNAME_TYPE));
    choose(nuse, r.type3);
    setNameGrouping(r);
    loadDates(*r.sdp, *r.edp);
}

void PI::saveSurname(PA& r) {
    setLine(r, rec::surname::user::PREFIX, savedEntry(prefix));
    setLine(r, rec::surname::user::NAME, savedEntry(name1));
    // This brings the displayed code into line with the name being saved; the code itself is not
    // stored in the record.
    refreshSoundex();
    r.type4 = static_cast<int8_t>(chosen(mononame));
    r.setObjInt(rec::surname::slot::STRUCTURE, chosen(ea2));
    setLine(r, rec::surname::user::OTHER_STRUCTURE, savedEntry(other2));
    r.type2 = static_cast<int8_t>(chosen(ea1));
    setLine(r, rec::surname::user::OTHER_SURNAME_TYPE, savedEntry(other1));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    r.type5 = static_cast<int8_t>(getNameGrouping());
    saveDates(r);
}

// ---- titles ----

void PI::loadTitle() {
    PA& r = *pa_;
    showText(id, String::valueOf(r.iid).toCharArray());
    showEntry(name1, line(r, rec::title::user::NAME));
    showEntry(title, line(r, rec::title::user::FULL_VERSION));
    // ea1 goes with type2 and the OTHER_POSITION text, while ea2 goes with type4 and
    // OTHER_TITLE_TYPE. saveTitle has to keep the same pairs.
    choose(ea1, r.type2);
    showEntry(other1, line(r, rec::title::user::OTHER_POSITION));
    choose(nuse, r.type3);
    setNameGrouping(r);
    choose(ea2, r.type4);
    showEntry(other2, line(r, rec::title::user::OTHER_TITLE_TYPE));
    loadDates(*r.sdp, *r.edp);
}

void PI::saveTitle(PA& r) {
    setLine(r, rec::title::user::NAME, savedEntry(name1));
    setLine(r, rec::title::user::FULL_VERSION, savedEntry(title));
    r.type2 = static_cast<int8_t>(chosen(ea1));
    setLine(r, rec::title::user::OTHER_POSITION, savedEntry(other1));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    r.type5 = static_cast<int8_t>(getNameGrouping());
    r.type4 = static_cast<int8_t>(chosen(ea2));
    setLine(r, rec::title::user::OTHER_TITLE_TYPE, savedEntry(other2));
    saveDates(r);
}

}  // namespace stirpola

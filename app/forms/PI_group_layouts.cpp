// app/forms/PI_group_layouts.cpp - the group (layout 16) and medical (22) layouts of the record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "app/forms/form_settings.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;

// ---- groups ----

void PI::applyGroupState() {
    // pa_ is null until the first load, and setEditable can get here before that; the cells then
    // stay closed, as they do for a private group.
    const bool global = pa_ && pa_->type == PC::GLOBALGROUP;
    const bool open = global && !viewonly_;
    if (EA* ea = combo(ea1)) ea->setEnabled(open);
    for (Field f : {other1, name1, shortdesc})
        if (CG* cg = entry(f)) cg->setEditable(open);
    // The exc choice is loaded and saved for a global group alone, so for any other record the
    // cell and its label are hidden.
    for (Field f : {exclab, exc})
        if (AA* w = widget(f)) w->setVisible(global);
}

void PI::loadGroup() {
    namespace u = rec::globalgroup::user;
    PA& g = *pa_;
    showText(id, String::valueOf(g.iid).toCharArray());
    if (g.type == PC::PRIVATEGROUP) {
        // With no global group to be found, the four cells are emptied instead of keeping what the
        // previous record showed.
        Ref<PA> global = lookUp(g.fwdiid);
        choose(ea1, global ? global->type2 : 0);
        showEntry(name1, global ? line(*global, u::NAME) : CharArray(0));
        showEntry(shortdesc, global ? line(*global, u::PURPOSE) : CharArray(0));
        showEntry(other1, global ? line(*global, u::OTHER_TYPE) : CharArray(0));
    } else if (g.type == PC::GLOBALGROUP) {
        choose(ea1, g.type2);
        showEntry(other1, line(g, u::OTHER_TYPE));
        showEntry(name1, line(g, u::NAME));
        showEntry(shortdesc, line(g, u::PURPOSE));
        choose(exc, g.type4);
    } else {
        // A group layout given any other record: refused as an unknown format, logged with 16.
        failFormat();
    }
    // The dates belong to the record itself in both kinds of group, which is why saveGroup writes
    // them outside its type test.
    loadDates(*g.sdp, *g.edp);
    // Which cells are open depends on the record's type, and that can change from one load to the
    // next, so the states are set again after each load.
    applyRecordState();
}

void PI::saveGroup(PA& r) {
    namespace u = rec::globalgroup::user;
    // A private group's type, name and purpose are its global group's: never written here.
    if (r.type == PC::GLOBALGROUP && pa_ && pa_->type == PC::GLOBALGROUP) {
        r.type2 = static_cast<int8_t>(chosen(ea1));
        setLine(r, u::OTHER_TYPE, savedEntry(other1));
        setLine(r, u::PURPOSE, savedEntry(shortdesc));
        setLine(r, u::NAME, savedEntry(name1));
        r.type4 = static_cast<int8_t>(chosen(exc));
    }
    saveDates(r);
}

// ---- medical ----

namespace {
// These are the texts of the medical record itself and the only ones saveMedical writes; the table
// below serves the load alone.
constexpr PI::LineCell MEDICAL_TEXTS[] = {
    {PI::other1, rec::medical::user::HEIGHT}, {PI::other2, rec::medical::user::WEIGHT},
    {PI::other3, rec::medical::user::HAIR},   {PI::other4, rec::medical::user::EYES},
    {PI::other5, rec::medical::user::SKIN},   {PI::shortdesc, rec::medical::user::DESCRIPTION},
};
/// The person's texts that layout 22 shows.
constexpr PI::LineCell PERSON_TEXTS[] = {
    {PI::name3, rec::person::user::OTHER_BIRTH_TYPE},
    {PI::name1, rec::person::user::BIRTH_WEIGHT},
    {PI::name4, rec::person::user::OTHER_DEATH_TYPE},
    {PI::name2, rec::person::user::CAUSE_OF_DEATH},
};
}  // namespace

void PI::loadMedical() {
    PA& m = *pa_;
    showLines(m, MEDICAL_TEXTS);
    PL* pl = store();
    // The owner is the first record that refers to this one, and it counts only when it is a
    // person.
    Ref<PA> person = m.refby->size() > 0 ? lookUp(m.refby->get(0)) : nullptr;
    if (person && person->type != PC::PERSON) person = nullptr;
    if (!person) {
        // Every cell filled from the person is cleared, or the form would go on showing the person
        // of the record loaded before.
        for (Field f : {fulldesc, cg1, cg2, name1, name2, name3, name4, name5}) showEntry(f, CharArray(0));
        for (Field f : {ea3, ea1, ea2}) choose(f, 0);
        return;
    }
    // A person was found, so pl is not null here: lookUp returns null when there is no store.
    bz2_.reset();
    showEntry(fulldesc, FormSettings::surnameUpper() ? PA::getFullNameUpper(*pl, person.get(), bz2_)
                                                     : PA::getFullName(*pl, person.get(), bz2_));
    // Birth and death dates: the event's own first date, or its global event's.
    const struct {
        int slot;
        Field field;
        const char* prefix;
    } dates[] = {{rec::person::slot::BIRTH_EVENT, cg1, "b. "}, {rec::person::slot::DEATH_EVENT, cg2, "d. "}};
    for (const auto& d : dates) {
        Ref<PA> event = lookUp(person->peekIntValue(d.slot));
        // Without an event the cell is left empty, not showing a bare "b. " or "d. ".
        if (!event) {
            showEntry(d.field, CharArray(0));
            continue;
        }
        BJ text;
        text.append(d.prefix).append(getFormattedDate(effectiveStartDate(*pl, *event)));
        showEntry(d.field, text.getChars());
    }
    choose(ea3, person->type2);
    choose(ea1, person->type3);
    choose(ea2, person->type4);
    showLines(*person, PERSON_TEXTS);
    // The age at death is worked out from the death event on each load and is not written back by
    // saveMedical.
    Ref<PA> death = lookUp(person->peekIntValue(rec::person::slot::DEATH_EVENT));
    showEntry(name5, death ? ageAtEvent(*pl, *death) : CharArray(0));
}

void PI::saveMedical(PA& r) {
    saveLines(r, MEDICAL_TEXTS);
}

}  // namespace stirpola

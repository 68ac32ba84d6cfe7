// app/forms/PI_person_layouts.cpp - the person summary (layout 1) and a person's couple (layout 3) of the
// record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "app/forms/form_settings.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/EA_combo_box.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// The date of the event whose id slot `slot` of the person holds, with its forward record's
/// first date standing in for an empty one; null when the slot names no record.
CharArray eventDate(PL& pl, const PA& person, int slot) {
    Ref<PA> event = pl.get(person.peekIntValue(slot));
    // A null array means that there is no event, which callers test with isNull; it is not the
    // same as an event whose date is empty.
    if (!event) return CharArray();
    return PI::effectiveStartDate(pl, *event);
}

}  // namespace

void PI::loadPerson() {
    PA& p = *pa_;
    PL* pl = store();
    if (pl) {
        // One buffer serves all the texts built here, so it is reset before each getter and no
        // text starts with the one before it.
        bz_.reset();
        showBuilt(esname, FormSettings::surnameUpper() ? PA::getFullNameUpper(*pl, &p, bz_)
                                                       : PA::getFullName(*pl, &p, bz_));
    } else {
        showText(esname, CharArray(0));
    }
    const struct {
        Field field;
        int slot;
        const char* prefix;
    } lifeDates[] = {{name4, rec::person::slot::BIRTH_EVENT, "b. "},
                     {name5, rec::person::slot::DEATH_EVENT, "d. "}};
    for (const auto& d : lifeDates) {
        CharArray date = pl ? eventDate(*pl, p, d.slot) : CharArray();
        // Null covers both a missing store and a missing event; the cell is then emptied without
        // its prefix.
        if (date.isNull()) {
            showEntry(d.field, CharArray(0));
            continue;
        }
        BJ b;
        b.append(d.prefix).append(getFormattedDate(date));
        showEntry(d.field, b.getChars());
    }
    if (pl) {
        bz_.reset();
        showBuilt(eknownas, PA::getKnownas(*pl, &p, bz_));
        bz_.reset();
        showBuilt(etitle, PA::getTitle(*pl, &p, 0, bz_));
        bz_.reset();
        showBuilt(enarr, PA::getSurnameNarrative(*pl, &p, bz_));
    } else {
        for (Field f : {eknownas, etitle, enarr}) showText(f, CharArray(0));
    }
    showEntry(name1, line(p, rec::person::user::APPELLATION));
    choose(esex, p.type2);
    // The table holds pointers to getters that share one signature. getTitle takes an extra number
    // and so is called on its own above.
    const struct {
        Field field;
        CharArray (*text)(PL&, PA*, BZ&);
    } attributes[] = {{enationality, &PA::getNationality},
                      {ereligion, &PA::getReligion},
                      {eeducation, &PA::getEducation},
                      {eoccupation, &PA::getOccupation},
                      {eaddress, &PA::getAddress}};
    for (const auto& a : attributes) {
        if (!pl) {
            showText(a.field, CharArray(0));
            continue;
        }
        bz_.reset();
        showBuilt(a.field, a.text(*pl, &p, bz_));
    }
}

// Only the appellation and the esex choice are the person's own input here; the other cells show
// texts built from linked records, and a save leaves them alone.
void PI::savePerson(PA& r) {
    setLine(r, rec::person::user::APPELLATION, savedEntry(name1));
    r.type2 = static_cast<int8_t>(chosen(esex));
}

void PI::loadCoupleSummary() {
    PA& c = *pa_;
    PL* pl = store();
    const struct {
        int slot;
        Field forenames, surname, born;
    } partners[] = {{rec::couple::slot::MALE_PARTNER, malefnames, malename, maledob},
                    {rec::couple::slot::FEMALE_PARTNER, femalefnames, femalename, femaledob}};
    for (const auto& partner : partners) {
        int pid = c.peekIntValue(partner.slot);
        // The id 0 stands for no partner. An id that the store does not know gives null too, and
        // both cases empty the three cells, so no partner of an earlier couple stays on show.
        Ref<PA> p = pl && pid != 0 ? pl->get(pid) : nullptr;
        if (!p) {
            for (Field f : {partner.forenames, partner.surname, partner.born}) showText(f, CharArray(0));
            continue;
        }
        bz_.reset();
        showBuilt(partner.forenames, PA::getForenames(*pl, p.get(), bz_));
        bz_.reset();
        showBuilt(partner.surname, FormSettings::surnameUpper() ? PA::getSurnameUpper(*pl, p.get(), bz_)
                                                                : PA::getSurname(*pl, p.get(), bz_));
        // The birth date is shown here as effectiveStartDate returns it, without the "b. " prefix
        // and the formatting that loadPerson applies.
        CharArray born = eventDate(*pl, *p, rec::person::slot::BIRTH_EVENT);
        showText(partner.born, born.isNull() ? CharArray(0) : born);
    }
    Ref<BB> children = c.peekIds(rec::couple::slot::CHILDREN);
    // A couple with an empty list of children shows 0, while one with no list at all shows
    // nothing.
    showText(nchild, children ? String::valueOf(children->size()).toCharArray() : CharArray(0));
}

}  // namespace stirpola

// app/forms/PI_couple_layouts.cpp - the couple (layout 2) and its marriage (layout 10) of the record detail
// form.
#include "app/forms/PI_record_detail_form.h"
#include "app/forms/form_settings.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;

namespace {

/// The couple whose marriage `event` is: the first record referring to the event, taken only
/// when it is a couple that names the event as its marriage. Any other first referrer (a person
/// sharing the event, a stale id) is not the couple, and its values are neither shown nor
/// overwritten.
Ref<PA> marriageCouple(PL* pl, const PA& event) {
    if (!pl || event.refby->size() == 0) return nullptr;
    Ref<PA> c = pl->get(event.refby->get(0));
    if (!c || c->type != PC::COUPLE || c->fwdiid != event.iid) return nullptr;
    return c;
}

bool emptyText(const CharArray& c) {
    return c.lengthOrZero() == 0;
}

}  // namespace

void PI::loadCouple() {
    PA& c = *pa_;
    PL* pl = store();
    choose(ea1, c.type2);
    showEntry(other1, line(c, rec::couple::user::OTHER_COUPLE_TYPE));
    const struct {
        int slot;
        Field id, name;
    } partners[] = {{rec::couple::slot::MALE_PARTNER, maleid, malename},
                    {rec::couple::slot::FEMALE_PARTNER, femaleid, femalename}};
    for (const auto& partner : partners) {
        int pid = c.peekIntValue(partner.slot);
        showText(partner.id, String::valueOf(pid).toCharArray());
        Ref<PA> p = pl && pid != 0 ? pl->get(pid) : nullptr;
        if (!p) {
            showText(partner.name, String("(not found)").toCharArray());
            continue;
        }
        bz2_.reset();
        showBuilt(partner.name, FormSettings::surnameUpper() ? PA::getFullNameUpper(*pl, p.get(), bz2_)
                                                             : PA::getFullName(*pl, p.get(), bz2_));
    }
}

void PI::saveCouple(PA& r) {
    r.type2 = static_cast<int8_t>(chosen(ea1));
    setLine(r, rec::couple::user::OTHER_COUPLE_TYPE, savedEntry(other1));
}

void PI::loadMarriage() {
    PA& e = *pa_;
    PL* pl = store();
    Ref<PA> global = pl && e.fwdiid != 0 ? pl->get(e.fwdiid) : nullptr;
    // The global event's dates stand in for a marriage date with neither date nor narrative.
    auto shown = [&](const RB& own, bool start) -> const RB& {
        if (global && emptyText(own.date1) && emptyText(own.narrative1))
            return start ? *global->sdp : *global->edp;
        return own;
    };
    loadDates(shown(*e.sdp, true), shown(*e.edp, false));
    choose(endreason, 0);
    showEntry(other1, CharArray(0));
    Ref<PA> c = marriageCouple(pl, e);
    if (c) {
        choose(endreason, c->type3);
        showEntry(other1, line(*c, rec::couple::user::OTHER_END_REASON));
    }
    applyRecordState();
    showEntry(name1, eventLocation(global.get()));
}

void PI::applyMarriageState() {
    // The end reason lives in the couple: without one there is nowhere to save it, so its cells
    // are read-only for this record.
    const bool open = pa_ && marriageCouple(store(), *pa_) && !viewonly_;
    if (EA* ea = combo(endreason)) ea->setEnabled(open);
    if (CG* cg = entry(other1)) cg->setEditable(open);
}

Ref<PA> PI::saveMarriage(PA& r) {
    Ref<PA> c = marriageCouple(store(), r);
    if (!c) return nullptr;
    c->type3 = static_cast<int8_t>(chosen(endreason));
    setLine(*c, rec::couple::user::OTHER_END_REASON, savedEntry(other1));
    return c;
}

}  // namespace stirpola

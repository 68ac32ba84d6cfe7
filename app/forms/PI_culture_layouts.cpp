// app/forms/PI_culture_layouts.cpp - the education and occupation (5) and nationality and religion (7)
// layouts of the record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/EA_combo_box.h"

namespace stirpola {

using namespace vexomir;

void PI::loadCareer() {
    PA& r = *pa_;
    showText(id, String::valueOf(r.iid).toCharArray());
    showEntry(name3, line(r, rec::career::user::TYPE));
    showEntry(name1, line(r, rec::career::user::DESCRIPTION));
    showEntry(name2, line(r, rec::career::user::ROLE));
    choose(nuse, r.type3);
    loadDates(*r.sdp, *r.edp);
}

void PI::saveCareer(PA& r) {
    setLine(r, rec::career::user::TYPE, savedEntry(name3));
    setLine(r, rec::career::user::DESCRIPTION, savedEntry(name1));
    setLine(r, rec::career::user::ROLE, savedEntry(name2));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    saveDates(r);
}

void PI::loadCulture() {
    PA& r = *pa_;
    showText(id, String::valueOf(r.iid).toCharArray());
    showEntry(name1, line(r, rec::culture::user::NAME));
    showEntry(shortdesc, line(r, rec::culture::user::ABBREVIATION));
    // The community row belongs to religions only; it keeps its place, so the rows below stay.
    const bool religion = r.type == RELIGION;
    showEntry(fulldesc, religion ? line(r, rec::culture::user::COMMUNITY) : CharArray(0));
    if (AA* l = widget(lab1)) l->setVisible(religion);
    if (AA* f = widget(fulldesc)) {
        // Keys must not go on into a field nobody sees: its focus moves to the name.
        AB* ab = getABOrNull();
        if (!religion && ab && ab->getCurrentFocussedRecord() == f) ab->requestFocusFor(widget(name1));
        f->setVisible(religion);
    }
    choose(ea1, r.type4);
    showEntry(other1, line(r, rec::culture::user::OTHER_CATEGORY));
    choose(nuse, r.type3);
    loadDates(*r.sdp, *r.edp);
}

void PI::saveCulture(PA& r) {
    setLine(r, rec::culture::user::NAME, savedEntry(name1));
    setLine(r, rec::culture::user::ABBREVIATION, savedEntry(shortdesc));
    if (r.type == RELIGION) setLine(r, rec::culture::user::COMMUNITY, savedEntry(fulldesc));
    r.type4 = static_cast<int8_t>(chosen(ea1));
    setLine(r, rec::culture::user::OTHER_CATEGORY, savedEntry(other1));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    saveDates(r);
}

}  // namespace stirpola

// app/forms/PI_archive_layouts.cpp - the archive (layout 15) and parentage (12) layouts of the record detail
// form.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;

namespace {
constexpr PI::LineCell ARCHIVE_TEXTS[] = {
    {PI::other1, rec::archive::user::OTHER_OPERATOR_TYPE},
    {PI::other2, rec::archive::user::OTHER_ACCESS},
    {PI::name1, rec::archive::user::NAME},
    {PI::shortdesc, rec::archive::user::DESCRIPTION},
    {PI::name2, rec::archive::user::OWNER},
    {PI::name3, rec::archive::user::CONTACT},
};
}  // namespace

// ---- archive ----

void PI::loadArchive() {
    PA& a = *pa_;
    showText(id, String::valueOf(a.iid).toCharArray());
    // The parent archive: nothing for none, its id alone when the store does not hold it, else
    // its id and name.
    int parent = a.peekIntValue(rec::archive::slot::PARENT_ARCHIVE);
    // (a growing buffer: a parent's name of any length fits.)
    BJ text;
    if (parent != 0) {
        text.append(parent);
        if (Ref<PA> p = lookUp(parent)) text.append(" ").append(line(*p, rec::archive::user::NAME));
    }
    showBuilt(parid, text.getChars());
    choose(ea1, a.type2);
    choose(ea2, a.type3);
    choose(exc, a.type4);
    showLines(a, ARCHIVE_TEXTS);
    loadDates(*a.sdp, *a.edp);
}

void PI::saveArchive(PA& r) {
    r.type2 = static_cast<int8_t>(chosen(ea1));
    r.type3 = static_cast<int8_t>(chosen(ea2));
    r.type4 = static_cast<int8_t>(chosen(exc));
    saveLines(r, ARCHIVE_TEXTS);
    saveDates(r);
}

// ---- parentage ----

void PI::loadParentage() {
    namespace u = rec::parentage::user;
    PA& p = *pa_;
    showText(id, String::valueOf(p.iid).toCharArray());
    showEntry(name1, String::valueOf(p.fwdiid).toCharArray());
    choose(ea1, p.type4);
    choose(ea2, p.type5);
    choose(nuse, p.type3);
    showEntry(other1, line(p, u::OTHER_MALE_PARENTAGE));
    showEntry(other2, line(p, u::OTHER_FEMALE_PARENTAGE));
    loadDates(*p.sdp, *p.edp);
}

void PI::saveParentage(PA& r) {
    namespace u = rec::parentage::user;
    r.type4 = static_cast<int8_t>(chosen(ea1));
    r.type5 = static_cast<int8_t>(chosen(ea2));
    r.type3 = static_cast<int8_t>(chosen(nuse));
    setLine(r, u::OTHER_MALE_PARENTAGE, savedEntry(other1));
    setLine(r, u::OTHER_FEMALE_PARENTAGE, savedEntry(other2));
    saveDates(r);
}

}  // namespace stirpola

// app/forms/PI_address_layouts.cpp - the private address (layout 6) and global address (13) layouts of the
// record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/ES_position_field.h"

namespace stirpola {

using namespace vexomir;

// ---- private address ----

void PI::loadPrivateAddress() {
    namespace u = rec::privateaddress::user;
    // Category and type are crossed between the two address layouts: here `ea2` holds the category
    // (`type2`) and `ea1` the type (`type3`), while layout 13 has the category in `ea1`. Their
    // free texts are `other2` and `other3`.
    PA& a = *pa_;
    showText(id, String::valueOf(a.iid).toCharArray());
    choose(ea2, a.type2);
    choose(ea1, a.type3);
    choose(nuse, a.type5);
    showEntry(other2, line(a, u::OTHER_CATEGORY));
    showEntry(other3, line(a, u::OTHER_TYPE));
    showEntry(name1, line(a, u::LOCATION));
    showEntry(name2, line(a, u::CAUSE));
    // Both date pointers are dereferenced, so the record needs a start and an end date object even
    // when neither date is filled in.
    loadDates(*a.sdp, *a.edp);
}

// Mirrors `loadPrivateAddress` field by field but writes into `r`, not into `pa_`. The id is shown
// only and is not read back.
void PI::savePrivateAddress(PA& r) {
    namespace u = rec::privateaddress::user;
    // The type fields take eight bits, so a chosen value must lie within -128 to 127 to survive
    // the cast.
    r.type2 = static_cast<int8_t>(chosen(ea2));
    r.type3 = static_cast<int8_t>(chosen(ea1));
    r.type5 = static_cast<int8_t>(chosen(nuse));
    setLine(r, u::OTHER_CATEGORY, savedEntry(other2));
    setLine(r, u::OTHER_TYPE, savedEntry(other3));
    setLine(r, u::LOCATION, savedEntry(name1));
    setLine(r, u::CAUSE, savedEntry(name2));
    saveDates(r);
}

// ---- global address ----

namespace {
/// The entry fields of layout 13 and the user lines they show and save.
constexpr PI::LineCell ADDRESS_TEXTS[] = {
    {PI::other1, rec::globaladdress::user::OTHER_CATEGORY},
    {PI::other2, rec::globaladdress::user::OTHER_TYPE},
    {PI::shortdesc, rec::globaladdress::user::SHORT_FORM},
    {PI::name4, rec::globaladdress::user::GEDCOM_PLAC},
    {PI::name5, rec::globaladdress::user::GEDCOM_FORM},
    {PI::name1, rec::globaladdress::user::DESCRIPTION},
    {PI::name2, rec::globaladdress::user::MAP_OS_REF},
    {PI::name3utm, rec::globaladdress::user::MAP_UTM_REF},
    {PI::name3mapother, rec::globaladdress::user::OTHER_MAP_REF},
};
}  // namespace

void PI::loadGlobalAddress() {
    namespace u = rec::globaladdress::user;
    PA& a = *pa_;
    showText(id, String::valueOf(a.iid).toCharArray());
    choose(ea1, a.type2);
    // The address type lives in an int slot; a record without it shows "unset" and keeps none.
    choose(ea2, a.peekIntValue(rec::globaladdress::slot::ADDRESS_TYPE));
    choose(exc, a.type4);
    showLines(a, ADDRESS_TEXTS);
    // Latitude and longitude have position fields of their own, so they stay out of
    // `ADDRESS_TEXTS`; the clone keeps the field's characters apart from the array `line`
    // returned.
    position(name3lati)->setChars(line(a, u::LATITUDE).clone());
    position(name3long)->setChars(line(a, u::LONGITUDE).clone());
    loadDates(*a.sdp, *a.edp);
}

void PI::saveGlobalAddress(PA& r) {
    namespace u = rec::globaladdress::user;
    r.type2 = static_cast<int8_t>(chosen(ea1));
    r.setObjInt(rec::globaladdress::slot::ADDRESS_TYPE, chosen(ea2));
    r.type4 = static_cast<int8_t>(chosen(exc));
    // The same table drives `showLines` on loading, so one new row in it covers both directions.
    saveLines(r, ADDRESS_TEXTS);
    setLine(r, u::LATITUDE, position(name3lati)->getChars());
    setLine(r, u::LONGITUDE, position(name3long)->getChars());
    saveDates(r);
}

}  // namespace stirpola

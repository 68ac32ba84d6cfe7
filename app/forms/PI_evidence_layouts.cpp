// app/forms/PI_evidence_layouts.cpp - the global evidence (layout 9) and private evidence (11) layouts of the
// record detail form.
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Each row pairs a cell with the text line it shows. showLines reads this table on load and
// saveLines walks the same one on save, so a row added here is both shown and stored.
constexpr PI::LineCell EVIDENCE_TEXTS[] = {
    {PI::name1, rec::globalevidence::user::DESCRIPTION},
    {PI::other3, rec::globalevidence::user::OTHER_CATEGORY},
    {PI::name2, rec::globalevidence::user::ARCHIVE_LOCATION},
    {PI::other2, rec::globalevidence::user::OTHER_MEDIUM},
    {PI::other1, rec::globalevidence::user::OTHER_SOURCE},
    {PI::name4, rec::globalevidence::user::SPECIFICS},
    {PI::name3, rec::globalevidence::user::SUGGESTED_BY},
    {PI::condother, rec::globalevidence::user::OTHER_CONDITION},
    {PI::secother, rec::globalevidence::user::OTHER_SECURITY},
};
// These four choices live in integer slots rather than in the type2 to type5 fields, so the load
// reads them with peekIntValue and the save writes them with setObjInt through this one table.
constexpr PI::LineCell EVIDENCE_SLOTS[] = {
    {PI::ea4, rec::globalevidence::slot::IMPORTANCE},
    {PI::ea5, rec::globalevidence::slot::DIRECTNESS},
    {PI::condition, rec::globalevidence::slot::CONDITION},
    {PI::security, rec::globalevidence::slot::SECURITY},
};
}  // namespace

// ---- global evidence ----

void PI::loadGlobalEvidence() {
    PA& v = *pa_;
    showText(id, String::valueOf(v.iid).toCharArray());
    // The archive's id only, no lookup; nothing for no archive.
    showText(sarchid, v.fwdiid == 0 ? CharArray(0) : String::valueOf(v.fwdiid).toCharArray());
    showLines(v, EVIDENCE_TEXTS);
    choose(ea1, v.type2);
    choose(ea2, v.type3);
    choose(exc, v.type4);
    choose(ea3, v.type5);
    choose(confi, v.confi);
    choose(gconfi, v.gconfi);
    for (const LineCell& s : EVIDENCE_SLOTS) choose(s.field, v.peekIntValue(s.index));
    loadDates(*v.sdp, *v.edp);
}

void PI::saveGlobalEvidence(PA& r) {
    saveLines(r, EVIDENCE_TEXTS);
    // A combo's index is an int and the record's field is an int8_t, so an index above 127 would
    // not survive the cast.
    r.type2 = static_cast<int8_t>(chosen(ea1));
    r.type3 = static_cast<int8_t>(chosen(ea2));
    r.type4 = static_cast<int8_t>(chosen(exc));
    r.type5 = static_cast<int8_t>(chosen(ea3));
    r.confi = static_cast<int8_t>(chosen(confi));
    r.gconfi = static_cast<int8_t>(chosen(gconfi));
    for (const LineCell& s : EVIDENCE_SLOTS) r.setObjInt(s.index, chosen(s.field));
    // Just the start date is written back; the end date that the load passed to loadDates stays as
    // the record holds it.
    r.editSdp() = shownDate(true);
}

// ---- private evidence ----

void PI::loadPrivateEvidence() {
    PA& q = *pa_;
    showText(id, String::valueOf(q.iid).toCharArray());
    choose(prstatus, q.type3);
    // The global evidence's description and its archive's name; empty where a link is missing.
    Ref<PA> evidence = lookUp(q.fwdiid);
    // Two links are followed: this record's fwdiid names the global evidence, and that record's
    // fwdiid names the archive. A missing first link therefore empties both texts, a missing
    // second one only the archive's name.
    Ref<PA> archive = evidence ? lookUp(evidence->fwdiid) : nullptr;
    // name1 and name2 show texts of other records, so the save below leaves them out and takes
    // only name3 from the text cells.
    showEntry(name1, evidence ? line(*evidence, rec::globalevidence::user::DESCRIPTION) : CharArray(0));
    showEntry(name2, archive ? line(*archive, rec::archive::user::NAME) : CharArray(0));
    showEntry(name3, line(q, rec::privateevidence::user::REFERENCE));
    loadDates(*q.sdp, *q.edp);
    choose(prweight, q.type2);
    choose(confi, q.confi);
    choose(gconfi, q.gconfi);
}

void PI::savePrivateEvidence(PA& r) {
    r.type3 = static_cast<int8_t>(chosen(prstatus));
    setLine(r, rec::privateevidence::user::REFERENCE, savedEntry(name3));
    r.editSdp() = shownDate(true);
    r.type2 = static_cast<int8_t>(chosen(prweight));
    r.confi = static_cast<int8_t>(chosen(confi));
    r.gconfi = static_cast<int8_t>(chosen(gconfi));
}

}  // namespace stirpola

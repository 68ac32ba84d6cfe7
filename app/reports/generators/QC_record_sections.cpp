// app/reports/generators/QC_record_sections.cpp - QC's record-type lines: value records, couples, parentage,
// addresses, events, evidence and counts.
#include "app/model/PL_record_store.h"
#include "app/reports/generators/QC_person_reports.h"

namespace stirpola {

using vexomir::BB;
using vexomir::CharArray;
using vexomir::String;

// Shared body of the seven one-line writers below, which differ only in the label they pass. The
// label text matters just to lineStart and to the case of a title's suffix; the value, the
// occupation's role and the usage note are built the same way with or without it.
void QC::valueRecordLine(PA& r, bool label, const char* labelText) {
    lineStart(r, label, labelText);
    CharArray value = userField(r, rec::MAIN_TEXT);
    textOr(bz, value, "(none)");
    // A title's position comes from type2, which is read here for TITLE records alone. The suffix
    // is "(TYPE=" on labelled lines and "(Type=" on plain ones.
    if (r.type == TITLE) bz.b2().a(label ? "(TYPE=" : "(Type=").a(PA::getTitlePosition(r.type2)).a(u')');
    if (r.type == OCCUPATION) {
        CharArray second = userField(r, rec::career::user::ROLE);
        if (second.length() > 0) bz.b().a(second);
    }
    // Only the first referrer is named, however many people share the value. If that id leads to
    // no record, the line gets neither note: "(unreferenced)" is kept for a record with an empty
    // referrer list.
    if (idCount(refbyOf(r)) > 0) {
        int user = firstReferrer(r);
        if (PA* p = rec(user)) {
            bz.a("  (used by ");
            plainId(bz, user);
            bz.b();
            addPersonBasicDetails(p, bz);
            bz.a(u')');
        }
    } else {
        bz.a("  (unreferenced)");
    }
    addLine(bz);
}

void QC::forename1(PA& r, bool label) {
    valueRecordLine(r, label, "FORENAME=");
}
void QC::surname1(PA& r, bool label) {
    valueRecordLine(r, label, "SURNAME=");
}
void QC::title1(PA& r, bool label) {
    valueRecordLine(r, label, "TITLE=");
}
void QC::nat1(PA& r, bool label) {
    valueRecordLine(r, label, "NATIONALITY=");
}
void QC::rel1(PA& r, bool label) {
    valueRecordLine(r, label, "RELIGION=");
}
void QC::edu1(PA& r, bool label) {
    valueRecordLine(r, label, "EDUCATION=");
}
void QC::occ1(PA& r, bool label) {
    valueRecordLine(r, label, "OCCUPATION=");
}

// Shorter form of the surname line: no label and no usage note, just the id, the surname and the
// first referrer's forenames. When no referrer can be found the line ends after the surname.
void QC::surname2(PA& r) {
    bz.reset();
    padId(bz, r.iid);
    bz.b();
    CharArray value = userField(r, rec::MAIN_TEXT);
    textOr(bz, value, "(none)");
    if (PA* p = rec(firstReferrer(r))) {
        bz.a(", ");
        PA::getForenames2(*persons, p, bz);
    }
    addLine(bz);
}

// Both partner ids are printed as stored, without a lookup, so an id that leads to no record still
// shows in its column.
void QC::couple1(PA& c, bool label) {
    lineStart(c, label, "COUPLE ");
    bz.a("TYPE=")
        .a(PA::getCoupleType(c.type2))
        .a(" MALEID=")
        .a(intSlot(c, rec::couple::slot::MALE_PARTNER), idlen());
    bz.a(" FEMALEID=").a(intSlot(c, rec::couple::slot::FEMALE_PARTNER), idlen()).a(" COUPLE SURNAME=");
    PA::getCoupleSurname2(*persons, c.iid, bz);
    addLine(bz);
}

// A parentage record joins a couple to a child: the couple is its forward id, while the child is
// found backwards, as the first record that refers to it. With no referrer the child is shown as
// '?'.
void QC::parentage1(PA& f, bool label) {
    lineStart(f, label, "PARENTAGE ");
    bz.a("COUPLE=").a(f.fwdiid, idlen()).a(" CHILD=");
    if (idCount(refbyOf(f)) > 0)
        bz.a(firstReferrer(f), idlen());
    else
        bz.a(u'?');
    addLine(bz);
}

void QC::praddress1(PA& r, int /*unused*/, bool label) {
    lineStart(r, label, "PRIVATE ADDRESS ");
    CharArray shortform = userField(r, rec::privateaddress::user::LOCATION);
    bz.a("SHORTFORM=");
    textOr(bz, shortform, "(none)");
    bz.a(" GLOBAL=").a(r.fwdiid, idlen()).b();
    // The global id has already been written by now, so a link that leads nowhere shows both the
    // number and "(not found)".
    if (PA* s = rec(r.fwdiid))
        bz.a(userField(*s, rec::globaladdress::user::SHORT_FORM));
    else
        bz.a("(not found)");
    addLine(bz);
}

void QC::shaddress1(PA& r, bool label) {
    lineStart(r, label, "GLOBAL ADDRESS ");
    CharArray shortform = userField(r, rec::globaladdress::user::SHORT_FORM);
    bz.a("SHORTFORM=");
    textOr(bz, shortform, "(none)");
    bz.a(" ADDRESS=");
    // The address lines may be absent altogether or present but empty, and both print "(none)".
    // The loop therefore tests the pointer again before it asks for the size.
    auto lines = r.linesIn(rec::globaladdress::slot::ADDRESS_LINES);
    if (!lines || lines->size() == 0) bz.a("(none)");
    for (int j = 0; lines && j < lines->size(); j++) {
        if (j > 0) bz.a(", ");
        bz.a(lines->get(j));
    }
    addLine(bz);
}

// The type text belongs to the private event itself, while the text after the id is taken from the
// global event it points to. That second part needs the lookup and can end as "(not found)".
void QC::prevent1(PA& r, int /*unused*/, bool label) {
    lineStart(r, label, "PRIVATE EVENT ");
    bz.a("TYPE=")
        .a(userField(r, rec::privateevent::user::OTHER_EVENT_TYPE))
        .a(" GLOBAL=")
        .a(r.fwdiid, idlen())
        .b();
    if (PA* g = rec(r.fwdiid))
        bz.a(userField(*g, rec::MAIN_TEXT));
    else
        bz.a("(not found)");
    addLine(bz);
}

void QC::shevent1(PA& r, bool label) {
    lineStart(r, label, "GLOBAL EVENT ");
    bz.a("TYPE=").a(PA::getEventType(r.type2)).a(" NAME=");
    CharArray name = userField(r, rec::MAIN_TEXT);
    textOr(bz, name, "(none)");
    addLine(bz);
}

// The linked global id is written without the idlen() width used on the other lines and is not
// looked up, so the text shown is the private record's own.
void QC::prsource1(PA& r, bool label) {
    lineStart(r, label, "PRIVATE EVIDENCE ");
    bz.a("GLOBAL=").a(r.fwdiid).b();
    CharArray value = userField(r, rec::MAIN_TEXT);
    textOr(bz, value, "(none)");
    addLine(bz);
}

void QC::shsource1(PA& r, bool label) {
    lineStart(r, label, "GLOBAL EVIDENCE ");
    bz.a("TYPE=").a(PA::getEvidType(r.type2)).a(" DESCRIPTION=");
    CharArray value = userField(r, rec::MAIN_TEXT);
    textOr(bz, value, "(none)");
    addLine(bz);
}

void QC::pitk(char16_t type, const char* label) {
    int n = 0;
    // Entries that come back null are passed over, so the figure counts records present and not
    // index slots.
    for (auto it = persons->getIndexIterator(type); it.hasNext();)
        if (it.next()) n++;
    bz.reset();
    bz.a(n, 6).b2().a(label);
    addLine(bz);
    // totk is only added to here, never cleared, so it runs on over successive calls: types with
    // 12 and 30 records raise it by 42. Whoever prints the total must start it at zero.
    totk += n;
}

}  // namespace stirpola

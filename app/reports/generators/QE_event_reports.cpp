// app/reports/generators/QE_event_reports.cpp - QE's catalogue and the event reports.
#include "app/reports/generators/QE_event_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::BZ;
using vexomir::CharArray;
using vexomir::Ref;
using vexomir::String;

namespace {

// Supplies the event reports: the catalogue of names, the lines for single events and the table
// that ties report numbers to their bodies. A table entry mostly picks a list method of the base
// class and gives it a record type, a test or grouping value, and a line writer. The writers build
// their line in bz and fetch the address text through getEventAddr, which works in a buffer of its
// own. The knobs set here reach the base class with the table when a QE is constructed.
ReportTexts::Knobs eventKnobs() {
    ReportTexts::Knobs k;
    k.unknownNumberLine = false;
    return k;
}

}  // namespace

// The list is a static inside the initializer, so the returned reference stays valid after the
// first call has filled it. Of the 19 names, the 11 that begin with RPT are the offered ones; the
// other eight begin with a question mark.
const BE& QE::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(19, 19);
        for (const char* name :
             {"RPT301 All Global Events Summary List", "RPT302 All Global Events Referenced-By List",
              "RPT303 All Global Events Unreferenced List", "?PT30? All Global Events Detail List",
              "RPT305 Global Events by Type", "RPT306 Global Events by Exclusive Status",
              "?PT310 Global Events with Unset List Values", "RPT311 Global Events with no Address Record",
              "RPT312 Global Events with no Evidence Records", "?PT351 All Private Events Summary List",
              "?PT352 All Private Events Referenced-By List", "RPT355 Private Events by Type",
              "RPT356 Private Events by Role", "RPT359 Private Events with no Global Event",
              "?PT3xx Private Event Evidence Confidence Score List",
              "?PT3xx Global Event Evidence Confidence Score List", "?PT381 Selected Event Full Details",
              "RPT382 Selected Person/Couple Summary Event Details",
              "?PT383 Selected Person/Couple Full Event Details"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Follows fwdiid from the event to its address: one step for a global event, two for a private
// one. If private event 12 points to global event 7, and that to address 30, the text comes from
// 30. A step that finds no record ends in zerochar.
CharArray QE::getEventAddr(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    buf.reset();
    // From here on e is the global event, so the address lookup below is the same for both kinds.
    if (e->type == PRIVATEEVENT) {
        e = rec(e->fwdiid);
        if (!e) return PA::zerochar();
    }
    PA* s = rec(e->fwdiid, GLOBALADDRESS);
    if (!s) return PA::zerochar();
    buf.b2();
    appendPlace(buf, *s);
    return buf.getChars();
}

void QE::event1(PA& e) {
    bz.reset();
    padId(bz, e.iid);
    bz.b();
    CharArray d = userField(e, rec::MAIN_TEXT);
    textOr(bz, d, "(none)");
    // bz2 is passed because getEventAddr resets the buffer it is given; passing bz would wipe the
    // id and description already written.
    bz.b().a(getEventAddr(e.iid, bz2));
    addLine(bz);
}

void QE::globalEvent1(PA& e) {
    bz.reset();
    padId(bz, e.iid);
    bz.a(" Global Event: ");
    CharArray d = userField(e, rec::MAIN_TEXT);
    textOr(bz, d, "(no description)");
    bz.b().a(getEventAddr(e.iid, bz2));
    addLine(bz);
}

void QE::eventRefby1(PA& e) {
    addEmpty();
    idText(e);
    referrerLines(e, nullptr, [this](PA& f) { privateOwners(f); });
}

// The events family's reports by number.
// clang-format off
const ReportBody<QE> QE::REPORTS[] = {
    {301, [](QE& f, const ReportRun& r) { f.summaryList(r.index, GLOBALEVENT, f.lineWriter()); }},
    // Each block opens with its own empty line.
    {302, [](QE& f, const ReportRun& r) {
         f.refbyList(
             r.index, GLOBALEVENT, [&f](PA& e) { f.eventRefby1(e); }, false);
     }},
    {303, [](QE& f, const ReportRun& r) { f.unreferencedList(r.index, GLOBALEVENT, f.lineWriter()); }},
    {305, [](QE& f, const ReportRun& r) {
         // The callback supplies the value that places an event under one of the list's headings.
         // Report 355 uses the same list and field for private events.
         f.groupedList(r.index, GLOBALEVENT, PA::getEventTypeList(), [](PA& e) { return e.type2; });
     }},
    {306, [](QE& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALEVENT, PA::getExclusiveList(), [](PA& e) { return e.type4; });
     }},
    // Held in reserve: no catalogue name offers it.
    {309, [](QE& f, const ReportRun& r) {
         // The test turns down every record, so no event passes the filter.
         f.filteredList(
             r.index, GLOBALEVENT, [](PA&) { return false; }, f.lineWriter());
     }},
    {311, [](QE& f, const ReportRun& r) {
         // The test is on the record found, not on the id, so an event whose address id leads to
         // no record is listed too.
         f.filteredList(
             r.index, GLOBALEVENT, [&f](PA& e) { return f.rec(e.fwdiid) == nullptr; }, f.lineWriter());
     }},
    {312, [](QE& f, const ReportRun& r) {
         f.filteredList(
             r.index, GLOBALEVENT, [](PA& e) { return idCount(evididOf(e)) == 0; }, f.lineWriter());
     }},
    {355, [](QE& f, const ReportRun& r) {
         f.groupedList(r.index, PRIVATEEVENT, PA::getEventTypeList(), [](PA& e) { return e.type2; });
     }},
    {356, [](QE& f, const ReportRun& r) {
         f.groupedList(r.index, PRIVATEEVENT, PA::getEventRoleList(), [](PA& e) { return e.type3; });
     }},
    {359, [](QE& f, const ReportRun& r) {
         // Selects private events whose global event cannot be found, and hands them to
         // firstOwnerLine instead of this family's own line writer.
         f.filteredList(
             r.index, PRIVATEEVENT, [&f](PA& e) { return f.rec(e.fwdiid) == nullptr; },
             [&f](PA& e) { f.firstOwnerLine(e); });
     }},
    {382, Selected::personOrCouple, [](QE& f, const ReportRun& r) {
         // r.current is dereferenced at once, so it must point to a record. The two slot constants
         // name where a person and a couple keep their private events.
         f.selectedSummary(
             r.index, *r.current, rec::person::slot::PRIVATE_EVENTS, rec::couple::slot::PRIVATE_EVENTS,
             [&f](PA& p) { f.privateRefersLine(p, " Private Event: "); }, [&f](PA& g) { f.globalEvent1(g); },
             "Number of Global Events listed:  ");
         // Set after the summary so that this value stands at the end of the run; with an id width
         // of 5 it is 7.
         f.sorta = idlen() + 2;
     }},
    // Held in reserve: no catalogue name offers it.
    {383, Selected::person, [](QE& f, const ReportRun& r) {
         f.header(r.index, false);
         f.footer();
     }},
};
// clang-format on

QE::QE(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, eventKnobs()) {}

}  // namespace stirpola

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

ReportTexts::Knobs eventKnobs() {
    ReportTexts::Knobs k;
    k.unknownNumberLine = false;
    return k;
}

}  // namespace

QE::QE(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), eventKnobs()) {}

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

CharArray QE::getEventAddr(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    buf.reset();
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

void QE::produce(int number, int index, PA* current) {
    Writer line = [this](PA& e) { event1(e); };
    switch (number) {
        case 301:
            summaryList(index, GLOBALEVENT, line);
            return;
        case 302:
            // Each block opens with its own empty line.
            refbyList(
                index, GLOBALEVENT, [this](PA& e) { eventRefby1(e); }, false);
            return;
        case 303:
            unreferencedList(index, GLOBALEVENT, line);
            return;
        case 305:
            groupedList(index, GLOBALEVENT, PA::getEventTypeList(), [](PA& e) { return e.type2; });
            return;
        case 306:
            groupedList(index, GLOBALEVENT, PA::getExclusiveList(), [](PA& e) { return e.type4; });
            return;
        case 309:
            filteredList(
                index, GLOBALEVENT, [](PA&) { return false; }, line);
            return;
        case 311:
            filteredList(
                index, GLOBALEVENT, [this](PA& e) { return rec(e.fwdiid) == nullptr; }, line);
            return;
        case 312:
            filteredList(
                index, GLOBALEVENT, [](PA& e) { return idCount(evididOf(e)) == 0; }, line);
            return;
        case 355:
            groupedList(index, PRIVATEEVENT, PA::getEventTypeList(), [](PA& e) { return e.type2; });
            return;
        case 356:
            groupedList(index, PRIVATEEVENT, PA::getEventRoleList(), [](PA& e) { return e.type3; });
            return;
        case 359:
            filteredList(
                index, PRIVATEEVENT, [this](PA& e) { return rec(e.fwdiid) == nullptr; },
                [this](PA& e) { firstOwnerLine(e); });
            return;
        case 382:
            if (!checkPersonOrCouple(current)) return;
            selectedSummary(
                index, *current, rec::person::slot::PRIVATE_EVENTS, rec::couple::slot::PRIVATE_EVENTS,
                [this](PA& p) { privateRefersLine(p, " Private Event: "); },
                [this](PA& g) { globalEvent1(g); }, "Number of Global Events listed:  ");
            sorta = idlen() + 2;
            return;
        case 383:
            if (checkSelected(current, PERSON, "No individual currently selected",
                              "Selected record is not of PERSON type")) {
                header(index, false);
                footer();
            }
            return;
        default:
            unknownReport(index);
    }
}

}  // namespace stirpola

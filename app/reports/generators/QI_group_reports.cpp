// app/reports/generators/QI_group_reports.cpp - QI's catalogue and the group reports.
#include "app/reports/generators/QI_group_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::Ref;
using vexomir::String;

// Offers the group catalogue and supplies the bodies that list global groups, private groups
// without a global one, and the groups of a selected person or couple. The bodies pass writers to
// the list routines of ReportTexts, and most writers here build a line in the shared buffer bz and
// end it with addLine. groupRefby1 differs: it lets refby1 do the writing and only appends to the
// text in progress.
const BE& QI::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(16, 16);
        for (const char* name :
             {"RPT701 All Global Groups Summary List", "RPT702 All Global Groups Referenced-By List",
              "RPT703 All Global Groups Unreferenced List", "?PT705 Global Groups by Type",
              "?PT706 Global Groups by Evidence Confidence Score", "RPT707 Global Groups by Exclusive Status",
              "?PT72x Global Groups with Unset List Values", "RPT720 Global Groups with No Evidence Records",
              "?PT751 All Private Groups Summary List", "?PT752 All Private Groups Referenced-By List",
              "?PT753 All Private Groups Unreferenced List",
              "?PT754 Private Groups by Evidence Confidence Score",
              "RPT760 Private Groups with no Global Group", "?PT7xx All Global Groups Detail List",
              "RPT780 Selected Person/Couple Summary Group Details", "?PT7xx Selected Group Full Details"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Reads the user fields of a global group, so it must not be given a private one. The label has to
// bring its own trailing blank: "Name: " with the name Emigrants and an empty purpose gives "Name:
// Emigrants Purpose: (none supplied)" after the id.
void QI::nameAndPurpose(PA& g, const char* label) {
    bz.reset();
    padId(bz, g.iid);
    bz.b().a(label);
    textOrNone(bz, userField(g, rec::globalgroup::user::NAME));
    bz.a(" Purpose: ");
    textOrNone(bz, userField(g, rec::globalgroup::user::PURPOSE));
    addLine(bz);
}

void QI::group1(PA& g) {
    nameAndPurpose(g, "Name: ");
}

void QI::globalGroup1(PA& g) {
    nameAndPurpose(g, "Global Group: ");
}

// Prints the stored id without looking the global group up, so a link to a missing group still
// shows its number.
void QI::privateGroup1(PA& p) {
    bz.reset();
    padId(bz, p.iid);
    bz.a(" Private Group refers to ");
    plainId(bz, p.fwdiid);
    addLine(bz);
}

void QI::groupRefby1(PA& g) {
    // The callback must neither reset bz nor call addLine, because its text continues what refby1
    // has begun for that referrer.
    refby1(g, [this](PA& f) {
        if (!PA::isPrivate(f.type)) return;
        bz.b2().a("from ");
        if (PA* holder = rec(firstReferrer(f))) {
            bz.a(PA::getRecordTypeName(holder->type)).b();
            plainId(bz, holder->iid);
        } else {
            bz.a("???");
        }
    });
}

// The groups family's reports by number.
// clang-format off
const ReportBody<QI> QI::REPORTS[] = {
    {701, [](QI& f, const ReportRun& r) {
         f.summaryList(r.index, GLOBALGROUP, [&f](PA& g) { f.group1(g); });
     }},
    {702, [](QI& f, const ReportRun& r) {
         f.refbyList(r.index, GLOBALGROUP, [&f](PA& g) { f.groupRefby1(g); });
     }},
    {703, [](QI& f, const ReportRun& r) {
         f.unreferencedList(r.index, GLOBALGROUP, [&f](PA& g) { f.idText(g); });
     }},
    {707, [](QI& f, const ReportRun& r) {
         f.groupedList(r.index, GLOBALGROUP, PA::getExclusiveList(), [](PA& g) { return g.type4; });
     }},
    {720, [](QI& f, const ReportRun& r) {
         // Counts the stored evidence ids without resolving them, so a group whose one id leads to
         // no record is not listed.
         f.filteredList(
             r.index, GLOBALGROUP, [](PA& g) { return idCount(evididOf(g)) == 0; },
             [&f](PA& g) { f.group1(g); });
     }},
    {760, [](QI& f, const ReportRun& r) {
         // Here the link is resolved, unlike the count in report 720: an unset id and one whose
         // global group is gone both qualify.
         f.filteredList(
             r.index, PRIVATEGROUP, [&f](PA& p) { return f.rec(p.fwdiid) == nullptr; },
             [&f](PA& p) { f.firstOwnerLine(p); });
     }},
    {780, Selected::personOrCouple, [](QI& f, const ReportRun& r) {
         // Persons and couples keep their private groups in different slots, so both are passed
         // along. The first writer is for the private group, the second for the global group it
         // refers to.
         f.selectedSummary(
             r.index, *r.current, rec::person::slot::PRIVATE_GROUPS, rec::couple::slot::PRIVATE_GROUPS,
             [&f](PA& p) { f.privateGroup1(p); }, [&f](PA& g) { f.globalGroup1(g); },
             "Number of Global Groups listed:  ");
     }},
};
// clang-format on

QI::QI(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, Knobs{}) {}

}  // namespace stirpola

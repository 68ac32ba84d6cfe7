// app/reports/generators/QH_archive_reports.cpp - QH's catalogue and the archive reports.
#include "app/reports/generators/QH_archive_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::Ref;

// Offers the archive catalogue and supplies the bodies of its reports, which hand a record type, a
// filter or code picker and a writer to the list routines of ReportTexts. Archive lines come from
// archive1, and arcRef3 writes those for a selected person or couple by following evidence links
// to an archive. Both build their text in the shared buffer bz, which they reset before each line
// and pass on with addLine.
const BE& QH::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(12, 12);
        // The names that begin with "?" have no row in REPORTS; the others carry the number of
        // their row.
        for (const char* name :
             {"RPT601 All Archives Summary List", "RPT602 All Archives Referenced-By List",
              "RPT603 All Archives Unreferenced List", "RPT605 Archives by Operator Type",
              "?PT60x Archives by Access Type", "RPT606 Archives by Exclusive Status",
              "?PT6xx Archives with Unset List Values", "RPT610 Archives with No Address Record",
              "?PT6xx All Archives Detail List", "RPT630 Archives Referenced by Selected Person/Couple",
              "?PT649 Selected Archive Full Details", "?PT658 Evidences with Selected Archive in Common"})
            radd(list, name);
        return list;
    }();
    return r;
}

void QH::archive1(PA& a) {
    bz.reset();
    padId(bz, a.iid);
    bz.a(" Name: ");
    textOrNone(bz, userField(a, rec::archive::user::NAME));
    bz.a("  Description: ");
    textOrNone(bz, userField(a, rec::archive::user::DESCRIPTION));
    addLine(bz);
}

// Complements QG's evidRef3: global evidence whose archive resolves is listed here, the rest
// there. If ids 3 and 4 lead through different global records to archive 50 and id 5 to evidence
// without an archive, two lines for 50 are written and 2 is returned.
int QH::arcRef3(PA& owner, const BB* evidence) {
    int n = 0;
    for (int i = 0; i < idCount(evidence); i++) {
        PA* p = rec(evidence->get(i));
        PA* g = p ? rec(p->fwdiid) : nullptr;
        PA* a = g ? rec(g->fwdiid) : nullptr;
        // A non-null a implies that g and p were found as well, so this one test covers the
        // dereferences of all three below.
        if (!a) continue;
        bz.reset();
        padId(bz, a->iid);
        bz.b();
        textOrNone(bz, userField(*a, rec::MAIN_TEXT));
        bz.a("  Gl Evidence ");
        plainId(bz, g->iid);
        citedBy(bz, *p, owner);
        addLine(bz);
        n++;
    }
    return n;
}

// The archives family's reports by number.
// clang-format off
const ReportBody<QH> QH::REPORTS[] = {
    {601, [](QH& f, const ReportRun& r) { f.summaryList(r.index, ARCHIVE, [&f](PA& a) { f.archive1(a); }); }},
    {602, [](QH& f, const ReportRun& r) { f.refbyList(r.index, ARCHIVE, [&f](PA& a) { f.refby1(a); }); }},
    {603, [](QH& f, const ReportRun& r) {
         f.unreferencedList(r.index, ARCHIVE, [&f](PA& a) { f.idText(a); });
     }},
    {605, [](QH& f, const ReportRun& r) {
         Grouping byOperator;
         byOperator.suffix = ":";
         byOperator.gap = true;
         // Replaces the default line under the headings with archive1, so this grouping shows name
         // and description; report 606 keeps the default.
         byOperator.writer = [&f](PA& a) { f.archive1(a); };
         f.groupedList(
             r.index, ARCHIVE, PA::getArchiveOperatorTypeList(), [](PA& a) { return a.type2; }, byOperator);
     }},
    {606, [](QH& f, const ReportRun& r) {
         f.groupedList(r.index, ARCHIVE, PA::getExclusiveList(), [](PA& a) { return a.type4; });
     }},
    {610, [](QH& f, const ReportRun& r) {
         // In an archive record fwdiid links to the address record. An id that resolves to nothing
         // counts as no address, just like an unset one.
         f.filteredList(
             r.index, ARCHIVE, [&f](PA& a) { return f.rec(a.fwdiid) == nullptr; },
             [&f](PA& a) { f.archive1(a); });
     }},
    {630, Selected::personOrCouple, [](QH& f, const ReportRun& r) {
         f.linkSections(r.index, *r.current,
                        [&f](PA& owner, const BB* evidence) { return f.arcRef3(owner, evidence); });
     }},
};
// clang-format on

QH::QH(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, Knobs{}) {}

}  // namespace stirpola

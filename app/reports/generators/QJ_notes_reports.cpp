// app/reports/generators/QJ_notes_reports.cpp - QJ's catalogue and the notes record reports.
#include "app/reports/generators/QJ_notes_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::Ref;

namespace {

// Provides the notes catalogue, the line writer notes1 and three report bodies that run over all
// notes records through the list routines of ReportTexts. The settings made here reach the base
// class in the constructor and so apply to every report of the family.
ReportTexts::Knobs notesKnobs() {
    ReportTexts::Knobs k;
    // Titles have no length limit here, so the line buffer has to grow; the default settings, used
    // by the evidence, archive and group families, work with 1024 characters.
    k.growable = true;
    return k;
}

}  // namespace

const BE& QJ::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(6, 6);
        // Only the three "RPT" names have a row in REPORTS, tied to it by their number.
        for (const char* name :
             {"RPT801 All Notes Records Summary List", "RPT802 All Notes Records Referenced-By List",
              "RPT803 All Notes Records Unreferenced List",
              "?PT8xx Exclusive Notes Records by Exclusive Status", "?PT8xx All Notes Records Detail List",
              "?PT8xx Selected Notes Record Full Details"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Writes the lines of report 801 alone; 802 and 803 use the base writers refby1 and idText.
void QJ::notes1(PA& n) {
    vexomir::CharArray t = userField(n, rec::notesrecord::user::TITLE);
    bz.reset();
    padId(bz, n.iid);
    bz.a(" Description: ");
    textOrNone(bz, t);
    addLine(bz);
}

// The notes records family's reports by number.
// clang-format off
const ReportBody<QJ> QJ::REPORTS[] = {
    {801, [](QJ& f, const ReportRun& r) {
         f.summaryList(r.index, NOTESRECORD, [&f](PA& n) { f.notes1(n); });
     }},
    {802, [](QJ& f, const ReportRun& r) { f.refbyList(r.index, NOTESRECORD, [&f](PA& n) { f.refby1(n); }); }},
    {803, [](QJ& f, const ReportRun& r) {
         f.unreferencedList(r.index, NOTESRECORD, [&f](PA& n) { f.idText(n); });
     }},
};
// clang-format on

QJ::QJ(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, notesKnobs()) {}

}  // namespace stirpola

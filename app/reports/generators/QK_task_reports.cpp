// app/reports/generators/QK_task_reports.cpp - QK's catalogue and the task reports.
#include "app/reports/generators/QK_task_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::Ref;
using vexomir::String;

namespace {

// Provides the task catalogue and its four reports, three of them standard lists of ReportTexts
// and one, byStatus, that lays out its own sections. Both task1 and byStatus write through the
// shared buffer bz, and the settings made here make the line buffers growable for the whole
// family.
ReportTexts::Knobs taskKnobs() {
    ReportTexts::Knobs k;
    k.growable = true;
    return k;
}

}  // namespace

const BE& QK::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(6, 6);
        for (const char* name : {"RPT901 All Tasks Summary List", "RPT902 All Tasks Referenced-By List",
                                 "RPT903 All Tasks Unreferenced List", "RPT910 All Tasks By Status",
                                 "?PT9xx All Tasks Detail List", "?PT9xx Selected Task Record Full Details"})
            radd(list, name);
        return list;
    }();
    return r;
}

// Used by the summary report 901 and, once per task, by the sections of byStatus.
void QK::task1(PA& t) {
    vexomir::CharArray d = userField(t, rec::task::user::DESCRIPTION);
    bz.reset();
    padId(bz, t.iid);
    bz.a(" Description: ");
    textOrNone(bz, d);
    addLine(bz);
}

// The tasks family's reports by number.
// clang-format off
const ReportBody<QK> QK::REPORTS[] = {
    {901, [](QK& f, const ReportRun& r) { f.summaryList(r.index, TASK, [&f](PA& t) { f.task1(t); }); }},
    {902, [](QK& f, const ReportRun& r) { f.refbyList(r.index, TASK, [&f](PA& t) { f.refby1(t); }); }},
    {903, [](QK& f, const ReportRun& r) { f.unreferencedList(r.index, TASK, [&f](PA& t) { f.idText(t); }); }},
    {910, [](QK& f, const ReportRun& r) { f.byStatus(r.index); }},
};
// clang-format on

QK::QK(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), REPORTS, taskKnobs()) {}

void QK::byStatus(int index) {
    header(index);
    // Pending (not started, not finished), started (not finished), finished (started too); a
    // task finished but never started, or with other flag values, is in no section.
    int n = 0;
    // The 4 stands for the codes 0 to 3. Code 0 collects the tasks that fit no section and is
    // never read below. A task with type3 1 and type4 0 gets code 2 and so appears in sections[2],
    // under titles[1], "Started Tasks:".
    auto sections = groupByCode(TASK, 4, [&n](PA& t) {
        n++;
        if (t.type3 == 0 && t.type4 == 0) return 1;
        if (t.type3 == 1 && t.type4 == 0) return 2;
        if (t.type3 == 1 && t.type4 == 1) return 3;
        return 0;
    });
    // The order must follow the codes 1, 2 and 3 returned above, as titles[s] heads sections[s +
    // 1].
    const char* titles[] = {"Pending Tasks:", "Started Tasks:", "Finished Tasks:"};
    for (int s = 0; s < 3; s++) {
        v->add(String(titles[s]));
        for (int id : sections[static_cast<size_t>(s + 1)])
            if (PA* t = rec(id)) task1(*t);
        // An empty section keeps its heading and gets this line, so the report has three sections
        // whatever the data.
        if (sections[static_cast<size_t>(s + 1)].empty()) v->add(String("(none found)"));
        addEmpty();
    }
    // task1 writes through the same buffer, so the closing line has to start from a reset.
    bz.reset();
    bz.a("Number listed:  ").a(n);
    addLine(bz);
    footer();
}

}  // namespace stirpola

// app/reports/generators/QJ_notes_reports.cpp - QJ's catalogue and the notes record reports.
#include "app/reports/generators/QJ_notes_reports.h"

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::BE;
using vexomir::Ref;

namespace {

ReportTexts::Knobs notesKnobs() {
    ReportTexts::Knobs k;
    k.growable = true;
    return k;
}

}  // namespace

QJ::QJ(Ref<vexomir::BH> lines) : ReportTexts(std::move(lines), notesKnobs()) {}

const BE& QJ::getReportList() const {
    static const BE& r = []() -> const BE& {
        static BE list(6, 6);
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

void QJ::notes1(PA& n) {
    vexomir::CharArray t = userField(n, rec::notesrecord::user::TITLE);
    bz.reset();
    padId(bz, n.iid);
    bz.a(" Description: ");
    textOrNone(bz, t);
    addLine(bz);
}

void QJ::produce(int number, int index, PA* /*current*/) {
    switch (number) {
        case 801:
            summaryList(index, NOTESRECORD, [this](PA& n) { notes1(n); });
            return;
        case 802:
            refbyList(index, NOTESRECORD, [this](PA& n) { refby1(n); });
            return;
        case 803:
            unreferencedList(index, NOTESRECORD, [this](PA& n) { idText(n); });
            return;
        default:
            unknownReport(index);
    }
}

}  // namespace stirpola

// app/reports/generators/QJ_notes_reports.h - QJ, the report generator of the Notes Records family (RPT8xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Notes Records family: the three standard whole-file lists over the notes records
/// (summary, referenced-by, unreferenced). No report looks at the current record. Lines are
/// built in growable buffers, so a very long title is written whole. Ownership and threads as
/// ReportFrame.
class QJ : public ReportTexts {
public:
    explicit QJ(vexomir::Ref<vexomir::BH> lines);
    /// The 3 offered names of the 6-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] Description: " + the title, or "(none supplied)".
    void notes1(PA& n);

private:
    static const ReportBody<QJ> REPORTS[];
};

}  // namespace stirpola

// app/reports/generators/QK_task_reports.h - QK, the report generator of the Tasks family (RPT9xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Tasks family: all tasks with their descriptions, each with the records referring to it,
/// those nothing refers to, and all of them by progress (pending, started, finished). No
/// report looks at the current record. Lines are built in growable buffers, so a very long
/// description is written whole. Ownership and threads as ReportFrame.
class QK : public ReportTexts {
public:
    explicit QK(vexomir::Ref<vexomir::BH> lines);
    /// The 4 offered names of the 6-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] Description: " + the description, or "(none supplied)".
    void task1(PA& t);

private:
    static const ReportBody<QK> REPORTS[];
    void byStatus(int index);
};

}  // namespace stirpola

// app/reports/generators/QH_archive_reports.h - QH, the report generator of the Archives family (RPT6xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Archives family: the standard whole-file lists over the archives, archives by operator
/// type and by exclusive status, those without an address record, and the archives the
/// selected person or couple reaches through its evidence (private evidence, global evidence,
/// archive). Lines are built in 1024-character buffers. Ownership and threads as ReportFrame.
class QH : public ReportTexts {
public:
    explicit QH(vexomir::Ref<vexomir::BH> lines);
    /// The 7 offered names of the 12-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] Name: " + name + "  Description: " + description ("(none supplied)" for empty).
    void archive1(PA& a);
    /// One line per evidence id of the owner whose chain reaches an archive:
    /// "[archive] name  Gl Evidence [g] Pr Evidence [p] <owner type> [owner]".
    int arcRef3(PA& owner, const vexomir::BB* evidence);

private:
    static const ReportBody<QH> REPORTS[];
};

}  // namespace stirpola

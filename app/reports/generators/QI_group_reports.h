// app/reports/generators/QI_group_reports.h - QI, the report generator of the Groups family (RPT7xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Groups family: the standard whole-file lists over the global groups, global groups by
/// exclusive status and those without evidence, private groups whose global group is missing,
/// and the group memberships of the selected person or couple. Lines are built in
/// 1024-character buffers. Ownership and threads as ReportFrame.
class QI : public ReportTexts {
public:
    explicit QI(vexomir::Ref<vexomir::BH> lines);
    /// The 7 offered names of the 16-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] Name: " + name + " Purpose: " + purpose ("(none supplied)" for an empty one).
    void group1(PA& g);
    /// "[id] Global Group: " + name + " Purpose: " + purpose.
    void globalGroup1(PA& g);
    /// "[id] Private Group refers to [global id]".
    void privateGroup1(PA& p);
    /// The referenced-by block; a private referrer adds "  from " + its holder or "???".
    void groupRefby1(PA& g);

private:
    static const ReportBody<QI> REPORTS[];
    void nameAndPurpose(PA& g, const char* label);
};

}  // namespace stirpola

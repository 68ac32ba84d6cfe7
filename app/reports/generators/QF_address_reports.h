// app/reports/generators/QF_address_reports.h - QF, the report generator of the Addresses family (RPT4xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Addresses family: the global addresses with the standard lists, by category,
/// exclusive status and completeness, without evidence; private addresses without a global
/// address; the addresses of the selected person or couple. A report number without a body
/// gives the empty list. Lines are built in 1024-character buffers. Ownership and threads as
/// ReportFrame.
class QF : public ReportTexts {
public:
    explicit QF(vexomir::Ref<vexomir::BH> lines);
    /// The 9 offered names of the 22-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] ADDRESS=lines, joined PLAC=placeSHORTFORM=short form" (parts left out when empty).
    void address1(PA& a);
    /// As address1 with "Global Address: " after the id.
    void globalAddress1(PA& a);
    /// A global address's referenced-by block, opened by an empty line.
    void addressRefby1(PA& a);

private:
    Writer lineWriter() {
        return [this](PA& a) { address1(a); };
    }
    static const ReportBody<QF> REPORTS[];
    void addressLine(PA& a, const char* label);
};

}  // namespace stirpola

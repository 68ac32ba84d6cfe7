// app/reports/generators/QE_event_reports.h - QE, the report generator of the Events family (RPT3xx).
#pragma once

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Events family: the global events with the standard lists, by type and exclusive
/// status, without an address or evidence; private events by type and role and those without
/// a global event; the events of the selected person or couple. A report number without a
/// body gives the empty list. Lines are built in 1024-character buffers. Ownership and
/// threads as ReportFrame.
class QE : public ReportTexts {
public:
    explicit QE(vexomir::Ref<vexomir::BH> lines);
    /// The 11 offered names of the 19-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] " + description or "(none") + " " + the event's address text.
    void event1(PA& e);
    /// "[id] Global Event: " + description or "(no description)" + " " + address text.
    void globalEvent1(PA& e);
    /// A global event's referenced-by block, opened by an empty line; private referrers list
    /// their owners.
    void eventRefby1(PA& e);
    /// "  " + the place (or last address line) of the event's global address; empty when the
    /// event has no global address.
    vexomir::CharArray getEventAddr(int id, vexomir::BZ& buf);

private:
    Writer lineWriter() {
        return [this](PA& e) { event1(e); };
    }
    static const ReportBody<QE> REPORTS[];
};

}  // namespace stirpola

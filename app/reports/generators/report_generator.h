// app/reports/generators/report_generator.h - ReportGenerator, the one interface of every report family's
// generator.
#pragma once

#include <vector>

#include "app/model/PC_record_constants.h"
#include "app/reports/generators/report_entry.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

class PA;
class PL;

/// What the report window (and the command-line harness) asks of each of the ten report
/// families: the file-level family (RPT0xx), persons (QC, RPT1xx), couples, events, addresses,
/// evidence and computer files, archives, groups, notes records and tasks (RPT2xx .. RPT9xx).
/// Every family derives from ReportFrame, which implements all of this except the catalogue
/// and the report bodies; the window holds the generators through this interface and drives
/// them all the same way.
///
/// Ownership: the window makes one generator per family and keeps it for its own life. All
/// generators of a window share one line list, given to their constructors; a run empties it
/// and writes the report into it, and the list returned by getReport is that shared list.
/// Threads: event thread only, one call at a time; nothing is locked.
class ReportGenerator : public PC {
public:
    virtual ~ReportGenerator() = default;

    /// Binds the generator to a record store. Null binds it to an empty store of its own, so a
    /// report never meets a missing store. The generator keeps the store alive.
    virtual void setFile(vexomir::Ref<PL> store) = 0;
    /// The family's catalogue of offered names ("RPT" + three digits + a blank + a title), in
    /// the order the window shows them: the same list object on every call, never changed.
    virtual const vexomir::BE& getReportList() const = 0;
    /// The family's offered reports as rows: one per catalogue name, in catalogue order (family
    /// -1: the generator does not know its tab), made once.
    virtual const std::vector<ReportEntry>& entries() const = 0;
    /// Runs the offered report at `index` with `current` (the navigator's current record, may be
    /// null) and returns the shared line list holding it. An index outside the catalogue gives
    /// the empty list. `ids` (the window's recently current ids, may be null) is not read.
    /// Failures (a code that is not a number, memory) pass to the caller; the lines written so
    /// far stay in the list but are not a report.
    virtual vexomir::Ref<vexomir::BH> getReport(int index, PA* current, const vexomir::BE* ids) = 0;
    /// Whether the report just produced may be sorted by the window (rows 3 .. size-5).
    virtual bool isSortable() const = 0;
    /// Column at which the sort key of each data line starts; -1 when there is none.
    virtual int getSortStartCol() const = 0;

    /// The shared line list, its number of lines, and its emptying (which also forgets the
    /// generator's report name).
    virtual vexomir::Ref<vexomir::BH> getPreviousReport() const = 0;
    virtual int getPreviousReportLength() const = 0;
    virtual void clearPreviousReport() = 0;
    /// The first six characters of the generator's report name (all of it when shorter).
    virtual vexomir::String getPreviousReportName() const = 0;
};

}  // namespace stirpola

// app/reports/generators/report_table.h - ReportRun, ReportBody and ReportTable: a report family's table
// from report number to the body that writes the report.
#pragma once

#include <cstddef>

#include "app/reports/generators/report_entry.h"

namespace stirpola {

class PA;
class ReportFrame;

/// What a report body is given: the report number (read from the catalogue name), the name's
/// index in the catalogue (for the header) and the selected record (null for none).
struct ReportRun {
    int number;
    int index;
    PA* current;
};

/// One row of a family's dispatch table: the reports numbered `first` to `last`, about the
/// `selected` record, are written by `write`, a plain function over the family (a lambda
/// without captures, written where the family's own members are in reach: the initializer of
/// a static member of the family), and laid out by `layout` (an index card, CSV; A4 pages by
/// default).
template <class Family>
struct ReportBody {
    using Write = void (*)(Family& family, const ReportRun& run);
    constexpr ReportBody(int number, Write body) : ReportBody(number, number, Selected::none, body) {}
    constexpr ReportBody(int from, int to, Write body) : ReportBody(from, to, Selected::none, body) {}
    constexpr ReportBody(int number, Selected about, Write body) : ReportBody(number, number, about, body) {}
    constexpr ReportBody(int from, int to, Selected about, Write body)
        : first(from), last(to), selected(about), write(body) {}
    constexpr ReportBody(int number, Selected about, ReportLayout how, Write body)
        : first(number), last(number), selected(about), layout(how), write(body) {}
    int first;
    int last;
    Selected selected;
    ReportLayout layout;
    Write write;
};

/// A family's dispatch table as the run frame reads it: a view of the family's static array of
/// ReportBody rows. The first row whose numbers hold the report number writes the report, once
/// the frame's check of the selected record has passed.
///
/// The frame hands its own family to write(); a family gives its frame only a table of its own
/// rows (ReportBody<itself>), which makes the frame's family the rows' family. Ownership: the
/// rows are static and outlive every table. Threads: as ReportGenerator.
class ReportTable {
public:
    template <class Family, std::size_t N>
    constexpr ReportTable(const ReportBody<Family> (&rows)[N])
        : rows_(rows), count_(N), run_(&runRow<Family>), describe_(&describeRow<Family>) {}

    /// Writes the report of `run.number` with `family`'s row (or the refusal lines of the
    /// selected-record check); false when no row holds the number.
    bool write(ReportFrame& family, const ReportRun& run) const { return run_(rows_, count_, family, run); }
    /// The record the report of `number` is about and its layout, from the row that writes it
    /// (none and A4 pages when no row holds the number).
    void describe(int number, Selected& about, ReportLayout& layout) const {
        describe_(rows_, count_, number, about, layout);
    }

private:
    template <class Family>
    static void describeRow(const void* rows, std::size_t count, int number, Selected& about, ReportLayout& layout) {
        const auto* row = static_cast<const ReportBody<Family>*>(rows);
        for (std::size_t i = 0; i < count; i++) {
            if (number < row[i].first || number > row[i].last) continue;
            about = row[i].selected;
            layout = row[i].layout;
            return;
        }
        about = Selected::none;
        layout = ReportLayout{};
    }

    template <class Family>
    static bool runRow(const void* rows, std::size_t count, ReportFrame& family, const ReportRun& run) {
        const auto* row = static_cast<const ReportBody<Family>*>(rows);
        for (std::size_t i = 0; i < count; i++) {
            if (run.number < row[i].first || run.number > row[i].last) continue;
            Family& f = static_cast<Family&>(family);
            if (f.checkSelected(run.current, row[i].selected)) row[i].write(f, run);
            return true;
        }
        return false;
    }

    const void* rows_;
    std::size_t count_;
    bool (*run_)(const void* rows, std::size_t count, ReportFrame& family, const ReportRun& run);
    void (*describe_)(const void* rows, std::size_t count, int number, Selected& about, ReportLayout& layout);
};

}  // namespace stirpola

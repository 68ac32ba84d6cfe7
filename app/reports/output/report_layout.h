// app/reports/output/report_layout.h - what the page count, the PDF output and the printout of a report
// share: the page count text, the fitting of lines to a page width and the filling of
// cards.
#pragma once
#include <chrono>
#include <vector>

#include "app/model/load_report.h"
#include "app/reports/generators/report_entry.h"
#include "platform/gfx/font_metrics.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// The page count of `shown` lines: the lines less the header lines, in pages of `perPage`
/// lines, a part page counting whole (a negative remainder counts as one page): "(1 Page)",
/// "(0 Pages)", "(3 Pages)". The report's entry gives the lines a page and the header lines
/// (ReportEntry::linesPerPage, headerLines).
vexomir::String pageCountText(int shown, int perPage, int header);

/// Fits report lines to a text width and fills index cards, for the PDF output and the
/// printout, by one set of rules:
/// - checkLineLength splits every line but the last that is wider than the width: at the last
///   blank that leaves a prefix narrower than the width (the head keeps one character more than
///   that prefix), else inside the word. The rest (which begins with the blank it broke at) goes
///   on a new line after it, indented with blanks so that it ends at the right edge when it fits
///   there; that line is examined next. A head always holds a character other than a blank (else
///   the break is made inside the text) and an indent is given only to a rest that fits behind
///   it, so every round either ends a line or leaves a shorter one: the splitting ends for any
///   input, in time proportional to the characters split. The last line, when it begins with
///   "Data" and is too wide, keeps its text up to a "..." and the last 15 characters after it.
/// - checkLineCount, for an index card, inserts blank lines before the last two lines (the
///   card's closing lines) until the count is a whole number of cards.
/// Neither changes the list passed in: the first change replaces it by a copy (sharing the line
/// arrays), made once per fitter. Widths are the metrics' own character advances summed, so a
/// fitter measures exactly as the surface it lays out for (the PDF writer's Times-Roman, the
/// printer's font). One thread; a fitter serves one output.
class LineFitter {
public:
    explicit LineFitter(vexomir::FontMetrics metrics) : metrics_(std::move(metrics)) {}

    vexomir::Ref<vexomir::BH> checkLineLength(const vexomir::Ref<vexomir::BH>& lines, int width);
    vexomir::Ref<vexomir::BH> checkLineCount(const vexomir::Ref<vexomir::BH>& lines, int perCard, Card card);
    /// True once a change replaced the caller's list by a copy.
    bool copied() const { return copied_; }

private:
    void copy(vexomir::Ref<vexomir::BH>& lines);
    /// widths_[k] = width of the first k characters of `line`.
    void measure(const vexomir::CharArray& line);
    int indentFor(int room);

    vexomir::FontMetrics metrics_;
    bool copied_ = false;
    std::vector<int> widths_;
    std::vector<int> blankw_;  // blankw_[j] = width of j + 1 blanks, made at the first split
};

/// A report's line list holding a load report's lines, the lines of one text sharing one array
/// (a large file's load report repeats a few texts many times). Empty for null.
/// loadReportLinesPart with no end.
vexomir::Ref<vexomir::BH> loadReportLines(const LoadReport* report);

/// A load report's line list being made a run of lines at a time (loadReportLinesPart).
struct LoadReportLinesFill {
    const LoadReport* report = nullptr;
    vexomir::Ref<vexomir::BH> rows;  ///< made at the first call, with room for every line
    /// The array the lines of each of the report's texts share, by its text number (null until
    /// its first line); let go once the list is whole.
    std::vector<vexomir::CharArray> texts;
    int next = 0;
};
/// Adds f.report's lines to f.rows until `until` (one run at least), so that the window can
/// paint between; true once every line is in (the list loadReportLines makes). The list's line
/// array is made at the first call as long as the report. The report must not change until
/// then.
bool loadReportLinesPart(LoadReportLinesFill& f, std::chrono::steady_clock::time_point until);

/// Line `i` of the list, or an empty array past its end (a report shorter than its header).
vexomir::CharArray lineOrEmpty(const vexomir::BH& lines, int i);

}  // namespace stirpola

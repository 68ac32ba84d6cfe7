// app/reports/output/report_pdf.h - ReportPdf: a report's lines laid out on pages and written as a PDF 1.3
// file.
#pragma once
#include "app/reports/generators/report_entry.h"
#include "app/reports/pdf/SA_pdf_writer.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// Lays a report's lines out on pages and writes them through the PDF writer SA: A4 pages in
/// drawing units of 1/144 inch (1190 x 1683, margins left 100, right 72, top 36, bottom 48) or,
/// for the six index-card reports, cards of 5 x 3, 6 x 4 or 8 x 5 inches with 36 all round. Text
/// is Times-Roman of 10 points on lines 1/6 inch apart, measured with the writer's own
/// Times-Roman widths (never a screen font), so lines are split where they would pass the
/// margin (LineFitter). With the header flag, lines 0 and 1 head every page ("Page n of N" from
/// the middle of the page, the title at the left, the "Date Produced:  ..." part ending at the
/// right margin, line 1 below them) and blank lines become rules across the text width;
/// without it every line is body text. The report window's "Write PDF..." and the command-line
/// harness both write through it.
///
/// Never changes the caller's list. A list shorter than its two header lines reads the missing
/// ones as empty, and a report with nothing after its header still gives one page, "Page 1 of
/// 1". Threads: one call at a time on any one thread (the report window calls it on the event
/// thread). Failures: IOError when the file cannot be created, SA's RuntimeError when it cannot
/// be written; in both cases no file (and no part of one) is left under the name.
struct ReportPdf {
    /// Writes the file at `path`, replacing one there once the new file is complete. `card`
    /// chooses the page size (an index card, or A4 for none); `notice` is given to the writer for its
    /// messages (may be null). Returns the number of pages written.
    static int write(const vexomir::String& path, const vexomir::Ref<vexomir::BH>& lines,
                     Card card, bool header, SA::Notice notice = nullptr);
};

}  // namespace stirpola

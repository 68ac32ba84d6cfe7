// app/reports/output/report_csv.h - ReportCsv: the persons of a person list written as a CSV file.
#pragma once
#include "platform/lang/lang_string.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// Writes the person lines of a list report ("[id] SURNAME, Other Names", from line 3 up to the
/// first blank line) as a CSV file in UTF-8 without a byte-order mark, each row ending with the
/// line separator: the heading "Id","Surname","Other Names", then per line the id (less its
/// brackets), the surname (less the comma after it; empty when the line has one blank only)
/// and the rest of the line, each field in double quotes with quotes inside doubled. The
/// report window's "Write CSV..." and the command-line harness both write through it.
///
/// The rows go to a new file beside the target, which replaces the target only once it is whole
/// and on disk (AtomicFileOutputStream): on any failure the file there before stays as it was.
/// A line without a blank, or one that begins with a blank, cannot be split: the writing stops
/// there with an ArgumentError naming the line. Other failures are IOError. Either message ends
/// with what became of the target: "The previous file is unchanged." or "No file was written."
/// A target that is not a plain file is never replaced (see WriteTarget): a device or a fifo is
/// written straight into ("Part of the file may have been written to it." after a failure), and a
/// folder, a read-only file or a name ending in "/" is refused with IOError, nothing written.
/// One call at a time.
struct ReportCsv {
    /// Writes the file at `path` (replacing one there when whole); returns the number of rows
    /// after the heading.
    static int write(const vexomir::String& path, const vexomir::BH& lines);
    /// The row of one person line (without the line separator); ArgumentError when it cannot
    /// be split.
    static vexomir::String row(const vexomir::CharArray& line);
};

}  // namespace stirpola

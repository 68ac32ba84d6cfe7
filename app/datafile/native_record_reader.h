// app/datafile/native_record_reader.h - splits a native data file's text into records of lines.
#pragma once
#include <cstdint>
#include <vector>

#include "app/datafile/native_lines.h"
#include "platform/io/text_reader.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// Hands out a native data file's records one at a time: a record is a line beginning "A" and
/// the lines after it up to the next line beginning "A". Lines end at LF, CR or CR LF; each is
/// trimmed of characters below 33 at both ends and empty lines are dropped. Lines are not cut:
/// whatever length the writer wrote comes back. Lines before the first "A" line belong to no
/// record and are dropped. The text is read in blocks straight into one record buffer that is
/// reused from record to record, so splitting makes no text per line. Owns its reader; one
/// thread.
class NativeRecordReader {
public:
    /// expectedChars: about how many characters the text holds, for getPerCent (0: unknown).
    NativeRecordReader(vexomir::Ref<vexomir::Reader> in, int64_t expectedChars);
    /// The next record's lines, or null once the text is exhausted; the lines stay valid until
    /// the next call. Reader failures pass on.
    const NativeLines* nextLines();
    /// The next record's lines as a new line list, or null once the text is exhausted.
    vexomir::Ref<vexomir::BP> next();
    bool eof() const { return eof_; }
    /// Characters read x 100 / characters expected, at most 100; 0 when nothing is expected.
    int getPerCent() const;
    /// Number of lines read so far.
    int getLineNumber() const { return lineNumber_; }
    /// Line number of the first line of the record last handed out.
    int getRecordLineNumber() const { return recordLine_; }
    void close();

private:
    /// The next non-empty trimmed line into `into`; false at the end.
    bool readLine(NativeLines& into);
    /// The next raw line (without its end), a view into the block or into partial_; false at the end.
    bool rawLine(std::u16string_view& line);
    bool fill();
    vexomir::Ref<vexomir::Reader> in_;
    vexomir::CharArray buf_;
    int pos_ = 0;
    int count_ = 0;
    bool skipLF_ = false;            // the last line ended at a CR: a LF next belongs to it
    std::vector<char16_t> partial_;  // a line that runs past the end of a block
    NativeLines record_;
    NativeLines pending_;  // the "A" line that starts the next record (at most one line)
    int pendingLine_ = 0;
    int recordLine_ = 0;
    int64_t expected_;
    int64_t read_ = 0;
    int lineNumber_ = 0;
    bool eof_ = false;
};

}  // namespace stirpola

// app/gedcom/RV_line_reader.h - cuts a GEDCOM or native data file into records of trimmed lines.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/io/byte_streams.h"
#include "platform/io/text_reader.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// Line reader of one file window. Reads its source through one buffer of fixed size and
/// delivers records: a GEDCOM record runs from one level-0 line to the next, a native record
/// from one line beginning with 'A' to the next. Lines are trimmed of the characters up to
/// U+0020 at both ends, except that a line followed by a CONC line keeps the spaces and tabs at
/// its end: the CONC line continues its text, and a split at a blank must not glue two words
/// (nor lose the blanks a text ends in, which older exports closed with an empty CONC line); a
/// line of the program's own export keeps them always (keepEndBlanks). Blank
/// lines are skipped, and LF, CR and CR LF all end a line, also when CR and LF arrive in
/// different fills.
///
/// Ownership: the reader owns the record list it returns from every record read and the line
/// arrays in it; both are reused by the next record read, so a caller copies what it keeps.
/// The reader holds the stream it is set on (shared) but never closes it.
/// One thread at a time (the loader thread of its window).
class RV {
public:
    // Character-set codes of a GEDCOM header's CHAR line (getGEDEncoding).
    static constexpr int DEFAULT = 0;
    static constexpr int ANSEL = 1;
    static constexpr int ANSI = 2;
    static constexpr int IBMPC = 3;
    static constexpr int ASCII = 4;
    static constexpr int UNICODE = 5;
    static constexpr int UTF8 = 6;
    static constexpr int MAC = 7;

    /// Lines are delivered whole up to the length of the reader's buffer (8192 by default, in
    /// ANSEL mode too); a longer line is cut there, counted and described in getCutLines().

    /// Buffer of 8192 elements.
    RV() : RV(8192) {}
    /// Buffer of `bufflen` elements, clamped to 16-16384.
    explicit RV(int bufflen);

    /// Sets the reader on a file in character mode; `path` only gives the file's length for the
    /// progress estimate (a missing file counts as empty). A leading byte-order mark is skipped.
    void setFile(const vexomir::String& path, vexomir::Ref<vexomir::Reader> isr);
    /// Sets the reader on a file in ANSEL mode: bytes are read and converted line by line.
    void setAnselFile(const vexomir::String& path, vexomir::Ref<vexomir::InputStream> is);

    /// The next GEDCOM record (character mode). The record read after eof() turned true
    /// delivers the last record, or an empty list.
    vexomir::BP& readGEDRecord();
    /// The next GEDCOM record (ANSEL mode).
    vexomir::BP& readAnselGEDRecord();
    /// The next native record (character mode).
    vexomir::BP& readStirRecord();

    /// With `keep`, every line keeps the spaces and tabs it ends in (the program's own GEDCOM
    /// export writes a text's blanks as they are held); without it (the default, and after every
    /// setFile) only a line followed by a CONC line keeps them. Holds from the next record read.
    void keepEndBlanks(bool keep) { keepEndBlanks_ = keep; }
    /// True once the source is exhausted, and before the reader is first set on a file.
    bool eof() const { return eof_; }
    /// Lines cut so far since the reader was set on the file (blank lines not counted).
    int getLineNumber() const { return linek_; }
    /// Progress estimate 0..about 100 (0 before the reader is set on a file).
    int getPerCent() const;
    int64_t getEstimatedBlocks() const { return nbuffers_; }
    int64_t getCurrentBlockNumber() const { return cbuffnum_; }
    /// Lines cut short since the reader was set on the file: longer than the buffer. The loader
    /// reports them; nothing is lost silently. The reading goes on behind a cut line.
    int getCutLineCount() const { return cutlines_; }
    /// One text per cut line, naming the record it is in and the line's start (its level and
    /// tag): "LINE CUT SHORT AT 8192 CHARACTERS IN \"0 @N1@ NOTE\": \"1 CONC abc...\"".
    const vexomir::BP& getCutLines() const { return cutnotes_; }

    /// Character-set code of a header record: DEFAULT when the record is empty or its first line
    /// does not begin with '0'; the code of the first level-1 CHAR line with a known value
    /// ("ANSEL", "ASCII", "UTF-8", "UNICODE", "ANSI", "IBMPC", any letter case); else ASCII.
    static int getGEDEncoding(const vexomir::BP& record);
    /// The upper-cased value of the header record's first level-1 CHAR line; empty when it has none.
    static vexomir::String getGEDCharName(const vexomir::BP& record);
    /// Always 0: the GEDC version is looked at but not used.
    static int getGEDVersion(const vexomir::BP& record);

    /// The level-0 test: not empty, first character '0', no second character or a space.
    static bool isZeroLevel(const vexomir::CharArray& line);

private:
    enum class Mode { None, Chars, Ansel };
    struct Span {
        int start;
        int len;
    };

    void begin(const vexomir::String& path);
    int fill(int off, int len);
    enum { END, LINE, LONG };
    template <class T>
    int cut(T* buf, Span& out);
    template <class T, class F>
    vexomir::CharArray cutLine(T* buf, bool undouble, F&& deliver);
    template <class T>
    void refillWhole(T* buf);
    template <class T>
    void trim(const T* buf, Span& s) const;
    template <class T>
    void skipRestOfLine(T* buf);
    vexomir::CharArray readLineFromBuffer(bool undouble);
    vexomir::CharArray readAnselLineFromBuffer(bool undouble);
    /// A GEDCOM value writes each "@" of its text as "@@"; the line is given back with them
    /// single (paired from the left), so that text read and written again keeps one "@".
    vexomir::CharArray undoubleAt(const vexomir::CharArray& l);
    vexomir::CharArray takeLine(const char16_t* src, int len, bool undouble);
    /// A line array holding src[0, n), its "@@" made single when `undouble` is set.
    vexomir::CharArray makeLine(const char16_t* src, int n, bool undouble);
    /// makeLine for a line cut short: counted and described first, as the file has it.
    vexomir::CharArray makeCutLine(const char16_t* src, int n, bool undouble);
    /// Counts a cut line and describes it in cutnotes_.
    void noteCut(const vexomir::CharArray& delivered);
    vexomir::CharArray convertFromAnsel(const uint8_t* src, int len, bool undouble);
    vexomir::BP& readRecord(bool ansel, bool stir);
    void settle(const vexomir::CharArray* next);
    static bool endsInSpace(const vexomir::CharArray& line);
    void reclaim();
    vexomir::CharArray getFreeLine(int n);
    void putFreeLine(vexomir::CharArray a);
    void disposeLine();

    Mode mode_ = Mode::None;
    vexomir::Ref<vexomir::Reader> isr_;
    vexomir::Ref<vexomir::InputStream> is_;
    int startpos_ = 0;
    int currpos_ = 0;
    int numchar_ = 0;
    bool eof_ = true;  // nothing to read until the reader is set on a file
    int bufflen_;
    int64_t nbuffers_ = 0;
    int64_t cbuffnum_ = 0;
    vexomir::CharArray buffer_;
    vexomir::ByteArray bytebuffer_;
    vexomir::CharArray line_;  // the pending line: first line of the next record; null when none
    bool keepEndBlanks_ = false;
    bool lastSpace_ = false;   // the last line of bp_ ends in a space or tab: settle has work to do
    int linek_ = 0;
    int cutlines_ = 0;
    vexomir::BP cutnotes_;
    vexomir::BP bp_;
    std::vector<std::vector<vexomir::CharArray>> bparr_;  // free arrays by length 0..99, used as stacks
    std::vector<char16_t> work_;                           // ANSEL conversion output before the cut
};

}  // namespace stirpola

// app/datafile/PA_native_lines.h - a record's own lines in the native data file: grammar, type dispatch, shared encodings and every type's layout.
#pragma once
#include <string_view>

#include "app/datafile/native_lines.h"
#include "app/model/PA_record.h"
#include "platform/io/text_writer.h"

namespace stirpola {

class PL;

/// Reads a record from its native lines and writes them back. Every record other than the file
/// header ("A") and trailer ("z") is one main line, "A", the type letter, the type's codes, "/"
/// and its fields each followed by "/", then the id; then continuation lines "B", a field letter
/// and the payload, in ascending letter order. A type letter without a layout keeps all its lines
/// in the record's notes list and writes them back unchanged.
///
/// Texts are written as they are held, except that a line feed becomes U+240A and a carriage
/// return U+240D, which reading turns back: so no text can end a line early and start a forged
/// record. A text's own U+240A, U+240D or U+241B is written behind a U+241B, which reading drops,
/// so it comes back as itself (a U+241B before any other character is read as written). The reader
/// trims blanks at the end of a line, so a text ending in blanks or control characters is closed
/// by a U+241B, which reading drops too. Lines are built in the caller's buffer, which is enlarged
/// for a longer line (a line is never cut on writing, and the loader does not cut it on reading).
///
/// Stateless apart from the record's reading cursor (`currline`); a record is read on one thread.
/// Failures: an unparsable number (a decimal longer than ten characters, an id above 2147483647,
/// a code digit that is not a digit) or a main line shorter than its codes fail the record with
/// ArgumentError or IndexError; writer failures pass to the caller.
class PANativeLines {
public:
    /// One line of a record under reading: a view into its NativeLines.
    using Line = std::u16string_view;

    /// Makes these layouts the record reader of the record class (PA::setRecordReader). Safe to
    /// call more than once.
    static void install();

    /// Dispatches to the reader of the type letter; nothing for "A" and "z".
    static void readPA(PA& r, char16_t type, const NativeLines& lines, BO& bo);
    /// As above, on a copy of the list's lines.
    static void readPA(PA& r, char16_t type, const BP& lines, BO& bo);
    /// Makes the store's record of the type from lines read in place (PL::createFastMode with
    /// readPA on them). Returns what the store returns (null for a refused record); failures pass on.
    static Ref<PA> createFastMode(PL& store, vexomir::Object* src, char16_t type, const NativeLines& lines);
    /// Empties the buffer, then writes the record's lines by its own type letter; nothing for
    /// "A" and "z".
    static void writeRecord(PA& r, vexomir::Writer& w, BZ& bz);

    /// The payload of a continuation line (the line without its first two characters), with the
    /// escaped line ends and escaped escapes turned back; the shared empty text for a line of two
    /// or fewer.
    static CharArray getChars(const CharArray& line);
    static CharArray getChars(Line line);
    /// The same for a text a record keeps: while a load's SharedTexts scope is open, a text met
    /// before is the array made for it then.
    static CharArray keptChars(Line line);

    // ---- numbers and characters of a line under reading, as PA's parsers read them ----
    /// PA::parseInt of the text (0 to 10 characters; the same results and failures).
    static int toInt(Line text);
    /// PA::parseInt(line, first, last): characters first..last inclusive.
    static int toInt(Line line, int first, int last);
    /// Fails as PA::parseLong(text, 62) does; the value is not kept.
    static void checkLong62(Line text);
    /// Character i; IndexError(i) outside the line.
    static char16_t at(Line line, int i);
    /// Appends a text with line feeds and carriage returns escaped, enlarging the buffer when
    /// the line would not fit (room is kept for the line separator).
    static void appendText(BZ& bz, const CharArray& text);
    /// Makes room in the buffer for n more characters and the line separator.
    static void room(BZ& bz, int n);

    /// The continuation line index for `letter` from the record's cursor, by the walking rule:
    /// shorter lines and lines of a lower letter are passed over, a higher letter stops (the
    /// cursor stays on it). The cursor moves past the line returned. -1 when none. stopAtLower:
    /// a lower letter stops too.
    static int nextLine(PA& r, const NativeLines& lines, char16_t letter, bool stopAtLower = false) {
        while (r.currline < lines.size()) {
            Line l = lines.get(r.currline);
            if (l.size() < 2) {
                r.currline++;
                continue;
            }
            char16_t c = l[1];
            if (c == letter) return r.currline++;
            if (c > letter || stopAtLower) return -1;
            r.currline++;
        }
        return -1;
    }

    // ---- shared continuation encodings ----
    // The pointer and slot forms serve the object slots (a null list is empty; reading makes the
    // slot's list, owned by the record, at its first line); the others a record's own lists,
    // which reading makes through the record's edit accessor (`&PA::editRefby`) only when a line
    // of the letter is there.
    static void writeVIds(vexomir::Writer& w, char16_t letter, const BB* ids, BZ& bz);
    static void writeVIds(vexomir::Writer& w, char16_t letter, const BB& ids, BZ& bz);
    /// Reads the id lines of a letter into object slot `slot`: with `append`, added to the id list
    /// it holds; otherwise (or when it holds none) into a new list made at the first line. Returns
    /// false when there was no line of the letter (the slot is left as it was).
    static bool readSlotIds(PA& r, const NativeLines& lines, char16_t letter, int slot, bool append, BO& bo);
    static void readFieldIds(PA& r, const NativeLines& lines, char16_t letter, BB& (PA::*field)(), BO& bo);
    static void writeVNotes(PA& r, vexomir::Writer& w, char16_t letter, const BP* text, BZ& bz);
    static void writeVNotes(PA& r, vexomir::Writer& w, char16_t letter, const BP& text, BZ& bz);
    /// Reads the text lines of a letter into a new line list of object slot `slot`, made at the
    /// first text line; false when there was none (the slot is left as it was).
    static bool readSlotNotes(PA& r, const NativeLines& lines, char16_t letter, int slot, BO& bo,
                              bool stopAtLower = false);
    static void readFieldNotes(PA& r, const NativeLines& lines, char16_t letter, BP& (PA::*field)(), BO& bo);
    static void writeVUser(PA& r, vexomir::Writer& w, BZ& bz);
    static void readVUser(PA& r, const NativeLines& lines);
    static void writeVMBL(vexomir::Writer& w, const BE* strings, BZ& bz);
    static void readVMBL(PA& r, const NativeLines& lines, int slot);
    /// Returns the number of lines written.
    static int writeOtherIds(PA& r, vexomir::Writer& w, BZ& bz);
    /// stopAtLower: also stop at a line of a letter below "g" (the global address, whose second
    /// run of "f" lines follows its other ids).
    static void readOtherIds(PA& r, const NativeLines& lines, BO& bo, bool stopAtLower = false);
    static void writeVDates(PA& r, vexomir::Writer& w, BZ& bz);
    static void readVDates(PA& r, const NativeLines& lines);
    static void writeBP(vexomir::Writer& w, char16_t letter, const BP* list, BZ& bz);
    /// Adds the lines of a letter to `list`, or, when it is null, to the task categories slot's
    /// list (made at the first line); returns the list added to, null when there was no line.
    static BP* gBP(PA& r, const NativeLines& lines, char16_t letter, BP* list);
};

}  // namespace stirpola

// app/gedcom/RW_line_cursor.h - GedcomLineCursor, the walk over the lines of one GEDCOM record: levels, tags and their packed codes, cross-references.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/lang/lang_string.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

using vexomir::BP;
using vexomir::CharArray;
using vexomir::String;

/// The cursor over the lines of the record being read: the index of the next line, the level and
/// positions of the line it handed out last (value, continuation text) and its tag, cut and
/// upper-cased in the line. Tags are compared by their packed codes (`tagCode`, `tc`); a tag that
/// does not pack (longer than eight characters, or with a character past U+00FF) has code 0,
/// which equals no literal's code, and is compared by its text.
///
/// Counted buffers: a CharArray whose element 0 holds the length n of the text in elements 1..n;
/// they grow when a text does not fit, so a long cross-reference or tag never fails a load.
///
/// Owned by the load (`GedcomLoad`); a line without a valid level goes to its `Sink` (not owned,
/// may be null). One thread; the texts it hands out are the caller's.
class GedcomLineCursor {
public:
    /// Where the cursor tells of a line it skipped for want of a level.
    struct Sink {
        virtual ~Sink() = default;
        virtual void badLine(const CharArray& line) = 0;
    };
    /// A line's tag as a walk hands it: its code (tagCode) and its characters, a view into the
    /// line that is valid while the line's array is held and unchanged.
    struct LineTag {
        uint64_t code = 0;
        std::u16string_view text;
        /// True when the tag is the literal (see tc).
        bool is(uint64_t literal) const { return code == literal; }
        /// True when the tag is one of the literals.
        bool in(std::initializer_list<uint64_t> literals) const { return codeIn(code, literals); }
    };

    explicit GedcomLineCursor(Sink* s = nullptr) : sink(s) {}

    /// The code of a tag: up to eight characters of U+0021..U+00FF packed eight bits each, the
    /// first highest; 0 for an empty tag or one that does not pack.
    static constexpr uint64_t tagCode(std::u16string_view t) {
        if (t.empty() || t.size() > 8) return 0;
        uint64_t v = 0;
        for (char16_t c : t) {
            if (c <= u' ' || c > 0xFF) return 0;
            v = (v << 8) | c;
        }
        return v;
    }
    /// The code of a literal tag; a literal that does not pack fails to compile.
    static consteval uint64_t tc(const char* t) {
        uint64_t v = 0;
        int n = 0;
        for (; t[n]; ++n) {
            if (n == 8 || static_cast<unsigned char>(t[n]) <= 0x20) throw "tag literal does not pack";
            v = (v << 8) | static_cast<unsigned char>(t[n]);
        }
        if (n == 0) throw "empty tag literal";
        return v;
    }
    /// True when a tag's code is one of the literals' codes (0, a tag that does not pack, is none).
    static constexpr bool codeIn(uint64_t code, std::initializer_list<uint64_t> literals) {
        for (uint64_t l : literals)
            if (code == l) return true;
        return false;
    }

    /// The line's level, or -1 when it does not start with digits ended by a blank or the line's
    /// end, or when the digits exceed the int range.
    static int getLevel(const CharArray& line);
    /// From the cursor, the next line of exactly `level`; deeper lines are skipped. Null, with
    /// the cursor left on it, at a shallower line or at the end. A line without a valid level goes
    /// to the sink and is skipped, so one bad line never ends a record.
    CharArray getRequestedLevel(BP& lines, int level);
    /// The walk over the lines under a tag: the next line of exactly `level` (getRequestedLevel)
    /// into `line` and its tag into `tag`; false, with `line` null and `tag` left as it was, when
    /// the lines of that level have ended. Used as `while (cur.nextTagLine(lines, 2, l2, t2)) { ... }`.
    bool nextTagLine(BP& lines, int level, CharArray& line, LineTag& tag);
    /// The same with the tag into a counted buffer.
    bool nextTagLine(BP& lines, int level, CharArray& line, CharArray& tag);
    /// Steps the cursor back one line (not below 0).
    void backtrackLevel() { if (curr > 0) --curr; }
    /// The tag of a line without a cross-reference into the counted buffer (length 0 when there
    /// is none), upper-cased in the line; sets aftertagpos, contpos and tagcode.
    void getTag3A(const CharArray& line, CharArray& tag);
    /// The same for the third word of a level-0 line that carries a cross-reference.
    void getTag4A(const CharArray& line, CharArray& tag);
    /// The cross-reference of a level-0 line (between its at signs) into the counted buffer.
    void getRecId(const CharArray& line, CharArray& recid);
    /// The pointer of the line's value into the counted buffer (length 0 when none); the text
    /// before it into `tagparm`.
    void getId3(const CharArray& line, CharArray& out);
    /// True when the line's whole value (from aftertagpos) is one pointer "@xref@".
    bool valueIsPointer(const CharArray& line) const;
    /// A line whose tag (just cut, `tag`) is a cross-reference "@xref@" followed by the tag CONT
    /// or CONC, as some programs write the lines of a note: that tag is cut (positions and code
    /// set as for any tag) and true returned; false, with nothing changed, for any other line.
    bool cutTagAfterXref(const CharArray& line, LineTag& tag);
    /// True when the next line of the level the cursor handed out last (deeper lines and lines
    /// without a level passed over, as the walk passes them) is a CONC line, with or without a
    /// cross-reference before its tag. Reads the lines of the last walk (getRequestedLevel) only.
    bool concFollows() const;
    /// The characters after the tag of the CONC lines that follow in a run at that level (the same
    /// lines concFollows looks at, up to the first other line of the level): the room their texts
    /// take at most.
    size_t concRunLength() const;
    /// n characters of src from `from` into the counted buffer, grown when they do not fit.
    static void putCounted(CharArray& buf, const CharArray& src, int from, int n);

    /// The index of the next line.
    int curr = 1;
    /// The level of the line handed out last.
    int currlevel = 0;
    /// The index after the level digits of the line getRequestedLevel last handed out.
    int levelend = 1;
    /// The position of the last cut line's value (its end when it has none), -1 before any.
    int aftertagpos = -1;
    /// The position of the text a CONT line continues with.
    int contpos = 0;
    /// The code of the tag cut last.
    uint64_t tagcode = 0;
    /// The text before the pointer of the last getId3.
    CharArray tagparm = CharArray(0);

private:
    int nextConc(int k, int& text) const;
    Sink* sink;
    const BP* walked = nullptr;  // the lines of the last getRequestedLevel
    CharArray empty = CharArray(0);
};

}  // namespace stirpola

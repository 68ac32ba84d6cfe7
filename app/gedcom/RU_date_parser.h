// app/gedcom/RU_date_parser.h - turns GEDCOM DATE and CHAN.DATE values into qualified dates of a record.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/lang_array.h"

namespace stirpola {

class PA;

/// Date parser of the GEDCOM record reader (one per reader, reused for every value).
/// A value that fits the grammar (day month year, month year, year; an INT or ABT/BEF/AFT/CAL/EST
/// qualifier; FROM/TO periods; BET/BETWEEN/AND ranges) becomes a qualifier code and a text
/// "YYYY-MM-DD", "YYYY-MM-" or "YYYY--", and the words the date did not use its narrative; any
/// other value becomes a narrative date (NAR) keeping its text. Years need four digits; a year
/// before Christ ("B.C.", "BC", "BCE") is kept as narrative rather than read as a year of our era.
/// Only the slots a value writes change; calendar codes are never written.
/// One thread at a time.
class RU {
public:
    static constexpr int DATE1 = 1;   ///< start date, first date
    static constexpr int DATE2 = 2;   ///< end date, first date
    static constexpr int DATE12 = 3;  ///< start date, second date (ranges)
    static constexpr int DATE22 = 4;  ///< end date, second date

    /// What a value makes of the four slots (index 1..4; 0 unused).
    struct Slot {
        bool written = false;          ///< the slot changes
        int8_t type = 0;               ///< qualifier code
        vexomir::CharArray date;       ///< new date text; null leaves the old text
        vexomir::CharArray narrative;  ///< new narrative (never null when written)
    };

    RU();

    /// Parses text[start..] into the record's dates. `slot` is DATE1 (a period or range may also
    /// fill DATE2 or DATE12) or DATE2 (periods and ranges become narrative there). Does nothing
    /// when start is not below the text's length or the record is null; a slot other than 1 or 2
    /// fails with RuntimeError("Panel RU Invalid Type <type> for date value <text>") and changes
    /// nothing. Commas and semicolons of text[start..] are blanked in the caller's array.
    void convertDate(const vexomir::CharArray& text, int start, PA* record, int slot);
    /// Parses a change date "day month year" from text[start..] into user line 0 of the record
    /// (YYYYMMDD); anything else leaves the record unchanged. Blanks commas and semicolons too.
    void convertChanDate(const vexomir::CharArray& text, int start, PA* record);

    /// The parse behind convertDate, without a record: fills and returns the four slots. Returns
    /// null when the value holds no token. Throws nothing; the slot is not checked here.
    const Slot* parse(const vexomir::CharArray& text, int start, int slot);
    /// The parse behind convertChanDate: the eight digits, or null.
    vexomir::CharArray parseChanDate(const vexomir::CharArray& text, int start);

    /// True when the text is one date phrase: it begins with "(" and the bracket that closes
    /// that one is its last character ("(about 1900)", not "(a) (b)"). A narrative-only value in
    /// that form is read as the text inside the brackets, which are the phrase's marks, not its
    /// words; the writer encloses a narrative whenever it does not stand so on its own.
    static bool isDatePhrase(const vexomir::CharArray& text);

    /// The NOTE text that carries the narrative of a date slot (DATE1, DATE12 or DATE2) beside a
    /// DATE line whose GEDCOM 5.5 value cannot hold it: "Date narrative: ", "Second date
    /// narrative: " or "End date narrative: " and the narrative.
    static vexomir::CharArray dateNarrativeNote(int slot, const vexomir::CharArray& narrative);
    /// The slot of such a note text (its narrative starting at `at`), or 0 for any other text.
    static int dateNarrativeSlot(std::u16string_view text, size_t& at);
    /// Puts the narrative of such a note into the slot of the record's dates; a slot that no
    /// DATE line set becomes a narrative date. False (nothing changed) for any other text.
    static bool takeDateNarrative(std::u16string_view text, PA& record);

private:
    // A word of the value: a view into the caller's text, which stays unchanged while a value
    // is parsed (its separators are blanked only once the parse is done).
    using Token = std::u16string_view;
    using Tokens = std::vector<Token>;

    // Reads the value whose tokens_ and words_ were just split.
    const Slot* parseValue(int slot);
    void getDate(const Token* t, size_t n, int slot, int q, int lead);
    void getDateShort(const Token* t, size_t n, int slot, int q, int lead);
    void part(const Token* t, size_t n, int slot, int q);
    void getUndetermined(int slot);
    vexomir::CharArray getNarrative();
    void write(int slot, int q, Token year, int month, int day);
    bool testFromTo();
    bool testBetAnd();

    Tokens tokens_, words_;
    int pos1_ = -1, pos2_ = -1, pos3_ = 0, tused_ = 0;
    Slot slots_[5];
};

}  // namespace stirpola

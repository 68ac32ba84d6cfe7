// app/model/RB_qualified_date.h - qualified date: up to two dates with qualifier codes and narratives.
#pragma once
#include <cstdint>

#include "app/model/PA_value_lists.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// A record's qualified date (every record owns two: its start and end date). A plain holder
/// whose fields the data file, GEDCOM, the editors and the reports read and set directly.
/// The texts are never null (a null text is a caller error: NullError). Date texts are stored as
/// their producer wrote them: year, month and day joined by "-" ("1850-03-12"), with missing
/// parts empty or blank. The text builders are not re-entrant across threads; the system builds
/// date texts on the event thread only.
class RB {
public:
    static constexpr int EQU = 1, ABT = 2, SIM = 3, INT = 4, EST = 5, CNJ = 6, BEF = 7, AFT = 8, FRM = 9,
                         TO = 10, INC = 11, EXC = 12, NAR = 13;

    // The texts come first and the codes together after them: every record holds two of these,
    // and this order leaves no padding between the one-byte codes and the texts.
    vexomir::CharArray date1;  ///< text of the first date; empty when none
    vexomir::CharArray date2;
    vexomir::CharArray narrative1;
    vexomir::CharArray narrative2;
    int8_t date1type = 0;  ///< qualifier code of the first date, 0-14
    int8_t date2type = 0;
    int8_t calendar1 = 0;  ///< calendar codes: kept 0, read by nothing
    int8_t calendar2 = 0;

    /// An empty value: codes 0, four empty texts (one shared empty array, never written into).
    RB();
    /// Stores the six values (keeping the caller's arrays, not copies), each code narrowed to 8
    /// bits and a narrowed code outside 0-14 stored as 0, then normalises (see checkValidity).
    RB(int d1type, vexomir::CharArray d1, vexomir::CharArray n1, int d2type, vexomir::CharArray d2,
       vexomir::CharArray n2);

    /// Date text less its trailing blanks, control characters and dashes, as a new array.
    vexomir::CharArray getDate1Trimmed() const;
    vexomir::CharArray getDate2Trimmed() const;
    /// The better qualified date (lower non-zero code, first on a tie) as "<symbol> <date>";
    /// code 14 gives the symbol alone; either code 0 gives an empty array. Code >= 15 throws
    /// IndexError. Does not normalise.
    vexomir::CharArray getBestShortValue() const;
    /// The same with the description ("circa 1850-03-12").
    vexomir::CharArray getBestLongValue() const;
    /// Raw form after normalising: "1/1850-03-12/0//"; an empty value gives "0//0//".
    vexomir::String toString1();
    vexomir::CharArray getChars1();
    /// Display form of both dates after normalising ("EQU 1850-03-12 TO 1851-01-01").
    vexomir::CharArray getChars3();

    /// Display form of one date. Only style 3 is defined (others, and an empty text, give an
    /// empty array). The text is split at `sep` into year, month number and day; writes the code
    /// text (a negative code writes none), the day, the month name and the year. A month token
    /// holding "?" or that is not a month number 0-12 shows "???". Code >= 15 throws IndexError.
    static vexomir::CharArray formatDate(int style, const vexomir::CharArray& date, int code, char16_t sep);

    /// The empty text every empty value shares: one array for all records, never written into
    /// (a zero-length array holds nothing to write). Any thread may read it.
    static const vexomir::CharArray& emptyText();

    /// "JAN".."DEC" and "Jan".."Dec"; any other number gives the empty text.
    static const vexomir::String& getMonthUpper(int m);
    static const vexomir::String& getMonthMixed(int m);
    /// Table lookups; "???" outside the table. The text forms read the code as a decimal int (null
    /// or empty counts as 0) and throw NumberFormatError for other text.
    static const vexomir::String& getDescription(int code);
    static const vexomir::String& getDescription(const vexomir::String& code);
    static const vexomir::String& getSymbol(int code);
    static const vexomir::String& getSymbol(const vexomir::String& code);
    static const vexomir::String& getCalendar(int code);
    static const vexomir::String& getCalendar(const vexomir::String& code);
    /// The shared tables themselves; callers only read them.
    static const StringArray& getDescriptionList();
    static const StringArray& getShortDescriptionList();
    static const StringArray& getSymbolList();
    static const StringArray& getCalendarList();
    static const StringArray& getCodeTextList();

    /// One or two decimal digits as an 8-bit number (a non-digit counts as -1); empty gives 0;
    /// three or more characters throw ArgumentError with the text as message.
    static int8_t parseByte(const vexomir::String& s);

private:
    /// An empty first date takes the second date's text and code when the second date is not
    /// empty; then both codes are clamped to 0-14.
    void checkValidity();
};

}  // namespace stirpola

// app/model/RB_qualified_date.cpp - qualified date texts, tables and normalisation.
#include "app/model/RB_qualified_date.h"

#include <string>

#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

using vexomir::CharArray;
using vexomir::IndexError;
using vexomir::String;

namespace {

struct Tables {
    StringArray desc{"unset",       "actual",       "circa",         "similar to",     "interpreted",
                     "estimated",   "conjectural",  "on or before",  "on or after",    "range from",
                     "range to",    "range includes", "range excludes", "narrative only", "unknown"};
    // Runs parallel to desc and symb: the same index 0-14 must mean the same qualifier in all
    // three.
    StringArray desc2{"U/S", "EQU", "ABT", "SIM", "INT", "EST", "CNJ", "BEF",
                      "AFT", "FRM", "TO",  "INC", "EXC", "NAR", "N/K"};
    StringArray symb{"u/s", "=", "c.", "~", "?", "??", "???", "<=", ">=", ">-", "->", "+", "-", "narr", "n/k"};
    // Matches the qualifier codes only up to 8. Index 9 is "unknown" here, while code 9 is "range
    // from" in desc, so this list must not be indexed by a stored code.
    StringArray desc3{"unset",     "actual",      "circa",        "similar to",  "interpreted",
                      "estimated", "conjectural", "on or before", "on or after", "unknown"};
    // The empty text at index 0 lets month numbers 1-12 be used directly as indexes and serves as
    // the answer for no month.
    StringArray month{"", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    StringArray monthmixed{"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    StringArray cal{"unset", "Greg UK", "Greg", "Juln UK", "Juln", "\"BC\"", "other", "unknown"};
    String unknown{"???"};
};

const Tables& tables() {
    // Built on the first call, which the language guards against concurrent callers, and kept
    // until the program ends, so references into it stay valid.
    static const Tables t;
    return t;
}

const String& lookup(const StringArray& list, int code) {
    if (code < 0 || code >= list.length()) return tables().unknown;
    return list[code];
}

int codeOf(const String& code) {
    if (code.isNull() || code.isEmpty()) return 0;
    return vexomir::lang::parseInt(code);
}

// Pulls a code to the nearest bound, so 20 becomes 14; narrowCode turns the same 20 into 0.
int8_t clampCode(int8_t c) { return c < 0 ? 0 : (c > 14 ? 14 : c); }

// The cut to 8 bits comes first, so 257 becomes 1, while 200 becomes -56 and then 0.
int8_t narrowCode(int c) {
    auto b = static_cast<int8_t>(c);
    return b < 0 || b > 14 ? 0 : b;
}

CharArray toArray(const std::u16string& s) { return CharArray::of(s.data(), static_cast<int>(s.size())); }

void append(std::u16string& out, const CharArray& a) { out.append(a.data(), a.data() + a.length()); }

// Cuts from the right end only: "1850-03-" becomes "1850-03", and a text of nothing but blanks and
// dashes becomes empty.
CharArray trimmed(const CharArray& d) {
    int n = d.length();
    while (n > 0 && (d[n - 1] <= u' ' || d[n - 1] == u'-')) n--;
    return d.copyOf(n);
}

CharArray best(const RB& v, const StringArray& list) {
    const int t1 = v.date1type, t2 = v.date2type;
    const CharArray* date;
    int code;
    // The lower code wins: codes 2 and 7 pick the first date, 3 and 1 the second.
    if (t1 > 0 && t1 <= t2) {
        code = t1;
        date = &v.date1;
    } else if (t2 > 0 && t2 < t1) {
        code = t2;
        date = &v.date2;
    } else {
        return CharArray(0);
    }
    // The code fields are public and not clamped on this path, so the index has to be checked
    // before the table is read.
    if (code >= 15) throw IndexError(code);
    std::u16string out = list[code].str();
    if (code != 14) {
        out += u' ';
        append(out, *date);
    }
    return toArray(out);
}

}  // namespace

// Empty texts are never written into, so every empty value shares one array instead of four
// allocations per date (two dates per record, hundreds of thousands of records per file).
const CharArray& RB::emptyText() {
    static const CharArray e(0);
    return e;
}

RB::RB() : date1(emptyText()), date2(emptyText()), narrative1(emptyText()), narrative2(emptyText()) {}

RB::RB(int d1type, CharArray d1, CharArray n1, int d2type, CharArray d2, CharArray n2)
    : date1(std::move(d1)),
      date2(std::move(d2)),
      narrative1(std::move(n1)),
      narrative2(std::move(n2)),
      date1type(narrowCode(d1type)),
      date2type(narrowCode(d2type)) {
    // The codes are already within 0-14 here, so the call matters only for moving a lone second
    // date up.
    checkValidity();
}

void RB::checkValidity() {
    // Only a real second date moves up: moving an empty one would overwrite the first date's
    // qualifier (a "narrative only" or "unknown" date would lose it on every save).
    if (date1.length() == 0 && date2.length() != 0) {
        // Text and code move together so the qualifier stays with its date: an empty first date
        // and "1850" with code 2 become "1850" with code 2 and an empty second date with code 0.
        date1 = date2;
        date1type = date2type;
        date2 = emptyText();
        date2type = 0;
    }
    date1type = clampCode(date1type);
    date2type = clampCode(date2type);
}

CharArray RB::getDate1Trimmed() const { return trimmed(date1); }
CharArray RB::getDate2Trimmed() const { return trimmed(date2); }

CharArray RB::getBestShortValue() const { return best(*this, tables().symb); }
CharArray RB::getBestLongValue() const { return best(*this, tables().desc); }

String RB::toString1() { return String::fromChars(getChars1()); }

// Not a pure getter, since normalising may move the second date. Four slashes are always written,
// so an empty text still keeps its place; narratives and calendar codes are left out.
CharArray RB::getChars1() {
    checkValidity();
    std::u16string out;
    // Writes the code as decimal digits; appending the byte itself would add a control character.
    auto num = [&](int c) {
        for (char c8 : std::to_string(c)) out += static_cast<char16_t>(c8);
    };
    num(date1type);
    out += u'/';
    append(out, date1);
    out += u'/';
    num(date2type);
    out += u'/';
    append(out, date2);
    out += u'/';
    return toArray(out);
}

CharArray RB::getChars3() {
    checkValidity();
    std::u16string out;
    if (date1.length() != 0) append(out, formatDate(3, date1, date1type, u' '));
    // After checkValidity a second date implies a first, so this blank separates the two and never
    // leads the text.
    if (date2.length() != 0) {
        out += u' ';
        // Splitting at a blank keeps a dash-joined date in one piece: "1850-03-12" arrives whole
        // as the year token and is written unchanged.
        append(out, formatDate(3, date2, date2type, u' '));
    }
    return toArray(out);
}

// With "-" as separator, "1850-03-12" and code 1 give "EQU 12 MAR 1850".
CharArray RB::formatDate(int style, const CharArray& date, int code, char16_t sep) {
    if (style != 3 || date.length() == 0) return CharArray(0);
    vexomir::BO tok;
    tok.setDelimiter(sep);
    tok.setString(date);
    // The three declarations are evaluated left to right, and that order decides which token is
    // the year, the month and the day.
    std::u16string year = tok.next().str(), mon = tok.next().str(), day = tok.next().str();
    std::u16string out;
    if (code >= 0) {
        out += tables().desc2[code].str();  // IndexError for 15 and above
        out += u' ';
    }
    if (!day.empty()) {
        out += day;
        out += u' ';
    }
    if (!mon.empty()) {
        // A month token that is not a month number comes from outside data (GEDCOM, old
        // files): it shows as unknown rather than failing the whole text.
        const String* name = &tables().unknown;
        if (mon.find(u'?') == std::u16string::npos) {
            try {
                int m = vexomir::lang::parseInt(String(mon));
                if (m >= 0 && m <= 12) name = &tables().month[m];
            } catch (const vexomir::NumberFormatError&) {
            }
        }
        out += name->str();
        out += u' ';
    }
    out += year;
    return toArray(out);
}

const String& RB::getMonthUpper(int m) { return tables().month[m >= 1 && m <= 12 ? m : 0]; }
const String& RB::getMonthMixed(int m) { return tables().monthmixed[m >= 1 && m <= 12 ? m : 0]; }

const String& RB::getDescription(int code) { return lookup(tables().desc, code); }
const String& RB::getDescription(const String& code) { return getDescription(codeOf(code)); }
const String& RB::getSymbol(int code) { return lookup(tables().symb, code); }
const String& RB::getSymbol(const String& code) { return getSymbol(codeOf(code)); }
const String& RB::getCalendar(int code) { return lookup(tables().cal, code); }
const String& RB::getCalendar(const String& code) { return getCalendar(codeOf(code)); }

const StringArray& RB::getDescriptionList() { return tables().desc; }
const StringArray& RB::getShortDescriptionList() { return tables().desc3; }
const StringArray& RB::getSymbolList() { return tables().symb; }
const StringArray& RB::getCalendarList() { return tables().cal; }
const StringArray& RB::getCodeTextList() { return tables().desc2; }

// "7" gives 7 and "12" gives 1 * 10 + 2 = 12. Two characters yield between -11 and 99, so the
// final cast loses nothing.
int8_t RB::parseByte(const String& s) {
    int n = s.length();
    if (n == 0) return 0;
    if (n > 2) throw vexomir::ArgumentError(s.toUtf8());
    auto dig = [](char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; };
    int v = dig(s.charAt(0));
    if (n == 2) v = v * 10 + dig(s.charAt(1));
    return static_cast<int8_t>(v);
}

}  // namespace stirpola

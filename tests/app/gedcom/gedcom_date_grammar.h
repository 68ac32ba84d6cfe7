// tests/app/gedcom/gedcom_date_grammar.h - a checker of GEDCOM 5.5 DATE values, for the export's DATE lines.
#pragma once

#include <regex>
#include <string>

namespace stirpola::testing_support {

/// True when the text is a GEDCOM 5.5 date phrase: "(" text ")", the first bracket closed by the
/// last character.
inline bool isDatePhrase55(const std::string& t) {
    if (t.size() < 2 || t.front() != '(') return false;
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++depth;
        if (t[i] == ')' && --depth == 0) return i + 1 == t.size();
    }
    return false;
}

/// True when the text is a GEDCOM 5.5 DATE_VALUE: a date ([day] [month] year, with an optional
/// calendar escape, a dual year or B.C.), ABT/CAL/EST date, BEF/AFT date, BET date AND date,
/// FROM date, TO date, FROM date TO date, INT date (phrase), or (phrase).
inline bool isGedcom55Date(const std::string& v) {
    static const std::string date =
        "(?:@#D[A-Z ]+@ )?(?:(?:[0-9]{1,2} )?(?:JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC) )?"
        "[0-9]{3,4}(?:/[0-9]{2})?(?: B\\.C\\.)?";
    static const std::regex plain("(?:(?:ABT|CAL|EST|BEF|AFT|FROM|TO) )?" + date);
    static const std::regex between("BET " + date + " AND " + date);
    static const std::regex period("FROM " + date + " TO " + date);
    static const std::regex interpreted("INT (" + date + ") (\\(.*\\))");
    std::smatch m;
    if (std::regex_match(v, plain) || std::regex_match(v, between) || std::regex_match(v, period)) return true;
    if (std::regex_match(v, m, interpreted)) return isDatePhrase55(m[2].str());
    return isDatePhrase55(v);
}

}  // namespace stirpola::testing_support

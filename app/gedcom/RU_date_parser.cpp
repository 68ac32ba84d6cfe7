// app/gedcom/RU_date_parser.cpp - the date grammar: tokens, key words, validation and narratives.
#include "app/gedcom/RU_date_parser.h"

#include <algorithm>
#include <climits>

#include "app/model/PA_record.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;

namespace {

constexpr int EQU = 1, ABT = 2, INT = 4, EST = 5, BEF = 7, AFT = 8, FRM = 9, TO = 10, NAR = 13;

const char16_t* const MONTHS[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                  u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
constexpr int MAXDAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Other {
    const char16_t* word;
    int month;
};
// Month words of other languages, by their first three letters.
constexpr Other OTHER_MONTHS[] = {
    {u"ENE", 1},  {u"GEN", 1},  {u"IAN", 1},  {u"FEV", 2},  {u"MAA", 3},  {u"ABR", 4},  {u"AVR", 4},
    {u"MAI", 5},  {u"MAG", 5},  {u"MAJ", 5},  {u"MEI", 5},  {u"GIU", 6},  {u"IUN", 6},  {u"IUL", 7},
    {u"LUG", 7},  {u"AVG", 8},  {u"AGO", 8},  {u"SET", 9},  {u"SZE", 9},  {u"OKT", 10}, {u"OTT", 10},
    {u"OUT", 10}, {u"NOE", 11}, {u"DEK", 12}, {u"DES", 12}, {u"DET", 12}, {u"DEZ", 12}, {u"DIC", 12},
};

char16_t upper(char16_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<char16_t>(c - 32);
    if (c < 'a') return c;
    return lang::toUpper(c);
}

std::u16string upperOf(const std::u16string& t, size_t n = std::u16string::npos) {
    std::u16string u = t.substr(0, n);
    for (auto& c : u) c = upper(c);
    return u;
}

bool isWord(const std::u16string& t, const char16_t* w) { return upperOf(t) == w; }

bool beginsWithDigit(const std::u16string& t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; }

std::u16string twoDigits(int n) { return {static_cast<char16_t>('0' + n / 10), static_cast<char16_t>('0' + n % 10)}; }

// A year before Christ must not pass for a year of our era.
bool isBeforeChrist(const std::u16string& t) {
    std::u16string u = upperOf(t);
    return u == u"B.C" || u == u"BC" || u == u"BCE" || u == u"B.C.E";
}

}  // namespace

RU::RU() {
    tokens_.reserve(12);
    date1tok_.reserve(12);
    date2tok_.reserve(12);
}

void RU::split(const CharArray& text, int start, Tokens& out) {
    int n = text.length();
    split(std::u16string_view(text.data(), static_cast<size_t>(n)).substr(static_cast<size_t>(std::min(start, n))), out);
}

void RU::split(std::u16string_view text, Tokens& out) {
    out.clear();
    size_t n = text.size(), i = 0;
    while (i < n) {
        while (i < n && text[i] <= 0x20) ++i;
        if (i >= n) break;
        size_t b = i;
        while (i < n && text[i] > 0x20) ++i;
        out.emplace_back(text.substr(b, i - b));
    }
}

bool RU::numeric(const std::u16string& t) {
    return std::all_of(t.begin(), t.end(), [](char16_t c) { return c >= '0' && c <= '9'; });
}

bool RU::validateDays(const std::u16string& t, std::u16string& out) {
    if (!numeric(t) || t.empty() || t.size() > 2) return false;
    out = t.size() == 1 ? u"0" + t : t;
    return true;
}

bool RU::validateYear(const std::u16string& t) { return t.size() == 4 && numeric(t); }

bool RU::validateMonth(const std::u16string& t, std::u16string& out) {
    int m = 0;
    if (t.size() >= 3) {
        std::u16string three = upperOf(t, 3);
        for (int i = 0; i < 12 && !m; ++i)
            if (three == MONTHS[i]) m = i + 1;
    }
    if (!m && t.size() == 2 && upperOf(t) == u"AG") m = 8;
    if (!m && t.size() >= 3) {
        std::u16string three = upperOf(t, 3);
        for (const auto& o : OTHER_MONTHS)
            if (three == o.word) m = o.month;
        if (!m && three == u"JUI" && t.size() >= 4) {
            char16_t fourth = upper(t[3]);
            if (fourth == 'N') m = 6;
            else if (fourth == 'L') m = 7;
        }
    }
    if (!m) return false;
    out = twoDigits(m);
    return true;
}

int RU::qualifier(const std::u16string& t) {
    if (t.size() < 3) return 0;
    std::u16string three = upperOf(t, 3);
    if (three == u"ABT") return ABT;
    if (three == u"BEF") return BEF;
    if (three == u"AFT") return AFT;
    if (three == u"CAL" || three == u"EST") return EST;
    return 0;
}

CharArray RU::getNarrative() {
    // The unused words up to pos3_, one blank between them (words are never empty).
    int from = tused_, to = std::min(pos3_, static_cast<int>(words_.size()) - 1);
    size_t len = 0;
    for (int i = from; i <= to; ++i) len += words_[static_cast<size_t>(i)].size() + (i > from ? 1 : 0);
    CharArray out(static_cast<int>(len));
    char16_t* p = out.data();
    for (int i = from; i <= to; ++i) {
        if (i > from) *p++ = u' ';
        const std::u16string& w = words_[static_cast<size_t>(i)];
        p = std::copy(w.begin(), w.end(), p);
    }
    if (to >= from) tused_ = to + 1;
    return out;
}

void RU::getUndetermined(int slot) {
    Slot& s = slots_[slot];
    s.written = true;
    s.type = NAR;
    s.date = nullptr;
    s.narrative = getNarrative();
}

void RU::write(int slot, int q, const std::u16string& date) {
    Slot& s = slots_[slot];
    s.written = true;
    s.type = static_cast<int8_t>(q);
    s.date = CharArray::of(date.data(), static_cast<int>(date.size()));
    s.narrative = getNarrative();
}

void RU::getDate(const Tokens& t, int slot, int q, int lead) {
    std::u16string day, month;
    if (t.size() >= 3 && numeric(t[0]) && numeric(t[2]) && !numeric(t[1])) {
        if (!validateDays(t[0], day) || !validateMonth(t[1], month) || !validateYear(t[2])) return getUndetermined(slot);
        int d = (day[0] - '0') * 10 + (day[1] - '0');
        int m = (month[0] - '0') * 10 + (month[1] - '0');
        if (d > MAXDAYS[m - 1]) return getUndetermined(slot);
        tused_ += 3 + lead;
        return write(slot, q, t[2] + u"-" + month + u"-" + day);
    }
    if (!t.empty() && numeric(t[0])) {
        if (!validateYear(t[0])) return getUndetermined(slot);
        tused_ += 1 + lead;
        return write(slot, q, t[0] + u"--");
    }
    getUndetermined(slot);
}

void RU::getDateShort(const Tokens& t, int slot, int q, int lead) {
    std::u16string month;
    if (t.size() >= 2 && !numeric(t[0]) && numeric(t[1])) {
        if (!validateMonth(t[0], month) || !validateYear(t[1])) return getUndetermined(slot);
        tused_ += 2 + lead;
        return write(slot, q, t[1] + u"-" + month + u"-");
    }
    getUndetermined(slot);
}

// One date of a qualified value, a period or a range, after its leading word.
void RU::part(const Tokens& t, int slot, int q) {
    std::u16string month;
    if (t.empty()) getUndetermined(slot);
    else if (beginsWithDigit(t[0])) getDate(t, slot, q, 1);
    else if (validateMonth(t[0], month)) getDateShort(t, slot, q, 1);
    else getUndetermined(slot);
}

bool RU::testFromTo() {
    for (size_t i = 0; i < tokens_.size(); ++i) {
        size_t h = tokens_[i].find(u'-');
        if (h == std::u16string::npos) continue;
        if (tokens_[i].size() > 1) {
            std::u16string before = tokens_[i].substr(0, h), after = tokens_[i].substr(h + 1);
            Tokens parts;
            if (!before.empty()) parts.push_back(before);
            parts.push_back(u"-");
            if (!after.empty()) parts.push_back(after);
            tokens_.erase(tokens_.begin() + static_cast<long>(i));
            tokens_.insert(tokens_.begin() + static_cast<long>(i), parts.begin(), parts.end());
        }
        break;
    }
    pos1_ = pos2_ = -1;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        if (pos1_ < 0 && tokens_[i].size() == 4 && isWord(tokens_[i], u"FROM")) pos1_ = static_cast<int>(i);
        if (pos2_ < 0 && ((tokens_[i].size() == 2 && isWord(tokens_[i], u"TO")) || tokens_[i] == u"-"))
            pos2_ = static_cast<int>(i);
    }
    return std::max(pos1_, pos2_) >= 0;
}

bool RU::testBetAnd() {
    pos1_ = pos2_ = -1;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        // BETWEEN is the word people write; taking only BET would lose the range's first year.
        if (pos1_ < 0 && (isWord(tokens_[i], u"BET") || isWord(tokens_[i], u"BETWEEN"))) pos1_ = static_cast<int>(i);
        if (pos2_ < 0 && isWord(tokens_[i], u"AND")) pos2_ = static_cast<int>(i);
    }
    return std::max(pos1_, pos2_) >= 0;
}

const RU::Slot* RU::parse(const CharArray& text, int start, int slot) {
    for (auto& s : slots_) s = Slot();
    int n = text.lengthOrZero();
    if (start < 0 || start >= n) return nullptr;
    narrative_.assign(text.data() + start, text.data() + n);
    for (int i = start; i < n; ++i)
        if (text[i] == ',' || text[i] == ';') text[i] = ' ';
    split(text, start, tokens_);
    for (auto& t : tokens_)
        if (t.size() >= 2 && t.back() == '.') t.pop_back();
    if (tokens_.empty()) return nullptr;
    split(narrative_, words_);  // the narrative counts words of the raw value, commas and full stops kept

    int last = static_cast<int>(tokens_.size()) - 1;
    for (int i = 0; i + 1 < static_cast<int>(tokens_.size()); ++i)
        if (!tokens_[i].empty() && tokens_[i][0] == '(') {
            last = i - 1;
            break;
        }
    for (int i = last; i >= 0; --i) {
        std::u16string& t = tokens_[i];
        size_t len = t.size();
        if (len == 0) {
            tokens_.erase(tokens_.begin() + i);
        } else if ((len == 3 || len == 4) && t[len - 1] > '9' && t[len - 2] > '9' && t[len - 3] <= '9') {
            std::u16string suf = upperOf(t.substr(len - 2));
            if (suf == u"TH" || suf == u"ST" || suf == u"ND" || suf == u"RD") {
                if (numeric(t.substr(0, len - 2))) t.resize(len - 2);
            } else {
                break;
            }
        } else if (len >= 5 && t.compare(0, 3, u"@#D") == 0 && (t == u"@#DGREGORIAN@" || t == u"@#DUNKNOWN@")) {
            tokens_.erase(tokens_.begin() + i);
        }
    }

    pos1_ = pos2_ = -1;
    tused_ = 0;
    pos3_ = static_cast<int>(tokens_.size()) - 1;
    if (tokens_.empty()) {
        pos3_ = -1;
        getUndetermined(slot);
        return slots_;
    }
    // A narrative that is one date phrase loses the brackets that mark it.
    auto phrase = [this](int slot) {
        CharArray& n = slots_[slot].narrative;
        if (isDatePhrase(n)) n = CharArray::of(n.data() + 1, n.length() - 2);
    };
    if (std::any_of(tokens_.begin(), tokens_.end(), isBeforeChrist)) {
        pos3_ = INT_MAX;  // the whole value is the narrative
        getUndetermined(slot);
        phrase(slot);
        return slots_;
    }

    const std::u16string& t0 = tokens_[0];
    std::u16string month;
    int q = 0;
    if (beginsWithDigit(t0)) {
        getDate(tokens_, slot, EQU, 0);
    } else if (validateMonth(t0, month)) {
        if (tokens_.size() > 2 && numeric(tokens_[1]) && numeric(tokens_[2])) {
            std::swap(tokens_[0], tokens_[1]);
            getDate(tokens_, slot, EQU, 0);
        } else if (tokens_.size() >= 2 && numeric(tokens_[1])) {
            getDateShort(tokens_, slot, EQU, 0);
        } else {
            getUndetermined(slot);
        }
    } else if (t0[0] == '(') {
        getUndetermined(slot);
        phrase(slot);
    } else if ((t0.size() == 3 && isWord(t0, u"INT")) || (q = qualifier(t0)) != 0) {
        if (t0.size() == 3 && isWord(t0, u"INT")) q = INT;
        date1tok_.assign(tokens_.begin() + 1, tokens_.end());
        if (date1tok_.empty()) getUndetermined(slot);
        else if (beginsWithDigit(date1tok_[0])) getDate(date1tok_, slot, q, 1);
        else if (validateMonth(date1tok_[0], month)) getDateShort(date1tok_, slot, q, 1);
        else getUndetermined(slot);
    } else {
        bool period = testFromTo();
        bool range = !period && testBetAnd();
        if (!period && !range) {
            getUndetermined(slot);
            return slots_;
        }
        pos3_ = static_cast<int>(tokens_.size()) - 1;
        if (slot == DATE2) {
            getUndetermined(DATE2);
            return slots_;
        }
        if ((pos1_ >= 0 && pos2_ >= 0 && pos2_ <= pos1_) || pos1_ > 0) {
            getUndetermined(slot);
            return slots_;
        }
        int ntok = static_cast<int>(tokens_.size());
        if (pos2_ < 0) pos2_ = ntok;
        date1tok_.assign(tokens_.begin() + (pos1_ + 1), tokens_.begin() + pos2_);
        pos3_ = pos2_ - 1;
        part(date1tok_, slot, period ? FRM : AFT);
        date2tok_.assign(tokens_.begin() + std::min(pos2_ + 1, ntok), tokens_.end());
        pos3_ = ntok - 1;
        int second = pos1_ >= 0 ? slot + (period ? 1 : 2) : slot;
        part(date2tok_, second, period ? TO : BEF);
    }
    return slots_;
}

bool RU::isDatePhrase(const CharArray& text) {
    int n = text.lengthOrZero();
    if (n < 2 || text[0] != '(') return false;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i == n - 1;
    }
    return false;
}

CharArray RU::parseChanDate(const CharArray& text, int start) {
    int n = text.lengthOrZero();
    if (start < 0 || start >= n) return nullptr;
    for (int i = start; i < n; ++i)
        if (text[i] == ',' || text[i] == ';') text[i] = ' ';
    split(text, start, tokens_);
    for (auto& t : tokens_)
        if (t.size() >= 2 && t.back() == '.') t.pop_back();
    if (tokens_.size() != 3) return nullptr;
    std::u16string d = tokens_[0];
    while (!d.empty() && !(d.back() >= '0' && d.back() <= '9')) d.pop_back();
    std::u16string day, month;
    if (!validateDays(d, day) || !validateMonth(tokens_[1], month) || !validateYear(tokens_[2])) return nullptr;
    std::u16string s = tokens_[2] + month + day;
    return CharArray::of(s.data(), static_cast<int>(s.size()));
}

void RU::convertDate(const CharArray& text, int start, PA* record, int slot) {
    if (!record || start < 0 || start >= text.lengthOrZero()) return;
    if (slot != DATE1 && slot != DATE2) {
        std::u16string msg = u"Panel RU Invalid Type ";
        msg.push_back(record->type);
        msg += u" for date value ";
        msg.append(text.data() + start, text.data() + text.length());
        throw RuntimeError(String(msg).toUtf8());
    }
    const Slot* s = parse(text, start, slot);
    if (!s) return;
    for (int k = DATE1; k <= DATE22; ++k) {
        if (!s[k].written) continue;
        RB& rb = (k == DATE1 || k == DATE12) ? record->editSdp() : record->editEdp();
        bool first = k == DATE1 || k == DATE2;
        (first ? rb.date1type : rb.date2type) = s[k].type;
        if (s[k].date) (first ? rb.date1 : rb.date2) = s[k].date;
        (first ? rb.narrative1 : rb.narrative2) = s[k].narrative;
    }
}

void RU::convertChanDate(const CharArray& text, int start, PA* record) {
    if (!record || !record->user) return;
    CharArray d = parseChanDate(text, start);
    if (!d) return;
    record->user->setMinimumElements(rec::STAMP + 1);
    record->user->setNoCopy(rec::STAMP, d);
}

}  // namespace stirpola

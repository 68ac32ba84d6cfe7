// app/gedcom/RU_date_parser.cpp - the date grammar: tokens, key words, validation and narratives.
#include "app/gedcom/RU_date_parser.h"
#include "app/model/shared_texts.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "app/model/PA_record.h"
#include "app/model/RB_qualified_date.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;

namespace {

constexpr int EQU = 1, ABT = 2, INT = 4, EST = 5, BEF = 7, AFT = 8, FRM = 9, TO = 10, NAR = 13;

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

using Token = std::u16string_view;

// The token in upper case equals the upper-case word w.
bool isWord(Token t, std::u16string_view w) {
    if (t.size() != w.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (upper(t[i]) != w[i]) return false;
    return true;
}

// The first three letters of t in upper case (t holds three or more), packed for comparing.
constexpr uint64_t pack3(char16_t a, char16_t b, char16_t c) {
    return (static_cast<uint64_t>(a) << 32) | (static_cast<uint64_t>(b) << 16) | c;
}
constexpr uint64_t pack3(const char16_t* w) {
    return pack3(w[0], w[1], w[2]);
}
uint64_t upper3(Token t) {
    return pack3(upper(t[0]), upper(t[1]), upper(t[2]));
}

bool numeric(Token t) {
    for (char16_t c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

bool beginsWithDigit(Token t) {
    return !t.empty() && t[0] >= '0' && t[0] <= '9';
}

// A day of one or two digits as its number, or -1.
int validateDays(Token t) {
    if (t.empty() || t.size() > 2 || !numeric(t)) return -1;
    return t.size() == 1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
}

bool validateYear(Token t) {
    return t.size() == 4 && numeric(t);
}

constexpr uint64_t MONTH_KEYS[] = {pack3(u"JAN"), pack3(u"FEB"), pack3(u"MAR"), pack3(u"APR"),
                                   pack3(u"MAY"), pack3(u"JUN"), pack3(u"JUL"), pack3(u"AUG"),
                                   pack3(u"SEP"), pack3(u"OCT"), pack3(u"NOV"), pack3(u"DEC")};

// The month number (1-12) a month word names, or 0.
int validateMonth(Token t) {
    if (t.size() == 2) return upper(t[0]) == 'A' && upper(t[1]) == 'G' ? 8 : 0;
    if (t.size() < 3) return 0;
    uint64_t three = upper3(t);
    for (int i = 0; i < 12; ++i)
        if (three == MONTH_KEYS[i]) return i + 1;
    for (const auto& o : OTHER_MONTHS)
        if (three == pack3(o.word)) return o.month;
    if (three == pack3(u"JUI") && t.size() >= 4) {
        char16_t fourth = upper(t[3]);
        if (fourth == 'N') return 6;
        if (fourth == 'L') return 7;
    }
    return 0;
}

int qualifier(Token t) {
    if (t.size() < 3) return 0;
    uint64_t three = upper3(t);
    if (three == pack3(u"ABT")) return ABT;
    if (three == pack3(u"BEF")) return BEF;
    if (three == pack3(u"AFT")) return AFT;
    if (three == pack3(u"CAL") || three == pack3(u"EST")) return EST;
    return 0;
}

// A year before Christ must not pass for a year of our era.
bool isBeforeChrist(Token t) {
    if (t.size() < 2 || t.size() > 5 || upper(t[0]) != 'B') return false;
    return isWord(t, u"B.C") || isWord(t, u"BC") || isWord(t, u"BCE") || isWord(t, u"B.C.E");
}

// The runs of characters between blanks of text[0..n).
void split(const char16_t* text, size_t n, std::vector<Token>& out) {
    out.clear();
    size_t i = 0;
    while (i < n) {
        while (i < n && text[i] <= 0x20) ++i;
        if (i >= n) break;
        size_t b = i;
        while (i < n && text[i] > 0x20) ++i;
        out.emplace_back(text + b, i - b);
    }
}

// In one pass: the words of text[0..n) (runs between blanks) and its tokens (the same, also cut
// at commas and semicolons). True when the text holds a comma or a semicolon.
bool splitWordsAndTokens(const char16_t* text, size_t n, std::vector<Token>& words,
                         std::vector<Token>& tokens) {
    words.clear();
    tokens.clear();
    bool cut = false;
    size_t i = 0;
    while (i < n) {
        while (i < n && text[i] <= 0x20) ++i;
        if (i >= n) break;
        size_t word = i, token = i;
        for (; i < n && text[i] > 0x20; ++i) {
            if (text[i] != ',' && text[i] != ';') continue;
            cut = true;
            if (i > token) tokens.emplace_back(text + token, i - token);
            token = i + 1;
        }
        if (i > token) tokens.emplace_back(text + token, i - token);
        words.emplace_back(text + word, i - word);
    }
    return cut;
}

// Commas and semicolons of text[start..n) become blanks in the caller's array.
void blankSeparators(const CharArray& text, int start, int n) {
    char16_t* p = text.data();
    for (int i = start; i < n; ++i)
        if (p[i] == ',' || p[i] == ';') p[i] = ' ';
}

}  // namespace

RU::RU() {
    tokens_.reserve(16);
    words_.reserve(16);
}

CharArray RU::getNarrative() {
    // The unused words up to pos3_, one blank between them (words are never empty).
    int from = tused_, to = std::min(pos3_, static_cast<int>(words_.size()) - 1);
    if (to < from) return RB::emptyText();
    size_t len = 0;
    for (int i = from; i <= to; ++i) len += words_[static_cast<size_t>(i)].size() + (i > from ? 1 : 0);
    CharArray out(static_cast<int>(len));
    char16_t* p = out.data();
    for (int i = from; i <= to; ++i) {
        if (i > from) *p++ = u' ';
        Token w = words_[static_cast<size_t>(i)];
        p = std::copy(w.begin(), w.end(), p);
    }
    tused_ = to + 1;
    return out;
}

void RU::getUndetermined(int slot) {
    Slot& s = slots_[slot];
    s.written = true;
    s.type = NAR;
    s.date = nullptr;
    s.narrative = getNarrative();
}

// Writes "YYYY-MM-DD", or "YYYY-MM-" without a day (day < 0), or "YYYY--" without a month (0).
void RU::write(int slot, int q, Token year, int month, int day) {
    char16_t buf[10];
    char16_t* p = std::copy(year.begin(), year.end(), buf);
    *p++ = u'-';
    if (month > 0) {
        *p++ = static_cast<char16_t>('0' + month / 10);
        *p++ = static_cast<char16_t>('0' + month % 10);
    }
    *p++ = u'-';
    if (month > 0 && day >= 0) {
        *p++ = static_cast<char16_t>('0' + day / 10);
        *p++ = static_cast<char16_t>('0' + day % 10);
    }
    Slot& s = slots_[slot];
    s.written = true;
    s.type = static_cast<int8_t>(q);
    s.date = SharedTexts::of(std::u16string_view(buf, static_cast<std::size_t>(p - buf)));
    s.narrative = getNarrative();
}

void RU::getDate(const Token* t, size_t n, int slot, int q, int lead) {
    if (n >= 3 && numeric(t[0]) && numeric(t[2]) && !numeric(t[1])) {
        int d = validateDays(t[0]), m = validateMonth(t[1]);
        if (d < 0 || m == 0 || !validateYear(t[2]) || d > MAXDAYS[m - 1]) return getUndetermined(slot);
        tused_ += 3 + lead;
        return write(slot, q, t[2], m, d);
    }
    if (n > 0 && numeric(t[0])) {
        if (!validateYear(t[0])) return getUndetermined(slot);
        tused_ += 1 + lead;
        return write(slot, q, t[0], 0, -1);
    }
    getUndetermined(slot);
}

void RU::getDateShort(const Token* t, size_t n, int slot, int q, int lead) {
    if (n >= 2 && !numeric(t[0]) && numeric(t[1])) {
        int m = validateMonth(t[0]);
        if (m == 0 || !validateYear(t[1])) return getUndetermined(slot);
        tused_ += 2 + lead;
        return write(slot, q, t[1], m, -1);
    }
    getUndetermined(slot);
}

// One date of a qualified value, a period or a range, after its leading word.
void RU::part(const Token* t, size_t n, int slot, int q) {
    if (n == 0)
        getUndetermined(slot);
    else if (beginsWithDigit(t[0]))
        getDate(t, n, slot, q, 1);
    else if (validateMonth(t[0]))
        getDateShort(t, n, slot, q, 1);
    else
        getUndetermined(slot);
}

bool RU::testFromTo() {
    for (size_t i = 0; i < tokens_.size(); ++i) {
        Token t = tokens_[i];
        size_t h = t.find(u'-');
        if (h == Token::npos) continue;
        if (t.size() > 1) {
            // The token splits at its first dash: the part before, the dash, the part after.
            Token parts[3];
            size_t k = 0;
            if (h > 0) parts[k++] = t.substr(0, h);
            parts[k++] = t.substr(h, 1);
            if (h + 1 < t.size()) parts[k++] = t.substr(h + 1);
            tokens_[i] = parts[0];
            tokens_.insert(tokens_.begin() + static_cast<long>(i) + 1, parts + 1, parts + k);
        }
        break;
    }
    pos1_ = pos2_ = -1;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        if (pos1_ < 0 && isWord(tokens_[i], u"FROM")) pos1_ = static_cast<int>(i);
        if (pos2_ < 0 && (isWord(tokens_[i], u"TO") || tokens_[i] == u"-")) pos2_ = static_cast<int>(i);
    }
    return std::max(pos1_, pos2_) >= 0;
}

bool RU::testBetAnd() {
    pos1_ = pos2_ = -1;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        // BETWEEN is the word people write; taking only BET would lose the range's first year.
        if (pos1_ < 0 && (isWord(tokens_[i], u"BET") || isWord(tokens_[i], u"BETWEEN")))
            pos1_ = static_cast<int>(i);
        if (pos2_ < 0 && isWord(tokens_[i], u"AND")) pos2_ = static_cast<int>(i);
    }
    return std::max(pos1_, pos2_) >= 0;
}

const RU::Slot* RU::parse(const CharArray& text, int start, int slot) {
    for (auto& s : slots_)
        if (s.written) s = Slot();
    int n = text.lengthOrZero();
    if (start < 0 || start >= n) return nullptr;
    // The narrative counts words of the raw value, commas and full stops kept; the tokens are
    // cut at its commas and semicolons too, which become blanks once the value is read.
    const char16_t* value = text.data() + start;
    bool cut = splitWordsAndTokens(value, static_cast<size_t>(n - start), words_, tokens_);
    const Slot* r = parseValue(slot);
    if (cut) blankSeparators(text, start, n);
    return r;
}

const RU::Slot* RU::parseValue(int slot) {
    for (auto& t : tokens_)
        if (t.size() >= 2 && t.back() == '.') t.remove_suffix(1);
    if (tokens_.empty()) return nullptr;

    int last = static_cast<int>(tokens_.size()) - 1;
    for (int i = 0; i + 1 < static_cast<int>(tokens_.size()); ++i)
        if (!tokens_[i].empty() && tokens_[i][0] == '(') {
            last = i - 1;
            break;
        }
    for (int i = last; i >= 0; --i) {
        Token& t = tokens_[i];
        size_t len = t.size();
        if (len == 0) {
            tokens_.erase(tokens_.begin() + i);
        } else if ((len == 3 || len == 4) && t[len - 1] > '9' && t[len - 2] > '9' && t[len - 3] <= '9') {
            Token suf = t.substr(len - 2);
            if (isWord(suf, u"TH") || isWord(suf, u"ST") || isWord(suf, u"ND") || isWord(suf, u"RD")) {
                if (numeric(t.substr(0, len - 2))) t.remove_suffix(2);
            } else {
                break;
            }
        } else if (len >= 5 && (t == u"@#DGREGORIAN@" || t == u"@#DUNKNOWN@")) {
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

    const Token t0 = tokens_[0];
    const size_t ntok = tokens_.size();
    int q = 0;
    if (beginsWithDigit(t0)) {
        getDate(tokens_.data(), ntok, slot, EQU, 0);
    } else if (validateMonth(t0)) {
        if (ntok > 2 && numeric(tokens_[1]) && numeric(tokens_[2])) {
            std::swap(tokens_[0], tokens_[1]);
            getDate(tokens_.data(), ntok, slot, EQU, 0);
        } else if (ntok >= 2 && numeric(tokens_[1])) {
            getDateShort(tokens_.data(), ntok, slot, EQU, 0);
        } else {
            getUndetermined(slot);
        }
    } else if (t0[0] == '(') {
        getUndetermined(slot);
        phrase(slot);
    } else if (isWord(t0, u"INT") || (q = qualifier(t0)) != 0) {
        if (isWord(t0, u"INT")) q = INT;
        part(tokens_.data() + 1, ntok - 1, slot, q);
        // "INT date (phrase)": the brackets mark the phrase.
        if (q == INT && slots_[slot].type == INT) phrase(slot);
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
        int nt = static_cast<int>(tokens_.size());
        if (pos2_ < 0) pos2_ = nt;
        pos3_ = pos2_ - 1;
        part(tokens_.data() + (pos1_ + 1), static_cast<size_t>(pos2_ - (pos1_ + 1)), slot,
             period ? FRM : AFT);
        int from2 = std::min(pos2_ + 1, nt);
        pos3_ = nt - 1;
        int second = pos1_ >= 0 ? slot + (period ? 1 : 2) : slot;
        part(tokens_.data() + from2, static_cast<size_t>(nt - from2), second, period ? TO : BEF);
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

namespace {

constexpr std::u16string_view kNarrativeNotes[] = {u"Date narrative: ", u"Second date narrative: ",
                                                   u"End date narrative: "};
constexpr int kNarrativeSlots[] = {RU::DATE1, RU::DATE12, RU::DATE2};

}  // namespace

CharArray RU::dateNarrativeNote(int slot, const CharArray& narrative) {
    std::u16string t;
    for (size_t i = 0; i < std::size(kNarrativeSlots); ++i)
        if (kNarrativeSlots[i] == slot) t = kNarrativeNotes[i];
    t.append(narrative.data(), static_cast<size_t>(narrative.lengthOrZero()));
    return CharArray::of(t.data(), static_cast<int>(t.size()));
}

int RU::dateNarrativeSlot(std::u16string_view text, size_t& at) {
    for (size_t i = 0; i < std::size(kNarrativeNotes); ++i)
        if (text.size() > kNarrativeNotes[i].size() && text.substr(0, kNarrativeNotes[i].size()) == kNarrativeNotes[i]) {
            at = kNarrativeNotes[i].size();
            return kNarrativeSlots[i];
        }
    return 0;
}

bool RU::takeDateNarrative(std::u16string_view text, PA& record) {
    size_t at = 0;
    int slot = dateNarrativeSlot(text, at);
    if (slot == 0) return false;
    RB& d = slot == DATE2 ? record.editEdp() : record.editSdp();
    CharArray n = CharArray::of(text.data() + at, static_cast<int>(text.size() - at));
    if (slot == DATE12) {
        if (d.date2type == 0) d.date2type = NAR;
        d.narrative2 = n;
    } else {
        if (d.date1type == 0) d.date1type = NAR;
        d.narrative1 = n;
    }
    return true;
}

CharArray RU::parseChanDate(const CharArray& text, int start) {
    int n = text.lengthOrZero();
    if (start < 0 || start >= n) return nullptr;
    blankSeparators(text, start, n);
    split(text.data() + start, static_cast<size_t>(n - start), tokens_);
    for (auto& t : tokens_)
        if (t.size() >= 2 && t.back() == '.') t.remove_suffix(1);
    if (tokens_.size() != 3) return nullptr;
    Token d = tokens_[0];
    while (!d.empty() && !(d.back() >= '0' && d.back() <= '9')) d.remove_suffix(1);
    int day = validateDays(d), month = validateMonth(tokens_[1]);
    if (day < 0 || month == 0 || !validateYear(tokens_[2])) return nullptr;
    char16_t buf[8];
    char16_t* p = std::copy(tokens_[2].begin(), tokens_[2].end(), buf);
    *p++ = static_cast<char16_t>('0' + month / 10);
    *p++ = static_cast<char16_t>('0' + month % 10);
    *p++ = static_cast<char16_t>('0' + day / 10);
    *p++ = static_cast<char16_t>('0' + day % 10);
    return CharArray::of(buf, 8);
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
    if (!parse(text, start, slot)) return;
    // The texts move into the record: the slots are refilled by the next parse.
    for (int k = DATE1; k <= DATE22; ++k) {
        Slot& s = slots_[k];
        if (!s.written) continue;
        RB& rb = (k == DATE1 || k == DATE12) ? record->editSdp() : record->editEdp();
        bool first = k == DATE1 || k == DATE2;
        (first ? rb.date1type : rb.date2type) = s.type;
        if (s.date) (first ? rb.date1 : rb.date2) = std::move(s.date);
        (first ? rb.narrative1 : rb.narrative2) = std::move(s.narrative);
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

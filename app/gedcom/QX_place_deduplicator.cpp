// app/gedcom/QX_place_deduplicator.cpp - place keys: character mapping, word replacements, the key table.
#include "app/gedcom/QX_place_deduplicator.h"

#include <algorithm>
#include <vector>

#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Place words in upper case and their short forms; an empty replacement drops the word.
// "@" and "&" never match (they become blanks before words are looked up) but stay listed.
struct Replacement {
    std::u16string_view word, with;
};
constexpr Replacement PLACE_WORDS[] = {
    {u"@", u""},           {u"&", u""},
    {u"OF", u""},          {u"AND", u""},
    {u"HSE", u""},         {u"HOUSE", u""},
    {u"TWP", u""},         {u"TWNSHP", u""},
    {u"TOWNSHIP", u""},    {u"NORTH", u"N"},
    {u"NORTHERN", u"NRN"}, {u"SOUTH", u"S"},
    {u"SOUTHERN", u"SRN"}, {u"EAST", u"E"},
    {u"EASTERN", u"ERN"},  {u"WEST", u"W"},
    {u"WESTERN", u"WRN"},  {u"SAINT", u"ST"},
    {u"STREET", u"ST"},    {u"AVE", u"AV"},
    {u"AVENUE", u"AV"},    {u"ROAD", u"RD"},
    {u"PARK", u"PK"},      {u"NEAR", u"NR"},
    {u"FORT", u"FT"},      {u"CNTY", u"CO"},
    {u"COUNTY", u"CO"},    {u"HOSP", u"HSP"},
    {u"HOSPITAL", u"HSP"}, {u"COURT", u"CT"},
    {u"MOUNT", u"MNT"},    {u"CREEK", u"CRK"},
    {u"DISTR", u"DIST"},   {u"DISTRICT", u"DIST"},
    {u"POINT", u"PT"},     {u"CHURCH", u"CH"},
    {u"CHAPEL", u"CHP"},   {u"ISLAND", u"IS"},
    {u"ISLANDS", u"IS"},   {u"MEETING", u"MTG"},
    {u"HIGHWAY", u"HWY"},  {u"GENERAL", u"GEN"},
    {u"ENGLAND", u"ENG"},  {u"SCOTLAND", u"SCOT"},
    {u"CEMETARY", u"CEM"}, {u"CEMETERY", u"CEM"},
};
constexpr size_t LONGEST_PLACE_WORD = 8;
// A short form never outgrows its word: the key is written in room of the text's length.
constexpr bool shortFormsFit() {
    for (const Replacement& r : PLACE_WORDS)
        if (r.with.size() > r.word.size() || r.word.size() > LONGEST_PLACE_WORD) return false;
    return true;
}
static_assert(shortFormsFit());

// The short form of a place word, or null when the word stays as it is. The words are found by
// their length and first letter: a word of a place costs a few compares, and no key is built.
const std::u16string_view* shortForm(std::u16string_view w) {
    struct ByLength {
        std::vector<const Replacement*> at[LONGEST_PLACE_WORD + 1];
        ByLength() {
            for (const Replacement& r : PLACE_WORDS) at[r.word.size()].push_back(&r);
        }
    };
    static const ByLength table;
    if (w.empty() || w.size() > LONGEST_PLACE_WORD) return nullptr;
    for (const Replacement* r : table.at[w.size()])
        if (r->word[0] == w[0] && r->word == w) return &r->with;
    return nullptr;
}

// Digits and letters stay (letters in upper case); every other character of ASCII is a blank.
struct AsciiMap {
    char16_t to[128];
    constexpr AsciiMap() : to() {
        for (int c = 0; c < 128; ++c)
            to[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c)
                    : c >= 'a' && c <= 'z'                           ? static_cast<char16_t>(c - 32)
                                                                     : u' ';
    }
};
constexpr AsciiMap ASCII_MAP;

inline char16_t mapChar(char16_t c) {
    return c < 128 ? ASCII_MAP.to[c] : lang::toUpper(c);
}

}  // namespace

// The key table starts small and doubles as keys arrive: a small file does not touch a large one.
QX::QX() = default;

CharArray QX::normalise(const CharArray& text) {
    std::u16string_view k = key(text);
    return CharArray::of(k.data(), static_cast<int>(k.size()));
}

std::u16string_view QX::key(const CharArray& text) {
    int n = text.lengthOrZero();
    const char16_t* p = n > 0 ? text.data() : nullptr;
    // A key is never longer than its text (a word keeps its length or shortens, and one blank
    // stands for the separators between two words), so it is written into room of that length.
    if (bj_.size() < static_cast<size_t>(n)) bj_.resize(static_cast<size_t>(n));
    char16_t* out = bj_.data();
    size_t len = 0;
    bool first = true;
    int i = 0;
    while (i < n) {
        while (i < n && mapChar(p[i]) <= 0x20) ++i;
        if (i >= n) break;
        if (!first) out[len++] = u' ';  // also for a word that is dropped: its blank stays
        first = false;
        // The word is mapped straight into the key, then swapped for its short form if it has one.
        size_t from = len;
        for (char16_t c; i < n && (c = mapChar(p[i])) > 0x20; ++i) out[len++] = c;
        if (const std::u16string_view* s = shortForm(std::u16string_view(out + from, len - from))) {
            std::copy(s->begin(), s->end(), out + from);
            len = from + s->size();
        }
    }
    return std::u16string_view(out, len);
}

int QX::get(const CharArray& key) const {
    return get(std::u16string_view(key.data(), static_cast<size_t>(key.lengthOrZero())));
}

int QX::get(std::u16string_view key) const {
    if (key.empty()) return -1;
    const int* id = dupplac_.find(key);
    return id ? *id : -1;
}

void QX::put(const CharArray& key, int id) {
    put(std::u16string_view(key.data(), static_cast<size_t>(key.lengthOrZero())), id);
}

void QX::put(std::u16string_view key, int id) {
    if (key.empty() || id < 0) return;
    // A key given another id makes the texts remembered with the old one wrong: they are found
    // through their keys again.
    const int* old = dupplac_.find(key);
    if (old && *old != id) texts_.clear();
    dupplac_.set(key, id);
}

namespace {
std::u16string_view viewOf(const CharArray& text) {
    return std::u16string_view(text.isNull() ? nullptr : text.data(),
                               static_cast<size_t>(text.lengthOrZero()));
}
}  // namespace

int QX::find(const CharArray& place) {
    std::u16string_view text = viewOf(place);
    if (const int* id = texts_.find(text)) return *id;
    int id = get(key(place));
    // A text is kept once it is met again with an id (a place named once costs no second copy);
    // its key's id changes only through put, which then forgets the texts.
    if (id >= 0) texts_.set(text, id);
    return id;
}

void QX::add(const CharArray& place, int id) {
    std::u16string_view k = key(place);
    if (k.empty() || id < 0) return;
    put(k, id);
}

void QX::removeAll() {
    dupplac_.clear();
    texts_.clear();
}

void QX::dispose() {
    std::u16string().swap(bj_);
    dupplac_.release();
    texts_.release();
}

}  // namespace stirpola

// app/gedcom/QX_place_deduplicator.cpp - place keys: character mapping, word replacements, the key table.
#include "app/gedcom/QX_place_deduplicator.h"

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

char16_t mapChar(char16_t c) {
    if (c < '0') return ' ';
    if (c <= '9') return c;
    if (c <= '@') return ' ';
    if (c <= 'Z') return c;
    if (c <= '`') return ' ';
    if (c <= 'z') return static_cast<char16_t>(c - 32);
    if (c <= 0x7F) return ' ';
    return lang::toUpper(c);
}

}  // namespace

// The key table starts small and doubles as keys arrive: a small file does not touch a large one.
QX::QX() = default;

CharArray QX::normalise(const CharArray& text) {
    std::u16string_view k = key(text);
    return CharArray::of(k.data(), static_cast<int>(k.size()));
}

std::u16string_view QX::key(const CharArray& text) {
    bj_.clear();
    int n = text.lengthOrZero();
    const char16_t* p = n > 0 ? text.data() : nullptr;
    bool first = true;
    int i = 0;
    while (i < n) {
        while (i < n && mapChar(p[i]) <= 0x20) ++i;
        if (i >= n) break;
        if (!first) bj_.push_back(' ');  // also for a word that is dropped: its blank stays
        first = false;
        // The word is mapped straight into the key, then swapped for its short form if it has one.
        size_t from = bj_.size();
        while (i < n) {
            char16_t c = mapChar(p[i]);
            if (c <= 0x20) break;
            bj_.push_back(c);
            ++i;
        }
        if (const std::u16string_view* s = shortForm(std::u16string_view(bj_).substr(from))) {
            bj_.resize(from);
            bj_ += *s;
        }
    }
    return bj_;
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
    dupplac_.set(key, id);
}

void QX::removeAll() {
    dupplac_.clear();
}

void QX::dispose() {
    std::u16string().swap(bj_);
    dupplac_.release();
}

}  // namespace stirpola

// app/gedcom/QY_name_parser.cpp - NAME values, their sub-tags, the word tables and the name records they make.
#include "app/gedcom/QY_name_parser.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "app/edit/record_edits.h"
#include "app/model/PJ_record_event.h"
#include "app/model/shared_texts.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Turns a GEDCOM NAME value and its sub-tags into surname, forename and title records linked to a
// person. Lines are cut into words, freed of brackets, quotes and a last full stop, and looked up
// in one table of titles and particles; a forename, surname word or title the person already has
// is not made again. A record goes through found, makeName, its type bytes and then linked.
// setFile must come first, as nothing is made without a record list. SPFX and SURN share spfx_ and
// surpa_, which startOfTag resets and endOfTag uses up.
constexpr int FORENAMES = rec::person::slot::FORENAMES, SURNAMES = rec::person::slot::SURNAMES,
              TITLES = rec::person::slot::TITLES;
namespace code = rec::code;

/// The name-group set of a name: the second group alone when it is marked for it, else the default.
int8_t nameGroups(bool group2) {
    return group2 ? code::namegroupmask::GROUP_2 : code::namegroupmask::DEFAULT;
}

// ASCII is settled without a library call: everything below 'a', so capitals, digits and
// punctuation, comes back as it is. Tables and comparisons both go through here, so they agree on
// what ignoring case means.
char16_t upper(char16_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<char16_t>(c - 32);
    if (c < 'a') return c;
    return lang::toUpper(c);
}

// The kinds a word of the tables can have; a word may be of several (MD is a prefix and a suffix).
enum WordKind : unsigned { PREFIX = 1, PREFIX2 = 2, SUFFIX = 4, PARTICLE = 8 };

// The word tables as one flat table of upper-cased ASCII words, each packed into two integers (the
// first eight characters and the rest, eight bits each): a word is upper-cased and packed once
// and found with one probe or two, instead of being copied and hashed as a string per table.
class WordTable {
public:
    static constexpr int kMaxWord = 11;  // longer words are in no table (CHAIRPERSON is the longest)

    // A word listed under two kinds gets both bits in one entry: MD is added as PREFIX (1) and
    // again as SUFFIX (4), so its kinds are 5. Words are listed without a last full stop, because
    // callers drop it before they look: "M.D." is found as "M.D".
    WordTable() {
        add(PREFIX,
            {
                u"MR",         u"MRS",         u"MISS",      u"MS",         u"MISTRESS",   u"MASTER",
                u"MISTER",     u"MADAM",       u"DR",        u"DOCTOR",     u"MD",         u"M.D",
                u"SIR",        u"REVD",        u"REV",       u"REVEREND",   u"MOST",       u"VERY",
                u"RT",         u"RIGHT",       u"FR",        u"FATHER",     u"MOTHER",     u"ABBESS",
                u"ABB",        u"MGR",         u"MONSIGNOR", u"BP",         u"ARCHBISHOP", u"CARDINAL",
                u"BR",         u"BROTHER",     u"SISTER",    u"DAME",       u"VISCOUNT",   u"DUCHESS",
                u"ARCHDUKE",   u"AMBASSADOR",  u"JUDGE",     u"MAYOR",      u"GOV",        u"GOVERNOR",
                u"GENERAL",    u"MAJOR",       u"COLONEL",   u"LIEUTENANT", u"CAPTAIN",    u"AIR",
                u"VICE",       u"WING",        u"COMMANDER", u"SQUADRON",   u"PRESIDENT",  u"CHAIRMAN",
                u"CHAIRWOMAN", u"CHAIRPERSON", u"CHAIR",     u"PROF",       u"PROFESSOR",  u"ASSISTANT",
                u"EURING",     u"EUR.ING",     u"EUR",       u"ING",
            });
        // Kept apart from PREFIX because these words are also common surnames. Only the front of
        // the forename part takes them as titles, so "/King Smith/" keeps both words as surnames.
        add(PREFIX2, {u"KING", u"LORD", u"DUKE", u"BISHOP", u"DEACON", u"ABBOT", u"QUEEN", u"SERGEANT",
                      u"MARSHALL", u"ADMIRAL"});
        add(SUFFIX,
            {
                u"ESQ",   u"SNR", u"SR",  u"JNR", u"JR",   u"JP",    u"J.P",   u"MD",  u"M.D", u"BA",
                u"BD",    u"BSC", u"MA",  u"MSC", u"DSC",  u"PHD",   u"MPHIL", u"MBE", u"OBE", u"OM",
                u"O.M",   u"V.C", u"VC",  u"GM",  u"G.M",  u"BT",    u"DFC",   u"DFM", u"DSC", u"DSO",
                u"BART",  u"MP",  u"M.P", u"I",   u"II",   u"III",   u"IV",    u"V",   u"VI",  u"VII",
                u"VIII",  u"IX",  u"X",   u"XI",  u"XII",  u"XIII",  u"XIV",   u"XV",  u"XVI", u"XVII",
                u"XVIII", u"XIX", u"XX",  u"XXI", u"XXII", u"XXIII", u"XXIV",  u"XXV",
            });
        // Particles never become a title; they are gathered as the prefix of the surname that
        // follows them.
        add(PARTICLE,
            {
                u"D",  u"D'", u"DE", u"DI",  u"DO",  u"DU",  u"DEL", u"DEN", u"DER", u"DES", u"DOS", u"EL",
                u"L",  u"L'", u"LA", u"LE",  u"LI",  u"LO",  u"LES", u"LOS", u"M'",  u"MC",  u"MAC", u"O",
                u"O'", u"ST", u"UM", u"UNS", u"VAN", u"VEL", u"VER", u"VOM", u"VON", u"ZU",  u"ZUM", u"ZUR",
            });
    }

    // The kinds of a word, ignoring case (it is upper-cased as the name parser upper-cases).
    unsigned kinds(std::u16string_view w) const {
        // A word that cannot be packed cannot be in the table, so long or non-ASCII words leave
        // here without a probe.
        Key k;
        if (!pack(w, true, k)) return 0;
        // Linear probing, wrapping at the end of the table. It ends because the lists hold fewer
        // words than the 256 entries, so an empty entry is always met; lists grown near that size
        // need a larger kBits.
        for (unsigned i = slotOf(k);; i = (i + 1) & kMask) {
            const Entry& e = entries_[i];
            if (e.kinds == 0) return 0;
            if (e.key.lo == k.lo && e.key.hi == k.hi) return e.kinds;
        }
    }

private:
    // CHAIRPERSON, for example, has CHAIRPER in lo and SON in hi. Since no packed character is
    // zero, words of different lengths never share a key, and equal keys mean equal words.
    struct Key {
        uint64_t lo = 0, hi = 0;
    };
    // An entry with kinds 0 is empty and ends a probe, so no word may be added with kind 0.
    struct Entry {
        Key key;
        unsigned kinds = 0;
    };
    // The size must stay a power of two: the mask wraps the probe, and slotOf takes exactly kBits
    // bits.
    static constexpr unsigned kBits = 8, kMask = (1u << kBits) - 1;

    // Upper-cases and packs the word; false when it is empty, too long or not ASCII once
    // upper-cased (no table word is).
    static bool pack(std::u16string_view w, bool fold, Key& k) {
        // `fold` is false for the table's own words, which must therefore be written in upper
        // case; a lower-case one would be stored but never found.
        size_t n = w.size();
        if (n == 0 || n > kMaxWord) return false;
        uint64_t lo = 0, hi = 0;
        for (size_t i = 0; i < n; ++i) {
            char16_t c = fold ? upper(w[i]) : w[i];
            // Tested after upper-casing, so what counts is the character that would be compared.
            // Refusing zero keeps the length of a word readable from its key.
            if (c == 0 || c > 0x7F) return false;
            if (i < 8)
                lo = (lo << 8) | c;
            else
                hi = (hi << 8) | c;
        }
        k = {lo, hi};
        return true;
    }
    // Takes the top eight bits of the mixed product, where every character of the word has had its
    // effect; the low bits would depend mostly on the last letters.
    static unsigned slotOf(const Key& k) {
        return static_cast<unsigned>(((k.lo * 0x9E3779B97F4A7C15ULL) ^ (k.hi * 0xC2B2AE3D27D4EB4FULL)) >>
                                     (64 - kBits));
    }
    void add(unsigned kind, std::initializer_list<const char16_t*> words) {
        for (const char16_t* w : words) {
            Key k;
            // A word over the limit stops the building of the table at once rather than being left
            // out unnoticed. Raising kMaxWord is possible up to 16, the room of the two integers.
            if (!pack(w, false, k)) throw std::logic_error("a name table word longer than kMaxWord");
            unsigned i = slotOf(k);
            // Passes entries of other words and stops at the same word or at an empty entry, in
            // step with the probe in kinds().
            while (entries_[i].kinds != 0 && (entries_[i].key.lo != k.lo || entries_[i].key.hi != k.hi))
                i = (i + 1) & kMask;
            entries_[i].key = k;
            entries_[i].kinds |= kind;
        }
    }

    Entry entries_[1u << kBits];
};

// Built on the first call and only read afterwards, so all parsers share one table.
const WordTable& wordTable() {
    static const WordTable t;
    return t;
}

unsigned kindsOf(std::u16string_view w) {
    return wordTable().kinds(w);
}

// Spellings for titles written with inner stops or all in capitals. The lookup is exact: "MR"
// becomes "Mr", while "Mr" is not a key and stays as written.
const std::unordered_map<std::u16string, std::u16string>& editFixes() {
    static const std::unordered_map<std::u16string, std::u16string> m = {
        {u"M.D", u"MD"}, {u"J.P", u"JP"}, {u"M.P", u"MP"}, {u"EUR.ING", u"EurIng"}, {u"O.M", u"OM"},
        {u"G.M", u"GM"}, {u"V.C", u"VC"}, {u"MRS", u"Mrs"}, {u"MR", u"Mr"},         {u"MS", u"Ms"},
        {u"O.B.E", u"OBE"}, {u"M.B.E", u"MBE"}, {u"B.A", u"BA"}, {u"B.SC", u"BSc"},
    };
    return m;
}

// Compares the lengths first, so most records are turned down without reading a character. A null
// array equals only an empty text.
bool upperEquals(const CharArray& a, std::u16string_view b) {
    if (a.lengthOrZero() != static_cast<int>(b.size())) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (upper(a[static_cast<int>(i)]) != upper(b[i])) return false;
    return true;
}

CharArray toChars(std::u16string_view s) { return SharedTexts::of(s); }

}  // namespace

bool QY::isNamePrefix(const std::u16string& w) {
    return (kindsOf(w) & PREFIX) != 0;
}
// A separate test from isNamePrefix, so that the surname part can leave these words alone.
bool QY::isNamePrefix2(const std::u16string& w) {
    return (kindsOf(w) & PREFIX2) != 0;
}
bool QY::isNameSuffix(const std::u16string& w) {
    return (kindsOf(w) & SUFFIX) != 0;
}
bool QY::isSurnameParticle(const std::u16string& w) {
    return (kindsOf(w) & PARTICLE) != 0;
}

// True only if the text is particles separated by single blanks, exactly as the parser would join
// them again: "van der" passes; "van  der" with two blanks, "van, der" and an empty text do not.
bool QY::readsAsParticles(std::u16string_view prefix) {
    std::vector<std::u16string> w = nameWords(prefix);
    std::u16string joined;
    for (const std::u16string& x : w) joined += (joined.empty() ? u"" : u" ") + x;
    return !w.empty() && joined == prefix &&
           std::all_of(w.begin(), w.end(), [](const std::u16string& x) { return isSurnameParticle(x); });
}

// Matches the bare marks only. Forms such as "?)" or "?." count as unknown after the caller has
// stripped them and asked again.
bool QY::isUnknown(std::u16string_view w) {
    return w == u"?" || w == u"(?)";
}

bool QY::isOr(const std::u16string& w) { return w.size() == 2 && upper(w[0]) == 'O' && upper(w[1]) == 'R'; }

// The closing mark is removed even when the opening one is missing, but only a full pair gives
// true: "(Smith)" gives "Smith" and true, "Smith)" gives "Smith" and false. The word may end up
// empty, so callers test for that.
bool QY::stripPair(std::u16string& w, char16_t open, char16_t close) {
    if (w.empty() || w.back() != close) return false;
    w.pop_back();
    if (!w.empty() && w.front() == open) {
        w.erase(0, 1);
        return true;
    }
    return false;
}

// Drops one stop only, and only at the end: "M.D." becomes "M.D", the form the word table holds.
void QY::fullStop(std::u16string& w) {
    if (!w.empty() && w.back() == '.') w.pop_back();
}

// The marks around a forename say what it is: "(Bob)" or a double-quoted Bob is a known-as name,
// "[Bob]" one of the second group. Single quotes count only if the caller asks. The word can come
// back empty, as from "()".
std::u16string QY::forenameWord(std::u16string t, bool& knownAs, bool& group2, bool singleQuotes) {
    knownAs = group2 = false;
    if (t.size() >= 2) {
        char16_t a = t.front(), z = t.back();
        if ((a == '"' && z == '"') || (a == '(' && z == ')') || (singleQuotes && a == '\'' && z == '\''))
            knownAs = true;
        else if (a == '[' && z == ']')
            group2 = true;
        // The size test above keeps a lone quote or bracket from being taken as both ends of a
        // pair.
        if (knownAs || group2) t = t.substr(1, t.size() - 2);
    }
    fullStop(t);
    return t;
}

// Cuts at blanks and at the slash, comma, semicolon, colon and braces, so words from a sub-tag
// value match those extractNAME gets after blanking. The words are copies, unlike the views
// words() gives.
std::vector<std::u16string> QY::nameWords(std::u16string_view text) {
    std::vector<std::u16string> out;
    auto parts = [](char16_t c) {
        return c <= 0x20 || c == u'/' || c == u',' || c == u';' || c == u':' || c == u'{' || c == u'}';
    };
    size_t i = 0, n = text.size();
    while (i < n) {
        while (i < n && parts(text[i])) ++i;
        size_t b = i;
        while (i < n && !parts(text[i])) ++i;
        if (i > b) out.emplace_back(text.substr(b, i - b));
    }
    return out;
}

// Commas separate the titles, blanks do not: "Lt.  Col., Sir" gives "Lt. Col." and "Sir". Runs of
// blanks shrink to one, and empty or unknown parts are left out.
std::vector<std::u16string> QY::titleParts(std::u16string_view text) {
    std::vector<std::u16string> out;
    size_t b = 0;
    // The bound includes the size so that the part after the last comma is read as well; b then
    // becomes size + 1 and the loop ends.
    while (b <= text.size()) {
        size_t e = text.find(u',', b);
        if (e == std::u16string_view::npos) e = text.size();
        std::u16string part;
        size_t i = b;
        while (i < e) {
            while (i < e && text[i] <= 0x20) ++i;
            size_t w = i;
            while (i < e && text[i] > 0x20) ++i;
            if (i > w) {
                if (!part.empty()) part.push_back(u' ');
                part.append(text.substr(w, i - w));
            }
        }
        if (!part.empty() && !isUnknown(part)) out.push_back(std::move(part));
        b = e + 1;
    }
    return out;
}

// The form in which words of the value and of the sub-tags are compared. Nested marks are peeled
// from the outside in, then one stop goes and the rest is upper-cased: "[(Dr.)]" gives DR. Both
// sides must use this same form or the sets in extractNAME would not match.
std::u16string QY::matchKey(std::u16string_view word) {
    std::u16string t(word);
    for (bool again = true; again && t.size() >= 2;) {
        char16_t a = t.front(), z = t.back();
        again = (a == '"' && z == '"') || (a == '(' && z == ')') || (a == '[' && z == ']') || (a == '\'' && z == '\'');
        if (again) t = t.substr(1, t.size() - 2);
    }
    fullStop(t);
    for (auto& c : t) c = upper(c);
    return t;
}

void QY::NamePieces::add(std::u16string_view tag, std::u16string_view value) {
    auto is = [&](const char* t) {
        size_t n = std::char_traits<char>::length(t);
        if (tag.size() != n) return false;
        for (size_t i = 0; i < n; ++i)
            if (upper(tag[i]) != static_cast<char16_t>(t[i])) return false;
        return true;
    };
    std::vector<std::u16string>* to = is("NPFX")                   ? &prefixes
                                      : is("NSFX") || is("TITL")   ? &suffixes
                                      : is("GIVN")                 ? &given
                                      : is("SURN")                 ? &surnames
                                                                   : nullptr;
    // SPFX sets `any` but keeps no words; its text is gathered by extractSPFX. Other tags leave
    // the pieces as they were.
    if (!to && !is("SPFX")) return;
    any = true;
    // The words keep their order and duplicates, which extractNAME needs to match the prefixes one
    // after the other.
    if (to)
        for (const std::u16string& w : nameWords(value)) to->push_back(matchKey(w));
}

// Expects the word without its last stop; a word with no entry comes back unchanged.
std::u16string QY::editFix(const std::u16string& w) {
    auto it = editFixes().find(w);
    return it == editFixes().end() ? w : it->second;
}

QY::QY() {
    // Build the tables before the first load, in one place.
    wordTable();
    editFixes();
}

// To be called before any name is read. With null persons, create and found give null and the
// extract methods make nothing.
void QY::setFile(PL* persons, bool fast) {
    persons_ = persons;
    fast_ = fast;
}

Ref<PA> QY::create(char16_t type) {
    if (!persons_) return nullptr;
    int id = persons_->getFirstAvailableId();
    return fast_ ? persons_->createFastMode2(this, type, id) : persons_->create(this, type, id);
}

// The record-making sequence shared by every name record: create, stamp, link both ways, the
// word; the caller sets the type bytes and then calls linked().
Ref<PA> QY::makeName(PA* person, char16_t type, int slot, std::u16string_view word) {
    // The new record takes the first free id. A null record must end the making here, before the
    // person's list gets an id with nothing behind it.
    Ref<PA> rec = create(type);
    if (!rec) return nullptr;
    rec->user->setNoCopy(rec::STAMP, persons_->getStamp());
    // Both directions are written together: the person lists the name, and the name lists the
    // person among its referrers.
    person->editIds(slot).add(rec->iid);
    rec->editRefby().add(person->iid);
    rec->user->setNoCopy(rec::name::user::NAME, toChars(word));
    return rec;
}

// Comes after the caller has set the type bytes, so the event is not sent for a record without its
// types. A null person or record is ignored.
void QY::linked(PA* person, PA* rec) {
    // A fast load tells nothing (the edit service's link event would be dropped unmade).
    if (person && rec && !fast_) RecordEdits(*persons_, this, RecordEdits::Mode::Normal).linked(*person, *rec);
}

// Looks for an equal text, ignoring case, in one slot of the person, so the same word may still be
// both a forename and a surname. Type bytes are not compared: a title found as a prefix also stops
// an equal suffix.
Ref<PA> QY::found(PA* person, int slot, std::u16string_view text) const {
    BB* ids = &person->editIds(slot);
    if (!ids || !persons_) return nullptr;
    // The records are only read until one matches (no handle is taken on the others).
    for (int i = 0; i < ids->size(); ++i) {
        PA* r = persons_->peek(ids->get(i));
        if (r && r->user && r->user->size() > rec::name::user::NAME &&
            upperEquals(r->user->get(rec::name::user::NAME), text))
            return persons_->get(ids->get(i));
    }
    return nullptr;
}

// Overwrites the separators in the caller's own line, from `start` on. The length stays the same,
// so offsets and views into the line remain usable; later readers of the line see the blanks.
void QY::blank(const CharArray& line, int start, const char16_t* chars) {
    int n = line.length();
    if (start < 0 && start < n) throw IndexError(start);
    // The separators as a set of bits: one test per character of the line.
    uint64_t low = 0, high = 0;
    bool wide = false;
    for (const char16_t* c = chars; *c; ++c) {
        if (*c < 64)
            low |= uint64_t{1} << *c;
        else if (*c < 128)
            high |= uint64_t{1} << (*c - 64);
        else
            wide = true;
    }
    char16_t* p = line.data();
    for (int i = start; i < n; ++i) {
        char16_t c = p[i];
        bool hit = c < 64 ? (low >> c) & 1 : c < 128 ? (high >> (c - 64)) & 1 : false;
        if (!hit && wide && c >= 128)
            for (const char16_t* s = chars; *s; ++s) hit = hit || c == *s;
        if (hit) p[i] = ' ';
    }
}

// The result is the member words_, overwritten by the next call, and its views point into `text`.
// A caller that needs the words longer copies the list and keeps the text alive.
const QY::Words& QY::words(std::u16string_view text) {
    Words& out = words_;
    out.clear();
    size_t n = text.size(), i = 0;
    while (i < n) {
        while (i < n && text[i] <= 0x20) ++i;
        if (i >= n) break;
        size_t b = i;
        while (i < n && text[i] > 0x20) ++i;
        out.push_back(text.substr(b, i - b));
    }
    return out;
}

const QY::Words& QY::words(const CharArray& line, int start) {
    return words(std::u16string_view(line.data() + start, static_cast<size_t>(line.length() - start)));
}

namespace {

std::u16string_view trimmed(std::u16string_view s) {
    size_t a = 0, e = s.size();
    while (a < e && s[a] <= 0x20) ++a;
    while (e > a && s[e - 1] <= 0x20) --e;
    return s.substr(a, e - a);
}

void appendBlankSeparated(std::u16string& to, std::u16string_view w) {
    if (!to.empty()) to.push_back(' ');
    to += w;
}

}  // namespace

// Reads a whole NAME value. "Dr John /van der Berg/ Jr" gives surname Berg with prefix "van der",
// forename John, and titles Dr before and Jr after. Titles met on the way are gathered in
// prefnames and suffnames and made last. Returns the last surname, forename or title record made,
// null if there was none.
Ref<PA> QY::extractNAME(const CharArray& line, int start, PA* person, const NamePieces* pieces) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return nullptr;
    // Pieces without a known sub-tag are treated as no pieces, so the word tables alone decide.
    if (pieces && !pieces->any) pieces = nullptr;
    // With pieces: the words they name. A word an NPFX or NSFX line names is a title that line
    // makes (the value makes nothing of it), one GIVN names a forename, one SURN names a
    // surname. The prefixes are matched in their order at the front of the forename part, so a
    // title word that is also a forename of the person ("Major Major John", NPFX Major) is the
    // title once and then the forename.
    // Looked up in sets: a hostile name of thousands of words is read in time to its length.
    using Set = std::unordered_set<std::u16string>;
    Set prefixSet, suffixSet, givenSet, surnameSet;
    if (pieces) {
        prefixSet.insert(pieces->prefixes.begin(), pieces->prefixes.end());
        suffixSet.insert(pieces->suffixes.begin(), pieces->suffixes.end());
        givenSet.insert(pieces->given.begin(), pieces->given.end());
        surnameSet.insert(pieces->surnames.begin(), pieces->surnames.end());
    }
    auto prefixed = [&](const std::u16string& k) { return prefixSet.count(k) > 0; };
    auto suffixed = [&](const std::u16string& k) { return suffixSet.count(k) > 0; };
    auto titled = [&](const std::u16string& k) { return prefixed(k) || suffixed(k); };
    auto given = [&](const std::u16string& k) { return givenSet.count(k) > 0; };
    auto surnamed = [&](const std::u16string& k) { return surnameSet.count(k) > 0; };
    size_t nextPrefix = 0;
    bool use = true;
    Ref<PA> result;
    std::u16string prefnames, suffnames;
    blank(line, start, u",;:{}");

    // Forename part / surname part / after part, as views into the line.
    std::u16string_view fnames, snames;
    std::u16string xnames;
    {
        std::u16string_view value(line.data() + start, static_cast<size_t>(line.length() - start));
        size_t b = 0;
        // Text before the first slash is the forename part, up to the second the surname part, and
        // all later pieces join the after part: "A /B/ C /D/ E" gives "A", "B" and "C D E". A
        // value with no slash is all forename part.
        for (int piece = 0;; ++piece) {
            size_t s = value.find(u'/', b);
            std::u16string_view p = trimmed(value.substr(b, s == std::u16string_view::npos ? s : s - b));
            if (piece == 0)
                fnames = p;
            else if (piece == 1)
                snames = p;
            else if (!p.empty())
                appendBlankSeparated(xnames, p);
            if (s == std::u16string_view::npos) break;
            // For a value ending in a slash, b is now its size; find and substr accept that, and
            // the last piece is empty.
            b = s + 1;
        }
    }

    // Surname part. Titles are taken from its front and back, but never its last word: a
    // surname such as "Major" or "Judge" stays a surname.
    Words& w = namewords_;  // kept from name to name with its room
    w = words(snames);
    while (w.size() > 1) {
        std::u16string t(w.front());
        stripPair(t, '(', ')');
        fullStop(t);
        if (t.empty()) {
            w.erase(w.begin());
            continue;
        }
        if (pieces) {
            std::u16string k = matchKey(w.front());
            // The SURN test comes before the prefix tests, so a surname the file itself names is
            // not taken for a title.
            if (surnamed(k)) break;
            if (prefixed(k)) {
                // Dropped without going into prefnames, since the NPFX line makes this title
                // itself.
                w.erase(w.begin());
                continue;
            }
        }
        if (!isNamePrefix(t)) break;
        appendBlankSeparated(prefnames, editFix(t));
        w.erase(w.begin());
    }
    while (w.size() > 1) {
        std::u16string t(w.back());
        stripPair(t, '(', ')');
        fullStop(t);
        if (t.empty()) {
            w.pop_back();
            continue;
        }
        if (pieces) {
            std::u16string k = matchKey(w.back());
            if (surnamed(k)) break;
            if (suffixed(k)) {
                w.pop_back();
                continue;
            }
        }
        if (!isNameSuffix(t)) break;
        w.pop_back();
        appendBlankSeparated(suffnames, editFix(t));
    }
    std::u16string joined;  // the words below are views into it
    // The remaining words are joined again so that angle brackets can become blanks without
    // touching the line: "Smith<Jones>" is then two surnames.
    for (auto& x : w) appendBlankSeparated(joined, x);
    for (auto& c : joined)
        if (c == '<' || c == '>') c = ' ';
    w = words(joined);
    std::u16string surpref;
    int count = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        std::u16string t(w[i]);
        // An unknown name also throws away the particles before it, so in "van ? Smith" the "van"
        // does not become the prefix of Smith. "or" is skipped only after a surname has been made;
        // as a first word it is a name.
        if (isUnknown(t) || (count > 0 && isOr(t))) {
            surpref.clear();
            continue;
        }
        // Round brackets come off before square ones, so "([Smith])" is still recognised as second
        // group.
        bool parenthesised = stripPair(t, '(', ')');
        bool group2 = stripPair(t, '[', ']');
        if (t.empty()) continue;
        fullStop(t);
        // "?)" and "?." are the file's mark of an unknown name as much as "?" is: a surname "?"
        // could not be written back, as "?" reads as no name.
        if (t.empty() || isUnknown(t)) {
            surpref.clear();
            continue;
        }
        if (isSurnameParticle(t)) {
            appendBlankSeparated(surpref, t);
            continue;
        }
        if (found(person, SURNAMES, t)) {
            surpref.clear();
            continue;
        }
        ++count;
        Ref<PA> rec = makeName(person, 'H', SURNAMES, t);
        if (!rec) {
            surpref.clear();
            continue;
        }
        bool lastWord = i + 1 == w.size();
        // Only the last word can be the surname in use, and only without round brackets: in
        // "/Smith Jones/" Smith gets NO and Jones YES.
        if (use && lastWord && !parenthesised) {
            rec->type3 = code::nameuse::YES;
            use = false;
        } else {
            rec->type3 = code::nameuse::NO;
        }
        rec->type5 = nameGroups(group2);
        linked(person, rec.get());
        result = rec;
        if (!surpref.empty()) {
            rec->user->setNoCopy(rec::surname::user::PREFIX, toChars(surpref));
            surpref.clear();
        }
    }
    // Particles with no name after them are the surname themselves: "/Van/" gives the surname
    // "Van", in use because no other word has claimed that.
    if (!surpref.empty() && !found(person, SURNAMES, surpref)) {
        Ref<PA> rec = makeName(person, 'H', SURNAMES, surpref);
        if (rec) {
            rec->type3 = use ? code::nameuse::YES : code::nameuse::NO;
            use = false;
            rec->type5 = code::namegroupmask::DEFAULT;
            linked(person, rec.get());
            result = rec;
        }
    }

    // Forename part.
    w = words(fnames);
    // This part may be used up entirely by titles, unlike the surname part: "Bishop /Smith/" gives
    // the title Bishop and no forename, unless GIVN names Bishop.
    while (!w.empty()) {
        std::u16string t(w.front());
        stripPair(t, '(', ')');
        fullStop(t);
        if (t.empty()) {
            w.erase(w.begin());
            continue;
        }
        if (pieces) {
            std::u16string k = matchKey(w.front());
            bool next = nextPrefix < pieces->prefixes.size() && pieces->prefixes[nextPrefix] == k;
            if (next) ++nextPrefix;
            // The expected prefix is tried before GIVN; in the other order, a title that is also a
            // forename would end the loop at its first appearance.
            if (!next && given(k)) break;
            if (next || prefixed(k)) {
                w.erase(w.begin());
                continue;
            }
        }
        if ((kindsOf(t) & (PREFIX | PREFIX2)) == 0) break;
        appendBlankSeparated(prefnames, editFix(t));
        w.erase(w.begin());
    }
    while (!w.empty()) {
        std::u16string t(w.back());
        stripPair(t, '(', ')');
        fullStop(t);
        if (t.empty()) {
            w.pop_back();
            continue;
        }
        if (pieces) {
            std::u16string k = matchKey(w.back());
            // GIVN wins over NSFX and the suffix table: with GIVN "John V", the V of "John V"
            // stays a forename.
            if (given(k)) break;
            if (suffixed(k)) {
                w.pop_back();
                continue;
            }
        }
        if (!isNameSuffix(t)) break;
        w.pop_back();
        appendBlankSeparated(suffnames, editFix(t));
    }
    count = 0;
    for (std::u16string_view word : w) {
        std::u16string t(word);
        if (isUnknown(t) || (count > 0 && isOr(t))) continue;
        if (pieces) {
            std::u16string k = matchKey(t);
            // A title word left between the forenames is skipped, as its own sub-tag line makes
            // it, unless GIVN names it too.
            if (titled(k) && !given(k)) continue;
        }
        ++count;
        bool knownAs, group2;
        // Single quotes mark a known-as name here, but not in extractGIVN.
        t = forenameWord(t, knownAs, group2, true);
        if (t.empty() || found(person, FORENAMES, t)) continue;
        Ref<PA> rec = makeName(person, 'G', FORENAMES, t);
        if (!rec) continue;
        if (knownAs) rec->type4 = code::knownas::YES;
        rec->type5 = nameGroups(group2);
        linked(person, rec.get());
        result = rec;
    }

    // After part: suffixes from its front, the rest is a narrative.
    w = words(xnames);
    // Stops at the first word that is no suffix, and everything from there on stays together: "Jr
    // of Boston" gives the title Jr and the narrative "of Boston".
    while (!w.empty()) {
        std::u16string t(w.front());
        stripPair(t, '(', ')');
        fullStop(t);
        if (t.empty()) {
            w.erase(w.begin());
            continue;
        }
        // Needs no test for pieces: without them the set is empty and nothing matches.
        if (suffixed(matchKey(w.front()))) {
            w.erase(w.begin());
            continue;
        }
        if (!isNameSuffix(t)) break;
        appendBlankSeparated(suffnames, editFix(t));
        w.erase(w.begin());
    }
    std::u16string narr;
    for (auto& x : w) appendBlankSeparated(narr, x);
    if (!narr.empty()) {
        // The narrative is kept in the surname slot as one text and told apart by its type2; it
        // does not become the result.
        Ref<PA> rec = makeName(person, 'H', SURNAMES, narr);
        if (rec) {
            rec->type2 = code::surnametype::NARRATIVE;
            rec->type5 = code::namegroupmask::DEFAULT;
            linked(person, rec.get());
        }
    }

    // Titles.
    for (int pass = 0; pass < 2; ++pass) {
        // The loop runs over words_ itself, so nothing called in its body may use words(). Each
        // word becomes a title of its own: "Rt Rev" makes two records.
        for (const auto& t : words(pass == 0 ? prefnames : suffnames)) {
            if (found(person, TITLES, t)) continue;
            Ref<PA> rec = makeName(person, 'I', TITLES, t);
            if (!rec) continue;
            rec->type2 = pass == 0 ? code::titlepos::PRE_FIX : code::titlepos::POST_FIX;
            rec->type3 = code::nameuse::YES;
            rec->type5 = code::namegroupmask::DEFAULT;
            linked(person, rec.get());
            result = rec;
        }
    }
    return result;
}

// Must precede the sub-tags of each NAME, or a prefix left from the last name would reach this
// one's surname.
void QY::startOfTag() {
    spfx_.clear();
    surpa_ = nullptr;
}

// Covers the cases extractSURN leaves open: an SPFX line after the SURN line, or a surname the
// person already had. With no surname met, the prefix is dropped.
void QY::endOfTag() {
    if (!spfx_.empty() && surpa_) surpa_->user->setNoCopy(rec::surname::user::PREFIX, toChars(spfx_));
}

// A forename the person already has is left as it is, so its known-as and group marks here have no
// effect.
void QY::extractGIVN(const CharArray& line, int start, PA* person) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return;
    blank(line, start, u",");
    for (std::u16string_view word : words(line, start)) {
        std::u16string t(word);
        if (isUnknown(t)) continue;
        bool knownAs, group2;
        t = forenameWord(t, knownAs, group2, false);
        if (t.empty() || found(person, FORENAMES, t)) continue;
        Ref<PA> rec = makeName(person, 'G', FORENAMES, t);
        if (!rec) continue;
        if (knownAs) rec->type4 = code::knownas::YES;
        rec->type5 = nameGroups(group2);
        linked(person, rec.get());
    }
}

void QY::extractSURN(const CharArray& line, int start, PA* person) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return;
    blank(line, start, u",<>");
    for (std::u16string_view word : words(line, start)) {
        std::u16string t(word);
        if (isUnknown(t)) continue;
        stripPair(t, '(', ')');
        bool group2 = stripPair(t, '[', ']');
        fullStop(t);
        if (t.empty() || isUnknown(t)) continue;  // "?)": unknown as "?" is
        if (isSurnameParticle(t)) {
            appendBlankSeparated(spfx_, t);
            continue;
        }
        // The existing record is only remembered; spfx_ stays filled, and endOfTag writes it as
        // this surname's prefix.
        if (Ref<PA> old = found(person, SURNAMES, t)) {
            surpa_ = old;
            continue;
        }
        Ref<PA> rec = makeName(person, 'H', SURNAMES, t);
        if (!rec) continue;
        surpa_ = rec;
        rec->type2 = code::surnametype::BIRTH_MATRONYM;
        rec->type5 = nameGroups(group2);
        linked(person, rec.get());
        // Cleared once used, so that a second surname on the line does not get the same prefix.
        if (!spfx_.empty()) {
            rec->user->setNoCopy(rec::surname::user::PREFIX, toChars(spfx_));
            spfx_.clear();
        }
    }
}

// Titles are kept whole between commas, so one record can hold several words, unlike the titles of
// a NAME value. titlesAsWritten_ keeps the last full stop.
void QY::subTagTitle(const CharArray& line, int start, PA* person, int position) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return;
    std::u16string_view value(line.data() + start, static_cast<size_t>(line.length() - start));
    for (std::u16string& t : titleParts(value)) {
        if (!titlesAsWritten_) fullStop(t);
        if (t.empty() || isUnknown(t) || found(person, TITLES, t)) continue;
        Ref<PA> rec = makeName(person, 'I', TITLES, t);
        if (!rec) continue;
        rec->type2 = static_cast<int8_t>(position);
        rec->type3 = code::nameuse::YES;
        rec->type5 = code::namegroupmask::DEFAULT;
        linked(person, rec.get());
    }
}

void QY::extractNPFX(const CharArray& line, int start, PA* person) {
    subTagTitle(line, start, person, code::titlepos::PRE_FIX);
}
void QY::extractNSFX(const CharArray& line, int start, PA* person) {
    subTagTitle(line, start, person, code::titlepos::POST_FIX);
}

// Only gathers the text, adding to what earlier lines gave; extractSURN or endOfTag writes it to a
// record.
void QY::extractSPFX(const CharArray& line, int start, PA* person) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return;
    blank(line, start, u",");
    for (const auto& t : words(line, start)) appendBlankSeparated(spfx_, t);
}

void QY::subTagForename(const CharArray& line, int start, PA* person, int type2, int type4,
                        std::vector<Ref<PA>>* made) {
    if (!person || start < 0 || start >= line.lengthOrZero()) return;
    blank(line, start, u",()");
    for (std::u16string_view word : words(line, start)) {
        // A null place is added for every word before any test, so `made` gains one entry per word
        // in order; skipped or already known words stay null.
        if (made) made->emplace_back();
        std::u16string t(word);
        if (isUnknown(t)) continue;
        if (!t.empty() && t.back() == '"') {
            t.pop_back();
            if (!t.empty() && t.front() == '"') t.erase(0, 1);
        }
        fullStop(t);
        if (t.empty() || found(person, FORENAMES, t)) continue;
        Ref<PA> rec = makeName(person, 'G', FORENAMES, t);
        if (!rec) continue;
        if (made) made->back() = rec;
        rec->type2 = static_cast<int8_t>(type2);
        rec->type4 = static_cast<int8_t>(type4);
        rec->type5 = code::namegroupmask::DEFAULT;
        linked(person, rec.get());
    }
}

void QY::extractNICK(const CharArray& line, int start, PA* person) {
    subTagForename(line, start, person, code::forenametype::NICKNAME, code::knownas::YES);
}
// Tells the caller which record each word made, appending to what `made` already holds.
void QY::extractNICK(const CharArray& line, int start, PA* person, std::vector<Ref<PA>>& made) {
    subTagForename(line, start, person, code::forenametype::NICKNAME, code::knownas::YES, &made);
}
// Unlike a nickname, a pseudonym leaves the known-as byte unset.
void QY::extractAKA(const CharArray& line, int start, PA* person) {
    subTagForename(line, start, person, code::forenametype::PSEUDONYM, code::UNSET);
}

}  // namespace stirpola

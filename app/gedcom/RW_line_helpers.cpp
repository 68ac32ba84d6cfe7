// app/gedcom/RW_line_helpers.cpp - the GEDCOM record reader's line helpers, character helpers, tag tables, change date and attribute helpers.
#include <cstring>

#include "app/gedcom/gedcom_load.h"
#include "app/model/PJ_record_event.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "toolkit/util/gap_sort.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace stirpola {

using namespace vexomir;

// ---------------------------------------------------------------------------------------------
// counted buffers

void GedcomLoad::putCounted(CharArray& buf, const CharArray& src, int from, int n) {
    // The buffer grows instead of failing: cross-references of 20 characters are legal GEDCOM.
    if (buf.isNull() || buf.length() < n + 1) buf = CharArray(n + 1 + 16);
    if (n > 0) src.checkRange(from, n);
    char16_t* out = buf.data();
    out[0] = static_cast<char16_t>(n);
    if (n <= 0) return;
    const char16_t* in = src.data() + from;
    if (n <= 8 && buf.length() >= 9 && src.length() - from >= 8) {
        // A tag or short cross-reference in one fixed-size copy; what it takes past n lies beyond
        // the count, where the buffer holds no text.
        std::memcpy(out + 1, in, 8 * sizeof(char16_t));
        return;
    }
    std::copy(in, in + n, out + 1);
}

bool GedcomLoad::counted(const CharArray& buf, const char* s) {
    int n = 0;
    while (s[n]) ++n;
    if (buf.isNull() || buf.length() < 1 || buf[0] != n) return false;
    for (int i = 0; i < n; ++i)
        if (buf[1 + i] != static_cast<char16_t>(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// levels and the line cursor

namespace {

// The level of a line of n characters and the index after its digits (in end), or -1 as getLevel
// gives it. Nearly every line starts with one digit and a blank: that is seen first.
inline int levelOf(const char16_t* p, int n, int& end) {
    if (n > 0 && static_cast<unsigned>(p[0] - u'0') < 10 && (n == 1 || p[1] <= u' ')) {
        end = 1;
        return p[0] - u'0';
    }
    int i = 0;
    int64_t v = 0;
    while (i < n && p[i] >= u'0' && p[i] <= u'9') {
        v = v * 10 + (p[i] - u'0');
        if (v > 2147483647) return -1;  // a level past the int range is as unreadable as a letter
        ++i;
    }
    if (i == 0) return -1;
    if (i < n && p[i] > u' ') return -1;
    end = i;
    return static_cast<int>(v);
}

}  // namespace

int GedcomLoad::getLevel(const CharArray& line) {
    int n = line.lengthOrZero(), end = 0;
    return levelOf(n > 0 ? line.data() : nullptr, n, end);
}

CharArray GedcomLoad::getRequestedLevel(BP& lines, int level) {
    while (curr < lines.size()) {
        const CharArray& line = lines.at(curr);
        int n = line.lengthOrZero(), end = 0;
        int lv = levelOf(n > 0 ? line.data() : nullptr, n, end);
        if (lv == level) {
            currlevel = level;
            levelend = end;
            ++curr;
            return line;
        }
        if (lv < 0) {
            // Reported and passed over: one unreadable line must not end the rest of the record.
            report(String("INVALID GEDCOM LINE SKIPPED (NO LEVEL):"));
            report(line);
            ++curr;
            continue;
        }
        if (lv < level) return nullptr;
        ++curr;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// tags, cross-references, pointers

namespace {

inline char16_t upTag(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if (c > 0x7F) return lang::toUpper(c);
    return c;
}

// Skips the blanks after a line's level digits (end is the index after them): the tag's start.
inline int afterLevel(const CharArray& line, int end) {
    int len = line.lengthOrZero();
    const char16_t* p = len > 0 ? line.data() : nullptr;
    while (end < len && p[end] <= u' ') ++end;
    return end;
}

}  // namespace

// Cuts the tag from position i of the line (upper-casing it in place); sets the positions and the
// tag's code (GedcomLoad::tagCode), returns the tag's first index, its length in n.
[[gnu::always_inline]] static inline int cutTag(const CharArray& line, int i, int& n, int& contpos,
                                                int& aftertagpos, uint64_t& code) {
    int len = line.lengthOrZero();
    char16_t* p = len > 0 ? line.data() : nullptr;
    int start = i;
    if (i < 0 && i < len) throw IndexError(i);
#if defined(__SSE2__) && defined(__x86_64__)
    // Eight characters at a time: a tag that ends within them and needs no upper-casing (every
    // character below 'a', so none past U+00FF either) is cut and packed without a loop.
    if (len - i >= 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i zero = _mm_setzero_si128();
        unsigned blanks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x20)), zero)));
        unsigned low = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x60)), zero)));
        if (blanks != 0) {
            int k = __builtin_ctz(blanks) >> 1;  // the tag's length
            unsigned inTag = (1u << (2 * k)) - 1;
            if ((low & inTag) == inTag) {
                n = k;
                uint64_t bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(v, v)));
                code = k > 0 ? __builtin_bswap64(bytes) >> (64 - 8 * k) : 0;
                i += k;
                contpos = k > 0 ? i + 1 : 1;
                while (i < len && p[i] <= u' ') ++i;
                aftertagpos = i < len ? i : len;
                return start;
            }
        }
    }
#endif
    uint64_t v = 0;
    char16_t wide = 0;  // the characters or-ed together: past U+00FF the tag does not pack
    while (i < len && p[i] > u' ') {
        char16_t c = p[i];
        if (c >= u'a') p[i] = c = upTag(c);  // most tags are upper case already: no store
        v = (v << 8) | c;
        wide |= c;
        ++i;
    }
    n = i > start ? i - start : 0;
    code = n <= 8 && wide <= 0xFF ? v : 0;
    contpos = n > 0 ? i + 1 : 1;
    while (i < len && p[i] <= u' ') ++i;
    aftertagpos = i < len ? i : len;  // a line of a level alone has its value position at its end
    return start;
}

static int skipLevel(const CharArray& line) {
    int len = line.lengthOrZero(), i = 1;
    const char16_t* p = len > 0 ? line.data() : nullptr;
    while (i < len && p[i] > u' ') ++i;
    ++i;
    while (i < len && p[i] <= u' ') ++i;
    return i;
}

static std::u16string_view tagOf(const CharArray& line, int s, int n) {
    return n == 0 ? std::u16string_view() : std::u16string_view(line.data() + s, static_cast<std::size_t>(n));
}

// The walk's step: the next line of the level into `line`, its tag cut (start s, length n).
[[gnu::always_inline]] static inline bool cutNext(GedcomLoad& rw, BP& lines, int level, CharArray& line, int& s,
                                                  int& n) {
    line = rw.getRequestedLevel(lines, level);
    if (line.isNull()) return false;
    s = cutTag(line, afterLevel(line, rw.levelend), n, rw.contpos, rw.aftertagpos, rw.tagcode);
    return true;
}

bool GedcomLoad::nextTagLine(BP& lines, int level, CharArray& line, String& tag) {
    int s = 0, n = 0;
    if (!cutNext(*this, lines, level, line, s, n)) return false;
    tag = codedTagText(tagOf(line, s, n));
    return true;
}

bool GedcomLoad::nextTagLine(BP& lines, int level, CharArray& line, CharArray& tag) {
    int s = 0, n = 0;
    if (!cutNext(*this, lines, level, line, s, n)) return false;
    putCounted(tag, line, s, n);
    return true;
}

bool GedcomLoad::nextTagLine(BP& lines, int level, CharArray& line, LineTag& tag) {
    int s = 0, n = 0;
    if (!cutNext(*this, lines, level, line, s, n)) return false;
    tag.code = tagcode;
    tag.text = tagOf(line, s, n);
    return true;
}

String GedcomLoad::getTag(const CharArray& line) {
    int n = 0;
    int s = cutTag(line, skipLevel(line), n, contpos, aftertagpos, tagcode);
    return codedTagText(tagOf(line, s, n));
}

String GedcomLoad::tagText(std::u16string_view key) {
    int k = tagIndex(key);
    return k >= 0 ? tagtexts[static_cast<std::size_t>(k)] : String{std::u16string(key)};
}

int GedcomLoad::tagIndex(std::u16string_view key) {
    if (const int* known = tagids.find(key)) return *known;
    if (static_cast<int>(tagtexts.size()) >= kTagTexts) return -1;
    tagids.set(key, static_cast<int>(tagtexts.size()));
    tagtexts.emplace_back(std::u16string(key));
    return static_cast<int>(tagtexts.size()) - 1;
}

String GedcomLoad::codedTagText(std::u16string_view key) {
    // The tags of a file are few and recur on nearly every line: a slot per code, found by a
    // multiplicative hash, saves hashing the characters again.
    if (tagcode == 0) return tagText(key);
    TagSlot& slot = tagslots[(tagcode * 0x9E3779B97F4A7C15ULL) >> (64 - kTagSlotBits)];
    if (slot.code != tagcode) {
        int k = tagIndex(key);
        if (k < 0) return String{std::u16string(key)};
        slot.code = tagcode;
        slot.index = k;
    }
    return tagtexts[static_cast<std::size_t>(slot.index)];
}

CharArray GedcomLoad::getTag2(const CharArray& line) {
    int n = 0;
    int s = cutTag(line, skipLevel(line), n, contpos, aftertagpos, tagcode);
    return n == 0 ? zerochar : line.copyOfRange(s, s + n);
}

void GedcomLoad::getTag3A(const CharArray& line, CharArray& buf) {
    int n = 0;
    int s = cutTag(line, skipLevel(line), n, contpos, aftertagpos, tagcode);
    putCounted(buf, line, s, n);
}

void GedcomLoad::getTag4A(const CharArray& line, CharArray& buf) {
    int len = line.lengthOrZero();
    int i = skipLevel(line);
    ++i;
    while (i < len && line[i] > u' ') ++i;
    ++i;
    while (i < len && line[i] <= u' ') ++i;
    int n = 0;
    int s = cutTag(line, i, n, contpos, aftertagpos, tagcode);
    putCounted(buf, line, s, n);
}

int GedcomLoad::getIntTag3(const CharArray& t) {
    if (t.isNull() || t.length() < 1) return 0;
    int n = t[0];
    if (n < 1 || n > 4) return 0;
    int v = t[1];
    for (int i = 2; i <= n; ++i) v = (v << 8) + t[i];
    return v;
}

void GedcomLoad::getRecId(const CharArray& line, CharArray& out) {
    int len = line.lengthOrZero();
    int i = skipLevel(line);
    if (i < len && line[i] == u'@') {
        int start = i + 1;
        for (int j = start; j < len; ++j) {
            if (line[j] != u'@') continue;
            if (j > start) {
                putCounted(out, line, start, j - start);
                return;
            }
            break;
        }
    }
    putCounted(out, line, 0, 0);
}

void GedcomLoad::getId3(const CharArray& line, CharArray& out) {
    int len = line.lengthOrZero();
    const char16_t* p = len > 0 ? line.data() : nullptr;
    int i = skipLevel(line);
    while (i < len && p[i] > u' ') ++i;
    ++i;
    while (i < len && p[i] <= u' ') ++i;
    int start = -1;
    if (i < len && p[i] == u'@') {
        start = i + 1;
        tagparm = zerochar;
    } else {
        int lastText = -1, j = i;
        for (; j < len; ++j) {
            if (p[j] == u'@') break;
            if (p[j] > u' ') lastText = j;
        }
        tagparm = (lastText >= i && i < len) ? line.copyOfRange(i, lastText + 1) : zerochar;
        if (j < len) start = j + 1;
    }
    if (start >= 0) {
        for (int j = start; j < len; ++j) {
            if (p[j] != u'@') continue;
            if (j > start) {
                putCounted(out, line, start, j - start);
                return;
            }
            break;
        }
    }
    putCounted(out, line, 0, 0);
}

bool GedcomLoad::valueIsPointer(const CharArray& line) const {
    int len = line.lengthOrZero(), s = aftertagpos;
    if (s < 0 || len - s < 3 || line[s] != u'@' || line[len - 1] != u'@') return false;
    for (int i = s + 1; i < len - 1; ++i)
        if (line[i] == u'@') return false;
    return true;
}

CharArray GedcomLoad::copyField(const CharArray& line, int from) const {
    std::u16string_view v = fieldView(line, from);
    return v.empty() ? zerochar : CharArray::of(v.data(), static_cast<int>(v.size()));
}

std::u16string_view GedcomLoad::fieldView(const CharArray& line, int from) {
    if (from < 0 || from >= line.lengthOrZero()) return {};
    return {line.data() + from, static_cast<std::size_t>(line.length() - from)};
}

// ---------------------------------------------------------------------------------------------
// ids and records

int GedcomLoad::translateId(const CharArray& xref) {
    bool fresh = false;
    return translateId(xref, fresh);
}

int GedcomLoad::translateId(const CharArray& xref, bool& fresh) {
    int n = xref.lengthOrZero() > 0 ? xref[0] : 0;
    fresh = true;
    if (n == 0) return persons->getFirstAvailableId();
    std::u16string_view key(xref.data() + 1, n);
    if (const int* known = idtable.find(key)) {
        fresh = false;
        return *known;
    }
    int id = persons->getFirstAvailableId();
    idtable.set(key, id);
    return id;
}

Ref<PA> GedcomLoad::create(char16_t type) { return create(type, persons->getFirstAvailableId()); }

Ref<PA> GedcomLoad::create(char16_t type, int id) {
    return fast ? persons->createFastMode2(this, type, id) : persons->create(this, type, id);
}

Ref<PA> GedcomLoad::findOrCreate(const CharArray& xref, char16_t type, const BP& lines) {
    bool fresh = false;
    int id = translateId(xref, fresh);
    Ref<PA> r = fresh ? nullptr : persons->get(id);
    if (!r) {
        r = create(type, id);
        if (!r) return nullptr;
        persons->stamp(*r);
        addPrevIdNoCopy(*r, countedText(xref), 0);
        return r;
    }
    if (r->type != type) {
        mismatch(*r, xref, type, lines);
        return nullptr;
    }
    return r;
}

void GedcomLoad::mismatch(const PA& rec, const CharArray& xref, char16_t wanted, const BP& lines) {
    bz.reset();
    bz.append("RECORD TYPE CONFLICT: ").append("ID ").append(rec.iid).blank().append(u'(').append3(xref);
    bz.append(u')').append(" Wanted ").append(wanted).append(" Got ").append(rec.type);
    reportBz();
    report(String("Whole Gedcom record follows:"));
    for (int i = 0; i < lines.size(); ++i) report(lines.get(i));
}

// ---------------------------------------------------------------------------------------------
// character helpers

char16_t GedcomLoad::upper(char16_t c) { return PA::upper(c); }

const CharArray& GedcomLoad::upperInPlace(const CharArray& a) {
    for (int i = 0, n = a.lengthOrZero(); i < n; ++i) a[i] = upper(a[i]);
    return a;
}

bool GedcomLoad::equals(const CharArray& a, const CharArray& b) {
    int n = a.lengthOrZero();
    if (n != b.lengthOrZero()) return false;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool GedcomLoad::partialequals(const CharArray& a, const CharArray& b) {
    int n = std::min(a.lengthOrZero(), b.lengthOrZero());
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool GedcomLoad::equals2(const CharArray& a, const String& s) {
    const std::u16string& t = s.str();
    if (a.lengthOrZero() != static_cast<int>(t.size())) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (a[static_cast<int>(i)] != t[i]) return false;
    return true;
}

bool GedcomLoad::equals2(const CharArray& a, const char* ascii) {
    int n = a.lengthOrZero();
    const char16_t* p = n > 0 ? a.data() : nullptr;
    int i = 0;
    for (; i < n && ascii[i]; ++i)
        if (p[i] != static_cast<char16_t>(static_cast<unsigned char>(ascii[i]))) return false;
    return i == n && ascii[i] == 0;
}

bool GedcomLoad::partialequals2(const CharArray& a, const String& s) {
    const std::u16string& t = s.str();
    int n = std::min(a.lengthOrZero(), static_cast<int>(t.size()));
    for (int i = 0; i < n; ++i)
        if (a[i] != t[static_cast<size_t>(i)]) return false;
    return true;
}

void GedcomLoad::sort(BB& ids, const std::unordered_map<int, CharArray>& keys) {
    // Lists of equal keys (undated families, all the parentages of one child) keep the order of
    // the file's lines, so a file this program wrote is read back in the order it was written.
    gapsort::stableSortIds(ids, keys, [this](const CharArray& a, const CharArray& b) {
        return sortbh.compareCharArrays(a, b, true);
    });
}

void GedcomLoad::initChurches() {
    if (churches) return;
    churches = std::make_unique<std::unordered_set<std::u16string>>();
    for (const char* n : {"ANGLICAN", "CHURCH OF ENGLAND", "C OF E", "CHURCH OF SCOTLAND", "CHURCH OF WALES",
                          "CHURCH OF IRELAND", "EPISCOPALIAN", "METHODIST", "METHODISM", "CATHOLIC", "CATHOLICISM",
                          "ROMAN CATHOLIC", "ROMAN CATHOLICISM", "RC", "PROTESTANT", "PROTESTANTISM", "PRESBYTARIAN",
                          "BAPTIST", "CHAPEL", "KIRK", "PLYMOUTH BRETHREN", "QUAKER", "SOCIETY OF FRIENDS", "REFORMED",
                          "CONGREGATIONAL", "CONGREGATIONALIST", "CONGREGATIONALISM", "LUTHERAN", "FREE CHURCH",
                          "ORTHODOX", "RUSSIAN ORTHODOX", "GREEK ORTHODOX", "CHRISTADELPHIAN", "JEWISH", "MORMON",
                          "CHRISTIAN SCIENTIST", "UNITARIAN", "UNITARIANISM", "ATHEIST", "ATHEISM"})
        churches->insert(String(n).str());
}

namespace {

// The level-1 INDI tags by their packed form (getIntTag3, which is their tagCode too), in a flat
// table probed from the packed form's multiplicative hash.
class IndiTagTable {
public:
    IndiTagTable() {
        struct E { const char* tag; int code; };
        static const E entries[] = {
            {"NAME", 0},  {"SEX", 1},   {"BIRT", 2},  {"CHR", 3},   {"CHRI", 3},  {"DEAT", 4},  {"BURI", 5},
            {"CREM", 6},  {"ADOP", 8},  {"BAPM", 9},  {"BAPT", 10}, {"BARM", 11}, {"BASM", 12}, {"BLES", 13},
            {"CHRA", 14}, {"FCOM", 16}, {"ORDN", 17}, {"NATU", 18}, {"EMIG", 19}, {"IMMI", 20}, {"IMIG", 20},
            {"CENS", 21}, {"CEN1", 21}, {"CEN2", 21}, {"CEN3", 21}, {"CEN4", 21}, {"CEN5", 21}, {"PROB", 22},
            {"WILL", 23}, {"GRAD", 24}, {"RETI", 25}, {"CONF", 26}, {"MARR", 27}, {"ENGA", 28}, {"MARL", 29},
            {"MARC", 30}, {"SEPA", 31}, {"CLAW", 32}, {"EVEN", 33}, {"CAST", 34}, {"DSCR", 35}, {"EDUC", 36},
            {"IDNO", 37}, {"NATI", 38}, {"NCHI", 39}, {"NMR", 40},  {"OCCU", 41}, {"PROP", 42}, {"RELI", 43},
            {"RESI", 44}, {"SSN", 45},  {"SSI", 45},  {"TITL", 46}, {"NAMM", 47}, {"LVG", 49},  {"FACT", 50},
            {"_FA1", 51}, {"_FA2", 51}, {"_FA3", 51}, {"_FA4", 51}, {"_FA5", 51}, {"_FA6", 51}, {"_FA7", 51},
            {"_FA8", 51}, {"_FA9", 51}, {"CAUS", 54}, {"HEAL", 55}, {"HIST", 56}, {"EYES", 57}, {"EYEC", 57},
            {"HAIR", 58}, {"WEIG", 59}, {"HEIG", 60}, {"COLO", 61}, {"_DEG", 62}, {"HOBB", 63}, {"_MST", 64},
            {"BAPL", 72}, {"CONL", 73}, {"ENDL", 74}, {"SLGC", 75}, {"FAMC", 76}, {"FAMS", 77}, {"SUBM", 78},
            {"ASSO", 79}, {"ALIA", 80}, {"ANCI", 81}, {"DESI", 82}, {"SIGN", 83}, {"NICK", 84}, {"NICN", 84},
            {"SOUR", 86}, {"OBJE", 87}, {"NOTE", 88}, {"_MEN", 88}, {"INFO", 88}, {"COMM", 88}, {"REFN", 89},
            {"UID", 90},  {"_UID", 91}, {"RIN", 92},  {"_RIN", 93}, {"RFN", 94},  {"_RFN", 95}, {"AFN", 96},
            {"_AFN", 97}, {"NUMB", 98}, {"CHAN", 99}, {"SITE", 100}, {"RESN", 102}, {"DIV", 103}, {"MMED", 105},
            {"FAMI", 106}, {"QUAY", 107}, {"ATTR", 108}, {"STIL", 109}, {"_NAM", 110},
        };
        for (const E& e : entries) {
            uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(GedcomLoad::pack(e.tag)));
            unsigned i = slotOf(key);
            while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & kMask;
            slots_[i] = {key, e.code};
        }
    }
    int find(uint64_t key) const {
        if (key == 0) return -1;
        for (unsigned i = slotOf(key);; i = (i + 1) & kMask) {
            if (slots_[i].key == key) return slots_[i].code;
            if (slots_[i].key == 0) return -1;
        }
    }

private:
    static constexpr unsigned kBits = 8, kMask = (1u << kBits) - 1;
    static unsigned slotOf(uint64_t key) {
        return static_cast<unsigned>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kBits));
    }
    struct Slot {
        uint64_t key = 0;
        int code = -1;
    };
    Slot slots_[1u << kBits];
};

const IndiTagTable& indiTags() {
    static const IndiTagTable table;
    return table;
}

}  // namespace

int GedcomLoad::indiTagCode(const CharArray& t) {
    return indiTags().find(static_cast<uint64_t>(static_cast<uint32_t>(getIntTag3(t))));
}

int GedcomLoad::indiTagCodeOf(uint64_t code) {
    return indiTags().find(code);
}

// ---------------------------------------------------------------------------------------------
// quality values

int8_t GedcomLoad::quayCode(const CharArray& line, int pos, const char* path) {
    int len = line.lengthOrZero();
    if (pos < 0 || pos >= len) return 1;
    if (len - pos == 1 && line[pos] >= u'0' && line[pos] <= u'3') return static_cast<int8_t>(line[pos] - u'0' + 1);
    // Only 0 to 3 name a quality; anything else would index past the list or overflow.
    bz.reset();
    bz.append("INVALID ").append(path).append(" VALUE, TAKEN AS UNSET: ").append(line, pos);
    reportBz();
    report(line);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// change date, medical record, attribute continuations

void GedcomLoad::readChangeDate(BP& lines, PA* rec, CharArray& tbuf) {
    if (!rec) return;
    int L = currlevel + 1;
    CharArray line;
    while (nextTagLine(lines, L, line, tbuf)) {
        int pos = aftertagpos;
        if (counted(tbuf, "DATE")) {
            ru.convertChanDate(line, pos, rec);
            CharArray l2;
            while (nextTagLine(lines, L + 1, l2, tbuf)) {
                if (counted(tbuf, "TIME")) {
                    if (aftertagpos >= l2.length()) continue;
                    std::u16string v(l2.data() + aftertagpos, l2.data() + l2.length());
                    if (v.size() == 7) v.insert(v.begin(), u'0');
                    v.resize(8, u' ');
                    bz.reset();
                    bz.append(getUser(*rec, rec::STAMP));
                    bz.append(v[0]).append(v[1]).append(v[3]).append(v[4]).append(v[6]).append(v[7]);
                    setUserText(*rec, rec::STAMP, bzText());
                } else {
                    bz.reset();
                    bz.append("UNRECOGNISED CHAN.DATE TAG: ").append3(tbuf);
                    reportWithLine(l2, rec);
                }
            }
        } else if (counted(tbuf, "SOUR")) {
            readSourceStruc(line, lines, rec);
        } else if (counted(tbuf, "NOTE") || counted(tbuf, "INFO") || counted(tbuf, "COMM")) {
            readNoteStruc(line, lines, rec);
        } else {
            bz.reset();
            bz.append("UNRECOGNISED CHAN TAG: ").append3(tbuf);
            reportWithLine(line, rec);
        }
    }
}

Ref<PA> GedcomLoad::getMedical(PA& person) {
    Ref<PA> m = persons->get(person.peekInt(rec::person::slot::MEDICAL));
    if (m && m->type == MEDICAL) return m;
    m = create(MEDICAL);
    if (!m) return nullptr;
    person.setObj(rec::person::slot::MEDICAL, make<QA>(m->iid));
    m->editRefby().add(person.iid);
    persons->stamp(person);
    return m;
}

void GedcomLoad::tryAttrCONC(BP& lines, PA& rec, int k) {
    CharArray line;
    String t;
    while (nextTagLine(lines, 2, line, t)) {
        bool hasValue = aftertagpos < line.length();
        if (t.str() == u"CONC") {
            if (!hasValue) continue;
            if (k >= 0) {
                bz.reset();
                bz.append(getUser(rec, k)).append(line, aftertagpos);
                setUserText(rec, k, bzText());
            } else {
                rec.editNotes().conc(line, aftertagpos, MAXL);
            }
        } else if (t.str() == u"CONT") {
            if (!hasValue) continue;
            rec.editNotes().add(line, contpos);
        } else {
            backtrackLevel();
            return;
        }
    }
}

}  // namespace stirpola

// app/gedcom/RX_gedcom_writer.cpp - RX: the export driver, header and trailer, line output, text helpers and dates.
#include "app/gedcom/RX_gedcom_writer.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "app/gedcom/RU_date_parser.h"
#include "app/services/frame_services.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "platform/sys/random_seed.h"
#include "toolkit/util/gap_sort.h"
#include "toolkit/util/text_order.h"

namespace stirpola {

using namespace vexomir;

namespace {

const char* const MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

CharArray copyRange(const CharArray& a, int from, int to) {
    int n = to - from;
    if (n <= 0) return CharArray(0);
    CharArray c(n);
    CharArray::copy(a, from, c, 0, n);
    return c;
}

int len(const CharArray& a) { return a.isNull() ? 0 : a.length(); }

}  // namespace

const String& RX::productVersion() {
    static const String v(PC::PRODUCTVERSION);
    return v;
}

const String& RX::makerAddress() {
    static const String v("www.tarnwick.example");
    return v;
}

RX::RX() : mmids_(make<BB>(50, 50)) {
    wbo_.setDelimiter(u' ');
    sortbh_.setSuppressEvents(true);
    random_ = [] {
        static std::mt19937_64 gen{vexomir::RandomSeed::next()};
        return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
    };
}

void RX::setFiles(PL& persons, const GedcomExportFile& file, Writer& out) {
    persons_ = &persons;
    file_ = file;
    osw_ = &out;
}

void RX::reset() {
    bz_.reset();
    wbz_.reset();
}

// ---------------------------------------------------------------- line output

RX& RX::val(const CharArray& v) {
    int n = len(v);
    for (int i = 0; i < n; ++i) {
        char16_t c = v[i];
        if (c == u'@') {
            bz_.append(u'@').append(u'@');
        } else if (c < 32 && c != u'\t') {
            // A line break inside a value would start a forged GEDCOM line.
            bz_.append(u' ');
        } else {
            bz_.append(c);
        }
    }
    return *this;
}

RX& RX::xref(char16_t letter, int id) {
    bz_.append(u'@').append(letter).append(static_cast<int32_t>(id)).append(u'@');
    named_.emplace(id, static_cast<int>(named_.size()));
    return *this;
}

void RX::emit(const BJ& line) {
    out_.reset();
    out_.append(line);
    out_.append(u'\n');
    out_.writeAndReset(*osw_);
}

// A line longer than MAXLEN goes on as CONC lines. Cuts fall between two non-blank characters
// (readers trim the values they join), never inside a doubled "@" or a surrogate pair.
void RX::writeLine() {
    int n = bz_.length();
    if (n <= MAXLEN) {
        emit(bz_);
        bz_.reset();
        return;
    }
    const CharArray& c = bz_.chars();
    int level = 0, i = 0;
    while (i < n && c[i] >= u'0' && c[i] <= u'9') level = level * 10 + (c[i++] - u'0');
    int tagStart = i + 1, tagEnd = tagStart;
    while (tagEnd < n && c[tagEnd] != u' ') ++tagEnd;
    int valueStart = tagEnd + 1;
    auto isTag = [&](const char* t) {
        int k = 0;
        for (; t[k]; ++k)
            if (tagStart + k >= tagEnd || c[tagStart + k] != static_cast<char16_t>(t[k])) return false;
        return tagStart + k == tagEnd;
    };
    int concLevel = (isTag("CONT") || isTag("CONC")) ? level : level + 1;
    BJ prefix(16);
    prefix.append(static_cast<int32_t>(concLevel)).append(" CONC ");
    auto goodCut = [&](int at) {
        char16_t a = c[at - 1], b = c[at];
        if (a == u' ' || b == u' ') return false;
        if (a >= 0xD800 && a <= 0xDBFF) return false;
        if (a == u'@') {
            // Count the run of "@" before the cut: an odd run would split a doubled pair.
            int k = at - 1, run = 0;
            while (k >= valueStart && c[k] == u'@') { --k; ++run; }
            if (run % 2 == 1) return false;
        }
        return true;
    };
    auto chooseCut = [&](int from, int room) {
        int hard = from + room;
        if (hard >= n) return n;
        for (int at = hard; at > from + 1; --at)
            if (goodCut(at)) return at;
        return hard;
    };
    BJ piece(MAXLEN + 2);
    int start = 0;
    int cut = chooseCut(valueStart, MAXLEN - valueStart);
    if (cut <= valueStart) cut = MAXLEN;
    piece.append(c, 0, cut);
    emit(piece);
    start = cut;
    int room = MAXLEN - prefix.length();
    while (start < n) {
        cut = chooseCut(start, room);
        piece.reset();
        piece.append(prefix).append(c, start, cut - start);
        emit(piece);
        start = cut;
    }
    bz_.reset();
}

// ---------------------------------------------------------------- store access

Ref<PA> RX::rec(int id) const {
    if (id <= 0) return nullptr;
    return persons_->get(id);
}

Ref<PA> RX::rec(int id, char16_t type) const {
    Ref<PA> r = rec(id);
    return r && r->type == type ? r : nullptr;
}

CharArray RX::line(const PA& r, int k) {
    if (!r.user || k < 0 || k >= r.user->size()) return PA::zerochar();
    CharArray c = r.user->get(k);
    return c.isNull() ? PA::zerochar() : c;
}

CharArray RX::upper(const String& s) {
    CharArray c = s.toCharArray();
    for (int i = 0; i < c.length(); ++i) c[i] = lang::toUpper(c[i]);
    return c;
}

namespace {

/// The sort keys of one record type while it is ordered. Records of equal keys keep their order,
/// that of their ids: an import numbers the records in the order the file gives them, so an
/// export of an import of an export writes them in the same order again. That needs an order of
/// the keys that does not depend on the order they come in: keys are compared with their accents
/// folded over their whole length (a comparison that stopped at the first unit that differs let
/// "Gud…" and "Guð…" tie whatever followed), keys equal but for accents tie, and a null key
/// comes after every other. Each key is kept folded, packed after the one before it in blocks of
/// a million characters (no block is copied to grow), one byte a character while every folded
/// character fits in a byte (a million persons' keys are then about a fifth of what their texts
/// were); nothing else of a key is kept.
class FoldedKeys {
public:
    explicit FoldedKeys(int count) { entries_.reserve(static_cast<size_t>(count > 0 ? count : 0)); }

    void add(int id, const CharArray& key) {
        Entry e{id, -1, nullptr};
        if (!key.isNull()) {
            e.length = key.length();
            folded_.resize(static_cast<size_t>(key.length()));
            bool fits = true;
            for (int i = 0; i < key.length(); ++i) {
                char16_t c = key[i] > 0x7F ? dropAccents(key[i]) : key[i];
                folded_[static_cast<size_t>(i)] = c;
                fits = fits && c <= 0xFF;
            }
            if (!fits && !wide_) widen();
            e.at = wide_ ? static_cast<const void*>(keep<char16_t>(wideChunks_)) : keep<uint8_t>(narrowChunks_);
        }
        entries_.push_back(e);
    }

    /// Writes the ids in key order into `ids` (which holds as many as were added).
    void sortInto(BB& ids) {
        auto before = [this](const Entry& x, const Entry& y) {
            return wide_ ? compare<char16_t>(x, y) < 0 : compare<uint8_t>(x, y) < 0;
        };
        gapsort::detail::mergeSort(entries_, before);
        for (size_t i = 0; i < entries_.size(); ++i) ids.set(static_cast<int>(i), entries_[i].id);
    }

private:
    struct Entry {
        int id;
        int length;      // -1 for a null key
        const void* at;  // its first character, in a chunk
    };
    template <class C>
    struct Chunks {
        std::vector<std::unique_ptr<C[]>> blocks;
        size_t used = 0, room = 0;
    };
    static constexpr size_t kChunk = 1 << 20;  // characters; a longer key gets a block of its own

    /// Copies the folded key into the last chunk (a new one when it does not fit); chunks never
    /// move, so the entries point into them.
    template <class C>
    const C* keep(Chunks<C>& chunks) {
        size_t n = folded_.size();
        if (chunks.room - chunks.used < n || chunks.blocks.empty()) {
            chunks.room = std::max(kChunk, n);
            chunks.blocks.push_back(std::unique_ptr<C[]>(new C[chunks.room]));  // not zeroed: filled as used
            chunks.used = 0;
        }
        C* out = chunks.blocks.back().get() + chunks.used;
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<C>(folded_[i]);
        chunks.used += n;
        return out;
    }

    /// A character past one byte: every key is kept in two from here on.
    void widen() {
        std::vector<char16_t> key = std::move(folded_);
        for (Entry& e : entries_) {
            if (e.length < 0) continue;
            const uint8_t* from = static_cast<const uint8_t*>(e.at);
            folded_.assign(from, from + e.length);
            e.at = keep<char16_t>(wideChunks_);
        }
        narrowChunks_ = {};
        folded_ = std::move(key);
        wide_ = true;
    }

    template <class C>
    static int compare(const Entry& a, const Entry& b) {
        if (a.length < 0) return b.length < 0 ? 0 : 1;
        if (b.length < 0) return -1;
        const C* pa = static_cast<const C*>(a.at);
        const C* pb = static_cast<const C*>(b.at);
        int n = std::min(a.length, b.length);
        for (int i = 0; i < n; ++i)
            if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
        return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
    }

    std::vector<Entry> entries_;
    std::vector<char16_t> folded_;  // the key being added
    Chunks<uint8_t> narrowChunks_;
    Chunks<char16_t> wideChunks_;
    bool wide_ = false;
};

}  // namespace

// ---------------------------------------------------------------- driver

void RX::writeGEDFile() {
    if (!persons_ || !osw_) throw StateError("RX: setFiles was not called");
    bz_.reset();
    renamed_ = 0;
    named_.clear();
    refused_.clear();
    writeGEDHeader();
    scanMediaFolder();
    const char16_t types[] = {PERSON, COUPLE, NOTESRECORD, GLOBALEVIDENCE, ARCHIVE};
    for (char16_t t : types) {
        IntArray keys = persons_->indexKeysToIntArray(t);
        BB ids(keys.length() + 1);
        for (int i = 0; i < keys.length(); ++i) ids.add(keys[i]);
        if (ids.size() > 1 && t != PERSON) {
            // Records of equal keys are written in the order the records before them name them,
            // which is the order an import numbers them in: an export of that import then writes
            // them in the same order again. (The store's order is that of the file it read, which
            // need not name them in the order its records come.)
            std::vector<int> order(static_cast<size_t>(ids.size()));
            for (int i = 0; i < ids.size(); ++i) order[static_cast<size_t>(i)] = ids.get(i);
            auto rank = [this](int id) {
                auto it = named_.find(id);
                return it == named_.end() ? INT_MAX : it->second;
            };
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
            for (int i = 0; i < ids.size(); ++i) ids.set(i, order[static_cast<size_t>(i)]);
        }
        if (ids.size() > 1) {
            FoldedKeys keyed(ids.size());
            for (int i = 0; i < ids.size(); ++i) {
                Ref<PA> r = persons_->get(ids.get(i));
                if (!r) {
                    keyed.add(ids.get(i), CharArray());
                    continue;
                }
                CharArray key;
                switch (t) {
                    case PERSON: key = PA::getPersonSortKey(*persons_, r.get(), wbz_, wbz2_); break;
                    case COUPLE: key = PA::getCoupleSortKey(*persons_, r.get(), wbz_, wbz2_); break;
                    case NOTESRECORD: key = PA::getNotesSortKey(*persons_, r.get(), wbz_, wbz2_); break;
                    case GLOBALEVIDENCE: key = PA::getEvidenceSortKey(*persons_, r.get(), wbz_, wbz2_); break;
                    default: key = PA::getArchiveSortKey(*persons_, r.get(), wbz_, wbz2_); break;
                }
                keyed.add(ids.get(i), key);
            }
            keyed.sortInto(ids);
        }
        for (int i = 0; i < ids.size(); ++i) {
            Ref<PA> r = persons_->get(ids.get(i));
            if (!r) continue;
            switch (t) {
                case PERSON: writeGEDIndividual(*r); break;
                case COUPLE: writeGEDCouple(*r); break;
                case NOTESRECORD: writeGEDNote(*r); break;
                case GLOBALEVIDENCE: writeGEDSource(*r); break;
                default: writeGEDArchive(*r); break;
            }
        }
    }
    writeGEDTrailer();
}

void RX::writeGEDHeader() {
    bz_.reset();
    lit("0 HEAD").writeLine();
    lit("1 SOUR n/a").writeLine();
    lit("2 VERS ").val(productVersion()).lit(" File Version ").num(file_.fileVersion).writeLine();
    lit("2 NAME Stirpola Suite").writeLine();
    lit("2 CORP Tarnwick Products Ltd").writeLine();
    lit("3 ADDR ").val(makerAddress()).writeLine();
    lit("1 DATE ").val(getDDMMMYYYY()).writeLine();
    CharArray stamp = persons_->getStamp();
    lit("2 TIME ").val(getHHMMSS(stamp)).writeLine();
    lit("1 SUBM @SUBM@").writeLine();
    lit("1 FILE ").val(file_.shortName).writeLine();
    lit("1 GEDC").writeLine();
    lit("2 VERS 5.5").writeLine();
    lit("2 FORM LINEAGE-LINKED").writeLine();
    lit("1 CHAR UTF-8").writeLine();
    if (!file_.description.isNull() && file_.description.length() > 0) {
        Ref<BP> pieces = wrap(file_.description, 60);
        for (int i = 0; i < pieces->size(); ++i) {
            lit(i == 0 ? "1 NOTE " : "2 CONT ").val(pieces->get(i)).writeLine();
        }
    }
    lit("0 @SUBM@ SUBM").writeLine();
    const BP* kept = persons_->submrec.get();
    if (kept && kept->size() > 1) {
        for (int i = 1; i < kept->size(); ++i) {
            CharArray l = kept->get(i);
            int n = len(l);
            if (n == 0) continue;
            // Level, optional cross-reference, tag, then the value.
            auto blankAfter = [&](int from) {
                for (int k = from; k < n; ++k)
                    if (l[k] == u' ') return k;
                return n;
            };
            int tagStart = blankAfter(0) + 1;
            if (tagStart < n && l[tagStart] == u'@') tagStart = blankAfter(tagStart) + 1;
            int valueStart = blankAfter(tagStart) + 1;
            if (valueStart >= n) {
                bz_.append(l);
                writeLine();
                continue;
            }
            // A kept line that points at another record would point at nothing in this file.
            bool pointer = l[valueStart] == u'@' && l[n - 1] == u'@' && n - valueStart > 2 && l[valueStart + 1] != u'@';
            if (pointer) continue;
            // The value is written again with its "@" doubled: the file it came from may not have.
            bz_.append(l, 0, valueStart);
            CharArray value(n - valueStart);
            int m = 0;
            for (int k = valueStart; k < n; ++k) {
                value[m++] = l[k];
                if (l[k] == u'@' && k + 1 < n && l[k + 1] == u'@') ++k;
            }
            val(value.copyOf(m));
            writeLine();
        }
    } else {
        lit("1 NAME Dummy Submitter Name").writeLine();
    }
}

void RX::writeGEDTrailer() {
    bz_.reset();
    lit("0 TRLR").writeLine();
}

// ---------------------------------------------------------------- text helpers

Ref<BP> RX::wrap(const CharArray& text, int width) {
    auto out = make<BP>(5, 5);
    if (width <= 0) return out;
    int n = len(text);
    if (n <= width) {
        out->add(copyRange(text, 0, n));
        return out;
    }
    int p = 0;
    while (p < n) {
        int rem = n - p;
        if (rem < width) {
            out->add(copyRange(text, p, n));
            break;
        }
        int b = -1;
        for (int k = p + width - 1; k >= p; --k)
            if (text[k] == u' ') { b = k; break; }
        if (b >= 0) {
            out->add(copyRange(text, p, b));
            p = b + 1;
        } else {
            out->add(copyRange(text, p, p + width - 1));
            p += width - 1;
        }
    }
    return out;
}

BP& RX::parsePLAC(const CharArray& place) {
    wbo_.setDelimiter(u',');
    wbo_.setString(place);
    plac_.reset();
    while (wbo_.hasNext()) {
        plac_.addNoCopy(wbo_.nextChars());
    }
    return plac_;
}

int RX::parseInt(const CharArray& chars, int first, int last) {
    if (chars.isNull()) return 0;
    int64_t v = 0;
    for (int i = first; i <= last && i < chars.length(); ++i) {
        v = v * 10 + (static_cast<int64_t>(chars[i]) - u'0');
        if (v > INT_MAX || v < INT_MIN) throw ArgumentError(String::fromChars(chars).toUtf8());
    }
    return static_cast<int>(v);
}

bool RX::partialequals(const CharArray& a, const CharArray& b) {
    int n = std::min(len(a), len(b));
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool RX::partialequals2(const CharArray& a, const char* s) { return partialequals(a, String(s).toCharArray()); }

bool RX::equals2(const CharArray& a, const char* s) {
    CharArray b = String(s).toCharArray();
    if (len(a) != len(b)) return false;
    return partialequals(a, b);
}

void RX::sort(BB& ids, const std::unordered_map<int, CharArray>& keys) {
    FoldedKeys keyed(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        auto it = keys.find(ids.get(i));
        keyed.add(ids.get(i), it == keys.end() ? CharArray() : it->second);
    }
    keyed.sortInto(ids);
}

// ---------------------------------------------------------------- dates

bool RX::isSet(const RB& d) { return len(d.date1) > 0 || len(d.narrative1) > 0; }

CharArray RX::getGEDDateFromISODate(const CharArray& date) {
    int n = len(date);
    if (n == 0) return CharArray(0);
    CharArray part[3];
    int k = 0, s = 0;
    for (int i = 0; i <= n && k < 3; ++i) {
        if (i == n || date[i] == u'-') {
            part[k++] = copyRange(date, s, i);
            s = i + 1;
        }
    }
    for (; k < 3; ++k) part[k] = CharArray(0);
    CharArray& year = part[0];
    CharArray& day = part[2];
    if (day.length() == 2 && day[0] == u'0') day = copyRange(day, 1, 2);
    int month = 0;
    try {
        month = parseInt(part[1], 0, part[1].length() - 1);
    } catch (const ArgumentError&) {
        month = 0;
    }
    BJ r(16);
    if (month >= 1 && month <= 12) {
        // A day without its month is no GEDCOM date: it is written only with a valid month.
        r.append(day);
        if (r.length() > 0) r.append(u' ');
        r.append(MONTHS[month - 1]);
    }
    if (year.length() > 0) {
        if (r.length() > 0) r.append(u' ');
        r.append(year);
    }
    return r.getChars();
}

namespace {

const char* qualifierWord(int q) {
    switch (q) {
        case RB::ABT: return "ABT ";
        case RB::SIM:
        case RB::INT: return "INT ";
        case RB::EST:
        case RB::CNJ: return "EST ";
        case RB::BEF: return "BEF ";
        case RB::AFT: return "AFT ";
        case RB::FRM: return "FROM ";
        case RB::TO: return "TO ";
        default: return "";
    }
}

}  // namespace

CharArray RX::reformatDate(PA* record, PA* fallback) {
    BJ& v = bzdate_;
    v.reset();
    PA* src = nullptr;
    if (record && isSet(*record->sdp))
        src = record;
    else if (fallback)
        src = fallback;
    if (!src) return CharArray(0);
    const RB& S = *src->sdp;
    const RB& E = *src->edp;
    int q1 = S.date1type, q2 = S.date2type, eq = E.date1type;
    CharArray D1 = getGEDDateFromISODate(S.date1), D2 = getGEDDateFromISODate(S.date2);
    CharArray N1 = S.narrative1.isNull() ? CharArray(0) : S.narrative1;
    CharArray N2 = S.narrative2.isNull() ? CharArray(0) : S.narrative2;
    CharArray E1 = getGEDDateFromISODate(E.date1);
    CharArray EN = E.narrative1.isNull() ? CharArray(0) : E.narrative1;

    // A narrative is written as a date phrase in brackets, which the import takes off again; one
    // that begins with a bracket but is no phrase of its own ("(a) b") is read back as it stands.
    // Brackets that do not pair up cannot come back whole: no second closing one is added.
    bool bare = false;  // narratives as they stand, without the brackets of a date phrase
    auto paren = [&](const CharArray& t) {
        if (v.length() > 0) v.append(u' ');
        if (bare || (t[0] == u'(' && !RU::isDatePhrase(t))) {
            v.append(t);
            return;
        }
        int depth = 0, lowest = 0;
        for (int i = 0; i < len(t); ++i) {
            if (t[i] == u'(') ++depth;
            if (t[i] == u')') lowest = std::min(lowest, --depth);
        }
        v.append(u'(').append(t);
        if (depth == 0 && lowest == 0) v.append(u')');
    };
    auto plain = [&](const CharArray& t) {
        if (v.length() > 0) v.append(u' ');
        v.append(t);
    };
    auto enclose = [&](const CharArray& t) {
        if (bare) return plain(t);
        if (v.length() == 0) {
            v.append(u'(');
        } else if (v.charAt(0) != u'(') {
            CharArray old = v.getChars();
            v.reset();
            v.append(u'(').append(old);
        }
        v.append(u' ').append(t);
        bool has = false;
        for (int i = 0; i < v.length(); ++i)
            if (v.charAt(i) == u')') has = true;
        if (!has) v.append(u')');
    };

    // A pair of bounds given latest first is the same range as the other way round.
    if (q1 == RB::BEF && q2 == RB::AFT && D1.length() > 0 && D2.length() > 0) {
        v.append("BET ").append(D2).append(" AND ").append(D1);
        return v.getChars();
    }

    auto build = [&] {
        v.reset();
        // First part. A qualifier word without a date to qualify is left out.
        bool bet = q1 == RB::AFT && q2 == RB::BEF && (D2.length() > 0 || N2.length() > 0);
        if (D1.length() > 0) v.append(bet ? "BET " : qualifierWord(q1)).append(D1);
        if (N1.length() > 0) {
            if (q1 == RB::NAR)
                paren(N1);
            else
                plain(N1);
        }
        bool sSecond = D2.length() > 0 || N2.length() > 0;
        bool eFirst = E1.length() > 0 || EN.length() > 0;
        auto rangeAnd = [&] {
            if (q2 == RB::BEF) {
                if (D2.length() > 0) {
                    if (v.length() == 0)
                        v.append("BEF ").append(D2);
                    else if (D1.length() == 0 && q1 == RB::AFT)
                        v.append(" BEF ").append(D2);
                    else
                        v.append(" AND ").append(D2);
                }
                if (N2.length() > 0) v.append(u' ').append(N2);
            } else if (q2 == RB::NAR && N2.length() > 0) {
                enclose(N2);
            }
        };
        auto rangeTo = [&] {
            if (eq == RB::TO) {
                if (E1.length() > 0) v.append(v.length() > 0 ? " TO " : "TO ").append(E1);
                if (EN.length() > 0) v.append(u' ').append(EN);
            } else if (eq == RB::NAR && EN.length() > 0) {
                enclose(EN);
            }
        };
        if (q1 == RB::AFT && sSecond) {
            rangeAnd();
        } else if (q1 == RB::FRM && eFirst) {
            rangeTo();
        } else if (q1 == RB::NAR && sSecond) {
            rangeAnd();
        } else if (q1 == RB::NAR && eFirst) {
            rangeTo();
        } else if (N2.length() > 0) {
            if (q2 == RB::NAR)
                paren(N2);
            else
                plain(N2);
        }
        return v.getChars();
    };
    CharArray value = build();
    // Narratives that stand for parts of a range or period a file gave ("Bet 969 and 981",
    // "FROM 877 TO 1900": years the import does not read) do not come back from the bracketed
    // form, which the import reads as one narrative: their own words, which are what the file
    // said, do.
    if ((q1 == RB::NAR || q2 == RB::NAR || eq == RB::NAR) && !readsBack(value, S, E)) {
        bare = true;
        CharArray words = build();
        if (readsBack(words, S, E)) return words;
    }
    return value;
}

bool RX::readsBack(const CharArray& value, const RB& S, const RB& E) {
    CharArray copy = CharArray::of(value.data(), len(value));
    const RU::Slot* s = dates_.parse(copy, 0, RU::DATE1);
    if (!s) return false;
    auto same = [](const CharArray& a, const CharArray& b) {
        if (len(a) != len(b)) return false;
        for (int i = 0; i < len(a); ++i)
            if (a[i] != b[i]) return false;
        return true;
    };
    auto slot = [&](int k, int type, const CharArray& date, const CharArray& narrative) {
        const RU::Slot& r = s[k];
        return (r.written ? r.type : 0) == type && same(r.written ? r.date : CharArray(0), date) &&
               same(r.written ? r.narrative : CharArray(0), narrative);
    };
    return slot(RU::DATE1, S.date1type, S.date1, S.narrative1) && slot(RU::DATE12, S.date2type, S.date2, S.narrative2) &&
           slot(RU::DATE2, E.date1type, E.date1, E.narrative1) && slot(RU::DATE22, E.date2type, E.date2, E.narrative2);
}

CharArray RX::getDDMMMYYYY() {
    CharArray stamp = persons_->getStamp();
    if (len(stamp) != 14) return CharArray(0);
    return getDDMMMYYYY(stamp);
}

CharArray RX::getDDMMMYYYY(const CharArray& stamp) {
    if (len(stamp) < 8) return CharArray(0);
    BJ r(16);
    r.append(stamp, 6, 2).append(u' ');
    int m = parseInt(stamp, 4, 5);
    r.append(m >= 1 && m <= 12 ? MONTHS[m - 1] : "???").append(u' ');
    r.append(stamp, 0, 4);
    return r.getChars();
}

CharArray RX::getHHMMSS(const CharArray& stamp) {
    if (len(stamp) != 14) return CharArray(0);
    BJ r(16);
    r.append(stamp, 8, 2).append(u':').append(stamp, 10, 2).append(u':').append(stamp, 12, 2);
    return r.getChars();
}

}  // namespace stirpola

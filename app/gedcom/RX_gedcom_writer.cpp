// app/gedcom/RX_gedcom_writer.cpp - RX: the export driver, header and trailer, line output, text helpers and dates.
#include "app/gedcom/RX_gedcom_writer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "app/gedcom/RU_date_parser.h"
#include "app/gedcom/RX_sort_keys.h"
#include "app/services/frame_services.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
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

RX::RX() : media_(make<MediaStep>()) {
    wbo_.setDelimiter(u' ');
    sortbh_.setSuppressEvents(true);
}

void RX::setMedia(Ref<MediaStep> media) {
    if (media) media_ = std::move(media);
}

void RX::setFiles(PL& persons, const GedcomExportFile& file, Writer& out) {
    persons_ = &persons;
    file_ = file;
    osw_ = &out;
}

void RX::reset() {
    line_.reset();
    wbz_.reset();
}

// ---------------------------------------------------------------- line output

void RX::Line::put(int32_t v) {
    char digits[12];
    int k = 0;
    uint32_t u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    do {
        digits[k++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (v < 0) digits[k++] = '-';
    char16_t* o = room(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) o[i] = static_cast<char16_t>(digits[k - 1 - i]);
    n_ += k;
}

void RX::Line::putUtf8(const char* s) {
    CharArray c = String::fromUtf8(s).toCharArray();
    put(c.data(), static_cast<size_t>(c.length()));
}

// The value goes in with one check of room (an "@" doubled takes two).
RX& RX::val(const CharArray& v) {
    int n = len(v);
    if (n == 0) return *this;
    const char16_t* s = v.data();
    char16_t* o = line_.room(2 * static_cast<size_t>(n));
    char16_t* const start = o;
    for (int i = 0; i < n; ++i) {
        char16_t c = s[i];
        if (c == u'@') {
            *o++ = u'@';
            *o++ = u'@';
        } else if (c < 32 && c != u'\t') {
            // A line break inside a value would start a forged GEDCOM line.
            *o++ = u' ';
        } else {
            *o++ = c;
        }
    }
    line_.advance(static_cast<size_t>(o - start));
    return *this;
}

RX& RX::xref(char16_t letter, int id) {
    line_.put(u'@');
    line_.put(letter);
    line_.put(static_cast<int32_t>(id));
    line_.put(u'@');
    // Only ids of records the export holds are ever asked for their place, and never a person's
    // ("I" names persons only): the persons go first, in the order of their keys alone.
    if (letter != u'I' && id > 0 && static_cast<size_t>(id) < named_.size() &&
        named_[static_cast<size_t>(id)] == kNotNamed)
        named_[static_cast<size_t>(id)] = namedCount_++;
    return *this;
}

void RX::emit(const char16_t* chars, int n) {
    if (n > 0) osw_->writeRaw(chars, n);
    const char16_t newline = u'\n';
    osw_->writeRaw(&newline, 1);
}

namespace {

// The bytes a UTF-16 unit takes in UTF-8: a surrogate pair takes four, two each.
inline int utf8Bytes(char16_t u) {
    return u < 0x80 ? 1 : u < 0x800 ? 2 : (u >= 0xD800 && u <= 0xDFFF) ? 2 : 3;
}

}  // namespace

// A line longer than MAXLEN characters or MAXBYTES bytes goes on as CONC lines. Cuts fall between
// two non-blank characters where the line has such a place (other readers trim the values they
// join), never inside a doubled "@" or a surrogate pair.
void RX::writeLine() {
    constexpr int kLongestXref = 13;  // "@N2147483647@"
    int n = line_.length();
    const char16_t* c = line_.data();
    if (n <= (MAXLEN - kLongestXref) / 3 + 1) {
        // Short enough in any letters.
        osw_->writeRaw(line_.data(), line_.close());
        line_.reset();
        return;
    }
    int bytes = 0;
    for (int k = 0; k < n; ++k) bytes += utf8Bytes(c[k]);
    if (n <= MAXLEN - kLongestXref && bytes <= MAXBYTES - kLongestXref) {
        osw_->writeRaw(line_.data(), line_.close());
        line_.reset();
        return;
    }
    int level = 0, i = 0;
    while (i < n && c[i] >= u'0' && c[i] <= u'9') level = level * 10 + (c[i++] - u'0');
    auto wordEnd = [&](int from) {
        while (from < n && c[from] != u' ') ++from;
        return from;
    };
    int tagStart = i + 1, tagEnd = wordEnd(tagStart);
    // A level-0 record line names its cross-reference before its tag. Its value is cut as if the
    // cross-reference held the longest id, so that where its CONC lines fall does not depend on
    // the record's id (an export of the export, whose records are numbered anew, is the export).
    int firstRoom = MAXLEN, firstBytes = MAXBYTES;
    if (tagStart < n && c[tagStart] == u'@') {
        int shorter = std::max(0, kLongestXref - (tagEnd - tagStart));
        firstRoom -= shorter;
        firstBytes -= shorter;
        tagStart = tagEnd + 1;
        tagEnd = wordEnd(tagStart);
    }
    int valueStart = tagEnd + 1;
    auto isTag = [&](const char* t) {
        int k = 0;
        for (; t[k]; ++k)
            if (tagStart + k >= tagEnd || c[tagStart + k] != static_cast<char16_t>(t[k])) return false;
        return tagStart + k == tagEnd;
    };
    int concLevel = (isTag("CONT") || isTag("CONC")) ? level : level + 1;
    std::u16string prefix;
    for (char ch : std::to_string(concLevel)) prefix.push_back(static_cast<char16_t>(ch));
    prefix += u" CONC ";
    // A cut that keeps a surrogate pair and a doubled "@" whole.
    auto safeCut = [&](int at) {
        char16_t a = c[at - 1];
        if (a >= 0xD800 && a <= 0xDBFF) return false;
        if (a == u'@') {
            // Count the run of "@" before the cut: an odd run would split a doubled pair.
            int k = at - 1, run = 0;
            while (k >= valueStart && c[k] == u'@') { --k; ++run; }
            if (run % 2 == 1) return false;
        }
        return true;
    };
    // The furthest end of a piece from `from` that keeps the file line within `room` characters
    // and `roomBytes` bytes, `used` and `usedBytes` of them taken before it.
    auto hardEnd = [&](int from, int used, int usedBytes, int room, int roomBytes) {
        int at = from;
        while (at < n && used < room) {
            int b = utf8Bytes(c[at]);
            if (usedBytes + b > roomBytes) break;
            usedBytes += b;
            ++used;
            ++at;
        }
        return at;
    };
    // Between two non-blank characters; failing that, before one (our reader keeps the blanks a
    // line ends in before a CONC line); failing that, anywhere safe. A first value of four
    // characters followed by a CONC line is left alone where there is another place: a peer
    // reader takes such a value for a bare tag and puts a blank behind it.
    auto chooseCut = [&](int from, int hard, bool first) {
        if (hard >= n) return n;
        auto allowed = [&](int at) { return safeCut(at) && !(first && at - from == 4); };
        for (int at = hard; at > from + 1; --at)
            if (c[at - 1] > u' ' && c[at] > u' ' && allowed(at)) return at;
        for (int at = hard; at > from + 1; --at)
            if (c[at] > u' ' && allowed(at)) return at;
        for (int at = hard; at > from + 1; --at)
            if (safeCut(at)) return at;
        return hard;
    };
    int headBytes = 0;
    for (int k = 0; k < std::min(valueStart, n); ++k) headBytes += utf8Bytes(c[k]);
    int firstEnd = valueStart >= n ? n : hardEnd(valueStart, valueStart, headBytes, firstRoom, firstBytes);
    int cut = chooseCut(valueStart, firstEnd, true);
    if (cut <= valueStart) cut = firstEnd > valueStart ? firstEnd : std::min(n, firstRoom);
    emit(c, cut);
    int start = cut;
    int prefixLength = static_cast<int>(prefix.size());
    std::u16string piece;
    while (start < n) {
        cut = chooseCut(start, hardEnd(start, prefixLength, prefixLength, MAXLEN, MAXBYTES), false);
        if (cut <= start) cut = start + 1;
        piece.assign(prefix);
        piece.append(c + start, c + cut);
        emit(piece.data(), static_cast<int>(piece.size()));
        start = cut;
    }
    line_.reset();
}

void RX::writeTextLine(const CharArray& text) {
    val(text);
    writeLine();
}

// ---------------------------------------------------------------- store access

PA* RX::rec(int id) const {
    if (id <= 0) return nullptr;
    if (indexed_) return static_cast<size_t>(id) < byId_.size() ? byId_[static_cast<size_t>(id)] : nullptr;
    return persons_->get(id).get();  // the store keeps the record
}

PA* RX::rec(int id, char16_t type) const {
    PA* r = rec(id);
    return r && r->type == type ? r : nullptr;
}

void RX::indexRecords() {
    if (indexed_) return;
    // Ids are mostly dense: room for as many as the store holds, and one move to the highest id
    // should some lie above that.
    size_t room = static_cast<size_t>(persons_->size()) + 1;
    std::vector<PA*> table(room, nullptr);
    std::vector<PA*> above;
    size_t highest = 0;
    for (PL::Iterator it = persons_->getIterator(); it.hasNext();) {
        PA* r = it.next().get();
        if (!r || r->iid <= 0) continue;
        size_t id = static_cast<size_t>(r->iid);
        if (id < room)
            table[id] = r;
        else
            above.push_back(r);
        highest = std::max(highest, id);
    }
    if (!above.empty()) {
        table.resize(highest + 1, nullptr);
        for (PA* r : above) table[static_cast<size_t>(r->iid)] = r;
    }
    byId_ = std::move(table);
    named_.assign(byId_.size(), kNotNamed);
    namedCount_ = 0;
    indexed_ = true;
}

const CharArray& RX::line(const PA& r, int k) {
    if (!r.user || k < 0 || k >= r.user->size()) return PA::zerochar();
    const CharArray& c = r.user->at(k);
    return c.isNull() ? PA::zerochar() : c;
}

CharArray RX::upper(const String& s) {
    CharArray c = s.toCharArray();
    for (int i = 0; i < c.length(); ++i) c[i] = lang::toUpper(c[i]);
    return c;
}

CharArray RX::lower(const CharArray& s) {
    CharArray c = s.clone();
    for (int i = 0; i < c.length(); ++i) c[i] = lang::toLower(c[i]);
    return c;
}

// ---------------------------------------------------------------- driver

void RX::writeGEDFile() {
    if (!persons_ || !osw_) throw StateError("RX: setFiles was not called");
    line_.reset();
    namedOwner_ = 0;
    // The index lives for this export only, whichever way it ends.
    struct Unindex {
        RX& rx;
        ~Unindex() {
            rx.indexed_ = false;
            std::vector<PA*>().swap(rx.byId_);
            std::vector<int32_t>().swap(rx.named_);
            std::vector<int32_t>().swap(rx.personRank_);
            std::vector<int8_t>().swap(rx.embedded_);
            rx.noChildRank_ = -1;
            rx.ownKeys_.clear();
            std::vector<int>().swap(rx.keyOrder_);
            rx.blocked_.clear();
            rx.linkedAddresses_.clear();
            rx.media_->finish();
        }
    } unindex{*this};
    indexed_ = false;
    writeGEDHeader();
    media_->begin();
    const char16_t types[] = {PERSON, COUPLE, NOTESRECORD, GLOBALEVIDENCE, ARCHIVE};
    for (char16_t t : types) {
        IntArray keys = persons_->indexKeysToIntArray(t);
        BB ids(keys.length() + 1);
        for (int i = 0; i < keys.length(); ++i) ids.add(keys[i]);
        if (ids.size() > 1 && t != PERSON) {
            // Records of equal keys are written in the order the records before them name them,
            // which is the order an import numbers them in: an export of that import then writes
            // them in the same order again. (The store's order is that of the file it read, which
            // need not name them in the order its records come.) Each id goes with its place in
            // that order above and its place in the store's below, so the order is a plain one.
            std::vector<uint64_t> order(static_cast<size_t>(ids.size()));
            for (int i = 0; i < ids.size(); ++i) {
                int id = ids.get(i);
                uint64_t rank = id > 0 && static_cast<size_t>(id) < named_.size()
                                    ? static_cast<uint64_t>(named_[static_cast<size_t>(id)])
                                    : static_cast<uint64_t>(kNotNamed);
                order[static_cast<size_t>(i)] = rank << 32 | static_cast<uint32_t>(i);
            }
            gapsort::detail::mergeSort(order, [](uint64_t a, uint64_t b) { return a < b; });
            for (int i = 0; i < ids.size(); ++i)
                ids.set(i, keys[static_cast<int>(order[static_cast<size_t>(i)] & 0xFFFFFFFFu)]);
        }
        std::vector<int32_t> ranks;
        if (ids.size() > 1) {
            FoldedKeys keyed(ids.size() + 1);
            for (int i = 0; i < ids.size(); ++i) {
                PA* r = rec(ids.get(i));
                if (!r) {
                    keyed.add(ids.get(i), CharArray());
                    continue;
                }
                CharArray key;
                switch (t) {
                    case PERSON: key = PA::getPersonSortKey(*persons_, r, wbz_, wbz2_); break;
                    case COUPLE: key = PA::getCoupleSortKey(*persons_, r, wbz_, wbz2_); break;
                    case NOTESRECORD: key = PA::getNotesSortKey(*persons_, r, wbz_, wbz2_); break;
                    case GLOBALEVIDENCE: key = PA::getEvidenceSortKey(*persons_, r, wbz_, wbz2_); break;
                    default: key = PA::getArchiveSortKey(*persons_, r, wbz_, wbz2_); break;
                }
                keyed.add(ids.get(i), key);
            }
            if (t == PERSON) {
                // The place of the key a family's child without a record is ordered by, among
                // the persons' keys; id 0 names no record, so nothing is written for it.
                static const char16_t kNoChild[] = u"9999-99-99";
                keyed.add(0, kNoChild, 10);
                ids.add(0);
                keyed.sortInto(ids, &ranks);
            } else {
                keyed.sortInto(ids);
            }
        }
        // Made once the persons' keys are given back, so the index does not add to their peak.
        indexRecords();
        if (!ranks.empty()) {
            personRank_.assign(byId_.size(), -1);
            for (int i = 0; i < ids.size(); ++i) {
                int id = ids.get(i);
                if (id == 0)
                    noChildRank_ = ranks[static_cast<size_t>(i)];
                else if (static_cast<size_t>(id) < personRank_.size())
                    personRank_[static_cast<size_t>(id)] = ranks[static_cast<size_t>(i)];
            }
            std::vector<int32_t>().swap(ranks);
        }
        for (int i = 0; i < ids.size(); ++i) {
            // The records come in key order, scattered over the store: the next ones are asked
            // for while this one is written.
            if (i + 8 < ids.size()) {
                size_t later = static_cast<size_t>(ids.get(i + 8));
                if (later < byId_.size()) __builtin_prefetch(&byId_[later]);
            }
            if (i + 4 < ids.size())
                if (PA* ahead = rec(ids.get(i + 4))) __builtin_prefetch(ahead);
            PA* r = rec(ids.get(i));
            if (!r) continue;
            switch (t) {
                case PERSON: writeGEDIndividual(*r); break;
                case COUPLE: writeGEDCouple(*r); break;
                case NOTESRECORD: writeGEDNote(*r); break;
                case GLOBALEVIDENCE:
                    if (!embeddedMedia(*r)) writeGEDSource(*r);
                    break;
                default: writeGEDArchive(*r); break;
            }
        }
    }
    writeUnheldGroupsAndTasks();
    writeGEDTrailer();
}

void RX::writeGEDHeader() {
    line_.reset();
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
                line_.put(l.data(), static_cast<size_t>(n));
                writeLine();
                continue;
            }
            // A kept line that points at another record would point at nothing in this file.
            bool pointer = l[valueStart] == u'@' && l[n - 1] == u'@' && n - valueStart > 2 && l[valueStart + 1] != u'@';
            if (pointer) continue;
            // The value is written again with its "@" doubled: the file it came from may not have.
            line_.put(l.data(), static_cast<size_t>(valueStart));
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
    line_.reset();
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
    // Compared in place while the text is ASCII (every tag and keyword); a mismatch in that part
    // is a mismatch of the whole.
    const int n = len(a);
    int i = 0;
    for (; s[i]; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            CharArray b = String(s).toCharArray();
            return len(a) == len(b) && partialequals(a, b);
        }
        if (i >= n || a[i] != c) return false;
    }
    return i == n;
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
    dateRest_.clear();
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

    if (N1.length() > 0 || N2.length() > 0 || EN.length() > 0) return narrativeDate(S, E);

    // A pair of bounds given latest first is the same range as the other way round.
    if (q1 == RB::BEF && q2 == RB::AFT && D1.length() > 0 && D2.length() > 0) {
        v.append("BET ").append(D2).append(" AND ").append(D1);
        return v.getChars();
    }
    // First part. A qualifier word without a date to qualify is left out.
    bool bet = q1 == RB::AFT && q2 == RB::BEF && D2.length() > 0;
    if (D1.length() > 0) v.append(bet ? "BET " : qualifierWord(q1)).append(D1);
    bool sSecond = D2.length() > 0, eFirst = E1.length() > 0;
    auto rangeAnd = [&] {
        if (q2 != RB::BEF || D2.length() == 0) return;
        v.append(v.length() == 0 ? "BEF " : " AND ").append(D2);
    };
    auto rangeTo = [&] {
        if (eq == RB::TO && E1.length() > 0) v.append(v.length() > 0 ? " TO " : "TO ").append(E1);
    };
    if ((q1 == RB::AFT || q1 == RB::NAR) && sSecond)
        rangeAnd();
    else if ((q1 == RB::FRM || q1 == RB::NAR) && eFirst)
        rangeTo();
    return v.getChars();
}

// A date with a narrative, within the GEDCOM 5.5 date grammar. The value holds the dates; a
// narrative goes in the value where the grammar has room for it (a narrative alone as a date
// phrase "(text)", an interpreted date as "INT date (text)"), any other in dateRest_, which the
// date writers put on a NOTE line beside the DATE line that the program's own import takes back
// into the date (a reader of GEDCOM 5.5 keeps it as a note of the event).
CharArray RX::narrativeDate(const RB& S, const RB& E) {
    BJ& v = bzdate_;
    v.reset();
    int q1 = S.date1type, q2 = S.date2type, eq = E.date1type;
    CharArray D1 = getGEDDateFromISODate(S.date1), D2 = getGEDDateFromISODate(S.date2);
    CharArray E1 = getGEDDateFromISODate(E.date1);
    auto text = [](const CharArray& t) { return t.isNull() ? CharArray(0) : t; };
    CharArray N1 = text(S.narrative1), N2 = text(S.narrative2), EN = text(E.narrative1);
    // A narrative that is itself a GEDCOM 5.5 date value the import keeps as text (a year of three
    // digits, a dual year, B.C.), alone or as the parts of a range or period with its other date:
    // written as that value, keywords in capitals, when the import reads it back the same.
    CharArray words = datesAsWritten(S, E);
    if (len(words) > 0 && isDateValue55(words) && readsBack(words, S, E)) return words;
    v.reset();
    auto rest = [&](int slot, const CharArray& t) {
        if (len(t) > 0) dateRest_.push_back({slot, t});
    };
    // A date the value cannot hold beside another goes with its narrative, as text.
    auto restWithDate = [&](int slot, const CharArray& date, const CharArray& t) {
        if (len(date) == 0) return rest(slot, t);
        BJ b(len(date) + len(t) + 1);
        b.append(date);
        if (len(t) > 0) b.append(u' ').append(t);
        rest(slot, b.getChars());
    };
    // "(text)" as the import reads it back: the brackets are the phrase's marks alone. A text
    // whose own brackets do not pair up is written without them, and whole beside the value.
    auto phrase = [&](const CharArray& t) {
        BJ b(len(t) + 2);
        b.append(u'(').append(t).append(u')');
        CharArray whole = b.getChars();
        if (RU::isDatePhrase(whole)) {
            v.append(whole);
            return;
        }
        v.append(u'(');
        for (int i = 0; i < len(t); ++i)
            if (t[i] != u'(' && t[i] != u')') v.append(t[i]);
        v.append(u')');
        rest(RU::DATE1, t);
    };
    // A range or a period with both its dates: the two words and dates in the value, the three
    // narratives beside it, the first read back with the value's first date.
    auto both = [&](const char* w1, const CharArray& a, const char* w2, const CharArray& b, const CharArray& na,
                    const CharArray& nb) {
        v.append(w1).append(a).append(w2).append(b);
        rest(RU::DATE1, na);
        rest(RU::DATE12, nb);
        rest(RU::DATE2, EN);
        return v.getChars();
    };
    // A pair of bounds given latest first is the same range as the other way round.
    if (q1 == RB::BEF && q2 == RB::AFT && D1.length() > 0 && D2.length() > 0)
        return both("BET ", D2, " AND ", D1, N2, N1);
    if (q1 == RB::AFT && q2 == RB::BEF && D1.length() > 0 && D2.length() > 0)
        return both("BET ", D1, " AND ", D2, N1, N2);
    if (q1 == RB::FRM && eq == RB::TO && D1.length() > 0 && E1.length() > 0)
        return both("FROM ", D1, " TO ", E1, N1, N2);
    if (D1.length() > 0) {
        bool interpreted = q1 == RB::INT || q1 == RB::SIM || q1 == RB::NAR;
        if (interpreted && N1.length() > 0) {
            v.append("INT ").append(D1).append(u' ');
            phrase(N1);
        } else {
            v.append(q1 == RB::AFT && q2 == RB::BEF ? "AFT " : qualifierWord(q1)).append(D1);
            rest(RU::DATE1, N1);
        }
    } else if (N1.length() > 0) {
        phrase(N1);
    }
    // The second date of the start (the upper bound of a range) and the end date (of a period):
    // in the value when nothing stands there yet (the import then reads it as the first date),
    // else beside it.
    bool second = q2 == RB::BEF && D2.length() > 0;
    if (second && v.length() == 0) {
        v.append("BEF ").append(D2);
        rest(RU::DATE1, N2);
    } else {
        restWithDate(RU::DATE12, second ? D2 : CharArray(0), N2);
    }
    bool to = eq == RB::TO && E1.length() > 0;
    if (to && v.length() == 0) {
        v.append("TO ").append(E1);
        rest(RU::DATE1, EN);
    } else {
        restWithDate(RU::DATE2, to ? E1 : CharArray(0), EN);
    }
    return v.getChars();
}

// The words of the date's slots as a file gives them: each slot's narrative where it has no date,
// else its date with the word of its place in a range or period, in the words GEDCOM 5.5 writes
// (canonicalDateWords). Empty when a slot holds both a date and a narrative.
CharArray RX::datesAsWritten(const RB& S, const RB& E) {
    BJ& v = bzdate_;
    v.reset();
    auto text = [](const CharArray& t) { return t.isNull() ? CharArray(0) : t; };
    bool pair = len(S.date2) > 0 || len(S.narrative2) > 0;
    auto slot = [&](const CharArray& date, const CharArray& narrative, const char* word) {
        CharArray d = getGEDDateFromISODate(text(date)), n = text(narrative);
        if (len(d) > 0 && len(n) > 0) return false;
        if (len(d) == 0 && len(n) == 0) return true;
        if (v.length() > 0) v.append(u' ');
        if (len(d) > 0) v.append(word).append(d);
        else v.append(n);
        return true;
    };
    const char* first = S.date1type == RB::AFT && pair ? "BET " : S.date1type == RB::FRM ? "FROM " : qualifierWord(S.date1type);
    if (!slot(S.date1, S.narrative1, first) || !slot(S.date2, S.narrative2, S.date2type == RB::BEF ? "AND " : "") ||
        !slot(E.date1, E.narrative1, "TO "))
        return CharArray(0);
    return canonicalDateWords(v.getChars());
}

// The words of a date value with its key words and months in capitals and a year before Christ
// marked "B.C." (also when written "BC"), as GEDCOM 5.5 writes them; other words unchanged.
CharArray RX::canonicalDateWords(const CharArray& text) {
    static const char* const keys[] = {"ABT", "CAL", "EST", "BEF", "AFT", "BET", "AND", "FROM", "TO", "B.C."};
    BJ out(len(text) + 8);
    for (int i = 0, n = len(text); i < n;) {
        if (text[i] == u' ') {
            out.append(text[i++]);
            continue;
        }
        int b = i;
        while (i < n && text[i] != u' ') ++i;
        auto is = [&](const char* k) {
            int m = static_cast<int>(std::strlen(k));
            if (m != i - b) return false;
            for (int j = 0; j < m; ++j) {
                char16_t c = text[b + j];
                if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
                if (c != static_cast<char16_t>(k[j])) return false;
            }
            return true;
        };
        const char* hit = is("BC") ? "B.C." : nullptr;
        for (const char* k : keys)
            if (is(k)) hit = k;
        for (const char* m : MONTHS)
            if (is(m)) hit = m;
        if (hit)
            out.append(hit);
        else
            for (int j = b; j < i; ++j) out.append(text[j]);
    }
    return out.getChars();
}

bool RX::readsBack(const CharArray& value, const RB& S, const RB& E) {
    CharArray copy = CharArray::of(value.data(), len(value));
    const RU::Slot* s = dates_.parse(copy, 0, RU::DATE1);
    if (!s) return false;
    // The import keeps the words of a narrative as written; the value may have put its key words
    // and months in capitals and its "BC" as "B.C.".
    auto same = [](const CharArray& x, const CharArray& y) {
        // (the words of a text are a text, and a text is its own words)
        if (len(x) == 0 || len(y) == 0) return len(x) == len(y);
        if (len(x) == len(y) && std::equal(x.data(), x.data() + len(x), y.data())) return true;
        CharArray a = canonicalDateWords(x), b = canonicalDateWords(y);
        if (len(a) != len(b)) return false;
        auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
        for (int i = 0; i < len(a); ++i)
            if (fold(a[i]) != fold(b[i])) return false;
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

bool RX::isDateValue55(const CharArray& value) {
    std::vector<std::u16string_view> w;
    for (int i = 0, n = len(value); i < n;) {
        if (value[i] == u' ') {
            ++i;
            continue;
        }
        int b = i;
        while (i < n && value[i] != u' ') ++i;
        w.emplace_back(value.data() + b, static_cast<size_t>(i - b));
    }
    size_t at = 0;
    auto digits = [](std::u16string_view t, size_t lo, size_t hi) {
        if (t.size() < lo || t.size() > hi) return false;
        return std::all_of(t.begin(), t.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    auto month = [](std::u16string_view t) {
        for (const char* m : MONTHS)
            if (t.size() == 3 && t[0] == m[0] && t[1] == m[1] && t[2] == m[2]) return true;
        return false;
    };
    // [day] [month] year, the year of three or four digits, perhaps a dual year or B.C.
    auto date = [&] {
        if (at + 2 < w.size() && digits(w[at], 1, 2) && month(w[at + 1])) at += 2;
        else if (at + 1 < w.size() && month(w[at])) at += 1;
        if (at >= w.size()) return false;
        std::u16string_view y = w[at];
        size_t slash = y.find(u'/');
        if (!digits(y.substr(0, slash), 3, 4) || (slash != y.npos && !digits(y.substr(slash + 1), 2, 2))) return false;
        ++at;
        if (at < w.size() && w[at] == u"B.C.") ++at;
        return true;
    };
    if (w.empty()) return false;
    std::u16string_view first = w[0];
    if (first == u"BET") {
        ++at;
        if (!date() || at >= w.size() || w[at] != u"AND") return false;
        ++at;
        if (!date()) return false;
    } else if (first == u"FROM") {
        ++at;
        if (!date()) return false;
        if (at < w.size() && w[at] == u"TO") {
            ++at;
            if (!date()) return false;
        }
    } else {
        if (first == u"ABT" || first == u"CAL" || first == u"EST" || first == u"BEF" || first == u"AFT" || first == u"TO")
            ++at;
        if (!date()) return false;
    }
    return at == w.size();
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

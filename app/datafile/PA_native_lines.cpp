// app/datafile/PA_native_lines.cpp - the native line grammar, unknown record types and the shared continuation encodings.
#include "app/datafile/PA_native_lines.h"

#include <algorithm>
#include <string>

#include "app/datafile/native_layouts.h"
#include "app/model/PL_record_store.h"
#include "app/model/shared_texts.h"
#include "app/services/file_window_services.h"

namespace stirpola {

using namespace vexomir;

namespace {

constexpr char16_t ESC_LF = u'\u240A';
constexpr char16_t ESC_CR = u'\u240D';
// Marks the next character as itself: a text's own U+240A, U+240D or U+241B is written behind it,
// so it is not read back as a line end.
constexpr char16_t ESC_SELF = u'\u241B';

void recordReader(PA& r, char16_t type, const BP& lines, BO& bo) { PANativeLines::readPA(r, type, lines, bo); }

bool emptyText(const CharArray& a) {
    return a.isNull() || a.length() == 0;
}

/// A date text with a digit or an unknown part ("?") in it says something of the date.
bool holdsDatePart(const CharArray& a) {
    for (int i = 0; i < a.length(); i++)
        if ((a[i] >= u'0' && a[i] <= u'9') || a[i] == u'?') return true;
    return false;
}

using Line = PANativeLines::Line;

int len(Line l) {
    return static_cast<int>(l.size());
}

bool hasEscapes(Line payload) {
    for (char16_t c : payload)
        if (c == ESC_LF || c == ESC_CR || c == ESC_SELF) return true;
    return false;
}

// Up to 9 decimal digits, which no parser of PA can fail on, are read here: true and the value;
// false for anything else, which goes to the parser.
bool shortDigits(Line t, int& value) {
    if (t.size() > 9) return false;
    int v = 0;
    for (char16_t c : t) {
        unsigned d = static_cast<unsigned>(c) - u'0';
        if (d > 9) return false;
        v = v * 10 + static_cast<int>(d);
    }
    value = v;
    return true;
}

CharArray textOf(Line t) {
    return CharArray::of(t.data(), len(t));
}

}  // namespace

void PANativeLines::install() {
    PA::setRecordReader(&recordReader);
}

Ref<PA> PANativeLines::createFastMode(PL& store, Object* src, char16_t type, const NativeLines& lines) {
    return store.createFastMode(src, type, [&lines, type](PA& r, BO& bo) { readPA(r, type, lines, bo); });
}

int PANativeLines::toInt(Line text) {
    int v;
    if (shortDigits(text, v)) return v;
    return PA::parseInt(textOf(text));
}

int PANativeLines::toInt(Line line, int first, int last) {
    if (first > last) return 0;
    int v;
    if (first >= 0 && last < len(line) && shortDigits(line.substr(first, last - first + 1), v)) return v;
    return PA::parseInt(textOf(line), first, last);
}

void PANativeLines::checkLong62(Line text) {
    // Ten base-62 digits stay below the largest long; anything else goes to the parser.
    bool plain = text.size() <= 10;
    for (size_t i = 0; i < text.size() && plain; i++) {
        char16_t c = text[i];
        plain = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    }
    if (!plain) PA::parseLong(textOf(text), 62);
}

char16_t PANativeLines::at(Line line, int i) {
    if (static_cast<unsigned>(i) >= line.size()) throw IndexError(i);
    return line[static_cast<size_t>(i)];
}

void PANativeLines::room(BZ& bz, int n) {
    // The text, its line separator and a little to spare for the short parts that follow.
    bz.ensureLengthFor(n + lineSeparatorChars().length() + 64);
}

void PANativeLines::appendText(BZ& bz, const CharArray& text) {
    if (text.isNull()) return;
    int n = text.length();
    room(bz, n);
    // Runs without a character to mark go in whole.
    int run = 0;
    for (int i = 0; i < n; i++) {
        char16_t c = text[i];
        if (c != u'\n' && c != u'\r' && c != ESC_LF && c != ESC_CR && c != ESC_SELF) continue;
        if (i > run) bz.a(text, run, i - run);
        run = i + 1;
        if (c == u'\n') {
            c = ESC_LF;
        } else if (c == u'\r') {
            c = ESC_CR;
        } else {
            room(bz, n - i + 1);
            bz.a(ESC_SELF);
        }
        bz.a(c);
    }
    if (n > run) bz.a(text, run, n - run);
    // The reader trims blanks at a line's end: a text that ends in one is closed by the mark,
    // which reading drops, so the blanks stay the text's own.
    if (n > 0 && text[n - 1] <= u' ') {
        room(bz, 1);
        bz.a(ESC_SELF);
    }
}

CharArray PANativeLines::getChars(const CharArray& line) {
    if (line.isNull()) return PA::zerochar();
    return getChars(Line(line.data(), static_cast<size_t>(line.length())));
}

CharArray PANativeLines::getChars(Line line) {
    int n = len(line) - 2;
    if (n <= 0) return PA::zerochar();
    if (!hasEscapes(line.substr(2))) return CharArray::of(line.data() + 2, n);
    CharArray out(n);
    int k = 0;
    for (int i = 0; i < n; i++) {
        char16_t c = line[i + 2];
        if (c == ESC_LF) {
            c = u'\n';
        } else if (c == ESC_CR) {
            c = u'\r';
        } else if (c == ESC_SELF && i + 1 < n) {
            char16_t next = line[i + 3];
            if (next == ESC_LF || next == ESC_CR || next == ESC_SELF) c = line[2 + ++i];
        } else if (c == ESC_SELF && k > 0 && out[k - 1] <= u' ') {
            break;  // the mark that closes a text ending in blanks
        }
        out[k++] = c;
    }
    return k == n ? out : out.copyOfRange(0, k);
}

CharArray PANativeLines::keptChars(Line line) {
    if (len(line) <= 2) return PA::zerochar();
    Line payload = line.substr(2);
    // A text with line ends or marks in it (rare) is decoded into an array of its own.
    if (hasEscapes(payload)) return getChars(line);
    return SharedTexts::of(payload);
}

// ---- dispatch ----

void PANativeLines::readPA(PA& r, char16_t type, const BP& lines, BO& bo) {
    if (type == u'A' || type == u'z') return;
    readPA(r, type, NativeLines(lines), bo);
}

void PANativeLines::readPA(PA& r, char16_t type, const NativeLines& lines, BO& bo) {
    if (type == u'A' || type == u'z') return;
    if (lines.size() == 0) throw ArgumentError("record without lines");
    if (!native_layouts::read(r, type, lines, bo)) native_layouts::unknownReadType(r, type, lines);
}

void PANativeLines::writeRecord(PA& r, Writer& w, BZ& bz) {
    bz.reset();
    if (r.type == u'A' || r.type == u'z') return;
    if (!native_layouts::write(r, w, bz)) native_layouts::unknownWriteType(r, w, bz);
}

// ---- id lists ----

void PANativeLines::writeVIds(Writer& w, char16_t letter, const BB* ids, BZ& bz) {
    if (ids) writeVIds(w, letter, *ids, bz);
}

void PANativeLines::writeVIds(Writer& w, char16_t letter, const BB& ids, BZ& bz) {
    if (ids.size() == 0) return;
    room(bz, PA::MAXRECLEN + 16);
    bz.a(u'B').a(letter);
    for (int i = 0; i < ids.size(); i++) {
        if (bz.length() > PA::MAXRECLEN) {
            bz.setLength(bz.length() - 1);
            bz.writeLineAndReset(w);
            bz.a(u'B').a(letter);
        }
        bz.a(static_cast<int32_t>(ids.get(i))).slash();
    }
    if (bz.length() > 2) {
        bz.setLength(bz.length() - 1);
        bz.writeLineAndReset(w);
    }
    bz.reset();
}

namespace {
// Reads the id lines of a letter into the list `target()` gives, asked for only at the first line.
template <class Target>
void readIdsInto(PA& r, const NativeLines& lines, char16_t letter, Target target) {
    int i;
    while ((i = PANativeLines::nextLine(r, lines, letter)) >= 0) {
        BB& ids = target();
        BO::eachToken(lines.get(i).substr(2), u'/', [&ids](Line t) { ids.add(PANativeLines::toInt(t)); });
    }
}
}  // namespace

bool PANativeLines::readSlotIds(PA& r, const NativeLines& lines, char16_t letter, int slot, bool append, BO&) {
    BB* ids = nullptr;
    auto target = [&]() -> BB& {
        if (!ids) ids = append ? r.idsIn(slot) : nullptr;
        if (!ids) ids = &r.resetIds(slot, 4, 4);
        return *ids;
    };
    readIdsInto(r, lines, letter, target);
    return ids != nullptr;
}

void PANativeLines::readFieldIds(PA& r, const NativeLines& lines, char16_t letter, BB& (PA::*field)(), BO&) {
    readIdsInto(r, lines, letter, [&r, field]() -> BB& { return (r.*field)(); });
}

// ---- texts ----

namespace {
int evidenceSlot(const PA& r) {
    if (r.type == u'Q') return 3;
    if (r.type == u'V') return 14;
    return -1;
}
}  // namespace

void PANativeLines::writeVNotes(PA& r, Writer& w, char16_t letter, const BP* text, BZ& bz) {
    if (text) writeVNotes(r, w, letter, *text, bz);
}

void PANativeLines::writeVNotes(PA& r, Writer& w, char16_t letter, const BP& text, BZ& bz) {
    if (text.size() == 0) return;
    if (text.size() == 1 && emptyText(text.get(0))) return;
    if (letter == u'E') {
        bz.a(u'B').a(letter).a(static_cast<int32_t>(r.notesind < 0 ? 0 : r.notesind));
        bz.writeLineAndReset(w);
    } else if (letter == u'Q' || letter == u'X') {
        int k = evidenceSlot(r);
        int v = k >= 0 ? r.peekIntValue(k) : 0;
        bz.a(u'B').a(letter).a(static_cast<int32_t>(v < 0 ? 0 : v));
        bz.writeLineAndReset(w);
    }
    for (int i = 0; i < text.size(); i++) {
        bz.a(u'B').a(letter);
        appendText(bz, text.get(i));
        bz.writeLineAndReset(w);
    }
}

namespace {
// Reads the text lines of a letter (after its header line, for the letters that have one) into
// the list `target()` gives, asked for only at the first text line.
template <class Target>
void readNotesInto(PA& r, const NativeLines& lines, char16_t letter, Target target, BO& bo, bool stopAtLower);
}  // namespace

bool PANativeLines::readSlotNotes(PA& r, const NativeLines& lines, char16_t letter, int slot, BO& bo,
                                  bool stopAtLower) {
    BP* text = nullptr;
    auto target = [&]() -> BP& {
        if (!text) text = &r.resetLines(slot, 4, 10);
        return *text;
    };
    readNotesInto(r, lines, letter, target, bo, stopAtLower);
    return text != nullptr;
}

void PANativeLines::readFieldNotes(PA& r, const NativeLines& lines, char16_t letter, BP& (PA::*field)(),
                                   BO& bo) {
    readNotesInto(
        r, lines, letter, [&r, field]() -> BP& { return (r.*field)(); }, bo, false);
}

namespace {
template <class Target>
void readNotesInto(PA& r, const NativeLines& lines, char16_t letter, Target target, BO& bo,
                   bool stopAtLower) {
    bool header = letter == u'E' || letter == u'Q' || letter == u'X';
    int i;
    while ((i = PANativeLines::nextLine(r, lines, letter, stopAtLower)) >= 0) {
        Line line = lines.get(i);
        if (header) {
            header = false;
            bo.setString(line.substr(2));
            int v = PANativeLines::toInt(bo.nextView());
            if (v < 0) v = 0;
            if (letter == u'E') {
                r.notesind = static_cast<int16_t>(v);
            } else {
                int k = evidenceSlot(r);
                if (k >= 0) r.setObjInt(k, v);  // a plain value, as the other int slots are read
            }
            continue;
        }
        target().addNoCopy(PANativeLines::keptChars(line));
    }
}
}  // namespace

// ---- user fields ----

void PANativeLines::writeVUser(PA& r, Writer& w, BZ& bz) {
    if (!r.user) return;
    UserTexts& user = r.user;
    if ((r.type == u'O' || r.type == u'T') && user.size() > 3) {
        CharArray f = user.get(3);
        if (f.length() == 2 && f[0] == u':' && f[1] == u':') user.setNoCopy(3, PA::zerochar());
    }
    int last = -1;
    for (int i = 0; i < user.size(); i++)
        if (!emptyText(user.get(i))) last = i;
    for (int i = 0; i <= last; i++) {
        bz.a(u'B').a(u'D');
        appendText(bz, user.get(i));
        bz.writeLineAndReset(w);
    }
}

namespace {
// Records saved in the same second carry the same stamp text: a stamp equal to the last one
// read on this thread shares its array (user lines are replaced, never changed in place).
// The line's text, which the stamp line of the last record shares when it is the same: the
// text of a line without escapes is compared before any array is made.
CharArray sharedStamp(Line line) {
    thread_local CharArray last;
    Line payload = line.size() > 2 ? line.substr(2) : Line();
    if (payload.empty() || hasEscapes(payload)) {
        CharArray text = PANativeLines::getChars(line);
        if (text.length() == 0) return text;
        if (!last.isNull() && Line(last.data(), static_cast<size_t>(last.length())) ==
                                  Line(text.data(), static_cast<size_t>(text.length())))
            return last;
        last = text;
        return text;
    }
    if (!last.isNull() && Line(last.data(), static_cast<size_t>(last.length())) == payload) return last;
    last = textOf(payload);
    return last;
}
}  // namespace

void PANativeLines::readVUser(PA& r, const NativeLines& lines) {
    if (!r.user) r.user.make(4, 10);
    int i;
    while ((i = nextLine(r, lines, u'D')) >= 0) {
        Line line = lines.get(i);
        r.user->addNoCopy(r.user->size() == rec::STAMP ? sharedStamp(line) : keptChars(line));
    }
}

// ---- the string list of a couple ----

void PANativeLines::writeVMBL(Writer& w, const BE* strings, BZ& bz) {
    if (!strings) return;
    for (int i = 0; i < strings->size(); i++) {
        String s = strings->get(i);
        if (s.isNull()) continue;
        CharArray c = s.toCharArray();
        bool blank = true;
        for (int k = 0; k < c.length() && blank; k++)
            if (c[k] > u' ') blank = false;
        if (blank) continue;
        bz.a(u'B').a(u'N');
        appendText(bz, c);
        bz.writeLineAndReset(w);
    }
}

void PANativeLines::readVMBL(PA& r, const NativeLines& lines, int slot) {
    int i;
    while ((i = nextLine(r, lines, u'N')) >= 0) {
        Line line = lines.get(i);
        if (line.size() < 3) continue;
        CharArray text = getChars(line);
        int from = text[0] == u'/' ? 1 : 0;
        if (from >= text.length()) continue;
        r.editStrings(slot).add(String::fromChars(text, from, text.length() - from));
    }
}

// ---- other ids ----

int PANativeLines::writeOtherIds(PA& r, Writer& w, BZ& bz) {
    int n = r.previds->size() < r.previdtypes->size() ? r.previds->size() : r.previdtypes->size();
    for (int i = 0; i < n; i++) {
        bz.a(u'B').a(u'g').a(static_cast<int32_t>(r.previdtypes->get(i))).slash();
        appendText(bz, r.previds->get(i));
        bz.writeLineAndReset(w);
    }
    return n;
}

void PANativeLines::readOtherIds(PA& r, const NativeLines& lines, BO& bo, bool stopAtLower) {
    int i;
    while ((i = nextLine(r, lines, u'g', stopAtLower)) >= 0) {
        CharArray payload = getChars(lines.get(i));
        bo.setString(payload, 0);
        CharArray kind = bo.nextChars();
        CharArray id = bo.nextChars();
        if (kind.length() == 0) continue;
        bool digits = true;
        for (int k = 0; k < kind.length(); k++)
            if (kind[k] < u'0' || kind[k] > u'9') digits = false;
        // An empty id after a number kind is kept, as written ("Bg10/": a reference number's
        // empty type, which stands after its number).
        if (id.length() == 0 && !digits) continue;
        r.editPrevidtypes().add(digits ? PA::parseInt(kind) : 0);
        r.editPrevids().addNoCopy(id);
    }
}

// ---- dates ----

namespace {
// The eight date texts in file order: date, narrative, second date, second narrative of the first
// date, then of the second.
template <class D>
auto& textOf(D& d, int k) {
    switch (k % 4) {
        case 0:
            return d.date1;
        case 1:
            return d.narrative1;
        case 2:
            return d.date2;
        default:
            return d.narrative2;
    }
}
const CharArray& dateText(const PA& r, int k) {
    return textOf(k < 4 ? *r.sdp : *r.edp, k);
}
/// The date text for writing; the date is made for a text that is not empty.
void setDateText(PA& r, int k, CharArray text) {
    if (!(k < 4 ? r.sdp.held() : r.edp.held()) && emptyText(text)) return;
    textOf(k < 4 ? r.editSdp() : r.editEdp(), k) = std::move(text);
}
}  // namespace

void PANativeLines::writeVDates(PA& r, Writer& w, BZ& bz) {
    int last = -1;
    for (int k = 0; k < 8; k++) {
        const CharArray& t = dateText(r, k);
        if (emptyText(t)) continue;
        // A date field left empty stores "--" (or its parts' dashes): such a text counts as
        // empty here. One that holds a day or a month without a year ("--01-01") is kept.
        bool isDate = k % 2 == 0;
        if (isDate && t.length() >= 2 && t[0] == u'-' && t[1] == u'-' && !holdsDatePart(t)) continue;
        last = k;
    }
    for (int k = 0; k <= last; k++) {
        bz.a(u'B').a(u'C');
        appendText(bz, dateText(r, k));
        bz.writeLineAndReset(w);
    }
}

void PANativeLines::readVDates(PA& r, const NativeLines& lines) {
    int i = nextLine(r, lines, u'C');
    if (i < 0 && r.currline < lines.size()) return;
    for (int k = 0; k < 8; k++) setDateText(r, k, PA::zerochar());
    if (i < 0) return;
    int k = 0;
    setDateText(r, k++, keptChars(lines.get(i)));
    while (k < 8 && r.currline < lines.size()) {
        Line l = lines.get(r.currline);
        if (l.size() < 2 || l[1] != u'C') break;
        setDateText(r, k++, keptChars(l));
        r.currline++;
    }
}

// ---- plain line lists ----

void PANativeLines::writeBP(Writer& w, char16_t letter, const BP* list, BZ& bz) {
    if (!list) return;
    for (int i = 0; i < list->size(); i++) {
        bz.a(u'B').a(letter);
        appendText(bz, list->get(i));
        bz.writeLineAndReset(w);
    }
}

BP* PANativeLines::gBP(PA& r, const NativeLines& lines, char16_t letter, BP* list) {
    BP* out = nullptr;
    int i;
    while ((i = nextLine(r, lines, letter)) >= 0) {
        if (!out) out = list ? list : &r.editLines(rec::task::slot::CATEGORIES);
        out->addNoCopy(keptChars(lines.get(i)));
    }
    return out;
}

}  // namespace stirpola

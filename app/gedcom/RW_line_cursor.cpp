// app/gedcom/RW_line_cursor.cpp - the GEDCOM line cursor: levels, the walk over a record's lines, tags and cross-references.
#include "app/gedcom/RW_line_cursor.h"

#include <algorithm>
#include <cstring>

#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace stirpola {

using namespace vexomir;

// ---------------------------------------------------------------------------------------------
// counted buffers

void GedcomLineCursor::putCounted(CharArray& buf, const CharArray& src, int from, int n) {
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

int GedcomLineCursor::getLevel(const CharArray& line) {
    int n = line.lengthOrZero(), end = 0;
    return levelOf(n > 0 ? line.data() : nullptr, n, end);
}

CharArray GedcomLineCursor::getRequestedLevel(BP& lines, int level) {
    walked = &lines;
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
            if (sink) sink->badLine(line);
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
// tag's code (GedcomLineCursor::tagCode), returns the tag's first index, its length in n.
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
[[gnu::always_inline]] static inline bool cutNext(GedcomLineCursor& rw, BP& lines, int level, CharArray& line, int& s,
                                                  int& n) {
    line = rw.getRequestedLevel(lines, level);
    if (line.isNull()) return false;
    s = cutTag(line, afterLevel(line, rw.levelend), n, rw.contpos, rw.aftertagpos, rw.tagcode);
    return true;
}

bool GedcomLineCursor::nextTagLine(BP& lines, int level, CharArray& line, CharArray& tag) {
    int s = 0, n = 0;
    if (!cutNext(*this, lines, level, line, s, n)) return false;
    putCounted(tag, line, s, n);
    return true;
}

bool GedcomLineCursor::nextTagLine(BP& lines, int level, CharArray& line, LineTag& tag) {
    int s = 0, n = 0;
    if (!cutNext(*this, lines, level, line, s, n)) return false;
    tag.code = tagcode;
    tag.text = tagOf(line, s, n);
    return true;
}

void GedcomLineCursor::getTag3A(const CharArray& line, CharArray& buf) {
    int n = 0;
    int s = cutTag(line, skipLevel(line), n, contpos, aftertagpos, tagcode);
    putCounted(buf, line, s, n);
}

void GedcomLineCursor::getTag4A(const CharArray& line, CharArray& buf) {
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

void GedcomLineCursor::getRecId(const CharArray& line, CharArray& out) {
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

void GedcomLineCursor::getId3(const CharArray& line, CharArray& out) {
    int len = line.lengthOrZero();
    const char16_t* p = len > 0 ? line.data() : nullptr;
    int i = skipLevel(line);
    while (i < len && p[i] > u' ') ++i;
    ++i;
    while (i < len && p[i] <= u' ') ++i;
    int start = -1;
    if (i < len && p[i] == u'@') {
        start = i + 1;
        tagparm = empty;
    } else {
        int lastText = -1, j = i;
        for (; j < len; ++j) {
            if (p[j] == u'@') break;
            if (p[j] > u' ') lastText = j;
        }
        tagparm = (lastText >= i && i < len) ? line.copyOfRange(i, lastText + 1) : empty;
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

namespace {

// The index after a cross-reference "@xref@" that starts at i, or -1 when none starts there.
int afterXref(const char16_t* p, int n, int i) {
    if (i >= n || p[i] != u'@') return -1;
    int j = i + 1;
    while (j < n && p[j] != u'@' && p[j] > u' ') ++j;
    if (j >= n || p[j] != u'@' || j == i + 1) return -1;
    return j + 1;
}

// True when the word at i (upper-cased) is CONT or CONC, ended by a blank or the line's end.
bool isContinuationWord(const char16_t* p, int n, int i, bool concOnly) {
    if (n - i < 4 || (n - i > 4 && p[i + 4] > u' ')) return false;
    auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; };
    if (up(p[i]) != u'C' || up(p[i + 1]) != u'O' || up(p[i + 2]) != u'N') return false;
    char16_t last = up(p[i + 3]);
    return last == u'C' || (!concOnly && last == u'T');
}

}  // namespace

bool GedcomLineCursor::cutTagAfterXref(const CharArray& line, LineTag& tag) {
    if (tag.text.size() < 3 || tag.text.front() != u'@' || tag.text.back() != u'@') return false;
    int n = line.lengthOrZero();
    int i = static_cast<int>(tag.text.data() - line.data() + tag.text.size());
    const char16_t* p = line.data();
    while (i < n && p[i] <= u' ') ++i;
    if (!isContinuationWord(p, n, i, false)) return false;
    int len = 0;
    int s = cutTag(line, i, len, contpos, aftertagpos, tagcode);
    tag.code = tagcode;
    tag.text = tagOf(line, s, len);
    return true;
}

// From line k of the walk, the next line of the level (deeper lines and lines without a level
// passed over) when it is a CONC line: its index, and in `text` the index after its tag; -1 when
// the next line of the level is another line or there is none.
int GedcomLineCursor::nextConc(int k, int& text) const {
    if (!walked) return -1;
    for (; k < walked->size(); ++k) {
        const CharArray& line = walked->at(k);
        int n = line.lengthOrZero(), end = 0;
        const char16_t* p = n > 0 ? line.data() : nullptr;
        int lv = levelOf(p, n, end);
        if (lv < 0 || lv > currlevel) continue;
        if (lv < currlevel) return -1;
        int i = afterLevel(line, end);
        if (int x = afterXref(p, n, i); x >= 0) {
            i = x;
            while (i < n && p[i] <= u' ') ++i;
        }
        if (!isContinuationWord(p, n, i, true)) return -1;
        text = i + 4;
        return k;
    }
    return -1;
}

bool GedcomLineCursor::concFollows() const {
    int text = 0;
    return nextConc(curr, text) >= 0;
}

size_t GedcomLineCursor::concRunLength() const {
    size_t room = 0;
    int text = 0;
    for (int k = nextConc(curr, text); k >= 0; k = nextConc(k + 1, text))
        room += static_cast<size_t>(std::max(0, walked->at(k).lengthOrZero() - text));
    return room;
}

bool GedcomLineCursor::valueIsPointer(const CharArray& line) const {
    int len = line.lengthOrZero(), s = aftertagpos;
    if (s < 0 || len - s < 3 || line[s] != u'@' || line[len - 1] != u'@') return false;
    for (int i = s + 1; i < len - 1; ++i)
        if (line[i] == u'@') return false;
    return true;
}

}  // namespace stirpola

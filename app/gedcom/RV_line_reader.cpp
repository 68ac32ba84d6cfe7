// app/gedcom/RV_line_reader.cpp - the line cutter, record grouping, line pools and CHAR detection.
#include "app/gedcom/RV_line_reader.h"

#include <algorithm>
#include <cstring>

#include "app/gedcom/ansel_decoder.h"
#include "platform/io/file.h"
#include "platform/io/text_scan.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using namespace vexomir;

namespace {

constexpr int kPooled = 100;  // arrays of length 0..99 are pooled

// The blanks a text may end in before a CONC line goes on with it.
template <class T>
constexpr bool isTextBlank(T c) {
    return c == ' ' || c == '\t';
}

// A CONC line continues the text of the line before it, so the spaces and tabs at the end of that
// line are part of the text.
bool isConcLine(const CharArray& line) {
    int n = line.length();
    int i = 0;
    while (i < n && line[i] >= '0' && line[i] <= '9') ++i;
    if (i == 0 || i >= n || line[i] != ' ') return false;
    while (i < n && line[i] == ' ') ++i;
    if (n - i < 4) return false;
    auto up = [](char16_t c) { return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 32) : c; };
    if (up(line[i]) != 'C' || up(line[i + 1]) != 'O' || up(line[i + 2]) != 'N' || up(line[i + 3]) != 'C') return false;
    return n - i == 4 || line[i + 4] == ' ';
}

// The next word (a run of characters above U+0020) at or after `pos`, upper-cased; pos moves past it.
std::u16string nextWordUpper(const CharArray& line, int& pos) {
    int n = line.length();
    while (pos < n && line[pos] <= 0x20) ++pos;
    std::u16string w;
    while (pos < n && line[pos] > 0x20) {
        char16_t c = line[pos++];
        w.push_back(c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 32) : lang::toUpper(c));
    }
    return w;
}

}  // namespace

RV::RV(int bufflen) : bufflen_(std::clamp(bufflen, 16, 16384)), bp_(200, 200), bparr_(kPooled) {}

void RV::begin(const String& path) {
    startpos_ = currpos_ = 0;
    eof_ = false;
    int64_t len = path.isNull() ? 0 : File(path).length();
    nbuffers_ = len / bufflen_ + 1;
    cbuffnum_ = 0;
    reclaim();
    line_ = nullptr;
    linek_ = 0;
    cutlines_ = 0;
    cutnotes_.removeAll();
    keepEndBlanks_ = false;
}

void RV::setFile(const String& path, Ref<Reader> isr) {
    mode_ = Mode::Chars;
    isr_ = std::move(isr);
    is_ = nullptr;
    bytebuffer_ = nullptr;
    buffer_ = CharArray(bufflen_);
    begin(path);
    numchar_ = fill(0, bufflen_);
    ++cbuffnum_;
    if (numchar_ <= 0) eof_ = true;
    else if (buffer_[0] == 0xFEFF) startpos_ = currpos_ = 1;  // byte-order mark
    disposeLine();
}

void RV::setAnselFile(const String& path, Ref<InputStream> is) {
    mode_ = Mode::Ansel;
    is_ = std::move(is);
    isr_ = nullptr;
    buffer_ = nullptr;
    bytebuffer_ = ByteArray(bufflen_);
    begin(path);
    numchar_ = fill(0, bufflen_);
    ++cbuffnum_;
    if (numchar_ <= 0) eof_ = true;
}

int RV::fill(int off, int len) {
    if (len <= 0) return 0;
    if (mode_ == Mode::Chars) return isr_->read(buffer_, off, len);
    if (mode_ == Mode::Ansel) return is_->read(bytebuffer_, off, len);
    return -1;
}

int RV::getPerCent() const {
    if (nbuffers_ <= 0) return 0;
    return static_cast<int>(cbuffnum_ * 100 / nbuffers_);
}

// Drops the blanks at both ends, but keeps the spaces and tabs directly behind the last other
// character: whether they belong to the text is only known when the next line has been read
// (settle).
template <class T>
void RV::trim(const T* buf, Span& s) const {
    while (s.len > 0 && buf[s.start] <= 0x20) {
        ++s.start;
        --s.len;
    }
    int end = s.len;
    while (end > 0 && buf[s.start + end - 1] <= 0x20) --end;
    int keep = end;
    if (end > 0)
        while (keep < s.len && isTextBlank(buf[s.start + keep])) ++keep;
    s.len = keep;
}

template <class T>
void RV::refillWhole(T*) {
    numchar_ = fill(0, bufflen_);
    ++cbuffnum_;
    currpos_ = startpos_ = 0;
    if (numchar_ <= 0) eof_ = true;
}

template <class T>
void RV::skipRestOfLine(T* buf) {
    for (;;) {
        currpos_ = static_cast<int>(vexomir::text_scan::findLineEnd(buf + currpos_, buf + numchar_) - buf);
        if (currpos_ < numchar_) {
            T c = buf[currpos_++];
            if (currpos_ >= numchar_) refillWhole(buf);
            if (c == '\r' && currpos_ < numchar_ && buf[currpos_] == '\n') {
                ++currpos_;
                if (currpos_ >= numchar_) refillWhole(buf);
            }
            startpos_ = currpos_;
            return;
        }
        refillWhole(buf);
        if (eof_) return;
    }
}

// Finds the next line in the buffer, refilling it as needed: END at the end of input, with `out`
// the trimmed text left over (possibly empty); LINE for a line whose end is the element before
// currpos; LONG for a line that fills the whole buffer (its rest is not read yet).
template <class T>
int RV::cut(T* buf, Span& out) {
    for (;;) {
        if (currpos_ >= numchar_) {
            int left = numchar_ - startpos_;
            if (left >= bufflen_) {
                // The unfinished line fills the whole buffer. Blanks in front of it (blank lines
                // and indentation) are dropped to make room; a line longer than the buffer itself
                // is cut here and its rest skipped, so the input goes on behind it.
                int i = startpos_;
                while (i < numchar_ && buf[i] <= 0x20) ++i;
                if (i > startpos_) {
                    startpos_ = i;
                    continue;
                }
                out = {startpos_, left};
                trim(buf, out);
                return LONG;
            }
            std::copy(buf + startpos_, buf + numchar_, buf);
            int n = fill(left, bufflen_ - left);
            ++cbuffnum_;
            if (n <= 0) {
                eof_ = true;
                if (left > 0 && buf[left - 1] == 0x1A) --left;  // DOS end-of-file mark
                numchar_ = 0;
                currpos_ = startpos_ = 0;
                out = {0, left};
                trim(buf, out);
                return END;
            }
            currpos_ = left;
            numchar_ = left + n;
            startpos_ = 0;
            continue;
        }
        // Straight to the next line end, or to the end of what the buffer holds.
        const T* p = vexomir::text_scan::findLineEnd(buf + currpos_, buf + numchar_);
        const T* e = buf + numchar_;
        currpos_ = static_cast<int>(p - buf);
        if (p == e) continue;
        ++currpos_;
        Span s{startpos_, currpos_ - 1 - startpos_};
        trim(buf, s);
        if (s.len == 0) {
            // A blank line is passed over at once: left in front of the next line, a long run of
            // them would be trimmed again at every line end.
            startpos_ = currpos_;
            continue;
        }
        out = s;
        return LINE;
    }
}

// The next line, made by deliver(start, length, undouble). A line cut short is described as it
// stands in the file, so its "@@" are made single only after its note is written.
template <class T, class F>
CharArray RV::cutLine(T* buf, bool undouble, F&& deliver) {
    ++linek_;
    Span s{0, 0};
    if (numchar_ <= 0) {
        numchar_ = 0;
        return getFreeLine(0);
    }
    int kind = cut(buf, s);
    if (kind == END) return s.len > 0 ? deliver(buf + s.start, s.len, undouble) : getFreeLine(0);
    if (kind == LONG) {
        int before = cutlines_;
        CharArray r = deliver(buf + s.start, s.len, false);
        if (cutlines_ == before) noteCut(r);
        skipRestOfLine(buf);
        return undouble ? undoubleAt(r) : r;
    }
    CharArray r = deliver(buf + s.start, s.len, undouble);
    T end = buf[currpos_ - 1];
    if (currpos_ >= numchar_) refillWhole(buf);
    if (end == '\r' && currpos_ < numchar_ && buf[currpos_] == '\n') {
        ++currpos_;
        if (currpos_ >= numchar_) refillWhole(buf);
    }
    startpos_ = currpos_;
    return r;
}

CharArray RV::takeLine(const char16_t* src, int len, bool undouble) {
    return len <= bufflen_ ? makeLine(src, len, undouble) : makeCutLine(src, bufflen_, undouble);
}

// The note of a line cut short quotes the line as the file has it; then its "@@" are made single.
CharArray RV::makeCutLine(const char16_t* src, int n, bool undouble) {
    CharArray a = makeLine(src, n, false);
    noteCut(a);
    return undouble ? undoubleAt(a) : a;
}

CharArray RV::makeLine(const char16_t* src, int n, bool undouble) {
    if (!undouble || !vexomir::text_scan::hasPair(src, static_cast<size_t>(n), u'@')) {
        CharArray a = getFreeLine(n);
        std::memcpy(a.data(), src, sizeof(char16_t) * static_cast<size_t>(n));
        return a;
    }
    int pairs = 0;
    for (int i = 0; i + 1 < n; ++i)
        if (src[i] == '@' && src[i + 1] == '@') ++pairs, ++i;
    CharArray q = getFreeLine(n - pairs);
    char16_t* d = q.data();
    for (int i = 0; i < n; ++i) {
        *d++ = src[i];
        if (src[i] == '@' && i + 1 < n && src[i + 1] == '@') ++i;
    }
    return q;
}

void RV::noteCut(const CharArray& delivered) {
    ++cutlines_;
    auto start = [](const CharArray& l) {
        int n = l.lengthOrZero() < 40 ? l.lengthOrZero() : 40;
        std::string s = n > 0 ? String::fromChars(l, 0, n).toUtf8() : std::string();
        return n < l.lengthOrZero() ? s + "..." : s;
    };
    // The record is the one being gathered; a cut first line, or a cut level-0 line, starts a
    // record of its own.
    CharArray record = bp_.size() > 0 && !isZeroLevel(delivered) ? bp_.get(0) : delivered;
    cutnotes_.add(String(
        "LINE CUT SHORT AT " + std::to_string(bufflen_) + " CHARACTERS IN \"" + start(record) + "\": \"" +
        String::fromChars(delivered, 0, std::min(40, delivered.lengthOrZero())).toUtf8() + "...\""));
}

CharArray RV::convertFromAnsel(const uint8_t* src, int len, bool undouble) {
    if (static_cast<int>(work_.size()) < len) work_.resize(len);
    bool cutShort = false;
    int k = AnselDecoder::decodeLine(src, len, work_.data(), bufflen_, &cutShort);
    return cutShort ? makeCutLine(work_.data(), k, undouble) : makeLine(work_.data(), k, undouble);
}

CharArray RV::readLineFromBuffer(bool undouble) {
    return cutLine(buffer_.data(), undouble,
                   [this](const char16_t* p, int n, bool u) { return takeLine(p, n, u); });
}

CharArray RV::readAnselLineFromBuffer(bool undouble) {
    return cutLine(reinterpret_cast<uint8_t*>(bytebuffer_.data()), undouble,
                   [this](const uint8_t* p, int n, bool u) { return convertFromAnsel(p, n, u); });
}

bool RV::endsInSpace(const CharArray& line) {
    int n = line.length();
    return n > 0 && isTextBlank(line.data()[n - 1]);
}

bool RV::isZeroLevel(const CharArray& line) {
    int n = line.lengthOrZero();
    return n > 0 && line[0] == '0' && (n == 1 || line[1] == ' ');
}

// The last line of the record list keeps its trailing spaces and tabs only when a CONC line
// follows it (or when every line keeps them).
void RV::settle(const CharArray* next) {
    if (!lastSpace_) return;
    lastSpace_ = false;
    if (keepEndBlanks_) return;
    int last = bp_.size() - 1;
    if (last < 0) return;
    CharArray p = bp_.get(last);
    int n = p.length();
    if (n == 0 || !isTextBlank(p[n - 1]) || (next && isConcLine(*next))) return;
    while (n > 0 && isTextBlank(p[n - 1])) --n;
    CharArray q = getFreeLine(n);
    std::copy(p.data(), p.data() + n, q.data());
    putFreeLine(p);
    bp_.setNoCopy(last, q);
}

CharArray RV::undoubleAt(const CharArray& l) {
    int n = l.length();
    if (!vexomir::text_scan::hasPair(l.data(), static_cast<size_t>(n), u'@')) return l;
    CharArray q = makeLine(l.data(), n, true);
    putFreeLine(l);
    return q;
}

BP& RV::readRecord(bool ansel, bool stir) {
    reclaim();
    if (line_ && line_.length() > 0) {
        lastSpace_ = endsInSpace(line_);
        bp_.addNoCopy(std::move(line_));
    }
    line_ = nullptr;
    while (!eof_) {
        CharArray l = ansel ? readAnselLineFromBuffer(!stir) : readLineFromBuffer(!stir);
        if (l.length() == 0) continue;
        settle(&l);
        bool starts = stir ? l[0] == 'A' : isZeroLevel(l);
        if (starts && bp_.size() > 0) {
            line_ = std::move(l);
            return bp_;
        }
        lastSpace_ = endsInSpace(l);
        bp_.addNoCopy(std::move(l));
    }
    settle(nullptr);
    disposeLine();
    return bp_;
}

BP& RV::readGEDRecord() {
    return readRecord(false, false);
}
BP& RV::readAnselGEDRecord() {
    return readRecord(true, false);
}
BP& RV::readStirRecord() {
    return readRecord(false, true);
}

void RV::reclaim() {
    for (int i = 0; i < bp_.size(); ++i) putFreeLine(bp_.get(i));
    bp_.reset();
    lastSpace_ = false;
}

CharArray RV::getFreeLine(int n) {
    if (n < kPooled) {
        auto& pool = bparr_[n];
        if (!pool.empty()) {
            CharArray a = std::move(pool.back());
            pool.pop_back();
            return a;
        }
    }
    return CharArray(n);
}

void RV::putFreeLine(CharArray a) {
    if (!a) return;
    int n = a.length();
    if (n < kPooled) bparr_[n].push_back(std::move(a));
}

void RV::disposeLine() {
    for (auto& pool : bparr_) std::vector<CharArray>().swap(pool);
}

namespace {

// Calls f(value) with the upper-cased value of every level-1 CHAR line of a header record, in
// order, until f returns true.
template <class F>
void forEachCharValue(const BP& record, F&& f) {
    for (int i = 1; i < record.size(); ++i) {
        const CharArray& line = record.get(i);
        if (line.lengthOrZero() == 0 || line[0] != '1') continue;
        int pos = 0;
        nextWordUpper(line, pos);  // the level
        if (nextWordUpper(line, pos) != u"CHAR") continue;
        if (f(nextWordUpper(line, pos))) return;
    }
}

}  // namespace

int RV::getGEDEncoding(const BP& record) {
    if (record.size() == 0) return DEFAULT;
    const CharArray& first = record.get(0);
    if (first.lengthOrZero() == 0 || first[0] != '0') return DEFAULT;
    int code = ASCII;
    forEachCharValue(record, [&](const std::u16string& v) {
        if (v == u"ANSEL")
            code = ANSEL;
        else if (v == u"ASCII")
            code = ASCII;
        else if (v == u"UTF-8")
            code = UTF8;
        else if (v == u"UNICODE")
            code = UNICODE;
        else if (v == u"ANSI")
            code = ANSI;
        else if (v == u"IBMPC")
            code = IBMPC;
        else
            return false;
        return true;
    });
    return code;
}

String RV::getGEDCharName(const BP& record) {
    std::u16string name;
    forEachCharValue(record, [&](const std::u16string& v) {
        name = v;
        return true;
    });
    return String(name);
}

int RV::getGEDVersion(const BP&) {
    return 0;
}

}  // namespace stirpola

// platform/io/text_reader.cpp - character readers and the buffered line reader.
#include "platform/io/text_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/io/text_scan.h"

namespace vexomir {

// Turns bytes into characters and characters into lines. The base class routes its reads and skips
// through readRaw, which the subclasses supply. The decoding reader fills the caller's range
// directly when there is room and otherwise goes through pending_, where pos_ marks what has been
// handed out. The buffered reader refills its buffer once pos_ reaches count_, and skipLF_ carries
// a CR seen at a line end over to the next call, whichever method that is.
int Reader::read() {
    char16_t c;
    return readRaw(&c, 1) <= 0 ? -1 : c;
}

int Reader::read(const CharArray& a, int off, int len) {
    a.checkRange(off, len);
    // An empty request must return before readRaw, which would answer -1 and look like the end of
    // the input.
    if (len == 0) return 0;
    return readRaw(a.data() + off, len);
}

int64_t Reader::skip(int64_t n) {
    if (n < 0) throw ArgumentError("skip value is negative");
    char16_t tmp[1024];
    int64_t done = 0;
    while (done < n) {
        // Skipped characters are read into a scratch array: 2500 go as 1024, 1024 and 452. The end
        // of the input gives a smaller count, not an error.
        int k = readRaw(tmp, static_cast<int>(std::min<int64_t>(n - done, 1024)));
        if (k <= 0) break;
        done += k;
    }
    return done;
}

// The charset is looked up before the body runs, so an unknown encoding is reported ahead of a
// null stream. charset_ must stay declared before decoder_, which is created from it.
InputStreamReader::InputStreamReader(Ref<InputStream> in, const String& encoding)
    : in_(std::move(in)), charset_(&Charset::require(encoding)), decoder_(charset_->newDecoder()) {
    if (!in_) throw NullError("input stream is null");
}

InputStreamReader::InputStreamReader(Ref<InputStream> in)
    : in_(std::move(in)), charset_(&Charset::defaultCharset()), decoder_(charset_->newDecoder()) {
    if (!in_) throw NullError("input stream is null");
}

String InputStreamReader::getEncoding() const { return closed_ ? String() : String(charset_->name()); }

// Decodes one more piece of input, of up to `piece` bytes, into pending_; false at the end of
// the input.
bool InputStreamReader::decodeMore(int piece) {
    // Discards pending_, so call this only when all of it has been handed out. piece must not
    // exceed kPiece, the size of the local array.
    pending_.clear();
    pos_ = 0;
    // A piece may decode to no characters, for instance when it holds only part of a multi-byte
    // sequence, so reading goes on until something appears or the input ends.
    while (pending_.empty()) {
        if (eof_) return false;
        int8_t bytes[kPiece];
        int n = in_->readRaw(bytes, piece);
        if (n <= 0) {
            endOfInput();
        } else {
            decoder_->decode(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(n), pending_);
        }
    }
    return true;
}

// The source has ended: what the decoder still holds (a sequence cut off) becomes pending_.
void InputStreamReader::endOfInput() {
    // Once set, neither the source is read nor the decoder finished again.
    eof_ = true;
    pending_.clear();
    pos_ = 0;
    decoder_->finish(pending_);
}

int InputStreamReader::readRaw(char16_t* dst, int len) {
    if (closed_) throw IOError("Stream closed");
    int done = 0;
    while (done < len) {
        // Characters left from an earlier piece go out first; decoding past them would break the
        // order.
        if (pos_ < pending_.size()) {
            int k =
                static_cast<int>(std::min<size_t>(static_cast<size_t>(len - done), pending_.size() - pos_));
            std::memcpy(dst + done, pending_.data() + pos_, sizeof(char16_t) * static_cast<size_t>(k));
            pos_ += static_cast<size_t>(k);
            done += k;
            continue;
        }
        // Go on past the first piece only while the source has bytes at hand.
        if (done > 0 && (eof_ || in_->available() <= 0)) break;
        // The cap at kPiece keeps the read within the local array below.
        size_t fit =
            std::min(decoder_->bytesFitting(static_cast<size_t>(len - done)), static_cast<size_t>(kPiece));
        if (eof_ || fit < static_cast<size_t>(kDirect)) {
            // Little room: a piece is decoded aside, and what does not fit waits for the next
            // read. Topping up a range nearly filled takes a small piece.
            if (!decodeMore(done > 0 ? kDirect : kPiece)) break;
            continue;
        }
        // Room enough: the piece is decoded straight into the caller's range.
        int8_t bytes[kPiece];
        int n = in_->readRaw(bytes, static_cast<int>(fit));
        if (n <= 0) {
            endOfInput();
            // Goes round again so that any tail the decoder gave up is copied out before the end
            // is reported.
            continue;
        }
        // This may add 0 when the piece ends inside a sequence. With done still 0 the loop then
        // reads on, even if that means waiting, rather than return nothing.
        done += static_cast<int>(
            decoder_->decodeTo(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(n), dst + done));
    }
    return done > 0 ? done : -1;
}

bool InputStreamReader::ready() {
    if (closed_) throw IOError("Stream closed");
    return pos_ < pending_.size() || (!eof_ && in_->available() > 0);
}

void InputStreamReader::close() {
    if (closed_) return;
    // Set before the source is closed, so a failure there does not lead to a second attempt.
    closed_ = true;
    pending_.clear();
    in_->close();
}

BufferedReader::BufferedReader(Ref<Reader> in, int size) : in_(std::move(in)), buf_(size) {
    if (!in_) throw NullError("reader is null");
    if (size <= 0) throw ArgumentError("Buffer size <= 0");
}

// Overwrites the buffer, so call it only when pos_ has reached count_. skipLF_ is left alone on
// purpose: the LF it waits for may be the first character of the new content.
bool BufferedReader::fill() {
    pos_ = count_ = 0;
    int n = in_->readRaw(buf_.data(), buf_.length());
    if (n <= 0) return false;
    count_ = n;
    return true;
}

String BufferedReader::readLine() {
    // Gathers the line across refills. With "ab" CR in one fill and LF "cd" in the next, the first
    // call returns "ab" and sets skipLF_; the second drops the LF and returns "cd".
    std::u16string line;
    for (;;) {
        if (pos_ >= count_ && !fill()) {
            skipLF_ = false;
            // Nothing gathered means the end of the input. An empty line in the middle returns
            // further down instead, as an empty text.
            return line.empty() ? String() : String(std::move(line));
        }
        if (skipLF_) {
            skipLF_ = false;
            if (buf_.data()[pos_] == u'\n') ++pos_;
            // Dropping the LF may have used up the buffer, so the fill check has to run again.
            continue;
        }
        const char16_t* b = buf_.data();
        int start = pos_;
        pos_ = static_cast<int>(text_scan::findLineEnd(b + pos_, b + count_) - b);
        line.append(b + start, b + pos_);
        // No line end in the buffer leaves pos_ at count_, and the loop refills and goes on with
        // the same line.
        if (pos_ < count_) {
            skipLF_ = b[pos_] == u'\r';
            ++pos_;
            return String(std::move(line));
        }
    }
}

int BufferedReader::read() {
    for (;;) {
        if (pos_ >= count_ && !fill()) return -1;
        if (skipLF_) {
            skipLF_ = false;
            if (buf_.data()[pos_] == u'\n') {
                ++pos_;
                continue;
            }
        }
        return buf_.data()[pos_++];
    }
}

int BufferedReader::readRaw(char16_t* dst, int len) {
    int done = 0;
    while (done < len) {
        if (pos_ >= count_) {
            if (done > 0 && !in_->ready()) break;  // hand over what is there rather than wait
            if (!fill()) break;
        }
        if (skipLF_) {
            skipLF_ = false;
            if (buf_.data()[pos_] == u'\n') {
                ++pos_;
                continue;
            }
        }
        // Line ends are copied as they are; only the LF that completes a line readLine ended at a
        // CR is left out.
        int k = std::min(len - done, count_ - pos_);
        std::memcpy(dst + done, buf_.data() + pos_, sizeof(char16_t) * static_cast<size_t>(k));
        pos_ += k;
        done += k;
    }
    return done > 0 ? done : -1;
}

bool BufferedReader::ready() {
    // A read would drop this LF, so it must not count as a character at hand.
    if (skipLF_ && pos_ < count_ && buf_.data()[pos_] == u'\n') {
        skipLF_ = false;
        ++pos_;
    }
    return pos_ < count_ || in_->ready();
}

int64_t BufferedReader::skip(int64_t n) {
    if (n < 0) throw ArgumentError("skip value is negative");
    int64_t done = 0;
    while (done < n) {
        if (pos_ >= count_ && !fill()) break;
        if (skipLF_) {
            skipLF_ = false;
            if (buf_.data()[pos_] == u'\n') {
                ++pos_;
                continue;
            }
        }
        // Moves over buffered characters without copying them. An LF dropped above does not count
        // towards n.
        int64_t k = std::min<int64_t>(n - done, count_ - pos_);
        pos_ += static_cast<int>(k);
        done += k;
    }
    return done;
}

void BufferedReader::close() {
    // Empties the buffer so that later reads go to the closed source instead of returning old
    // characters.
    pos_ = count_ = 0;
    in_->close();
}

}  // namespace vexomir

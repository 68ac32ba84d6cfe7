// platform/io/byte_streams.cpp - byte stream bases, in-memory and buffered streams.
#include "platform/io/byte_streams.h"

#include <algorithm>
#include <cstring>

namespace vexomir {

// The byte passes through uint8_t, so 0xFF comes back as 255 and stays distinct from the -1 that
// marks the end. An implementation's 0 or negative count both read as the end here.
int InputStream::read() {
    int8_t b;
    int n = readRaw(&b, 1);
    return n <= 0 ? -1 : static_cast<uint8_t>(b);
}

int InputStream::read(const ByteArray& b, int off, int len) {
    b.checkRange(off, len);
    // An empty request is answered here, since a readRaw such as ByteArrayInputStream's gives -1
    // at the end even for a length of 0.
    if (len == 0) return 0;
    return readRaw(b.data() + off, len);
}

int64_t InputStream::skip(int64_t n) {
    int8_t tmp[2048];
    int64_t done = 0;
    while (done < n) {
        int k = readRaw(tmp, static_cast<int>(std::min<int64_t>(n - done, sizeof tmp)));
        // Ends early when the source does, so the result may be below n; a zero or negative n
        // never enters the loop and gives 0.
        if (k <= 0) break;
        done += k;
    }
    return done;
}

void OutputStream::write(int b) {
    int8_t v = static_cast<int8_t>(b);
    writeRaw(&v, 1);
}

void OutputStream::rewrite(int64_t, const int8_t*, int) {
    throw IOError("this stream cannot write over what it wrote");
}

void OutputStream::write(const ByteArray& b, int off, int len) {
    b.checkRange(off, len);
    if (len > 0) writeRaw(b.data() + off, len);
}

// ---- in memory ----

ByteArrayInputStream::ByteArrayInputStream(ByteArray buf, int off, int len) : buf_(std::move(buf)) {
    int n = buf_.length();
    // Out-of-range bounds are narrowed rather than refused: over 10 bytes, off 4 with len 20 reads
    // 4 to 10, and off 12 gives an empty stream.
    pos_ = std::clamp(off, 0, n);
    end_ = std::clamp(off + std::max(len, 0), pos_, n);
}

int ByteArrayInputStream::readRaw(int8_t* dst, int len) {
    if (pos_ >= end_) return -1;
    int k = std::min(len, end_ - pos_);
    std::memcpy(dst, buf_.data() + pos_, static_cast<size_t>(k));
    pos_ += k;
    return k;
}

int64_t ByteArrayInputStream::skip(int64_t n) {
    int64_t k = std::clamp<int64_t>(n, 0, end_ - pos_);
    pos_ += static_cast<int>(k);
    return k;
}

ByteArrayOutputStream::ByteArrayOutputStream(int initialSize) : buf_(initialSize) {}

void ByteArrayOutputStream::writeRaw(const int8_t* src, int len) {
    if (len > buf_.length() - count_) {
        // Doubling keeps repeated small writes cheap, while the exact need wins when it is larger:
        // 32 bytes holding 30 grow to 64 for 10 more, but to 130 for 100 more. The exact need also
        // lets a buffer of length 0 grow.
        int64_t want = std::max<int64_t>(static_cast<int64_t>(buf_.length()) * 2, int64_t(count_) + len);
        if (int64_t(count_) + len > 0x7FFFFFF0) throw OutOfMemoryError("byte array stream too large");
        buf_ = buf_.copyOf(static_cast<int>(std::min<int64_t>(want, 0x7FFFFFF0)));
    }
    std::memcpy(buf_.data() + count_, src, static_cast<size_t>(len));
    count_ += len;
}

void ByteArrayOutputStream::writeTo(OutputStream& out) const {
    if (count_ > 0) out.writeRaw(buf_.data(), count_);
}

// ---- buffered ----

BufferedInputStream::BufferedInputStream(Ref<InputStream> in, int size) : in_(std::move(in)), buf_(size) {
    if (!in_) throw NullError("input stream is null");
    if (size <= 0) throw ArgumentError("Buffer size <= 0");
}

bool BufferedInputStream::fill() {
    // Emptied before the read, so if the source throws, old bytes are not served again. Callers
    // come here only once the held bytes are used up.
    pos_ = 0;
    count_ = 0;
    int n = in_->readRaw(buf_.data(), buf_.length());
    if (n <= 0) return false;
    count_ = n;
    return true;
}

int BufferedInputStream::read() {
    if (pos_ >= count_ && !fill()) return -1;
    return static_cast<uint8_t>(buf_.data()[pos_++]);
}

int BufferedInputStream::readRaw(int8_t* dst, int len) {
    if (pos_ >= count_) {
        // A large read bypasses the buffer, as there is nothing to gain from copying twice.
        if (len >= buf_.length()) return in_->readRaw(dst, len);
        if (!fill()) return -1;
    }
    // Hands out only what is held, without a second read of the source: with 3 bytes left, a
    // request for 10 gives 3.
    int k = std::min(len, count_ - pos_);
    std::memcpy(dst, buf_.data() + pos_, static_cast<size_t>(k));
    pos_ += k;
    return k;
}

// Takes from the buffer or from the source, never both in one call, so 20 asked with 5 held gives
// 5 and the caller must ask again for the rest.
int64_t BufferedInputStream::skip(int64_t n) {
    if (n <= 0) return 0;
    int64_t inBuf = count_ - pos_;
    if (inBuf > 0) {
        int64_t k = std::min(n, inBuf);
        pos_ += static_cast<int>(k);
        return k;
    }
    return in_->skip(n);
}

int BufferedInputStream::available() { return (count_ - pos_) + in_->available(); }

void BufferedInputStream::close() {
    pos_ = count_ = 0;
    in_->close();
}

BufferedOutputStream::BufferedOutputStream(Ref<OutputStream> out, int size) : out_(std::move(out)), buf_(size) {
    if (!out_) throw NullError("output stream is null");
    if (size <= 0) throw ArgumentError("Buffer size <= 0");
}

BufferedOutputStream::~BufferedOutputStream() {
    // Bytes still held are written rather than lost; a failure here has nobody to report to.
    try {
        if (!closed_) flushBuffer();
    } catch (const Error&) {
    }
}

void BufferedOutputStream::flushBuffer() {
    if (count_ > 0) {
        int n = count_;
        // Cleared before the write, so a block that failed is not sent again by a later flush or
        // by the destructor.
        count_ = 0;
        out_->writeRaw(buf_.data(), n);
    }
}

void BufferedOutputStream::write(int b) {
    if (count_ >= buf_.length()) flushBuffer();
    buf_.data()[count_++] = static_cast<int8_t>(b);
}

void BufferedOutputStream::writeRaw(const int8_t* src, int len) {
    if (len >= buf_.length()) {
        // Held bytes go first to keep the order of the output.
        flushBuffer();
        out_->writeRaw(src, len);
        return;
    }
    if (len > buf_.length() - count_) flushBuffer();
    std::memcpy(buf_.data() + count_, src, static_cast<size_t>(len));
    count_ += len;
}

void BufferedOutputStream::flush() {
    flushBuffer();
    out_->flush();
}

void BufferedOutputStream::close() {
    if (closed_) return;
    // Set before flushing, so that after a failure neither a second close nor the destructor tries
    // again.
    closed_ = true;
    try {
        flush();
    } catch (...) {
        // The stream below is closed even when the flush fails, and the caller still gets the
        // flush's error.
        out_->close();
        throw;
    }
    out_->close();
}

}  // namespace vexomir

// platform/io/byte_streams.h - byte input and output streams: the bases, in-memory and buffered streams.
#pragma once
#include <cstdint>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"

namespace vexomir {

/// A source of bytes. Streams are used by one thread at a time. Failures are IOError (or a kind of
/// it); a range outside the array is IndexError.
class InputStream : public Object {
public:
    /// The next byte 0..255, or -1 at the end.
    virtual int read();
    /// Reads up to len bytes into b[off..]; the count read, or -1 at the end (0 only when len is 0).
    int read(const ByteArray& b, int off, int len);
    int read(const ByteArray& b) { return read(b, 0, b.length()); }
    /// Skips up to n bytes; the count skipped (0 at the end).
    virtual int64_t skip(int64_t n);
    /// Bytes that can be read without waiting (a lower bound; 0 when unknown).
    virtual int available() { return 0; }
    virtual void close() {}
    /// The raw read behind read(b, off, len): len > 0, dst valid for len bytes.
    virtual int readRaw(int8_t* dst, int len) = 0;
};

/// A sink of bytes.
class OutputStream : public Object {
public:
    /// Writes the low 8 bits of b.
    virtual void write(int b);
    void write(const ByteArray& b, int off, int len);
    void write(const ByteArray& b) { write(b, 0, b.length()); }
    virtual void flush() {}
    virtual void close() { flush(); }
    virtual void writeRaw(const int8_t* src, int len) = 0;
    /// Where the next byte goes, counted from the start of what the stream holds, for a stream
    /// that can also write over bytes already written (rewrite); -1 for one that cannot.
    virtual int64_t rewritablePosition() { return -1; }
    /// Writes len bytes over those written earlier at `pos` (a value rewritablePosition gave, or
    /// one past it inside what was written); the next plain write still goes to the end. IOError
    /// on a stream that cannot.
    virtual void rewrite(int64_t pos, const int8_t* src, int len);
};

/// Reads from a byte array (shared, not copied).
class ByteArrayInputStream : public InputStream {
public:
    explicit ByteArrayInputStream(ByteArray buf) : ByteArrayInputStream(buf, 0, buf.length()) {}
    ByteArrayInputStream(ByteArray buf, int off, int len);
    int readRaw(int8_t* dst, int len) override;
    int64_t skip(int64_t n) override;
    int available() override { return end_ - pos_; }

private:
    ByteArray buf_;
    int pos_;
    int end_;
};

/// Collects written bytes in a growing array. buffer() is the array itself (it may be longer than
/// size(); it is replaced when the stream grows), toByteArray() a copy of the written bytes.
class ByteArrayOutputStream : public OutputStream {
public:
    explicit ByteArrayOutputStream(int initialSize = 32);
    void writeRaw(const int8_t* src, int len) override;
    int size() const noexcept { return count_; }
    const ByteArray& buffer() const noexcept { return buf_; }
    ByteArray toByteArray() const { return buf_.copyOf(count_); }
    /// Forgets the bytes written; the buffer is kept.
    void reset() noexcept { count_ = 0; }
    void writeTo(OutputStream& out) const;

private:
    ByteArray buf_;
    int count_ = 0;
};

/// Reads its source through a buffer (8192 bytes unless given). Owns the source: close closes it.
class BufferedInputStream : public InputStream {
public:
    explicit BufferedInputStream(Ref<InputStream> in, int size = 8192);
    using InputStream::read;
    int read() override;
    int readRaw(int8_t* dst, int len) override;
    int64_t skip(int64_t n) override;
    int available() override;
    void close() override;

private:
    bool fill();
    Ref<InputStream> in_;
    ByteArray buf_;
    int pos_ = 0;
    int count_ = 0;
};

/// Writes to its sink through a buffer (8192 bytes unless given). Owns the sink: close flushes and
/// closes it. A write longer than the buffer goes straight through after the buffer is flushed.
class BufferedOutputStream : public OutputStream {
public:
    explicit BufferedOutputStream(Ref<OutputStream> out, int size = 8192);
    ~BufferedOutputStream() override;
    using OutputStream::write;
    void write(int b) override;
    void writeRaw(const int8_t* src, int len) override;
    void flush() override;
    void close() override;

private:
    void flushBuffer();
    Ref<OutputStream> out_;
    ByteArray buf_;
    int count_ = 0;
    bool closed_ = false;
};

}  // namespace vexomir

// platform/io/text_writer.cpp - character writers over byte streams.
#include "platform/io/text_writer.h"

#include "platform/sys/system.h"

namespace vexomir {

// Carries characters to a byte stream through up to two stages of buffering. The base class checks
// its arguments and passes non-empty ranges to writeRaw; a single character keeps only its low 16
// bits. The buffered writer collects characters and hands them on in blocks, and the encoding
// writer turns them into bytes held until a threshold, a flush or close. Closing the outer writer
// closes what it wraps.
void Writer::write(int c) {
    char16_t ch = static_cast<char16_t>(c);
    writeRaw(&ch, 1);
}

void Writer::write(const CharArray& a, int off, int len) {
    a.checkRange(off, len);
    if (len > 0) writeRaw(a.data() + off, len);
}

void Writer::write(const String& s) {
    if (s.isNull()) throw NullError("text is null");
    if (!s.isEmpty()) writeRaw(s.str().data(), s.length());
}

void Writer::write(const String& s, int off, int len) {
    if (s.isNull()) throw NullError("text is null");
    if (off < 0 || off > s.length()) throw IndexError(off);
    // off is already within the text, so the subtraction cannot go negative. With length 5 and off
    // 3, len may be at most 2.
    if (len < 0 || len > s.length() - off) throw IndexError(off + len);
    if (len > 0) writeRaw(s.str().data() + off, len);
}

OutputStreamWriter::OutputStreamWriter(Ref<OutputStream> out, const String& encoding)
    : out_(std::move(out)), charset_(&Charset::require(encoding)), encoder_(charset_->newEncoder()) {
    if (!out_) throw NullError("output stream is null");
}

OutputStreamWriter::OutputStreamWriter(Ref<OutputStream> out)
    : out_(std::move(out)), charset_(&Charset::defaultCharset()), encoder_(charset_->newEncoder()) {
    if (!out_) throw NullError("output stream is null");
}

OutputStreamWriter::~OutputStreamWriter() {
    // Encoded bytes still held are handed on rather than lost; nobody can hear a failure here.
    try {
        if (!closed_) drain();
    } catch (const Error&) {
    }
}

String OutputStreamWriter::getEncoding() const { return closed_ ? String() : String(charset_->name()); }

void OutputStreamWriter::drain() {
    if (bytes_.empty()) return;
    std::string b;
    // bytes_ is emptied before the write, so if that fails, a later flush, close or destructor
    // does not send the same bytes twice.
    b.swap(bytes_);
    out_->writeRaw(reinterpret_cast<const int8_t*>(b.data()), static_cast<int>(b.size()));
}

void OutputStreamWriter::writeRaw(const char16_t* src, int len) {
    if (closed_) throw IOError("Stream closed");
    encoder_->encode(src, static_cast<size_t>(len), bytes_);
    // Checked after encoding, so the block may be larger: 8000 bytes held plus 500 new ones go out
    // as 8500.
    if (bytes_.size() >= 8192) drain();
}

void OutputStreamWriter::flush() {
    if (closed_) throw IOError("Stream closed");
    drain();
    out_->flush();
}

void OutputStreamWriter::close() {
    if (closed_) return;
    // Must come before the drain, so that whatever the encoder still adds is written too.
    encoder_->finish(bytes_);
    try {
        drain();
    } catch (...) {
        // A failed drain still closes the stream, and closed_ keeps the destructor from trying
        // again.
        closed_ = true;
        out_->close();
        throw;
    }
    closed_ = true;
    out_->close();
}

BufferedWriter::BufferedWriter(Ref<Writer> out, int size) : out_(std::move(out)) {
    if (!out_) throw NullError("writer is null");
    if (size <= 0) throw ArgumentError("Buffer size <= 0");
    // Converted only after the check, as a negative size would become a huge unsigned one.
    size_ = static_cast<size_t>(size);
    buf_.reserve(size_);
}

BufferedWriter::~BufferedWriter() {
    try {
        // out_ is still alive here, since members are destroyed after this body. An Error must not
        // leave a destructor, which would end the program.
        if (!closed_) flushBuffer();
    } catch (const Error&) {
    }
}

void BufferedWriter::flushBuffer() {
    if (buf_.empty()) return;
    std::u16string b;
    b.swap(buf_);
    // The swap left buf_ without its reserved room.
    buf_.reserve(size_);
    out_->writeRaw(b.data(), static_cast<int>(b.size()));
}

void BufferedWriter::newLine() { write(System::lineSeparator()); }

void BufferedWriter::write(int c) {
    if (closed_) throw IOError("Stream closed");
    if (buf_.size() >= size_) flushBuffer();
    buf_.push_back(static_cast<char16_t>(c));
}

void BufferedWriter::writeRaw(const char16_t* src, int len) {
    if (closed_) throw IOError("Stream closed");
    size_t n = static_cast<size_t>(len);
    if (n >= size_) {
        // A block as large as the buffer bypasses it, but held characters must go first to keep
        // the order.
        flushBuffer();
        out_->writeRaw(src, len);
        return;
    }
    // With size 10 and 7 held, 3 more fit exactly and stay; 4 more flush the 7 first and are then
    // held.
    if (buf_.size() + n > size_) flushBuffer();
    buf_.append(src, n);
}

void BufferedWriter::flush() {
    if (closed_) throw IOError("Stream closed");
    // Held characters must reach the sink before the sink itself is flushed.
    flushBuffer();
    out_->flush();
}

void BufferedWriter::close() {
    if (closed_) return;
    try {
        flushBuffer();
    } catch (...) {
        closed_ = true;
        out_->close();
        throw;
    }
    closed_ = true;
    out_->close();
}

}  // namespace vexomir

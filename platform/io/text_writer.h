// platform/io/text_writer.h - character writers: the base, the encoding writer and the buffered writer.
#pragma once
#include <memory>
#include <string>

#include "platform/io/byte_streams.h"
#include "platform/io/charset.h"

namespace vexomir {

/// A sink of UTF-16 characters. Used by one thread at a time; failures are IOError.
class Writer : public Object {
public:
    virtual void write(int c);
    /// Writes chars [off, off+len) of a; range checked.
    void write(const CharArray& a, int off, int len);
    void write(const CharArray& a) { write(a, 0, a.length()); }
    void write(const String& s);
    void write(const String& s, int off, int len);
    virtual void flush() {}
    virtual void close() { flush(); }
    virtual void writeRaw(const char16_t* src, int len) = 0;
};

/// Encodes characters in a named encoding onto a byte stream (see Charset). Owns the stream:
/// close flushes and closes it. Encoded bytes are held until about 8 KB collect, or flush.
class OutputStreamWriter : public Writer {
public:
    OutputStreamWriter(Ref<OutputStream> out, const String& encoding);
    /// In the platform default encoding.
    explicit OutputStreamWriter(Ref<OutputStream> out);
    ~OutputStreamWriter() override;
    /// The canonical encoding name; null once closed.
    String getEncoding() const;
    void writeRaw(const char16_t* src, int len) override;
    void flush() override;
    void close() override;

private:
    void drain();
    Ref<OutputStream> out_;
    const Charset* charset_;
    std::unique_ptr<CharEncoder> encoder_;
    std::string bytes_;
    bool closed_ = false;
};

/// Writes to its sink through a character buffer (8192 unless given). Owns the sink.
class BufferedWriter : public Writer {
public:
    explicit BufferedWriter(Ref<Writer> out, int size = 8192);
    ~BufferedWriter() override;
    /// Writes the platform line separator (System::lineSeparator()).
    void newLine();
    using Writer::write;
    void write(int c) override;
    void writeRaw(const char16_t* src, int len) override;
    void flush() override;
    void close() override;

private:
    void flushBuffer();
    Ref<Writer> out_;
    std::u16string buf_;
    size_t size_;
    bool closed_ = false;
};

}  // namespace vexomir

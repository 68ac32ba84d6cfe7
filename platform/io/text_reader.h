// platform/io/text_reader.h - character readers: the base, the decoding reader and the buffered line reader.
#pragma once
#include <memory>
#include <string>

#include "platform/io/byte_streams.h"
#include "platform/io/charset.h"

namespace vexomir {

/// A source of UTF-16 characters. Used by one thread at a time; failures are IOError.
class Reader : public Object {
public:
    /// The next character, or -1 at the end.
    virtual int read();
    /// Reads up to len chars into a[off..]; the count, or -1 at the end (0 only when len is 0).
    int read(const CharArray& a, int off, int len);
    int read(const CharArray& a) { return read(a, 0, a.length()); }
    /// Skips up to n chars; the count skipped. A negative n is an ArgumentError.
    virtual int64_t skip(int64_t n);
    /// True when a read would not wait (characters are held or the source has bytes at hand).
    virtual bool ready() { return false; }
    virtual void close() {}
    /// The raw read behind read(a, off, len): len > 0. Fills the range as far as the source
    /// can without waiting, so a read from a file gives min(len, what is left).
    virtual int readRaw(char16_t* dst, int len) = 0;
};

/// Decodes a byte stream in a named encoding (see Charset). Owns the stream: close closes it.
/// An unknown encoding name fails at construction with EncodingError.
class InputStreamReader : public Reader {
public:
    InputStreamReader(Ref<InputStream> in, const String& encoding);
    /// In the platform default encoding.
    explicit InputStreamReader(Ref<InputStream> in);
    /// The canonical name of the encoding ("UTF8", "Cp1252", ...); null once closed.
    String getEncoding() const;
    int readRaw(char16_t* dst, int len) override;
    bool ready() override;
    void close() override;

private:
    static constexpr int kPiece = 8192;  // the most bytes read from the source at a time
    static constexpr int kDirect = 256;  // with less room than this a piece goes through pending_
    bool decodeMore(int piece);
    void endOfInput();
    Ref<InputStream> in_;
    const Charset* charset_;
    std::unique_ptr<CharDecoder> decoder_;
    std::u16string pending_;
    size_t pos_ = 0;
    bool eof_ = false;
    bool closed_ = false;
};

/// Reads its source through a character buffer (8192 unless given) and splits lines. A line ends
/// at LF, CR or CR LF, also when CR and LF arrive in different reads. Owns the source.
class BufferedReader : public Reader {
public:
    explicit BufferedReader(Ref<Reader> in, int size = 8192);
    /// The next line without its end, or null at the end of the input. A last line without an end
    /// is still a line; the end of the input right after a line end gives no empty line.
    String readLine();
    using Reader::read;
    int read() override;
    int readRaw(char16_t* dst, int len) override;
    int64_t skip(int64_t n) override;
    bool ready() override;
    void close() override;

private:
    bool fill();
    Ref<Reader> in_;
    CharArray buf_;
    int pos_ = 0;
    int count_ = 0;
    bool skipLF_ = false;  // the last line ended at a CR: an LF right after belongs to it
};

}  // namespace vexomir

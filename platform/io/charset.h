// platform/io/charset.h - the character encodings readers and writers use, independent of the locale.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/lang/lang_string.h"

namespace vexomir {

/// Turns bytes into UTF-16 text. Keeps the state of a sequence split between two calls, so a
/// stream may be fed in pieces of any size. Malformed input becomes U+FFFD, never an error.
/// One decoder serves one stream; it is not shared between threads.
class CharDecoder {
public:
    virtual ~CharDecoder() = default;
    /// Appends the characters of in[0, n) to out; an unfinished sequence at the end is kept.
    void decode(const uint8_t* in, size_t n, std::u16string& out);
    /// Writes the characters of in[0, n) to out, which has room for maxChars(n), and returns
    /// their count; an unfinished sequence at the end is kept, as in decode. The characters are
    /// those decode appends, however the input is split between calls.
    virtual size_t decodeTo(const uint8_t* in, size_t n, char16_t* out) = 0;
    /// The most characters the next decodeTo writes for n bytes, in the decoder's present state
    /// (a sequence kept from before included).
    virtual size_t maxChars(size_t n) const = 0;
    /// The most bytes whose characters surely fit in `room` in the present state (maxChars of
    /// it is at most room).
    virtual size_t bytesFitting(size_t room) const = 0;
    /// The input has ended: an unfinished sequence becomes U+FFFD.
    virtual void finish(std::u16string& out) = 0;
};

/// Turns UTF-16 text into bytes. A surrogate pair split between two calls is kept; a character
/// the encoding cannot represent (and an unpaired surrogate) becomes '?'.
class CharEncoder {
public:
    virtual ~CharEncoder() = default;
    virtual void encode(const char16_t* in, size_t n, std::string& out) = 0;
    /// The text has ended: a pending high surrogate becomes '?'.
    virtual void finish(std::string& out) = 0;
};

/// The named encodings: "UTF8", "ASCII", "Unicode" (16-bit; decoding takes the byte order from a
/// leading mark, big-endian without one; encoding writes a big-endian mark), "UnicodeBig" and
/// "UnicodeLittle" (16-bit without a mark), "Cp1252" (windows-1252, the platform default) and
/// "Cp437" (the IBM PC code page). Common aliases ("UTF-8", "UTF-16BE", "windows-1252", "IBM437",
/// ...) are accepted in any letter case. Stateless and shared: get one with forName.
class Charset {
public:
    enum class Kind { Utf8, Ascii, Utf16Marked, Utf16Big, Utf16Little, Cp1252, Cp437 };

    /// The encoding of a name, or null when the name is unknown (or null).
    static const Charset* forName(const String& name);
    /// As forName, but an unknown name throws EncodingError with the name as message.
    static const Charset& require(const String& name);
    /// The platform default encoding ("Cp1252").
    static const Charset& defaultCharset();

    /// The canonical name ("UTF8", "Cp1252", ...), the one readers' getEncoding gives.
    const char* name() const noexcept { return name_; }
    Kind kind() const noexcept { return kind_; }
    std::unique_ptr<CharDecoder> newDecoder() const;
    std::unique_ptr<CharEncoder> newEncoder() const;

    /// Whole-buffer conversions built on the decoder and encoder.
    std::u16string decode(const uint8_t* in, size_t n) const;
    std::u16string decode(std::string_view bytes) const {
        return decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::string encode(std::u16string_view text) const;

    Charset(Kind kind, const char* name) : kind_(kind), name_(name) {}

private:
    Kind kind_;
    const char* name_;
};

}  // namespace vexomir

// toolkit/util/BJ_char_buffer.h - BJ, the growable character buffer that builds the system's texts.
#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/util/char_buffer_core.h"

namespace vexomir {

/// A mutable text of 16-bit chars with a used length and spare capacity. Appends grow the storage
/// on demand (when the text would pass the capacity, it becomes max(capacity + 128, capacity * 1.5,
/// needed)) and return the buffer so calls chain;
/// the NoCheck forms write within the present capacity and fail with IndexError past it.
/// Owned by its creator and used by one thread at a time; it is meant to be reset and reused.
/// Buffers cannot be copied (that would share storage); `copy()` makes an independent one.
/// Null array and writer arguments fail with NullError; a null string or object appends nothing.
class BJ : private CharBufferCore {
public:
    /// Empty, capacity 32.
    BJ() : BJ(32) {}
    /// Empty, the given capacity (0 allowed).
    explicit BJ(int capacity) : CharBufferCore(capacity) {}
    BJ(BJ&&) = default;
    BJ& operator=(BJ&&) = default;

    using CharBufferCore::length;
    using CharBufferCore::getCharsWidth;
    /// A new buffer whose capacity equals this one's used length, holding the same text.
    BJ copy() const {
        BJ b(0);
        copyTextTo(b);
        return b;
    }
    using CharBufferCore::ensureLengthFor;
    using CharBufferCore::erase;
    using CharBufferCore::reset;
    using CharBufferCore::setLength;
    using CharBufferCore::truncate;
    using CharBufferCore::trimEOD;
    using CharBufferCore::index;
    BJ& toUpperCase() { toUpper(); return *this; }
    BJ& toLowerCase() { toLower(); return *this; }

    // ---- objects, strings and numbers ----
    /// The object's toString; nothing for null.
    BJ& append(const Object* o) { putObject(o, true); return *this; }
    template <class T>
    BJ& append(const std::shared_ptr<T>& o) { putObject(o.get(), true); return *this; }
    /// The used chars of other (other may be this buffer).
    BJ& append(const BJ& other) { other.appendTo(*this); return *this; }
    BJ& append(int8_t v) { putInt8(v, true); return *this; }
    BJ& append(int16_t v) { putShort(v, 0, true); return *this; }
    /// Decimal with leading zeros up to `width` digits; the sign is not counted; -32768 gets none.
    BJ& append(int16_t v, int width) { putShort(v, width, true); return *this; }
    BJ& append(int32_t v) { putInt(v, 0, true); return *this; }
    /// Decimal with leading zeros up to `width` digits: -5,3 gives -005; -2147483648 gets none.
    BJ& append(int32_t v, int width) { putInt(v, width, true); return *this; }
    /// 0..99 as one or two digits; ArgumentError("<v>") outside.
    BJ& append99(int v) { put99(v); return *this; }
    BJ& append(int64_t v) { putLong(v, true); return *this; }
    /// The value in base 2..62 (digits 0-9, A-Z, a-z); 0 appends nothing. ArgumentError naming the
    /// value when negative, else naming the base when outside 2..62.
    BJ& appendPerBase(int64_t v, int base) { putPerBase(v, base, true); return *this; }
    /// Two upper-case hex digits of 0..255; IndexError(v) outside.
    BJ& appendHex(int v) { putHex(v, true); return *this; }
    BJ& append(float v) { putFloat(v, true); return *this; }
    BJ& append(double v) { putDouble(v, true); return *this; }
    BJ& append(bool v) { putBool(v, true); return *this; }
    /// Nothing for a null string.
    BJ& append(const String& s) { putString(s, true); return *this; }
    /// A UTF-8 literal, appended as its string (kept apart so a literal never becomes a bool).
    BJ& append(const char* utf8) { if (utf8) putUtf8(utf8, true); return *this; }
    BJ& append(const char16_t* s) { if (s) putView(s, true); return *this; }
    /// The chars of a view (no string is made).
    BJ& appendView(std::u16string_view v) { putView(v, true); return *this; }
    BJ& append(char) = delete;  // use a char16_t: a plain char would be taken as a number
    /// Fails with NullError for a null string, IndexError past the capacity.
    BJ& appendNoCheck(const String& s) {
        if (s.isNull()) throw NullError("string is null");
        putString(s, false);
        return *this;
    }

    // ---- chars and char arrays ----
    /// n copies of c; nothing when n <= 0.
    BJ& append(char16_t c, int n) { putRepeat(c, n, true); return *this; }
    BJ& append(char16_t c) { putChar(c, true); return *this; }
    BJ& appendNoCheck(char16_t c) { putChar(c, false); return *this; }
    BJ& append(const CharArray& a) { putArray(a, true); return *this; }
    BJ& appendNoCheck(const CharArray& a) { putArray(a, false); return *this; }
    /// a[offset..]; nothing when offset >= length.
    BJ& append(const CharArray& a, int offset) { putArrayFrom(a, offset, true); return *this; }
    BJ& appendNoCheck(const CharArray& a, int offset) { putArrayFrom(a, offset, false); return *this; }
    /// count chars from offset, cut at the end of a; nothing when offset >= length.
    BJ& append(const CharArray& a, int offset, int count) { putArrayRange(a, offset, count, true); return *this; }
    BJ& appendNoCheck(const CharArray& a, int offset, int count) { putArrayRange(a, offset, count, false); return *this; }
    /// One char U+0000..U+00FF per unsigned byte; offset and count rules as for char arrays,
    /// except that a negative count appends nothing.
    BJ& append(const ByteArray& b, int offset, int count) { putBytes(b, offset, count, true); return *this; }
    BJ& appendHex(const ByteArray& b, int offset, int count) { putBytesHex(b, offset, count, true); return *this; }
    /// The leading run of non-blank chars of a.
    BJ& append2(const CharArray& a) { putLeadingWord(a, true); return *this; }
    /// The first n chars of a; nothing when n <= 0.
    BJ& append2(const CharArray& a, int n) { putFirst(a, n, true); return *this; }
    /// The counted text c[1..c[0]]; nothing for an empty array.
    BJ& append3(const CharArray& c) { putCounted(c, true, true); return *this; }
    BJ& append3NoCheck(const CharArray& c) { putCounted(c, false, false); return *this; }
    /// a[from] up to the last non-blank char of the whole array.
    BJ& appendWithTrim(const CharArray& a, int from) { putWithTrim(a, from, true); return *this; }
    BJ& blank() { putChar(u' ', true); return *this; }
    BJ& blankNoCheck() { putChar(u' ', false); return *this; }
    BJ& blank2() { putRepeat(u' ', 2, true); return *this; }
    BJ& blank2NoCheck() { putRepeat(u' ', 2, false); return *this; }
    BJ& dot() { putChar(u'.', true); return *this; }
    BJ& dash() { putChar(u'-', true); return *this; }
    BJ& colon() { putChar(u':', true); return *this; }
    BJ& comma() { putChar(u',', true); return *this; }
    BJ& slash() { putChar(u'/', true); return *this; }
    BJ& lsquare() { putChar(u'[', true); return *this; }
    BJ& rsquare() { putChar(u']', true); return *this; }

    // ---- editing, reading and output ----
    /// Overwrites from pos; IndexError(pos + length - 1) past the text. Never grows.
    BJ& replace(int pos, const String& s) { overwrite(pos, s); return *this; }
    BJ& replace(int pos, const CharArray& a) { overwrite(pos, a); return *this; }
    BJ& replace(int pos, char16_t c) { overwrite(pos, c); return *this; }
    using CharBufferCore::charAt;
    /// Copies count chars from start into dst at dstPos; IndexError(start + count - 1) past the text.
    void extract(int start, int count, const CharArray& dst, int dstPos) const;
    /// count chars from start; IndexError(start + count - 1) past the text, IndexError(count) when negative.
    String substring(int start, int count) const;
    using CharBufferCore::getLastChar;
    using CharBufferCore::getString;
    using CharBufferCore::getStringTrimmed;
    using CharBufferCore::getBytes;
    using CharBufferCore::getChars;
    using CharBufferCore::getCharsTrimmed;
    using CharBufferCore::chars;

    /// Writes the used chars to w in one write(chars, 0, length), then empties the text.
    /// A writer failure passes on and leaves the text. Writer: anything with write(CharArray, int, int).
    template <class Writer>
    void writeAndReset(Writer& w) { writeTo(w); }
    /// Appends the line separator (growing), then as writeAndReset.
    template <class Writer>
    void writeLineAndReset(Writer& w) {
        putArray(lineSeparatorChars(), true);
        writeTo(w);
    }
    /// Appends this buffer's used chars to target.
    void appendTo(BJ& target) const { target.putArrayRange(value_, 0, k_, true); }
    using CharBufferCore::equals;
    bool equals(const BJ& other) const { return sameText(other); }
};

}  // namespace vexomir

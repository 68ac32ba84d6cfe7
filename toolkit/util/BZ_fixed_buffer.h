// toolkit/util/BZ_fixed_buffer.h - BZ, the character buffer whose appends never make room.
#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/util/char_buffer_core.h"

namespace vexomir {

/// The twin of BJ under short names: the same storage, tables and text operations, but every
/// append writes within the present capacity and fails with IndexError when the text would not
/// fit. Its creator sizes it for the longest text it will hold, plus the line separator
/// (lineSeparatorChars().length()) where it writes lines. Only a99, setLength and ensureLengthFor
/// enlarge it, unless it is set growing: then every append makes room by BJ's growth rule, for
/// a creator that builds texts of no fixed bound under these names (the report line buffers).
/// Owned by its creator, used by one thread at a time, reset and reused.
/// Null array, string and writer arguments fail with NullError; a null object appends nothing.
class BZ : private CharBufferCore {
public:
    /// Empty, capacity 32.
    BZ() : BZ(32) {}
    /// Empty, the given capacity (0 allowed).
    explicit BZ(int capacity) : CharBufferCore(capacity) {}
    BZ(BZ&&) = default;
    BZ& operator=(BZ&&) = default;

    using CharBufferCore::length;
    using CharBufferCore::getCharsWidth;
    /// A new buffer whose capacity equals this one's used length, holding the same text.
    BZ copy() const {
        BZ b(0);
        copyTextTo(b);
        return b;
    }
    using CharBufferCore::ensureLengthFor;
    /// When on, appends grow the storage as BJ's do instead of failing past the capacity.
    BZ& setGrowing(bool on) { growing_ = on; return *this; }
    bool isGrowing() const noexcept { return growing_; }
    using CharBufferCore::erase;
    using CharBufferCore::reset;
    using CharBufferCore::setLength;
    using CharBufferCore::truncate;
    using CharBufferCore::trimEOD;
    using CharBufferCore::index;
    BZ& toUpperCase() { toUpper(); return *this; }
    BZ& toLowerCase() { toLower(); return *this; }

    // ---- objects, strings and numbers ----
    /// The object's toString; nothing for null.
    BZ& a(const Object* o) { putObject(o, false); return *this; }
    template <class T>
    BZ& a(const std::shared_ptr<T>& o) { putObject(o.get(), false); return *this; }
    /// The used chars of other (other may be this buffer).
    BZ& a(const BZ& other) { other.aTo(*this); return *this; }
    BZ& a(int8_t v) { putInt8(v, false); return *this; }
    BZ& a(int16_t v) { putShort(v, 0, false); return *this; }
    BZ& a(int16_t v, int width) { putShort(v, width, false); return *this; }
    /// Plain decimal, but nothing at all for 0.
    BZ& az(int32_t v) { if (v != 0) putInt(v, 0, false); return *this; }
    BZ& a(int32_t v) { putInt(v, 0, false); return *this; }
    /// Decimal with leading zeros up to `width` digits: -5,3 gives -005; -2147483648 gets none.
    BZ& a(int32_t v, int width) { putInt(v, width, false); return *this; }
    /// 0..99 as one or two digits, growing when fewer than 2 chars are free; ArgumentError("<v>") outside.
    BZ& a99(int v) { put99(v); return *this; }
    BZ& a(int64_t v) { putLong(v, false); return *this; }
    /// The value in base 2..62; 0 appends nothing; errors as BJ::appendPerBase.
    BZ& aPB(int64_t v, int base) { putPerBase(v, base, false); return *this; }
    /// Two upper-case hex digits of 0..255; IndexError(v) outside.
    BZ& aHex(int v) { putHex(v, false); return *this; }
    BZ& a(float v) { putFloat(v, false); return *this; }
    BZ& a(double v) { putDouble(v, false); return *this; }
    BZ& a(bool v) { putBool(v, false); return *this; }
    /// A null string fails with NullError.
    BZ& a(const String& s) {
        if (s.isNull()) throw NullError("string is null");
        putString(s, false);
        return *this;
    }
    /// A UTF-8 literal, appended as its string (kept apart so a literal never becomes a bool).
    BZ& a(const char* utf8) {
        if (!utf8) throw NullError("string is null");
        putString(String(utf8), false);
        return *this;
    }
    BZ& a(const char16_t* s) {
        if (!s) throw NullError("string is null");
        putString(String(s), false);
        return *this;
    }
    BZ& a(char) = delete;  // use a char16_t: a plain char would be taken as a number

    // ---- chars and char arrays ----
    /// n copies of c; nothing when n <= 0.
    BZ& a(char16_t c, int n) { putRepeat(c, n, false); return *this; }
    BZ& a(char16_t c) { putChar(c, false); return *this; }
    BZ& a(const CharArray& arr) { putArray(arr, false); return *this; }
    BZ& a(const CharArray& arr, int offset) { putArrayFrom(arr, offset, false); return *this; }
    BZ& a(const CharArray& arr, int offset, int count) { putArrayRange(arr, offset, count, false); return *this; }
    BZ& a(const ByteArray& b, int offset, int count) { putBytes(b, offset, count, false); return *this; }
    BZ& aHex(const ByteArray& b, int offset, int count) { putBytesHex(b, offset, count, false); return *this; }
    /// The leading run of non-blank chars.
    BZ& a2(const CharArray& arr) { putLeadingWord(arr, false); return *this; }
    /// The first n chars; 0 appends nothing, a negative n fails with IndexError(n).
    BZ& a2(const CharArray& arr, int n) {
        if (n < 0) throw IndexError(n);
        putFirst(arr, n, false);
        return *this;
    }
    /// The counted text c[1..c[0]]; an empty array fails with IndexError.
    BZ& a3(const CharArray& c) { putCounted(c, false, false); return *this; }
    BZ& aWithTrim(const CharArray& arr, int from) { putWithTrim(arr, from, false); return *this; }
    BZ& b() { putChar(u' ', false); return *this; }
    BZ& b2() { putRepeat(u' ', 2, false); return *this; }
    BZ& dot() { putChar(u'.', false); return *this; }
    BZ& dash() { putChar(u'-', false); return *this; }
    BZ& colon() { putChar(u':', false); return *this; }
    BZ& comma() { putChar(u',', false); return *this; }
    BZ& slash() { putChar(u'/', false); return *this; }
    BZ& lsquare() { putChar(u'[', false); return *this; }
    BZ& rsquare() { putChar(u']', false); return *this; }

    // ---- editing, reading and output ----
    /// Overwrites from pos; IndexError(pos + length - 1) past the text.
    BZ& r(int pos, const String& s) { overwrite(pos, s); return *this; }
    BZ& r(int pos, const CharArray& arr) { overwrite(pos, arr); return *this; }
    BZ& r(int pos, char16_t c) { overwrite(pos, c); return *this; }
    using CharBufferCore::charAt;
    using CharBufferCore::getLastChar;
    using CharBufferCore::getString;
    using CharBufferCore::getStringTrimmed;
    using CharBufferCore::getBytes;
    using CharBufferCore::getChars;
    using CharBufferCore::getCharsTrimmed;
    using CharBufferCore::chars;

    /// Writes the used chars to w in one write(chars, 0, length), then empties the text.
    /// A writer failure passes on and leaves the text.
    template <class Writer>
    void writeAndReset(Writer& w) { writeTo(w); }
    /// Appends the line separator without growing (IndexError when it does not fit), then writes.
    template <class Writer>
    void writeLineAndReset(Writer& w) {
        putArray(lineSeparatorChars(), false);
        writeTo(w);
    }
    /// As writeLineAndReset, first cutting the text to max chars when max >= 0.
    template <class Writer>
    void writeLineAndReset(Writer& w, int max) {
        if (max >= 0 && k_ > max) k_ = max;
        writeLineAndReset(w);
    }
    /// Appends this buffer's used chars to target, without growing it.
    void aTo(BZ& target) const { target.putArrayRange(value_, 0, k_, false); }
    using CharBufferCore::equals;
    bool equals(const BZ& other) const { return sameText(other); }
};

}  // namespace vexomir

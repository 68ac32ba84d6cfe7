// toolkit/util/char_buffer_core.h - storage, digit tables and shared operations of the two character buffers.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/gfx/font.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

/// The line separator the buffers write at the end of a line ("line.separator", read once).
const CharArray& lineSeparatorChars();

/// Implementation shared by the growable buffer BJ and the fixed-capacity buffer BZ; not used
/// directly. Every append takes a `grow` switch: when true it first makes room by the growth rule
/// (when the text would pass the capacity, the capacity becomes max(capacity + 128,
/// capacity * 1.5, needed)), when false it writes within the present capacity and fails with
/// IndexError when the text would pass it, changing nothing (unless the buffer is set growing).
/// A buffer is used by one thread at a time; the class-wide tables are built once.
class CharBufferCore {
public:
    /// The used length.
    int length() const noexcept { return k_; }
    /// Makes room for n more chars after the text: the capacity becomes at least length + n, by
    /// the growth rule, and nothing changes when it already is (or when n <= 0).
    void ensureLengthFor(int n);
    /// Overwrites the whole storage (all of the capacity) with blanks and empties the text.
    void erase();
    void reset() noexcept { k_ = 0; }
    /// A negative n counts as 0; grows when the capacity is below n; pads with blanks.
    void setLength(int n);
    /// When longer than n, cuts the text to n chars and writes "..." after it without growing.
    void truncate(int n);
    /// Drops one final U+001A.
    void trimEOD();
    /// Index of the first c in the text, or -1.
    int index(char16_t c) const;

    /// The char at i; IndexError(i) outside the text.
    char16_t charAt(int i) const;
    /// The last char, or a blank when the text is empty.
    char16_t getLastChar() const;
    String getString() const;
    /// The text without leading and trailing chars at or below U+0020.
    String getStringTrimmed() const;
    /// The low 8 bits of every char.
    ByteArray getBytes() const;
    /// The chars from `from` up to min(from + count, length); a from beyond the length fails.
    ByteArray getBytes(int from, int count) const;
    CharArray getChars() const;
    CharArray getChars(int from, int count) const;
    /// The text without leading and trailing blanks; an empty array for a text of blanks.
    CharArray getCharsTrimmed() const;
    /// The storage itself (its length is the capacity). It is replaced when the buffer grows, so
    /// do not keep it across appends; chars from length() on are stale.
    const CharArray& chars() const noexcept { return value_; }
    /// True when s holds exactly the text (exact code comparison). A null s fails with NullError.
    bool equals(const String& s) const;
    /// Pixel width of the used chars drawn in font (FB::getCharsWidth); 0 for a null font.
    int getCharsWidth(const Font& font) const;

protected:
    explicit CharBufferCore(int capacity);
    CharBufferCore(CharBufferCore&&) = default;
    CharBufferCore& operator=(CharBufferCore&&) = default;
    // Copying would alias the storage of two buffers; copy() makes an independent buffer.
    CharBufferCore(const CharBufferCore&) = delete;
    CharBufferCore& operator=(const CharBufferCore&) = delete;

    /// Makes the capacity at least n (growth rule: max(capacity + 128, capacity + capacity / 2, n)).
    void il(int n);
    /// Makes room for `add` more chars (grow) or checks that they fit (no growth).
    void room(int64_t add, bool grow);
    /// A core holding a copy of the text, with capacity equal to the used length.
    void copyTextTo(CharBufferCore& dst) const;

    void putChar(char16_t c, bool grow) {
        // (in place while there is room: the common case of every text built a character at a time)
        if (k_ < value_.lengthOrZero()) {
            value_.data()[k_++] = c;
            return;
        }
        putCharGrowing(c, grow);
    }
    void putCharGrowing(char16_t c, bool grow);
    void putChars(const CharArray& a, int off, int count, bool grow);  // count already valid
    void putAscii(const char* s, bool grow);
    void putString(const String& s, bool grow);     // null appends nothing
    /// A UTF-8 text; an ASCII one is copied as it is, without making a string first.
    void putUtf8(const char* s, bool grow);
    void putView(std::u16string_view v, bool grow);
    void putObject(const Object* o, bool grow);     // null appends nothing
    void putInt8(int8_t v, bool grow);
    void putInt(int32_t v, int width, bool grow);
    void putShort(int16_t v, int width, bool grow);
    void put99(int v);                              // grows when fewer than 2 chars are free
    void putLong(int64_t v, bool grow);
    void putPerBase(int64_t v, int base, bool grow);
    void putHex(int v, bool grow);
    void putFloat(float v, bool grow);
    void putDouble(double v, bool grow);
    void putBool(bool v, bool grow);
    void putRepeat(char16_t c, int n, bool grow);
    void putArray(const CharArray& a, bool grow);
    void putArrayFrom(const CharArray& a, int offset, bool grow);
    void putArrayRange(const CharArray& a, int offset, int count, bool grow);
    void putBytes(const ByteArray& b, int offset, int count, bool grow);
    void putBytesHex(const ByteArray& b, int offset, int count, bool grow);
    void putLeadingWord(const CharArray& a, bool grow);
    void putFirst(const CharArray& a, int n, bool grow);   // n <= 0 appends nothing
    void putCounted(const CharArray& c, bool grow, bool emptyIsNothing);
    void putWithTrim(const CharArray& a, int from, bool grow);

    void overwrite(int pos, const String& s);
    void overwrite(int pos, const CharArray& a);
    void overwrite(int pos, char16_t c);
    bool sameText(const CharBufferCore& o) const;
    void toUpper();
    void toLower();

    /// Hands the used chars to w in one write, then empties the text; a failing writer leaves it.
    template <class Writer>
    void writeTo(Writer& w) {
        w.write(value_, 0, k_);
        k_ = 0;
    }

    CharArray value_;  // the storage; its length is the capacity
    int k_ = 0;        // the used length
    bool growing_ = false;  // non-growing appends make room too (BZ::setGrowing)
};

}  // namespace vexomir

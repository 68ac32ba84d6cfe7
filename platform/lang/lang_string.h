// platform/lang/lang_string.h - immutable, nullable UTF-16 text with value equality.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/lang/lang_array.h"

namespace vexomir {

/// Immutable UTF-16 text. A default String is null, which differs from the empty text "".
/// Copies share the characters. Text enters and leaves as UTF-8 only at the edges (file names,
/// platform calls, literals). Operations on a null String throw NullError, except isNull,
/// the comparisons with == (two nulls are equal there) and toUtf8 (which gives "").
class String {
public:
    String() = default;
    String(std::nullptr_t) {}
    /// From UTF-8 (literals and platform text); malformed bytes become U+FFFD.
    String(const char* utf8);
    String(const std::string& utf8) : String(fromUtf8(utf8)) {}
    String(const char16_t* s) : String(std::u16string(s)) {}
    String(std::u16string s) : s_(std::make_shared<const std::u16string>(std::move(s))) {}
    String(std::u16string_view s) : String(std::u16string(s)) {}

    static String fromUtf8(std::string_view utf8);
    /// Text of chars [off, off+len) of a char array; range checked.
    static String fromChars(const CharArray& a, int off, int len);
    static String fromChars(const CharArray& a) { return fromChars(a, 0, a.length()); }
    static String valueOf(char16_t c) { return String(std::u16string(1, c)); }
    static String valueOf(int32_t v);
    static String valueOf(int64_t v);
    static String valueOf(double v);
    static String valueOf(float v);
    static String valueOf(bool v) { return v ? String("true") : String("false"); }

    bool isNull() const noexcept { return !s_; }
    bool isEmpty() const { return str().empty(); }
    int length() const { return static_cast<int>(str().size()); }
    char16_t charAt(int i) const;
    const std::u16string& str() const;
    std::u16string_view view() const { return str(); }
    /// UTF-8 form; "" for a null String. Unpaired surrogates become U+FFFD.
    std::string toUtf8() const;
    CharArray toCharArray() const;
    /// Copies chars [begin, end) into dst at dstBegin.
    void getChars(int begin, int end, const CharArray& dst, int dstBegin) const;

    /// Value equality; false when other is null.
    bool equals(const String& other) const;
    bool equalsIgnoreCase(const String& other) const;
    int compareTo(const String& other) const;
    /// 31-multiplier hash over the UTF-16 code units, wrapping.
    int32_t hashCode() const;

    String substring(int begin) const { return substring(begin, length()); }
    String substring(int begin, int end) const;
    int indexOf(char16_t c, int from = 0) const;
    int indexOf(const String& s, int from = 0) const;
    int lastIndexOf(char16_t c) const;
    int lastIndexOf(const String& s) const;
    bool startsWith(const String& s) const;
    bool endsWith(const String& s) const;
    /// Per-character simple case mapping (never locale-dependent; length kept).
    String toUpperCase() const;
    String toLowerCase() const;
    /// Without leading and trailing chars at or below U+0020.
    String trim() const;
    String replace(char16_t from, char16_t to) const;
    String concat(const String& s) const;

    friend bool operator==(const String& a, const String& b) {
        if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
        return *a.s_ == *b.s_;
    }
    friend bool operator<(const String& a, const String& b) { return a.compareTo(b) < 0; }
    friend String operator+(const String& a, const String& b);

private:
    std::shared_ptr<const std::u16string> s_;
};

/// The UTF-8 sequence that starts at utf8[i] (i < size): its code point and length. `valid` is
/// false when no well-formed sequence starts there (an overlong form, a surrogate, a value past
/// U+10FFFF, a stray or cut byte); `length` then counts the lead byte and the continuation bytes
/// it took.
struct Utf8Sequence {
    uint32_t cp;
    size_t length;
    bool valid;
};
Utf8Sequence utf8SequenceAt(std::string_view utf8, size_t i);

/// UTF-8 <-> UTF-16 helpers used at the edges. Malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace vexomir

template <>
struct std::hash<vexomir::String> {
    size_t operator()(const vexomir::String& s) const noexcept {
        return s.isNull() ? 0 : std::hash<std::u16string>()(s.str());
    }
};

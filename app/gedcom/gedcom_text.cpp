// app/gedcom/gedcom_text.cpp - the GEDCOM reader's text helpers.
#include "app/gedcom/gedcom_text.h"

#include <algorithm>

#include "app/model/PA_record.h"

namespace stirpola::gedtext {

// Compares, upper-cases and cuts up the character arrays of the GEDCOM reader, and reads formats,
// alias notes and titles out of them. Most helpers take a null array as empty by way of
// lengthOrZero. Counted buffers hold their length in element 0 and their text from element 1.
// Views point into the array they were cut from, so that array must outlive them.
char16_t upper(char16_t c) { return PA::upper(c); }

const CharArray& upperInPlace(const CharArray& a) {
    for (int i = 0, n = a.lengthOrZero(); i < n; ++i) a[i] = upper(a[i]);
    return a;
}

CharArray upperCopy(const CharArray& a) {
    if (a.isNull()) return a;
    return upperInPlace(CharArray::of(a.data(), a.length()));
}

bool equals(const CharArray& a, const CharArray& b) {
    int n = a.lengthOrZero();
    if (n != b.lengthOrZero()) return false;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool partialequals(const CharArray& a, const CharArray& b) {
    // With the shorter length as the limit, an empty or null array matches everything, so callers
    // that need a real prefix must check the length themselves.
    int n = std::min(a.lengthOrZero(), b.lengthOrZero());
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool equals2(const CharArray& a, const String& s) {
    const std::u16string& t = s.str();
    if (a.lengthOrZero() != static_cast<int>(t.size())) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (a[static_cast<int>(i)] != t[i]) return false;
    return true;
}

bool equals2(const CharArray& a, const char* ascii) {
    int n = a.lengthOrZero();
    const char16_t* p = n > 0 ? a.data() : nullptr;
    int i = 0;
    for (; i < n && ascii[i]; ++i)
        if (p[i] != static_cast<char16_t>(static_cast<unsigned char>(ascii[i]))) return false;
    // Both texts must end together: "JPG" against "JPGX" stops at 3 with a character left over,
    // and is unequal.
    return i == n && ascii[i] == 0;
}

bool partialequals2(const CharArray& a, const String& s) {
    const std::u16string& t = s.str();
    int n = std::min(a.lengthOrZero(), static_cast<int>(t.size()));
    for (int i = 0; i < n; ++i)
        if (a[i] != t[static_cast<size_t>(i)]) return false;
    return true;
}

std::u16string_view fieldView(const CharArray& line, int from) {
    if (from < 0 || from >= line.lengthOrZero()) return {};
    return {line.data() + from, static_cast<std::size_t>(line.length() - from)};
}

CharArray countedText(const CharArray& buf) {
    std::u16string_view v = countedView(buf);
    return CharArray::of(v.data(), static_cast<int>(v.size()));
}

std::u16string_view countedView(const CharArray& buf) {
    // The count is held to the elements that exist: a buffer of 5 elements with a count of 9 gives
    // 4 characters.
    int n = buf.lengthOrZero() > 0 ? std::min<int>(buf[0], buf.length() - 1) : 0;
    return n > 0 ? std::u16string_view(buf.data() + 1, static_cast<std::size_t>(n)) : std::u16string_view();
}

int fileTypeOfFormat(const CharArray& upperForm) {
    // The comparison is exact, so the lower-case result of formatOfFileName has to be upper-cased
    // first; "jpg" would give OTHER.
    bool image = equals2(upperForm, "JPG") || equals2(upperForm, "BMP") || equals2(upperForm, "GIF") ||
                 equals2(upperForm, "PNG");
    return image ? rec::code::filetype::IMAGE : rec::code::filetype::OTHER;
}

CharArray formatOfFileName(const CharArray& name) {
    int n = name.isNull() ? 0 : name.length();
    int dot = -1;
    for (int i = n - 1; i >= 0 && dot < 0; --i) {
        // Stopping at a separator keeps a dot in a folder name, as in "a.b/c", from being taken
        // for the extension's.
        if (name[i] == u'/' || name[i] == u'\\') break;
        if (name[i] == u'.') dot = i;
    }
    int m = n - dot - 1;
    // "photos/Louis.JPG" has n 16 and dot 12, so m is 3. A part that starts with its only dot,
    // such as "photos/.jpg", has no format.
    if (dot <= 0 || name[dot - 1] == u'/' || name[dot - 1] == u'\\' || m < 1 || m > 8) return CharArray(0);
    CharArray f(m);
    for (int i = 0; i < m; ++i) {
        char16_t c = name[dot + 1 + i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return CharArray(0);
        f[i] = c;
    }
    return f;
}

int smallNumber(std::u16string_view value, int below) {
    if (value.empty()) return -1;
    int n = 0;
    for (char16_t c : value) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
        if (n >= below) return -1;
    }
    return n;
}

int aliasOfNote(const CharArray& note, std::u16string_view& value) {
    std::u16string_view line = fieldView(note, 0);
    auto starts = [&](std::string_view label) {
        if (line.size() < label.size()) return false;
        for (size_t i = 0; i < label.size(); ++i)
            if (line[i] != static_cast<char16_t>(label[i])) return false;
        return true;
    };
    if (starts(kAliasCites)) {
        int id = smallNumber(line.substr(std::string_view(kAliasCites).size()), 1 << 30);
        // Id 0 is refused because a result of 0 tells the caller that a name was found.
        return id > 0 ? id : -1;
    }
    if (starts(kAliasNames) && line.size() > std::string_view(kAliasNames).size()) {
        // The name is a view into the note, not a copy; a label with nothing after it falls
        // through to -1.
        value = line.substr(std::string_view(kAliasNames).size());
        return 0;
    }
    return -1;
}

CharArray notesRecordTitle(const CharArray& firstLine) {
    if (firstLine.isNull()) return String("Gedcom NOTE record").toCharArray();
    // Only a null line gets the stock title; an empty one gives an empty title.
    return firstLine.length() < 100 ? firstLine : firstLine.copyOfRange(0, 100);
}

}  // namespace stirpola::gedtext

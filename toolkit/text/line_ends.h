// toolkit/text/line_ends.h - the one reading of line ends in texts given to the multi-line components.
#pragma once

#include "platform/lang/lang_string.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir::line_ends {

/// The text with every CR LF and every lone CR made one LF (null stays null).
inline String toLineFeeds(const String& s) {
    if (s.isNull()) return s;
    const std::u16string& t = s.str();
    if (t.find(u'\r') == std::u16string::npos) return s;
    std::u16string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == u'\r') {
            out += u'\n';
            if (i + 1 < t.size() && t[i + 1] == u'\n') ++i;
        } else {
            out += t[i];
        }
    }
    return String(out);
}

/// Calls f(first, count) for each line of the LF-ended text t: a final line without an end is
/// a line when it holds characters, so "a\n" is one line and "" none.
template <class F>
void forEachLine(const std::u16string& t, F f) {
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == u'\n') {
            f(static_cast<int>(start), static_cast<int>(i - start));
            start = i + 1;
        }
    }
    if (start < t.size()) f(static_cast<int>(start), static_cast<int>(t.size() - start));
}

/// Whether any of the n characters is a surrogate without its partner.
inline bool hasLoneSurrogate(const char16_t* c, int n) {
    for (int i = 0; i < n; ++i) {
        if (c[i] >= 0xD800 && c[i] <= 0xDBFF) {
            if (i + 1 < n && c[i + 1] >= 0xDC00 && c[i + 1] <= 0xDFFF)
                ++i;
            else
                return true;
        } else if (c[i] >= 0xDC00 && c[i] <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

/// A copy of the n characters with every lone surrogate made U+FFFD, so that a file written
/// from it holds the replacement character.
inline CharArray replaceLoneSurrogates(const char16_t* c, int n) {
    CharArray out = CharArray::of(c, n);
    char16_t* o = out.data();
    for (int i = 0; i < n; ++i) {
        bool high = o[i] >= 0xD800 && o[i] <= 0xDBFF, low = o[i] >= 0xDC00 && o[i] <= 0xDFFF;
        if (high && i + 1 < n && o[i + 1] >= 0xDC00 && o[i + 1] <= 0xDFFF)
            ++i;
        else if (high || low)
            o[i] = u'\uFFFD';
    }
    return out;
}

/// Writes the rows of list (size, get, getLength) through the file helper, with lone surrogates
/// written as U+FFFD; rows without one are written as they are.
template <class List, class Fa>
auto writeRows(Fa& fa, const List& list) {
    bool lone = false;
    for (int i = 0; i < list.size() && !lone; ++i)
        lone = hasLoneSurrogate(list.get(i).data(), list.getLength(i));
    if (!lone) return fa.write(list);
    List copy(list.size());
    for (int i = 0; i < list.size(); ++i)
        copy.add(replaceLoneSurrogates(list.get(i).data(), list.getLength(i)));
    return fa.write(copy);
}

}  // namespace vexomir::line_ends

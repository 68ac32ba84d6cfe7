// tests/toolkit/util/buffer_test_support.h - helpers shared by the character buffer and tokenizer tests.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_string.h"

namespace vexomir::testsupport {

inline CharArray chars(const char* utf8) { return String(utf8).toCharArray(); }

inline std::string utf8(const CharArray& a) { return String::fromChars(a).toUtf8(); }

/// The counted buffer [n, text...] with `spare` unused elements after the text.
inline CharArray counted(const char* utf8text, int spare = 0) {
    String s(utf8text);
    CharArray c(1 + s.length() + spare);
    c[0] = static_cast<char16_t>(s.length());
    for (int i = 0; i < s.length(); i++) c[1 + i] = s.charAt(i);
    return c;
}

/// The text of a counted buffer.
inline std::string countedText(const CharArray& c) { return String::fromChars(c, 1, c[0]).toUtf8(); }

/// Runs f and checks that it throws IndexError naming `index`.
inline void expectIndexError(const std::function<void()>& f, int index, const std::string& what = "") {
    try {
        f();
        ADD_FAILURE() << "no IndexError: " << what;
    } catch (const IndexError& e) {
        EXPECT_EQ(e.index(), index) << what;
    }
}

/// Runs f and checks that it throws ArgumentError with the given message.
inline void expectArgumentError(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no ArgumentError, expected " << message;
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.getMessage(), message);
    }
}

/// A character writer that records what it was given; it can be told to fail.
struct RecordingWriter {
    std::u16string written;
    int writes = 0;
    bool fail = false;
    void write(const CharArray& a, int off, int len) {
        if (fail) throw IOError("disk full");
        writes++;
        written.append(a.data() + off, static_cast<size_t>(len));
    }
    std::string text() const { return utf16ToUtf8(written); }
};

}  // namespace vexomir::testsupport

// toolkit/util/BO_tokenizer.h - BO, the tokenizer that splits one text at a time at a delimiter char.
#pragma once
#include <string_view>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

class BJ;
class BZ;

/// Splits a text into tokens at a single delimiter char (slash unless changed). Exactly one
/// leading delimiter is passed over, so "//a" gives "" then "a"; a final delimiter gives no empty
/// token after it. A blank delimiter makes every char below code 33 end a token and a run of them
/// one separator. With trimming on, tokens lose leading and trailing chars below 33.
///
/// Char-array, BJ, BZ and counted sources are read in place: the tokenizer keeps a handle to the
/// caller's array (it stays alive while the tokenizer holds it, until the next setString or
/// dispose), and edit() changes the caller's text. String sources are copied. The caller must not
/// change the text while reading it. A view source is read in place without being kept alive:
/// its chars must outlive the reading, and edit() refuses it. Owned by one object and used on its thread; no
/// locks.
///
/// A counted buffer is a char array whose element 0 is the unsigned 16-bit count n of the text in
/// elements 1..n. Backward scans (backspace, peek, pop) stop at the first char of the source text,
/// so they never take a count element or chars before a start index into a token.
class BO {
public:
    /// Delimiter slash, no trimming, no source, finished.
    BO();

    /// Takes effect at the next read; the current source is not examined again.
    void setDelimiter(char16_t c) { delim_ = c; }
    void setTrim(bool on) { trim_ = on; }

    /// The array itself, whole length; a null array gives an empty source.
    void setString(const CharArray& a);
    /// The array itself from element start (0..length, else IndexError(start)); null gives an empty source.
    void setString(const CharArray& a, int start);
    /// A copy of the string's chars; a null string gives an empty source.
    void setString(const String& s);
    void setString(const String& s, int start);
    /// A UTF-8 literal, as a string source.
    void setString(const char* utf8) { setString(utf8 ? String(utf8) : String()); }
    /// The chars of the view, read in place (not copied, not kept alive: they must stay valid and
    /// unchanged while read). edit() fails with StateError on such a source.
    void setString(std::u16string_view text);
    /// The buffer's own storage, up to its used length.
    void setString(const BJ& b);
    void setString(const BZ& b);
    /// The counted text of c; a null buffer gives an empty source; a count past the array's
    /// end fails with IndexError(count).
    void setString3(const CharArray& c);
    /// The whole current source array again, from element 0, as a plain char-array source.
    void reset();
    /// Drops the source array; finished.
    void dispose();

    bool hasNext() const noexcept { return !finished_; }
    /// The index at which the next token's scan starts.
    int getPosition() const noexcept { return curr_ + 1; }

    /// The next token as a new array; an empty array when finished.
    CharArray nextChars();
    /// The next token as a view into the source (valid while the source is); empty when finished.
    std::u16string_view nextView();
    /// Calls f(token) for each token of the text as a tokenizer without trimming would hand them
    /// out with delimiter `delim` (not a blank): one leading delimiter passed over, no empty
    /// token after a final one. The tokens are views into the text. No tokenizer state is used.
    template <class F>
    static void eachToken(std::u16string_view text, char16_t delim, F&& f) {
        size_t i = 0, n = text.size();
        if (n == 0 || (n == 1 && text[0] == delim)) return;
        if (text[0] == delim) i = 1;
        for (;;) {
            size_t j = i;
            while (j < n && text[j] != delim) j++;
            f(text.substr(i, j - i));
            if (j + 1 >= n) return;  // the end, or a final delimiter
            i = j + 1;
        }
    }
    /// Appends the next token to b (growing it); nothing when finished.
    void nextChars(BJ& b);
    /// Appends the next token to b without growing it: IndexError when it does not fit, with
    /// nothing appended and the position already past the token.
    void nextChars(BZ& b);
    /// Element 0 = token length, token from element 1; element 0 = 0 when finished. Fails with
    /// RuntimeError("BO nextChars buffer size exceeded") when the token and count do not fit
    /// (the position has then moved past the token).
    void nextChars3(const CharArray& buf);
    /// The next token as a new string; empty when finished.
    String next();
    CharArray nextCharsUpper();
    CharArray nextCharsLower();
    String nextUpper();
    String nextLower();
    /// As nextChars, with trailing full stops dropped: "St." gives "St", a lone "." stays.
    CharArray nextCharsNoFullStop();
    /// Moves past the next token.
    void ignore();
    /// ignore() n times.
    void skip(int n);

    /// Moves back one token so the token just read is read again; clears finished.
    void backspace();
    /// Fills buf with the last token of the unread text and records where it begins; the
    /// position does not move. Needs token length + 2 elements, else fails as nextChars3
    /// (the cut point is then already recorded).
    void peek(const CharArray& buf);
    /// When a cut point is held, ends the text there.
    void convertPeekToPop();
    /// peek then convertPeekToPop; returns the token length.
    int pop(const CharArray& buf);
    /// In the unread part of the source, replaces every occurrence of each given char (one to five)
    /// by a blank, in place.
    template <class... More>
    void edit(char16_t c, More... more) {
        static_assert(sizeof...(More) <= 4, "edit takes one to five chars");
        const char16_t set[] = {c, static_cast<char16_t>(more)...};
        editChars(set, 1 + static_cast<int>(sizeof...(More)));
    }

private:
    void setSource(const CharArray& a, int begin, int end);
    bool endsToken(char16_t c) const noexcept { return delim_ == u' ' ? c < 33 : c == delim_; }
    /// Reads the next token's range [s, e); false when finished. noFullStop applies that rule.
    bool scan(int& s, int& e, bool noFullStop = false);
    void editChars(const char16_t* set, int n);
    [[noreturn]] static void bufferExceeded();

    CharArray ch_;                 // the source array (empty for a view source)
    const char16_t* p_ = nullptr;  // the source's chars: ch_'s, or the view's
    int srcLen_ = 0;               // the whole source's length, for reset()
    bool view_ = false;            // the source is a view, not ch_
    int len_ = 0;                  // one past the text's last char
    int curr_ = -1;                // the delimiter in front of the next token
    char16_t delim_ = u'/';
    int keeplen_ = -1;  // cut point recorded by the last peek, or -1
    bool trim_ = false;
    bool finished_ = true;
    int base_ = 0;  // first index of the source text; backward scans stop here
};

}  // namespace vexomir

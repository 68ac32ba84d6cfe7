// app/model/load_report.h - LoadReport, the lines of a GEDCOM load report, each distinct text held once.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The load report of a GEDCOM file: a list of text lines that the reader only appends to. A large
/// file reports the same few messages and lines hundreds of thousands of times, so each distinct
/// text is stored once, in blocks of characters the report owns, and a line is the number of its
/// text. Nothing outside can change a stored line: get() hands out a new array each time, so an
/// array edited in place by its receiver (a note list, a report window) never changes the report,
/// and nothing done to the report changes an array handed out before.
///
/// Ownership: the store (`PL::loaderr`) holds the report; the navigator that shows it shares it.
/// Threads: filled by the loader thread during the load, read by the event thread afterwards;
/// one thread at a time. Nulls: a null array fails with NullError (as a line list's add does); a
/// null String is added as an empty line.
class LoadReport {
public:
    LoadReport() = default;
    LoadReport(const LoadReport&) = delete;
    LoadReport& operator=(const LoadReport&) = delete;

    int size() const { return static_cast<int>(lines_.size()); }
    void add(std::u16string_view text);
    /// The same with the text's hash (text_scan::hashChars) already made.
    void add(std::u16string_view text, std::uint32_t hash) { addText(text, hash); }
    /// add(text, hash), giving the number of the line's text: a caller that meets the same text
    /// again may add it by that number (addNumber) without its look-up, until the report is reset.
    int addText(std::u16string_view text, std::uint32_t hash);
    /// Adds a line of the text numbered `number` by addText since the last reset; IndexError for
    /// a number the report has not given.
    void addNumber(int number);
    /// Tells one filling of a report from another: a new value for every report made and at
    /// every reset (so a text's number is valid while the epoch it was given in lasts).
    std::uint64_t epoch() const { return epoch_; }
    /// Starts fetching the slot a text of this hash is looked for in, so that an add soon after
    /// does not wait for it; changes nothing.
    void prefetch(std::uint32_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
    void add(const vexomir::CharArray& line);
    void add(const vexomir::String& text);
    /// The text of line i, valid until the report is reset or destroyed; IndexError(i) outside
    /// 0 .. size()-1.
    std::u16string_view view(int i) const;
    /// A new array holding the text of line i; IndexError(i) outside 0 .. size()-1.
    vexomir::CharArray get(int i) const;
    int getLength(int i) const { return static_cast<int>(view(i).size()); }
    /// The number of line i's text (0 .. distinctTexts()-1; lines of one text share it);
    /// IndexError(i) outside 0 .. size()-1.
    int textOf(int i) const;
    /// A new array holding text `number`; IndexError(number) outside 0 .. distinctTexts()-1.
    vexomir::CharArray textChars(int number) const;
    /// Removes every line and text.
    void reset();
    /// How many distinct texts the lines use.
    int distinctTexts() const { return static_cast<int>(texts_.size()); }

private:
    static constexpr std::size_t kBlock = 16384;  // characters per block of texts

    /// Enters text `number` in the slots.
    void place(int number);

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t blockRoom_ = 0;                             // characters in the last block
    std::size_t blockUsed_ = 0;                             // characters used of them
    std::vector<std::u16string_view> texts_;                // by text number, viewing the blocks
    std::vector<std::uint32_t> hashes_;  // by text number
    std::vector<int> slots_;  // text number + 1 at the place its hash gives, 0 for none
    std::vector<int> lines_;                                // text number of each line
    std::uint64_t epoch_ = nextEpoch();
    static std::uint64_t nextEpoch();
};

}  // namespace stirpola

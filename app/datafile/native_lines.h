// app/datafile/native_lines.h - NativeLines, one record's trimmed native lines held in one reused character buffer.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// The lines of one native record, kept one after another in one character buffer with the end
/// of each line: reading them makes no text per line, and the buffer keeps its room from record
/// to record (clear() empties it without giving the room back). A line is handed out as a view
/// into the buffer, valid until the next add, clear or assign; the record reader turns into texts
/// only what a record keeps. Owned by its reader; one thread; no nulls (a list without lines is
/// empty).
class NativeLines {
public:
    NativeLines() = default;
    /// A copy of the list's lines (a null line reads as an empty one).
    explicit NativeLines(const vexomir::BP& lines) { assign(lines); }

    int size() const { return static_cast<int>(ends_.size()); }
    /// Line i, 0 <= i < size() (unchecked).
    std::u16string_view get(int i) const {
        uint32_t b = i == 0 ? 0 : ends_[static_cast<size_t>(i) - 1];
        return std::u16string_view(chars_.data() + b, ends_[static_cast<size_t>(i)] - b);
    }

    void clear() {
        chars_.clear();
        ends_.clear();
    }
    /// Appends a line of n characters.
    void add(const char16_t* p, int n) {
        chars_.insert(chars_.end(), p, p + n);
        ends_.push_back(static_cast<uint32_t>(chars_.size()));
    }
    void add(std::u16string_view line) { add(line.data(), static_cast<int>(line.size())); }
    /// Drops the last line (size() > 0).
    void dropLast() {
        ends_.pop_back();
        chars_.resize(ends_.empty() ? 0 : ends_.back());
    }
    /// Replaces the lines by a copy of the list's.
    void assign(const vexomir::BP& lines);
    /// The lines as a new line list of texts.
    vexomir::Ref<vexomir::BP> toBP() const;

private:
    std::vector<char16_t> chars_;
    std::vector<uint32_t> ends_;  // one past the last character of each line
};

}  // namespace stirpola

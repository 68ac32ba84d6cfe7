// app/model/load_report.cpp - the load report's lines and the store of their distinct texts.
#include "app/model/load_report.h"

#include <algorithm>

#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

void LoadReport::add(std::u16string_view text) {
    auto found = numbers_.find(text);
    if (found != numbers_.end()) {
        lines_.push_back(found->second);
        return;
    }
    // A text longer than a block gets a block of its own; blocks never move, so views stay valid.
    if (blocks_.empty() || text.size() > blockRoom_ - blockUsed_) {
        blockRoom_ = std::max(kBlock, text.size());
        blocks_.push_back(std::make_unique<char16_t[]>(blockRoom_));
        blockUsed_ = 0;
    }
    char16_t* at = blocks_.back().get() + blockUsed_;
    std::copy(text.begin(), text.end(), at);
    blockUsed_ += text.size();
    std::u16string_view stored(at, text.size());
    int number = static_cast<int>(texts_.size());
    texts_.push_back(stored);
    numbers_.emplace(stored, number);
    lines_.push_back(number);
}

void LoadReport::add(const CharArray& line) {
    if (line.isNull()) throw NullError("line is null");
    add(std::u16string_view(line.data(), static_cast<std::size_t>(line.length())));
}

void LoadReport::add(const String& text) {
    if (text.isNull()) {
        add(std::u16string_view());
        return;
    }
    add(std::u16string_view(text.str()));
}

std::u16string_view LoadReport::view(int i) const {
    if (i < 0 || i >= size()) throw IndexError(i);
    return texts_[static_cast<std::size_t>(lines_[static_cast<std::size_t>(i)])];
}

CharArray LoadReport::get(int i) const {
    std::u16string_view t = view(i);
    return CharArray::of(t.data(), static_cast<int>(t.size()));
}

void LoadReport::reset() {
    lines_.clear();
    numbers_.clear();
    texts_.clear();
    blocks_.clear();
    blockRoom_ = blockUsed_ = 0;
}

}  // namespace stirpola

// app/model/load_report.cpp - the load report's lines and the store of their distinct texts.
#include "app/model/load_report.h"

#include <algorithm>
#include <atomic>

#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

// Puts the number of a stored text into the first free slot from its hash onward. The text's hash
// must already be in hashes_ and a slot must be free, or the probe would not end; duplicates are
// not looked for here, since addText has ruled them out.
void LoadReport::place(int number) {
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hashes_[static_cast<std::size_t>(number)] & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    // Stored one higher than the number, because 0 marks a free slot; addText takes the 1 off
    // again.
    slots_[i] = number + 1;
}

// The numbers of the texts sit in a flat open-addressed table (linear probing, at most half full),
// found by the text's hash and then its characters.
void LoadReport::add(std::u16string_view text) { add(text, vexomir::text_scan::hashChars(text)); }

// One counter serves all reports, so no two calls get the same value, even from different threads;
// the first is 1.
std::uint64_t LoadReport::nextEpoch() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void LoadReport::addNumber(int number) {
    if (number < 0 || number >= distinctTexts()) throw IndexError(number);
    lines_.push_back(number);
}

int LoadReport::addText(std::u16string_view text, std::uint32_t h) {
    // The size must stay a power of two, as the mask replaces a modulo.
    if (slots_.empty()) slots_.assign(1024, 0);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask; slots_[i] != 0; i = (i + 1) & mask) {
        int n = slots_[i] - 1;
        if (hashes_[static_cast<std::size_t>(n)] == h && vexomir::text_scan::sameChars(texts_[static_cast<std::size_t>(n)], text)) {
            lines_.push_back(n);
            return n;
        }
    }
    // A text longer than a block gets a block of its own; blocks never move, so views stay valid.
    if (blocks_.empty() || text.size() > blockRoom_ - blockUsed_) {
        // What was left of the previous block stays unused.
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
    hashes_.push_back(h);
    lines_.push_back(number);
    // With 1024 slots the 513th distinct text (1026 > 1024) doubles the table. The mask changes
    // with the size, so every number is placed anew, the new one included.
    if (texts_.size() * 2 > slots_.size()) {
        slots_.assign(slots_.size() * 2, 0);
        for (int n = 0; n <= number; ++n) place(n);
    } else {
        place(number);
    }
    return number;
}

void LoadReport::add(const CharArray& line) {
    if (line.isNull()) throw NullError("line is null");
    add(std::u16string_view(line.data(), static_cast<std::size_t>(line.length())));
}

void LoadReport::add(const String& text) {
    // A null String adds an empty line, while a null CharArray throws.
    if (text.isNull()) {
        add(std::u16string_view());
        return;
    }
    add(std::u16string_view(text.str()));
}

std::u16string_view LoadReport::view(int i) const { return texts_[static_cast<std::size_t>(textOf(i))]; }

int LoadReport::textOf(int i) const {
    if (i < 0 || i >= size()) throw IndexError(i);
    return lines_[static_cast<std::size_t>(i)];
}

CharArray LoadReport::textChars(int number) const {
    if (number < 0 || number >= distinctTexts()) throw IndexError(number);
    std::u16string_view t = texts_[static_cast<std::size_t>(number)];
    return CharArray::of(t.data(), static_cast<int>(t.size()));
}

CharArray LoadReport::get(int i) const { return textChars(textOf(i)); }

// Ends all views handed out, as their blocks are freed. Numbers restart at 0, so one kept from
// before may name another text; the new epoch marks that change.
void LoadReport::reset() {
    lines_.clear();
    slots_.clear();
    hashes_.clear();
    texts_.clear();
    blocks_.clear();
    blockRoom_ = blockUsed_ = 0;
    epoch_ = nextEpoch();
}

}  // namespace stirpola

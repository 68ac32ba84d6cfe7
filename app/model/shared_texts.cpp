// app/model/shared_texts.cpp - the table of a load's distinct texts.
#include "app/model/shared_texts.h"

#include "platform/io/text_scan.h"
#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;

namespace {
thread_local SharedTexts* open = nullptr;
}  // namespace

SharedTexts::Scope::Scope() : texts_(std::make_unique<SharedTexts>()), before_(open) { open = texts_.get(); }

SharedTexts::Scope::~Scope() { open = before_; }

SharedTexts* SharedTexts::current() { return open; }

CharArray SharedTexts::of(std::u16string_view chars) {
    if (open) return open->text(chars);
    return CharArray::of(chars.data(), static_cast<int>(chars.size()));
}

CharArray SharedTexts::of(std::u16string_view chars, std::uint32_t hash) {
    if (open) return open->text(chars, hash);
    return CharArray::of(chars.data(), static_cast<int>(chars.size()));
}

void SharedTexts::prefetch(std::uint32_t hash) {
    if (open && !open->slots_.empty()) __builtin_prefetch(&open->slots_[hash & (open->slots_.size() - 1)]);
}

CharArray SharedTexts::of(const CharArray& line, int from) {
    if (open) return open->text(line, from);
    int n = line.length();
    if (from < 0) from = 0;
    return from >= n ? CharArray(0) : CharArray::of(line.data() + from, n - from);
}

// A flat open-addressed table (linear probing, at most three quarters full): a text is found by
// its hash, then its characters. A table that has grown past kOpenUntil texts while fewer than
// one text in kFewHits was met again is closed (a file of texts that never repeat): it still
// gives the texts it holds, and new ones are made plain, so it costs no more room or time.
CharArray SharedTexts::text(std::u16string_view chars) { return text(chars, text_scan::hashChars(chars)); }

CharArray SharedTexts::text(std::u16string_view chars, std::uint32_t h) {
    if (slots_.empty()) slots_.resize(1024);
    std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; !slots_[i].text.isNull(); i = (i + 1) & mask) {
        if (slots_[i].hash != h) continue;
        const CharArray& t = slots_[i].text;
        if (text_scan::sameChars(std::u16string_view(t.data(), static_cast<std::size_t>(t.length())), chars))
        {
            ++hits_;
            return t;
        }
    }
    CharArray made = CharArray::of(chars.data(), static_cast<int>(chars.size()));
    if (closed_) return made;
    slots_[i].text = made;
    slots_[i].hash = h;
    if (++count_ * 4 > slots_.size() * 3) {
        if (count_ >= kOpenUntil && hits_ * kFewHits < count_) {
            closed_ = true;
            return made;
        }
        grow();
    }
    return made;
}

CharArray SharedTexts::text(const CharArray& line, int from) {
    int n = line.length();
    if (from < 0) from = 0;
    if (from >= n) return text(std::u16string_view());
    return text(std::u16string_view(line.data() + from, static_cast<std::size_t>(n - from)));
}

void SharedTexts::add(BP& into, const CharArray& c, int from) {
    if (from < 0) return;
    if (c.isNull()) throw NullError("line is null");
    if (from <= c.length()) into.addNoCopy(of(c, from));
}

void SharedTexts::grow() {
    auto old = std::move(slots_);
    slots_ = decltype(slots_)(old.size() * 2);
    std::size_t mask = slots_.size() - 1;
    for (Slot& s : old) {
        if (s.text.isNull()) continue;
        std::size_t i = s.hash & mask;
        while (!slots_[i].text.isNull()) i = (i + 1) & mask;
        slots_[i] = std::move(s);
    }
}

void SharedTexts::clear() {
    decltype(slots_)().swap(slots_);
    count_ = hits_ = 0;
    closed_ = false;
}

}  // namespace stirpola

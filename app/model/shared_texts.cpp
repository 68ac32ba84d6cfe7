// app/model/shared_texts.cpp - the table of a load's distinct texts.
#include "app/model/shared_texts.h"

#include "app/model/load_report.h"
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

// find and enter are the inner steps of every look-up: kept inline in text() and textReported().
[[gnu::always_inline]] inline std::size_t SharedTexts::find(std::u16string_view chars, std::uint32_t h) {
    if (slots_.empty()) slots_.resize(1024);
    std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; !slots_[i].text.isNull(); i = (i + 1) & mask) {
        if (slots_[i].hash != h) continue;
        const CharArray& t = slots_[i].text;
        if (text_scan::sameChars(std::u16string_view(t.data(), static_cast<std::size_t>(t.length())), chars))
        {
            ++hits_;
            return i;
        }
    }
    return i;
}

[[gnu::always_inline]] inline bool SharedTexts::enter(std::size_t i, const CharArray& made, std::uint32_t h) {
    if (closed_) return false;
    slots_[i].text = made;
    slots_[i].hash = h;
    if (++count_ * 4 > slots_.size() * 3) {
        if (count_ >= kOpenUntil && hits_ * kFewHits < count_) {
            closed_ = true;
            return true;
        }
        grow();
    }
    return true;
}

CharArray SharedTexts::text(std::u16string_view chars, std::uint32_t h) {
    std::size_t i = find(chars, h);
    if (!slots_[i].text.isNull()) return slots_[i].text;
    CharArray made = CharArray::of(chars.data(), static_cast<int>(chars.size()));
    enter(i, made, h);
    return made;
}

// The numbers are those of one filling of one report: another report (or this one reset) finds
// them all dropped first.
CharArray SharedTexts::textReported(std::u16string_view chars, std::uint32_t h, LoadReport& report) {
    if (report.epoch() != reportEpoch_) {
        if (anyReported_)
            for (Slot& s : slots_) s.reported = 0;
        anyReported_ = false;
        reportEpoch_ = report.epoch();
    }
    std::size_t i = find(chars, h);
    if (!slots_[i].text.isNull()) {
        Slot& s = slots_[i];
        if (s.reported > 0) {
            report.addNumber(s.reported - 1);
        } else {
            s.reported = report.addText(chars, h) + 1;
            anyReported_ = true;
        }
        return s.text;
    }
    int number = report.addText(chars, h);
    CharArray made = CharArray::of(chars.data(), static_cast<int>(chars.size()));
    // Entering may move the slots (the table grows): the number goes in first. A closed table
    // takes no new text, and its free slot keeps no number.
    if (!closed_) {
        slots_[i].reported = number + 1;
        anyReported_ = true;
    }
    enter(i, made, h);
    return made;
}

CharArray SharedTexts::reported(std::u16string_view chars, std::uint32_t hash, LoadReport& report) {
    if (open) return open->textReported(chars, hash, report);
    report.add(chars, hash);
    return CharArray::of(chars.data(), static_cast<int>(chars.size()));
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
    anyReported_ = false;
}

}  // namespace stirpola

// app/model/shared_texts.cpp - the table of a load's distinct texts.
#include "app/model/shared_texts.h"

#include <sys/mman.h>

#include <new>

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

CharArray SharedTexts::of(const CharArray& line, int from) {
    if (open) return open->text(line, from);
    int n = line.length();
    if (from < 0) from = 0;
    return from >= n ? CharArray(0) : CharArray::of(line.data() + from, n - from);
}

template <class T>
T* SharedTexts::PageRoom<T>::allocate(std::size_t n) {
    void* p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(p);
}

template <class T>
void SharedTexts::PageRoom<T>::deallocate(T* p, std::size_t n) {
    ::munmap(p, n * sizeof(T));
}

template struct SharedTexts::PageRoom<CharArray>;
template struct SharedTexts::PageRoom<std::uint16_t>;

namespace {
// A slot's tag: the hash's high half (the low bits pick the slot), never 0.
std::uint16_t tagOf(std::uint32_t h) {
    auto t = static_cast<std::uint16_t>(h >> 16);
    return t ? t : 1;
}
}  // namespace

// A flat open-addressed table (linear probing, at most three quarters full): a text is found by
// its hash, then its characters.
CharArray SharedTexts::text(std::u16string_view chars) {
    if (slots_.empty()) {
        slots_.resize(4096);
        tags_.assign(4096, 0);
    }
    std::uint32_t h = text_scan::hashChars(chars);
    std::uint16_t tag = tagOf(h);
    std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; tags_[i] != 0; i = (i + 1) & mask) {
        if (tags_[i] != tag) continue;
        const CharArray& t = slots_[i];
        if (text_scan::sameChars(std::u16string_view(t.data(), static_cast<std::size_t>(t.length())), chars))
            return t;
    }
    CharArray made = CharArray::of(chars.data(), static_cast<int>(chars.size()));
    slots_[i] = made;
    tags_[i] = tag;
    if (++count_ * 4 > slots_.size() * 3) grow();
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

// The slot of a text depends on the low bits of its hash, which the tag does not keep: growing
// hashes each text again (a few times in a load, against a lookup for every text it makes).
void SharedTexts::grow() {
    auto old = std::move(slots_);
    tags_.assign(old.size() * 2, 0);
    slots_ = decltype(slots_)(old.size() * 2);
    std::size_t mask = slots_.size() - 1;
    for (CharArray& t : old) {
        if (t.isNull()) continue;
        std::uint32_t h = text_scan::hashChars(std::u16string_view(t.data(), static_cast<std::size_t>(t.length())));
        std::size_t i = h & mask;
        while (tags_[i] != 0) i = (i + 1) & mask;
        slots_[i] = std::move(t);
        tags_[i] = tagOf(h);
    }
}

void SharedTexts::clear() {
    decltype(slots_)().swap(slots_);
    decltype(tags_)().swap(tags_);
    count_ = 0;
}

}  // namespace stirpola

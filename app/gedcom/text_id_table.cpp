// app/gedcom/text_id_table.cpp - a hash table from texts to ids: short keys packed into its slots, the others kept in one pool.
#include "app/gedcom/text_id_table.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "platform/io/text_scan.h"

namespace stirpola {

namespace {

/// The six-bit code of each ASCII character a packed key may hold (1..63), 0 for the others.
constexpr std::array<std::uint8_t, 128> kCodes = [] {
    std::array<std::uint8_t, 128> c{};
    for (int i = 0; i < 10; ++i) c['0' + i] = static_cast<std::uint8_t>(1 + i);
    for (int i = 0; i < 26; ++i) c['A' + i] = static_cast<std::uint8_t>(11 + i);
    for (int i = 0; i < 26; ++i) c['a' + i] = static_cast<std::uint8_t>(37 + i);
    c['_'] = 63;
    return c;
}();

}  // namespace

std::uint64_t TextIdTable::pack(std::u16string_view key) {
    if (key.size() > kPackedChars) return kPooled;
    std::uint64_t w = 0;
    for (std::size_t k = 0; k < key.size(); ++k) {
        char16_t c = key[k];
        unsigned code = c < 128 ? kCodes[c] : 0;
        if (code == 0) return kPooled;
        w |= std::uint64_t{code} << (6 * k);
    }
    return w;
}

void TextIdTable::reserve(int n) {
    std::size_t want = 16;
    while (want * 3 < static_cast<std::size_t>(n < 0 ? 0 : n) * 4) want *= 2;
    if (want > slots_.size()) rehash(want);
}

// A packed key is its word: equal words, equal keys. A key that cannot be packed is only ever
// pooled, and is compared by its characters.
std::size_t TextIdTable::probe(std::u16string_view key, std::uint64_t packed, std::uint32_t h) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used()) return i;
        if (s.hash != h) continue;
        if (packed != kPooled ? s.key == packed
                              : (s.key & kPooled) && vexomir::text_scan::sameChars(keyOf(s), key))
            return i;
    }
}

const int* TextIdTable::find(std::u16string_view key) const {
    if (count_ == 0) return nullptr;
    const Slot& s = slots_[probe(key, pack(key), vexomir::text_scan::hashChars(key))];
    return s.used() ? &s.id : nullptr;
}

int TextIdTable::at(std::u16string_view key) const {
    const int* id = find(key);
    if (!id) throw std::out_of_range("TextIdTable::at: no such key");
    return *id;
}

int TextIdTable::findOrAdd(std::u16string_view key, int id) {
    if (slots_.empty()) rehash(16);
    std::uint32_t h = vexomir::text_scan::hashChars(key);
    std::uint64_t packed = pack(key);
    std::size_t i = probe(key, packed, h);
    if (slots_[i].used()) return slots_[i].id;
    addAt(i, key, packed, h, id);
    return id;
}

void TextIdTable::set(std::u16string_view key, int id) {
    if (slots_.empty()) rehash(16);
    std::uint32_t h = vexomir::text_scan::hashChars(key);
    std::uint64_t packed = pack(key);
    std::size_t i = probe(key, packed, h);
    if (slots_[i].used()) {
        slots_[i].id = id;
        return;
    }
    addAt(i, key, packed, h, id);
}

void TextIdTable::addAt(std::size_t i, std::u16string_view key, std::uint64_t packed, std::uint32_t h, int id) {
    Slot& s = slots_[i];
    if (packed == kPooled) {
        constexpr std::size_t kMost = std::numeric_limits<std::uint32_t>::max();
        if (key.size() >= (std::size_t{1} << 31) || pool_.size() + key.size() > kMost)
            throw std::length_error("TextIdTable: keys too long");
        packed = kPooled | (std::uint64_t{key.size()} << 32) | pool_.size();
        pool_.insert(pool_.end(), key.begin(), key.end());
    }
    s.key = packed;
    s.hash = h;
    s.id = id;
    // At most three quarters full: the runs of linear probing stay short, and the slots of a
    // large file's cross-references stay small enough to keep more of them in the caches.
    if (++count_ * std::size_t{4} > slots_.size() * 3) rehash(slots_.size() * 2);
}

void TextIdTable::rehash(std::size_t slots) {
    decltype(slots_) old;
    old.swap(slots_);
    slots_.assign(slots, Slot{});
    std::size_t mask = slots - 1;
    for (const Slot& s : old) {
        if (!s.used()) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].used()) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void TextIdTable::clear() {
    for (Slot& s : slots_) s = Slot{};
    pool_.clear();
    count_ = 0;
}

void TextIdTable::release() {
    decltype(slots_)().swap(slots_);
    std::vector<char16_t>().swap(pool_);
    count_ = 0;
}

}  // namespace stirpola

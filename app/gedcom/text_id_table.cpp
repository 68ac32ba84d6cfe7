// app/gedcom/text_id_table.cpp - a hash table from texts to ids that keeps all its keys in one pool.
#include "app/gedcom/text_id_table.h"

#include <stdexcept>

#include "platform/io/text_scan.h"

namespace stirpola {

void TextIdTable::reserve(int n) {
    std::size_t want = 16;
    while (want * 3 < static_cast<std::size_t>(n < 0 ? 0 : n) * 4) want *= 2;
    if (want > slots_.size()) rehash(want);
}

std::size_t TextIdTable::probe(std::u16string_view key, std::uint32_t h) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used() || (s.hash == h && vexomir::text_scan::sameChars(keyOf(s), key))) return i;
    }
}

const int* TextIdTable::find(std::u16string_view key) const {
    if (count_ == 0) return nullptr;
    const Slot& s = slots_[probe(key, vexomir::text_scan::hashChars(key))];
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
    std::size_t i = probe(key, h);
    if (slots_[i].used()) return slots_[i].id;
    addAt(i, key, h, id);
    return id;
}

void TextIdTable::set(std::u16string_view key, int id) {
    if (slots_.empty()) rehash(16);
    std::uint32_t h = vexomir::text_scan::hashChars(key);
    std::size_t i = probe(key, h);
    if (slots_[i].used()) {
        slots_[i].id = id;
        return;
    }
    addAt(i, key, h, id);
}

void TextIdTable::addAt(std::size_t i, std::u16string_view key, std::uint32_t h, int id) {
    Slot& s = slots_[i];
    s.from = static_cast<std::uint32_t>(pool_.size());
    s.length = static_cast<std::uint32_t>(key.size());
    s.hash = h;
    s.id = id;
    pool_.insert(pool_.end(), key.begin(), key.end());
    // At most three quarters full: the runs of linear probing stay short, and the slots of a
    // large file's cross-references stay small enough to keep more of them in the caches.
    if (++count_ * std::size_t{4} > slots_.size() * 3) rehash(slots_.size() * 2);
}

void TextIdTable::rehash(std::size_t slots) {
    std::vector<Slot> old;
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
    std::vector<Slot>().swap(slots_);
    std::vector<char16_t>().swap(pool_);
    count_ = 0;
}

}  // namespace stirpola

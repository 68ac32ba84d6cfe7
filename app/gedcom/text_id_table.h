// app/gedcom/text_id_table.h - a hash table from texts to ids: short keys packed into its slots, the others kept in one pool.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/model/page_room.h"

namespace stirpola {

/// The GEDCOM input's tables from a text (a cross-reference, a place key) to a record id. A key
/// is looked up as a view of the caller's characters and never kept as a heap block of its own:
/// the slots are a flat open-addressed array (linear probing, at most three quarters full) of the
/// key, its hash and its id. A key of at most kPackedChars letters, digits and underscores (the
/// cross-references of nearly every file: "I2184X429") is packed into its slot, six bits a
/// character, so a lookup compares it without reading anything but the slot; any other key is
/// copied into one pool of characters the table owns and its slot holds its place and length.
/// A lookup makes nothing. The hash runs over the whole key, however long. Keys of any length,
/// the empty one among them, are distinct by their characters. One thread at a time.
class TextIdTable {
public:
    TextIdTable() = default;

    /// Room for n keys without growing the slots.
    void reserve(int n);
    /// The id stored under key, or null when the key is not in the table. The pointer is valid
    /// until the next add or clear.
    const int* find(std::u16string_view key) const;
    /// The id stored under key; std::out_of_range when the key is not in the table.
    int at(std::u16string_view key) const;
    /// The id stored under key; when the key is not in the table, id is stored under it first.
    int findOrAdd(std::u16string_view key, int id);
    /// Stores id under key, replacing any id stored there before.
    void set(std::u16string_view key, int id);
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// Removes every key; the room stays.
    void clear();
    /// Removes every key and gives the room back.
    void release();
    /// The longest key packed into its slot.
    static constexpr std::size_t kPackedChars = 10;

private:
    /// A slot's key word: a packed key (bit 63 clear, character k in bits 6k..6k+5, 0 past the
    /// end), or a pooled key (bit 63 set, its length in bits 32..62, its place in the pool in
    /// bits 0..31).
    static constexpr std::uint64_t kPooled = std::uint64_t{1} << 63;
    /// The packed word of key, or kPooled when the key cannot be packed.
    static std::uint64_t pack(std::u16string_view key);

    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t hash = 0;  // 0 for a free slot (a key's hash is never 0)
        int id = 0;
        bool used() const { return hash != 0; }
    };

    std::u16string_view keyOf(const Slot& s) const {
        return {pool_.data() + static_cast<std::uint32_t>(s.key), static_cast<std::size_t>((s.key & ~kPooled) >> 32)};
    }
    /// The slot holding key (whose packed word is `packed`), or the empty slot where it would go.
    std::size_t probe(std::u16string_view key, std::uint64_t packed, std::uint32_t h) const;
    /// Stores key and id in the empty slot i, growing the slots when they pass three quarters full.
    void addAt(std::size_t i, std::u16string_view key, std::uint64_t packed, std::uint32_t h, int id);
    void rehash(std::size_t slots);

    std::vector<Slot, PageRoom<Slot>> slots_;
    std::vector<char16_t> pool_;
    int count_ = 0;
};

}  // namespace stirpola

// app/gedcom/text_id_table.h - a hash table from texts to ids that keeps all its keys in one pool.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace stirpola {

/// The GEDCOM input's tables from a text (a cross-reference, a place key) to a record id. A key
/// is looked up as a view of the caller's characters and copied only when it is added, into one
/// pool of characters the table owns; the slots are a flat open-addressed array (linear probing,
/// at most three quarters full) of the key's place in the pool, its length, its hash and its id. So an
/// added key costs its characters and a slot, never a heap block of its own, and a lookup makes
/// nothing. The hash runs over the whole key, however long. Keys of any length, the empty one
/// among them, are distinct by their characters. One thread at a time.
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

private:
    struct Slot {
        std::uint32_t from = 0;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
        int id = 0;
        bool used() const { return hash != 0; }
    };

    std::u16string_view keyOf(const Slot& s) const { return {pool_.data() + s.from, s.length}; }
    /// The slot holding key, or the empty slot where it would go.
    std::size_t probe(std::u16string_view key, std::uint32_t h) const;
    /// Stores key and id in the empty slot i, growing the slots when they pass half full.
    void addAt(std::size_t i, std::u16string_view key, std::uint32_t h, int id);
    void rehash(std::size_t slots);

    std::vector<Slot> slots_;
    std::vector<char16_t> pool_;
    int count_ = 0;
};

}  // namespace stirpola

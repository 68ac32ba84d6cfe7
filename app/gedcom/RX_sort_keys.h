// app/gedcom/RX_sort_keys.h - FoldedKeys, the sort keys of one record type while the GEDCOM export orders it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lang/lang_array.h"
#include "toolkit/util/BB_int_list.h"

namespace stirpola {

/// The sort keys of one record type while the GEDCOM export orders its records. Records of equal
/// keys keep their order, that of their ids: an import numbers the records in the order the file
/// gives them, so an export of an import of an export writes them in the same order again. That
/// needs an order of the keys that does not depend on the order they come in: keys are compared
/// with their accents folded (dropAccents) over their whole length, unit by unit, a shorter key
/// before a longer one it begins; keys equal but for accents tie, and a null key comes after every
/// other.
///
/// Each key is kept folded, packed after the one before it in blocks of a million bytes (no block
/// is copied to grow), each character in the bytes of its UTF-8 form (one byte for ASCII; a
/// surrogate half as a character of its own), which compare as the characters do: a byte string
/// orders before another exactly where its characters do. Nothing else of a key is kept. A key
/// equal to one kept before (after folding) is not kept again: its entry points at the earlier
/// one's bytes (a file that repeats its persons, as the generated million-person file does, holds
/// a third of a gigabyte of keys otherwise). The table that finds them gives up, and is dropped,
/// once 65,536 keys have found fewer than one in four of them kept before. The sort takes the keys
/// eight bytes at a time: the records are ordered by their first eight, then each run that ties
/// there by the next eight, and so on, so a comparison reads two numbers held in the entries, and a
/// key's bytes are read once for each eight of them that a run of other keys shares. Time is about
/// the number of keys times the length they share with others, whatever their order.
///
/// Owned by its user, used on one thread; the texts handed to add are not kept.
class FoldedKeys {
public:
    explicit FoldedKeys(int count);

    /// Adds the next record's key; a null array is the null key.
    void add(int id, const vexomir::CharArray& key);
    /// As add, with the key's characters; n < 0 for the null key.
    void add(int id, const char16_t* key, int n);
    int size() const { return static_cast<int>(entries_.size()); }

    /// Orders the records and writes their ids in key order into `ids` (which holds as many as were
    /// added). When `ranks` is given, it gets for each record in that order its key's place among
    /// the distinct keys (0, 1, 2, ...; equal keys, the same place; the null key last).
    void sortInto(vexomir::BB& ids, std::vector<int32_t>* ranks = nullptr);

private:
    struct Entry {
        uint64_t head;      // the key's current eight bytes, the first highest
        const uint8_t* at;  // its first byte, in a block
        int32_t id;
        int32_t length;  // in bytes; -1 for a null key
    };
    /// A block of bytes mapped from the system on its own, so that its memory goes back
    /// to the system when the keys are done: a million persons' keys are a third of a gigabyte,
    /// which the records by id and the writing that follow could not use again.
    class Mapped {
    public:
        explicit Mapped(size_t bytes);
        ~Mapped();
        Mapped(Mapped&& o) noexcept : at_(o.at_), bytes_(o.bytes_) { o.at_ = nullptr; }
        Mapped& operator=(Mapped&&) = delete;
        Mapped(const Mapped&) = delete;
        void* at() const { return at_; }

    private:
        void* at_;
        size_t bytes_;
    };
    struct Blocks {
        std::vector<Mapped> blocks;
        size_t used = 0, room = 0;
        /// Room for n more bytes, in the last block or a new one.
        uint8_t* take(size_t n);
    };
    static constexpr size_t kBlock = 1 << 20;  // bytes; a longer key gets a block of its own

    /// The bytes of an equal key kept before, or null (then the key's entry, entries_.size(), is
    /// remembered under `hash`).
    const uint8_t* keptBefore(const uint8_t* key, size_t len, uint32_t hash);
    void regrowKept();
    void orderRuns(std::vector<uint8_t>& tie);

    std::vector<Entry> entries_;
    Blocks bytes_;
    // The keys kept, by hash: each slot the hash and 1 + the entry index (0 empty).
    struct Kept {
        uint32_t hash;
        uint32_t entry;
    };
    std::vector<Kept> kept_;
    size_t keptCount_ = 0, looked_ = 0, found_ = 0;
    bool sharing_ = true;
};

}  // namespace stirpola

// app/tables/RR_text_table.h - hash table from char-array keys to char-array values.
#pragma once

#include <iostream>

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace stirpola {

/// Table from char-array keys to char-array values, on the shared chained-table body with the
/// slot-count list that holds 263. Keys and values are the caller's own arrays, held without a
/// copy: the caller must not change them afterwards. A miss answers null.
///
/// The hash is the weighted sum c1*1 + c2*2 + ... over every character, wrapping in 32 bits; a
/// key of more than 255 characters can hash negative, and its slot is then the hash's unsigned
/// remainder. put and remove match keys exactly; the lookups by slice and by counted buffer
/// accept a stored key that is longer than the query when its extra characters hash to
/// nothing (only U+0000 characters do).
/// Owned by its creator; one thread at a time. After dispose() every operation that reads a
/// slot fails with NullError.
class RR : public vexomir::Object {
public:
    /// 101 slots, load factor 0.75.
    RR() : RR(101, 0.75f) {}
    explicit RR(int requested) : RR(requested, 0.75f) {}
    RR(int requested, float loadfactor) : t_(vexomir::SlotCounts::with263, requested, loadfactor) {}

    const char* className() const override { return "RR"; }

    int capacity() const { return t_.capacity(); }
    int size() const { return t_.size(); }
    int slotCount() const { return t_.slotCount(); }

    /// Null for a null key.
    vexomir::CharArray get(const vexomir::String& key) const;
    /// The whole array; a null array fails with NullError.
    vexomir::CharArray get(const vexomir::CharArray& key) const;
    /// The key formed by the first n characters (a count of 0 or less is the empty key). A
    /// count beyond the array fails with IndexError.
    vexomir::CharArray get(const vexomir::CharArray& key, int n) const;
    /// The key held in the counted buffer (buf[0] characters in buf[1..]). A buffer of length 0
    /// or a count beyond the buffer fails with IndexError.
    vexomir::CharArray get3(const vexomir::CharArray& buf) const;

    /// False when key or value is null; otherwise stores the key's characters as a new array.
    bool put(const vexomir::String& key, const vexomir::CharArray& value);
    /// False (nothing changed) when key or value is null; otherwise replaces a present key's
    /// value or adds the key, and answers true.
    bool put(const vexomir::CharArray& key, const vexomir::CharArray& value);
    /// The key of these 1 to 7 characters; false when value is null.
    bool put(char16_t c1, const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, char16_t c3, const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6,
             const vexomir::CharArray& value);
    bool put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, char16_t c7,
             const vexomir::CharArray& value);

    /// Takes the entry with exactly this key out; an absent key changes nothing. A null key
    /// fails with NullError.
    void remove(const vexomir::CharArray& key);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// removeAll(), then drops the slot array; the table is not used afterwards.
    void dispose();

    /// "RR [slotcount=..,capacity=..,count=..,]"
    vexomir::String toString1() const;
    /// The statistics lines (slot hashes per slot when `all`).
    void profile(bool all, std::ostream& out = std::cout) const { t_.profile(out, all); }

    int freeCount() const { return t_.freeCount(); }
    int entriesMade() const { return t_.entriesMade(); }

private:
    struct Entry {
        int32_t hash = 0;
        vexomir::CharArray key;
        vexomir::CharArray value;
        Entry* next = nullptr;
        int32_t slotHash() const { return hash; }
    };
    bool store(int32_t hash, const vexomir::CharArray& key, const vexomir::CharArray& value);

    vexomir::ChainedTable<Entry> t_;
};

}  // namespace stirpola

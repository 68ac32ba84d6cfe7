// app/tables/RQ_tag_table.h - hash table from short tags (1 to 4 characters packed in an int) to ints.
#pragma once

#include <iostream>

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace stirpola {

/// Table from keys of one to four characters to int values, on the shared chained-table body
/// with the slot-count list that holds 263. A key is packed into one int (p = c1, then
/// p = p * 256 + c for each further character, wrapping): "NAME" packs to 0x4E414D45. The
/// packed int is both key and hash; entries hold no characters. A miss answers -1.
///
/// A character above 255 would add into the bits of the character before it, so that
/// different tags packed alike ("NALŅ" into "NAME"). The character-array forms therefore take
/// no such key: their lookups answer -1, put refuses it and remove ignores it. The int forms
/// take any packed value; a negative one (a first character of 128 or more in a four-character
/// key) lies in the slot of its unsigned remainder.
/// Owned by its creator; one thread at a time. After dispose() every operation that reads a
/// slot fails with NullError.
class RQ : public vexomir::Object {
    struct Entry;

public:
    /// 101 slots, load factor 0.75.
    RQ() : RQ(101, 0.75f) {}
    explicit RQ(int requested) : RQ(requested, 0.75f) {}
    RQ(int requested, float loadfactor) : t_(vexomir::SlotCounts::with263, requested, loadfactor) {}

    const char* className() const override { return "RQ"; }

    int capacity() const { return t_.capacity(); }
    int size() const { return t_.size(); }
    int slotCount() const { return t_.slotCount(); }

    /// The packed form of the first n characters (n 1 to 4), wrapping; no check of the characters.
    static int32_t pack(const char16_t* chars, int n);

    /// The whole array; a null array fails with NullError.
    int get(const vexomir::CharArray& key) const;
    /// The first len characters; -1 for len outside 1..4. A len beyond the array fails with
    /// IndexError.
    int get(const vexomir::CharArray& key, int len) const;
    /// The counted buffer's characters; -1 for a count outside 1..4 (nothing more is read).
    /// A buffer of length 0, or a count beyond the buffer, fails with IndexError.
    int get3(const vexomir::CharArray& buf) const;
    /// The value stored for the packed key, or -1.
    int get(int32_t packed) const;

    /// False (nothing changed) for a negative value, a null key or a character above 255; a key
    /// length outside 1..4 fails with RuntimeError("Key invalid length (must be 1-4)").
    bool put(const vexomir::CharArray& key, int value);
    /// Stores any value (-1 included, which a lookup cannot tell from a miss). Always true.
    bool put(int32_t packed, int value);
    /// A present key's value grows by one; an absent key is added with 1.
    void updateCount(int32_t packed);

    /// Fails on a key length outside 1..4 like put; a null key fails with NullError.
    void remove(const vexomir::CharArray& key);
    void remove(int32_t packed);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// removeAll(), then drops the slot array; the table is not used afterwards.
    void dispose();

    /// Cursor over the packed keys: slots ascending, each chain from its first entry. It must
    /// not outlive the table, and the table must not change while it is used.
    class Iterator {
    public:
        explicit Iterator(const RQ& table) : c_(table.t_.cursor()) {}
        bool hasNext() const { return c_.hasNext(); }
        /// The current packed key, or -1 once ended; then steps on.
        int32_t next();

    private:
        vexomir::ChainedTable<Entry>::Cursor c_;
    };
    Iterator getIterator() const { return Iterator(*this); }

    /// "RQ [slotcount=..,capacity=..,count=..,]"
    vexomir::String toString1() const;
    /// The statistics lines (packed keys per slot when `all`).
    void profile(bool all, std::ostream& out = std::cout) const { t_.profile(out, all); }

    int freeCount() const { return t_.freeCount(); }
    int entriesMade() const { return t_.entriesMade(); }

private:
    struct Entry {
        int32_t hash = 0;  // the packed key
        int32_t value = 0;
        Entry* next = nullptr;
        int32_t slotHash() const { return hash; }
    };
    Entry* add(int32_t packed, int value);

    vexomir::ChainedTable<Entry> t_;
};

}  // namespace stirpola

// toolkit/util/AW_int_text_table.h - hash table from int keys (record ids) to char arrays.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace vexomir {

/// Table from non-negative int keys to char arrays, on the shared chained-table body with the
/// slot-count list that holds 264. The key is its own hash. Values are the caller's arrays,
/// held and handed back without a copy; a value may be null.
/// Owned by the operation that made it; one thread at a time.
/// A negative key lies in no slot: put, get and remove fail with IndexError for it (carrying
/// the key's signed remainder). After dispose() every operation fails with NullError.
class AW : public Object {
public:
    /// 101 slots, load factor 0.75.
    AW() : AW(101, 0.75f) {}
    explicit AW(int requested) : AW(requested, 0.75f) {}
    AW(int requested, float loadfactor) : t_(SlotCounts::with264, requested, loadfactor) {}

    const char* className() const override { return "AW"; }

    /// The stored array itself (null when null was stored); a miss gives a new empty array,
    /// a different one on each call.
    CharArray get(int key) const;
    /// Stores the value under the key, replacing a present key's value. Always true.
    bool put(int key, const CharArray& value);
    /// Removes the key's entry, if any; its entry goes on the free list for reuse.
    void remove(int key);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// removeAll(), then drops the slot array; the table is not used afterwards.
    void dispose();

    int size() const { return t_.size(); }
    int capacity() const { return t_.capacity(); }
    int slotCount() const { return t_.slotCount(); }

    /// The keys of slot i's chain in chain order (for diagnostics and tests).
    IntArray chainKeys(int slot) const;
    /// Entries on the free list.
    int freeCount() const { return t_.freeCount(); }
    /// Entries ever made.
    int entriesMade() const { return t_.entriesMade(); }

private:
    struct Entry {
        int32_t hash = 0;  // the key
        CharArray value;
        Entry* next = nullptr;
        int32_t slotHash() const { return hash; }
    };
    void checkKey(int key) const;

    ChainedTable<Entry> t_;
};

}  // namespace vexomir

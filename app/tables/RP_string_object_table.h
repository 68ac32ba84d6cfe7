// app/tables/RP_string_object_table.h - hash table from strings to object references.
#pragma once

#include <iostream>

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace stirpola {

/// Table from text keys to object references, on the shared chained-table body with the
/// slot-count list that holds 263. The hash is the string's hash code, complemented when
/// negative (so never negative); keys match when hashes and characters are equal. Values are
/// held as owning references until removed. A miss answers null. No iterator.
/// Owned by its creator; one thread at a time. After dispose() every operation that reads a
/// slot fails with NullError.
class RP : public vexomir::Object {
public:
    /// 101 slots, load factor 0.75.
    RP() : RP(101, 0.75f) {}
    explicit RP(int requested) : RP(requested, 0.75f) {}
    RP(int requested, float loadfactor) : t_(vexomir::SlotCounts::with263, requested, loadfactor) {}

    const char* className() const override { return "RP"; }

    int capacity() const { return t_.capacity(); }
    int size() const { return t_.size(); }
    int slotCount() const { return t_.slotCount(); }

    /// The hash of a key: its hash code, or the complement of a negative one.
    static int32_t keyHash(const vexomir::String& key);

    /// Null for a null key or a miss.
    vexomir::Ref<vexomir::Object> get(const vexomir::String& key) const;
    /// False (nothing changed) for a null key or value; otherwise replaces a present key's
    /// value or adds the key, and answers true.
    bool put(const vexomir::String& key, const vexomir::Ref<vexomir::Object>& value);
    /// Takes the key's entry out and releases its key and value; an absent key does nothing.
    /// A null key fails with NullError.
    void remove(const vexomir::String& key);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// Drops the slot array without emptying the table first; the table is not used afterwards.
    void dispose() { t_.dropSlots(); }

    /// "RP [slotcount=..,capacity=..,count=..,]"
    vexomir::String toString1() const;
    /// The statistics lines (hashes per slot when `all`).
    void profile(bool all, std::ostream& out = std::cout) const { t_.profile(out, all); }

    int freeCount() const { return t_.freeCount(); }
    int entriesMade() const { return t_.entriesMade(); }

private:
    struct Entry {
        int32_t hash = 0;
        vexomir::String key;
        vexomir::Ref<vexomir::Object> value;
        Entry* next = nullptr;
        int32_t slotHash() const { return hash; }
    };

    vexomir::ChainedTable<Entry> t_;
};

}  // namespace stirpola

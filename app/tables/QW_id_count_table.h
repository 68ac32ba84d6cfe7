// app/tables/QW_id_count_table.h - hash table counting int keys (record ids) with a first and a latest reference.
#pragma once

#include <iostream>

#include "platform/lang/lang_object.h"
#include "toolkit/util/chained_table.h"

namespace stirpola {

/// Counts occurrences of int keys, on the shared chained-table body with the slot-count list
/// that holds 263. For each key it holds how often the key was counted, the reference given
/// when it was first counted and the one given when it was last counted. Keys enter only by
/// counting. The key is its own hash; a negative key lies in the slot of its unsigned
/// remainder (the reports count record ids, which are positive).
/// Owned by its creator; one thread at a time. After dispose() every operation that reads a
/// slot fails with NullError.
class QW : public vexomir::Object {
public:
    /// One counted key. Callers read its fields and change none. A pointer from get() or the
    /// iterator stays readable for the table's life, but removal and reuse change its fields.
    struct Entry {
        int32_t key = 0;
        int32_t value = 0;  // the count; -1 while on the free list
        int32_t ref1 = 0;   // reference of the first count; -1 on the free list
        int32_t ref2 = 0;   // reference of the latest count; -1 on the free list
        Entry* next = nullptr;
        int32_t slotHash() const { return key; }
    };

    /// 101 slots, load factor 0.75.
    QW() : QW(101, 0.75f) {}
    explicit QW(int requested) : QW(requested, 0.75f) {}
    QW(int requested, float loadfactor) : t_(vexomir::SlotCounts::with263, requested, loadfactor) {}

    const char* className() const override { return "QW"; }

    int capacity() const { return t_.capacity(); }
    int size() const { return t_.size(); }
    int slotCount() const { return t_.slotCount(); }

    /// The entry held for the key, or null.
    const Entry* get(int32_t key) const;
    /// A present key's count grows by one and its latest reference becomes ref; an absent key
    /// is added with count 1 and both references ref.
    void updateCount(int32_t key, int32_t ref);
    /// Takes the key's entry out (count and references become -1); an absent key does nothing.
    void remove(int32_t key);
    /// Moves every entry to the free list; the slot count stays.
    void removeAll();
    /// removeAll(), then drops the slot array; the table is not used afterwards.
    void dispose();

    /// A new array of every key once, ascending.
    vexomir::IntArray keysToSortedIntArray() const;

    /// Cursor over the entries: slots ascending, each chain from its first entry. It must not
    /// outlive the table, and the table must not change while it is used.
    class Iterator {
    public:
        explicit Iterator(const QW& table) : c_(table.t_.cursor()) {}
        bool hasNext() const { return c_.hasNext(); }
        /// The current entry, or null once ended; then steps on.
        const Entry* next() { return c_.take(); }

    private:
        vexomir::ChainedTable<Entry>::Cursor c_;
    };
    Iterator getIterator() const { return Iterator(*this); }

    /// "QW [slotcount=..,capacity=..,count=..,]"
    vexomir::String toString1() const;
    /// The statistics lines (keys per slot when `all`).
    void profile(bool all, std::ostream& out = std::cout) const { t_.profile(out, all); }

    int freeCount() const { return t_.freeCount(); }
    int entriesMade() const { return t_.entriesMade(); }

private:
    vexomir::ChainedTable<Entry> t_;
};

}  // namespace stirpola

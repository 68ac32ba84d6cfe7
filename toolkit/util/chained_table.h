// toolkit/util/chained_table.h - the chained hash table core shared by the keyed tables.
#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_rules.h"

namespace vexomir {

/// The fixed lists of 96 slot counts. The toolkit's int-keyed table and the char-array
/// table use the list whose entry 53 is 264; the other tables of the program use the list
/// whose entry 53 is the prime 263. Neither holds 157.
struct SlotCounts {
    static const int with264[96];
    static const int with263[96];
};

/// The first entry of `list` that is at least n; past the last entry n itself made odd
/// (n when odd, n + 1 when even). Any n of 3 or less gives 3.
int nextSlotCount(const int (&list)[96], int n);

/// The load factor brought into 0.1 .. 0.9 (single precision).
float clampLoadFactor(float lf);

/// The growth threshold: slotcount times loadfactor in single precision, truncated.
int slotCapacity(int slotcount, float loadfactor);

/// The body every keyed table is built on: a slot array of singly linked chains, a free list
/// of removed entries reused last-in-first-out, slot counts from a fixed list, and growth by a
/// factor falling from 2 (below 5003 slots) to 1.5 (below 50021) to 1.125.
///
/// The owning table supplies its key rules: how a key hashes, when a stored key matches, and
/// what a freed entry keeps. `Entry` must have a member `Entry* next` and a member function
/// `int32_t slotHash() const` (the int whose remainder selects the slot). Every table of the
/// family links the same way:
///  - a new entry is appended at the END of its slot's chain, in the slot array as it stands
///    after any growth the new entry caused;
///  - growth visits the old slots from the last down to the first, each chain from its first
///    entry, and pushes every entry on the FRONT of its new chain (so entries of one old chain
///    that meet again stand reversed);
///  - a new entry is needed -> the free list's head is reused when there is one (never a
///    growth then); otherwise the table grows first when count > capacity.
/// The slot of a hash is its unsigned remainder, so a negative hash can never index outside
/// the slot array; for hashes that are not negative that is the plain remainder.
///
/// Entries live in a pool owned by the table and keep their addresses for the table's life:
/// an entry pointer handed out stays readable until the table is destroyed, but its contents
/// change when the entry is removed and reused. One thread at a time; no locking.
/// After dropSlots() every operation that reads a slot fails with NullError.
template <class Entry>
class ChainedTable {
public:
    ChainedTable(const int (&list)[96], int requested, float loadfactor)
        : list_(list), slotcount_(nextSlotCount(list, requested)), loadfactor_(clampLoadFactor(loadfactor)) {
        slots_ = Array<Entry*>(slotcount_);
        capacity_ = slotCapacity(slotcount_, loadfactor_);
    }
    ChainedTable(const ChainedTable&) = delete;
    ChainedTable& operator=(const ChainedTable&) = delete;

    int capacity() const { return capacity_; }
    int size() const { return count_; }
    int slotCount() const { return slotcount_; }
    float loadFactor() const { return loadfactor_; }

    int slotOf(int32_t hash) const {
        return static_cast<int>(static_cast<uint32_t>(hash) % static_cast<uint32_t>(slotcount_));
    }
    /// First entry of slot i's chain, or null. NullError once the slots were dropped.
    Entry* head(int i) const { return slots_[i]; }

    /// The first entry of the hash's chain with this slot hash for which match(entry) holds.
    template <class Match>
    Entry* find(int32_t hash, Match&& match) const {
        for (Entry* e = slots_[slotOf(hash)]; e; e = e->next)
            if (e->slotHash() == hash && match(*e)) return e;
        return nullptr;
    }

    /// An entry for a new key, not yet linked: the free list's head, or a new entry made after
    /// growing the table when count > capacity. The caller fills it and calls link().
    Entry* takeEntry() {
        if (empty_) {
            Entry* e = empty_;
            empty_ = e->next;
            e->next = nullptr;
            return e;
        }
        if (count_ > capacity_) grow();
        pool_.emplace_back();
        return &pool_.back();
    }
    /// Appends a filled entry at the end of its slot's chain; count grows by one.
    void link(Entry* e) {
        e->next = nullptr;
        int s = slotOf(e->slotHash());
        Entry* p = slots_[s];
        if (!p) {
            slots_[s] = e;
        } else {
            while (p->next) p = p->next;
            p->next = e;
        }
        ++count_;
    }
    /// Unlinks the first entry of the hash's chain that matches, calls release(entry) and
    /// pushes it on the free list. False when none matched.
    template <class Match, class Release>
    bool unlinkFirst(int32_t hash, Match&& match, Release&& release) {
        int s = slotOf(hash);
        Entry* prev = nullptr;
        for (Entry* e = slots_[s]; e; prev = e, e = e->next) {
            if (e->slotHash() != hash || !match(*e)) continue;
            if (prev)
                prev->next = e->next;
            else
                slots_[s] = e->next;
            --count_;
            release(*e);
            e->next = empty_;
            empty_ = e;
            return true;
        }
        return false;
    }
    /// Moves every entry to the free list, slots first to last and each chain in order,
    /// calling release(entry) on each; every slot is emptied and count becomes 0.
    template <class Release>
    void unlinkAll(Release&& release) {
        for (int i = 0; i < slotcount_; ++i) {
            Entry* e = slots_[i];
            while (e) {
                Entry* n = e->next;
                release(*e);
                e->next = empty_;
                empty_ = e;
                e = n;
            }
            slots_[i] = nullptr;
        }
        count_ = 0;
    }
    /// Drops the slot array; slotcount, capacity and the free list stay as they were.
    void dropSlots() { slots_ = Array<Entry*>(); }

    /// Entries on the free list.
    int freeCount() const {
        int n = 0;
        for (Entry* e = empty_; e; e = e->next) ++n;
        return n;
    }
    /// Entries ever made (live and free).
    int entriesMade() const { return static_cast<int>(pool_.size()); }
    /// The free list's head (the entry the next new key reuses), or null.
    const Entry* freeHead() const { return empty_; }

    /// "<name> [slotcount=..,capacity=..,count=..,]"
    std::string summary(const char* name) const;
    /// The statistics lines of the tables, written to `out`.
    void profile(std::ostream& out, bool all) const;

    /// A cursor over the live entries: slots in ascending order, each chain from its head.
    /// Reads the slot array each time it moves to another slot; it must not outlive the table,
    /// and the table must not change while it is used.
    class Cursor {
    public:
        explicit Cursor(const ChainedTable* t) : t_(t) { positionToNext(); }
        bool hasNext() const { return e_ != nullptr; }
        /// The current entry (null when ended); then steps on.
        Entry* take() {
            Entry* r = e_;
            if (r) {
                e_ = r->next;
                if (!e_) positionToNext();
            }
            return r;
        }
        int slotIndex() const { return ind_; }

    private:
        void positionToNext() {
            for (int i = ind_ + 1; i < t_->slotCount(); ++i) {
                ind_ = i;
                if (Entry* h = t_->head(i)) {
                    e_ = h;
                    return;
                }
            }
            e_ = nullptr;
        }
        const ChainedTable* t_;
        Entry* e_ = nullptr;
        int ind_ = -1;
    };
    Cursor cursor() const { return Cursor(this); }

private:
    void grow() {
        int want;
        if (slotcount_ < 5003)
            want = slotcount_ * 2;
        else if (slotcount_ < 50021)
            want = slotcount_ + slotcount_ / 2;
        else
            want = slotcount_ + slotcount_ / 8;
        Array<Entry*> old = slots_;
        const int oldcount = slotcount_;
        slotcount_ = nextSlotCount(list_, want);
        slots_ = Array<Entry*>(slotcount_);
        capacity_ = slotCapacity(slotcount_, loadfactor_);
        for (int i = oldcount - 1; i >= 0; --i) {
            Entry* e = old[i];
            while (e) {
                Entry* n = e->next;
                int s = slotOf(e->slotHash());
                e->next = slots_[s];
                slots_[s] = e;
                e = n;
            }
        }
    }

    const int (&list_)[96];
    Array<Entry*> slots_;
    int slotcount_;
    int count_ = 0;
    int capacity_ = 0;
    float loadfactor_;
    Entry* empty_ = nullptr;
    std::deque<Entry> pool_;  // stable addresses; entries are never given back
};

template <class Entry>
std::string ChainedTable<Entry>::summary(const char* name) const {
    return std::string(name) + " [slotcount=" + std::to_string(slotcount_) + ",capacity=" + std::to_string(capacity_) +
           ",count=" + std::to_string(count_) + ",]";
}

template <class Entry>
void ChainedTable<Entry>::profile(std::ostream& out, bool all) const {
    const char* rule = "--------------------------------------------";
    out << rule << '\n';
    out << "Slots=" << slotcount_ << " Capacity=" << capacity_ << " Contents=" << count_ << '\n';
    out << "Maximum Load Factor=" << lang::toStdString(loadfactor_)
        << " Actual Load Factor=" << lang::toStdString(static_cast<float>(count_) / static_cast<float>(slotcount_)) << '\n';
    int found = 0, occupied = 0, deepest = 0;
    for (int i = 0; i < slotcount_; ++i) {
        Entry* e = slots_[i];
        if (e) ++occupied;
        int depth = 0;
        for (; e; e = e->next) {
            if (all) out << e->slotHash() << ' ';
            ++depth;
        }
        if (all && depth == 0) out << "null";
        if (all) out << '\n';
        found += depth;
        if (depth > deepest) deepest = depth;
    }
    out << "Counted Contents=" << found << '\n';
    out << "Occupied slots=" << occupied << '\n';
    out << "Maximum sublist depth=" << deepest
        << " Average sublist depth=" << lang::toStdString(static_cast<float>(found) / static_cast<float>(slotcount_)) << ':'
        << lang::toStdString(static_cast<float>(found) / static_cast<float>(occupied)) << '\n';
    out << "Empty list size=" << freeCount() << '\n';
    out << rule << '\n';
}

}  // namespace vexomir

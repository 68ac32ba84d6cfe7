// app/model/PL_store_queries.cpp - store iterators, id arrays, kinship queries and diagnostic dumps.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/model/PL_record_store.h"
#include "platform/lang/lang_rules.h"

namespace stirpola {

using vexomir::IntArray;

// Walks and reports on the store's hashed entries. Bucket chains linked by next carry the whole
// store, while a second chain linked by fwd, starting at a head entry, carries the entries of one
// record type. The bucket iterator finds its first entry on construction, so next() hands out the
// current record and then moves on. The id arrays are filled from the same two chains, and the
// sorted forms pass through sortInts. The kinship queries instead follow record ids from person to
// parentage link to couple to partners. The dumps print the counters beside a fresh count of the
// chains.
PL::Iterator::Iterator(const PL& pl) : pl_(pl), changes_(pl.changes_) {
    seek();
}

namespace {
// How many buckets ahead of the walk the entries, and then their records, are asked for: the
// entries lie in memory in insertion order, not in the walk's, so without this every step waits
// for two cache misses.
constexpr int kEntryAhead = 16;
// Must stay below kEntryAhead: reading the record pointer touches the entry itself, which was
// asked for eight buckets earlier and should have arrived by then.
constexpr int kRecordAhead = 8;
}  // namespace

// Moves to the first entry of the next non-empty bucket and leaves ind_ there, so a later call
// resumes behind it. A null e_ means the walk is over.
void PL::Iterator::seek() {
    const int n = pl_.slotcount_ < static_cast<int>(pl_.slots_.size()) ? pl_.slotcount_
                                                                       : static_cast<int>(pl_.slots_.size());
    const uint32_t* slots = pl_.slots_.data();
    while (++ind_ < n) {
        // A bucket holds an entry number, with 0 for an empty bucket.
        if (uint32_t e = slots[ind_]) {
            e_ = pl_.at(e);
            if (ind_ + kEntryAhead < n)
                if (uint32_t f = slots[ind_ + kEntryAhead]) __builtin_prefetch(pl_.at(f));
            if (ind_ + kRecordAhead < n)
                if (uint32_t f = slots[ind_ + kRecordAhead]) __builtin_prefetch(pl_.at(f)->value.get());
            return;
        }
    }
    e_ = nullptr;
}

Ref<PA> PL::Iterator::next() {
    if (!e_) return nullptr;
    Ref<PA> r = e_->value;
    index_++;
    e_ = pl_.ptr(e_->next);
    // Every record has been handed out when the store is as it was: the buckets left are empty.
    if (!e_ && !(index_ + 1 == pl_.count_ && changes_ == pl_.changes_)) seek();
    return r;
}

PL::IndexIterator::IndexIterator(const PL& pl, char16_t type) : pl_(pl), index1_(typeIndex(type)) {
    // The head entry only anchors the list, so the walk begins at its fwd link. A negative index
    // means the type has no list.
    if (index1_ >= 0) e_ = pl.ptr(pl.head(index1_)->fwd);
}

Ref<PA> PL::IndexIterator::next() {
    if (!e_) return nullptr;
    Ref<PA> r = e_->value;
    e_ = pl_.ptr(e_->fwd);
    index2_++;
    return r;
}

// Hands out a bare pointer without taking a Ref, so it is good only while something else, such as
// the store's entry, keeps the record alive.
PA* PL::peek(int id) const {
    A* e = find(id);
    return e ? e->value.get() : nullptr;
}

// The head entry's hash field holds the length of the type's list instead of an id, so nothing is
// counted here.
int PL::sizeForIndex(char16_t type) const {
    int t = typeIndex(type);
    return t < 0 ? 0 : head(t)->hash;
}

void PL::sortInts(IntArray& a) {
    int n = a.length();
    // In-place ascending heap sort.
    auto sift = [&](int root, int end) {
        while (true) {
            int child = 2 * root + 1;
            if (child >= end) return;
            // The larger child must be the one that rises; otherwise it would end up below a
            // smaller sibling and break the heap.
            if (child + 1 < end && a[child + 1] > a[child]) child++;
            if (a[root] >= a[child]) return;
            std::swap(a[root], a[child]);
            root = child;
        }
    };
    // Starts at the last node that has a child: with n = 5 that is index 1, since 2 to 4 are
    // leaves.
    for (int i = n / 2 - 1; i >= 0; i--) sift(i, n);
    // The largest remaining value goes to the end and drops out of the heap. For 3,1,2 the steps
    // are 2,1,3 and then 1,2,3.
    for (int end = n - 1; end > 0; end--) {
        std::swap(a[0], a[end]);
        sift(0, end);
    }
}

// Fills from the back, so the ids come out in reverse walk order. count_ must equal the number of
// chained entries for the array to be filled exactly.
IntArray PL::keysToIntArray() const {
    IntArray out(count_);
    int k = count_;
    for (int b = 0; b < static_cast<int>(slots_.size()); b++)
        for (A* e = ptr(slots_[b]); e; e = ptr(e->next)) out[--k] = e->hash;
    return out;
}

IntArray PL::keysToSortedIntArray() const {
    IntArray a = keysToIntArray();
    sortInts(a);
    return a;
}

namespace {
// One more than the highest id, so that id has its own index: a ceiling of 7 gives 8 places. A
// negative ceiling still gives one place.
int orderedLength(const vexomir::BU& ids) { return std::max(ids.getCeiling(), 0) + 1; }
}  // namespace

// Puts each id at its own index and leaves -1 in the gaps: ids 2 and 5 with ceiling 5 give
// -1,-1,2,-1,-1,5.
IntArray PL::keysToOrderedIntArray() const {
    IntArray out(orderedLength(idlist_));
    out.fill(-1);
    for (int b = 0; b < static_cast<int>(slots_.size()); b++)
        for (A* e = ptr(slots_[b]); e; e = ptr(e->next))
            if (e->hash < out.length()) out[e->hash] = e->hash;
    return out;
}

IntArray PL::indexKeysToIntArray(char16_t type) const {
    int t = typeIndex(type);
    if (t < 0) return IntArray(0);
    IntArray out(head(t)->hash);
    int k = out.length();
    // The k > 0 test keeps the writes inside the array should the chain be longer than the count
    // in the head.
    for (A* e = ptr(head(t)->fwd); e && k > 0; e = ptr(e->fwd)) out[--k] = e->hash;
    return out;
}

IntArray PL::indexKeysToSortedIntArray(char16_t type) const {
    IntArray a = indexKeysToIntArray(type);
    sortInts(a);
    return a;
}

// Sized by the whole store's ids, not the type's, so arrays for different types line up index by
// index. An unknown type gives only -1.
IntArray PL::indexKeysToOrderedIntArray(char16_t type) const {
    IntArray out(orderedLength(idlist_));
    out.fill(-1);
    int t = typeIndex(type);
    if (t < 0) return out;
    for (A* e = ptr(head(t)->fwd); e; e = ptr(e->fwd))
        if (e->hash < out.length()) out[e->hash] = e->hash;
    return out;
}

// ---------------------------------------------------------------- kinship

int PL::isAncestorOf(int depth, int anc, int person) const {
    std::vector<int> seen;
    return ancestor(depth, anc, person, seen);
}

// Climbs depth first and returns the starting depth plus the generations climbed, or -1: from
// depth 0 a parent gives 1 and a grandparent 2. The number belongs to the first path found, which
// need not be the shortest. The list of seen persons is shared by the whole query.
int PL::ancestor(int depth, int anc, int person, std::vector<int>& seen) const {
    Ref<PA> p = get(person);
    Ref<PA> a = get(anc);
    if (!p || !a) return -1;
    // A person already climbed through in this query has nothing new to give: looping data
    // (someone among their own ancestors) ends here, and pedigree collapse is walked once.
    if (std::find(seen.begin(), seen.end(), person) != seen.end()) return -1;
    seen.push_back(person);
    const BB* parentages = p->idsIn(rec::person::slot::PARENTAGES);
    if (!parentages || parentages->size() == 0) return -1;
    for (int i = 0; i < parentages->size(); i++) {
        Ref<PA> f = get(parentages->get(i));
        if (!f) continue;
        Ref<PA> c = get(f->fwdiid);
        // The partner slots can be read only if the record has them; a shorter one is passed over
        // and the next parentage tried.
        if (!c || c->slotCount() < 3) continue;
        int p1 = c->objIntValue(rec::couple::slot::MALE_PARTNER);
        int p2 = c->objIntValue(rec::couple::slot::FEMALE_PARTNER);
        if (p1 == 0 && p2 == 0) return -1;
        // Both partners are compared before either line is climbed, so a direct parent is found
        // without recursion.
        if (p1 == anc || p2 == anc) return depth + 1;
        int r = ancestor(depth + 1, anc, p1, seen);
        if (r < 0) r = ancestor(depth + 1, anc, p2, seen);
        if (r >= 0) return r;
    }
    return -1;
}

// The answer says what b is to a. The tests run in a fixed order and the first match wins, so a
// partner who is also an ancestor is reported as Partner.
PL::Kinship PL::kinshipOf(int a, int b) const {
    if (a == b) return Kinship::Same;
    Ref<PA> pa = get(a);
    Ref<PA> pb = get(b);
    if (!pa || !pb) return Kinship::None;
    if (const BB* parentages = pa->idsIn(rec::person::slot::PARENTAGES)) {
        for (int i = 0; i < parentages->size(); i++) {
            int own = parentages->get(i);
            Ref<PA> f = get(own);
            if (!f) continue;
            Ref<PA> c = get(f->fwdiid);
            if (!c || c->slotCount() < 5) continue;
            const BB* kids = c->idsIn(rec::couple::slot::CHILDREN);
            for (int j = 0; kids && j < kids->size(); j++) {
                Ref<PA> g = get(kids->get(j));
                // The couple's list also holds the link that led here from a, which must not count
                // as a sibling.
                if (!g || g == f) continue;
                if (g->refby->size() == 0) continue;
                // A child link does not name its person, so the person is found backwards through
                // the first record that refers to the link.
                Ref<PA> child = get(g->refby->get0());
                if (child && child->iid == b) return Kinship::Sibling;
            }
        }
    }
    if (const BB* couples = pa->idsIn(rec::person::slot::COUPLES)) {
        for (int i = 0; i < couples->size(); i++) {
            Ref<PA> c = get(couples->get(i));
            if (!c || c->slotCount() < 3) continue;
            int p1 = c->objIntValue(rec::couple::slot::MALE_PARTNER);
            int p2 = c->objIntValue(rec::couple::slot::FEMALE_PARTNER);
            if ((p1 == a && p2 == b) || (p2 == a && p1 == b)) return Kinship::Partner;
        }
    }
    // If a is an ancestor of b, then b is a's descendant, hence the seemingly swapped names here
    // and in the next test.
    if (isAncestorOf(0, a, b) >= 0) return Kinship::Descendant;
    if (isAncestorOf(0, b, a) >= 0) return Kinship::Ancestor;
    return Kinship::None;
}

// ---------------------------------------------------------------- diagnostics

void PL::profile(bool verbose) const {
    using vexomir::lang::toStdString;
    std::cout << "Slots=" << slotcount_ << " Capacity=" << capacity_ << " Contents=" << count_ << "\n";
    std::cout << "Maximum Load Factor=" << toStdString(LOADFACTOR)
              << " Actual Load Factor=" << toStdString(static_cast<float>(count_) / static_cast<float>(slotcount_))
              << "\n";
    int total = 0, occupied = 0, longest = 0;
    for (int b = 0; b < static_cast<int>(slots_.size()); b++) {
        int len = 0;
        std::string line;
        for (A* e = ptr(slots_[b]); e; e = ptr(e->next)) {
            len++;
            line += std::to_string(e->hash) + " ";
        }
        total += len;
        if (len > 0) occupied++;
        longest = std::max(longest, len);
        if (verbose) std::cout << (len == 0 ? std::string("null") : line) << "\n";
    }
    std::cout << "Counted Contents=" << total << "\n";
    std::cout << "Occupied slots=" << occupied << "\n";
    // The first average is over every bucket, the second over occupied ones: 6 entries in 8
    // buckets, 3 of them occupied, give 0.75 and 2.
    std::cout << "Maximum sublist depth=" << longest
              << " Average sublist depth=" << toStdString(static_cast<float>(total) / static_cast<float>(slotcount_))
              << ":" << toStdString(static_cast<float>(total) / static_cast<float>(occupied)) << "\n";
    int free = 0;
    // Free entries are chained through the same next field as the buckets, so an entry cannot be
    // on both chains at once.
    for (A* e = ptr(empty_); e; e = ptr(e->next)) free++;
    std::cout << "Empty list size=" << free << std::endl;
}

String PL::toString1() const {
    std::string s = std::string(className()) + " [slotcount=" + std::to_string(slotcount_) +
                    ",capacity=" + std::to_string(capacity_) + ",count=" + std::to_string(count_) + ",";
    // Sorting makes the id part of the text independent of bucket order.
    IntArray ids = keysToSortedIntArray();
    for (int i = 0; i < ids.length(); i++) {
        if (i > 0) s += ",";
        s += std::to_string(ids[i]);
    }
    s += "]";
    return String(s);
}

}  // namespace stirpola

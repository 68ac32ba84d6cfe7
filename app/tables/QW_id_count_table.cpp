// app/tables/QW_id_count_table.cpp - int-keyed counting table and its sorted key array.
#include "app/tables/QW_id_count_table.h"

#include "toolkit/util/heap_sort.h"

namespace stirpola {

using namespace vexomir;

namespace {
// The key serves as its own hash, so a hash match already identifies the entry and nothing is left
// to compare.
constexpr auto anyEntry = [](const QW::Entry&) { return true; };
void release(QW::Entry& e) { e.value = e.ref1 = e.ref2 = -1; }
}  // namespace

const QW::Entry* QW::get(int32_t key) const { return t_.find(key, anyEntry); }

void QW::updateCount(int32_t key, int32_t ref) {
    if (Entry* e = t_.find(key, anyEntry)) {
        // Adding as unsigned avoids signed overflow: a count of 2147483647 wraps to -2147483648.
        // ref1 is left alone, as it belongs to the first count.
        e->value = static_cast<int32_t>(static_cast<uint32_t>(e->value) + 1u);
        e->ref2 = ref;
        return;
    }
    Entry* e = t_.takeEntry();  // may grow the table; the slot is taken afterwards
    e->key = key;
    e->value = 1;
    e->ref1 = e->ref2 = ref;
    t_.link(e);
}

void QW::remove(int32_t key) { t_.unlinkFirst(key, anyEntry, release); }

void QW::removeAll() { t_.unlinkAll(release); }

void QW::dispose() {
    removeAll();
    t_.dropSlots();
}

IntArray QW::keysToSortedIntArray() const {
    IntArray a(t_.size());
    int i = 0;
    for (auto c = t_.cursor(); c.hasNext();) a[i++] = c.take()->key;
    // The comparison answers true when x belongs after y, which yields ascending keys. Chain order
    // follows the slots, so the array is unsorted until this call.
    heapsort::sortAll(a.data(), a.length(), [](int32_t x, int32_t y) { return x > y; });
    return a;
}

String QW::toString1() const { return String(t_.summary(className())); }

}  // namespace stirpola

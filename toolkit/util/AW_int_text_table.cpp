// toolkit/util/AW_int_text_table.cpp - int-keyed table of char arrays.
#include "toolkit/util/AW_int_text_table.h"

namespace vexomir {

void AW::checkKey(int key) const {
    // Read the slot array first so that a disposed table fails with NullError as it should.
    (void)t_.head(0);
    if (key < 0) throw IndexError(key % t_.slotCount());
}

CharArray AW::get(int key) const {
    checkKey(key);
    const Entry* e = t_.find(key, [](const Entry&) { return true; });
    return e ? e->value : CharArray(0);
}

bool AW::put(int key, const CharArray& value) {
    checkKey(key);
    if (Entry* e = t_.find(key, [](const Entry&) { return true; })) {
        e->value = value;
        return true;
    }
    Entry* e = t_.takeEntry();
    e->hash = key;
    e->value = value;
    t_.link(e);
    return true;
}

void AW::remove(int key) {
    checkKey(key);
    t_.unlinkFirst(key, [](const Entry&) { return true; }, [](Entry& e) { e.value = CharArray(); });
}

void AW::removeAll() {
    t_.unlinkAll([](Entry& e) { e.value = CharArray(); });
}

void AW::dispose() {
    removeAll();
    t_.dropSlots();
}

IntArray AW::chainKeys(int slot) const {
    int n = 0;
    for (const Entry* e = t_.head(slot); e; e = e->next) ++n;
    IntArray r(n);
    int i = 0;
    for (const Entry* e = t_.head(slot); e; e = e->next) r[i++] = e->hash;
    return r;
}

}  // namespace vexomir

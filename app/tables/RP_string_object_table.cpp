// app/tables/RP_string_object_table.cpp - string-to-object table.
#include "app/tables/RP_string_object_table.h"

namespace stirpola {

using namespace vexomir;

namespace {
template <class E>
void release(E& e) {
    // Clearing both fields lets go of the string and the object at once, instead of holding them
    // while the entry waits for reuse.
    e.key = String();
    e.value = nullptr;
}
}  // namespace

int32_t RP::keyHash(const String& key) {
    int32_t h = key.hashCode();
    // The complement maps -1 to 0 and -2147483648 to 2147483647; negating the latter would
    // overflow.
    return h < 0 ? ~h : h;
}

Ref<Object> RP::get(const String& key) const {
    if (key.isNull()) return nullptr;
    const auto* e = t_.find(keyHash(key), [&](const Entry& x) { return x.key == key; });
    return e ? e->value : nullptr;
}

bool RP::put(const String& key, const Ref<Object>& value) {
    // Refusing null values keeps get() unambiguous: a null answer means a miss.
    if (key.isNull() || !value) return false;
    int32_t h = keyHash(key);
    // Different strings can share a hash, so the characters are compared as well.
    if (Entry* e = t_.find(h, [&](const Entry& x) { return x.key == key; })) {
        e->value = value;
        return true;
    }
    Entry* e = t_.takeEntry();  // may grow the table; the slot is taken afterwards
    e->hash = h;
    e->key = key;
    e->value = value;
    t_.link(e);
    return true;
}

void RP::remove(const String& key) {
    if (key.isNull()) throw NullError("key is null");
    t_.unlinkFirst(keyHash(key), [&](const Entry& x) { return x.key == key; }, release<Entry>);
}

void RP::removeAll() { t_.unlinkAll(release<Entry>); }

String RP::toString1() const { return String(t_.summary(className())); }

}  // namespace stirpola

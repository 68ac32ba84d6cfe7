// app/tables/RR_text_table.cpp - text-to-text table: hashing, slice and counted lookups, puts.
#include "app/tables/RR_text_table.h"

#include <algorithm>

namespace stirpola {

using namespace vexomir;

namespace {

// Weighted sum over all n characters, wrapping in 32 bits (through unsigned arithmetic).
int32_t keyHash(const char16_t* p, int n) {
    // Example: "AB" gives 65*1 + 66*2 = 197 and "BA" gives 66*1 + 65*2 = 196, so order counts. A
    // trailing U+0000 adds 0, which leaves the hash of the shorter key unchanged.
    uint32_t h = 0;
    for (int i = 0; i < n; ++i) h += static_cast<uint32_t>(p[i]) * static_cast<uint32_t>(i + 1);
    return static_cast<int32_t>(h);
}

// The stored key is at least n long and begins with the n query characters.
bool startsWith(const CharArray& stored, const char16_t* p, int n) {
    // This test has to come first, because std::equal reads n characters of the stored key without
    // knowing where it ends.
    if (n > stored.length()) return false;
    return n <= 0 || std::equal(p, p + n, stored.data());
}

// Compares lengths as well as characters, so "A" and "A" followed by U+0000 stay two separate keys
// for store and remove although their hashes are equal.
bool sameKey(const CharArray& stored, const CharArray& key) {
    return stored.length() == key.length() && std::equal(key.begin(), key.end(), stored.data());
}

// Handed to the unlink calls so that an entry on its way to the free list lets go of the caller's
// key and value arrays.
template <class E>
void release(E& e) {
    e.key = CharArray();
    e.value = CharArray();
}

}  // namespace

CharArray RR::get(const String& key) const {
    if (key.isNull()) return CharArray();
    return get(key.toCharArray());
}

CharArray RR::get(const CharArray& key) const { return get(key, key.length()); }

CharArray RR::get(const CharArray& key, int n) const {
    if (key.isNull()) throw NullError("key is null");
    // Only the upper bound is checked. A negative n passes, hashes to 0 and is treated as the
    // empty key by startsWith.
    if (n > key.length()) throw IndexError(key.length());
    const char16_t* p = key.data();
    const Entry* e = t_.find(keyHash(p, n), [&](const Entry& x) { return startsWith(x.key, p, n); });
    return e ? e->value : CharArray();
}

CharArray RR::get3(const CharArray& buf) const {
    // The count is an unsigned 16-bit character widened to int, so it cannot be negative. A buffer
    // of length 4 can hold a count of 3 at most.
    int n = buf[0];
    if (n > buf.length() - 1) throw IndexError(buf.length());
    const char16_t* p = buf.data() + 1;
    const Entry* e = t_.find(keyHash(p, n), [&](const Entry& x) { return startsWith(x.key, p, n); });
    return e ? e->value : CharArray();
}

bool RR::store(int32_t hash, const CharArray& key, const CharArray& value) {
    // A present key keeps its entry and the key array first stored; only the value is exchanged,
    // and no entry is taken.
    if (Entry* e = t_.find(hash, [&](const Entry& x) { return sameKey(x.key, key); })) {
        e->value = value;
        return true;
    }
    Entry* e = t_.takeEntry();  // may grow the table; the slot is taken afterwards
    e->hash = hash;
    e->key = key;
    e->value = value;
    // The hash must be set by now: link is given nothing but the entry, whose slotHash() answers
    // that field.
    t_.link(e);
    return true;
}

bool RR::put(const String& key, const CharArray& value) {
    if (key.isNull() || value.isNull()) return false;
    return put(key.toCharArray(), value);
}

bool RR::put(const CharArray& key, const CharArray& value) {
    if (key.isNull() || value.isNull()) return false;
    return store(keyHash(key.data(), key.length()), key, value);
}

// Forms the whole body of a put overload and picks up the parameter named value from it. The array
// k is built new for each call and is the one the table keeps when the key is absent.
#define RR_PUT_CHARS(...)                                        \
    {                                                            \
        if (value.isNull()) return false;                        \
        CharArray k({__VA_ARGS__});                              \
        return store(keyHash(k.data(), k.length()), k, value);   \
    }

bool RR::put(char16_t c1, const CharArray& value) RR_PUT_CHARS(c1)
bool RR::put(char16_t c1, char16_t c2, const CharArray& value) RR_PUT_CHARS(c1, c2)
bool RR::put(char16_t c1, char16_t c2, char16_t c3, const CharArray& value) RR_PUT_CHARS(c1, c2, c3)
bool RR::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, const CharArray& value)
    RR_PUT_CHARS(c1, c2, c3, c4)
bool RR::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, const CharArray& value)
    RR_PUT_CHARS(c1, c2, c3, c4, c5)
bool RR::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, const CharArray& value)
    RR_PUT_CHARS(c1, c2, c3, c4, c5, c6)
bool RR::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, char16_t c7,
             const CharArray& value) RR_PUT_CHARS(c1, c2, c3, c4, c5, c6, c7)

#undef RR_PUT_CHARS

void RR::remove(const CharArray& key) {
    if (key.isNull()) throw NullError("key is null");
    // Taking out one match is enough, since store never adds a key that sameKey already finds.
    t_.unlinkFirst(keyHash(key.data(), key.length()), [&](const Entry& x) { return sameKey(x.key, key); },
                   release<Entry>);
}

void RR::removeAll() { t_.unlinkAll(release<Entry>); }

void RR::dispose() {
    // The entries are unlinked while the slot array that leads to them still exists, so this must
    // precede dropSlots().
    removeAll();
    t_.dropSlots();
}

String RR::toString1() const { return String(t_.summary(className())); }

}  // namespace stirpola

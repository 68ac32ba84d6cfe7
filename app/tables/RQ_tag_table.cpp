// app/tables/RQ_tag_table.cpp - short-tag table: packing, lookups, counting and removal.
#include "app/tables/RQ_tag_table.h"

namespace stirpola {

using namespace vexomir;

namespace {

const char* const kBadLength = "Key invalid length (must be 1-4)";

// Each character gets eight bits in the packed key. A larger one would spill into its neighbour's
// bits and make different tags look equal.
bool packable(const char16_t* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] > 255) return false;
    return true;
}

constexpr auto anyEntry = [](const auto&) { return true; };

}  // namespace

// The first character ends up in the highest bits: "AB" is 65 * 256 + 66 = 16706. Callers must
// pass 1 to 4 characters, each at most 255. The sum is unsigned because four characters can fill
// all 32 bits, so the result may be negative.
int32_t RQ::pack(const char16_t* chars, int n) {
    uint32_t p = chars[0];
    for (int i = 1; i < n; ++i) p = p * 256u + chars[i];
    return static_cast<int32_t>(p);
}

int RQ::get(const CharArray& key) const { return get(key, key.length()); }

int RQ::get(const CharArray& key, int len) const {
    if (key.isNull()) throw NullError("key is null");
    // A length outside 1 to 4 is a plain miss, but one beyond the array's end is an error.
    if (len < 1 || len > 4) return -1;
    if (len > key.length()) throw IndexError(key.length());
    const char16_t* p = key.data();
    return packable(p, len) ? get(pack(p, len)) : -1;
}

int RQ::get3(const CharArray& buf) const {
    // The first element holds the tag's length and the characters follow from index 1.
    int n = buf[0];
    if (n < 1 || n > 4) return -1;
    if (n > buf.length() - 1) throw IndexError(buf.length());
    const char16_t* p = buf.data() + 1;
    return packable(p, n) ? get(pack(p, n)) : -1;
}

int RQ::get(int32_t packed) const {
    const Entry* e = t_.find(packed, anyEntry);
    return e ? e->value : -1;
}

// Does not look for an existing entry; callers search first, or the key would be linked twice.
RQ::Entry* RQ::add(int32_t packed, int value) {
    Entry* e = t_.takeEntry();  // may grow the table; the slot is taken afterwards
    e->hash = packed;
    e->value = value;
    t_.link(e);
    return e;
}

bool RQ::put(const CharArray& key, int value) {
    // A negative value is refused because get() answers -1 for a miss.
    if (value < 0 || key.isNull()) return false;
    int n = key.length();
    if (n < 1 || n > 4) throw RuntimeError(kBadLength);
    if (!packable(key.data(), n)) return false;
    return put(pack(key.data(), n), value);
}

bool RQ::put(int32_t packed, int value) {
    if (Entry* e = t_.find(packed, anyEntry))
        e->value = value;
    else
        add(packed, value);
    return true;
}

void RQ::updateCount(int32_t packed) {
    if (Entry* e = t_.find(packed, anyEntry))
        e->value = static_cast<int32_t>(static_cast<uint32_t>(e->value) + 1u);
    else
        add(packed, 1);
}

void RQ::remove(const CharArray& key) {
    if (key.isNull()) throw NullError("key is null");
    int n = key.length();
    if (n < 1 || n > 4) throw RuntimeError(kBadLength);
    // Such a key has no packed form, so there is nothing to look for.
    if (!packable(key.data(), n)) return;
    remove(pack(key.data(), n));
}

void RQ::remove(int32_t packed) {
    t_.unlinkFirst(packed, anyEntry, [](Entry& e) { e.value = -1; });
}

void RQ::removeAll() {
    t_.unlinkAll([](Entry& e) { e.value = -1; });
}

void RQ::dispose() {
    removeAll();
    t_.dropSlots();
}

int32_t RQ::Iterator::next() {
    Entry* e = c_.take();
    // Hands out the packed key, not the stored value.
    return e ? e->hash : -1;
}

String RQ::toString1() const { return String(t_.summary(className())); }

}  // namespace stirpola

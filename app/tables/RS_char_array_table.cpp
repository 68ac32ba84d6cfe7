// app/tables/RS_char_array_table.cpp - char-array keyed table: hashing, lookups, insertion,
// removal, iterator and sorted key array.
#include "app/tables/RS_char_array_table.h"

#include <algorithm>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/heap_sort.h"
#include "toolkit/util/text_order.h"

namespace stirpola {

using namespace vexomir;

namespace {

constexpr int kHashedChars = 24;

// Hash of at most the first 24 characters. A plain weighted sum of the characters gives short
// keys of one shape (the cross-reference ids "@I123@" of a GEDCOM file) only a few hundred
// distinct values, so a large file's lookups walk chains of hundreds of entries; the
// characters are therefore combined with a 31-multiplier and the result mixed, which keeps
// lookups close to constant time. The result is never negative.
int32_t mixed(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return static_cast<int32_t>(h & 0x7FFFFFFFu);
}

int32_t keyHash(const char16_t* p, int n) {
    int m = std::min(n, kHashedChars);
    uint32_t h = 0;
    for (int i = 0; i < m; ++i) h = 31u * h + p[i];
    return mixed(h);
}

int32_t upperHash(const char16_t* p, int n) {
    int m = std::min(n, kHashedChars);
    uint32_t h = 0;
    for (int i = 0; i < m; ++i) h = 31u * h + RS::upper(p[i]);
    return mixed(h);
}

// Throws IndexError at the first position past the array when it holds fewer than n chars.
const char16_t* charsOf(const CharArray& a, int n) {
    if (n > a.length()) throw IndexError(a.length());
    return a.data();
}

// The characters of a counted buffer (after element 0), checked against its length.
const char16_t* countedChars(const CharArray& buf, int& n) {
    n = buf[0];
    if (n > buf.length() - 1) throw IndexError(buf.length());
    return buf.data() + 1;
}

bool sameChars(const CharArray& stored, const char16_t* p, int n) {
    if (stored.length() != n) return false;
    return std::equal(p, p + n, stored.data());
}

bool upperEquals(const CharArray& stored, const char16_t* p, int n) {
    if (stored.length() != n) return false;
    const char16_t* s = stored.data();
    for (int i = 0; i < n; ++i)
        if (s[i] != RS::upper(p[i])) return false;
    return true;
}

}  // namespace

char16_t RS::upper(char16_t c) {
    if (c < u'a') return c;
    if (c <= u'z') return static_cast<char16_t>(c - 32);
    return lang::toUpper(c);
}

// ---- lookups ----

RS::Entry* RS::findExact(int32_t hash, const char16_t* chars, int n) const {
    return t_.find(hash, [&](const Entry& e) { return sameChars(e.key, chars, n); });
}

int RS::get(const String& key) const {
    if (key.isNull()) return -1;
    return get(key.toCharArray());
}

int RS::get(const CharArray& key) const { return get(key, key.length()); }

int RS::get(const CharArray& key, int len) const {
    if (key.isNull()) throw NullError("key is null");
    if (len <= 0) return -1;
    const char16_t* p = charsOf(key, len);
    const Entry* e = findExact(keyHash(p, len), p, len);
    return e ? e->value : -1;
}

int RS::get3(const CharArray& buf) const {
    int n;
    const char16_t* p = countedChars(buf, n);
    if (n == 0) return -1;
    const Entry* e = findExact(keyHash(p, n), p, n);
    return e ? e->value : -1;
}

int RS::getUpper(const CharArray& key) const { return getUpper(key, key.length()); }

int RS::getUpper(const CharArray& key, int len) const {
    if (key.isNull()) throw NullError("key is null");
    if (len <= 0) return -1;
    const char16_t* p = charsOf(key, len);
    const Entry* e = t_.find(upperHash(p, len), [&](const Entry& x) { return upperEquals(x.key, p, len); });
    return e ? e->value : -1;
}

int RS::getUpper3(const CharArray& buf) const {
    int n;
    const char16_t* p = countedChars(buf, n);
    if (n == 0) return -1;
    const Entry* e = t_.find(upperHash(p, n), [&](const Entry& x) { return upperEquals(x.key, p, n); });
    return e ? e->value : -1;
}

// ---- insertion ----

bool RS::store(int32_t hash, const char16_t* chars, int n, int value, CharArray built) {
    if (Entry* e = findExact(hash, chars, n)) {
        e->value = value;
        return true;
    }
    CharArray key = built.isNull() ? CharArray::of(chars, n) : built;
    Entry* e = t_.takeEntry();  // may grow the table; the slot is taken afterwards
    e->hash = hash;
    e->key = key;
    e->value = value;
    t_.link(e);
    return true;
}

bool RS::put(const String& key, int value) {
    if (value < 0 || key.isNull() || key.isEmpty()) return false;
    return put(key.toCharArray(), value);
}

bool RS::put(const CharArray& key, int value) {
    if (key.isNull()) return false;
    return put(key, key.length(), value);
}

bool RS::put(const CharArray& key, int len, int value) {
    if (value < 0 || key.isNull() || len <= 0) return false;
    valid_ = false;
    const char16_t* p = charsOf(key, len);
    return store(keyHash(p, len), p, len, value, CharArray());
}

bool RS::put3(const CharArray& buf, int value) {
    if (value < 0 || buf.isNull()) return false;
    int n;
    const char16_t* p = countedChars(buf, n);
    if (n == 0) return false;
    valid_ = false;
    return store(keyHash(p, n), p, n, value, CharArray());
}

namespace {
CharArray charsArray(std::initializer_list<char16_t> cs) { return CharArray(cs); }
}  // namespace

#define RS_PUT_CHARS(...)                                             \
    {                                                                 \
        if (value < 0) return false;                                  \
        valid_ = false;                                               \
        CharArray k = charsArray({__VA_ARGS__});                      \
        return store(keyHash(k.data(), k.length()), k.data(), k.length(), value, k); \
    }

bool RS::put(char16_t c1, int value) RS_PUT_CHARS(c1)
bool RS::put(char16_t c1, char16_t c2, int value) RS_PUT_CHARS(c1, c2)
bool RS::put(char16_t c1, char16_t c2, char16_t c3, int value) RS_PUT_CHARS(c1, c2, c3)
bool RS::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, int value) RS_PUT_CHARS(c1, c2, c3, c4)
bool RS::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, int value)
    RS_PUT_CHARS(c1, c2, c3, c4, c5)
bool RS::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, int value)
    RS_PUT_CHARS(c1, c2, c3, c4, c5, c6)
bool RS::put(char16_t c1, char16_t c2, char16_t c3, char16_t c4, char16_t c5, char16_t c6, char16_t c7, int value)
    RS_PUT_CHARS(c1, c2, c3, c4, c5, c6, c7)

#undef RS_PUT_CHARS

// ---- removal ----

namespace {
template <class E>
void release(E& e) {
    e.key = CharArray();
    e.value = -1;
}
}  // namespace

void RS::remove(const CharArray& key) {
    if (key.isNull() || key.length() == 0) return;
    valid_ = false;
    const char16_t* p = key.data();
    const int n = key.length();
    t_.unlinkFirst(keyHash(p, n), [&](const Entry& e) { return sameChars(e.key, p, n); }, release<Entry>);
}

void RS::removeAll() {
    valid_ = false;
    t_.unlinkAll(release<Entry>);
}

void RS::dispose() {
    removeAll();
    t_.dropSlots();
}

// ---- iteration and sorted keys ----

CharArray RS::Iterator::nextNoCopy() {
    Entry* e = c_.take();
    return e ? e->key : CharArray();
}

CharArray RS::Iterator::next() {
    Entry* e = c_.take();
    return e ? e->key.clone() : CharArray();
}

void RS::sort(Array<CharArray>& a) {
    startpos_ = 0;
    endpos_ = 2147483646;
    // Element 0 sits above a heap on 1..last; the comparison is not antisymmetric on accent
    // ties, so the argument order the sort uses fixes the result.
    heapsort::sortAll(a.data(), a.length(), [this](const CharArray& x, const CharArray& y) {
        return compareCharArrays(x, y, startpos_, endpos_, true) == 1;
    });
}

Array<CharArray> RS::getSortedKeyArrayNoCopy() {
    if (valid_) return sorted_;
    Array<CharArray> keys(t_.size());
    int i = 0;
    for (auto c = t_.cursor(); c.hasNext();) keys[i++] = c.take()->key;
    sort(keys);
    sorted_ = keys;
    valid_ = true;
    return sorted_;
}

String RS::toString1() const { return String(t_.summary(className())); }

}  // namespace stirpola

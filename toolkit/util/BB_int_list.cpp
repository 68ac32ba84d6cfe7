// toolkit/util/BB_int_list.cpp - growable list of 32-bit ints.
#include "toolkit/util/BB_int_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/heap_sort.h"

namespace vexomir {

// Stores ints behind a declared capacity, cap_, that is tracked apart from the real storage:
// nothing until the first value, then two values inside the object, then a heap block. Every
// insertion goes through growIfFull(), which raises cap_ and then lets allocate() provide the
// room, so code that writes at position k_ must call it first. The flag ordered_ switches index()
// and merge() between sorted handling and plain scanning or appending. Edits that break the order
// clear it, and removeAll() sets it again.
BB::BB(int initial, int increment) {
    cap_ = initial > 0 ? initial : 1;
    z_ = increment > 0 ? increment : cap_;
}

BB::BB(const BB& other)
    : k_(other.k_), cap_(other.cap_), z_(other.z_), allowdups_(other.allowdups_),
      ordered_(other.ordered_) {
    if (other.held()) {
        makeRoom(other.inline_ ? kInlineRoom : roomFor(cap_));
        std::copy(other.vals(), other.vals() + k_, vals());
    }
}

BB::~BB() {
    freeRoom();
}

void BB::makeRoom(int room) {
    if (room <= kInlineRoom) {
        v_.inl[0] = v_.inl[1] = 0;
        inline_ = true;
    } else {
        v_.heap = new int[static_cast<size_t>(room)]();
        inline_ = false;
    }
}

void BB::freeRoom() noexcept {
    // While inline_ is set the union holds ints, so using it as a pointer here would free a bogus
    // address.
    if (!inline_) delete[] v_.heap;
    v_.heap = nullptr;
    inline_ = false;
}

BB& BB::operator=(const BB& other) {
    if (&other != this) {
        // The copy is built before the old room is freed, so a failed allocation leaves this list
        // as it was.
        BB copy(other);
        freeRoom();
        v_ = copy.v_;
        inline_ = copy.inline_;
        // The block now belongs to this list; clearing the pointer keeps the destructor of copy
        // from freeing it.
        copy.v_.heap = nullptr;
        copy.inline_ = false;
        k_ = copy.k_;
        cap_ = copy.cap_;
        z_ = copy.z_;
        allowdups_ = copy.allowdups_;
        ordered_ = copy.ordered_;
    }
    return *this;
}

// The room behind a capacity: the capacity itself while small, else the next power of two, so a
// list growing by a fixed increment is moved only at every doubling and adds stay linear.
int BB::roomFor(int cap) {
    if (cap <= 16 || cap > (1 << 30)) return cap;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(cap)));
}

void BB::allocate() {
    if (!held()) {
        makeRoom(kInlineRoom);
    } else if (inline_ && k_ >= kInlineRoom) {
        // A third value: the values move to the heap, with the room the capacity gives.
        int* heap = new int[static_cast<size_t>(roomFor(cap_))]();
        std::copy(v_.inl, v_.inl + k_, heap);
        v_.heap = heap;
        inline_ = false;
    }
}

void BB::resize(int n) {
    if (n < 0) throw NegativeSizeError(std::to_string(n));
    // Moves the block only when the rounded room changes: going from capacity 20 to 30 stays in 32
    // ints, while 30 to 40 moves to 64. Lists without a heap block just record the new capacity.
    if (held() && !inline_ && roomFor(n) != roomFor(cap_)) {
        int room = roomFor(n);
        Values old = v_;
        bool wasInline = inline_;
        makeRoom(room > 0 ? room : 1);
        const int* from = wasInline ? old.inl : old.heap;
        std::copy(from, from + std::min(k_, n), vals());
        if (!wasInline) delete[] old.heap;
    }
    cap_ = n;
}

void BB::growIfFull() {
    // The sum is taken unsigned because signed overflow is undefined; a sum past the int range
    // turns negative and resize() rejects it.
    if (k_ >= cap_) resize(static_cast<int>(static_cast<unsigned>(cap_) + static_cast<unsigned>(z_)));
    allocate();
}

void BB::checkIndex(int i) const {
    if (i < 0 || i >= k_) throw IndexError(i);
}

void BB::setMinimumSpace(int n) {
    if (n < 0) n = 0;
    int64_t cap = cap_;
    // With capacity 20 and increment 10, n = 5 changes nothing since 15 < 20, while n = 10 resizes
    // to 40.
    if (static_cast<int64_t>(z_) + n >= cap) resize(static_cast<int>(cap + z_ + n));
}

Ref<BB> BB::clone() const {
    auto c = make<BB>(k_);
    for (int i = 0; i < k_; ++i) c->add(vals()[i]);
    return c;
}

int BB::binsearch(int x) const {
    int lo = 0, hi = k_ - 1;
    const int* a = vals();
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (a[mid] == x) return mid;
        if (a[mid] > x)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // An absent value gives its insertion point as -(lo + 1), which is negative even for position
    // 0: looking for 6 in [2, 5, 9] ends with lo = 2 and returns -3.
    return -(lo + 1);
}

int BB::index(int x) const {
    if (ordered_) {
        int r = binsearch(x);
        return r < 0 ? -1 : r;
    }
    return index(x, 0);
}

int BB::index(int x, int from) const {
    if (from < 0) throw IndexError(from);
    const int* a = vals();
    for (int i = from; i < k_; ++i)
        if (a[i] == x) return i;
    return -1;
}

int BB::index(const CharArray& text) const { return index(parseInt(text)); }

Ref<BB> BB::intersect(const BB& other) const {
    auto r = make<BB>();
    const int* a = vals();
    for (int i = 0; i < other.k_; ++i) {
        int x = other.vals()[i];
        bool stored = false;
        for (int p = 0; p < k_ && !stored; ++p) stored = a[p] == x;
        if (stored && r->index(x) < 0) r->add(x);
    }
    return r;
}

int BB::get0() const {
    checkIndex(0);
    return vals()[0];
}

int BB::get1() const {
    checkIndex(1);
    return vals()[1];
}

int BB::get(int i) const {
    checkIndex(i);
    return vals()[i];
}

void BB::set(int i, int x) {
    checkIndex(i);
    vals()[i] = x;
    // Only the two neighbours can be out of order with x. Writing 7 into the middle of [1, 5, 9]
    // keeps the flag, writing 12 clears it, and putting 5 back does not restore it.
    if ((i > 0 && vals()[i - 1] > x) || (i < k_ - 1 && x > vals()[i + 1])) ordered_ = false;
}

void BB::add(int x) {
    growIfFull();
    if (k_ > 0 && vals()[k_ - 1] > x) ordered_ = false;
    vals()[k_++] = x;
}

void BB::addAtFront(int x) {
    growIfFull();
    std::copy_backward(vals(), vals() + k_, vals() + k_ + 1);
    vals()[0] = x;
    ++k_;
    ordered_ = false;
}

void BB::merge(int x) {
    growIfFull();
    if (k_ == 0 || !ordered_) {
        vals()[k_++] = x;
        return;
    }
    int* a = vals();
    int i = 0;
    // Stops at the first larger value, so with allowdups_ a new 4 in [2, 4, 7] lands after the
    // existing one.
    for (; i < k_; ++i) {
        if (a[i] > x) break;
        if (a[i] == x && !allowdups_) return;
    }
    std::copy_backward(a + i, a + k_, a + k_ + 1);
    a[i] = x;
    ++k_;
}

void BB::merge(const BB& other) {
    if (&other == this) {
        // Snapshot: merging into itself would otherwise chase its own insertions.
        auto copy = clone();
        merge(*copy);
        return;
    }
    for (int i = 0; i < other.k_; ++i) merge(other.vals()[i]);
}

void BB::removeValue(int x) {
    int i = index(x);
    if (i >= 0) removeIndex(i);
}

void BB::removeIndex(int i) {
    checkIndex(i);
    std::copy(vals() + i + 1, vals() + k_, vals() + i);
    vals()[--k_] = 0;
}

void BB::removeIndex(int a, int b) {
    checkIndex(a);
    checkIndex(b);
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    // Both ends count: removing 3 and 1 from [1, 2, 3, 4, 5] gives lo = 1 and n = 3 and leaves [1,
    // 5].
    int n = hi - lo + 1;
    std::copy(vals() + hi + 1, vals() + k_, vals() + lo);
    std::fill(vals() + k_ - n, vals() + k_, 0);
    k_ -= n;
}

void BB::removeAll() {
    if (held()) std::fill(vals(), vals() + k_, 0);
    k_ = 0;
    ordered_ = true;
}

int BB::pop() {
    if (k_ == 0) throw StateError("Empty Stack");
    int x = vals()[k_ - 1];
    removeIndex(k_ - 1);
    return x;
}

int BB::peek() const {
    if (k_ == 0) throw StateError("Empty Stack");
    return vals()[k_ - 1];
}

void BB::set(int x) {
    if (k_ == 0) throw StateError("Empty Stack");
    vals()[k_ - 1] = x;
    ordered_ = false;
}

void BB::sort() {
    if (k_ == 0) return;
    // ordered_ is not set here, so a list whose flag was cleared is still scanned by index() and
    // appended to by merge() after sorting.
    heapsort::sortAll(vals(), k_, [](int a, int b) { return a > b; });
}

String BB::getString() const {
    std::u16string s = u"vexomir.BB ";
    s += lang::toString(cap_).str();
    s += u' ';
    s += lang::toString(k_).str();
    s += u" [";
    for (int i = 0; i < k_; ++i) {
        if (i > 0) s += u", ";
        s += lang::toString(vals()[i]).str();
    }
    s += u']';
    return String(std::move(s));
}

int BB::parseInt(const CharArray& text) {
    if (text.isNull() || text.length() == 0) return 0;
    int n = text.length();
    // The limit counts characters, so leading zeros matter: 00000000001 is refused although its
    // value is 1.
    if (n > 10) throw ArgumentError(String::fromChars(text).toUtf8());
    if (n < 10) {
        // Characters are not validated; 32-bit arithmetic wraps as the stored format expects.
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v * 10u + static_cast<uint32_t>(static_cast<int>(text[i]) - '0');
        return static_cast<int32_t>(v);
    }
    int64_t v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (static_cast<int>(text[i]) - '0');
    if (v > 2147483647LL) throw ArgumentError(String::fromChars(text).toUtf8());
    return static_cast<int32_t>(v);
}

}  // namespace vexomir

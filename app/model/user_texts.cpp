// app/model/user_texts.cpp - a record's user texts: figures, growth and the block of entries past the stamp.
#include "app/model/user_texts.h"

#include <new>
#include <string>

#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "platform/lang/pool_allocator.h"

namespace stirpola {

using vexomir::CharArray;
using vexomir::String;

namespace {
size_t blockBytes(size_t header, int room) { return header + sizeof(CharArray) * static_cast<size_t>(room); }


CharArray charsOf(const String& s) {
    if (s.isNull()) throw vexomir::NullError("string is null");
    return s.toCharArray();
}

void requireNonNull(const CharArray& c) {
    if (c.isNull()) throw vexomir::NullError("char array is null");
}

// A null text is not an empty one: an empty text may go unstored, while a null must be stored to
// read back as null.
bool isEmptyText(const CharArray& c) { return !c.isNull() && c.length() == 0; }
}  // namespace

const CharArray& UserTexts::emptyText() {
    static const CharArray z(0);
    return z;
}

void UserTexts::outOfRange(int i) { throw vexomir::IndexError(i); }

int UserTexts::capacity() const noexcept {
    if (rest_ & kInline) return field(rest_, kCapAt);
    return rest_ ? figures().cap : 0;
}

// Drops whatever the list held and starts an empty one without a block where the figures fit the
// word. An increment that is not positive becomes the capacity: make(10, 0) grows by 10, make(0,
// 0) has capacity 1 and increment 1.
void UserTexts::make(int initial, int increment) {
    drop();
    int cap = initial > 0 ? initial : 1;
    int incr = increment > 0 ? increment : cap;
    if (cap <= kFieldMax && incr <= kFieldMax) {
        rest_ = packed(0, cap, incr);
        return;
    }
    // Should rebuild fail to allocate, the list is left as a valid empty one instead of a null
    // one.
    rest_ = packed(0, 1, 1);
    rebuild({0, cap, incr, 1});
}

// Destroys by room, not by size, since rebuild constructs an entry in every place of the block.
// The kSmall tag selects the header size, so the byte count matches the one allocated.
void UserTexts::freeBlock() noexcept {
    Figures f = figures();
    CharArray* e = entries();
    for (int i = 0; i < f.room; i++) e[i].~CharArray();
    bool small = (rest_ & kSmall) != 0;
    vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(rest_ & ~kTags),
                                              blockBytes(small ? sizeof(Small) : sizeof(Wide), f.room));
}

void UserTexts::drop() noexcept {
    stamp_ = CharArray();
    if (rest_ && !(rest_ & kInline)) freeBlock();
    rest_ = 0;
}

// Makes a block for the figures `f`, moves over the entries that fit and frees the old block. The
// allocation comes before any change, so a failure there leaves the list as it was. Pointers from
// entries() are stale afterwards.
void UserTexts::rebuild(const Figures& f) {
    const bool small = f.small();
    const size_t header = small ? sizeof(Small) : sizeof(Wide);
    char* p = vexomir::PoolAllocator<char>().allocate(blockBytes(header, f.room));
    if (small) *reinterpret_cast<Small*>(p) = {static_cast<uint16_t>(f.size), static_cast<uint16_t>(f.cap),
                                               static_cast<uint16_t>(f.incr), static_cast<uint16_t>(f.room)};
    else *reinterpret_cast<Wide*>(p) = {f.size, f.cap, f.incr, f.room};
    auto* to = reinterpret_cast<CharArray*>(p + header);
    int have = 0;  // entries moved from the block held
    if (rest_ && !(rest_ & kInline)) {
        Figures old = figures();
        CharArray* from = entries();
        have = old.room < f.room ? old.room : f.room;
        for (int i = 0; i < have; i++) ::new (static_cast<void*>(to + i)) CharArray(std::move(from[i]));
        freeBlock();
    }
    // The entries past those held read as empty texts until now.
    for (int i = have; i < f.room; i++) ::new (static_cast<void*>(to + i)) CharArray(i + 1 < f.size ? emptyText() : CharArray());
    rest_ = reinterpret_cast<uintptr_t>(p) | (small ? kSmall : 0);
}

void UserTexts::setBlockFigures(int size, int cap) {
    Figures f = figures();
    f.size = size;
    f.cap = cap;
    if (!(rest_ & kSmall)) {
        auto* h = reinterpret_cast<Wide*>(rest_);
        h->size = size;
        h->cap = cap;
    } else if (f.small()) {
        auto* h = reinterpret_cast<Small*>(rest_ & ~kTags);
        h->size = static_cast<uint16_t>(size);
        h->cap = static_cast<uint16_t>(cap);
    } else {
        // Figures that no longer fit the small header need the wide one, so the block is rebuilt
        // with the same room.
        rebuild(f);
    }
}

void UserTexts::setFigures(int size, int cap) {
    if (!(rest_ & kInline)) {
        setBlockFigures(size, cap);
        return;
    }
    if (size <= kFieldMax && cap <= kFieldMax) {
        rest_ = packed(size, cap, field(rest_, kIncrAt));
        return;
    }
    // The old size is read before blockWith replaces the word that carries it.
    int was = field(rest_, kSizeAt);
    CharArray* e = blockWith(0);  // the entries past its room read empty
    int room = figures().room;
    // The rebuild filled the block by the old size, so elements the new size adds within the room
    // are still null and must be made empty. Going from size 1 to 2 sets place 0.
    for (int i = was > 1 ? was : 1; i < size && i - 1 < room; i++) e[i - 1] = emptyText();
    setBlockFigures(size, cap);
}

// Returns the entries of a block with room for at least `need` elements past the stamp, making or
// enlarging it as needed. Size and capacity stay the same.
CharArray* UserTexts::blockWith(int need, bool appending) {
    if (!(rest_ & kInline)) {
        Figures f = figures();
        if (f.room >= need) return entries();
        int64_t grown = static_cast<int64_t>(f.room) * 2;
        // Doubling is cut to the elements the list has unless it is being appended to: room 4,
        // need 5 and size 7 give room 6, or 8 when appending.
        if (!appending && grown > f.size - 1) grown = f.size - 1;
        f.room = grown > need ? static_cast<int>(grown > INT32_MAX ? INT32_MAX : grown) : need;
        rebuild(f);
        return entries();
    }
    rebuild({field(rest_, kSizeAt), field(rest_, kCapAt), field(rest_, kIncrAt), need < 1 ? 1 : need});
    return entries();
}

// Raises the capacity figure to at least `need`, by the increment or by the shortfall if that is
// larger: capacity 10 with increment 5 becomes 15 for need 11 and 20 for need 20. The size does
// not change.
void UserTexts::grow(int need) {
    if (!rest_) make();  // a null list that is added to is made first, as a new one
    int len = capacity();
    if (len >= need) return;
    int incr = increment();
    int grow = need - len > incr ? need - len : incr;
    // Added as unsigned so that a sum past the int range turns negative and is caught below, where
    // signed overflow would be undefined.
    int n = static_cast<int>(static_cast<unsigned>(len) + static_cast<unsigned>(grow));
    if (n < 0) throw vexomir::NegativeSizeError(std::to_string(n));
    setFigures(size(), n);
}

// Puts `c` at index i, which must already be below the size: callers check the index or raise the
// size first.
void UserTexts::store(int i, CharArray c) {
    if (i == 0) {
        stamp_ = std::move(c);
        return;
    }
    CharArray* e = (rest_ & kInline) ? nullptr : entries();
    if (!e || i - 1 >= figures().room) {
        if (isEmptyText(c)) return;  // reads as the empty text it is
        e = blockWith(i);
    }
    e[i - 1] = std::move(c);
}

void UserTexts::append(CharArray c) {
    int n = size();
    grow(n + 1);
    // Room is made before the size is raised, so a failed allocation leaves the element count
    // unchanged, and store() then finds its place ready. An empty text needs no block.
    if (n > 0 && !isEmptyText(c)) blockWith(n, true);
    setFigures(n + 1, capacity());
    store(n, std::move(c));
}

int UserTexts::getLength(int i) const {
    const CharArray& c = at(i);
    requireNonNull(c);
    return c.length();
}

void UserTexts::set(int i, const CharArray& c) {
    // The result is unused; an index that at() rejects is thus reported before a null text is.
    at(i);
    requireNonNull(c);
    // The list keeps its own copy, so later changes to the caller's array do not reach it;
    // setNoCopy() stores the given handle, even a null one.
    store(i, c.clone());
}

void UserTexts::set(int i, const String& s) {
    at(i);
    store(i, charsOf(s));
}

void UserTexts::setNoCopy(int i, CharArray c) {
    at(i);
    store(i, std::move(c));
}

void UserTexts::add(const CharArray& c) {
    requireNonNull(c);
    append(c.clone());
}

void UserTexts::add(const String& s) { append(charsOf(s)); }

void UserTexts::addNoCopy(CharArray c) { append(std::move(c)); }

// Concerns capacity only: a negative n counts as 0, so the capacity is at least 2 afterwards.
void UserTexts::setMinimumSpace(int n) { grow((n < 0 ? 0 : n) + 2); }

void UserTexts::setMinimumElements(int n) { setMinimumElements(n, emptyText()); }

// Appends `c` until there are n elements. The new elements get the same handle, not clones. The
// capacity is raised, and a null list made, even when no element has to be added.
void UserTexts::setMinimumElements(int n, const CharArray& c) {
    grow(n < 0 ? 0 : n);
    int k = size();
    if (k >= n) return;
    if (k == 0) stamp_ = c;
    if (!isEmptyText(c)) blockWith(n - 1, true);
    if (!(rest_ & kInline)) {
        CharArray* e = entries();
        int room = figures().room;
        // With n 10 and room 4, end is 5: elements 1 to 4 are written, and 5 to 9 need no entry.
        int end = n - 1 < room ? n : room + 1;  // those past the room read empty
        for (int i = k > 0 ? k : 1; i < end; i++) e[i - 1] = c;
    }
    setFigures(n, capacity());
}

void UserTexts::fillToCapacity() {
    // A list just made: its figures alone change (as setMinimumElements leaves them).
    if ((rest_ & kInline) && field(rest_, kSizeAt) == 0) {
        int cap = field(rest_, kCapAt);
        if (cap == 0) return;
        // Elements without a block read as empty texts, so setting the stamp and the size is
        // enough: capacity 10 becomes ten empty texts with no allocation.
        stamp_ = emptyText();
        rest_ = packed(cap, cap, field(rest_, kIncrAt));
        return;
    }
    setMinimumElements(capacity(), emptyText());
}

// Lets go of the texts but keeps the capacity, the increment and any block for reuse.
void UserTexts::removeAll() {
    int k = size();
    if (k == 0) return;
    stamp_ = CharArray();
    if (!(rest_ & kInline)) {
        CharArray* e = entries();
        int room = figures().room;
        // Elements beyond the room have no entry to release.
        for (int i = 1; i < k && i - 1 < room; i++) e[i - 1] = CharArray();
    }
    setFigures(0, capacity());
}

// Gives capacity, size and the texts. A null text adds nothing but keeps its separator: capacity
// 10 with "a", null and "b" gives "vexomir.BP 10 3 [a, , b]".
String UserTexts::getString() const {
    std::u16string s = u"vexomir.BP ";
    s += vexomir::lang::toString(capacity()).str();
    s += u' ';
    s += vexomir::lang::toString(size()).str();
    s += u" [";
    for (int i = 0; i < size(); ++i) {
        if (i > 0) s += u", ";
        const CharArray& c = at(i);
        if (!c.isNull()) s.append(c.data(), static_cast<size_t>(c.length()));
    }
    s += u']';
    return String(std::move(s));
}

}  // namespace stirpola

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

bool isEmptyText(const CharArray& c) { return !c.isNull() && c.length() == 0; }
}  // namespace

const CharArray& UserTexts::emptyText() {
    static const CharArray z(0);
    return z;
}

void UserTexts::outOfRange(int i) { throw vexomir::IndexError(i); }

int UserTexts::capacity() const noexcept {
    if (rest_ & kInline) return field(rest_, kCapAt);
    return rest_ ? block()->cap : 0;
}

void UserTexts::make(int initial, int increment) {
    drop();
    int cap = initial > 0 ? initial : 1;
    int incr = increment > 0 ? increment : cap;
    if (cap <= kFieldMax && incr <= kFieldMax) {
        rest_ = packed(0, cap, incr);
        return;
    }
    rest_ = packed(0, 1, 1);
    Block* b = blockWith(0);
    b->cap = cap;
    b->incr = incr;
}

void UserTexts::drop() noexcept {
    stamp_ = CharArray();
    if (rest_ && !(rest_ & kInline)) {
        Block* b = block();
        CharArray* e = b->entries();
        for (int i = 0; i < b->room; i++) e[i].~CharArray();
        vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(b), blockBytes(sizeof(Block), b->room));
    }
    rest_ = 0;
}

void UserTexts::setFigures(int size, int cap) {
    if (!(rest_ & kInline)) {
        block()->size = size;
        block()->cap = cap;
        return;
    }
    if (size <= kFieldMax && cap <= kFieldMax) {
        rest_ = packed(size, cap, field(rest_, kIncrAt));
        return;
    }
    int was = field(rest_, kSizeAt);
    Block* b = blockWith(0);  // the entries past its room read empty
    for (int i = was > 1 ? was : 1; i < size && i - 1 < b->room; i++) b->entries()[i - 1] = emptyText();
    b->size = size;
    b->cap = cap;
}

UserTexts::Block* UserTexts::blockWith(int need, bool appending) {
    if (!(rest_ & kInline)) {
        Block* b = block();
        if (b->room >= need) return b;
        int64_t grown = static_cast<int64_t>(b->room) * 2;
        if (!appending && grown > b->size - 1) grown = b->size - 1;
        int room = grown > need ? static_cast<int>(grown > INT32_MAX ? INT32_MAX : grown) : need;
        auto* nb = reinterpret_cast<Block*>(vexomir::PoolAllocator<char>().allocate(blockBytes(sizeof(Block), room)));
        *nb = *b;
        nb->room = room;
        CharArray* from = b->entries();
        CharArray* to = nb->entries();
        for (int i = 0; i < b->room; i++) {
            ::new (static_cast<void*>(to + i)) CharArray(std::move(from[i]));
            from[i].~CharArray();
        }
        // The entries past the old room read as empty texts until now.
        for (int i = b->room; i < room; i++)
            ::new (static_cast<void*>(to + i)) CharArray(i + 1 < nb->size ? emptyText() : CharArray());
        vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(b), blockBytes(sizeof(Block), b->room));
        rest_ = reinterpret_cast<uintptr_t>(nb);
        return nb;
    }
    int size = field(rest_, kSizeAt), cap = field(rest_, kCapAt), incr = field(rest_, kIncrAt);
    int room = need < 1 ? 1 : need;
    auto* b = reinterpret_cast<Block*>(vexomir::PoolAllocator<char>().allocate(blockBytes(sizeof(Block), room)));
    b->size = size;
    b->cap = cap;
    b->incr = incr;
    b->room = room;
    CharArray* e = b->entries();
    // The entries past 0 read as empty texts until now.
    for (int i = 0; i < room; i++) ::new (static_cast<void*>(e + i)) CharArray(i + 1 < size ? emptyText() : CharArray());
    rest_ = reinterpret_cast<uintptr_t>(b);
    return b;
}

void UserTexts::grow(int need) {
    if (!rest_) make();  // a null list that is added to is made first, as a new one
    int len = capacity();
    if (len >= need) return;
    int incr = increment();
    int grow = need - len > incr ? need - len : incr;
    int n = static_cast<int>(static_cast<unsigned>(len) + static_cast<unsigned>(grow));
    if (n < 0) throw vexomir::NegativeSizeError(std::to_string(n));
    setFigures(size(), n);
}

void UserTexts::store(int i, CharArray c) {
    if (i == 0) {
        stamp_ = std::move(c);
        return;
    }
    Block* b = (rest_ & kInline) ? nullptr : block();
    if (!b || i - 1 >= b->room) {
        if (isEmptyText(c)) return;  // reads as the empty text it is
        b = blockWith(i);
    }
    b->entries()[i - 1] = std::move(c);
}

void UserTexts::append(CharArray c) {
    int n = size();
    grow(n + 1);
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
    at(i);
    requireNonNull(c);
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

void UserTexts::setMinimumSpace(int n) { grow((n < 0 ? 0 : n) + 2); }

void UserTexts::setMinimumElements(int n) { setMinimumElements(n, emptyText()); }

void UserTexts::setMinimumElements(int n, const CharArray& c) {
    grow(n < 0 ? 0 : n);
    int k = size();
    if (k >= n) return;
    if (k == 0) stamp_ = c;
    if (!isEmptyText(c)) blockWith(n - 1, true);
    if (!(rest_ & kInline)) {
        Block* b = block();
        CharArray* e = b->entries();
        int end = n - 1 < b->room ? n : b->room + 1;  // those past the room read empty
        for (int i = k > 0 ? k : 1; i < end; i++) e[i - 1] = c;
    }
    setFigures(n, capacity());
}

void UserTexts::removeAll() {
    int k = size();
    if (k == 0) return;
    stamp_ = CharArray();
    if (!(rest_ & kInline)) {
        Block* b = block();
        CharArray* e = b->entries();
        for (int i = 1; i < k && i - 1 < b->room; i++) e[i - 1] = CharArray();
    }
    setFigures(0, capacity());
}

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

// app/model/lazy_part.cpp - the block of the parts a record holds.
#include "app/model/lazy_part.h"

#include <new>

#include "platform/lang/pool_allocator.h"

namespace stirpola {

namespace {
using SharedHandle = std::shared_ptr<void>;
constexpr uintptr_t kShared = RecordParts::Block::kShared;

// Blocks of one to nine entries are small, and a large file has one per record: they come from
// the small-block pool.
size_t blockBytes(int room) { return sizeof(uintptr_t) * static_cast<size_t>(room); }

template <class T>
void destroyAs(void* p) noexcept {
    T* t = static_cast<T*>(p);
    t->~T();
    vexomir::PoolAllocator<T>().deallocate(t, 1);
}

// Frees an object the record owned alone, as the deleter of the handle that shares it later.
template <class T>
struct OwnedDeleter {
    void operator()(T* p) const noexcept { destroyAs<T>(p); }
};

template <class T>
SharedHandle shareAs(void* p) {
    return std::shared_ptr<T>(static_cast<T*>(p), OwnedDeleter<T>(), vexomir::PoolAllocator<T>());
}

// A pooled shared handle, as an entry names it.
uintptr_t sharedEntry(SharedHandle p) {
    vexomir::PoolAllocator<SharedHandle> pool;
    SharedHandle* h = pool.allocate(1);
    ::new (static_cast<void*>(h)) SharedHandle(std::move(p));
    return reinterpret_cast<uintptr_t>(h) | kShared;
}
}  // namespace

void RecordParts::destroyOwned(int index, void* p) noexcept {
    switch (index) {
        case 0:
        case 1:
            destroyAs<RB>(p);
            break;
        case 2:
        case 7:
            destroyAs<vexomir::BP>(p);
            break;
        case 9:
            destroyAs<RecordExtras>(p);
            break;
        default:
            destroyAs<vexomir::BB>(p);
            break;
    }
}

uintptr_t* RecordParts::Block::make(int room) {
    vexomir::PoolAllocator<char> pool;
    char* p = pool.allocate(blockBytes(room));
    if (reinterpret_cast<uintptr_t>(p) >> kAddressBits) {
        // Beyond what the record's word can name (never on a usual address space).
        pool.deallocate(p, blockBytes(room));
        throw std::bad_alloc();
    }
    return reinterpret_cast<uintptr_t*>(p);
}

uintptr_t* RecordParts::Block::makeFor(int room, int index, uintptr_t e) {
    try {
        return make(room);
    } catch (...) {
        release(index, e);
        throw;
    }
}

void RecordParts::Block::free(uintptr_t* entries, int room) noexcept {
    vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(entries), blockBytes(room));
}

void RecordParts::Block::release(int index, uintptr_t e) noexcept {
    if (e & kShared) {
        auto* h = reinterpret_cast<SharedHandle*>(e & ~kShared);
        h->~SharedHandle();
        vexomir::PoolAllocator<SharedHandle>().deallocate(h, 1);
    } else {
        destroyOwned(index, reinterpret_cast<void*>(e));
    }
}

uintptr_t RecordParts::entryAt(int index) const noexcept {
    uintptr_t w = heldParts;
    if (w & kSingle) return singleIndex(w) == index ? singleEntry(w) : 0;
    unsigned mask = blockMask(w);
    if (!(mask & (1u << index))) return 0;
    return blockEntries(w)[Block::position(mask, index)];
}

void RecordParts::replaceEntry(int index, uintptr_t e) {
    if (heldParts & kSingle) {
        if (fitsWord(e)) {
            heldParts = singleWord(index, e);
            return;
        }
        uintptr_t* nb = Block::makeFor(1, index, e);
        nb[0] = e;
        heldParts = blockWord(nb, 1u << index, 1);
        return;
    }
    blockEntries(heldParts)[Block::position(blockMask(heldParts), index)] = e;
}

std::shared_ptr<void> RecordParts::partRef(int index) const {
    uintptr_t e = entryAt(index);
    if (!e) return nullptr;
    if (e & kShared) return *reinterpret_cast<SharedHandle*>(e & ~kShared);
    // The first handle to an object the record owned alone: from now on the record shares it.
    void* p = reinterpret_cast<void*>(e);
    auto* self = const_cast<RecordParts*>(this);
    SharedHandle h;
    try {
        switch (index) {
            case 0:
            case 1:
                h = shareAs<RB>(p);
                break;
            case 2:
            case 7:
                h = shareAs<vexomir::BP>(p);
                break;
            case 9:
                h = shareAs<RecordExtras>(p);
                break;
            default:
                h = shareAs<vexomir::BB>(p);
                break;
        }
        self->replaceEntry(index, sharedEntry(h));
    } catch (...) {
        // The handle's count or its entry could not be made, and the handle's deleter frees the
        // object (now or when h goes): the record holds the part no longer.
        self->removeEntry(index);
        throw;
    }
    return h;
}

uintptr_t RecordParts::removeEntry(int index) noexcept {
    uintptr_t w = heldParts;
    if (w & kSingle) {
        heldParts = 0;
        return singleEntry(w);
    }
    const unsigned bit = 1u << index;
    unsigned mask = blockMask(w);
    uintptr_t* e = blockEntries(w);
    int at = Block::position(mask, index);
    int n = Block::bits(mask);
    uintptr_t gone = e[at];
    for (int i = at; i + 1 < n; i++) e[i] = e[i + 1];
    mask &= ~bit;
    if (mask == 0) {
        heldParts = 0;
        Block::free(e, blockRoom(w));
    } else if (n == 2 && fitsWord(e[0])) {
        // One part left: it goes back into the word.
        int left = 0;
        while (!(mask & (1u << left))) left++;
        heldParts = singleWord(left, e[0]);
        Block::free(e, blockRoom(w));
    } else {
        heldParts = blockWord(e, mask, blockRoom(w));
    }
    return gone;
}

void RecordParts::setPart(int index, std::shared_ptr<void> p) {
    if (uintptr_t old = entryAt(index)) {
        if (p) {
            replaceEntry(index, sharedEntry(std::move(p)));
            Block::release(index, old);  // released last, when the record is consistent again
            return;
        }
        Block::release(index, removeEntry(index));
        return;
    }
    if (!p) return;
    insertEntry(index, sharedEntry(std::move(p)));
}

void RecordParts::setOwnedPart(int index, void* p) {
    insertEntry(index, reinterpret_cast<uintptr_t>(p));
}

void RecordParts::insertEntry(int index, uintptr_t entry) {
    const unsigned bit = 1u << index;
    uintptr_t w = heldParts;
    if (w == 0 && fitsWord(entry)) {
        heldParts = singleWord(index, entry);
        return;
    }
    if (w & kSingle) {
        // A second part: the two go into a block of two.
        uintptr_t* nb = Block::makeFor(2, index, entry);
        int other = singleIndex(w);
        nb[other < index ? 0 : 1] = singleEntry(w);
        nb[other < index ? 1 : 0] = entry;
        heldParts = blockWord(nb, bit | (1u << other), 2);
        return;
    }
    unsigned mask = blockMask(w);
    uintptr_t* e = blockEntries(w);
    int n = Block::bits(mask);
    int at = Block::position(mask, index);
    int room = blockRoom(w);
    if (n == room) {
        // 1, 2, 3, 4, 6, 9: records hold one to four parts, most often one or two, so up to four
        // the block grows by one part (a record of three parts keeps no room for a fourth).
        int grown = n < 4 ? n + 1 : (n + n / 2 > COUNT ? COUNT : n + n / 2);
        uintptr_t* nb = Block::makeFor(grown, index, entry);
        for (int i = 0; i < n; i++) nb[i < at ? i : i + 1] = e[i];
        if (e) Block::free(e, room);
        nb[at] = entry;
        heldParts = blockWord(nb, mask | bit, grown);
        return;
    }
    for (int i = n; i > at; i--) e[i] = e[i - 1];
    e[at] = entry;
    heldParts = blockWord(e, mask | bit, room);
}

void RecordParts::dropParts() noexcept {
    uintptr_t w = heldParts;
    if (!w) return;
    heldParts = 0;
    if (w & kSingle) {
        Block::release(singleIndex(w), singleEntry(w));
        return;
    }
    unsigned mask = blockMask(w);
    uintptr_t* e = blockEntries(w);
    int at = 0;
    for (int index = 0; index < COUNT; index++)
        if (mask & (1u << index)) Block::release(index, e[at++]);
    Block::free(e, blockRoom(w));
}

int RecordParts::heldCount() const noexcept {
    if (heldParts & kSingle) return 1;
    return Block::bits(blockMask(heldParts));
}

}  // namespace stirpola

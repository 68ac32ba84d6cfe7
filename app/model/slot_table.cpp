// app/model/slot_table.cpp - the held entries of a record's object slots.
#include "app/model/slot_table.h"

#include <memory>
#include <new>
#include <utility>

#include "platform/lang/lang_errors.h"
#include "platform/lang/pool_allocator.h"

namespace stirpola {

using vexomir::BB;
using vexomir::BE;
using vexomir::BP;

namespace {

template <class T>
void destroyAs(void* p) noexcept {
    T* t = static_cast<T*>(p);
    t->~T();
    vexomir::PoolAllocator<T>().deallocate(t, 1);
}

Slot* boxOf(uintptr_t w) noexcept { return reinterpret_cast<Slot*>(w); }

// The deleter of the handle that shares a list the table owned alone: frees it as own() took it.
// It frees nothing until armed, so a handle whose count cannot be made leaves the list with the
// table (the standard handle calls its deleter when its count cannot be made).
template <class T>
struct OwnedDeleter {
    bool armed = false;
    void operator()(T* p) const noexcept {
        if (armed) destroyAs<T>(p);
    }
};

// A handle to the owned list `p`. Its count block comes from operator new: a list is shared
// rarely (an editor, a handle asked for), unlike the lists made by a load.
template <class T>
void shareInto(Slot* box, void* p) {
    vexomir::Ref<T> h(static_cast<T*>(p), OwnedDeleter<T>());
    std::get_deleter<OwnedDeleter<T>>(h)->armed = true;
    ::new (static_cast<void*>(box)) Slot(std::in_place_type<vexomir::Ref<T>>, std::move(h));
}

}  // namespace

size_t SlotTable::Block::entriesOffset(int cap, int icap) {
    size_t head = sizeof(Block) + static_cast<size_t>(cap) + static_cast<size_t>(icap);
    return (head + alignof(uintptr_t) - 1) / alignof(uintptr_t) * alignof(uintptr_t);
}

size_t SlotTable::Block::bytes(int cap, int icap) {
    return entriesOffset(cap, icap) + sizeof(uintptr_t) * static_cast<size_t>(cap) +
           sizeof(int32_t) * static_cast<size_t>(icap);
}

// Most blocks are small (a record holds a few slots), so they come from the small-block pool.
SlotTable::Block* SlotTable::Block::make(int count, int cap, int icap) {
    auto* b = reinterpret_cast<Block*>(vexomir::PoolAllocator<char>().allocate(bytes(cap, icap)));
    *b = Block{static_cast<uint8_t>(count), 0, static_cast<uint8_t>(cap), 0, static_cast<uint8_t>(icap)};
    return b;
}

void SlotTable::Block::destroy(Block* b) noexcept {
    if (b->cap == 0 && b->icap == 0) return;  // a shared empty block
    uintptr_t* e = b->entries();
    for (int i = b->n; i > 0; i--) release(e[i - 1]);
    vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(b), bytes(b->cap, b->icap));
}

SlotTable::Block* SlotTable::Block::emptyFor(int count) {
    // One block with no room per slot count, shared by every table holding nothing: it is never
    // written (any entry makes a block of its own).
    static Block empties[256] = {};
    static const bool ready = [] {
        for (int c = 0; c < 256; c++) empties[c].count = static_cast<uint8_t>(c);
        return true;
    }();
    (void)ready;
    return &empties[count];
}

SlotTable::SlotTable(int count) {
    if (count < 0 || count > 255) throw vexomir::ArgumentError("slot count " + std::to_string(count));
    b_ = Block::emptyFor(count);
}

SlotTable& SlotTable::operator=(SlotTable&& o) noexcept {
    if (this != &o) {
        if (b_) Block::destroy(b_);
        b_ = o.b_;
        o.b_ = nullptr;
    }
    return *this;
}

SlotTable::~SlotTable() {
    if (b_) Block::destroy(b_);
}

void SlotTable::nullTable() {
    throw vexomir::NullError("record has no object slots");
}

void SlotTable::release(uintptr_t w) noexcept {
    switch (w & kTagBits) {
        case kBoxed: {
            Slot* box = boxOf(w);
            box->~Slot();
            vexomir::PoolAllocator<Slot>().deallocate(box, 1);
            break;
        }
        case kIds: destroyAs<BB>(reinterpret_cast<void*>(w & ~kTagBits)); break;
        case kLines: destroyAs<BP>(reinterpret_cast<void*>(w & ~kTagBits)); break;
        default: destroyAs<BE>(reinterpret_cast<void*>(w & ~kTagBits)); break;
    }
}

void SlotTable::share(uintptr_t& w) {
    uintptr_t tag = w & kTagBits;
    if (tag == kBoxed) return;
    void* p = reinterpret_cast<void*>(w & ~kTagBits);
    vexomir::PoolAllocator<Slot> pool;
    Slot* box = pool.allocate(1);
    try {
        switch (tag) {
            case kIds: shareInto<BB>(box, p); break;
            case kLines: shareInto<BP>(box, p); break;
            default: shareInto<BE>(box, p); break;
        }
    } catch (...) {
        pool.deallocate(box, 1);  // the list stays the table's own
        throw;
    }
    w = reinterpret_cast<uintptr_t>(box);
}

uintptr_t* SlotTable::entry(int k) const noexcept {
    if (!b_) return nullptr;
    for (int i = 0; i < b_->n; i++)
        if (b_->keys()[i] == k) return &b_->entries()[i];
    return nullptr;
}

void* SlotTable::listAt(int k, uintptr_t tag) const noexcept {
    const uintptr_t* e = entry(k);
    if (!e) return nullptr;
    uintptr_t w = *e;
    if ((w & kTagBits) == tag) return reinterpret_cast<void*>(w & ~kTagBits);
    if ((w & kTagBits) != kBoxed) return nullptr;
    const Slot* s = boxOf(w);
    switch (tag) {
        case kIds:
            if (auto* p = std::get_if<vexomir::Ref<BB>>(s)) return p->get();
            break;
        case kLines:
            if (auto* p = std::get_if<vexomir::Ref<BP>>(s)) return p->get();
            break;
        default:
            if (auto* p = std::get_if<vexomir::Ref<BE>>(s)) return p->get();
            break;
    }
    return nullptr;
}

const Slot* SlotTable::boxed(int k) const noexcept {
    const uintptr_t* e = entry(k);
    return e && (*e & kTagBits) == kBoxed ? boxOf(*e) : nullptr;
}

Slot SlotTable::operator[](int k) const {
    if (static_cast<unsigned>(k) >= static_cast<unsigned>(length())) throw vexomir::IndexError(k);
    if (const Slot* s = find(k)) return *s;
    if (const int32_t* v = findInt(k)) return Slot(std::in_place_type<int>, *v);
    return Slot();
}

Slot* SlotTable::find(int k) {
    uintptr_t* e = entry(k);
    if (!e) return nullptr;
    share(*e);
    return boxOf(*e);
}

const Slot* SlotTable::find(int k) const {
    // Sharing an owned list changes the entry's form, not what the slot holds.
    return const_cast<SlotTable*>(this)->find(k);
}

int32_t* SlotTable::findInt(int k) noexcept {
    if (!b_) return nullptr;
    for (int i = 0; i < b_->ni; i++)
        if (b_->intKeys()[i] == k) return &b_->ints()[i];
    return nullptr;
}

const int32_t* SlotTable::findInt(int k) const noexcept {
    return const_cast<SlotTable*>(this)->findInt(k);
}

void SlotTable::regrow(int cap, int icap) {
    if (cap == 0 && icap == 0) {
        clear();
        return;
    }
    Block* nb = Block::make(b_->count, cap, icap);
    for (int i = 0; i < b_->n; i++) {
        nb->entries()[i] = b_->entries()[i];
        nb->keys()[i] = b_->keys()[i];
    }
    for (int i = 0; i < b_->ni; i++) {
        nb->ints()[i] = b_->ints()[i];
        nb->intKeys()[i] = b_->intKeys()[i];
    }
    nb->n = b_->n;
    nb->ni = b_->ni;
    if (b_->n) b_->n = 0;  // the words moved: destroy releases none of them (the shared empty block is never written)
    Block::destroy(b_);
    b_ = nb;
}

void SlotTable::shrinkToFit() {
    if (b_ && (b_->n != b_->cap || b_->ni != b_->icap)) regrow(b_->n, b_->ni);
}

void SlotTable::reserveAll() {
    if (!b_ || b_->count == 0) return;
    if (b_->cap < b_->count || b_->icap < b_->count) regrow(b_->count, b_->count);
}

namespace {
// 1, 2, 4, 6, 8, then doubling: a record filled slot by slot holds one slot or three to eight
// most often; a first slot gets room for itself alone, and past it room for two more is cheaper
// than the eight that doubling from eight would leave unused.
int grown(int used, int count) {
    int cap = used == 0 ? 1 : used < 8 ? used + 2 - (used == 1) : used * 2;
    return cap > count ? count : cap;
}
}  // namespace

void SlotTable::put(int k, uintptr_t w) {
    if (uintptr_t* e = entry(k)) {
        uintptr_t old = *e;
        *e = w;
        release(old);
        return;
    }
    if (b_->n == b_->cap) {
        try {
            regrow(grown(b_->n, b_->count), b_->icap);
        } catch (...) {
            release(w);
            throw;
        }
    }
    if (findInt(k)) eraseInt(k);
    int i = b_->n;
    b_->entries()[i] = w;
    b_->keys()[i] = static_cast<uint8_t>(k);
    b_->n++;
}

void SlotTable::set(int k, Slot value) {
    vexomir::PoolAllocator<Slot> pool;
    Slot* box = pool.allocate(1);
    ::new (static_cast<void*>(box)) Slot(std::move(value));
    put(k, reinterpret_cast<uintptr_t>(box));
}

Slot& SlotTable::at(int k) {
    if (Slot* s = find(k)) return *s;
    vexomir::PoolAllocator<Slot> pool;
    Slot* box = pool.allocate(1);
    ::new (static_cast<void*>(box)) Slot();
    put(k, reinterpret_cast<uintptr_t>(box));
    return *box;
}

void SlotTable::setInt(int k, int value) {
    if (int32_t* v = findInt(k)) {
        *v = value;
        return;
    }
    if (b_->ni == b_->icap) regrow(b_->cap, grown(b_->ni, b_->count));
    eraseObject(k);
    int i = b_->ni;
    b_->ints()[i] = value;
    b_->intKeys()[i] = static_cast<uint8_t>(k);
    b_->ni++;
}

void SlotTable::eraseObject(int k) noexcept {
    uintptr_t* e = entry(k);
    if (!e) return;
    uintptr_t* all = b_->entries();
    int i = static_cast<int>(e - all);
    int last = b_->n - 1;
    uintptr_t w = all[i];
    if (i != last) {
        all[i] = all[last];
        b_->keys()[i] = b_->keys()[last];
    }
    b_->n--;
    release(w);
}

void SlotTable::eraseInt(int k) noexcept {
    int32_t* v = findInt(k);
    if (!v) return;
    int i = static_cast<int>(v - b_->ints());
    int last = b_->ni - 1;
    b_->ints()[i] = b_->ints()[last];
    b_->intKeys()[i] = b_->intKeys()[last];
    b_->ni--;
}

void SlotTable::erase(int k) noexcept {
    eraseObject(k);
    eraseInt(k);
}

void SlotTable::clear() noexcept {
    if (!b_) return;
    Block* b = b_;
    b_ = Block::emptyFor(b->count);
    Block::destroy(b);
}

int SlotTable::heldCount() const noexcept {
    return b_ ? b_->n + b_->ni : 0;
}

int SlotTable::ownedCount() const noexcept {
    int n = 0;
    for (int i = 0; b_ && i < b_->n; i++)
        if (b_->entries()[i] & kTagBits) n++;
    return n;
}

}  // namespace stirpola

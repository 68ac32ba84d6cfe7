// app/model/slot_table.cpp - the held entries of a record's object slots.
#include "app/model/slot_table.h"

#include <new>
#include <utility>

#include "platform/lang/lang_errors.h"
#include "platform/lang/pool_allocator.h"

namespace stirpola {

size_t SlotTable::Block::entriesOffset(int cap, int icap) {
    size_t head = sizeof(Block) + static_cast<size_t>(cap) + static_cast<size_t>(icap);
    return (head + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
}

size_t SlotTable::Block::bytes(int cap, int icap) {
    return entriesOffset(cap, icap) + sizeof(Slot) * static_cast<size_t>(cap) + sizeof(int32_t) * static_cast<size_t>(icap);
}

// Most blocks are small (a record holds a few slots), so they come from the small-block pool.
SlotTable::Block* SlotTable::Block::make(int count, int cap, int icap) {
    auto* b = reinterpret_cast<Block*>(vexomir::PoolAllocator<char>().allocate(bytes(cap, icap)));
    *b = Block{static_cast<uint8_t>(count), 0, static_cast<uint8_t>(cap), 0, static_cast<uint8_t>(icap)};
    return b;
}

void SlotTable::Block::destroy(Block* b) noexcept {
    if (b->cap == 0 && b->icap == 0) return;  // a shared empty block
    Slot* e = b->entries();
    for (int i = b->n; i > 0; i--) e[i - 1].~Slot();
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

Slot SlotTable::operator[](int k) const {
    if (static_cast<unsigned>(k) >= static_cast<unsigned>(length())) throw vexomir::IndexError(k);
    if (const Slot* s = find(k)) return *s;
    if (const int32_t* v = findInt(k)) return Slot(std::in_place_type<int>, *v);
    return Slot();
}

Slot* SlotTable::find(int k) noexcept {
    if (!b_) return nullptr;
    for (int i = 0; i < b_->n; i++)
        if (b_->keys()[i] == k) return &b_->entries()[i];
    return nullptr;
}

const Slot* SlotTable::find(int k) const noexcept {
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
    {
        Slot* from = b_->entries();
        Slot* to = nb->entries();
        for (int i = 0; i < b_->n; i++) {
            ::new (static_cast<void*>(to + i)) Slot(std::move(from[i]));
            nb->keys()[i] = b_->keys()[i];
        }
        for (int i = 0; i < b_->ni; i++) {
            nb->ints()[i] = b_->ints()[i];
            nb->intKeys()[i] = b_->intKeys()[i];
        }
        nb->n = b_->n;
        nb->ni = b_->ni;
        Block::destroy(b_);
    }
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

Slot& SlotTable::at(int k) {
    if (Slot* s = find(k)) return *s;
    if (findInt(k)) eraseInt(k);
    if (b_->n == b_->cap) regrow(grown(b_->n, b_->count), b_->icap);
    int i = b_->n;
    ::new (static_cast<void*>(b_->entries() + i)) Slot();
    b_->keys()[i] = static_cast<uint8_t>(k);
    b_->n++;
    return b_->entries()[i];
}

void SlotTable::setInt(int k, int value) {
    if (int32_t* v = findInt(k)) {
        *v = value;
        return;
    }
    if (find(k)) eraseObject(k);
    if (b_->ni == b_->icap) regrow(b_->cap, grown(b_->ni, b_->count));
    int i = b_->ni;
    b_->ints()[i] = value;
    b_->intKeys()[i] = static_cast<uint8_t>(k);
    b_->ni++;
}

void SlotTable::eraseObject(int k) noexcept {
    Slot* s = find(k);
    if (!s) return;
    Slot* e = b_->entries();
    int i = static_cast<int>(s - e);
    int last = b_->n - 1;
    if (i != last) {
        e[i] = std::move(e[last]);
        b_->keys()[i] = b_->keys()[last];
    }
    e[last].~Slot();
    b_->n--;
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

}  // namespace stirpola

// app/model/slot_table.cpp - the held entries of a record's object slots.
#include "app/model/slot_table.h"

#include <new>
#include <utility>

#include "platform/lang/lang_errors.h"

namespace stirpola {

// One heap block: the entry count, the room, the slot number of each entry, then the entries.
struct SlotTable::Block {
    uint8_t n;
    uint8_t cap;

    uint8_t* keys() { return reinterpret_cast<uint8_t*>(this) + 2; }

    static size_t entriesOffset(int cap) {
        size_t head = 2 + static_cast<size_t>(cap);
        return (head + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
    }
    Slot* entries() { return reinterpret_cast<Slot*>(reinterpret_cast<char*>(this) + entriesOffset(cap)); }
    static Block* make(int cap) {
        void* p = ::operator new(entriesOffset(cap) + sizeof(Slot) * static_cast<size_t>(cap));
        auto* b = static_cast<Block*>(p);
        b->n = 0;
        b->cap = static_cast<uint8_t>(cap);
        return b;
    }
    static void destroy(Block* b) noexcept {
        Slot* e = b->entries();
        for (int i = b->n; i > 0; i--) e[i - 1].~Slot();
        ::operator delete(b);
    }
};

SlotTable::SlotTable(int count) : count_(static_cast<int16_t>(count)) {
    if (count < 0 || count > 255) throw vexomir::ArgumentError("slot count " + std::to_string(count));
}

SlotTable& SlotTable::operator=(SlotTable&& o) noexcept {
    if (this != &o) {
        clear();
        b_ = o.b_;
        count_ = o.count_;
        o.b_ = nullptr;
        o.count_ = -1;
    }
    return *this;
}

int SlotTable::length() const {
    if (count_ < 0) throw vexomir::NullError("record has no object slots");
    return count_;
}

const Slot& SlotTable::operator[](int k) const {
    static const Slot none;
    if (static_cast<unsigned>(k) >= static_cast<unsigned>(length())) throw vexomir::IndexError(k);
    const Slot* s = find(k);
    return s ? *s : none;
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

Slot& SlotTable::at(int k) {
    if (Slot* s = find(k)) return *s;
    if (!b_ || b_->n == b_->cap) {
        int cap = b_ ? b_->cap * 2 : 2;
        if (cap > count_) cap = count_;
        Block* nb = Block::make(cap);
        if (b_) {
            Slot* from = b_->entries();
            Slot* to = nb->entries();
            for (int i = 0; i < b_->n; i++) {
                ::new (static_cast<void*>(to + i)) Slot(std::move(from[i]));
                nb->keys()[i] = b_->keys()[i];
            }
            nb->n = b_->n;
            Block::destroy(b_);
        }
        b_ = nb;
    }
    int i = b_->n;
    ::new (static_cast<void*>(b_->entries() + i)) Slot();
    b_->keys()[i] = static_cast<uint8_t>(k);
    b_->n++;
    return b_->entries()[i];
}

void SlotTable::erase(int k) noexcept {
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

void SlotTable::clear() noexcept {
    if (!b_) return;
    Block* b = b_;
    b_ = nullptr;
    Block::destroy(b);
}

int SlotTable::heldCount() const noexcept {
    return b_ ? b_->n : 0;
}

}  // namespace stirpola

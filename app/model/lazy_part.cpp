// app/model/lazy_part.cpp - the block of the parts a record holds.
#include "app/model/lazy_part.h"

#include <new>

#include "platform/lang/pool_allocator.h"

namespace stirpola {

namespace {
// Blocks of one to nine handles are small, and a large file has one per record: they come from
// the small-block pool.
size_t blockBytes(int cap) {
    return sizeof(RecordParts::Block) + sizeof(std::shared_ptr<void>) * static_cast<size_t>(cap);
}
}  // namespace

RecordParts::Block* RecordParts::Block::make(int cap) {
    auto* b = reinterpret_cast<Block*>(vexomir::PoolAllocator<char>().allocate(blockBytes(cap)));
    b->mask = 0;
    b->cap = static_cast<uint8_t>(cap);
    return b;
}

void RecordParts::Block::destroy(Block* b) noexcept {
    std::shared_ptr<void>* e = b->entries();
    for (int i = b->count(); i > 0; i--) e[i - 1].~shared_ptr();
    vexomir::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(b), blockBytes(b->cap));
}

std::shared_ptr<void> RecordParts::partRef(int index) const {
    Block* b = heldParts;
    if (!b || !(b->mask & (1u << index))) return nullptr;
    return b->entries()[b->position(index)];
}

void RecordParts::setPart(int index, std::shared_ptr<void> p) {
    const unsigned bit = 1u << index;
    Block* b = heldParts;
    if (b && (b->mask & bit)) {
        int at = b->position(index);
        std::shared_ptr<void>* e = b->entries();
        if (p) {
            e[at] = std::move(p);
            return;
        }
        // Dropped: the later handles move down one place.
        int n = b->count();
        std::shared_ptr<void> gone = std::move(e[at]);
        for (int i = at; i + 1 < n; i++) e[i] = std::move(e[i + 1]);
        e[n - 1].~shared_ptr();
        b->mask = static_cast<uint16_t>(b->mask & ~bit);
        if (b->mask == 0) {
            heldParts = nullptr;
            Block::destroy(b);
        }
        return;  // `gone` is released last, when the record is consistent again
    }
    if (!p) return;
    int n = b ? b->count() : 0;
    int at = b ? b->position(index) : 0;
    if (!b || n == b->cap) {
        // 1, 2, 3, 4, 6, 9: records hold one to four parts, most often one or two, so up to four
        // the block grows by one part (a record of three parts keeps no room for a fourth).
        int cap = n < 4 ? n + 1 : (n + n / 2 > COUNT ? COUNT : n + n / 2);
        Block* nb = Block::make(cap);
        std::shared_ptr<void>* to = nb->entries();
        if (b) {
            std::shared_ptr<void>* from = b->entries();
            for (int i = 0; i < n; i++)
                ::new (static_cast<void*>(to + (i < at ? i : i + 1)))
                    std::shared_ptr<void>(std::move(from[i]));
            nb->mask = b->mask;
            Block::destroy(b);
        }
        ::new (static_cast<void*>(to + at)) std::shared_ptr<void>(std::move(p));
        nb->mask = static_cast<uint16_t>(nb->mask | bit);
        heldParts = nb;
        return;
    }
    std::shared_ptr<void>* e = b->entries();
    ::new (static_cast<void*>(e + n)) std::shared_ptr<void>();
    for (int i = n; i > at; i--) e[i] = std::move(e[i - 1]);
    e[at] = std::move(p);
    b->mask = static_cast<uint16_t>(b->mask | bit);
}

void RecordParts::dropParts() noexcept {
    Block* b = heldParts;
    if (!b) return;
    heldParts = nullptr;
    Block::destroy(b);
}

int RecordParts::heldCount() const noexcept {
    return heldParts ? heldParts->count() : 0;
}

}  // namespace stirpola

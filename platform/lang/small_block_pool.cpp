// platform/lang/small_block_pool.cpp - SmallBlockPool: chunks, the lock once threads run, figures.
#include "platform/lang/small_block_pool.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace vexomir {

constinit pool_detail::GlobalPool pool_detail::globalPool;

SmallBlockPool::~SmallBlockPool() {
    for (char* c = chunks_; c;) {
        unpoison(c, kChunkBytes);
        char* before = *reinterpret_cast<char**>(c);
        std::free(c);
        c = before;
    }
}

void SmallBlockPool::newChunk() {
    size_t rest = static_cast<size_t>(carveEnd_ - carve_);
    char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
    if (!chunk) throw std::bad_alloc();
    // The rest of the old chunk (a multiple of 8, below kMaxBytes) becomes a free slot.
    if (rest >= kAlign) {
        int rc = classOf(rest);
        Slot* slot = reinterpret_cast<Slot*>(carve_);
        unpoison(slot, rest);
        slot->next = free_[rc];
        free_[rc] = slot;
        poison(slot, rest);
    }
    // Each chunk starts with a link to the one before, so every chunk stays reachable.
    *reinterpret_cast<char**>(chunk) = chunks_;
    chunks_ = chunk;
    carve_ = chunk + kAlign;
    carveEnd_ = chunk + kChunkBytes;
    chunkBytes_ += static_cast<int64_t>(kChunkBytes);
    freeBytes_ += static_cast<int64_t>(kChunkBytes - kAlign);
    poison(carve_, kChunkBytes - kAlign);
}

void* SmallBlockPool::getLocked(size_t bytes) {
    std::lock_guard<std::mutex> g(lock_);
    return take(classOf(bytes));
}

void SmallBlockPool::putLocked(void* p, size_t bytes) noexcept {
    std::lock_guard<std::mutex> g(lock_);
    give(p, classOf(bytes));
}

SmallBlockPool::Figures SmallBlockPool::figures() const noexcept {
    std::unique_lock<std::mutex> g(lock_, std::defer_lock);
    if (!__libc_single_threaded) g.lock();
    return Figures{chunkBytes_, freeBytes_, usedBlocks_};
}

#if defined(__SANITIZE_ADDRESS__)
void SmallBlockPool::poison(void* p, size_t n) noexcept {
    ASAN_POISON_MEMORY_REGION(p, n);
}
void SmallBlockPool::unpoison(void* p, size_t n) noexcept {
    ASAN_UNPOISON_MEMORY_REGION(p, n);
}
#endif

}  // namespace vexomir

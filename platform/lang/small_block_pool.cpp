// platform/lang/small_block_pool.cpp - SmallBlockPool: chunks, each thread's lists once threads run, figures.
#include "platform/lang/small_block_pool.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace vexomir {

constinit pool_detail::GlobalPool pool_detail::globalPool;

struct SmallBlockPool::Retirer {
    void arm() noexcept {}
    ~Retirer() {
        if (mine_.state == ThreadLists::kInUse) global().retire(mine_);
    }
};

constinit thread_local SmallBlockPool::ThreadLists SmallBlockPool::mine_
    __attribute__((tls_model("initial-exec")));
thread_local SmallBlockPool::Retirer SmallBlockPool::retirer_;

namespace {
// Slots a thread takes at a time from the pool's own free lists.
constexpr int kRefillBatch = 64;
}  // namespace

SmallBlockPool::~SmallBlockPool() {
    for (char* c = chunks_; c;) {
        unpoison(c, kChunkBytes);
        char* before = *reinterpret_cast<char**>(c);
        std::free(c);
        c = before;
    }
}

SmallBlockPool::Slot* SmallBlockPool::nextOf(Slot* s) noexcept {
    unpoison(s, sizeof(Slot));
    Slot* n = s->next;
    poison(s, sizeof(Slot));
    return n;
}

void SmallBlockPool::freeRest(Lists& l) noexcept {
    // The rest is a multiple of 8 and already counted as free: it becomes free slots as it is.
    while (l.carveEnd - l.carve >= static_cast<ptrdiff_t>(kAlign)) {
        size_t piece = static_cast<size_t>(l.carveEnd - l.carve);
        if (piece > kMaxBytes) piece = kMaxBytes;
        int rc = classOf(piece);
        Slot* slot = reinterpret_cast<Slot*>(l.carve);
        unpoison(slot, piece);
        slot->next = l.free[rc];
        l.free[rc] = slot;
        poison(slot, piece);
        l.carve += piece;
    }
    l.carve = l.carveEnd;
}

void SmallBlockPool::newChunk(Lists& l) {
    freeRest(l);
    char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
    if (!chunk) throw std::bad_alloc();
    {
        // Each chunk starts with a link to the one before, so every chunk stays reachable.
        std::unique_lock<std::mutex> g(lock_, std::defer_lock);
        if (&l != &own_) g.lock();
        *reinterpret_cast<char**>(chunk) = chunks_;
        chunks_ = chunk;
        chunkBytes_.add(static_cast<int64_t>(kChunkBytes));
    }
    l.carve = chunk + kAlign;
    l.carveEnd = chunk + kChunkBytes;
    l.freeBytes.add(static_cast<int64_t>(kChunkBytes - kAlign));
    poison(l.carve, kChunkBytes - kAlign);
}

bool SmallBlockPool::enlist(ThreadLists& t) {
    if (t.state == ThreadLists::kGivenBack) return false;
    if (t.state == ThreadLists::kInUse) return true;
    retirer_.arm();
    std::lock_guard<std::mutex> g(lock_);
    t.next = threads_;
    threads_ = &t;
    t.state = ThreadLists::kInUse;
    return true;
}

void SmallBlockPool::refill(Lists& l, int c) {
    std::lock_guard<std::mutex> g(lock_);
    Slot* first = own_.free[c];
    if (!first) {
        spare_[c].store(false, std::memory_order_relaxed);
        return;
    }
    Slot* last = first;
    int n = 1;
    for (Slot* s; n < kRefillBatch && (s = nextOf(last)); ++n) last = s;
    own_.free[c] = nextOf(last);
    unpoison(last, sizeof(Slot));
    last->next = nullptr;
    poison(last, sizeof(Slot));
    l.free[c] = first;
    const int64_t bytes = static_cast<int64_t>(n) * static_cast<int64_t>((c + 1) * kAlign);
    own_.freeBytes.add(-bytes);
    l.freeBytes.add(bytes);
}

void SmallBlockPool::retire(ThreadLists& t) noexcept {
    std::lock_guard<std::mutex> g(lock_);
    Lists& l = t.lists;
    freeRest(l);
    for (int c = 0; c < kClasses; ++c) {
        Slot* first = l.free[c];
        if (!first) continue;
        Slot* last = first;
        for (Slot* s; (s = nextOf(last));) last = s;
        unpoison(last, sizeof(Slot));
        last->next = own_.free[c];
        poison(last, sizeof(Slot));
        own_.free[c] = first;
        l.free[c] = nullptr;
        spare_[c].store(true, std::memory_order_relaxed);
    }
    own_.freeBytes.add(l.freeBytes.get());
    own_.usedBlocks.add(l.usedBlocks.get());
    l.freeBytes.add(-l.freeBytes.get());
    l.usedBlocks.add(-l.usedBlocks.get());
    for (ThreadLists** p = &threads_; *p; p = &(*p)->next)
        if (*p == &t) {
            *p = t.next;
            break;
        }
    t.next = nullptr;
    t.state = ThreadLists::kGivenBack;
}

void* SmallBlockPool::getShared(size_t bytes) {
    const int c = classOf(bytes);
    if (this == &global()) {
        ThreadLists& t = mine_;
        if (t.state == ThreadLists::kInUse || enlist(t)) {
            if (!t.lists.free[c] && spare_[c].load(std::memory_order_relaxed)) refill(t.lists, c);
            return take(t.lists, c);
        }
    }
    std::lock_guard<std::mutex> g(lock_);
    return take(own_, c);
}

void SmallBlockPool::putShared(void* p, size_t bytes) noexcept {
    const int c = classOf(bytes);
    if (this == &global()) {
        ThreadLists& t = mine_;
        if (t.state == ThreadLists::kInUse || enlist(t)) return give(t.lists, p, c);
    }
    std::lock_guard<std::mutex> g(lock_);
    give(own_, p, c);
    spare_[c].store(true, std::memory_order_relaxed);
}

SmallBlockPool::Figures SmallBlockPool::figures() const noexcept {
    std::unique_lock<std::mutex> g(lock_, std::defer_lock);
    if (!__libc_single_threaded) g.lock();
    Figures f{chunkBytes_.get(), own_.freeBytes.get(), own_.usedBlocks.get()};
    for (const ThreadLists* t = threads_; t; t = t->next) {
        f.freeBytes += t->lists.freeBytes.get();
        f.usedBlocks += t->lists.usedBlocks.get();
    }
    return f;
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

// platform/lang/small_block_pool.h - SmallBlockPool: a pool of small fixed-size blocks, and the process-wide
// one.
#pragma once
#include <sys/single_threaded.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace vexomir {

/// A pool of small blocks for the many short texts and record objects of a large file. Blocks of
/// up to kMaxBytes are slots of a size class (a multiple of 8 bytes) carved from chunks of
/// kChunkBytes got from malloc; a slot has no header, so the caller gives back the size it asked
/// for when it frees. Larger requests go to operator new and back to operator delete. Slots are
/// 8-byte aligned: callers never ask it for types aligned wider than kAlign.
///
/// Ownership: the process-wide pool (allocate, release, global) is never destroyed (texts made by
/// static objects may be freed after main returns). A freed slot goes on a free list of its class
/// and is handed out again for the next block of that class; the pool never gives memory back to
/// the system. A pool of one's own (tests) frees its chunks when it goes.
/// Threads: while the program runs one thread no lock is taken. Once it has started another
/// (glibc never turns the single-thread flag back on), every thread using the process-wide pool
/// keeps free lists and a chunk of its own, taking the lock only for a new chunk, to draw on the
/// slots freed before threads ran or by threads that have ended, and for figures(); a block made
/// on one thread may be freed on another, and goes on the freeing thread's lists. When a thread
/// ends, its lists and the rest of its chunk go back to the pool. A pool of one's own takes its
/// lock for every operation once threads run.
/// Nulls: put(nullptr, n) does nothing; get never returns null (it throws std::bad_alloc as
/// operator new does).
/// Checking builds: under AddressSanitizer Array and make bypass the pool (kInUse is false), so the
/// sanitizer sees every block on its own and still reports uses after free and leaks; the pool
/// itself poisons its free slots there, so a use of a freed slot is caught in its own tests. A
/// build with VEXOMIR_NO_POOL defined bypasses the pool likewise, so that a heap profiler sees
/// every block with the code that made it (bench/README.md, the million-person store).
class SmallBlockPool {
public:
    static constexpr size_t kAlign = 8;
    static constexpr size_t kMaxBytes = 256;
    static constexpr size_t kChunkBytes = 64 * 1024;
    static constexpr int kClasses = static_cast<int>(kMaxBytes / kAlign);
#if defined(__SANITIZE_ADDRESS__) || defined(VEXOMIR_NO_POOL)
    static constexpr bool kInUse = false;
#else
    static constexpr bool kInUse = true;
#endif

    /// Figures of a pool, for memory reports.
    struct Figures {
        int64_t chunkBytes;  ///< got from malloc for chunks
        int64_t freeBytes;   ///< in free slots and in the parts of chunks not yet carved
        int64_t usedBlocks;  ///< slots handed out and not yet freed
    };

    constexpr SmallBlockPool() = default;
    SmallBlockPool(const SmallBlockPool&) = delete;
    SmallBlockPool& operator=(const SmallBlockPool&) = delete;
    ~SmallBlockPool();

    /// The process-wide pool.
    static SmallBlockPool& global() noexcept;
    /// A block of at least `bytes` bytes from the process-wide pool. Once threads run, a thread
    /// whose lists are in use takes from them here, inline, without a lock or an atomic change.
    static void* allocate(size_t bytes);
    /// Frees a block got from allocate(bytes) with the same `bytes` (inline onto the calling
    /// thread's lists once threads run, as allocate takes from them).
    static void release(void* p, size_t bytes) noexcept;

    /// The slot size that serves a request of `bytes` (0 < bytes <= kMaxBytes).
    static constexpr size_t slotSize(size_t bytes) noexcept {
        return (bytes + kAlign - 1) & ~(kAlign - 1);
    }

    /// A block of at least `bytes` bytes, 8-byte aligned.
    void* get(size_t bytes) {
        if (bytes > kMaxBytes || bytes == 0) return ::operator new(bytes);
        if (!__libc_single_threaded) return getShared(bytes);
        return take(own_, classOf(bytes));
    }
    /// Frees a block got from get(bytes) of this pool with the same `bytes`.
    void put(void* p, size_t bytes) noexcept {
        if (!p) return;
        if (bytes > kMaxBytes || bytes == 0) {
            ::operator delete(p);
            return;
        }
        if (!__libc_single_threaded) return putShared(p, bytes);
        give(own_, p, classOf(bytes));
    }

    Figures figures() const noexcept;

private:
    struct Slot {
        Slot* next;
    };
    /// A figure written by one thread at a time (the owner of its lists, or the holder of the
    /// lock) and read by figures() on any thread.
    struct Count {
        std::atomic<int64_t> v{0};
        void add(int64_t d) noexcept { v.store(v.load(std::memory_order_relaxed) + d, std::memory_order_relaxed); }
        int64_t get() const noexcept { return v.load(std::memory_order_relaxed); }
    };
    /// Free lists by class, a chunk being carved and their figures: the pool's own, and one per
    /// thread that uses the process-wide pool once threads run.
    struct Lists {
        Slot* free[kClasses] = {};
        char* carve = nullptr;     ///< the next byte of the current chunk not yet handed out
        char* carveEnd = nullptr;  ///< the end of the current chunk
        Count freeBytes;
        Count usedBlocks;
    };
    /// A thread's lists of the process-wide pool, on the live threads' list while the thread uses
    /// them. Trivially destroyed, so they stay readable until the thread's storage goes; Retirer
    /// gives them back before that.
    struct ThreadLists {
        enum State : int { kUnused, kInUse, kGivenBack };
        Lists lists;
        ThreadLists* next = nullptr;
        State state = kUnused;
    };
    struct Retirer;

    static constexpr int classOf(size_t bytes) noexcept {
        return static_cast<int>((bytes - 1) / kAlign);
    }

    void* take(Lists& l, int c) {
        const size_t size = static_cast<size_t>(c + 1) * kAlign;
        Slot* slot = l.free[c];
        if (!slot) {
            // Most blocks of a load are new: cut from the current chunk here, without a call.
            if (static_cast<size_t>(l.carveEnd - l.carve) < size) newChunk(l);
            void* p = l.carve;
            l.carve += size;
            l.freeBytes.add(-static_cast<int64_t>(size));
            l.usedBlocks.add(1);
            unpoison(p, size);
            return p;
        }
        unpoison(slot, size);
        l.free[c] = slot->next;
        l.freeBytes.add(-static_cast<int64_t>(size));
        l.usedBlocks.add(1);
        return slot;
    }
    static void give(Lists& l, void* p, int c) noexcept {
        const size_t size = static_cast<size_t>(c + 1) * kAlign;
        Slot* slot = static_cast<Slot*>(p);
        slot->next = l.free[c];
        l.free[c] = slot;
        l.freeBytes.add(static_cast<int64_t>(size));
        l.usedBlocks.add(-1);
        poison(slot, size);
    }

    /// Makes a new chunk the current one of l; the rest of the old one becomes free slots. Takes
    /// the lock when l is a thread's lists.
    void newChunk(Lists& l);
    /// Hands the rest of l's chunk to l's free lists as slots of the largest classes that fit.
    static void freeRest(Lists& l) noexcept;
    void* getShared(size_t bytes);
    void putShared(void* p, size_t bytes) noexcept;
    /// Puts the calling thread's lists on the live list (their first use); false once the
    /// thread is ending.
    bool enlist(ThreadLists& t);
    /// Moves up to a batch of the pool's own free slots of class c to l (under the lock).
    void refill(Lists& l, int c);
    /// Gives a thread's lists back to the pool (at the thread's end).
    void retire(ThreadLists& t) noexcept;
    /// The slot after s on its free list (s may be poisoned).
    static Slot* nextOf(Slot* s) noexcept;
#if defined(__SANITIZE_ADDRESS__)
    static void poison(void* p, size_t n) noexcept;
    static void unpoison(void* p, size_t n) noexcept;
#else
    static void poison(void*, size_t) noexcept {}
    static void unpoison(void*, size_t) noexcept {}
#endif

    Lists own_;
    char* chunks_ = nullptr;  ///< the newest chunk; each begins with a link to the one before
    Count chunkBytes_;
    ThreadLists* threads_ = nullptr;  ///< the live threads' lists (under the lock)
    /// Per class, false once a thread found the pool's own free list empty, true again when slots
    /// go on it (under the lock): a thread looks there only when it may find some.
    std::atomic<bool> spare_[kClasses] = {true, true, true, true, true, true, true, true, true, true, true,
                                          true, true, true, true, true, true, true, true, true, true, true,
                                          true, true, true, true, true, true, true, true, true, true};
    mutable std::mutex lock_;
    /// The calling thread's lists of the process-wide pool (constant-initialised, so a use from
    /// inline code needs no call to set it up).
    static constinit thread_local ThreadLists mine_ __attribute__((tls_model("initial-exec")));
    static thread_local Retirer retirer_;   ///< gives them back when the thread ends
};

namespace pool_detail {
/// Keeps the process-wide pool without ever destroying it.
union GlobalPool {
    SmallBlockPool pool;
    constexpr GlobalPool() : pool() {}
    ~GlobalPool() {}
};
extern GlobalPool globalPool;
}  // namespace pool_detail

inline SmallBlockPool& SmallBlockPool::global() noexcept {
    return pool_detail::globalPool.pool;
}
inline void* SmallBlockPool::allocate(size_t bytes) {
    SmallBlockPool& pool = pool_detail::globalPool.pool;
    if (!__libc_single_threaded && bytes - 1 < kMaxBytes) {
        // The common path once threads run: the thread's own lists, already in use, with a slot
        // free or no spare slots of the class waiting in the pool's own lists.
        ThreadLists& t = mine_;
        const int c = classOf(bytes);
        if (t.state == ThreadLists::kInUse &&
            (t.lists.free[c] || !pool.spare_[c].load(std::memory_order_relaxed)))
            return pool.take(t.lists, c);
    }
    return pool.get(bytes);
}
inline void SmallBlockPool::release(void* p, size_t bytes) noexcept {
    SmallBlockPool& pool = pool_detail::globalPool.pool;
    if (!__libc_single_threaded && p && bytes - 1 < kMaxBytes) {
        ThreadLists& t = mine_;
        if (t.state == ThreadLists::kInUse) return give(t.lists, p, classOf(bytes));
    }
    pool.put(p, bytes);
}

}  // namespace vexomir

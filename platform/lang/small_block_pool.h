// platform/lang/small_block_pool.h - SmallBlockPool: a pool of small fixed-size blocks, and the process-wide
// one.
#pragma once
#include <sys/single_threaded.h>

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
/// static objects may be freed after main returns). A freed slot goes on its class's free list and
/// is handed out again for the next block of that class; the pool never gives memory back to the
/// system. A pool of one's own (tests) frees its chunks when it goes.
/// Threads: while the program runs one thread no lock is taken; once it has started another, every
/// operation takes the pool's lock (glibc never turns the single-thread flag back on), so a block
/// made on one thread may be freed on another.
/// Nulls: put(nullptr, n) does nothing; get never returns null (it throws std::bad_alloc as
/// operator new does).
/// Checking builds: under AddressSanitizer Array and make bypass the pool (kInUse is false), so the
/// sanitizer sees every block on its own and still reports uses after free and leaks; the pool
/// itself poisons its free slots there, so a use of a freed slot is caught in its own tests.
class SmallBlockPool {
public:
    static constexpr size_t kAlign = 8;
    static constexpr size_t kMaxBytes = 256;
    static constexpr size_t kChunkBytes = 64 * 1024;
    static constexpr int kClasses = static_cast<int>(kMaxBytes / kAlign);
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kInUse = false;
#else
    static constexpr bool kInUse = true;
#endif

    /// Figures of a pool, for memory reports.
    struct Figures {
        int64_t chunkBytes;  ///< got from malloc for chunks
        int64_t freeBytes;   ///< in free slots and in the part of the last chunk not yet carved
        int64_t usedBlocks;  ///< slots handed out and not yet freed
    };

    constexpr SmallBlockPool() = default;
    SmallBlockPool(const SmallBlockPool&) = delete;
    SmallBlockPool& operator=(const SmallBlockPool&) = delete;
    ~SmallBlockPool();

    /// The process-wide pool.
    static SmallBlockPool& global() noexcept;
    /// A block of at least `bytes` bytes from the process-wide pool.
    static void* allocate(size_t bytes);
    /// Frees a block got from allocate(bytes) with the same `bytes`.
    static void release(void* p, size_t bytes) noexcept;

    /// The slot size that serves a request of `bytes` (0 < bytes <= kMaxBytes).
    static constexpr size_t slotSize(size_t bytes) noexcept {
        return (bytes + kAlign - 1) & ~(kAlign - 1);
    }

    /// A block of at least `bytes` bytes, 8-byte aligned.
    void* get(size_t bytes) {
        if (bytes > kMaxBytes || bytes == 0) return ::operator new(bytes);
        if (!__libc_single_threaded) return getLocked(bytes);
        return take(classOf(bytes));
    }
    /// Frees a block got from get(bytes) of this pool with the same `bytes`.
    void put(void* p, size_t bytes) noexcept {
        if (!p) return;
        if (bytes > kMaxBytes || bytes == 0) {
            ::operator delete(p);
            return;
        }
        if (!__libc_single_threaded) return putLocked(p, bytes);
        give(p, classOf(bytes));
    }

    Figures figures() const noexcept;

private:
    struct Slot {
        Slot* next;
    };
    static constexpr int classOf(size_t bytes) noexcept {
        return static_cast<int>((bytes - 1) / kAlign);
    }

    void* take(int c) {
        Slot* slot = free_[c];
        if (!slot) {
            // Most blocks of a load are new: cut from the current chunk here, without a call.
            const size_t size = static_cast<size_t>(c + 1) * kAlign;
            if (static_cast<size_t>(carveEnd_ - carve_) < size) newChunk();
            void* p = carve_;
            carve_ += size;
            freeBytes_ -= static_cast<int64_t>(size);
            ++usedBlocks_;
            unpoison(p, size);
            return p;
        }
        unpoison(slot, static_cast<size_t>(c + 1) * kAlign);
        free_[c] = slot->next;
        freeBytes_ -= static_cast<int64_t>((c + 1) * kAlign);
        ++usedBlocks_;
        return slot;
    }
    void give(void* p, int c) noexcept {
        Slot* slot = static_cast<Slot*>(p);
        slot->next = free_[c];
        free_[c] = slot;
        freeBytes_ += static_cast<int64_t>((c + 1) * kAlign);
        --usedBlocks_;
        poison(slot, static_cast<size_t>(c + 1) * kAlign);
    }

    /// Makes a new chunk the current one; the rest of the old one becomes a free slot.
    void newChunk();
    void* getLocked(size_t bytes);
    void putLocked(void* p, size_t bytes) noexcept;
#if defined(__SANITIZE_ADDRESS__)
    static void poison(void* p, size_t n) noexcept;
    static void unpoison(void* p, size_t n) noexcept;
#else
    static void poison(void*, size_t) noexcept {}
    static void unpoison(void*, size_t) noexcept {}
#endif

    Slot* free_[kClasses] = {};
    char* chunks_ = nullptr;    ///< the newest chunk; each begins with a link to the one before
    char* carve_ = nullptr;     ///< the next byte of the current chunk not yet handed out
    char* carveEnd_ = nullptr;  ///< the end of the current chunk
    int64_t chunkBytes_ = 0;
    int64_t freeBytes_ = 0;
    int64_t usedBlocks_ = 0;
    mutable std::mutex lock_;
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
    return pool_detail::globalPool.pool.get(bytes);
}
inline void SmallBlockPool::release(void* p, size_t bytes) noexcept {
    pool_detail::globalPool.pool.put(p, bytes);
}

}  // namespace vexomir

// platform/lang/pool_allocator.h - PoolAllocator: a standard allocator drawing on SmallBlockPool.
#pragma once
#include <cstddef>
#include <new>

#include "platform/lang/small_block_pool.h"

namespace vexomir {

/// A stateless allocator for std::allocate_shared and the containers: blocks of up to
/// SmallBlockPool::kMaxBytes come from the pool, larger ones and types aligned wider than the
/// pool's slots from operator new. Every PoolAllocator is equal to every other, so a block may be
/// freed through any copy, on any thread (see SmallBlockPool).
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    /// True when blocks of n elements of T are pooled.
    static constexpr bool pooled(size_t n) noexcept {
        return SmallBlockPool::kInUse && alignof(T) <= SmallBlockPool::kAlign &&
               n <= SmallBlockPool::kMaxBytes / sizeof(T);
    }

    T* allocate(size_t n) {
        if (pooled(n)) return static_cast<T*>(SmallBlockPool::allocate(n * sizeof(T)));
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (pooled(n)) return SmallBlockPool::release(p, n * sizeof(T));
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            ::operator delete(p);
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace vexomir

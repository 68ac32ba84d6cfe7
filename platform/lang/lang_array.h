// platform/lang/lang_array.h - nullable, shared, fixed-length, bounds-checked array handle.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ext/atomicity.h>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/lang/lang_errors.h"
#include "platform/lang/small_block_pool.h"

namespace vexomir {

namespace array_detail {

/// The head of an Array's block, placed right before the elements: how many handles name the
/// block, and how many elements follow. A block is one allocation, [padding][Head][elements]; the
/// padding is there only for element types aligned wider than the head.
struct Head {
    _Atomic_word refs;
    int n;
};

}  // namespace array_detail

/// Handle to a fixed-length array. Copying the handle aliases the same storage (it never copies
/// the elements); a default handle is null, which differs from an array of length 0. Every element
/// access is checked: a bad index throws IndexError(index), access through null throws NullError.
/// The storage is freed when the last handle goes. Ownership: the handle is one pointer to the
/// first element of a block it shares with its copies; the block's head keeps the handle count
/// and the length. Threads: the count is changed with a plain add while the program runs one
/// thread and atomically once it has started another (as the standard shared pointer does here),
/// so a handle may be copied, dropped or moved between threads; the elements themselves are not
/// synchronised. A moved-from handle is null.
template <class T>
class Array {
public:
    Array() = default;
    Array(std::nullptr_t) {}
    /// A new array holding the listed elements.
    Array(std::initializer_list<T> items) : Array(static_cast<int>(items.size())) {
        std::copy(items.begin(), items.end(), p_);
    }

    /// A new zero-filled (value-initialised) array of n elements. Negative n throws NegativeSizeError.
    /// An element constructor that throws leaves nothing made: the elements made so far are
    /// destroyed and the block freed before the exception goes on.
    explicit Array(int n) {
        if (n < 0) throw NegativeSizeError(std::to_string(n));
        T* p = allocate(n);
        if constexpr (std::is_trivial_v<T>) {
            if (n > 0) std::memset(static_cast<void*>(p), 0, static_cast<size_t>(n) * sizeof(T));
        } else {
            int made = 0;
            try {
                for (; made < n; ++made) ::new (static_cast<void*>(p + made)) T();
            } catch (...) {
                while (made > 0) p[--made].~T();
                deallocate(p);
                throw;
            }
        }
        p_ = p;
    }
    static Array make(int n) { return Array(n); }
    /// A new array copied from [first, first+n).
    static Array of(const T* first, int n) { return copied(first, n, n); }

    Array(const Array& o) noexcept : p_(o.p_) { retain(p_); }
    Array(Array&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    /// Safe on itself, and when o lives inside the storage this handle lets go.
    Array& operator=(const Array& o) noexcept {
        T* np = o.p_;
        retain(np);
        T* old = std::exchange(p_, np);
        release(old);
        return *this;
    }
    Array& operator=(Array&& o) noexcept {
        T* np = std::exchange(o.p_, nullptr);
        T* old = std::exchange(p_, np);
        release(old);
        return *this;
    }
    ~Array() { release(p_); }

    bool isNull() const noexcept { return !p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator==(std::nullptr_t) const noexcept { return !p_; }

    /// The length; throws NullError on a null handle.
    int length() const {
        if (!p_) throw NullError("array is null");
        return count();
    }
    /// The length, or 0 for a null handle.
    int lengthOrZero() const noexcept { return p_ ? count() : 0; }

    T& operator[](int i) const {
        if (!p_) throw NullError("array is null");
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(count())) throw IndexError(i);
        return p_[i];
    }
    /// Unchecked element pointer (for bulk work after the caller has checked the range).
    T* data() const {
        if (!p_) throw NullError("array is null");
        return p_;
    }
    T* begin() const { return data(); }
    T* end() const { return data() + count(); }

    /// Makes each of the n handles at `to` a handle to v's storage, as n assignments from v do,
    /// with one change of v's handle count for all of them.
    static void fillWith(Array* to, int n, const Array& v) noexcept {
        if (n <= 0) return;
        T* np = v.p_;
        if (np) __gnu_cxx::__atomic_add_dispatch(&head(np)->refs, n);
        for (int i = 0; i < n; ++i) release(std::exchange(to[i].p_, np));
    }

    /// True when both handles name the same storage (identity, as ==  on references).
    bool same(const Array& o) const noexcept { return p_ == o.p_; }

    /// A new array with the same elements.
    Array clone() const { return of(data(), length()); }
    /// A new array of n elements: the first min(n, length) copied, the rest zero.
    Array copyOf(int n) const {
        int len = length();
        return copied(p_, std::min(n, len), n);
    }
    /// A new array of [from, to).
    Array copyOfRange(int from, int to) const {
        if (from < 0 || from > length()) throw IndexError(from);
        if (to < from) throw ArgumentError(std::to_string(from) + " > " + std::to_string(to));
        int len = length();
        return copied(p_ + from, std::min(to, len) - from, to - from);
    }
    void fill(const T& v) const { std::fill(data(), data() + length(), v); }
    void fill(int from, int to, const T& v) const {
        checkRange(from, to - from);
        std::fill(data() + from, data() + to, v);
    }

    /// Throws IndexError unless [off, off+n) lies inside the array.
    void checkRange(int off, int n) const {
        int len = length();
        if (off < 0 || off > len) throw IndexError(off);
        if (n < 0 || n > len - off) throw IndexError(off + n);
    }

    /// Copies n elements; overlapping ranges of one array behave as if copied through a temporary.
    static void copy(const Array& src, int srcPos, const Array& dst, int dstPos, int n) {
        if (!src || !dst) throw NullError("array is null");
        src.checkRange(srcPos, n);
        dst.checkRange(dstPos, n);
        if (n == 0) return;
        T* s = src.p_ + srcPos;
        T* d = dst.p_ + dstPos;
        if (d < s || d >= s + n)
            std::copy(s, s + n, d);
        else
            std::copy_backward(s, s + n, d + n);
    }

private:
    using Head = array_detail::Head;
    /// Bytes from the block's start to the first element: the head, widened to the element
    /// alignment when that is larger.
    static constexpr size_t headRoom() noexcept {
        return alignof(T) > sizeof(Head) ? alignof(T) : sizeof(Head);
    }
    static constexpr bool overAligned() noexcept { return alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }

    static Head* head(T* p) noexcept {
        return reinterpret_cast<Head*>(reinterpret_cast<char*>(p) - sizeof(Head));
    }
    int count() const noexcept { return head(p_)->n; }

    /// A new array of n elements, the first `have` (0 <= have <= n, when n >= 0) copied from
    /// first and the rest value-initialised; negative n throws NegativeSizeError.
    static Array copied(const T* first, int have, int n) {
        if constexpr (std::is_trivial_v<T>) {
            if (n < 0) throw NegativeSizeError(std::to_string(n));
            Array a;
            a.p_ = allocate(n);
            if (have > 0) std::memcpy(static_cast<void*>(a.p_), first, static_cast<size_t>(have) * sizeof(T));
            if (n > have)
                std::memset(static_cast<void*>(a.p_ + have), 0, static_cast<size_t>(n - have) * sizeof(T));
            return a;
        } else {
            Array a(n);
            std::copy(first, first + have, a.p_);
            return a;
        }
    }

    /// The bytes of the block for n elements.
    static constexpr size_t blockBytes(int n) noexcept {
        return headRoom() + (n > 0 ? static_cast<size_t>(n) * sizeof(T) : 1);
    }
    /// True when a block of `bytes` comes from the small-block pool (never for over-aligned T).
    static constexpr bool pooled(size_t bytes) noexcept {
        return SmallBlockPool::kInUse && alignof(T) <= SmallBlockPool::kAlign &&
               bytes <= SmallBlockPool::kMaxBytes;
    }

    /// A block for n elements with one handle and the elements not yet made. An empty array's
    /// block keeps one byte past the head, so that its handle points inside the block (leak
    /// checkers count a handle that points just past a block as no reference to it). Small
    /// blocks come from the small-block pool, the rest from operator new.
    static T* allocate(int n) {
        size_t bytes = blockBytes(n);
        void* block;
        if constexpr (overAligned())
            block = ::operator new(bytes, std::align_val_t(alignof(T)));
        else if (pooled(bytes))
            block = SmallBlockPool::allocate(bytes);
        else
            block = ::operator new(bytes);
        T* p = reinterpret_cast<T*>(static_cast<char*>(block) + headRoom());
        Head* h = ::new (static_cast<void*>(head(p))) Head;
        h->refs = 1;
        h->n = n;
        return p;
    }
    /// Frees the block of p; its head still holds the length it was made with.
    static void deallocate(T* p) noexcept {
        void* block = reinterpret_cast<char*>(p) - headRoom();
        if constexpr (overAligned()) {
            ::operator delete(block, std::align_val_t(alignof(T)));
        } else {
            size_t bytes = blockBytes(head(p)->n);
            if (pooled(bytes))
                SmallBlockPool::release(block, bytes);
            else
                ::operator delete(block);
        }
    }
    static void retain(T* p) noexcept {
        if (p) __gnu_cxx::__atomic_add_dispatch(&head(p)->refs, 1);
    }
    /// Drops one handle; the last one destroys the elements, last first, and frees the block.
    /// Once threads run, a count of 1 read with acquire order means this is the last handle (any
    /// other thread would need a handle of its own to raise it, and every one dropped elsewhere was
    /// dropped with release order), so the block goes without an atomic subtraction, as most
    /// short-lived arrays do.
    static void release(T* p) noexcept {
        if (!p) return;
        _Atomic_word* refs = &head(p)->refs;
        if (__libc_single_threaded) {
            if (--*refs != 0) return;
        } else if (__atomic_load_n(refs, __ATOMIC_ACQUIRE) != 1 &&
                   __atomic_fetch_add(refs, -1, __ATOMIC_ACQ_REL) != 1) {
            return;
        }
        destroy(p);
    }
    /// Destroys the elements of the last handle's block, last first, and frees it. Kept out of
    /// line so that release(), which every dropped handle runs, stays small enough to be inlined.
    [[gnu::noinline]] static void destroy(T* p) noexcept {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (int i = head(p)->n; i > 0;) p[--i].~T();
        }
        deallocate(p);
    }

    T* p_ = nullptr;
};

using CharArray = Array<char16_t>;
using ByteArray = Array<int8_t>;
using IntArray = Array<int32_t>;
using ShortArray = Array<int16_t>;
using LongArray = Array<int64_t>;
using FloatArray = Array<float>;
using DoubleArray = Array<double>;
using BoolArray = Array<bool>;

static_assert(sizeof(CharArray) == sizeof(void*), "an array handle is one pointer");

}  // namespace vexomir

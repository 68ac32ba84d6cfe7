// platform/lang/lang_array.h - nullable, shared, fixed-length, bounds-checked array handle.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/lang/lang_errors.h"

namespace vexomir {

namespace array_detail {

/// The elements of an Array and their count, placed right behind the shared count in one heap
/// block: the elements follow this header directly, in room the allocator adds to the block.
/// (The standard shared array keeps a larger header; a system of many short texts pays that for
/// every text.)
template <class T>
struct alignas(alignof(T) > alignof(int) ? alignof(T) : alignof(int)) Storage {
    int n;
    explicit Storage(int count) : n(0) {
        T* p = elements();
        try {
            for (; n < count; ++n) ::new (static_cast<void*>(p + n)) T();
        } catch (...) {
            while (n > 0) p[--n].~T();
            throw;
        }
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage() {
        T* p = elements();
        while (n > 0) p[--n].~T();
    }
    T* elements() noexcept { return reinterpret_cast<T*>(this + 1); }
};

/// Element room, in bytes, that the next StorageAllocator::allocate on this thread adds to the
/// shared count's block. Array(n) sets it right before its one allocation; allocate takes it and
/// clears it. Passing it this way keeps the allocator empty, so the shared count's block does not
/// carry the size for the rest of the array's life (8 bytes on every text).
inline thread_local size_t pendingExtra = 0;

/// Allocates the shared count's block with pendingExtra bytes of element room behind it.
template <class U>
struct StorageAllocator {
    using value_type = U;
    StorageAllocator() noexcept = default;
    template <class V>
    StorageAllocator(const StorageAllocator<V>&) noexcept {}
    U* allocate(size_t k) {
        size_t extra = pendingExtra;
        pendingExtra = 0;
        return static_cast<U*>(::operator new(k * sizeof(U) + extra));
    }
    void deallocate(U* p, size_t) noexcept { ::operator delete(p); }
    template <class V>
    bool operator==(const StorageAllocator<V>&) const noexcept { return true; }
};

}  // namespace array_detail

/// Handle to a fixed-length array. Copying the handle aliases the same storage (it never copies
/// the elements); a default handle is null, which differs from an array of length 0. Every element
/// access is checked: a bad index throws IndexError(index), access through null throws NullError.
/// The storage is freed when the last handle goes; reference counts are atomic, so a handle may
/// move between threads (the elements themselves are not synchronised).
template <class T>
class Array {
public:
    Array() = default;
    Array(std::nullptr_t) {}
    /// A new array holding the listed elements.
    Array(std::initializer_list<T> items) : Array(static_cast<int>(items.size())) {
        std::copy(items.begin(), items.end(), data_.get());
    }

    /// A new zero-filled (value-initialised) array of n elements. Negative n throws NegativeSizeError.
    explicit Array(int n) {
        if (n < 0) throw NegativeSizeError(std::to_string(n));
        using Block = array_detail::Storage<T>;
        array_detail::pendingExtra = static_cast<size_t>(n) * sizeof(T);
        auto block = std::allocate_shared<Block>(array_detail::StorageAllocator<Block>(), n);
        data_ = std::shared_ptr<T[]>(block, block->elements());
    }
    static Array make(int n) { return Array(n); }
    /// A new array copied from [first, first+n).
    static Array of(const T* first, int n) {
        Array a(n);
        std::copy(first, first + n, a.data_.get());
        return a;
    }

    bool isNull() const noexcept { return !data_; }
    explicit operator bool() const noexcept { return static_cast<bool>(data_); }
    bool operator==(std::nullptr_t) const noexcept { return !data_; }

    /// The length; throws NullError on a null handle.
    int length() const {
        if (!data_) throw NullError("array is null");
        return count();
    }
    /// The length, or 0 for a null handle.
    int lengthOrZero() const noexcept { return data_ ? count() : 0; }

    T& operator[](int i) const {
        if (!data_) throw NullError("array is null");
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(count())) throw IndexError(i);
        return data_[i];
    }
    /// Unchecked element pointer (for bulk work after the caller has checked the range).
    T* data() const {
        if (!data_) throw NullError("array is null");
        return data_.get();
    }
    T* begin() const { return data(); }
    T* end() const { return data() + count(); }

    /// True when both handles name the same storage (identity, as ==  on references).
    bool same(const Array& o) const noexcept { return data_ == o.data_; }

    /// A new array with the same elements.
    Array clone() const { return of(data(), length()); }
    /// A new array of n elements: the first min(n, length) copied, the rest zero.
    Array copyOf(int n) const {
        int len = length();
        Array a(n);
        std::copy(data(), data() + std::min(n, len), a.data_.get());
        return a;
    }
    /// A new array of [from, to).
    Array copyOfRange(int from, int to) const {
        if (from < 0 || from > length()) throw IndexError(from);
        if (to < from) throw ArgumentError(std::to_string(from) + " > " + std::to_string(to));
        int len = length();
        Array a(to - from);
        std::copy(data() + from, data() + std::min(to, len), a.data_.get());
        return a;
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
        T* s = src.data_.get() + srcPos;
        T* d = dst.data_.get() + dstPos;
        if (d < s || d >= s + n)
            std::copy(s, s + n, d);
        else
            std::copy_backward(s, s + n, d + n);
    }

private:
    /// The element count, kept in the storage header right before the elements (every array is
    /// made by Array(n)): a handle is then just the shared pointer, 16 bytes instead of 24, which
    /// counts for a system that holds millions of short texts and lists of them.
    int count() const noexcept {
        using Block = array_detail::Storage<T>;
        return (reinterpret_cast<const Block*>(data_.get()) - 1)->n;
    }

    std::shared_ptr<T[]> data_;
};

using CharArray = Array<char16_t>;
using ByteArray = Array<int8_t>;
using IntArray = Array<int32_t>;
using ShortArray = Array<int16_t>;
using LongArray = Array<int64_t>;
using FloatArray = Array<float>;
using DoubleArray = Array<double>;
using BoolArray = Array<bool>;

}  // namespace vexomir

// toolkit/util/ordered_value_list.h - the shared body of the short, long, float and double lists.
#pragma once

#include <type_traits>

#include "platform/lang/lang_object.h"
#include "platform/lang/lang_rules.h"

namespace vexomir {

/// Growable list of plain values with the int list's ordered flag, duplicate rule and ordered
/// merge (see BB), minus its stack, sort and text forms. D is the concrete list (CRTP): it names
/// the class and says whether set(i, x) always clears the ordered flag. Values compare with the
/// element type's own operators, so a floating NaN equals nothing and is less than nothing.
template <class T, class D>
class OrderedValueList : public Object {
public:
    /// Capacity `initial` (1 when not positive), growing by `increment` (the capacity when not positive).
    OrderedValueList(int initial, int increment) {
        int cap = initial > 0 ? initial : 1;
        list_ = Array<T>(cap);
        z_ = increment > 0 ? increment : cap;
    }
    explicit OrderedValueList(int initial) : OrderedValueList(initial, 0) {}
    OrderedValueList() : OrderedValueList(10, 0) {}

    int size() const { return k_; }
    int capacity() const { return list_.length(); }
    int increment() const { return z_; }
    bool isOrdered() const { return ordered_; }
    void setAllowDups(bool b) { allowdups_ = b; }
    bool getAllowDups() const { return allowdups_; }
    void setMinimumSpace(int n) {
        if (n < 0) n = 0;
        long long cap = list_.length();
        if (static_cast<long long>(z_) + n >= cap) list_ = list_.copyOf(static_cast<int>(cap + z_ + n));
    }

    /// A copy with capacity and increment max(1, size()); allowdups false, ordered recomputed.
    Ref<D> clone() const {
        auto c = make<D>(k_);
        for (int i = 0; i < k_; ++i) c->add(list_[i]);
        return c;
    }
    /// Position of x (binary search while ordered, else index(x, 0)), or -1.
    int index(T x) const {
        if (!ordered_) return index(x, 0);
        int lo = 0, hi = k_ - 1;
        const T* a = list_.data();
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            if (a[mid] == x) return mid;
            if (a[mid] > x)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return -1;
    }
    /// First position >= from holding x, or -1. Unlike the int list, a `from` that is not a
    /// valid position (so also any `from` on an empty list) fails with IndexError(from).
    int index(T x, int from) const {
        check(from);
        const T* a = list_.data();
        for (int i = from; i < k_; ++i)
            if (a[i] == x) return i;
        return -1;
    }
    Ref<D> intersect(const D& other) const {
        auto r = make<D>();
        const T* a = list_.data();
        for (int i = 0; i < other.k_; ++i) {
            T x = other.list_[i];
            bool stored = false;
            for (int p = 0; p < k_ && !stored; ++p) stored = a[p] == x;
            if (stored && r->index(x) < 0) r->add(x);
        }
        return r;
    }

    T get(int i) const {
        check(i);
        return list_[i];
    }
    void set(int i, T x) {
        check(i);
        list_[i] = x;
        if (D::kSetAlwaysClearsOrder || (i > 0 && list_[i - 1] > x) || (i < k_ - 1 && x > list_[i + 1]))
            ordered_ = false;
    }
    void add(T x) {
        growIfFull();
        if (k_ > 0 && list_[k_ - 1] > x) ordered_ = false;
        list_[k_++] = x;
    }
    void addAtFront(T x) {
        growIfFull();
        Array<T>::copy(list_, 0, list_, 1, k_);
        list_[0] = x;
        ++k_;
        ordered_ = false;
    }
    void merge(T x) {
        growIfFull();
        if (k_ == 0 || !ordered_) {
            list_[k_++] = x;
            return;
        }
        const T* a = list_.data();
        int i = 0;
        for (; i < k_; ++i) {
            if (a[i] > x) break;
            if (a[i] == x && !allowdups_) return;
        }
        Array<T>::copy(list_, i, list_, i + 1, k_ - i);
        list_[i] = x;
        ++k_;
    }
    /// merge() of each value of `other`; merging a list into itself merges the values it held.
    void merge(const D& other) {
        if (static_cast<const void*>(&other) == static_cast<const void*>(this)) {
            auto copy = clone();
            merge(*copy);
            return;
        }
        for (int i = 0; i < other.k_; ++i) merge(other.list_[i]);
    }
    void removeValue(T x) {
        int i = index(x);
        if (i >= 0) removeIndex(i);
    }
    void removeIndex(int i) {
        check(i);
        Array<T>::copy(list_, i + 1, list_, i, k_ - i - 1);
        list_[--k_] = T();
    }
    void removeAll() {
        list_.fill(0, k_, T());
        k_ = 0;
        ordered_ = true;
    }

    /// "vexomir.<name> <capacity> <count> [v0, v1, ...]".
    String getString() const {
        std::u16string s = u"vexomir.";
        s += String(static_cast<const D*>(this)->className()).str();
        s += u' ';
        s += lang::toString(list_.length()).str();
        s += u' ';
        s += lang::toString(k_).str();
        s += u" [";
        for (int i = 0; i < k_; ++i) {
            if (i > 0) s += u", ";
            s += text(list_[i]).str();
        }
        s += u']';
        return String(std::move(s));
    }
    String toString() const override { return getString(); }

private:
    static String text(T v) {
        if constexpr (std::is_floating_point_v<T>)
            return lang::toString(v);
        else if constexpr (sizeof(T) <= 4)
            return lang::toString(static_cast<int32_t>(v));
        else
            return lang::toString(static_cast<int64_t>(v));
    }
    void check(int i) const {
        if (i < 0 || i >= k_) throw IndexError(i);
    }
    void growIfFull() {
        if (k_ == list_.length()) list_ = list_.copyOf(list_.length() + z_);
    }

    Array<T> list_;
    int k_ = 0;
    int z_ = 1;
    bool allowdups_ = false;
    bool ordered_ = true;
};

}  // namespace vexomir

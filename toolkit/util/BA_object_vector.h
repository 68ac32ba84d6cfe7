// toolkit/util/BA_object_vector.h - growable vector of references, compared by identity.
#pragma once

#include <memory>
#include <utility>

#include "platform/lang/lang_object.h"
#include "platform/lang/lang_rules.h"

namespace vexomir {

namespace detail {
template <class T>
bool sameReference(const Ref<T>& a, const Ref<T>& b) {
    return a.get() == b.get();
}
template <class T>
bool sameReference(const Array<T>& a, const Array<T>& b) {
    return a.same(b);
}
}  // namespace detail

/// The object vector for any reference type R (Ref<X>, an Array handle): an array whose length
/// is the capacity, a count and a fixed growth increment. It keeps the references it is given
/// (it shares, never copies, the objects) and compares them by identity, never by content.
/// A stored reference may be empty. Never shrinks. One thread at a time.
template <class R>
class ObjectVectorOf : public Object {
public:
    /// Capacity `initial` (1 when not positive), growing by `increment` (the capacity when not positive).
    ObjectVectorOf(int initial, int increment) {
        int cap = initial > 0 ? initial : 1;
        list_ = Array<R>(cap);
        z_ = increment > 0 ? increment : cap;
    }
    explicit ObjectVectorOf(int initial) : ObjectVectorOf(initial, 0) {}
    ObjectVectorOf() : ObjectVectorOf(10, 0) {}

    const char* className() const override { return "BA"; }

    int size() const { return k_; }
    int capacity() const { return list_.length(); }
    int increment() const { return z_; }

    /// Grows to capacity + increment + n when increment + n reaches the capacity (n < 0 counts as 0).
    void setMinimumSpace(int n) {
        if (n < 0) n = 0;
        long long cap = list_.length();
        if (static_cast<long long>(z_) + n >= cap) list_ = list_.copyOf(static_cast<int>(cap + z_ + n));
    }

    /// Position of the first reference identical to r (both empty counts as identical), or -1.
    int index(const R& r) const {
        for (int i = 0; i < k_; ++i)
            if (detail::sameReference(list_[i], r)) return i;
        return -1;
    }
    /// The reference at i; fails with IndexError(i) outside 0 .. size()-1.
    R get(int i) const { return peek(i); }
    /// The reference at i itself, without a copy; valid until the vector next changes. Fails with
    /// IndexError(i) outside 0 .. size()-1.
    const R& peek(int i) const {
        check(i);
        return list_[i];
    }
    void set(int i, R r) {
        check(i);
        list_[i] = std::move(r);
    }
    void add(R r) {
        growIfFull();
        list_[k_++] = std::move(r);
    }
    void addAtFront(R r) {
        growIfFull();
        for (int i = k_; i > 0; --i) list_[i] = std::move(list_[i - 1]);
        list_[0] = std::move(r);
        ++k_;
    }
    /// Removes the first reference identical to r; nothing when there is none.
    void remove(const R& r) {
        int i = index(r);
        if (i >= 0) removeAt(i);
    }
    /// Removes the reference at i; fails with IndexError(i) outside 0 .. size()-1.
    void remove(int i) { removeAt(i); }
    /// Releases every stored reference; capacity and increment stay.
    void removeAll() {
        for (int i = 0; i < k_; ++i) list_[i] = R();
        k_ = 0;
    }

    /// "vexomir.BA <capacity> <count> []": the references themselves are not listed.
    String getString() const {
        std::u16string s = u"vexomir.BA ";
        s += lang::toString(list_.length()).str();
        s += u' ';
        s += lang::toString(k_).str();
        s += u" []";
        return String(std::move(s));
    }
    String toString() const override { return getString(); }

protected:
    void copyInto(ObjectVectorOf& dst) const {
        for (int i = 0; i < k_; ++i) dst.add(list_[i]);
    }

private:
    void check(int i) const {
        if (i < 0 || i >= k_) throw IndexError(i);
    }
    void growIfFull() {
        if (k_ < list_.length()) return;
        Array<R> bigger(list_.length() + z_);
        for (int i = 0; i < k_; ++i) bigger[i] = std::move(list_[i]);
        list_ = bigger;
    }
    void removeAt(int i) {
        check(i);
        for (int p = i; p < k_ - 1; ++p) list_[p] = std::move(list_[p + 1]);
        list_[--k_] = R();
    }

    Array<R> list_;
    int k_ = 0;
    int z_ = 1;
};

/// The toolkit's object vector of Object references. Owned by its creator; holding a
/// reference here keeps the object alive (the vector owns its references, not copies).
class BA : public ObjectVectorOf<Ref<Object>> {
public:
    using ObjectVectorOf::ObjectVectorOf;

    /// A shallow copy (the same objects) with capacity and increment max(1, size()).
    Ref<BA> clone() const {
        auto c = make<BA>(size());
        copyInto(*c);
        return c;
    }
    /// The reference at i as a T: null when the slot is empty; TypeError when it holds another kind.
    template <class T>
    Ref<T> getAs(int i) const {
        Ref<Object> r = get(i);
        if (!r) return nullptr;
        auto t = std::dynamic_pointer_cast<T>(r);
        if (!t) throw TypeError(std::string("unexpected element ") + r->className());
        return t;
    }
};

}  // namespace vexomir

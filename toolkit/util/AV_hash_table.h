// toolkit/util/AV_hash_table.h - AV, a hash table from keys to values.
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/lang/lang_object.h"

namespace vexomir {

namespace detail {

/// How AV matches keys: strings and numbers by value, Object references by the objects' own
/// equals and hashCode, arrays by identity. A missing key (null) is refused with NullError.
template <class K, class = void>
struct AVKey {
    static size_t hash(const K& k) { return std::hash<K>()(k); }
    static bool same(const K& a, const K& b) { return a == b; }
    static void require(const K&) {}
};
template <>
struct AVKey<String> {
    static size_t hash(const String& k) { return static_cast<size_t>(static_cast<uint32_t>(k.hashCode())); }
    static bool same(const String& a, const String& b) { return a.equals(b); }
    static void require(const String& k) {
        if (k.isNull()) throw NullError("key is null");
    }
};
template <class T>
struct AVKey<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static size_t hash(const Ref<T>& k) { return static_cast<size_t>(static_cast<uint32_t>(k->hashCode())); }
    static bool same(const Ref<T>& a, const Ref<T>& b) { return a.get() == b.get() || a->equals(b.get()); }
    static void require(const Ref<T>& k) {
        if (!k) throw NullError("key is null");
    }
};
template <class T>
struct AVKey<Array<T>> {
    static size_t hash(const Array<T>& k) { return std::hash<const void*>()(k.data()); }
    static bool same(const Array<T>& a, const Array<T>& b) { return a.same(b); }
    static void require(const Array<T>& k) {
        if (k.isNull()) throw NullError("key is null");
    }
};

template <class V>
bool isMissing(const V& v) {
    if constexpr (std::is_same_v<V, String>)
        return v.isNull();
    else if constexpr (requires { v.isNull(); })
        return v.isNull();
    else if constexpr (requires { v == nullptr; })
        return v == nullptr;
    else
        return false;
}

}  // namespace detail

/// Hash table from K to V (V a nullable kind: a String, a Ref, an Array handle). Neither keys nor
/// values may be missing (NullError), so a missing result always means "no entry". Lookups that
/// find nothing return a missing V. Owned by its creator; one thread at a time; no locks.
template <class K = Ref<Object>, class V = Ref<Object>>
class AV : public Object {
public:
    /// Room for 11 entries at load factor 0.75.
    AV() : AV(11, 0.75f) {}
    explicit AV(int capacity) : AV(capacity, 0.75f) {}
    /// A negative capacity, or a load factor that is not a positive number, fails with ArgumentError.
    AV(int capacity, float loadFactor) {
        if (capacity < 0) throw ArgumentError("Illegal Capacity: " + std::to_string(capacity));
        if (!(loadFactor > 0) || std::isinf(loadFactor)) throw ArgumentError("Illegal Load factor");
        ht_.max_load_factor(loadFactor);
        ht_.reserve(static_cast<size_t>(capacity));
    }

    const char* className() const override { return "AV"; }

    /// Stores the pair; returns the key's previous value, or a missing V.
    V put(const K& key, const V& value) {
        detail::AVKey<K>::require(key);
        if (detail::isMissing(value)) throw NullError("value is null");
        auto it = ht_.find(key);
        if (it == ht_.end()) {
            ht_.emplace(key, value);
            return V();
        }
        V old = it->second;
        it->second = value;
        return old;
    }
    V get(const K& key) const {
        detail::AVKey<K>::require(key);
        auto it = ht_.find(key);
        return it == ht_.end() ? V() : it->second;
    }
    V remove(const K& key) {
        detail::AVKey<K>::require(key);
        auto it = ht_.find(key);
        if (it == ht_.end()) return V();
        V old = it->second;
        ht_.erase(it);
        return old;
    }
    void clear() { ht_.clear(); }
    int size() const { return static_cast<int>(ht_.size()); }
    /// Snapshots of the keys and of the values, in the table's (unspecified) order.
    std::vector<K> keys() const {
        std::vector<K> r;
        for (const auto& e : ht_) r.push_back(e.first);
        return r;
    }
    std::vector<V> elements() const {
        std::vector<V> r;
        for (const auto& e : ht_) r.push_back(e.second);
        return r;
    }

private:
    struct Hash {
        size_t operator()(const K& k) const { return detail::AVKey<K>::hash(k); }
    };
    struct Same {
        bool operator()(const K& a, const K& b) const { return detail::AVKey<K>::same(a, b); }
    };
    std::unordered_map<K, V, Hash, Same> ht_;
};

}  // namespace vexomir

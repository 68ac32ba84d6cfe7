// toolkit/util/gap_sort.h - the diminishing-gap sort of keyed ids shared by the file reader and writer.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/util/BB_int_list.h"

namespace vexomir::gapsort {

/// Where an element goes among elements of an equal key in each gap pass.
enum class Ties {
    /// It stays after them (insertion stops at an equal key).
    stay,
    /// It goes before them, so each pass leaves the equal keys of a chain in the reverse of the
    /// order the pass found them in. Stored files rely on the order this gives, so it is kept;
    /// each chain is sorted by a merge, so many equal keys take n log n, not quadratic time.
    /// The keys must be totally ordered by `compare` (plain ASCII texts such as dates are).
    reverse,
};

namespace detail {

/// Stable bottom-up merge of v by `before(a, b)`; never reads out of bounds whatever `before` says.
template <class T, class Before>
void mergeSort(std::vector<T>& v, Before&& before) {
    const size_t n = v.size();
    std::vector<T> tmp(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) tmp[k++] = before(v[j], v[i]) ? std::move(v[j++]) : std::move(v[i++]);
            while (i < mid) tmp[k++] = std::move(v[i++]);
            while (j < hi) tmp[k++] = std::move(v[j++]);
        }
        v.swap(tmp);
    }
}

}  // namespace detail

/// Sorts a[0 .. n-1] ascending by the three-way `compare(x, y)` (negative, zero or positive as x
/// sorts before, with or after y), through the gap sequence n-1 -> 2(g/8)+1 (g > 15) or
/// 2(g/4)+1 down to 1. With Ties::stay `compare` is called as compare(earlier, later) only, so
/// a comparison that is not symmetric gives the same order it always gave.
template <class T, class Compare>
void sortAll(T* a, int n, Compare&& compare, Ties ties) {
    if (n < 2) return;
    auto pass = [&](int g) {
        if (ties == Ties::stay) {
            for (int i = 0; i + g < n; ++i) {
                T v = std::move(a[i + g]);
                int j = i;
                while (j >= 0 && compare(a[j], v) > 0) {
                    a[j + g] = std::move(a[j]);
                    j -= g;
                }
                a[j + g] = std::move(v);
            }
            return;
        }
        // Reverse ties: a stable sort of each chain read backwards puts equal keys in reverse.
        std::vector<T> chain;
        for (int start = 0; start < g && start < n; ++start) {
            chain.clear();
            int last = start;
            while (last + g < n) last += g;
            for (int p = last; p >= start; p -= g) chain.push_back(std::move(a[p]));
            detail::mergeSort(chain, [&](const T& x, const T& y) { return compare(x, y) < 0; });
            int p = start;
            for (T& v : chain) {
                a[p] = std::move(v);
                p += g;
            }
        }
    };
    if (n == 2) {
        pass(1);
        return;
    }
    int gap = n - 1;
    while (gap > 1) {
        gap = gap > 15 ? 2 * (gap / 8) + 1 : 2 * (gap / 4) + 1;
        pass(gap);
    }
}

/// Orders ids ascending by the texts `keys` gives them, compared by `compare(textA, textB)`; an
/// id the map lacks has a null key. The keys travel with their ids, so no comparison looks one up.
template <class Compare>
void sortIds(BB& ids, const std::unordered_map<int, CharArray>& keys, Compare&& compare, Ties ties) {
    struct Keyed {
        int id = 0;
        CharArray key;
    };
    int n = ids.size();
    if (n < 2) return;
    std::vector<Keyed> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[i].id = ids.get(i);
        auto it = keys.find(v[i].id);
        if (it != keys.end()) v[i].key = it->second;
    }
    sortAll(
        v.data(), n, [&](const Keyed& x, const Keyed& y) { return compare(x.key, y.key); }, ties);
    for (int i = 0; i < n; ++i) ids.set(i, v[i].id);
}

/// Orders ids ascending by the texts `keys` gives them, compared by `compare(textA, textB)`, and
/// keeps the order of ids whose texts tie: those that compare equal, and those that each compare
/// above the other (as texts that differ only by an accent may). An id the map lacks has a null
/// key. So sorting a list already in that order leaves it as it is.
template <class Compare>
void stableSortIds(BB& ids, const std::unordered_map<int, CharArray>& keys, Compare&& compare) {
    struct Keyed {
        int id = 0;
        CharArray key;
    };
    int n = ids.size();
    if (n < 2) return;
    std::vector<Keyed> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[i].id = ids.get(i);
        auto it = keys.find(v[i].id);
        if (it != keys.end()) v[i].key = it->second;
    }
    detail::mergeSort(v, [&](const Keyed& x, const Keyed& y) {
        return compare(x.key, y.key) < 0 && compare(y.key, x.key) > 0;
    });
    for (int i = 0; i < n; ++i) ids.set(i, v[i].id);
}

}  // namespace vexomir::gapsort

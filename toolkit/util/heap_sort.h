// toolkit/util/heap_sort.h - the two in-place heap sorts shared by the lists and tables.
#pragma once

#include <utility>

namespace vexomir::heapsort {

// Both sorts take `after(a, b)`: true when a belongs after b. They call it only with the
// argument orders shown, because the accent-folding comparison is not symmetric and the
// order it gives depends on which side each text is on. Neither sort is stable, and neither
// needs a strict weak order (std::sort would be undefined behaviour with such a comparison).

/// Sift-down of position i within bound m, in the heap whose position 0 holds a root above
/// position 1 and whose position p (p >= 1) has the children 2p and 2p+1.
template <class T, class After>
void shift(T* a, int i, int m, After&& after) {
    T x = a[i];
    for (;;) {
        int j = 2 * i;
        if (j > m) break;
        if (j < m && after(a[j + 1], a[j])) ++j;
        if (after(a[j], x)) {
            a[i] = a[j];
            i = j;
            if (j == 0) break;  // only when a[0] sorts after itself; avoids looping forever
        } else {
            break;
        }
    }
    a[i] = std::move(x);
}

/// Sorts a[0 .. count-1] ascending by `after`, with position 0 as the holding root.
template <class T, class After>
void sortAll(T* a, int count, After&& after) {
    int n = count - 1;
    if (n < 1) return;
    for (int i = n / 2; i >= 1; --i) shift(a, i, n, after);
    for (int m = n; m >= 1; --m) {
        shift(a, 0, m, after);
        std::swap(a[0], a[m]);
    }
}

/// Sift-down of row i within bound m in the textbook heap rooted at row `first`: the row at
/// relative position r (1 at row first) has its children at rows first+2r-1 and first+2r.
template <class T, class After>
void shiftRange(T* a, int i, int m, int first, After&& after) {
    T x = a[i];
    for (;;) {
        int j = 2 * (i - first + 1) + first - 1;
        if (j > m) break;
        if (j < m && after(a[j + 1], a[j])) ++j;
        if (after(a[j], x)) {
            a[i] = a[j];
            i = j;
        } else {
            break;
        }
    }
    a[i] = std::move(x);
}

/// Sorts rows first .. last (inclusive, first < last, both inside the array) ascending by
/// `after`. The build leaves the root alone; the first extraction step sifts it.
template <class T, class After>
void sortRange(T* a, int first, int last, After&& after) {
    if (last <= first) return;
    int m = last - first + 1;
    for (int i = first + m / 2 - 1; i >= first + 1; --i) shiftRange(a, i, last, first, after);
    for (int i = last; i >= first + 1; --i) {
        shiftRange(a, first, i, first, after);
        std::swap(a[first], a[i]);
    }
}

}  // namespace vexomir::heapsort

// toolkit/core/AU_component_array.h - AU, a growable array of components (kept, unused by the program).
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/core/AA_component.h"

namespace vexomir {

/// Elements in order, owned; grows by 5 places when full; at most 32767 elements.
class AU {
public:
    AU() : aa_(10) {}
    void add(const Ref<AA>& e) {
        grow();
        aa_[static_cast<size_t>(k_++)] = e;
    }
    void addAtFront(const Ref<AA>& e) {
        grow();
        for (int i = k_; i > 0; --i) aa_[static_cast<size_t>(i)] = aa_[static_cast<size_t>(i - 1)];
        aa_[0] = e;
        ++k_;
    }
    int index(const AA* e) const {
        for (int i = 0; i < k_; ++i)
            if (aa_[static_cast<size_t>(i)].get() == e) return i;
        return -1;
    }
    void remove(const AA* e) {
        int i = index(e);
        if (i >= 0) remove(i);
    }
    /// A negative index fails with IndexError; one at or past the count does nothing.
    void remove(int i) {
        if (i < 0) throw IndexError(i);
        if (i >= k_) return;
        for (int j = i; j < k_ - 1; ++j) aa_[static_cast<size_t>(j)] = aa_[static_cast<size_t>(j + 1)];
        aa_[static_cast<size_t>(--k_)].reset();
    }
    void removeAll() {
        for (int i = 0; i < k_; ++i) aa_[static_cast<size_t>(i)].reset();
        k_ = 0;
    }
    std::vector<Ref<AA>> copy() const { return std::vector<Ref<AA>>(aa_.begin(), aa_.begin() + k_); }
    int size() const { return k_; }
    int capacity() const { return static_cast<int>(aa_.size()); }

private:
    void grow() {
        if (k_ == 32767) throw IndexError(k_);
        if (k_ == static_cast<int>(aa_.size())) aa_.resize(aa_.size() + z_);
    }
    std::vector<Ref<AA>> aa_;
    int16_t k_ = 0;
    int8_t z_ = 5;
};

}  // namespace vexomir

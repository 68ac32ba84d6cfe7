// toolkit/util/BK_bit_set.h - fixed-capacity set of small non-negative ints held as bits.
#pragma once

#include "platform/lang/lang_object.h"

namespace vexomir {

/// Fixed-capacity bit set: number n lives in byte n/8 at bit position n%8, position 0 being the
/// byte's most significant bit. The capacity never changes. One thread at a time.
class BK : public Object {
public:
    /// Capacity max(n, 80) rounded up to a multiple of 8.
    explicit BK(int n);
    /// Capacity 1,000,000.
    BK() : BK(1000000) {}

    const char* className() const override { return "BK"; }

    int capacity() const { return bits_.length() * 8; }
    /// These fail with IndexError(n) when n is negative or not below the capacity.
    bool isSet(int n) const;
    /// Sets bit n: true when it was clear before.
    bool set(int n);
    void unset(int n);

    /// -1 when there is none.
    int getLowestSet() const;
    int getHighestSet() const;
    int getLowestUnset() const;
    int getHighestUnset() const;
    /// The number of set bits.
    int getSetCount() const;

    /// "vexomir.BK,Capacity=C ,Lowest Set=..,Lowest Unset=..,Highest Set=..,Highest Unset=..".
    String getString() const;
    String toString() const override { return getString(); }

private:
    void check(int n) const;
    ByteArray bits_;
};

}  // namespace vexomir

// platform/lang/fast_modulo.h - FastModulo: the remainder by a fixed divisor without a division.
#pragma once
#include <cstdint>

namespace vexomir {

/// The remainder of 32-bit values by one divisor fixed in advance, by two multiplications in
/// place of a division (a hash table's bucket of a key, looked up millions of times by the same
/// divisor). Exact for every value and every divisor from 1 up: of(a) == a % divisor. A plain
/// value; any thread may read it.
class FastModulo {
public:
    FastModulo() : FastModulo(1) {}
    explicit FastModulo(uint32_t divisor)
        : magic_(UINT64_C(0xFFFFFFFFFFFFFFFF) / divisor + 1), divisor_(divisor) {}

    uint32_t divisor() const { return divisor_; }
    uint32_t of(uint32_t a) const {
        uint64_t low = magic_ * a;
        return static_cast<uint32_t>((static_cast<unsigned __int128>(low) * divisor_) >> 64);
    }

private:
    uint64_t magic_;
    uint32_t divisor_;
};

}  // namespace vexomir

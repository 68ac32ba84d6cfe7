// toolkit/util/BK_bit_set.cpp - fixed-capacity bit set.
#include "toolkit/util/BK_bit_set.h"

#include <cstdint>

#include "platform/lang/lang_rules.h"

namespace vexomir {

namespace {
// Masks of bit positions 0..7; position 0 is the most significant bit.
constexpr uint8_t ar[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

inline uint8_t byteAt(const ByteArray& b, int i) { return static_cast<uint8_t>(b[i]); }
}  // namespace

BK::BK(int n) {
    long long cap = n < 80 ? 80 : n;
    cap = (cap + 7) / 8 * 8;
    bits_ = ByteArray(static_cast<int>(cap / 8));
}

void BK::check(int n) const {
    if (n < 0 || n >= capacity()) throw IndexError(n);
}

bool BK::isSet(int n) const {
    check(n);
    return (byteAt(bits_, n / 8) & ar[n % 8]) != 0;
}

bool BK::set(int n) {
    check(n);
    uint8_t b = byteAt(bits_, n / 8);
    if (b & ar[n % 8]) return false;
    bits_[n / 8] = static_cast<int8_t>(b | ar[n % 8]);
    return true;
}

void BK::unset(int n) {
    check(n);
    bits_[n / 8] = static_cast<int8_t>(byteAt(bits_, n / 8) & static_cast<uint8_t>(~ar[n % 8]));
}

int BK::getLowestSet() const {
    for (int i = 0; i < bits_.length(); ++i) {
        uint8_t b = byteAt(bits_, i);
        if (b == 0) continue;
        for (int p = 0; p < 8; ++p)
            if (b & ar[p]) return i * 8 + p;
    }
    return -1;
}

int BK::getHighestSet() const {
    for (int i = bits_.length() - 1; i >= 0; --i) {
        uint8_t b = byteAt(bits_, i);
        if (b == 0) continue;
        for (int p = 7; p >= 0; --p)
            if (b & ar[p]) return i * 8 + p;
    }
    return -1;
}

int BK::getLowestUnset() const {
    for (int i = 0; i < bits_.length(); ++i) {
        uint8_t b = byteAt(bits_, i);
        if (b == 0xFF) continue;
        for (int p = 0; p < 8; ++p)
            if (!(b & ar[p])) return i * 8 + p;
    }
    return -1;
}

int BK::getHighestUnset() const {
    for (int i = bits_.length() - 1; i >= 0; --i) {
        uint8_t b = byteAt(bits_, i);
        if (b == 0xFF) continue;
        for (int p = 7; p >= 0; --p)
            if (!(b & ar[p])) return i * 8 + p;
    }
    return -1;
}

int BK::getSetCount() const {
    int n = 0;
    for (int i = 0; i < bits_.length(); ++i) {
        uint8_t b = byteAt(bits_, i);
        if (b == 0) continue;
        for (int p = 0; p < 8; ++p)
            if (b & ar[p]) ++n;
    }
    return n;
}

String BK::getString() const {
    std::u16string s = u"vexomir.BK,Capacity=";
    s += lang::toString(capacity()).str();
    s += u" ,Lowest Set=";
    s += lang::toString(getLowestSet()).str();
    s += u",Lowest Unset=";
    s += lang::toString(getLowestUnset()).str();
    s += u",Highest Set=";
    s += lang::toString(getHighestSet()).str();
    s += u",Highest Unset=";
    s += lang::toString(getHighestUnset()).str();
    return String(std::move(s));
}

}  // namespace vexomir

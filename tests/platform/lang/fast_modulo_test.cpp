// tests/platform/lang/fast_modulo_test.cpp - the remainder by multiplication against the division.
#include "platform/lang/fast_modulo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using vexomir::FastModulo;

TEST(FastModulo, AgreesWithTheRemainderForEveryKindOfValueAndDivisor) {
    // One, a power of two, primes and the largest values, where a rounding error in the
    // multiplication would show first.
    const uint32_t divisors[] = {1,     2,       3,       7,           10,          997,        5003,
                                 50021, 1000003, 3276803, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    // A fixed seed, so a failure repeats with the same values.
    std::mt19937 random(7);
    for (uint32_t d : divisors) {
        const FastModulo m(d);
        EXPECT_EQ(m.divisor(), d);
        // The sums may wrap, which still gives useful values: for d = 0xFFFFFFFF, d + 1 is 0 and 2
        // * d - 1 is 0xFFFFFFFD.
        const uint32_t edges[] = {0,         1,           d - 1,       d,           d + 1,
                                  2 * d - 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
        for (uint32_t a : edges) EXPECT_EQ(m.of(a), a % d) << a << " % " << d;
        for (int i = 0; i < 20000; ++i) {
            uint32_t a = random();
            ASSERT_EQ(m.of(a), a % d) << a << " % " << d;
        }
    }
    EXPECT_EQ(FastModulo().of(12345), 0u) << "the default divisor is 1";
}

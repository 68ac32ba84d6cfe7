// tests/platform/sys/random_seed_test.cpp - fixed and random-device seeds.
#include "platform/sys/random_seed.h"

#include <gtest/gtest.h>

#include <set>

using vexomir::RandomSeed;

// Checks that setting the same fixed seed replays the same draws, that another seed starts
// differently, and that draws from the random device vary.
TEST(RandomSeed, AFixedSeedRepeatsItsSequenceAndTheDeviceDoesNot) {
    RandomSeed::setFixed(1);
    uint64_t a = RandomSeed::next(), b = RandomSeed::next();
    EXPECT_NE(a, b);
    RandomSeed::setFixed(1);
    EXPECT_EQ(RandomSeed::next(), a);
    EXPECT_EQ(RandomSeed::next(), b);
    RandomSeed::setFixed(2);
    EXPECT_NE(RandomSeed::next(), a);
    RandomSeed::useRandomDevice();
    std::set<uint64_t> seen;
    for (int i = 0; i < 8; i++) seen.insert(RandomSeed::next());
    // At least five of the eight draws must differ, so up to three repeats still pass.
    EXPECT_GT(seen.size(), 4u);
}

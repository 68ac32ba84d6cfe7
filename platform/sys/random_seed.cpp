// platform/sys/random_seed.cpp - seeds from the random device, or a fixed sequence.
#include "platform/sys/random_seed.h"

#include <mutex>
#include <random>

namespace vexomir {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
bool fixed = false;
uint64_t state = 0;

// One step of a well-mixed 64-bit sequence, so consecutive seeds are unrelated numbers.
uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

uint64_t RandomSeed::next() {
    std::lock_guard<std::mutex> g(lock());
    if (fixed) return splitmix(state);
    std::random_device d;
    return (static_cast<uint64_t>(d()) << 32) ^ d();
}

void RandomSeed::setFixed(uint64_t seed) {
    std::lock_guard<std::mutex> g(lock());
    fixed = true;
    state = seed;
}

void RandomSeed::useRandomDevice() {
    std::lock_guard<std::mutex> g(lock());
    fixed = false;
}

}  // namespace vexomir

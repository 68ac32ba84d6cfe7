// platform/sys/clock.cpp - the system wall clock with a fixed-time override.
#include "platform/sys/clock.h"

#include <atomic>
#include <chrono>

namespace vexomir {
namespace {
std::atomic<bool> fixed{false};
std::atomic<int64_t> fixedMillis{0};
}  // namespace

int64_t Clock::currentTimeMillis() {
    if (fixed.load(std::memory_order_acquire)) return fixedMillis.load(std::memory_order_acquire);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setFixed(int64_t millis) {
    fixedMillis.store(millis, std::memory_order_release);
    fixed.store(true, std::memory_order_release);
}

void Clock::advance(int64_t millis) { fixedMillis.fetch_add(millis, std::memory_order_acq_rel); }

void Clock::useSystemTime() { fixed.store(false, std::memory_order_release); }

bool Clock::isFixed() { return fixed.load(std::memory_order_acquire); }

}  // namespace vexomir

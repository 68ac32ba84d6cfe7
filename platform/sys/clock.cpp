// platform/sys/clock.cpp - the system wall clock with a fixed-time override.
#include "platform/sys/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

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

int64_t Clock::coarseTimeMillis() {
    if (fixed.load(std::memory_order_acquire)) return fixedMillis.load(std::memory_order_acquire);
    timespec ts;
    if (clock_gettime(CLOCK_REALTIME_COARSE, &ts) != 0) return currentTimeMillis();
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void Clock::setFixed(int64_t millis) {
    fixedMillis.store(millis, std::memory_order_release);
    fixed.store(true, std::memory_order_release);
}

void Clock::advance(int64_t millis) { fixedMillis.fetch_add(millis, std::memory_order_acq_rel); }

void Clock::useSystemTime() { fixed.store(false, std::memory_order_release); }

bool Clock::isFixed() { return fixed.load(std::memory_order_acquire); }

}  // namespace vexomir

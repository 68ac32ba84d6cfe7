// platform/event/tick_clock.cpp - steady or virtual milliseconds with wake-ups on advance.
#include "platform/event/tick_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/lang/lang_errors.h"

namespace vexomir {

namespace {

// Serves time either from the steady clock or from a stored number that moves only on request. One
// mutex guards the mode, the virtual time, the sleeper count and the listener. Changes of time
// notify the condition variable that virtual sleepers wait on.
struct ClockState {
    std::mutex m;
    std::condition_variable cv;
    bool virt = false;
    int64_t vnow = 0;
    int sleepers = 0;
    std::function<void()> listener;
};

ClockState& state() {
    // Never deleted, so threads still running at exit can use it.
    static ClockState* s = new ClockState;
    return *s;
}

int64_t steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t TickClock::now() {
    ClockState& s = state();
    std::lock_guard<std::mutex> l(s.m);
    return s.virt ? s.vnow : steadyNow();
}

void TickClock::sleep(int64_t millis) {
    if (millis < 0) throw ArgumentError("timeout value is negative: " + std::to_string(millis));
    if (millis == 0) return;
    ClockState& s = state();
    std::unique_lock<std::mutex> l(s.m);
    if (!s.virt) {
        l.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        return;
    }
    // At virtual time 100 a sleep of 50 waits for 150: advance(30) leaves it waiting, a further
    // advance(20) ends it. Switching to the steady clock also ends it early.
    int64_t until = s.vnow + millis;
    ++s.sleepers;
    s.cv.wait(l, [&] { return !s.virt || s.vnow >= until; });
    --s.sleepers;
}

void TickClock::useVirtual(int64_t start) {
    ClockState& s = state();
    std::lock_guard<std::mutex> l(s.m);
    s.virt = true;
    s.vnow = start;
    s.cv.notify_all();
}

void TickClock::advance(int64_t millis) {
    ClockState& s = state();
    std::function<void()> f;
    {
        std::lock_guard<std::mutex> l(s.m);
        if (!s.virt) return;
        s.vnow += millis;
        s.cv.notify_all();
        // Copied out and called after unlocking. The event queue reads this clock while holding
        // its own lock, and its listener takes that lock, so calling it under s.m could deadlock.
        f = s.listener;
    }
    if (f) f();
}

void TickClock::useSteady() {
    ClockState& s = state();
    std::function<void()> f;
    {
        std::lock_guard<std::mutex> l(s.m);
        s.virt = false;
        s.cv.notify_all();
        f = s.listener;
    }
    if (f) f();
}

bool TickClock::isVirtual() {
    ClockState& s = state();
    std::lock_guard<std::mutex> l(s.m);
    return s.virt;
}

int TickClock::sleepers() {
    ClockState& s = state();
    std::lock_guard<std::mutex> l(s.m);
    return s.sleepers;
}

void TickClock::setAdvanceListener(std::function<void()> f) {
    ClockState& s = state();
    std::lock_guard<std::mutex> l(s.m);
    s.listener = std::move(f);
}

}  // namespace vexomir

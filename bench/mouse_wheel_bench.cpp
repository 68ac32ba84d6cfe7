// bench/mouse_wheel_bench.cpp - a trackpad's burst of small wheel events over a list in a scroll pane:
// the turns queued behind one another scroll once and paint the list once; the same events one at a
// time, each with the queue run dry, paint at every row they move.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/headless_frame.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/event/tick_clock.h"
#include "platform/window/window_backend.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/text/CD_marked_list.h"

using namespace vexomir;

namespace {
constexpr int kRows = 20000;

// A list that counts its paints.
struct CountingList : CD {
    int paints = 0;
    void paintBody(Graphics& g) override {
        ++paints;
        CD::paintBody(g);
    }
};

struct Scene {
    stirpola::bench::HeadlessFrame hf;
    Ref<CountingList> cd = make<CountingList>();
    Ref<EM> em;
    Scene() {
        for (int i = 0; i < kRows; ++i) cd->addNoShow(String(std::to_string(100000 + i) + " Whitfield, Mary Ann"));
        em = make<EM>(cd, false, true);
        hf.show(em);
        EventQueue::getSystemEventQueue().dispatchPending();
    }
    // `events` wheel events over the list's middle adding up to one notch, down or up; with
    // `drain` the queue runs dry after each one, as when they come slower than the event thread.
    void burst(int events, bool down, bool drain) {
        auto& q = EventQueue::getSystemEventQueue();
        for (int i = 0; i < events; ++i) {
            HeadlessScreen::wheel(*hf.frame, 200, 150, (down ? 1.0 : -1.0) / events);
            if (drain) q.dispatchPending();
        }
        q.dispatchPending();
    }
};

Scene& scene() {
    return stirpola::bench::headlessScene<Scene>();
}

void run(benchmark::State& state, bool drain) {
    Scene& s = scene();
    const int events = static_cast<int>(state.range(0));
    int bursts = 0, paints = 0, rows = 0;
    bool down = true;
    for (auto _ : state) {
        int first = s.cd->getFirstShowingRow(), before = s.cd->paints;
        s.burst(events, down, drain);
        paints += s.cd->paints - before;
        rows += std::abs(s.cd->getFirstShowingRow() - first);
        ++bursts;
        down = !down;  // back and forth about the top of the list
    }
    state.counters["events_per_burst"] = events;
    state.counters["list_paints_per_burst"] = bursts ? double(paints) / bursts : 0;
    state.counters["rows_per_burst"] = bursts ? double(rows) / bursts : 0;
}
}  // namespace

// A burst of small events queued before the event thread comes to them (a trackpad's swipe).
static void BM_WheelBurstQueued(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_WheelBurstQueued)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// The same events one at a time, the queue run dry after each.
static void BM_WheelBurstOneByOne(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_WheelBurstOneByOne)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

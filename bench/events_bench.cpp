// bench/events_bench.cpp - the Events and Addresses tabs over the generated 100,000-person file: the
// whole-file lists of global events and addresses, every person made current in both tabs, and an
// Add among the file's global events.
//   events_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "bench/editor_bench.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;

namespace {

/// Both tabs in a headless frame, attached to the 100,000-person file.
struct Scene {
    bench::HeadlessFrame hf;
    Ref<PQ> pq = make<PQ>(false);
    Ref<P7> p7 = make<P7>(false);
    PL* pl = nullptr;
    Scene() {
        hf.showAll({pq, p7});
        pl = bigFile().persons.get();
        pq->setFile(pl);
        p7->setFile(pl);
    }
};

void BM_EventsWholeFile100k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.pq->setCurrentPerson(nullptr);
    state.counters["lines"] = s.pq->leftList()->dataSize();
}
BENCHMARK(BM_EventsWholeFile100k)->Unit(benchmark::kMillisecond);

void BM_AddressesWholeFile100k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.p7->setCurrentPerson(nullptr);
    state.counters["lines"] = s.p7->leftList()->dataSize();
}
BENCHMARK(BM_AddressesWholeFile100k)->Unit(benchmark::kMillisecond);

/// Every person of the file made current in the Events tab (its events beside its couples').
void BM_EventsEveryPerson100k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    vexomir::IntArray ids = s.pl->indexKeysToSortedIntArray(u'D');
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int id : ids) {
            Ref<PA> p = s.pl->get(id);
            s.pq->setCurrentPerson(p.get());
            rows += s.pq->leftList()->dataSize() + s.pq->rightList()->dataSize();
        }
    }
    state.counters["persons"] = ids.length();
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["changed"] = s.pl->isChanged();
}
BENCHMARK(BM_EventsEveryPerson100k)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Every person made current in the Addresses tab.
void BM_AddressesEveryPerson100k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    vexomir::IntArray ids = s.pl->indexKeysToSortedIntArray(u'D');
    for (auto _ : state)
        for (int id : ids) s.p7->setCurrentPerson(s.pl->get(id).get());
    state.counters["persons"] = ids.length();
}
BENCHMARK(BM_AddressesEveryPerson100k)->Unit(benchmark::kMillisecond)->Iterations(2);

/// One Add of a global event in the whole-file list (the row merged at its place, one event).
void BM_EventsAddAmongAll(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    s.pq->setCurrentPerson(nullptr);
    for (auto _ : state) s.pq->addButton()->doClick();
    state.counters["lines"] = s.pq->leftList()->dataSize();
}
BENCHMARK(BM_EventsAddAmongAll)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();

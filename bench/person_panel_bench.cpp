// bench/person_panel_bench.cpp - the person panel over a large file: one person made current with every
// tab shown, 1,000 steps of the navigator bar, and every person of the file made current.
//   STIRPOLA_PERSON_FILE=/tmp/100k.per build/bench/person_panel_bench
#include <benchmark/benchmark.h>

#include "app/editors/person/P1_person_panel.h"
#include "bench/editor_bench.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;

namespace {

/// The file STIRPOLA_PERSON_FILE names, its people list and the person panel in a headless frame.
struct Scene {
    bench::HeadlessFrame hf;
    PF* pf = bench::namedFile("STIRPOLA_PERSON_FILE");
    Ref<PB> people = make<PB>(nullptr, false, true, 20);
    Ref<P1> p1 = make<P1>(false, nullptr);
    bool ok = false;
    Scene() {
        if (!pf) return;
        hf.show(p1);
        p1->setBounds(0, 0, 1200, 800);
        p1->validate();
        people->setPersonList(store(), false);
        p1->setList(people.get());
        p1->setFile(store());
        ok = people->dataSize() > 0;
    }
    PL* store() { return pf->persons.get(); }
};

bool ready(benchmark::State& state, Scene& s) {
    if (s.ok) return true;
    state.SkipWithError("STIRPOLA_PERSON_FILE names no file that loads");
    return false;
}

/// A person of the middle of the list made current, then each of the ten tabs shown and painted.
void BM_PersonCurrentEveryTabShown(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    if (!ready(state, s)) return;
    int i = s.people->dataSize() / 2;
    Ref<PA> p = s.store()->get(s.people->getId(i));
    for (auto _ : state) {
        s.p1->setCurrentPersonAt(p.get(), i);
        for (int t = 0; t < 10; ++t) {
            s.p1->tabs()->setSelectedIndex(t);
            s.p1->validate();
            s.hf.paint(*s.p1);
        }
    }
}
BENCHMARK(BM_PersonCurrentEveryTabShown)->Unit(benchmark::kMillisecond);

/// 1,000 steps with the navigator bar's "next" from the first person (the summary shown).
void BM_Step1000Persons(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    if (!ready(state, s)) return;
    for (auto _ : state) {
        state.PauseTiming();
        s.p1->tabs()->setSelectedIndex(0);
        s.p1->setCurrentPersonAt(s.store()->get(s.people->getId(0)).get(), 0);
        state.ResumeTiming();
        for (int k = 0; k < 1000; ++k) s.p1->actionSignalled(s.p1->arrows(), vexomir::IT::NEXT);
    }
    state.counters["ms_per_step"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["at"] = s.p1->listIndex();
}
BENCHMARK(BM_Step1000Persons)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Every person of the file made current once; the store must not change.
void BM_EveryPersonCurrent(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    if (!ready(state, s)) return;
    s.store()->setChanged(false);
    int n = s.people->dataSize();
    for (auto _ : state)
        for (int i = 0; i < n; ++i) s.p1->setCurrentPersonAt(s.store()->get(s.people->getId(i)).get(), i);
    state.counters["persons"] = n;
    state.counters["changed"] = s.store()->isChanged();
}
BENCHMARK(BM_EveryPersonCurrent)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

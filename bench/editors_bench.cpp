// bench/editors_bench.cpp - the notes, task and groups panels over many records: the whole-file lists,
// the attached list of a record with 20,000 notes records, an Add among them, and (with
// STIRPOLA_EDITOR_FILE naming a data file) every person of a file made current in all three.
//   editors_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include "app/edit/record_edits.h"
#include "app/editors/PN_groups_tab.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/model/record_slots.h"
#include "bench/editor_bench.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {

constexpr int kNotes = 20000;

/// A person with 20,000 attached notes records and 20,000 tasks, in the three panels of a
/// headless frame.
struct Scene {
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> person;
    Ref<RM> rm = make<RM>(false);
    Ref<R7> r7 = make<R7>(false);
    Ref<PN> pn = make<PN>(false);
    Scene() {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        person = edits.create(u'D');
        for (int i = 0; i < kNotes; ++i) {
            Ref<PA> n = edits.create(u'C');
            n->user->set(rec::MAIN_TEXT, String::fromUtf8("Notes " + std::to_string(i)));
            edits.link(*person, RecordEdits::Place::notes(), *n);
            Ref<PA> t = edits.create(u'B');
            t->user->set(rec::MAIN_TEXT, String::fromUtf8("Task " + std::to_string(i)));
            edits.link(*person, RecordEdits::Place::tasks(), *t);
        }
        hf.showAll({rm, r7, pn});
        rm->setFile(pl.get());
        r7->setFile(pl.get());
        pn->setFile(pl.get());
    }
};

void BM_NotesWholeFile20k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.rm->setCurrentPerson(nullptr);
    state.counters["lines"] = s.rm->list()->dataSize();
}
BENCHMARK(BM_NotesWholeFile20k)->Unit(benchmark::kMillisecond);

void BM_NotesAttached20k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.rm->setCurrentPerson(s.person.get());
    state.counters["lines"] = s.rm->list()->dataSize();
}
BENCHMARK(BM_NotesAttached20k)->Unit(benchmark::kMillisecond);

void BM_TasksAttached20k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.r7->setCurrentPerson(s.person.get());
    state.counters["lines"] = s.r7->list()->dataSize();
}
BENCHMARK(BM_TasksAttached20k)->Unit(benchmark::kMillisecond);

/// One Add among 20,000 attached notes records (the line merged at its place, the event sent).
void BM_NotesAddAmong20k(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    s.rm->setCurrentPerson(s.person.get());
    for (auto _ : state) s.rm->addButton()->doClick();
}
BENCHMARK(BM_NotesAddAmong20k)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// Every person of the file STIRPOLA_EDITOR_FILE made current in the three panels.
void BM_EveryPersonOfAFile(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    Ref<PL> pl = bench::namedStore(state, "STIRPOLA_EDITOR_FILE");
    if (!pl) return;
    s.rm->setFile(pl.get());
    s.r7->setFile(pl.get());
    s.pn->setFile(pl.get());
    vexomir::IntArray ids = pl->indexKeysToSortedIntArray(u'D');
    for (auto _ : state) {
        for (int id : ids) {
            Ref<PA> p = pl->get(id);
            s.rm->setCurrentPerson(p.get());
            s.r7->setCurrentPerson(p.get());
            s.pn->setCurrentPerson(p.get());
        }
    }
    state.counters["persons"] = ids.length();
    state.counters["changed"] = pl->isChanged();
}
BENCHMARK(BM_EveryPersonOfAFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

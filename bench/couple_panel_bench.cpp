// bench/couple_panel_bench.cpp - the couple panel: a couple with 10,000 children all in one twins list
// shown and its list selected, and (with STIRPOLA_EDITOR_FILE naming a data file) every couple of a
// file made current.
//   couple_panel_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <string>

#include "app/edit/record_edits.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/model/record_slots.h"
#include "bench/editor_bench.h"
#include "toolkit/util/BJ_char_buffer.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {

constexpr int kChildren = 10000;

/// A couple with 10,000 children, every one of them in its one twins list, in the panel of a
/// headless frame.
struct Scene {
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> couple;
    Ref<P2> p2 = make<P2>(false);
    Scene() {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        couple = edits.create(u'E');
        vexomir::BJ twins(kChildren * 7);
        for (int i = 0; i < kChildren; ++i) {
            Ref<PA> k = edits.create(u'D');
            Ref<PA> f = edits.linkChild(*k, *couple, rec::code::parentage::NATURAL);
            twins.append(String::fromUtf8(std::string(6 - std::to_string(k->iid).size(), '0') +
                                          std::to_string(k->iid)));
            twins.append("/");
        }
        couple->getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(twins.getString());
        hf.show(p2);
        p2->setFile(pl.get());
    }
};

void BM_CoupleWith10kChildrenInATwinsList(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) {
        s.p2->setCurrentPerson(s.couple.get());
        s.p2->card()->twins()->setSelectedIndex(0);
    }
    state.counters["children"] = s.p2->card()->children()->dataSize();
    state.counters["changed"] = s.pl->isChanged();
}
BENCHMARK(BM_CoupleWith10kChildrenInATwinsList)->Unit(benchmark::kMillisecond);

/// Every couple of the file STIRPOLA_EDITOR_FILE made current in the panel.
void BM_EveryCoupleOfAFile(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    Ref<PL> pl = bench::namedStore(state, "STIRPOLA_EDITOR_FILE");
    if (!pl) return;
    pl->setChanged(false);
    s.p2->setFile(pl.get());
    vexomir::IntArray ids = pl->indexKeysToSortedIntArray(u'E');
    int64_t children = 0;
    for (auto _ : state) {
        for (int id : ids) {
            Ref<PA> c = pl->get(id);
            s.p2->setCurrentPerson(c.get());
            children += s.p2->card()->children()->dataSize();
        }
    }
    s.p2->setFile(s.pl.get());
    state.counters["couples"] = ids.length();
    state.counters["children"] = static_cast<double>(children);
    state.counters["changed"] = pl->isChanged();
}
BENCHMARK(BM_EveryCoupleOfAFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// bench/detail_form_bench.cpp - load and repaint of the record detail form's person summary for a person with
// many records.
//   detail_form_bench [benchmark flags]; STIRPOLA_FORM_FILE=FILE also shows every person of a data file.
#include <benchmark/benchmark.h>

#include "app/forms/PI_record_detail_form.h"
#include "app/model/record_slots.h"
#include "bench/editor_bench.h"
#include "platform/lang/lang_string.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {

/// A person with 50 forenames, surnames, titles and occupations, a birth and a death, shown in a
/// person summary form of a headless frame.
struct Scene {
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> person;
    Ref<PI> form = make<PI>(PI::Layout::Person, nullptr);

    Ref<PA> add(char16_t type, int slot, const std::string& text, int type2 = 0) {
        Ref<PA> r = pl->createFastMode(nullptr, type);
        r->user->set(rec::MAIN_TEXT, String::fromUtf8(text));
        r->type2 = static_cast<int8_t>(type2);
        r->type3 = rec::code::nameuse::YES;
        r->type5 = rec::code::namegroupmask::DEFAULT;
        r->editRefby().add(person->iid);
        person->getObjIds(slot)->add(r->iid);
        return r;
    }
    Scene() {
        person = pl->createFastMode(nullptr, u'D');
        for (int i = 0; i < 50; ++i) {
            std::string n = std::to_string(i);
            add(u'G', rec::person::slot::FORENAMES, "Forename" + n);
            add(u'H', rec::person::slot::SURNAMES, "Sur" + n,
                i % 5 == 0 ? rec::code::surnametype::MARRIAGE : 0);
            add(u'I', rec::person::slot::TITLES, "T" + n, 1 + i % 3);
            add(u'M', rec::person::slot::OCCUPATIONS, "Occ" + n);
        }
        for (int slot : {rec::person::slot::BIRTH_EVENT, rec::person::slot::DEATH_EVENT}) {
            Ref<PA> e = pl->createFastMode(nullptr, u'O');
            e->editSdp().date1 = String(slot == 0 ? "1850-03-21" : "1920-11-02").toCharArray();
            person->setObjInt(slot, e->iid);
        }
        hf.show(form);
        form->loadInfo(pl, person);
        form->validate();
        // The first paint and the first dispatch load fonts and make the window's surface: keep
        // them out of the timings.
        for (int i = 0; i < 2; ++i) cycle();
    }
    void cycle() {
        form->loadInfo(pl, person);
        form->repaintFields();
        hf.paint(*form);
        vexomir::EventQueue::getSystemEventQueue().dispatchPending();
    }
};

void BM_PersonSummaryLoad(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.form->loadInfo(s.pl, s.person);
}
BENCHMARK(BM_PersonSummaryLoad)->Unit(benchmark::kMicrosecond);

void BM_PersonSummaryLoadAndRepaint(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.cycle();
}
BENCHMARK(BM_PersonSummaryLoadAndRepaint)->Unit(benchmark::kMicrosecond);

/// Every person of the file STIRPOLA_FORM_FILE names, shown once in the person summary (and
/// each person's first couple in the couple form): the whole-file walk an editor's browsing
/// makes, in time proportional to the file.
void BM_ShowEveryPersonOfAFile(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    Ref<PL> store = bench::namedStore(state, "STIRPOLA_FORM_FILE");
    if (!store) return;
    static Ref<PI> couple = s.hf.add(make<PI>(PI::Layout::Couple, nullptr));
    vexomir::IntArray ids = store->indexKeysToSortedIntArray(u'D');
    for (auto _ : state) {
        for (int id : ids) {
            Ref<PA> p = store->get(id);
            s.form->loadInfo(store, p);
            if (Ref<vexomir::BB> cs = p->peekIds(rec::person::slot::COUPLES); cs && cs->size() > 0)
                couple->loadInfo(store, store->get(cs->get(0)));
        }
    }
    state.counters["persons"] = ids.length();
    state.counters["changed"] = store->isChanged();
}
BENCHMARK(BM_ShowEveryPersonOfAFile)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Every private event of the file STIRPOLA_FORM_FILE names in the private event form (with its
/// global event and age), every person's birth in the birth form and every parentage in the
/// parentage form: the other walks an editor's browsing makes.
void BM_ShowEveryEventOfAFile(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    Ref<PL> store = bench::namedStore(state, "STIRPOLA_FORM_FILE");
    if (!store) return;
    static Ref<PI> event = s.hf.add(make<PI>(PI::Layout::PrivateEvent, nullptr)), birth = s.hf.add(make<PI>(PI::Layout::Birth, nullptr)),
                   parentage = s.hf.add(make<PI>(PI::Layout::Parentage, nullptr));
    PL& pl = *store;
    vexomir::IntArray events = pl.indexKeysToSortedIntArray(u'O');
    vexomir::IntArray persons = pl.indexKeysToSortedIntArray(u'D');
    vexomir::IntArray parentages = pl.indexKeysToSortedIntArray(u'F');
    for (auto _ : state) {
        for (int id : events) event->loadInfo(store, pl.get(id));
        for (int id : persons) {
            int b = pl.get(id)->peekIntValue(rec::person::slot::BIRTH_EVENT);
            birth->loadInfo(store, b ? pl.get(b) : nullptr);
        }
        for (int id : parentages) parentage->loadInfo(store, pl.get(id));
    }
    state.counters["events"] = events.length();
    state.counters["parentages"] = parentages.length();
    state.counters["changed"] = pl.isChanged();
}
BENCHMARK(BM_ShowEveryEventOfAFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// bench/detail_form_bench.cpp - load and repaint of the record detail form's person summary for a person with
// many records.
//   detail_form_bench [benchmark flags]; STIRPOLA_FORM_FILE=FILE also shows every person of a data file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/datafile/PF_data_file.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "bench/headless_frame.h"
#include "platform/lang/lang_string.h"
#include "toolkit/core/AB_root_pane.h"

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
    Ref<PI> form = make<PI>(1, nullptr);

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
    const char* file = std::getenv("STIRPOLA_FORM_FILE");
    if (!file) {
        state.SkipWithError("STIRPOLA_FORM_FILE names no file");
        return;
    }
    Scene& s = bench::headlessScene<Scene>();
    static FileWindowServices services;
    static PF pf(services);
    static bool loaded = (pf.loadFile(String::fromUtf8(file)), true);
    (void)loaded;
    if (!pf.persons) {
        state.SkipWithError("the file did not load");
        return;
    }
    static Ref<PI> couple = [&] {
        Ref<PI> c = make<PI>(2, nullptr);
        s.hf.frame->getRootPane()->getContentPane()->add(c);
        s.hf.frame->getRootPane()->trees(c.get());
        return c;
    }();
    vexomir::IntArray ids = pf.persons->indexKeysToSortedIntArray(u'D');
    for (auto _ : state) {
        for (int id : ids) {
            Ref<PA> p = pf.persons->get(id);
            s.form->loadInfo(pf.persons, p);
            if (Ref<vexomir::BB> cs = p->peekIds(rec::person::slot::COUPLES); cs && cs->size() > 0)
                couple->loadInfo(pf.persons, pf.persons->get(cs->get(0)));
        }
    }
    state.counters["persons"] = ids.length();
    state.counters["changed"] = pf.persons->isChanged();
}
BENCHMARK(BM_ShowEveryPersonOfAFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

// bench/record_list_bench.cpp - the record lists (PB): the navigator's person and couple lists of
// the 100,000-individual generated GEDCOM file, and the largest list an editor asks for, the
// referenced-by list of a record that 50,000 records refer to.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/model/record_slots.h"
#include "app/navigator/PB_record_list.h"
#include "bench/big_gedcom.h"

using namespace stirpola;

static void PersonList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 10000);
    for (auto _ : state) {
        pb->setPersonList(pf.persons.get(), false);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
    state.counters["persons"] = pf.persons->sizeForIndex(PC::PERSON);
}
BENCHMARK(PersonList100k)->Unit(benchmark::kMillisecond);

// The person list of the file STIRPOLA_LIST_FILE names (the million-person file of
// make_gedcom_1m.sh), filled as the navigator fills it; skipped without the file.
// The file STIRPOLA_LIST_FILE names, loaded once; null (the benchmark skipped) without it.
static PF* listFile(benchmark::State& state) {
    const char* path = std::getenv("STIRPOLA_LIST_FILE");
    if (!path) {
        state.SkipWithError("STIRPOLA_LIST_FILE not set");
        return nullptr;
    }
    static PF* pf = loadedFile(path);
    return pf;
}

static void PersonListOfAFile(benchmark::State& state) {
    PF* pf = listFile(state);
    if (!pf) return;
    auto pb = vexomir::make<PB>(nullptr, true, true, 10000);
    for (auto _ : state) {
        pb->setPersonList(pf->persons.get(), false);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
    state.counters["persons"] = pf->persons->sizeForIndex(PC::PERSON);
}
BENCHMARK(PersonListOfAFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// A search for a text no row holds through the person list of STIRPOLA_LIST_FILE, its rows held
// by record id (each row's text made as the search reads it; arg 0), and through a list holding
// the same texts (arg 1).
static void SearchPersonListOfAFile(benchmark::State& state) {
    PF* pf = listFile(state);
    if (!pf) return;
    auto pb = vexomir::make<PB>(nullptr, true, true, 10000);
    pb->setPersonList(pf->persons.get(), false);
    vexomir::Ref<vexomir::CD> texts;
    if (state.range(0) == 1) {
        texts = vexomir::make<vexomir::CD>(pb->dataSize() + 2);
        for (int i = 0; i < pb->dataSize(); ++i) texts->addNoCopyNoShow(pb->getCD()->get(i));
    }
    vexomir::CD& cd = texts ? *texts : *pb->getCD();
    const vexomir::CharArray missing = vexomir::String("no row holds this text").toCharArray();
    for (auto _ : state) {
        cd.resetSearch(0, 0);
        benchmark::DoNotOptimize(cd.searchFor(missing));
    }
    state.counters["rows"] = cd.getDataSize();
}
BENCHMARK(SearchPersonListOfAFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

static void CoupleList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 5000);
    for (auto _ : state) {
        pb->setCoupleList(pf.persons.get(), false);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
}
BENCHMARK(CoupleList100k)->Unit(benchmark::kMillisecond);

// The whole-file global event and address lists of the same file.
static void GlobalEventList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 20);
    for (auto _ : state) {
        pb->setGlobalEventList(pf.persons.get(), 0);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
}
BENCHMARK(GlobalEventList100k)->Unit(benchmark::kMillisecond);

static void GlobalAddrList100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 20);
    for (auto _ : state) {
        pb->setGlobalAddrList(pf.persons.get(), 0);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
}
BENCHMARK(GlobalAddrList100k)->Unit(benchmark::kMillisecond);

// An editor opened on every couple of the same file in turn: its children list, 65,626 refills
// of a few lines each (what a refill costs beyond its lines).
static void ChildListsOfEveryCouple100k(benchmark::State& state) {
    PF& pf = bigFile();
    auto pb = vexomir::make<PB>(nullptr, true, true, 20);
    vexomir::IntArray couples = pf.persons->indexKeysToSortedIntArray(PC::COUPLE);
    int64_t lines = 0;
    for (auto _ : state) {
        for (int i = 0; i < couples.length(); ++i) {
            Ref<PA> c = pf.persons->get(couples[i]);
            pb->setChildList(pf.persons.get(), c->peekIds(rec::couple::slot::CHILDREN).get());
            lines += pb->dataSize();
        }
    }
    state.counters["refills"] = couples.length();
    state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}
BENCHMARK(ChildListsOfEveryCouple100k)->Unit(benchmark::kMillisecond);

// A global event that 50,000 private events refer to, each of them a person's: every line looks
// up the record, its type name, its first referrer and that one's type name.
static void RefByList50k(benchmark::State& state) {
    static Ref<PL> pl = [] {
        auto store = vexomir::make<PL>(200003);
        store->setFastMode(true);
        Ref<PA> global = store->createFastMode(nullptr, PC::GLOBALEVENT);
        for (int i = 0; i < 50000; ++i) {
            Ref<PA> person = store->createFastMode(nullptr, PC::PERSON);
            Ref<PA> event = store->createFastMode(nullptr, PC::PRIVATEEVENT);
            event->fwdiid = global->iid;
            event->editRefby().add(person->iid);
            global->editRefby().add(event->iid);
        }
        return store;
    }();
    Ref<PA> global = pl->get(1);
    auto pb = vexomir::make<PB>(nullptr, true, true, 20);
    for (auto _ : state) {
        pb->setRefByList(pl.get(), &*global->refby);
        benchmark::DoNotOptimize(pb->dataSize());
    }
    state.counters["lines"] = pb->dataSize();
    state.SetItemsProcessed(state.iterations() * pb->dataSize());
}
BENCHMARK(RefByList50k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// bench/model_bench.cpp - record store: building and closing a large file of persons, id lookups, sort keys.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/model/PL_record_store.h"

using namespace stirpola;

namespace {

constexpr int kPersons = 200000;

// Resident memory of the process in bytes (Linux), for a per-record figure.
long residentBytes() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, rss = 0;
    f >> pages >> rss;
    return rss * 4096;
}

CharArray text(const std::string& s) { return String(s).toCharArray(); }

// One person as the file loader makes it: forename, surname, birth event with its global event.
void addPerson(PL& pl, int i) {
    auto p = pl.createFastMode(nullptr, PC::PERSON);
    auto g = pl.createFastMode(nullptr, PC::FORENAME);
    g->user->setNoCopy(rec::forename::user::NAME, text(i % 2 ? "John" : "Mary"));
    g->editRefby().add(p->iid);
    p->getObjIds(rec::person::slot::FORENAMES)->add(g->iid);
    auto h = pl.createFastMode(nullptr, PC::SURNAME);
    h->user->setNoCopy(rec::surname::user::NAME, text("Surname" + std::to_string(i % 997)));
    h->editRefby().add(p->iid);
    p->getObjIds(rec::person::slot::SURNAMES)->add(h->iid);
    auto t = pl.createFastMode(nullptr, PC::GLOBALEVENT);
    auto o = pl.createFastMode(nullptr, PC::PRIVATEEVENT);
    o->fwdiid = t->iid;
    o->editSdp().date1 = text(std::to_string(1700 + i % 300) + "-01-01");
    o->editRefby().add(p->iid);
    t->editRefby().add(o->iid);
    p->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(o->iid);
    p->getObjInt(rec::person::slot::BIRTH_EVENT)->setInt(o->iid);
}

std::unique_ptr<PL> buildStore(int persons = kPersons) {
    auto pl = std::make_unique<PL>(persons * 5);
    for (int i = 0; i < persons; i++) addPerson(*pl, i);
    return pl;
}

// Closing a store of 100,000 persons (500,000 records): emptying it as a file window's close
// does (range 0), or dropping the store whole (range 1). Only the close is timed.
void BM_CloseStore(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto pl = buildStore(100000);
        state.ResumeTiming();
        if (state.range(0) == 0) pl->removeAllFastMode(nullptr);
        pl.reset();
    }
    state.SetItemsProcessed(state.iterations() * 500000);
}
BENCHMARK(BM_CloseStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CreatePersonsFastMode(benchmark::State& state) {
    long before = residentBytes();
    long after = before;
    for (auto _ : state) {
        auto pl = buildStore();
        after = residentBytes();
        benchmark::DoNotOptimize(pl->size());
        state.PauseTiming();
        pl.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
    state.counters["records"] = kPersons * 5;
    state.counters["bytes_per_person"] = static_cast<double>(after - before) / kPersons;
}
BENCHMARK(BM_CreatePersonsFastMode)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LookupById(benchmark::State& state) {
    static auto pl = buildStore();
    int top = pl->size();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pl->get(id));
        id = id % top + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupById);

void BM_PersonSortKeys(benchmark::State& state) {
    static auto pl = buildStore();
    BZ key(512), work(512);
    for (auto _ : state) {
        auto it = pl->getIndexIterator(PC::PERSON);
        while (auto p = it.next()) benchmark::DoNotOptimize(PA::getPersonSortKey(*pl, p.get(), key, work));
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_PersonSortKeys)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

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

// 500,000 records inserted in a scattered id order, as a file's types interleave their ids:
// the store's entries then lie in memory in another order than the one the store is walked in.
std::unique_ptr<PL> scatteredStore() {
    constexpr int n = 500000;
    auto pl = std::make_unique<PL>(n);
    const char16_t types[] = {PC::PERSON, PC::FORENAME, PC::SURNAME, PC::PRIVATEEVENT, PC::GLOBALEVENT};
    for (int i = 0; i < n; i++) {
        int id = static_cast<int>((static_cast<int64_t>(i) * 7919) % n) + 1;  // a permutation of 1..n
        pl->createFastMode(nullptr, types[i % 5], id);
    }
    return pl;
}

// Walking the whole store and reading each record, as the save and the end-of-load pass do.
void BM_IterateStore(benchmark::State& state) {
    static auto pl = scatteredStore();
    for (auto _ : state) {
        int64_t sum = 0;
        for (auto it = pl->getIterator(); it.hasNext();) sum += it.next()->type;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * pl->size());
}
BENCHMARK(BM_IterateStore)->Unit(benchmark::kMillisecond);

// Looking records up in an order unrelated to the ids, as cross-references are resolved.
void BM_LookupScattered(benchmark::State& state) {
    static auto pl = scatteredStore();
    const int n = pl->size();
    int i = 0;
    for (auto _ : state) {
        int id = static_cast<int>((static_cast<int64_t>(i) * 104729) % n) + 1;
        benchmark::DoNotOptimize(pl->get(id)->type);
        i = i + 1 == n ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupScattered);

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

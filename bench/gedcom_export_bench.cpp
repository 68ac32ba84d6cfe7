// bench/gedcom_export_bench.cpp - GEDCOM export of a store of 100,000 persons in 50,000 couples.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/gedcom/RX_gedcom_writer.h"
#include "app/model/PL_record_store.h"

using namespace stirpola;

namespace {

constexpr int kPersons = 100000;

// The second field of statm is the resident size in pages, so the product is right for 4 KiB
// pages. If the file cannot be read, both fields stay 0 and so does the result.
long residentBytes() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, rss = 0;
    f >> pages >> rss;
    return rss * 4096;
}

CharArray text(const std::string& s) { return String(s).toCharArray(); }

/// Counts what it is given and keeps nothing, so the figure is the writer's own cost.
class CountingWriter : public vexomir::Writer {
public:
    // Counted in UTF-16 units, not in bytes of an encoded file.
    int64_t chars = 0;
    void writeRaw(const char16_t*, int len) override { chars += len; }
};

// Adds five records: the person, a forename, a surname, a global event and the private event that
// points to it. Links are kept on both sides: a list or field leads to the target, and the
// target's refby list leads back. A new kind of record here needs both.
Ref<PA> addPerson(PL& pl, int i, int place) {
    auto p = pl.createFastMode(nullptr, PC::PERSON);
    p->type2 = i % 2 == 0 ? rec::code::sex::MALE : rec::code::sex::FEMALE;
    auto g = pl.createFastMode(nullptr, PC::FORENAME);
    g->user->setNoCopy(rec::forename::user::NAME, text(i % 2 ? "John" : "Mary"));
    g->type5 = rec::code::namegroupmask::DEFAULT;
    g->editRefby().add(p->iid);
    p->getObjIds(rec::person::slot::FORENAMES)->add(g->iid);
    auto h = pl.createFastMode(nullptr, PC::SURNAME);
    // The remainder gives 997 different surnames, each shared by about 100 persons.
    h->user->setNoCopy(rec::surname::user::NAME, text("Surname" + std::to_string(i % 997)));
    h->type5 = rec::code::namegroupmask::DEFAULT;
    h->editRefby().add(p->iid);
    p->getObjIds(rec::person::slot::SURNAMES)->add(h->iid);
    auto t = pl.createFastMode(nullptr, PC::GLOBALEVENT);
    t->fwdiid = place;
    auto o = pl.createFastMode(nullptr, PC::PRIVATEEVENT);
    o->fwdiid = t->iid;
    o->type2 = rec::code::eventtype::BIRTH;
    o->editSdp().date1type = 1;
    // The month runs from 1 to 9 and the day from 10 to 19, so the fixed "0" and "1" keep both at
    // two digits. Person 305 gets 1705-09-15.
    o->editSdp().date1 = text(std::to_string(1700 + i % 300) + "-0" + std::to_string(1 + i % 9) + "-1" +
                              std::to_string(i % 10));
    o->editNotes().add(text("Born at home, as the parish register says, entry " + std::to_string(i)));
    o->editRefby().add(p->iid);
    t->editRefby().add(o->iid);
    p->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(o->iid);
    // The birth is entered twice: in the list of private events above and in the slot that names
    // the birth event.
    p->getObjInt(rec::person::slot::BIRTH_EVENT)->setInt(o->iid);
    return p;
}

std::unique_ptr<PL> buildStore() {
    // Five records per person, 50,000 couples and 500 places make 550,500 records, which stays
    // below the 800,000 passed here.
    auto pl = std::make_unique<PL>(kPersons * 8);
    std::vector<int> places;
    for (int k = 0; k < 500; ++k) {
        auto s = pl->createFastMode(nullptr, PC::GLOBALADDRESS);
        s->user->setNoCopy(
            rec::globaladdress::user::GEDCOM_PLAC,
            text("Town" + std::to_string(k) + ", County" + std::to_string(k % 40) + ", England"));
        places.push_back(s->iid);
    }
    Ref<PA> prev;
    for (int i = 0; i < kPersons; i++) {
        auto p = addPerson(*pl, i, places[static_cast<size_t>(i) % places.size()]);
        // Every odd person is joined to the one before, so prev is set whenever it is used.
        // kPersons has to stay even, or the last person is left without a couple.
        if (i % 2 == 1) {
            auto c = pl->createFastMode(nullptr, PC::COUPLE);
            c->type2 = rec::code::coupletype::MARRIED;
            c->getObjInt(rec::couple::slot::MALE_PARTNER)->setInt(p->iid);
            c->getObjInt(rec::couple::slot::FEMALE_PARTNER)->setInt(prev->iid);
            p->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
            prev->getObjIds(rec::person::slot::COUPLES)->add(c->iid);
        }
        prev = p;
    }
    return pl;
}

// The store is built once, before the first resident size is taken, so extra_bytes leaves its cost
// out. The size is sampled after each export, so the figure is what is still resident then, not a
// high point within the export.
void BM_ExportGedcom(benchmark::State& state) {
    auto pl = buildStore();
    long before = residentBytes();
    long peak = before;
    RX rx;
    GedcomExportFile file;
    file.shortName = String("bench.ged");
    int64_t chars = 0;
    for (auto _ : state) {
        // A new writer for each pass makes chars the length of one export, while rx is reused;
        // setFiles() has to give it the new writer before writeGEDFile() runs.
        CountingWriter out;
        rx.setFiles(*pl, file, out);
        rx.writeGEDFile();
        chars = out.chars;
        peak = std::max(peak, residentBytes());
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
    state.counters["chars"] = static_cast<double>(chars);
    state.counters["extra_bytes"] = static_cast<double>(peak - before);
}
BENCHMARK(BM_ExportGedcom)->Unit(benchmark::kMillisecond)->Iterations(3);

// Couples of like names give many equal sort keys; ordering them must stay fast.
void BM_SortEqualKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::unordered_map<int, CharArray> keys;
    // Only two different keys exist: of 50,000 ids, the 12,500 divisible by 4 get Jones and the
    // other 37,500 get Smith.
    for (int i = 1; i <= n; ++i) keys[i] = text(i % 4 ? "1850-01-01Smith" : "1850-01-01Jones");
    RX rx;
    for (auto _ : state) {
        // Filled again in each pass, so that every sort starts from ascending ids and not from the
        // last result. The filling is part of the measured time.
        BB ids(n);
        for (int i = 1; i <= n; ++i) ids.add(i);
        rx.sort(ids, keys);
        benchmark::DoNotOptimize(ids.get(0));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortEqualKeys)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/evidence_bench.cpp - the Evidence tab over a generated file of 100,000 persons with 30,000 global
// evidence records, 300 archives and two citations per person: the whole-file lists, one person's
// gathered evidence, and the gathering for every person.
//   evidence_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include "app/edit/record_edits.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/model/record_slots.h"
#include "bench/editor_bench.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {

constexpr int kPersons = 100000, kEvidence = 30000, kArchives = 300;

/// The generated file: persons paired into couples, each person with a surname record, a
/// private address and two citations (one on the person, one on its address), each couple with
/// one; the evidence filed in the archives in turn. The tab of a headless frame shows it.
struct Scene {
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>(200003);
    Ref<P9> p9 = make<P9>(false);
    std::vector<int> persons;
    Scene() {
        RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
        std::vector<Ref<PA>> archives, evidence;
        for (int i = 0; i < kArchives; i++) {
            Ref<PA> a = e.create(u'X');
            a->user->set(rec::archive::user::NAME, String::fromUtf8("Archive " + std::to_string(i)));
            archives.push_back(a);
        }
        for (int i = 0; i < kEvidence; i++) {
            Ref<PA> g = e.create(u'V');
            g->user->set(rec::globalevidence::user::DESCRIPTION, String::fromUtf8("Source " + std::to_string(i)));
            e.link(*g, RecordEdits::Place::forward(), *archives[static_cast<size_t>(i % kArchives)]);
            evidence.push_back(g);
        }
        auto cite = [&](PA& owner, int k) {
            Ref<PA> q = e.create(u'Q');
            e.link(owner, RecordEdits::Place::evidence(), *q);
            e.link(*q, RecordEdits::Place::forward(), *evidence[static_cast<size_t>(k % kEvidence)]);
        };
        Ref<PA> couple;
        for (int i = 0; i < kPersons; i++) {
            Ref<PA> p = e.create(u'D');
            persons.push_back(p->iid);
            Ref<PA> adr = e.create(u'N');
            e.link(*p, RecordEdits::Place::ids(rec::person::slot::PRIVATE_ADDRESSES), *adr);
            cite(*p, i);
            cite(*adr, i * 7);
            if (i % 2 == 0) {
                couple = e.create(u'E');
                e.linkPartner(*p, *couple, rec::couple::slot::MALE_PARTNER);
                cite(*couple, i * 3);
            } else {
                e.linkPartner(*p, *couple, rec::couple::slot::FEMALE_PARTNER);
            }
        }
        hf.show(p9);
        p9->setFile(pl.get());
    }
};

void BM_EvidenceTabWholeFile(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    for (auto _ : state) s.p9->setCurrentPerson(nullptr);
    state.counters["evidence"] = s.p9->evidenceList()->dataSize();
    state.counters["archives"] = s.p9->archiveList()->dataSize();
}
BENCHMARK(BM_EvidenceTabWholeFile)->Unit(benchmark::kMillisecond);

void BM_EvidenceTabOnePerson(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    Ref<PA> p = s.pl->get(s.persons[static_cast<size_t>(kPersons / 2)]);
    for (auto _ : state) s.p9->setCurrentPerson(p.get());
    state.counters["evidence"] = s.p9->evidenceList()->dataSize();
    state.counters["archives"] = s.p9->archiveList()->dataSize();
}
BENCHMARK(BM_EvidenceTabOnePerson)->Unit(benchmark::kMillisecond);

/// The gathering alone, for every person of the file.
void BM_GatherEveryPerson(benchmark::State& state) {
    Scene& s = bench::headlessScene<Scene>();
    int64_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (int id : s.persons) total += P9::getPersonEvidList(*s.pl, s.pl->get(id).get())->size();
        benchmark::DoNotOptimize(total);
    }
    state.counters["citations"] = static_cast<double>(total);
}
BENCHMARK(BM_GatherEveryPerson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

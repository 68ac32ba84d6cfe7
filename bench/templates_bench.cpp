// bench/templates_bench.cpp - load and save of the evidence document panel: an 1881 census household of
// many rows and a marriage certificate.
//   templates_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <string>

#include "app/model/record_slots.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "bench/headless_frame.h"
#include "platform/lang/lang_string.h"

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;
using vexomir::String;

namespace {

Ref<PA> household(PL& pl, int rows, const char* job = "Gardener") {
    Ref<PA> v = pl.createFastMode(nullptr, PC::GLOBALEVIDENCE);
    Ref<vexomir::BP> l = make<vexomir::BP>(4 + 4 * rows);
    for (const char* h : {"RG11/870/12/3", "44", "Kew Green", "3 Kew Road"}) l->add(String(h));
    for (int i = 0; i < rows; ++i) {
        l->add(String(("Person " + std::to_string(i)).c_str()));
        l->add(String(job));
        l->add(String("Kew"));
        l->add(String(("/" + std::to_string(i % 90) + "//2///1/Son").c_str()));
    }
    v->setObj(rec::globalevidence::slot::TRANSCRIPTION, l);
    return v;
}

/// One census panel in a headless frame; the household has range(0) rows.
void BM_CensusLoadAndSave(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> v = household(*pl, rows);
    Ref<RD> panel = make<RD>(PA::getEAIndexToRDType(6), nullptr, nullptr);
    hf.show(panel);
    for (auto _ : state) {
        panel->loadInfo(pl, v, false);
        panel->saveInfo(v);
    }
    state.counters["rows"] = rows;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_CensusLoadAndSave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

/// Two households of range(0) rows loaded and saved in turn: every row shows other texts.
void BM_CensusLoadOtherHousehold(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> v[2] = {household(*pl, rows), household(*pl, rows, "Carter")};
    Ref<RD> panel = make<RD>(PA::getEAIndexToRDType(6), nullptr, nullptr);
    hf.show(panel);
    int k = 0;
    for (auto _ : state) {
        panel->loadInfo(pl, v[k], false);
        panel->saveInfo(v[k]);
        k ^= 1;
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_CensusLoadOtherHousehold)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

/// A household of range(0) rows loaded after one without rows and saved: every row made and, at
/// the next load, taken away.
void BM_CensusLoadAfterEmpty(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> v = household(*pl, rows), none = household(*pl, 0);
    Ref<RD> panel = make<RD>(PA::getEAIndexToRDType(6), nullptr, nullptr);
    hf.show(panel);
    for (auto _ : state) {
        panel->loadInfo(pl, none, false);
        panel->loadInfo(pl, v, false);
        panel->saveInfo(v);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_CensusLoadAfterEmpty)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CertificateLoadAndSave(benchmark::State& state) {
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> v = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
    Ref<RD> panel = make<RD>(26, nullptr, nullptr);
    hf.show(panel);
    for (auto _ : state) {
        panel->loadInfo(pl, v, false);
        panel->saveInfo(v);
    }
}
BENCHMARK(BM_CertificateLoadAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

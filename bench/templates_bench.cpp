// bench/templates_bench.cpp - load and save of the evidence document panel: an 1881 census household of
// many rows (shown by a table that has its rows, by one that must make them, and by a new one) and a
// marriage certificate.
//   templates_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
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

/// The first household a table shows: at each iteration a new census panel (no rows, none kept)
/// is shown, then the household of range(0) rows is loaded and saved; the load and the save are
/// timed (`load_ms`, `save_ms`), the new panel apart (`panel_ms`), its disposal not at all.
void BM_CensusFirstHousehold(benchmark::State& state) {
    int rows = static_cast<int>(state.range(0));
    bench::HeadlessFrame hf;
    Ref<PL> pl = make<PL>();
    Ref<PA> v = household(*pl, rows);
    double made = 0, loaded = 0, saved = 0;
    auto since = [](std::chrono::steady_clock::time_point& t) {
        auto now = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(now - t).count();
        t = now;
        return s;
    };
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        Ref<RD> panel = make<RD>(PA::getEAIndexToRDType(6), nullptr, nullptr);
        hf.show(panel);
        made += since(t);
        panel->loadInfo(pl, v, false);
        double l = since(t);
        panel->saveInfo(v);
        vexomir::EventQueue::getSystemEventQueue().dispatchPending();  // what the load and save posted
        double w = since(t);
        loaded += l;
        saved += w;
        state.SetIterationTime(l + w);
        hf.frame->getRootPane()->getContentPane()->remove(panel.get());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["panel_ms"] = 1000 * made / n;
    state.counters["load_ms"] = 1000 * loaded / n;
    state.counters["save_ms"] = 1000 * saved / n;
    // Components left invalid inside a valid parent: while there are any, every invalidation
    // walks up to the root.
    state.counters["stray"] = vexomir::AA::strayInvalidCount();
    state.SetComplexityN(rows);
}
BENCHMARK(BM_CensusFirstHousehold)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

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

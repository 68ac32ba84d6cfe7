// bench/gedcom_file_load_bench.cpp - whole GEDCOM loads of real files through the record reader, person records included.
#include <benchmark/benchmark.h>

#include <string>

#include "app/gedcom/gedcom_loader.h"

namespace {

using namespace stirpola;

void loadFile(benchmark::State& state, const char* name) {
    vexomir::String path(std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name);
    int persons = 0;
    for (auto _ : state) {
        PlainGedcomWindow win;
        win.persons = vexomir::make<PL>();
        win.persons->setFastMode(true);
        RW rw;
        RW::setRunLogSink([](const vexomir::String&) {});
        loadGedcomFile(rw, win, path);
        persons = win.persons->size();
        benchmark::DoNotOptimize(persons);
    }
    state.counters["records"] = persons;
}

void BM_LoadRoyal92(benchmark::State& state) { loadFile(state, "royal92.ged"); }
void BM_LoadQueen(benchmark::State& state) { loadFile(state, "Queen.ged"); }
// Persons with cited events, places and linked sources: the shape of most large files.
void BM_LoadPres2020(benchmark::State& state) { loadFile(state, "pres2020.ged"); }
BENCHMARK(BM_LoadRoyal92)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadQueen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPres2020)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

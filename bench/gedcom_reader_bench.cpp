// bench/gedcom_reader_bench.cpp - the GEDCOM record reader on generated families: time per family as the file grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/gedcom/RW_record_reader.h"

using namespace stirpola;
using vexomir::BP;
using vexomir::String;

namespace {

// n families of two partners and two children, each with a marriage; the persons are named only
// by the families, so every pointer goes through the cross-reference table. The time per family
// should stay flat from 1k to 100k families if lookups stay close to constant time.
std::vector<BP> families(int n) {
    std::vector<BP> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        BP r;
        std::string f = std::to_string(i);
        r.add(String("0 @F" + f + "@ FAM"));
        r.add(String("1 HUSB @I" + f + "H@"));
        r.add(String("1 WIFE @I" + f + "W@"));
        r.add(String("1 CHIL @I" + std::to_string(i + 1) + "H@"));
        r.add(String("1 CHIL @I" + std::to_string(i + 1) + "W@"));
        r.add(String("1 MARR"));
        r.add(String("2 DATE 5 MAR 1900"));
        r.add(String("2 PLAC Leeds, Yorkshire"));
        out.push_back(std::move(r));
    }
    return out;
}

// Reads the n records `make` gives through a new reader and store per iteration, then (when
// `eof`) the end of the load; making the records and taking the store apart are not timed.
void readRecords(benchmark::State& state, std::vector<BP> (*make)(int), bool eof) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<BP> recs = make(n);
        auto win = std::make_unique<PlainGedcomWindow>();
        win->persons = vexomir::make<PL>(n * 12);
        win->persons->setFastMode(true);
        win->persons->setFileName(String("bench.ged"));
        auto rw = std::make_unique<RW>();
        rw->setFile(win.get(), true);
        state.ResumeTiming();
        for (BP& r : recs) rw->processGEDRecord(r);
        if (eof) rw->EofProcessing();
        benchmark::DoNotOptimize(win->persons->getRecordCount());
        state.PauseTiming();
        rw.reset();
        win.reset();
        recs.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_FamilyRecords(benchmark::State& state) { readRecords(state, families, false); }
BENCHMARK(BM_FamilyRecords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// n persons as large files write them: a name with its parts, a birth and a death with date,
// place and a cited source (page, data text and an unknown link tag, which is reported), an
// occupation and a reference number. This is where a load spends most of its time: names,
// events, citations and the load report.
std::vector<BP> persons(int n) {
    std::vector<BP> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        BP r;
        std::string p = std::to_string(i);
        r.add(String("0 @I" + p + "@ INDI"));
        r.add(String("1 NAME Johann Sebastian /Bachmann/"));
        r.add(String("2 GIVN Johann Sebastian"));
        r.add(String("2 SURN Bachmann"));
        r.add(String("1 SEX M"));
        for (const char* ev : {"BIRT", "DEAT"}) {
            r.add(String(std::string("1 ") + ev));
            r.add(String("2 DATE ABT 12 MAR 18" + std::to_string(10 + i % 80)));
            r.add(String("2 PLAC Eisenach, Thuringia, Germany"));
            r.add(String("2 SOUR @S" + std::to_string(i % 50) + "@"));
            r.add(String("3 PAGE Parish register, page " + p));
            r.add(String("3 DATA"));
            r.add(String("4 TEXT Record for Johann Bachmann"));
            r.add(String("3 _LINK https://example.org/record?id=" + p));
        }
        r.add(String("1 OCCU Organist"));
        r.add(String("1 REFN " + p));
        out.push_back(std::move(r));
    }
    return out;
}

void BM_PersonRecords(benchmark::State& state) { readRecords(state, persons, true); }
BENCHMARK(BM_PersonRecords)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/gedcom_note_join_bench.cpp - a note's continuation lines through the GEDCOM record reader: one long paragraph in CONC lines against the same text in CONT lines, and a NOTE record of very many short CONC lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/gedcom/RW_record_reader.h"

using namespace stirpola;
using vexomir::BP;
using vexomir::String;

namespace {

// One record: its first lines, then `n` lines of `tag` with a text of `width` letters.
BP noteRecord(std::initializer_list<const char*> first, const char* tag, int n, int width) {
    BP r(n + 4);
    for (const char* l : first) r.add(String(l));
    std::string piece(static_cast<size_t>(width), 'x');
    for (int i = 0; i < width; i += 10) piece[static_cast<size_t>(i)] = static_cast<char>('a' + i / 10 % 26);
    // Every line its own text, as in a real transcription (equal lines would be held once).
    for (int i = 0; i < n; ++i) {
        std::string number = std::to_string(i);
        std::copy(number.begin(), number.end(), piece.end() - static_cast<std::ptrdiff_t>(number.size()));
        r.add(String(std::string(tag) + " " + piece));
    }
    return r;
}

// Reads the record through a new reader and store per iteration; making the record and taking
// the store apart are not timed. The joined text's length is the counter "chars".
void readLines(benchmark::State& state, std::initializer_list<const char*> first, const char* tag, int width) {
    int n = static_cast<int>(state.range(0));
    size_t chars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BP rec = noteRecord(first, tag, n, width);
        auto win = std::make_unique<PlainGedcomWindow>();
        win->persons = vexomir::make<PL>(16);
        win->persons->setFastMode(true);
        win->persons->setFileName(String("bench.ged"));
        auto rw = std::make_unique<RW>();
        rw->setFile(win.get(), true);
        state.ResumeTiming();
        rw->processGEDRecord(rec);
        state.PauseTiming();
        chars = 0;
        for (PL::Iterator it = win->persons->getIterator(); it.hasNext();) {
            PA* r = it.next().get();
            for (int i = 0; r && i < r->notes->size(); ++i) chars += static_cast<size_t>(r->notes->get(i).lengthOrZero());
            for (int i = 0; r && r->user && i < r->user->size(); ++i)
                chars += static_cast<size_t>(r->user->get(i).lengthOrZero());
        }
        rw.reset();
        win.reset();
        state.ResumeTiming();
    }
    state.counters["chars"] = static_cast<double>(chars);
    state.SetItemsProcessed(state.iterations() * n);
}

void readNote(benchmark::State& state, bool person, const char* tag, int width) {
    if (person)
        readLines(state, {"0 @I1@ INDI", "1 NOTE text"}, tag, width);
    else
        readLines(state, {"0 @N1@ NOTE text"}, tag, width);
}

// A person's note of n CONC lines of 250 letters (one paragraph of n * 250 characters), and the
// same text in CONT lines (n + 1 lines): the two should take the same order of time.
void BM_PersonNoteConcLines(benchmark::State& state) { readNote(state, true, "2 CONC", 250); }
BENCHMARK(BM_PersonNoteConcLines)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
void BM_PersonNoteContLines(benchmark::State& state) { readNote(state, true, "2 CONT", 250); }
BENCHMARK(BM_PersonNoteContLines)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A NOTE record of n CONC lines of 16 letters: the time per line stays flat as n grows.
void BM_NoteRecordShortConcLines(benchmark::State& state) { readNote(state, false, "1 CONC", 16); }
BENCHMARK(BM_NoteRecordShortConcLines)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Other texts that CONC lines go on with, n lines of 16 letters each: a source's title, a
// citation's page, an occupation. The time per line stays flat as n grows.
void BM_SourceTitleShortConcLines(benchmark::State& state) {
    readLines(state, {"0 @S1@ SOUR", "1 TITL text"}, "2 CONC", 16);
}
BENCHMARK(BM_SourceTitleShortConcLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_CitationPageShortConcLines(benchmark::State& state) {
    readLines(state, {"0 @I1@ INDI", "1 SOUR @S1@", "2 PAGE text"}, "3 CONC", 16);
}
BENCHMARK(BM_CitationPageShortConcLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
void BM_OccupationShortConcLines(benchmark::State& state) {
    readLines(state, {"0 @I1@ INDI", "1 OCCU text"}, "2 CONC", 16);
}
BENCHMARK(BM_OccupationShortConcLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/gedcom_load_bench.cpp - whole GEDCOM loads into a store: the corpus files and a 100k-individual file built from the largest one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/gedcom/gedcom_loader.h"

using namespace stirpola;
using vexomir::String;

namespace {

const std::string kData = std::string(STIRPOLA_TEST_DATA) + "/gedcom/";

// Window, store and reader are new for each load, so no records carry over from the last one.
// Making them and taking them apart is timed too. Fast mode and the file name are set before the
// load starts.
void loadOnce(const std::string& path) {
    PlainGedcomWindow win;
    win.persons = vexomir::make<PL>();
    win.persons->setFastMode(true);
    win.persons->setFileName(String(path));
    RW rw;
    // The sink is set on the class, not on rw; this one drops the run log's text.
    RW::setRunLogSink([](const String&) {});
    loadGedcomFile(rw, win, String(path));
    benchmark::DoNotOptimize(win.persons->size());
}

// Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process and never
// falls, so a small file run after a large one still shows the large one's peak; run a benchmark
// alone to get its own figure.
double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_LoadFile(benchmark::State& state, const std::string& file) {
    std::string path = kData + file;
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("file missing");
        return;
    }
    for (auto _ : state) loadOnce(path);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["peak_MB"] = peakMb();
}

// The records of Queen.ged repeated with every cross-reference renumbered per copy, until the
// file holds at least 100,000 individuals; the same bytes on every run.
std::string bigFile() {
    std::string out = "/tmp/stirpola-bench-100k.ged";
    // A file left by an earlier run is used as it is, so a change to the code below takes effect
    // only after that file is deleted.
    if (std::filesystem::exists(out)) return out;
    std::ifstream in(kData + "Queen.ged", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t head = all.find("\n0 @");
    size_t trlr = all.rfind("\n0 TRLR");
    if (head == std::string::npos || trlr == std::string::npos) return "";
    // Both parts keep their last line break. With head at 10 and trlr at 50, the body is the 40
    // characters from 11 to 50, ending in the break before the trailer.
    std::string header = all.substr(0, head + 1), body = all.substr(head + 1, trlr - head);
    size_t indi = 0;
    for (size_t p = body.find(" INDI"); p != std::string::npos; p = body.find(" INDI", p + 1)) ++indi;
    std::regex xref("@([A-Za-z0-9_]+)@");
    std::ofstream o(out, std::ios::binary);
    o << header;
    // With 3,000 individuals, copies 0 to 33 are written, since 33 * 3,000 is still below 100,000.
    // Without the test of indi, a source with no individuals would never end the loop.
    for (size_t copy = 0; indi > 0 && copy * indi < 100000; ++copy) {
        std::string suffix = "X" + std::to_string(copy);
        // In copy 3, @I12@ becomes @I12X3@, both where it is defined and where it is pointed to.
        o << std::regex_replace(body, xref, "@$1" + suffix + "@");
    }
    o << "0 TRLR\n";
    return out;
}

void BM_Load100k(benchmark::State& state) {
    std::string path = bigFile();
    if (path.empty()) {
        state.SkipWithError("no source file");
        return;
    }
    for (auto _ : state) loadOnce(path);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["peak_MB"] = peakMb();
}

}  // namespace

BENCHMARK_CAPTURE(BM_LoadFile, bronte, std::string("bronte.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, bach, std::string("bach.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, bourbon, std::string("bourbon.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, IrishKings, std::string("IrishKings-ansi.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, IvarKingOfDublin, std::string("IvarKingOfDublin.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, USPresidents, std::string("USPresidents-ibmpc.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, royal92, std::string("royal92.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, pres2020, std::string("pres2020.ged"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFile, Queen, std::string("Queen.ged"))->Unit(benchmark::kMillisecond);
// Registered last, so in the default order its memory does not raise the peaks shown for the files
// above.
BENCHMARK(BM_Load100k)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();

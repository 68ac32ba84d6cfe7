// bench/gedcom_lines_bench.cpp - throughput of the GEDCOM line reader and its decoders on real and generated files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/gedcom/RV_line_reader.h"
#include "app/gedcom/ansel_decoder.h"
#include "app/gedcom/gedcom_file_input.h"
#include "platform/io/charset.h"
#include "platform/io/file.h"

using namespace stirpola;
using vexomir::String;

namespace {

std::string dataFile(const char* name) { return std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + name; }

// Binary mode keeps line ends and non-ASCII bytes as they are. A file that cannot be opened gives
// an empty string.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A file of at least 100k individuals: the records of Queen.ged repeated, with every
// cross-reference renumbered per copy, one header and one trailer. Made once per run.
const std::string& bigFile() {
    // The initializer of a local static runs once, so later calls only return the path.
    static const std::string path = [] {
        std::string src = slurp(dataFile("Queen.ged"));
        // The first line of level 0 after the start ends the header. The +1 leaves the line break
        // with the header, so the body begins at "0 ".
        size_t headEnd = src.find("\n0 ", 0) + 1;
        size_t trlr = src.rfind("0 TRLR");
        std::string head = src.substr(0, headEnd);
        std::string body = src.substr(headEnd, trlr - headEnd);
        int indi = 0;
        for (size_t p = body.find(" INDI"); p != std::string::npos; p = body.find(" INDI", p + 1)) ++indi;
        // Rounds up: a source of 3,000 individuals gives 102,999 / 3,000 = 34 copies, which is
        // 102,000 individuals.
        int copies = (100000 + indi - 1) / indi;
        std::string out = head;
        // The letters and digits of a reference are kept and the copy number is added after a C:
        // in copy 3, @I12@ becomes @I12C3@. Definitions and pointers change alike, so each copy's
        // links stay within that copy.
        std::regex xref("@([A-Za-z_]*)([0-9]*)@");
        for (int k = 0; k < copies; ++k)
            out += std::regex_replace(body, xref, "@$1$2C" + std::to_string(k) + "@");
        out += "0 TRLR\n";
        // The process id keeps runs at the same time from writing to one file.
        std::string p = std::string(P_tmpdir) + "/gedcom_lines_bench_" + std::to_string(getpid()) + ".ged";
        std::ofstream(p, std::ios::binary) << out;
        return p;
    }();
    return path;
}

// Queen.ged in UTF-16LE without a byte-order mark, made once per run.
const std::string& queenUtf16() {
    static const std::string path = [] {
        std::string src = slurp(dataFile("Queen.ged"));
        std::u16string text = vexomir::Charset::require(String("UTF8")).decode(src);
        // A mark at the start of the source would decode to an ordinary first character and be
        // encoded again below.
        if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);
        std::string out = vexomir::Charset::require(String("UnicodeLittle")).encode(text);
        std::string p = std::string(P_tmpdir) + "/gedcom_lines_bench_utf16_" + std::to_string(getpid()) + ".ged";
        std::ofstream(p, std::ios::binary) << out;
        return p;
    }();
    return path;
}

// Removes a generated file when the run ends.
struct RemoveAtExit {
    std::string path;
    ~RemoveAtExit() { std::remove(path.c_str()); }
};

// Opens the file with a new reader in every pass, so opening is timed along with the reading and
// no decoder state carries over. The file length is taken once, outside the loop.
void readWhole(benchmark::State& state, const std::string& path) {
    int64_t bytes = vexomir::File(String(path)).length();
    int64_t lines = 0;
    for (auto _ : state) {
        RV rv;
        GedcomFileInput in(rv);
        in.open(String(path));
        for (;;) {
            // Asked before next(), so the record fetched once the end is reported still goes
            // through the loop body before it stops.
            bool last = in.eof();
            vexomir::BP& rec = in.next();
            benchmark::DoNotOptimize(rec.size());
            if (last) break;
        }
        lines = rv.getLineNumber();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_Queen_UTF8(benchmark::State& s) { readWhole(s, dataFile("Queen.ged")); }
void BM_Generated100k_UTF8(benchmark::State& s) {
    // The file is made on the first call, ahead of the timed loop in readWhole().
    static RemoveAtExit generated{bigFile()};
    readWhole(s, generated.path);
}
void BM_IrishKings_Cp1252(benchmark::State& s) { readWhole(s, dataFile("IrishKings-ansi.ged")); }
void BM_USPresidents_Cp437(benchmark::State& s) { readWhole(s, dataFile("USPresidents-ibmpc.ged")); }
void BM_Royal92_AnselMode(benchmark::State& s) { readWhole(s, dataFile("royal92.ged")); }
void BM_Queen_UTF16LE(benchmark::State& s) {
    static RemoveAtExit generated{queenUtf16()};
    readWhole(s, generated.path);
}

// The ANSEL conversion alone, on a line in which every letter carries a diacritic.
void BM_AnselDecodeAccented(benchmark::State& state) {
    std::string line;
    // The literal is split because the e after \xe2 is a hex digit and would be read as part of
    // the escape. In ANSEL the mark comes before its letter, so each round adds four bytes for two
    // accented letters, 240 bytes in all.
    for (int i = 0; i < 60; ++i) line += "\xe2" "e\xe8u";
    // One UTF-16 unit for each input byte, more than the two-byte pairs need once joined with
    // their marks or followed by them.
    std::u16string out(line.size(), u'\0');
    for (auto _ : state) {
        int n = AnselDecoder::decodeLine(reinterpret_cast<const uint8_t*>(line.data()), static_cast<int>(line.size()), out.data());
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}

}  // namespace

BENCHMARK(BM_Queen_UTF8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated100k_UTF8)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IrishKings_Cp1252)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_USPresidents_Cp437)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Royal92_AnselMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Queen_UTF16LE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnselDecodeAccented);

BENCHMARK_MAIN();

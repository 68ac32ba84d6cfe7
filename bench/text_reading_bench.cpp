// bench/text_reading_bench.cpp - decoding and line reading through the UTF-8 and code-page readers, and deflate at the two levels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/io/deflater.h"
#include "platform/io/text_reader.h"

using namespace vexomir;

namespace {

ByteArray sampleText(bool ascii) {
    std::string s;
    // Adds whole lines until there are at least 8 MiB (8 << 20 = 8,388,608 bytes). The counter at
    // the end makes the lines differ; the accented form has the two UTF-8 bytes of an o with
    // umlaut where the plain one has o.
    for (int i = 0; s.size() < (8u << 20); ++i)
        s += "1 NAME J" + std::string(ascii ? "o" : "\xC3\xB6") + "hn /Sm" + "ith/ " + std::to_string(i) + "\r\n";
    return ByteArray::of(reinterpret_cast<const int8_t*>(s.data()), static_cast<int>(s.size()));
}

void readLines(benchmark::State& state, const char* encoding, bool ascii) {
    ByteArray data = sampleText(ascii);
    for (auto _ : state) {
        // A stream can be read through only once, so each iteration makes its own readers, and
        // their making is timed too.
        BufferedReader r(make<InputStreamReader>(make<ByteArrayInputStream>(data), String(encoding)));
        int lines = 0;
        while (!r.readLine().isNull()) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * data.length());
}

// Decoding alone: the text read through the decoding reader in large reads, as the line readers do.
void decodeAll(benchmark::State& state, const char* encoding, bool ascii) {
    ByteArray data = sampleText(ascii);
    CharArray buf(8192);
    for (auto _ : state) {
        InputStreamReader r(make<ByteArrayInputStream>(data), String(encoding));
        int64_t chars = 0;
        for (int n; (n = r.read(buf, 0, buf.length())) > 0;) chars += n;
        benchmark::DoNotOptimize(chars);
    }
    // Counts the encoded bytes, not the characters decoded from them, so the rates of the
    // encodings compare.
    state.SetBytesProcessed(state.iterations() * data.length());
}

void BM_ReadLinesUtf8(benchmark::State& state) { readLines(state, "UTF8", false); }
void BM_DecodeUtf8Ascii(benchmark::State& state) { decodeAll(state, "UTF8", true); }
void BM_DecodeUtf8Accented(benchmark::State& state) { decodeAll(state, "UTF8", false); }
// The code page takes the two bytes of the accented letter as two characters, so this run yields
// one more character per line than the UTF-8 one.
void BM_DecodeCp1252(benchmark::State& state) { decodeAll(state, "Cp1252", false); }
void BM_ReadLinesCp1252(benchmark::State& state) { readLines(state, "Cp1252", true); }

void BM_Deflate(benchmark::State& state) {
    ByteArray data = sampleText(true);
    ByteArray out(1 << 16);
    for (auto _ : state) {
        Deflater d(static_cast<int>(state.range(0)));
        d.setInput(data);
        // Says that no more input follows; without it finished() would not become true and the
        // loop below would not end.
        d.finish();
        int64_t total = 0;
        while (!d.finished()) total += d.deflate(out);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * data.length());
}

}  // namespace

BENCHMARK(BM_ReadLinesUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLinesCp1252)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUtf8Ascii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUtf8Accented)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCp1252)->Unit(benchmark::kMillisecond);
// The argument is the compression level: 1 is the fastest, 6 the usual middle.
BENCHMARK(BM_Deflate)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// bench/text_buffers_bench.cpp - throughput of the character buffers' number formats and of the tokenizer on record lines.
#include <benchmark/benchmark.h>

#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

using namespace vexomir;

namespace {

// Builds one data-file-like line of ids, widths and a base-62 key per iteration.
void BM_FixedBufferRecordLine(benchmark::State& state) {
    BZ line(256);
    int id = 0;
    for (auto _ : state) {
        line.reset();
        line.a(u'P').a(id, 6).slash().az(id % 7).slash().aPB(id * 7919LL, 62).slash().a99(id % 100);
        line.slash().a(static_cast<int64_t>(id) * 1000003).slash().aHex(id & 0xFF);
        benchmark::DoNotOptimize(line.chars().data());
        id++;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedBufferRecordLine);

void BM_GrowableBufferAppends(benchmark::State& state) {
    const CharArray word = String("Hathersage").toCharArray();
    for (auto _ : state) {
        BJ b;
        for (int i = 0; i < 100; i++) b.append(word).blank().append(i);
        benchmark::DoNotOptimize(b.length());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_GrowableBufferAppends);

// Splits a slash-separated record line into a reused counted buffer, as the file readers do.
void BM_TokenizerCountedReads(benchmark::State& state) {
    CharArray line = String("P/12345/Smith/John William/1850-03-12/Hathersage, Derbyshire/1/0//x").toCharArray();
    CharArray buf(256);
    BO t;
    int64_t tokens = 0;
    for (auto _ : state) {
        t.setString(line);
        while (t.hasNext()) {
            t.nextChars3(buf);
            tokens++;
        }
        benchmark::DoNotOptimize(buf[0]);
    }
    state.SetItemsProcessed(tokens);
}
BENCHMARK(BM_TokenizerCountedReads);

void BM_TokenizerBlankDelimited(benchmark::State& state) {
    CharArray line = String("2 PLAC   Hathersage,\tDerbyshire, England  ").toCharArray();
    BO t;
    t.setDelimiter(u' ');
    BJ out(128);
    for (auto _ : state) {
        t.setString(line);
        out.reset();
        while (t.hasNext()) t.nextChars(out);
        benchmark::DoNotOptimize(out.length());
    }
}
BENCHMARK(BM_TokenizerBlankDelimited);

}  // namespace

BENCHMARK_MAIN();

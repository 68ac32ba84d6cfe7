// bench/datafile_bench.cpp - native record lines: reading records from their lines (as line lists and in place), writing them back, splitting a file's text into records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/datafile/PA_native_lines.h"
#include "app/datafile/native_record_reader.h"
#include "app/model/PL_record_store.h"
#include "platform/io/byte_streams.h"
#include "platform/io/text_reader.h"

using namespace stirpola;
using namespace vexomir;

namespace {

Ref<BP> lines(std::initializer_list<const char*> l) {
    auto bp = make<BP>(8, 8);
    for (const char* s : l) bp->add(String(s));
    return bp;
}

const std::vector<Ref<BP>>& records() {
    static const std::vector<Ref<BP>> r = {
        lines({"AD1000000///////100", "BD20260101000000", "BG21", "BH31", "BI32", "BO33", "BP40"}),
        lines({"AG110000000/1//100/31", "BD20260101", "BDJohn"}),
        lines({"AO010100//0/100/33", "BC1850-03-12", "BD", "BD", "BD", "BDLeeds"}),
        lines({"AE1000/////21", "BD20260101", "BS100/101"}),
    };
    return r;
}

void BM_ReadRecord(benchmark::State& state) {
    PANativeLines::install();
    BO bo;
    const auto& rs = records();
    size_t i = 0;
    for (auto _ : state) {
        const BP& l = *rs[i++ % rs.size()];
        PA r(l.get(0)[1], l, bo);
        benchmark::DoNotOptimize(r.iid);
    }
}
BENCHMARK(BM_ReadRecord);

// The load's path: lines held in place, the record made by the store (and removed again, so
// that every record's id is free for the next round).
void BM_ReadRecordInPlace(benchmark::State& state) {
    PANativeLines::install();
    std::vector<NativeLines> rs;
    for (const auto& l : records()) rs.emplace_back(*l);
    PL store(5003);
    store.setFastMode(true);
    size_t i = 0;
    for (auto _ : state) {
        const NativeLines& l = rs[i++ % rs.size()];
        Ref<PA> r = PANativeLines::createFastMode(store, nullptr, l.get(0)[1], l);
        store.removeFastMode(nullptr, r->iid);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReadRecordInPlace);

class NullWriter : public Writer {
public:
    void writeRaw(const char16_t*, int len) override { n += len; }
    int64_t n = 0;
};

void BM_WriteRecord(benchmark::State& state) {
    PANativeLines::install();
    BO bo;
    std::vector<Ref<PA>> rs;
    for (const auto& l : records()) rs.push_back(make<PA>(l->get(0)[1], *l, bo));
    NullWriter w;
    BZ bz(1024);
    size_t i = 0;
    for (auto _ : state) PANativeLines::writeRecord(*rs[i++ % rs.size()], w, bz);
    benchmark::DoNotOptimize(w.n);
}
BENCHMARK(BM_WriteRecord);

void BM_SplitRecords(benchmark::State& state) {
    std::string text;
    for (int k = 0; k < 20000; k++) text += "AD1000000///////" + std::to_string(k + 1) + "\nBD20260101000000\nBG21\nBH31\n";
    ByteArray bytes(static_cast<int>(text.size()));
    for (size_t k = 0; k < text.size(); k++) bytes[static_cast<int>(k)] = static_cast<int8_t>(text[k]);
    for (auto _ : state) {
        NativeRecordReader rv(make<InputStreamReader>(make<ByteArrayInputStream>(bytes), String("UTF8")), 0);
        int n = 0;
        if (state.range(0) == 0) {
            while (rv.next()) n++;  // records as line lists
        } else {
            while (rv.nextLines()) n++;  // records in place, as the load reads them
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

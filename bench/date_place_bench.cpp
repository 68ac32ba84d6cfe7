// bench/date_place_bench.cpp - what one GEDCOM date value and one place text cost the reader.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/gedcom/QX_place_deduplicator.h"
#include "app/gedcom/RU_date_parser.h"
#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "platform/lang/lang_string.h"

using namespace vexomir;
using stirpola::QX;
using stirpola::RU;

namespace {

// Date values in the mix large files hold: mostly full dates and years, some qualified, a few
// periods, ranges and narratives.
std::vector<CharArray> dateValues() {
    const char* values[] = {"12 JAN 1900",       "3 MAR 1745",        "1900",           "ABT 1850",
                            "JAN 1900",          "BEF 1700",          "21 DEC 1820",    "AFT 12 MAY 1810",
                            "BET 1900 AND 1910", "FROM 1700 TO 1710", "31 OCT 1999",    "1 JUN 1650",
                            "EST 1801",          "(about the war)",   "12 Janvier 1900"};
    std::vector<CharArray> out;
    for (const char* v : values) out.push_back(String(v).toCharArray());
    return out;
}

// The parse alone, slots filled, no record.
void BM_ParseDate(benchmark::State& state) {
    std::vector<CharArray> values = dateValues();
    RU ru;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ru.parse(values[i], 0, RU::DATE1));
        if (++i == values.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDate);

// The parse into a record's first date, made anew each time as the event reader makes it.
void BM_ConvertDate(benchmark::State& state) {
    std::vector<CharArray> values = dateValues();
    RU ru;
    stirpola::PA rec(stirpola::PC::GLOBALEVENT);
    size_t i = 0;
    for (auto _ : state) {
        rec.sdp.reset();
        ru.convertDate(values[i], 0, &rec, RU::DATE1);
        benchmark::DoNotOptimize(rec.sdp->date1type);
        if (++i == values.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertDate);

// 1,000 distinct places of some 50 characters, each named state.range(0) times: the first time a
// key is built and stored, later times the place is found by its text.
void BM_FindPlace(benchmark::State& state) {
    std::vector<CharArray> places;
    for (int i = 0; i < 1000; ++i)
        places.push_back(String("Saint Mary's Church, Parish " + std::to_string(i) + ", County Cork, Ireland")
                             .toCharArray());
    const int rounds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QX qx;
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < 1000; ++i)
                if (qx.find(places[static_cast<size_t>(i)]) < 0) qx.add(places[static_cast<size_t>(i)], i);
    }
    state.SetItemsProcessed(state.iterations() * rounds * 1000);
}
BENCHMARK(BM_FindPlace)->Arg(1)->Arg(20);

}  // namespace

BENCHMARK_MAIN();

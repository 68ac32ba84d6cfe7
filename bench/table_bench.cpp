// bench/table_bench.cpp - a table of 5,000 rows: painting and moving the selection cost what shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/headless_frame.h"
#include "toolkit/composites/ET_table.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CN_aligned_label.h"

using namespace vexomir;

namespace {
// 5,000 rows; STIRPOLA_TABLE_ROWS sets another count (to compare a short table).
const int kRows = std::getenv("STIRPOLA_TABLE_ROWS") ? std::atoi(std::getenv("STIRPOLA_TABLE_ROWS")) : 5000;

// A themed, laid-out table of 400 x 300 with kRows rows of an entry field and a check cell.
struct Scene {
    stirpola::bench::HeadlessFrame hf;
    Ref<ET> et;
    Scene() {
        auto titles = make<CA>(make<LD>(0));
        auto name = make<CN>(String("Name"));
        name->setPreferredSize(300, 20);
        auto seen = make<CN>(String("Seen"));
        seen->setPreferredSize(60, 20);
        titles->add(name, "P");
        titles->add(seen, "P");
        et = make<ET>(titles);
        BA rows(kRows, 100);
        for (int i = 0; i < kRows; ++i) {
            auto row = make<ER>();
            auto cells = make<CA>(make<LD>(0));
            auto field = make<CG>();
            field->setText(String(std::to_string(100000 + i) + " Whitfield, Mary Ann"));
            field->setPreferredSize(300, 20);
            auto check = make<CS>();
            check->setPreferredSize(60, 20);
            cells->add(field, "P");
            cells->add(check, "P");
            row->addObject(cells);
            rows.add(row);
        }
        et->loadRows(&rows);
        hf.show(et);
    }
    void paint() { hf.paint(*et); }
};

Scene& scene() {
    return stirpola::bench::headlessScene<Scene>();
}
}  // namespace

// One whole paint of the table with the last row selected and in view.
static void BM_TablePaintAtEnd(benchmark::State& state) {
    Scene& s = scene();
    s.et->setSelectedIndex(kRows - 1);
    for (auto _ : state) s.paint();
    state.counters["last_row"] = s.et->getPane()->getLastShowingRow();
}
BENCHMARK(BM_TablePaintAtEnd)->Unit(benchmark::kMicrosecond);

// One step of the selection down (scrolling it into view) and the paint that follows.
static void BM_TableStepAndPaint(benchmark::State& state) {
    Scene& s = scene();
    s.et->setSelectedIndex(0);
    for (auto _ : state) {
        int next = s.et->getSelectedIndex() + 1;
        s.et->setSelectedIndex(next >= kRows ? 0 : next);
        s.paint();
    }
}
BENCHMARK(BM_TableStepAndPaint)->Unit(benchmark::kMicrosecond);

// A new layout of the whole window (after a cell's text changed, say) and the paint.
static void BM_TableRelayoutAndPaint(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.et->getRow(0)->setText(0, String("changed"));
        s.hf.frame->getRootPane()->validate();
        s.paint();
    }
}
BENCHMARK(BM_TableRelayoutAndPaint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

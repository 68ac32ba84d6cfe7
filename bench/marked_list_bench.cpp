// bench/marked_list_bench.cpp - 500,000 rows in a scroll pane: paint and scroll cost what shows; one
// row merged, replaced and removed costs no pass over the rows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/headless_frame.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/text/CD_marked_list.h"

using namespace vexomir;

namespace {
constexpr int kRows = 500000;

// A themed, laid-out pane of 400 x 300 holding kRows rows "000123 Surname, Forename".
struct Scene {
    stirpola::bench::HeadlessFrame hf;
    Ref<CD> cd = make<CD>(kRows);
    Ref<EM> em;
    Scene() {
        cd->setSuppressEvents(true);
        cd->setMinimumSpace(kRows);
        for (int i = 0; i < kRows; ++i)
            cd->addNoShow(
                String(std::to_string(100000 + i) + " Whitfield, Mary Ann " + std::to_string(i % 97)));
        cd->setSuppressEvents(false);
        em = make<EM>(cd, false, true);
        hf.show(em);
    }
    void paint() { hf.paint(*em); }
};

Scene& scene() {
    return stirpola::bench::headlessScene<Scene>();
}
}  // namespace

// One whole paint of the pane at the end of the list.
static void BM_MarkedListPaintAtEnd(benchmark::State& state) {
    Scene& s = scene();
    EL* bar = s.em->getVerticalSlider();
    bar->setPosition(bar->getMaxPosition());
    for (auto _ : state) s.paint();
    state.counters["last_row"] = s.cd->getLastShowingRow();
}
BENCHMARK(BM_MarkedListPaintAtEnd)->Unit(benchmark::kMicrosecond);

// One arrow step down and the paint that follows, walking from the top.
static void BM_MarkedListStepAndPaint(benchmark::State& state) {
    Scene& s = scene();
    EL* bar = s.em->getVerticalSlider();
    bar->setPosition(0);
    for (auto _ : state) {
        if (bar->getPosition() >= bar->getMaxPosition()) bar->setPosition(0);
        bar->moveaway();
        s.paint();
    }
}
BENCHMARK(BM_MarkedListStepAndPaint)->Unit(benchmark::kMicrosecond);

// Jumping from the top to the end (End key on the list) and painting there.
static void BM_MarkedListEndAndPaint(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.cd->setSelectedIndex(0);
        s.cd->showTop();
        s.cd->setSelectedIndexAndRepaint(kRows - 1);
        s.paint();
    }
    state.counters["first_row"] = s.cd->getFirstShowingRow();
}
BENCHMARK(BM_MarkedListEndAndPaint)->Unit(benchmark::kMicrosecond);

// Hit testing a press at the bottom of the viewport while scrolled to the middle.
static void BM_MarkedListHitTest(benchmark::State& state) {
    Scene& s = scene();
    EL* bar = s.em->getVerticalSlider();
    bar->setPosition(bar->getMaxPosition() / 2);
    int y = -s.cd->getY() + 280;
    for (auto _ : state) benchmark::DoNotOptimize(s.cd->yToRow(y));
}
BENCHMARK(BM_MarkedListHitTest);

// One row merged at its place in the middle, replaced by the widest row of the list and removed
// again, each change laid out as the list's count events ask (three single-row actions).
static void BM_MarkedListMergeReplaceRemove(benchmark::State& state) {
    Scene& s = scene();
    CharArray row = String("300000 Whitfield, Mary Ann 5").toCharArray();
    CharArray wide = String("300000 Whitfield-Montgomery-Fotheringham, Mary Ann Elizabeth Georgina").toCharArray();
    for (auto _ : state) {
        int i = s.cd->mergeAndNote(row);
        s.cd->set(i, wide);
        s.cd->validate();
        s.cd->remove(i);
        s.cd->validate();
    }
    state.counters["rows"] = s.cd->getDataSize();
    state.counters["width"] = s.cd->getPreferredSize().width;
}
BENCHMARK(BM_MarkedListMergeReplaceRemove)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

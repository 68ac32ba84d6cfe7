// bench/platform_text_bench.cpp - speed of text measuring and drawing, and of shape drawing on an image.
#include <benchmark/benchmark.h>

#include "platform/gfx/font_metrics.h"
#include "platform/gfx/image.h"

using namespace vexomir;

namespace {
// The en dash and the Polish letters lie outside ASCII, so measuring and drawing cover more than
// plain Latin text.
const String kLine(u"Whitfield, Mary Ann (1842\u20131901) b. Ballymena, Co. Antrim; m. 1863 J\u00f3zef \u0141ukasz");
}

// The metrics are made once before the loop, so only measuring is timed; the rate counts
// characters, not strings.
static void BM_StringWidth(benchmark::State& st) {
    FontMetrics fm(Font("Dialog", Font::PLAIN, 12));
    for (auto _ : st) benchmark::DoNotOptimize(fm.stringWidth(kLine));
    st.SetItemsProcessed(st.iterations() * kLine.length());
}
BENCHMARK(BM_StringWidth);

// Here the metrics object is made anew on each pass, so its construction is part of the time.
static void BM_MetricsLookup(benchmark::State& st) {
    Font f("Serif", Font::BOLD, 14);
    for (auto _ : st) benchmark::DoNotOptimize(FontMetrics(f).getAscent());
}
BENCHMARK(BM_MetricsLookup);

static void BM_DrawString(benchmark::State& st) {
    auto img = RasterImage::create(800, 40);
    auto g = img->getGraphics();
    for (auto _ : st) g->drawString(kLine, 2, 25);
    st.SetItemsProcessed(st.iterations() * kLine.length());
}
BENCHMARK(BM_DrawString);

static void BM_FillAndOutlineRects(benchmark::State& st) {
    auto img = RasterImage::create(1280, 1024);
    auto g = img->getGraphics();
    for (auto _ : st) {
        for (int i = 0; i < 100; ++i) {
            // The last pair, i = 99, starts at (990, 792) and ends near (1050, 812), still inside
            // the 1280 by 1024 image.
            g->fillRect(i * 10, i * 8, 60, 20);
            g->drawRect(i * 10, i * 8, 60, 20);
        }
    }
    // 100 fills plus 100 outlines per pass.
    st.SetItemsProcessed(st.iterations() * 200);
}
BENCHMARK(BM_FillAndOutlineRects);

BENCHMARK_MAIN();

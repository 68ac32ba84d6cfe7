// bench/report_window_bench.cpp - the report window with a report of the 100,000-individual generated file:
// RPT251 handed to the window, scrolled to its end and painted; the same report written as PDF.
//
// The file is built once by make_gedcom_100k.py from Queen.ged (see big_gedcom.h) and the report run
// once; each iteration is what follows a run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "app/reports/output/report_pdf.h"
#include "app/reports/window/PW_report_window.h"
#include "bench/big_gedcom.h"
#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"

namespace {

using namespace stirpola;
using vexomir::make;
using vexomir::Ref;

// The window in a shown headless frame of a usual size, with RPT251 run over the big file.
struct Scene {
    Ref<vexomir::AC> frame = make<vexomir::AC>(vexomir::String("bench"));
    Ref<vexomir::RasterImage> img = vexomir::RasterImage::create(1200, 800);
    Ref<PW> pw = make<PW>();
    Ref<vexomir::BH> lines;

    Scene() {
        PF& pf = bigFile();
        vexomir::AB* ab = frame->getRootPane();
        ab->setIH(vexomir::AH::createNewInstance());
        ab->getContentPane()->add(pw);
        pw->setBounds(0, 0, 1200, 800);
        ab->setWindowShowing(true);
        frame->setBounds(0, 0, 1200, 800);
        frame->show();
        ab->trees();
        ab->validate();
        vexomir::EventQueue::getSystemEventQueue().dispatchPending();
        pw->setFile(pf.persons.get());
        const auto& couples = *pw->families().generators()[2];
        const vexomir::BE& names = couples.getReportList();
        int index = 0;
        while (index < names.size() && !names.get(index).startsWith(vexomir::String("RPT251"))) index++;
        // A copy of the run's lines: the window's shared list is emptied by the next run.
        Ref<vexomir::BH> run = pw->families().generators()[2]->getReport(index, nullptr, nullptr);
        lines = make<vexomir::BH>(run->size() + 1, 1000);
        lines->appendNoCopy(*run);
    }
    void paint() {
        Ref<vexomir::Graphics> g = img->getGraphics();
        pw->paint(*g);
        g->dispose();
    }
};

Scene& scene() {
    static Scene* s = [] {
        setenv("STIRPOLA_DISPLAY", "headless", 0);
        return new Scene();
    }();
    return *s;
}

void ReportShownScrolledToItsEndAndPainted(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.pw->setReport(s.lines, vexomir::String("RPT251"));
        vexomir::CV* cv = s.pw->getView()->getCV();
        cv->positionTo(cv->getDataSize() - 1);
        s.pw->validate();
        s.paint();
        benchmark::DoNotOptimize(cv->getDataSize());
    }
    state.counters["lines"] = s.lines->size();
}
BENCHMARK(ReportShownScrolledToItsEndAndPainted)->Unit(benchmark::kMillisecond);

void ReportWrittenAsPdf(benchmark::State& state) {
    Scene& s = scene();
    const char* w = std::getenv("STIRPOLA_BENCH_WORK");
    vexomir::String path((w ? std::string(w) : std::string("/tmp")) + "/report-window-bench.pdf");
    int pages = 0;
    for (auto _ : state) {
        pages = ReportPdf::write(path, s.lines, Card::none, true);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    std::remove(path.toUtf8().c_str());
}
BENCHMARK(ReportWrittenAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

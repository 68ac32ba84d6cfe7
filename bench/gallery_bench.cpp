// bench/gallery_bench.cpp - the image gallery over 2,000 pictures: a rebuild for a new current record (its
// thumbnails kept or made afresh), the first screen of a record whose pictures were never shown, how long the
// window is kept from answering, the same record again, and painting the grid.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/gallery_thumbnails.h"
#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 2000;

// 2,000 PNG pictures of 320 x 240 in a MEDIA folder, a store with a computer-file record for
// each, and two persons whose evidence reaches all of them; a gallery attached to the store.
struct Scene {
    fs::path dir = fs::temp_directory_path() / ("stirpola-gallery-bench-" + std::to_string(::getpid()));
    Ref<PL> pl = make<PL>();
    Ref<PA> a, b;
    Ref<QV> qv;
    Scene() {
        fs::create_directories(dir / "MEDIA");
        FrameSettings::userdir() = String(dir.string());
        auto pic = RasterImage::create(320, 240);
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 320; x++) pic->setRGB(x, y, 0xFF000000 | (x * 0x10101) | (y << 8));
        Ref<PA> g = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
        for (int i = 0; i < kPictures; i++) {
            std::string name = "P" + std::to_string(i) + ".PNG";
            pic->writePng(String((dir / "MEDIA" / name).string()));
            Ref<PA> f = pl->createFastMode(nullptr, PC::COMPUTERFILE);
            f->user->setNoCopy(rec::computerfile::user::FILE_NAME, String(name).toCharArray());
            g->getObjIds(rec::globalevidence::slot::FILES)->add(f->iid);
        }
        for (Ref<PA>* p : {&a, &b}) {
            *p = pl->createFastMode(nullptr, PC::PERSON);
            Ref<PA> q = pl->createFastMode(nullptr, PC::PRIVATEEVIDENCE);
            q->fwdiid = g->iid;
            (*p)->editEvidid().add(q->iid);
        }
        qv = make<QV>(2, true);
        qv->setDefaultSize();
        qv->show();
        qv->setFile(pl);
        while (qv->building()) EventQueue::getSystemEventQueue().dispatchPending();
    }
    ~Scene() { fs::remove_all(dir); }
    // The person that is not current.
    const Ref<PA>& other() const { return qv->current() == a.get() ? b : a; }
};

Scene& scene() {
    static Scene s;
    return s;
}

using Clock = std::chrono::steady_clock;

// A deferred call that posts itself again while the gallery works: the longest gap between two
// of its runs is the longest the event thread was kept from other events (a paint, a key).
struct AnswerProbe {
    Clock::time_point last = Clock::now();
    double longestMs = 0;
    std::function<bool()> working;
    void start(std::function<bool()> w) {
        working = std::move(w);
        last = Clock::now();
        EventQueue::invokeLater([this] { tick(); });
    }
    void tick() {
        Clock::time_point now = Clock::now();
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (working()) EventQueue::invokeLater([this] { tick(); });
    }
};

void runUntil(const std::function<bool()>& done) {
    while (!done()) EventQueue::getSystemEventQueue().dispatchPending();
}

// Each iteration makes the other person current (both show the same 2,000 pictures, already
// shown once) and runs every slice of thumbnails to the end: the thumbnails come from the cache.
void RebuildForNewCurrentRecord2000(benchmark::State& state) {
    Scene& s = scene();
    int before = s.qv->rebuilds();
    long decodes = GalleryThumbnails::shared().decodes();
    for (auto _ : state) {
        s.qv->setCurrentPerson(s.other());
        // The thumbnails are made in slices between other events: run them all.
        runUntil([&] { return !s.qv->building(); });
    }
    state.counters["rebuilds_per_iteration"] = double(s.qv->rebuilds() - before) / double(state.iterations());
    state.counters["decodes_per_iteration"] =
        double(GalleryThumbnails::shared().decodes() - decodes) / double(state.iterations());
    state.counters["thumbnails"] = s.qv->thumbnails().length();
    state.counters["cache_MB"] = double(GalleryThumbnails::shared().bytes()) / 1048576.0;
}
BENCHMARK(RebuildForNewCurrentRecord2000)->Unit(benchmark::kMillisecond)->Iterations(4);

// The same with nothing kept (as when the pictures were never shown): every slice to the end,
// each of the 2,000 pictures read once, and the longest the window waited for a slice.
void RebuildNothingKept2000(benchmark::State& state) {
    Scene& s = scene();
    AnswerProbe probe;
    for (auto _ : state) {
        GalleryThumbnails::shared().clear();
        probe.start([&] { return s.qv->building(); });
        s.qv->setCurrentPerson(s.other());
        runUntil([&] { return !s.qv->building(); });
        EventQueue::getSystemEventQueue().dispatchPending();
    }
    state.counters["longest_wait_ms"] = probe.longestMs;
    state.counters["thumbnails_kept"] = double(GalleryThumbnails::shared().size());
}
BENCHMARK(RebuildNothingKept2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A new current record whose 2,000 pictures were never shown: the time until every cell of the
// window's first screen has its thumbnail (the window as the default size shows it).
void FirstScreenNothingKept2000(benchmark::State& state) {
    Scene& s = scene();
    double cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GalleryThumbnails::shared().clear();
        runUntil([&] { return !s.qv->building(); });
        state.ResumeTiming();
        s.qv->setCurrentPerson(s.other());
        runUntil([&] { return s.qv->screenReady(); });
        state.PauseTiming();
        std::vector<int> shown;
        s.qv->grid()->cellsIn({-s.qv->grid()->getX(), -s.qv->grid()->getY(), s.qv->scrollPane()->getPortal()->getWidth(),
                               s.qv->scrollPane()->getPortal()->getHeight()},
                              shown);
        cells = double(shown.size());
        runUntil([&] { return !s.qv->building(); });
        state.ResumeTiming();
    }
    state.counters["cells_on_screen"] = cells;
}
BENCHMARK(FirstScreenNothingKept2000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same record again: nothing is decoded.
void SameRecordAgain2000(benchmark::State& state) {
    Scene& s = scene();
    s.qv->setCurrentPerson(s.a);
    while (s.qv->building()) EventQueue::getSystemEventQueue().dispatchPending();
    int before = s.qv->rebuilds();
    for (auto _ : state) s.qv->setCurrentPerson(s.a);
    state.counters["rebuilds"] = s.qv->rebuilds() - before;
}
BENCHMARK(SameRecordAgain2000)->Unit(benchmark::kMicrosecond);

// Painting the whole grid of 2,000 thumbnails into an image as tall as the grid's first screen.
void PaintGrid2000(benchmark::State& state) {
    Scene& s = scene();
    QU* qu = s.qv->grid();
    auto img = RasterImage::create(qu->getWidth() > 0 ? qu->getWidth() : 960, 1000);
    for (auto _ : state) {
        Ref<Graphics> g = img->getGraphics();
        qu->paintBody(*g);
        g->dispose();
    }
}
BENCHMARK(PaintGrid2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// bench/gallery_bench.cpp - the image gallery over 2,000 pictures: a rebuild for a new current record, the same
// record again, and painting the grid.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/model/PC_record_constants.h"
#include "app/model/record_slots.h"
#include "app/services/frame_services.h"
#include "app/tools/QV_image_gallery.h"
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
};

Scene& scene() {
    static Scene s;
    return s;
}

// Each iteration makes the other person current: 2,000 pictures decoded and thumbnailed once.
void RebuildForNewCurrentRecord2000(benchmark::State& state) {
    Scene& s = scene();
    bool flip = false;
    int before = s.qv->rebuilds();
    for (auto _ : state) {
        s.qv->setCurrentPerson(flip ? s.a : s.b);
        flip = !flip;
        // The thumbnails are made in slices between other events: run them all.
        while (s.qv->building()) EventQueue::getSystemEventQueue().dispatchPending();
    }
    state.counters["rebuilds_per_iteration"] = double(s.qv->rebuilds() - before) / double(state.iterations());
    state.counters["thumbnails"] = s.qv->thumbnails().length();
}
BENCHMARK(RebuildForNewCurrentRecord2000)->Unit(benchmark::kMillisecond)->Iterations(4);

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

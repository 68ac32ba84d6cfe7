// tests/demo/picture_tools_demo.cpp - the picture tools on a display: a gallery of made pictures, the image
// viewer, the character grid and the co-ordinates converter, for screenshots.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/tools/PV_image_viewer.h"
#include "app/tools/QB_coordinates_converter.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/R9_character_grid.h"
#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

// Usage: picture_tools_demo [SECONDS] (default 10). STIRPOLA_DEMO_FONT_STEP names the font step
// of the windows (the default step when unset).
int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (const char* step = std::getenv("STIRPOLA_DEMO_FONT_STEP")) AH::getCurrentInstance()->setFonts(std::atoi(step));
    // The process id in the name keeps two demos running at once from sharing a folder, which
    // matters because each run deletes its own at the end.
    fs::path dir = fs::temp_directory_path() / ("stirpola-tools-demo-" + std::to_string(::getpid()));
    fs::create_directories(dir / "MEDIA");
    FrameSettings::userdir() = String(dir.string());
    Dimension screen = FB::getScreenSize();
    FrameMetrics::init(screen.width, screen.height, FB::getScreenResolution(), FB::getPixelSize());

    Ref<PL> pl = make<PL>();
    // One evidence record gathers the pictures: each pass of the loop below makes a computer file
    // record and adds its iid to this record's FILES list.
    Ref<PA> g = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
    struct Pic {
        const char* name;
        // A width of 0 marks a picture that is never written, so MISSING.JPG gets a record but no
        // file on disk.
        int w, h;
    } pics[] = {{"WIDE.PNG", 400, 200}, {"TALL.PNG", 150, 300}, {"SQUARE.PNG", 240, 240}, {"MISSING.JPG", 0, 0}};
    for (const Pic& p : pics) {
        if (p.w > 0) {
            auto img = RasterImage::create(p.w, p.h);
            // Red grows from left to right and green from top to bottom over a fixed blue. In
            // WIDE.PNG column 200 gets 200 * 255 / 400 = 127 and the last column, 399, gets 254.
            // The products come before the divisions because x / p.w alone would be 0 in whole
            // numbers.
            for (int y = 0; y < p.h; y++)
                for (int x = 0; x < p.w; x++)
                    img->setRGB(x, y, 0xFF000000 | ((x * 255 / p.w) << 16) | ((y * 255 / p.h) << 8) | 0x60);
            img->writePng(String((dir / "MEDIA" / p.name).string()));
        }
        Ref<PA> f = pl->createFastMode(nullptr, PC::COMPUTERFILE);
        f->user->setNoCopy(rec::computerfile::user::FILE_NAME, String(p.name).toCharArray());
        g->getObjIds(rec::globalevidence::slot::FILES)->add(f->iid);
    }

    auto qv = make<QV>(2, true);
    qv->setFile(pl);
    qv->setSize(760, 420);
    qv->setLocation(10, 10);
    qv->showLater();
    auto r9 = R9::startAlone();
    r9->setLocation(780, 10);
    auto qb = QB::startAlone();
    qb->setLocation(780, 330);
    // The result is not kept here, so the viewer is reached through lastInstance(), whose weak
    // reference may lock to null.
    PV::createInstance(String("WIDE.PNG"));
    if (Ref<PV> pv = PV::lastInstance().lock()) pv->setLocation(10, 470);

    EventQueue& q = EventQueue::getSystemEventQueue();
    // A SECONDS of 0, or text that atoi reads as 0, sets no timer. The widening comes before the
    // product: 3000000 seconds make 3000000000 ms, too many for a 32-bit int.
    if (seconds > 0) q.scheduleTimer(int64_t(seconds) * 1000, [&q] { q.quit(); });
    q.run();
    // The gallery lets go of the record store before it is disposed.
    qv->setFile(nullptr);
    qv->dispose();
    r9->dispose();
    qb->dispose();
    if (Ref<PV> pv = PV::lastInstance().lock()) pv->dispose();
    // Events left over from the disposals run while the folder still exists.
    q.dispatchPending();
    fs::remove_all(dir);
    return 0;
}

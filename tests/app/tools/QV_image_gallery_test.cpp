// tests/app/tools/QV_image_gallery_test.cpp - the image gallery: the files of the whole file and of a selected
// record, thumbnails and their reasons, following selections, opening the viewer, closing.
#include "app/tools/QV_image_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/model/PC_record_constants.h"
#include "app/model/PJ_record_event.h"
#include "app/model/record_slots.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/tools/PV_image_viewer.h"
#include "app/tools/gallery_thumbnails.h"
#include "tests/app/tools/media_fixture.h"
#include "tests/app/tools/tool_window_driver.h"

using namespace stirpola;
using namespace vexomir;

namespace {

struct GalleryTest : ::testing::Test {
    harness::WidgetHarness h;
    tooltest::MediaFolder media;
    Ref<PL> pl = make<PL>();
    Ref<QV> qv = make<QV>(3, true);

    void TearDown() override {
        GalleryThumbnails::shared().setBound(GalleryThumbnails::kBound);
        GalleryThumbnails::shared().clear();
        qv->setFile(nullptr);
        qv->dispose();
        if (Ref<PV> pv = PV::lastInstance().lock()) pv->dispose();
        h.idle();
    }
    Ref<PA> file(const char* name) {
        Ref<PA> f = pl->createFastMode(nullptr, PC::COMPUTERFILE);
        f->user->setNoCopy(rec::computerfile::user::FILE_NAME, String(name).toCharArray());
        return f;
    }
    Ref<PA> global(std::initializer_list<int> files) {
        Ref<PA> g = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
        for (int id : files) g->getObjIds(rec::globalevidence::slot::FILES)->add(id);
        return g;
    }
    // A private evidence record of the owner standing for the global one.
    Ref<PA> cite(PA& owner, PA& g) {
        Ref<PA> q = pl->createFastMode(nullptr, PC::PRIVATEEVIDENCE);
        q->fwdiid = g.iid;
        owner.editEvidid().add(q->iid);
        return q;
    }
    std::vector<std::string> shown() {
        std::vector<std::string> v;
        for (int i = 0; i < qv->names().length(); i++) v.push_back(String::fromChars(qv->names()[i]).toUtf8());
        return v;
    }
    // Runs the slices of thumbnails (each a millisecond after the last) to the end.
    void built() {
        h.idle();
        for (int i = 0; i < 10000 && qv->building(); i++) h.advance(1);
    }
    // A record list's selection as the store's lists send it.
    void select(PA& r) {
        qv->personSelected(PJ(pl.get(), nullptr, PJ::RECORD_SELECTED, String(""), 0, r.iid));
        built();
    }
    // The store's order for computer files.
    std::vector<std::string> storeOrder() {
        std::vector<std::string> v;
        for (PL::IndexIterator it = pl->getIndexIterator(PC::COMPUTERFILE); it.hasNext();) {
            Ref<PA> r = it.next();
            CharArray n = r->user->get(rec::computerfile::user::FILE_NAME);
            if (n.length() > 0) v.push_back(String::fromChars(n).toUtf8());
        }
        return v;
    }
    int pixel(int i, int x, int y) {
        return std::static_pointer_cast<RasterImage>(qv->thumbnails()[i])->getRGB(x, y) & 0xFFFFFF;
    }
};

TEST_F(GalleryTest, WholeFileShowsEveryFileWithAName) {
    media.picture("A.PNG", 200, 100);
    file("A.PNG");
    file("");
    file("B.PNG");
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    EXPECT_EQ(qv->getTitle().toUtf8(), "Stirpola Window 3  Image Gallery");
    EXPECT_EQ(shown(), storeOrder());
    ASSERT_EQ(shown().size(), 2u);
    int a = shown()[0] == "A.PNG" ? 0 : 1;
    EXPECT_EQ(qv->selectionLabel()->getText().toUtf8(), "Current Selection:  Whole File");
    EXPECT_EQ(qv->fileLabel()->getText().toUtf8().substr(0, 7), "File:  ");
    // A picture twice as wide as high: full width, half height, centred vertically.
    EXPECT_EQ(pixel(a, 10, 48), 0xFF0000);
    EXPECT_EQ(pixel(a, 90, 48), 0x0000FF);
    EXPECT_EQ(pixel(a, 10, 10), 0xFFFFFF);
    EXPECT_EQ(qv->reasons()[a], "");
    EXPECT_EQ(qv->reasons()[1 - a], "missing");
    qv->setFile(nullptr);
    EXPECT_EQ(qv->fileLabel()->getText().toUtf8(), "File:  (none)");
    EXPECT_TRUE(shown().empty());
}

TEST_F(GalleryTest, SelectedRecordShowsFilesThroughItsEvidenceTwiceWhenCitedTwice) {
    media.picture("TALL.PNG", 50, 100);
    Ref<PA> f1 = file("TALL.PNG"), f2 = file("X.PNG"), f3 = file("OTHER.PNG");
    Ref<PA> g1 = global({f1->iid, 999}), g2 = global({f2->iid, f1->iid});
    Ref<PA> p = pl->createFastMode(nullptr, PC::PERSON);
    cite(*p, *g1);
    cite(*p, *g2);
    p->editEvidid().add(4242);  // a missing evidence record adds nothing
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    int before = qv->rebuilds();
    select(*p);
    EXPECT_EQ(shown(), (std::vector<std::string>{"TALL.PNG", "X.PNG", "TALL.PNG"}));
    EXPECT_EQ(qv->rebuilds(), before + 1);
    EXPECT_NE(qv->selectionLabel()->getText().toUtf8().find("PERSON"), std::string::npos);
    // A taller picture: full height, narrower, centred horizontally.
    EXPECT_EQ(pixel(0, 10, 50), 0xFFFFFF);
    EXPECT_EQ(pixel(0, 40, 50), 0xFF0000);
    // The same record again rebuilds nothing; an event or other record keeps the gallery.
    select(*p);
    Ref<PA> task = pl->createFastMode(nullptr, PC::TASK);
    select(*task);
    EXPECT_EQ(qv->rebuilds(), before + 1);
    EXPECT_EQ(qv->current(), p.get());
    // A person without evidence: empty, with the person's header.
    Ref<PA> q = pl->createFastMode(nullptr, PC::PERSON);
    select(*q);
    EXPECT_TRUE(shown().empty());
}

TEST_F(GalleryTest, UnreadablePicturesAreMarkedWithTheirReason) {
    media.junk("BAD.JPG");
    file("BAD.JPG");
    file("GONE.JPG");
    file("../../etc/passwd");
    file("/etc/passwd");
    file(std::string(10000, 'N').c_str());
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    std::vector<std::string> names = shown(), expect;
    for (const std::string& n : names)
        expect.push_back(n == "BAD.JPG" ? "unreadable" : n == "GONE.JPG" || n.size() == 10000 ? "missing" : "outside MEDIA");
    EXPECT_EQ(qv->reasons(), expect);
    // "NOT" above "FOUND" in dark grey on the white thumbnail.
    bool grey = false;
    for (int y = 0; y < 96 && !grey; y++)
        for (int x = 0; x < 96 && !grey; x++) grey = pixel(0, x, y) == 0x404040;
    EXPECT_TRUE(grey);
    tooltest::ToolWindowDriver<QV> d(h, *qv);
    qv->setDefaultSize();
    qv->getRootPane()->setIH(h.rootPane()->getIH());
    qv->getRootPane()->trees();
    qv->show();
    h.idle();
    EXPECT_TRUE(harness::matchesPicture(d.snapshot(), "app/tools/QV_image_gallery.png"));
}

TEST_F(GalleryTest, APictureShownIsNotReadAgainUntilItsFileChanges) {
    media.picture("A.PNG", 200, 100);
    Ref<PA> a = file("A.PNG"), gone = file("LATER.PNG");
    Ref<PA> g = global({a->iid, gone->iid});
    Ref<PA> p = pl->createFastMode(nullptr, PC::PERSON), q = pl->createFastMode(nullptr, PC::PERSON);
    cite(*p, *g);
    cite(*q, *g);
    qv->setFile(pl);
    built();
    GalleryThumbnails& cache = GalleryThumbnails::shared();
    long read = cache.decodes();
    std::vector<std::string> log;
    RunLog::setSink([&](const std::string& l) { log.push_back(l); });
    select(*p);
    select(*q);
    select(*p);
    EXPECT_EQ(cache.decodes(), read) << "each record shows the thumbnails kept";
    EXPECT_EQ(pixel(0, 10, 48), 0xFF0000);
    EXPECT_EQ(pixel(0, 90, 48), 0x0000FF);
    EXPECT_EQ(qv->reasons(), (std::vector<std::string>{"", "missing"}));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("LATER.PNG") != l.npos; }),
              3) << "the reason goes to the run log at each rebuild, as when it was read";
    RunLog::setSink({});
    // The picture replaced by a taller one and the missing one added: both read again, once.
    media.picture("A.PNG", 50, 100);
    media.picture("LATER.PNG", 40, 40);
    select(*q);
    EXPECT_EQ(cache.decodes(), read + 2);
    EXPECT_EQ(pixel(0, 10, 50), 0xFFFFFF);
    EXPECT_EQ(pixel(0, 40, 50), 0xFF0000);
    EXPECT_EQ(qv->reasons(), (std::vector<std::string>{"", ""}));
    select(*p);
    EXPECT_EQ(cache.decodes(), read + 2);
    // With "Allow Cached Images" off each rebuild reads its pictures again.
    FrameSettings::options().cacheallowed = false;
    select(*q);
    FrameSettings::options().cacheallowed = true;
    EXPECT_EQ(cache.decodes(), read + 4);
    EXPECT_EQ(pixel(0, 40, 50), 0xFF0000);
}

TEST_F(GalleryTest, ThumbnailsStayWithinTheCachesBoundTheCellsShownFirst) {
    std::vector<int> ids;
    for (int i = 0; i < 40; i++) {
        std::string name = "P" + std::to_string(i) + ".PNG";
        media.picture(name, 40, 30);
        ids.push_back(file(name.c_str())->iid);
    }
    Ref<PA> g = pl->createFastMode(nullptr, PC::GLOBALEVIDENCE);
    for (int id : ids) g->getObjIds(rec::globalevidence::slot::FILES)->add(id);
    Ref<PA> p = pl->createFastMode(nullptr, PC::PERSON), q = pl->createFastMode(nullptr, PC::PERSON);
    cite(*p, *g);
    cite(*q, *g);
    GalleryThumbnails& cache = GalleryThumbnails::shared();
    size_t one = GalleryThumbnails::kEntryCost + 96u * 96u * 4u;
    cache.clear();
    cache.setBound(30 * one);
    tooltest::ToolWindowDriver<QV> d(h, *qv);
    qv->setDefaultSize();
    qv->getRootPane()->setIH(h.rootPane()->getIH());
    qv->getRootPane()->trees();
    qv->show();
    qv->setFile(pl);
    built();
    select(*p);
    ASSERT_EQ(qv->names().length(), 40);
    EXPECT_TRUE(qv->screenReady());
    EXPECT_LE(cache.bytes(), cache.bound());
    Array<Ref<Image>> shown = qv->thumbnails();
    int made = 0;
    for (int i = 0; i < shown.length(); i++) made += shown[i] != nullptr;
    EXPECT_EQ(made, 30);
    std::vector<int> cells;
    qv->grid()->cellsIn({0, 0, qv->scrollPane()->getPortal()->getWidth(), qv->scrollPane()->getPortal()->getHeight()},
                        cells);
    ASSERT_FALSE(cells.empty());
    ASSERT_LT(cells.size(), 30u);
    for (int i : cells) EXPECT_NE(shown[i], nullptr) << "cell " << i << " is on screen";
    EXPECT_EQ(shown[39], nullptr) << "the last cell is made when it comes into view";
    // A cache smaller than one screen: the screen is made once and the slices end.
    cache.setBound(5 * one);
    select(*q);
    EXPECT_FALSE(qv->building());
    EXPECT_TRUE(qv->screenReady());
    EXPECT_LE(cache.bytes(), cache.bound());
}

TEST_F(GalleryTest, ChangedFileRepaintsWithoutRebuilding) {
    file("A.PNG");
    Ref<PA> f = file("B.PNG");
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    int n = qv->rebuilds();
    f->user->setNoCopy(rec::computerfile::user::FILE_NAME, String("C.PNG").toCharArray());
    pl->sendPersonEvent(nullptr, PJ::RECORD_CHANGED, f.get());
    EXPECT_EQ(qv->rebuilds(), n);
    EXPECT_EQ(storeOrder().size(), 2u);
    std::vector<std::string> now = shown();
    EXPECT_EQ(std::count(now.begin(), now.end(), "C.PNG"), 1)
        << "the cell, and the viewer it opens, name the file its record names now";
    EXPECT_EQ(std::count(now.begin(), now.end(), "B.PNG"), 0);
}

TEST_F(GalleryTest, ViewSelectedImageOpensTheViewer) {
    media.picture("A.PNG", 40, 30);
    file("A.PNG");
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    qv->setDefaultSize();
    qv->show();
    h.idle();
    // A viewer an earlier test left open may still be the last one.
    Ref<PV> before = PV::lastInstance().lock();
    qv->menuSignalled(qv->viewItem(), String(""));
    EXPECT_EQ(PV::lastInstance().lock(), before) << "nothing selected: nothing opens";
    qv->grid()->requestFocus();
    tooltest::ToolWindowDriver<QV> d(h, *qv);
    d.key(KeyEvent::VK_RIGHT);
    ASSERT_EQ(qv->grid()->getSelectedIndex(), 0);
    qv->menuSignalled(qv->viewItem(), String(""));
    Ref<PV> pv = PV::lastInstance().lock();
    ASSERT_TRUE(pv);
    EXPECT_NE(pv, before);
    h.idle();
    EXPECT_EQ(pv->getTitle().toUtf8(), "A.PNG (40x30) (40x30)");
}

TEST_F(GalleryTest, ClosingDetachesFromTheStore) {
    file("A.PNG");
    qv->setFile(pl);
    built();  // the thumbnails are made a slice at a time on the event thread
    qv->show();
    h.idle();
    qv->postEvent(make<WindowEvent>(qv.get(), WindowEvent::WINDOW_CLOSING));
    h.idle();
    EXPECT_FALSE(qv->isVisible());
    EXPECT_EQ(qv->store(), nullptr);
    int n = qv->rebuilds();
    Ref<PA> p = pl->createFastMode(nullptr, PC::PERSON);
    select(*p);
    EXPECT_EQ(qv->rebuilds(), n) << "a closed gallery decodes nothing";
}

}  // namespace

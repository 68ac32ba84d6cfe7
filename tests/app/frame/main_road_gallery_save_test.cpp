// tests/app/frame/main_road_gallery_save_test.cpp - the gallery and the image viewer across a
// Save As: a GEDCOM file's picture, waiting in MEDIA/TEMP, moved into MEDIA under a new name by
// the native save; the gallery, its thumbnails, a viewer open before and one opened after all
// name the picture by its new name and show it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "app/tools/PV_image_viewer.h"
#include "app/tools/QV_image_gallery.h"
#include "app/tools/gallery_thumbnails.h"
#include "platform/event/tick_clock.h"
#include "platform/window/file_dialog.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/AB_root_pane.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

class GallerySave : public MainRoadTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({});
        // A real picture (a PNG of stripes) carried by the file's one source.
        fs::path png = dir / "stripes.png";
        auto img = RasterImage::create(90, 60);
        for (int y = 0; y < 60; y++)
            for (int x = 0; x < 90; x++) img->setRGB(x, y, (x / 10) % 2 ? 0xFF2060C0 : 0xFFE0A020);
        img->writePng(String(png.string()));
        std::ifstream in(png, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::string ged =
            "0 HEAD\n1 CHAR UTF-8\n0 @M1@ OBJE\n1 FORM PNG\n1 FILE c:\\pics\\stripes.png\n"
            "1 TITL Stripes\n1 BLOB\n";
        std::string blob = testing_support::blobText(bytes);
        for (size_t at = 0; at < blob.size(); at += 72) ged += "2 CONT " + blob.substr(at, 72) + "\n";
        ged += "0 @S1@ SOUR\n1 TITL Register\n1 OBJE @M1@\n0 TRLR\n";
        std::ofstream(data / "pictures.ged", std::ios::binary) << ged;
    }
    void TearDown() override {
        for (auto& w : Window::getWindows())
            if (dynamic_cast<PV*>(w.get())) w->dispose();
        frametest::idle();
        MainRoadTest::TearDown();
    }
    /// Until the gallery has made every thumbnail.
    void built(QV* qv) {
        frametest::idleUntil([qv] { return !qv->building(); });
    }
    /// A double click on the gallery's cell i, as the hand makes it.
    void doubleClick(QV* qv, int i) {
        QU* qu = qv->grid();
        Rectangle cell = qu->cellOf(i);
        int x = cell.x + cell.width / 2, y = cell.y + 10;
        for (AA* k = qu; k && !k->isRootPane(); k = k->getParent()) {
            x += k->getX();
            y += k->getY();
        }
        for (int clicks : {1, 2})
            for (int id : {MouseEvent::MOUSE_PRESSED, MouseEvent::MOUSE_RELEASED, MouseEvent::MOUSE_CLICKED})
                qv->postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(),
                                               InputEvent::BUTTON1_MASK, x, y, clicks, false));
        frametest::idle();
    }
    std::vector<std::string> files(const fs::path& folder) const {
        std::vector<std::string> v;
        for (auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) v.push_back(e.path().filename().string());
        return v;
    }
};

TEST_F(GallerySave, TheGalleryAndTheViewersFollowTheSavesMove) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("pictures.ged", boxes);
    ASSERT_TRUE(pd);
    // The source's editor, its picture chosen on the files tab: previewed under its TEMP name.
    ctrlKey(u'V');
    auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    ASSERT_TRUE(p9);
    int row = -1;
    for (int i = 0; i < p9->evidenceList()->dataSize() && row < 0; i++) {
        Ref<PA> v = pd->getFile()->get(p9->evidenceList()->getId(i));
        Ref<BB> files = v ? v->peekIds(rec::globalevidence::slot::FILES) : nullptr;
        if (files && files->size() > 0) row = i;
    }
    ASSERT_GE(row, 0) << "the evidence record of the picture";
    openLine(p9->evidenceList(), row);
    P8* p8 = p9->globalEditor();
    ASSERT_TRUE(p8);
    p8->tabs()->requestTabChange(2);
    p8->tabs()->repaintBorder();
    settle();
    ASSERT_EQ(p8->files()->dataSize(), 1);
    chooseLine(p8->files(), 0);
    ASSERT_TRUE(p8->preview()->getImage());
    ASSERT_EQ(p8->previewLabel()->getText().toUtf8().rfind("TEMP/", 0), 0u)
        << p8->previewLabel()->getText().toUtf8();
    PFFileWindow* pf = rz->openFiles().find(String(folder() + "pictures.ged"));
    ASSERT_TRUE(pf);
    pf->openGallery();
    QV* qv = pf->gallery();
    ASSERT_TRUE(qv);
    qv->setSize(700, 400);
    qv->getRootPane()->validate();
    built(qv);
    ASSERT_EQ(qv->names().length(), 1);
    const std::string temp = text(qv->names()[0]);
    ASSERT_EQ(temp.rfind("TEMP/", 0), 0u) << temp;
    ASSERT_EQ(qv->reasons()[0], "") << "the picture is shown";
    // A viewer opened before the save.
    qv->grid()->requestFocus();
    doubleClick(qv, 0);
    Ref<PV> before = PV::lastInstance().lock();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->getTitle().toUtf8().rfind(temp.substr(5), 0), 0u) << before->getTitle().toUtf8();
    const long decodes = GalleryThumbnails::shared().decodes();

    // Save As a native file: the picture goes into MEDIA under a new name.
    FileDialog::scriptNextAnswer(String(folder()), String("pictures.per"));
    pf->saveAs();
    frametest::idle();
    ASSERT_EQ(pf->getFileName().toUtf8(), folder() + "pictures.per");
    EXPECT_TRUE(files(dir / "MEDIA/TEMP").empty());
    const std::string moved = text(qv->names()[0]);
    EXPECT_EQ(moved.rfind("MM", 0), 0u) << moved;
    EXPECT_TRUE(fs::exists(dir / "MEDIA" / moved)) << moved;
    built(qv);
    harness::writeForViewing(qv->getSurfaceImage(), "gallery-after-save-as.png");
    EXPECT_EQ(qv->reasons()[0], "") << "the thumbnail still shows the picture";
    EXPECT_TRUE(qv->thumbnails()[0]);
    EXPECT_EQ(GalleryThumbnails::shared().decodes(), decodes) << "kept under its new name, not read again";
    // The editor's preview names it so, and still shows it.
    EXPECT_EQ(p8->previewLabel()->getText().toUtf8(), moved);
    EXPECT_TRUE(p8->preview()->getImage());
    // The viewer open since before names the picture by its new name.
    EXPECT_EQ(before->getTitle().toUtf8().rfind(moved, 0), 0u) << before->getTitle().toUtf8();
    EXPECT_EQ(before->fileName().toUtf8(), (dir / "MEDIA" / moved).string());

    // A double click after the save: the viewer of the moved picture, with it, Print and Write PDF on.
    doubleClick(qv, 0);
    Ref<PV> after = PV::lastInstance().lock();
    ASSERT_TRUE(after);
    ASSERT_NE(after.get(), before.get());
    frametest::idle();
    EXPECT_EQ(after->getTitle().toUtf8().rfind(moved + " (90x60)", 0), 0u) << after->getTitle().toUtf8();
    EXPECT_EQ(after->imageWidth(), 90);
    EXPECT_TRUE(after->printButton()->isEnabled());
    EXPECT_TRUE(after->pdfButton()->isEnabled());
    after->getRootPane()->validate();
    frametest::idle();
    harness::writeForViewing(after->getSurfaceImage(), "viewer-after-save-as.png");
    // For a screenshot of the real windows (xwd under xvfb-run): they stay a while.
    if (const char* hold = std::getenv("STIRPOLA_GALLERY_HOLD_MS")) {
        qv->setLocation(20, 20);
        after->setLocation(420, 480);
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(hold));
        while (std::chrono::steady_clock::now() < until) {
            settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

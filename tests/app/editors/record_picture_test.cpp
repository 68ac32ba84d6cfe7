// tests/app/editors/record_picture_test.cpp - the pictures of events and addresses: read from
// inside the working folder's MEDIA folder only; anything else shows none with a run-log reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/editors/links/thumbnail_cache.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/record_picture.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/gfx/image.h"
#include "tests/app/editors/events/events_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

// The fixture lays out a scratch folder with a MEDIA folder inside it and points
// FrameSettings::userdir() there, so RecordPicture and the global event editor resolve picture
// names against known files. MEDIA holds a real 4 by 4 PNG, a text file and a link; another file
// lies beside it. The run log goes into `runlog`. Both the folder setting and the log sink outlive
// a test, so TearDown puts them back.
class RecordPictureTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/stirpola_media_XXXXXX";
        dir = mkdtemp(tmpl);
        std::string media = dir + "/MEDIA";
        ASSERT_EQ(::mkdir(media.c_str(), 0755), 0);
        Ref<RasterImage> png = RasterImage::create(4, 4);
        png->writePng(String((media + "/p.png").c_str()));
        std::ofstream(media + "/notes.txt") << "not a picture\n";
        std::ofstream(dir + "/outside.png") << "x";
        // The link's own name lies inside MEDIA while its target lies outside. A check of the
        // name's text alone would let it through, so "link.png" tests that the resolved path
        // counts.
        ASSERT_EQ(::symlink((dir + "/outside.png").c_str(), (media + "/link.png").c_str()), 0);
        olddir = FrameSettings::userdir();
        FrameSettings::userdir() = String(dir.c_str());
        RunLog::setSink([this](const std::string& l) { runlog.push_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture and writes to its `runlog`, so it must be gone before the
        // fixture is destroyed.
        RunLog::setSink({});
        FrameSettings::userdir() = olddir;
        std::string cmd = "rm -rf '" + dir + "'";
        (void)std::system(cmd.c_str());
    }
    /// A computer file named `name` as the picture of global event 7.
    void pictureOf(const char* name) {
        // Every call makes a new computer file record and points t7 at it. Records from earlier
        // calls stay in the store, no longer referred to by t7.
        Ref<PA> y = RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).create(u'Y');
        y->user->set(rec::computerfile::user::FILE_NAME, String(name));
        t7->imageid = y->iid;
    }
    std::string dir;
    String olddir;
    std::vector<std::string> runlog;
};

TEST_F(RecordPictureTest, OnlyFilesInsideMediaShow) {
    struct Case {
        const char* name;
        bool shows;
        const char* reason;
    } cases[] = {
        {"p.png", true, ""},
        {"missing.png", false, "cannot show"},
        {"notes.txt", false, "cannot show"},
        {"../outside.png", false, "leads out"},
        {"..\\outside.png", false, "leads out"},
        {"/etc/passwd", false, "leads out"},
        {"C:\\x.jpg", false, "leads out"},
        {"link.png", false, "leads out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictureOf(c.name);
        std::string reason;
        Ref<Image> pic = RecordPicture::load(pl.get(), t7.get(), reason);
        EXPECT_EQ(pic != nullptr, c.shows) << reason;
        // For "p.png" the expected reason is "", which find() meets at position 0 in whatever text
        // it searches, so that case checks the picture alone.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    std::string reason;
    t7->imageid = 0;
    EXPECT_FALSE(RecordPicture::load(pl.get(), t7.get(), reason));
    EXPECT_EQ(reason, "") << "no picture asked for is no failure";
    t7->imageid = 3;  // a notes record, not a computer file
    EXPECT_FALSE(RecordPicture::load(pl.get(), t7.get(), reason));
    EXPECT_NE(reason.find("not found"), std::string::npos);
}

TEST_F(RecordPictureTest, TheGlobalEventEditorShowsThePictureOrNoneWithALogLine) {
    auto pq = tab<PQ>();
    pictureOf("p.png");
    openRow(pq->leftList(), 0, pq->viewButton());
    P3& p3 = *static_cast<P3*>(pq->globalEditor());
    EXPECT_TRUE(p3.picture()->getImage());
    EXPECT_TRUE(runlog.empty());
    // Read through the cache the global event editors share, so stepping back to the record
    // does not read the file again.
    ThumbnailCache& cache = ThumbnailCache::p3cache();
    ASSERT_GE(cache.size(), 1);
    EXPECT_EQ(String::fromChars(cache.nameAt(0)), String("p.png"));
    p3.returnButton()->doClick();
    // The card was left by "Return" first, so opening the row again loads the picture afresh from
    // the new record. One log line is expected for that one refused load.
    pictureOf("../outside.png");
    openRow(pq->leftList(), 0, pq->viewButton());
    EXPECT_FALSE(p3.picture()->getImage());
    ASSERT_EQ(runlog.size(), 1u);
    EXPECT_NE(runlog[0].find("../outside.png"), std::string::npos) << runlog[0];
    EXPECT_NE(runlog[0].find("leads out of the media folder"), std::string::npos) << runlog[0];
}

}  // namespace

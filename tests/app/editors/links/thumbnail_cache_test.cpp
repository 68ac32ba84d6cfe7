// tests/app/editors/links/thumbnail_cache_test.cpp - the thumbnail cache without widgets: reduction sizes,
// most-recently-used order, bounds and eviction, exact names, caching switched off, and its refusals.
#include "app/editors/links/thumbnail_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/model/media_moves.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"

using namespace stirpola;
using namespace vexomir;

namespace {

namespace fs = std::filesystem;

// Runs a ThumbnailCache against real PNG files in a temporary folder of this process and reads
// back sizes, order, decode counts and log lines as plain text. SetUp points the working folder at
// that folder and sends the run log into `log`; a test then writes pictures into MEDIA and
// requests them by name. The working folder, the caching option, the log sink and the shared
// caches outlive a test. TearDown therefore puts the first three back, and a test that uses a
// shared cache empties it first. The sink holds the fixture's address, so it must be replaced
// before the fixture is gone.
class ThumbnailCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("stirpola-thumbs-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "MEDIA");
        olddir = FrameSettings::userdir();
        FrameSettings::userdir() = String(dir.string());
        FrameSettings::options().cacheallowed = true;
        RunLog::setSink([this](const std::string& l) { log += l + "\n"; });
    }
    void TearDown() override {
        RunLog::setSink({});
        FrameSettings::userdir() = olddir;
        FrameSettings::options().cacheallowed = true;
        fs::remove_all(dir);
    }
    /// A PNG of w x h in MEDIA under the name.
    void picture(const std::string& name, int w, int h) {
        Ref<RasterImage> im = RasterImage::create(w, h);
        // Only the dimensions matter to these tests, so a single pixel is set.
        im->setRGB(0, 0, static_cast<int32_t>(0xFF112233));
        im->writePng(String((dir / "MEDIA" / name).string()));
    }
    static CharArray n(const char* s) { return String(s).toCharArray(); }
    // A null image becomes "none", so a refusal can be compared in the same way as a size.
    static std::string size(const Ref<Image>& im) {
        return im ? std::to_string(im->getWidth()) + "x" + std::to_string(im->getHeight()) : "none";
    }
    std::string order(const ThumbnailCache& c) {
        std::string s;
        // Index 0 is the entry used last, so the text reads from the most to the least recently
        // used.
        for (int i = 0; i < c.size(); i++) s += (i ? " " : "") + String::fromChars(c.nameAt(i)).toUtf8();
        return s;
    }

    fs::path dir;
    String olddir;
    std::string log;
};

TEST_F(ThumbnailCacheTest, LargePicturesAreReducedToTheWidthOfTheirCache) {
    // A picture with a side over 400 is brought to the cache's width and its height follows in
    // proportion. 800x600 becomes 300 wide and 600 * 300 / 800 = 225 high, or 400x300 in the p8
    // cache. Either side can trigger this, and it can enlarge: 100x500 becomes 300x1500. The
    // height is cut to a whole number: 10 * 300 / 401 = 7.48 gives 7. 400x400 is not over the
    // limit and stays as it is.
    struct Case {
        int w, h;
        bool p8;
        const char* expected;
    } cases[] = {
        {800, 600, false, "300x225"}, {800, 600, true, "400x300"},  {300, 600, false, "300x600"},
        {100, 500, false, "300x1500"}, {400, 400, false, "400x400"}, {401, 10, false, "300x7"},
    };
    for (const Case& k : cases) {
        std::string name = std::to_string(k.w) + "x" + std::to_string(k.h) + ".png";
        picture(name, k.w, k.h);
        ThumbnailCache& c = k.p8 ? ThumbnailCache::p8cache() : ThumbnailCache::p3cache();
        // The shared cache may hold entries from an earlier round or test; emptied, it must read
        // the file, and entry 0 is this picture's.
        c.removeAll();
        EXPECT_EQ(size(c.getImage(n(name.c_str()))), k.expected) << name;
        bool small = k.w <= c.maxExtent() && k.h <= c.maxExtent();
        // The small picture still has an entry; only its raster is null.
        EXPECT_EQ(c.rasterAt(0) == nullptr, small) << name << ": a small picture is not kept";
    }
    EXPECT_EQ(ThumbnailCache::p4cache().maximum(), 8);
    EXPECT_EQ(ThumbnailCache::p8cache().maximum(), 16);
    ThumbnailCache own;
    EXPECT_EQ(own.maximum(), 6);
    EXPECT_EQ(own.maxExtent(), 400);
    EXPECT_EQ(own.newExtent(), 300);
    // A small picture is read again at every request; a large one once.
    long before = own.decodes();
    picture("big.png", 900, 900);
    // 400x400.png was written by the table above. Its three requests cost three reads and big.png
    // costs one, which makes the 4 expected below.
    for (int i = 0; i < 3; i++) {
        own.getImage(n("400x400.png"));
        own.getImage(n("big.png"));
    }
    EXPECT_EQ(own.decodes() - before, 4);
}

TEST_F(ThumbnailCacheTest, MostRecentlyUsedFirstAndTheLeastUsedEvicted) {
    // Ten pictures for a cache of eight, with "A" and "a" as two separate files; the folder must
    // therefore be on a file system that tells case apart.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "a"}) picture(std::string(name) + ".png", 800, 600);
    ThumbnailCache c;
    c.setExtents(400, 300);
    c.setMaximum(8);
    for (const char* name : {"A.png", "B.png", "C.png"}) c.getImage(n(name));
    EXPECT_EQ(order(c), "C.png B.png A.png");
    long reads = c.decodes();
    Ref<Image> again = c.getImage(n("A.png"));
    EXPECT_EQ(order(c), "A.png C.png B.png");
    EXPECT_EQ(c.decodes(), reads) << "a hit reads no file";
    EXPECT_EQ(size(again), "300x225");
    // A second reference to A.png's raster, taken before the eviction so that its state can be
    // looked at afterwards.
    Ref<CW> first = c.rasterAt(0);
    for (const char* name : {"B.png", "C.png", "D.png", "E.png", "F.png", "G.png", "H.png", "I.png"}) c.getImage(n(name));
    EXPECT_EQ(c.size(), 8);
    EXPECT_EQ(order(c), "I.png H.png G.png F.png E.png D.png C.png B.png");
    EXPECT_EQ(first->getWidth(), 0) << "the evicted raster drops its pixels";
    EXPECT_EQ(again->getWidth(), 300) << "an image handed out keeps its own";
    c.getImage(n("a.png"));
    EXPECT_EQ(String::fromChars(c.nameAt(0)).toUtf8(), "a.png");
    EXPECT_EQ(c.size(), 8) << "names that differ in case are two entries";
    Ref<CW> kept = c.rasterAt(0);
    // Setting the maximum empties the cache altogether; it does not trim it to the four newest
    // entries. The rasters let go this way lose their pixels as evicted ones do.
    c.setMaximum(4);
    EXPECT_EQ(c.size(), 0);
    EXPECT_EQ(kept->getWidth(), 0);
}

TEST_F(ThumbnailCacheTest, RefusalsGiveNoPictureAndTheirReason) {
    picture("big.png", 900, 700);
    {
        std::ofstream f(dir / "MEDIA" / "notapicture.png");
        f << "this is text";
    }
    fs::create_directories(dir / "MEDIA" / "folder.png");
    fs::create_directories(dir / "OTHER");
    // The name climbs out of MEDIA on purpose. The picture itself is a good one, so its refusal
    // below can rest only on where it lies.
    picture("../OTHER/x.png", 900, 700);
    ThumbnailCache c;
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.png", "missing"},
        {"notapicture.png", ""},
        {"folder.png", "not a file"},
        {"..\\OTHER\\x.png", "leads out"},
        {"../OTHER/x.png", "leads out"},
        {"/etc/passwd", "leads out"},
    };
    for (const Case& k : cases) {
        // Cleared for each case, so a name found in the log comes from this request.
        log.clear();
        EXPECT_EQ(size(c.getImage(n(k.name))), "none") << k.name;
        EXPECT_NE(log.find(k.name), std::string::npos) << log;
        // An empty reason is found in any text, so for notapicture.png only the missing image and
        // the log line are really checked.
        EXPECT_NE(c.lastReason().find(k.reason), std::string::npos) << k.name << ": " << c.lastReason();
    }
    // A missing name still takes a slot, and asks the disk again next time.
    EXPECT_EQ(c.size(), 6);
    // A 900 x 900 picture under a new name would come out 300 x 300. This name already has a slot
    // without a raster, and the full size is expected.
    picture("missing.png", 900, 900);
    EXPECT_EQ(size(c.getImage(n("missing.png"))), "900x900") << "found now, read as it is";
    // A picture 1 pixel wide and very tall cannot be reduced within the platform's limit: it
    // is shown as read and not kept.
    picture("thin.png", 10, 30000);
    log.clear();
    // At 300 wide the height would have to be 30000 * 300 / 10 = 900,000.
    EXPECT_EQ(size(c.getImage(n("thin.png"))), "10x30000");
    EXPECT_NE(log.find("not reduced"), std::string::npos) << log;
    EXPECT_FALSE(c.rasterAt(0));
}

TEST_F(ThumbnailCacheTest, CachingSwitchedOffEmptiesAndReadsFullSize) {
    picture("big.png", 800, 600);
    ThumbnailCache c;
    c.getImage(n("big.png"));
    EXPECT_EQ(c.size(), 1);
    FrameSettings::options().cacheallowed = false;
    // The switch itself clears nothing that this test sees; the next request returns the picture
    // as read and leaves the cache empty.
    EXPECT_EQ(size(c.getImage(n("big.png"))), "800x600");
    EXPECT_EQ(c.size(), 0);
    FrameSettings::options().cacheallowed = true;
    // Taken after the full-size read, so the one further decode is the cache filling itself again.
    long reads = c.decodes();
    EXPECT_EQ(size(c.getImage(n("big.png"))), "300x225");
    EXPECT_EQ(c.decodes(), reads + 1);
    EXPECT_EQ(c.size(), 1);
}

}  // namespace

namespace {

// A save's move of a picture (MediaMoves) is followed by every cache, the editors' own and the
// shared ones: the entry goes under its new name and the picture is not read again; a cache
// gone stops listening.
TEST_F(ThumbnailCacheTest, EveryCacheFollowsASavesMove) {
    fs::create_directories(dir / "MEDIA" / "TEMP");
    picture("TEMP/scan.png", 800, 600);
    picture("other.png", 800, 600);
    ThumbnailCache& shared = ThumbnailCache::p8cache();
    shared.removeAll();
    // Counted once the shared cache has been obtained, so that its listener is already in the
    // number and only `own` adds to it.
    const int listening = MediaMoves::listeners();
    {
        ThumbnailCache own;
        EXPECT_EQ(MediaMoves::listeners(), listening + 1);
        own.getImage(n("other.png"));
        std::string sizes[2];
        int k = 0;
        // Each cache's size is kept for comparison after the move, since the two reduce
        // differently: 300x225 in `own`, 400x300 in the shared one.
        for (ThumbnailCache* c : {&own, &shared}) sizes[k++] = size(c->getImage(n("TEMP/scan.png")));
        // The file is renamed first and the move announced after it, so the new name already
        // exists when the caches hear of it.
        fs::rename(dir / "MEDIA" / "TEMP" / "scan.png", dir / "MEDIA" / "MM000001.png");
        MediaMoves::moved(n("TEMP/scan.png"), n("MM000001.png"));
        EXPECT_EQ(order(own), "MM000001.png other.png");
        EXPECT_EQ(order(shared), "MM000001.png");
        k = 0;
        for (ThumbnailCache* c : {&own, &shared}) {
            long reads = c->decodes();
            EXPECT_EQ(size(c->getImage(n("MM000001.png"))), sizes[k++]);
            EXPECT_EQ(c->decodes(), reads) << "kept under the new name";
        }
        // A move onto a name the cache holds already: one entry of that name is left.
        MediaMoves::moved(n("other.png"), n("MM000001.png"));
        // `own` held both names; the entry moved from other.png and the one already called
        // MM000001.png end as one.
        EXPECT_EQ(order(own), "MM000001.png");
        MediaMoves::moved(n("nothing.png"), n("MM000002.png"));
        EXPECT_EQ(order(own), "MM000001.png") << "a name it does not hold changes nothing";
    }
    // The block has ended, so the destructor of `own` has taken its listener off again.
    EXPECT_EQ(MediaMoves::listeners(), listening);
}

}  // namespace

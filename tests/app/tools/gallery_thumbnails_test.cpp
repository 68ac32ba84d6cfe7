// tests/app/tools/gallery_thumbnails_test.cpp - the gallery's thumbnail cache: the bound in bytes, the least
// recently used going first, extents, replacing and a bound made smaller.
#include "app/tools/gallery_thumbnails.h"

#include <gtest/gtest.h>

using namespace stirpola;
using namespace vexomir;

namespace {

GalleryThumbnails::Entry picture(int ext) {
    GalleryThumbnails::Entry e;
    e.thumb = RasterImage::create(ext, ext);
    e.xext = e.yext = ext;
    return e;
}

TEST(GalleryThumbnailsTest, KeepsWithinItsBoundDroppingTheLeastRecentlyUsed) {
    size_t one = GalleryThumbnails::bytesOf(picture(10));
    EXPECT_EQ(one, 10u * 10u * 4u + GalleryThumbnails::kEntryCost);
    GalleryThumbnails c(3 * one);
    c.put(u"a", picture(10));
    c.put(u"b", picture(10));
    c.put(u"c", picture(10));
    ASSERT_NE(c.find(u"a", 10, 10), nullptr);  // a is now the most recently used
    c.put(u"d", picture(10));
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(c.bytes(), 3 * one);
    EXPECT_EQ(c.find(u"b", 10, 10), nullptr) << "the least recently used went";
    EXPECT_NE(c.find(u"a", 10, 10), nullptr);
    EXPECT_EQ(c.find(u"a", 20, 20), nullptr) << "made at other extents";
    // Replacing an entry counts it once; an entry larger than the bound is not kept.
    c.put(u"a", picture(10));
    EXPECT_EQ(c.bytes(), 3 * one);
    c.put(u"huge", picture(40));
    EXPECT_EQ(c.find(u"huge", 40, 40), nullptr);
    EXPECT_EQ(c.size(), 3u);
    // A failure costs its fixed part and its reason only.
    GalleryThumbnails::Entry failed;
    failed.xext = failed.yext = 10;
    failed.reason = "missing";
    failed.failure = "QV cannot show X: missing";
    EXPECT_EQ(GalleryThumbnails::bytesOf(failed), GalleryThumbnails::kEntryCost + failed.failure.size());
    c.setBound(one + GalleryThumbnails::bytesOf(failed));
    c.put(u"x", failed);
    EXPECT_LE(c.bytes(), c.bound());
    EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(c.find(u"x", 10, 10)->reason, "missing");
    c.clear();
    EXPECT_EQ(c.bytes(), 0u);
    EXPECT_EQ(c.size(), 0u);
}

}  // namespace

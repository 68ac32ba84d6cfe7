// tests/platform/gfx/image_producer_test.cpp - pixel streams: sources, filters, grabbing, tracking.
#include <gtest/gtest.h>

#include "platform/gfx/image_producer.h"

using namespace vexomir;

namespace {

// A w x h image whose pixel (x, y) is 0xFF000000 | x << 8 | y: every pixel names itself.
IntArray numbered(int w, int h) {
    IntArray a(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[y * w + x] = int32_t(0xFF000000u | unsigned(x) << 8 | unsigned(y));
    return a;
}

IntArray grab(const Ref<ImageProducer>& p, int& w, int& h) {
    PixelGrabber g(p, 0, 0, -1, -1, IntArray(), 0, 0);
    EXPECT_TRUE(g.grabPixels());
    w = g.getWidth();
    h = g.getHeight();
    return g.getPixels();
}

struct Invert : RGBImageFilter {
    int32_t filterRGB(int, int, int32_t argb) override { return argb ^ 0x00FFFFFF; }
};

}  // namespace

TEST(ImageProducer, ReplicateScaleTakesTheCentredSourceIndex) {
    // Source index of destination i is (2i*src + src) / (2*dst).
    struct Case {
        int src, dst;
        std::vector<int> cols;
    } cases[] = {
        {4, 2, {1, 3}},           // halving takes the second of each pair, not the first
        {3, 2, {0, 2}},
        {2, 5, {0, 0, 1, 1, 1}},  // growing repeats, the centre rounds down
        {5, 3, {0, 2, 4}},
    };
    for (const Case& c : cases) {
        auto src = make<MemoryImageSource>(c.src, 1, numbered(c.src, 1), 0, c.src);
        int w, h;
        IntArray px = grab(make<FilteredImageSource>(src, make<ReplicateScaleFilter>(c.dst, 1)), w, h);
        ASSERT_EQ(w, c.dst);
        ASSERT_EQ(h, 1);
        for (int i = 0; i < c.dst; ++i) EXPECT_EQ((px[i] >> 8) & 0xFF, c.cols[size_t(i)]) << c.src << "->" << c.dst;
    }
    // A negative height keeps the aspect ratio; rows follow the same rule.
    auto src = make<MemoryImageSource>(6, 4, numbered(6, 4), 0, 6);
    int w, h;
    IntArray px = grab(make<FilteredImageSource>(src, make<ReplicateScaleFilter>(3, -1)), w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px[1 * 3 + 2] & 0xFFFF, (5 << 8) | 3);
}

TEST(ImageProducer, CropAndRgbFiltersChainOverAnOffsetSource) {
    // The source reads from an offset with rows wider than the image.
    IntArray big = numbered(8, 5);
    auto src = make<MemoryImageSource>(6, 5, big, 1, 8);  // pixel (x, y) is big's (x+1, y)
    auto cropped = make<FilteredImageSource>(src, make<CropImageFilter>(2, 1, 3, 10));  // past the bottom edge
    auto inverted = make<FilteredImageSource>(cropped, make<Invert>());
    int w, h;
    IntArray px = grab(inverted, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 10);
    // (0, 0) of the result is source (2, 1) = big (3, 1), inverted.
    EXPECT_EQ(px[0], int32_t((0xFF000000u | 3u << 8 | 1u) ^ 0x00FFFFFFu));
    EXPECT_EQ(px[3 * 3 + 2], int32_t((0xFF000000u | 5u << 8 | 4u) ^ 0x00FFFFFFu));
    EXPECT_EQ(px[4 * 3], 0);  // rows the source never had stay empty

    // An image made from the chain holds the same pixels; a source can be produced again.
    auto img = createImage(inverted);
    ASSERT_EQ(img->getWidth(), 3);
    EXPECT_EQ(img->getRGB(2, 3), px[3 * 3 + 2]);
    EXPECT_EQ(createImage(inverted)->getHeight(), 10);
}

TEST(ImageProducer, ByteSourcesGoThroughTheirModel) {
    struct Grey : ColorModel {
        int32_t getRGB(int32_t p) const override { return int32_t(0xFF000000u | unsigned(p) * 0x010101u); }
    };
    ByteArray b(4);
    b[0] = 0;
    b[1] = 0x40;
    b[2] = int8_t(0x80);
    b[3] = int8_t(0xFF);  // read as 255, not -1
    auto src = make<MemoryImageSource>(2, 2, make<Grey>(), b, 0, 2);
    PixelGrabber g(src, 1, 0, 1, 2, IntArray(), 0, 0);
    ASSERT_TRUE(g.grabPixels());
    EXPECT_EQ(g.getPixels().length(), 2);
    EXPECT_EQ(g.getPixels()[0], int32_t(0xFF404040));
    EXPECT_EQ(g.getPixels()[1], int32_t(0xFFFFFFFF));
    // Through a scale filter the bytes stay bytes until the end.
    auto scaled = createImage(make<FilteredImageSource>(src, make<ReplicateScaleFilter>(4, 4)));
    EXPECT_EQ(scaled->getRGB(3, 3), int32_t(0xFFFFFFFF));
    EXPECT_EQ(scaled->getRGB(0, 3), int32_t(0xFF808080));
}

TEST(ImageProducer, GrabberAndTrackerOnLoadedAndBrokenImages) {
    auto r = RasterImage::create(4, 3);
    r->setRGB(3, 2, int32_t(0xFF123456));
    IntArray into(20);
    PixelGrabber g(r, 2, 1, 2, 2, into, 5, 3);
    ASSERT_TRUE(g.grabPixels());
    EXPECT_TRUE(g.getStatus() & PixelGrabber::ALLBITS);
    EXPECT_EQ(into[5 + 3 + 1], int32_t(0xFF123456));
    EXPECT_EQ(into[5], int32_t(0xFFFFFFFF));

    auto broken = RasterImage::load("/no/such/picture.png");
    PixelGrabber bg(broken, 0, 0, -1, -1, IntArray(), 0, 0);
    EXPECT_FALSE(bg.grabPixels());
    EXPECT_TRUE(bg.getStatus() & PixelGrabber::ABORT);
    EXPECT_EQ(createImage(broken->getSource())->getWidth(), -1);
    PixelGrabber aborted(r, 0, 0, -1, -1, IntArray(), 0, 0);
    aborted.abortGrabbing();
    EXPECT_FALSE(aborted.grabPixels());

    MediaTracker t;
    t.addImage(r, 1);
    t.addImage(broken, 2);
    t.waitForID(1);
    t.waitForAll();
    EXPECT_EQ(t.statusID(1, false), MediaTracker::COMPLETE);
    EXPECT_TRUE(t.isErrorID(2));
    EXPECT_FALSE(t.isErrorID(1));
    EXPECT_TRUE(t.isErrorAny());
    EXPECT_TRUE(t.checkAll());
    t.removeImage(broken);
    EXPECT_FALSE(t.isErrorAny());
    EXPECT_EQ(t.statusID(2, false), 0);
}

// tests/toolkit/controls/CW_FC_raster_test.cpp - raster image fills and readers, fade filter weights.
#include <gtest/gtest.h>

#include "platform/gfx/image_producer.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/controls/CW_raster_image.h"
#include "toolkit/controls/FC_fade_filter.h"

using namespace vexomir;
using toolkit_test::errorText;

namespace {
// A picture whose every pixel tells its place: 0xFF, x, y / 256, y % 256.
Ref<RasterImage> placed(int w, int h) {
    // Columns repeat every 256, so x = 300 has the colour of x = 44. The pixel at (399, 299) is
    // 0xFF8F012B: 399 % 256 = 143, 299 / 256 = 1, 299 % 256 = 43.
    auto img = RasterImage::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->setRGB(x, y,
                        static_cast<int32_t>(0xFF000000u | (x % 256) << 16 | (y / 256) << 8 | (y % 256)));
    return img;
}
}  // namespace

TEST(CW, FillsAtOwnSizeOrRescaledByReplication) {
    auto src = placed(400, 300);
    CW cw;
    EXPECT_TRUE(cw.setData(src));
    ASSERT_EQ(cw.getWidth(), 400);
    EXPECT_EQ(cw.getData()[299 * 400 + 399], src->getRGB(399, 299));

    EXPECT_TRUE(cw.setDataRescaled(src, 40, 30));
    ASSERT_EQ(cw.getData().length(), 1200);
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 40; ++i) {
            // Takes the source pixel at the centre of each target cell. A cell is 10 source pixels
            // wide, so i = 0 reads column 400 / 80 = 5 and i = 39 reads column 31600 / 80 = 395.
            int sx = (2 * i * 400 + 400) / 80, sy = (2 * j * 300 + 300) / 60;
            ASSERT_EQ(cw.getData()[j * 40 + i], src->getRGB(sx, sy)) << i << "," << j;
        }
    EXPECT_NE(cw.getStatus(), 0);
    auto drawn = cw.toRaster();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->getRGB(39, 29), cw.getData()[29 * 40 + 39]) << "drawing a CW draws its raster";
    // CW takes the row first and the column second, the reverse of RasterImage above: both calls
    // read the same pixel.
    EXPECT_EQ(cw.getRGB(29, 39), cw.getData()[29 * 40 + 39]);

    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-3, 5}}) {
        // A zero or negative size is no failure: the call returns true and leaves the image empty.
        EXPECT_TRUE(cw.setDataRescaled(src, w, h));
        EXPECT_EQ(cw.getWidth(), 0);
        EXPECT_EQ(cw.getHeight(), 0);
    }
    EXPECT_TRUE(cw.setData(nullptr));
    // Too large a size, here 400 million pixels, throws instead.
    EXPECT_EQ(errorText([&] { cw.setDataRescaled(src, 20000, 20000); }), "CW image too large: 20000 x 20000");
    EXPECT_TRUE(cw.setData(make<RasterImage>(nullptr))) << "a broken image empties it";
    EXPECT_EQ(cw.getWidth(), 0);
    cw.setData(src);
    cw.flush();
    EXPECT_TRUE(cw.getData().isNull());
    EXPECT_EQ(cw.getGraphics(), nullptr);

    // The top bit is set, so the value is negative as an int; alpha must still come out as 128,
    // without sign extension.
    int32_t p = static_cast<int32_t>(0x80FF4020u);
    EXPECT_EQ(CW::getAlpha(p), 128);
    EXPECT_EQ(CW::getRed(p), 255);
    EXPECT_EQ(CW::getGreen(p), 64);
    EXPECT_EQ(CW::getBlue(p), 32);
}

TEST(FC, FadesEachChannelTowardTheBackgroundKeepingAlpha) {
    struct Case {
        Color bg;
        int weight;
        uint32_t in, out;
    } cases[] = {
        {Color::white, 2, 0xFF000000u, 0xFFAAAAAAu},       // (0 + 2 * 255) / 3 = 170
        {Color::white, 20, 0xFF000000u, 0xFFE5E5E5u},      // weight 9: 2295 / 10 = 229
        {Color(), 0, 0xFF000000u, 0xFF404040u},            // gray, weight 1: (0 + 128) / 2
        {Color::white, 2, 0x00000000u, 0x00AAAAAAu},       // transparent stays transparent
        {Color(10, 20, 30), 3, 0x80FF4020u, 0x80471F1Eu},  // (255 + 30) / 4, (64 + 60) / 4, (32 + 90) / 4
    };
    for (const auto& c : cases) {
        // Each channel becomes (c + weight * bg) / (weight + 1), rounded down, with the weight
        // held within 1 to 9. In the last row, red is 285 / 4 = 71, or 0x47.
        FC fc(c.bg, c.weight);
        EXPECT_EQ(static_cast<uint32_t>(fc.filterRGB(0, 0, static_cast<int32_t>(c.in))), c.out)
            << std::hex << c.in;
    }
    EXPECT_EQ(FC(Color::white, 20).getWeight(), 9);
    EXPECT_EQ(FC().getWeight(), 2);
    // Pixel (0, 0) of the picture is opaque black and the default weight is 2, so the result must
    // match the table's first row.
    auto faded = createImage(make<FilteredImageSource>(placed(4, 4)->getSource(), make<FC>(Color::white)));
    ASSERT_TRUE(faded);
    EXPECT_EQ(static_cast<uint32_t>(faded->getRGB(0, 0)), 0xFFAAAAAAu) << "through a filtered source";
}

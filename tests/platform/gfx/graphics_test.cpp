// tests/platform/gfx/graphics_test.cpp - drawing on offscreen images: shapes, clip, XOR, text, images.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/page_document.h"

using namespace vexomir;

namespace {

// Draws on small offscreen images and reads pixels back to pin down which ones each operation
// touches. A test usually makes a canvas, takes a graphics context from it, draws, then probes
// single pixels with getRGB or scans the whole image with the helpers below. Later tests write
// pictures and a PDF to temporary files, read them back and delete them. Colours are compared as
// signed 32-bit values with alpha in the top byte, then red, green and blue.
constexpr int32_t kWhite = int32_t(0xFFFFFFFF), kBlack = int32_t(0xFF000000);

// The tests rely on a new image being opaque white: they compare untouched pixels with kWhite
// without filling the canvas first.
Ref<RasterImage> canvas(int w = 20, int h = 20) { return RasterImage::create(w, h); }

// Each comparison adds 0 or 1, so the result is the number of pixels that differ from bg, alpha
// included.
int countNot(const Ref<RasterImage>& img, int32_t bg = kWhite) {
    int n = 0;
    for (int y = 0; y < img->getHeight(); ++y)
        for (int x = 0; x < img->getWidth(); ++x) n += img->getRGB(x, y) != bg;
    return n;
}

// The loops run over a's size. A smaller b would make getRGB throw, and extra pixels of a larger b
// would go unnoticed, so compare the sizes first where they may differ.
bool samePixels(const Ref<RasterImage>& a, const Ref<RasterImage>& b) {
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x)
            if (a->getRGB(x, y) != b->getRGB(x, y)) return false;
    return true;
}

std::string tempPath(const char* name) { return testing::TempDir() + name; }

}  // namespace

TEST(Graphics, ShapesCoverTheExpectedPixels) {
    // Each row draws in black on a white canvas. The on points must turn black, the off points
    // must stay white, and the total of changed pixels must fall within the two counts, which
    // catches stray ink the points miss.
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        std::vector<Point> on, off;
        // Equal bounds demand an exact count: the outline of drawRect(2, 2, 4, 3) spans 5 x 4
        // pixels, 20 less the 3 x 2 inside, so 14. Curved shapes get a range, as edge pixels may
        // go either way: a filled circle 10 across has an area of about 78.5 and may cover 66 to
        // 90.
        int minCount, maxCount;
    } cases[] = {
        {"fillRect covers w x h", [](Graphics& g) { g.fillRect(2, 3, 4, 5); }, {{2, 3}, {5, 7}}, {{6, 3}, {2, 8}, {1, 3}}, 20, 20},
        {"drawRect covers w+1 x h+1", [](Graphics& g) { g.drawRect(2, 2, 4, 3); },
         {{2, 2}, {6, 2}, {2, 5}, {6, 5}}, {{3, 3}, {7, 2}, {2, 6}}, 14, 14},
        {"drawLine includes both ends", [](Graphics& g) { g.drawLine(8, 1, 1, 1); }, {{1, 1}, {8, 1}}, {{0, 1}, {9, 1}}, 8, 8},
        {"a point is a line", [](Graphics& g) { g.drawLine(4, 4, 4, 4); }, {{4, 4}}, {{5, 4}}, 1, 1},
        {"diagonal line", [](Graphics& g) { g.drawLine(0, 0, 5, 5); }, {{0, 0}, {3, 3}, {5, 5}}, {{5, 0}, {0, 5}, {6, 6}}, 6, 8},
        {"fillOval", [](Graphics& g) { g.fillOval(0, 0, 10, 10); }, {{5, 5}, {1, 5}}, {{0, 0}, {9, 9}, {10, 5}}, 66, 90},
        {"drawOval reaches x+w", [](Graphics& g) { g.drawOval(0, 0, 10, 10); }, {{0, 5}, {10, 5}, {5, 0}, {5, 10}},
         {{5, 5}, {1, 1}, {11, 5}}, 20, 44},
        {"fillArc upper right quadrant", [](Graphics& g) { g.fillArc(0, 0, 10, 10, 0, 90); }, {{7, 3}}, {{3, 7}, {3, 3}, {7, 7}}, 12, 30},
        {"fillArc negative sweep is lower right", [](Graphics& g) { g.fillArc(0, 0, 10, 10, 0, -90); }, {{7, 7}}, {{7, 2}, {2, 7}}, 12, 30},
        {"fillPolygon triangle", [](Graphics& g) { g.fillPolygon(IntArray{0, 10, 0}, IntArray{0, 0, 10}, 3); },
         {{1, 1}, {8, 1}, {1, 8}}, {{9, 9}, {8, 8}}, 40, 60},
        {"drawPolyline is open", [](Graphics& g) { g.drawPolyline(IntArray{0, 9, 9}, IntArray{0, 0, 9}, 3); },
         {{0, 0}, {9, 0}, {9, 9}}, {{0, 9}, {4, 4}}, 19, 19},
        {"fillRoundRect rounds its corners", [](Graphics& g) { g.fillRoundRect(0, 0, 12, 12, 8, 8); }, {{6, 6}, {0, 6}, {6, 0}},
         {{0, 0}, {11, 11}}, 120, 143},
        {"drawRoundRect", [](Graphics& g) { g.drawRoundRect(0, 0, 12, 12, 6, 6); }, {{6, 0}, {0, 6}, {12, 6}, {6, 12}},
         {{0, 0}, {6, 6}}, 36, 52},
        {"negative sizes draw nothing", [](Graphics& g) { g.fillRect(5, 5, -3, 4); g.drawRect(5, 5, -1, 2); g.fillOval(1, 1, 0, 5); },
         {}, {{5, 5}}, 0, 0},
        {"clip limits drawing", [](Graphics& g) { g.setClip(0, 0, 5, 5); g.fillRect(0, 0, 10, 10); }, {{4, 4}}, {{5, 5}}, 25, 25},
        {"translate moves the origin", [](Graphics& g) { g.translate(3, 3); g.fillRect(0, 0, 2, 2); g.fillRect(-3, -3, 1, 1); },
         {{3, 3}, {4, 4}, {0, 0}}, {{5, 5}}, 5, 5},
        {"sub-context is translated and clipped", [](Graphics& g) {
             // The sub-context has its origin at (4, 4) and a 3 x 3 clip. Its oversized fill
             // starts at (2, 2) on the image but is cut to 4..6 both ways, 9 pixels.
             auto s = g.create(4, 4, 3, 3);
             s->fillRect(-2, -2, 20, 20);
             s->dispose();
             // The parent still draws at its own origin after the sub-context is disposed; this
             // pixel makes the count 10.
             g.fillRect(0, 0, 1, 1);
         }, {{4, 4}, {6, 6}, {0, 0}}, {{3, 3}, {7, 7}}, 10, 10},
        {"clipRect intersects", [](Graphics& g) { g.clipRect(2, 2, 10, 10); g.clipRect(0, 0, 5, 5); g.fillRect(0, 0, 20, 20); },
         {{2, 2}, {4, 4}}, {{1, 1}, {5, 5}}, 9, 9},
        {"disposed context draws nothing", [](Graphics& g) { g.dispose(); g.fillRect(0, 0, 5, 5); }, {}, {{0, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new canvas and context for each case, since some cases leave a clip, a translation or
        // a disposed context behind.
        auto img = canvas();
        auto g = img->getGraphics();
        g->setColor(Color::black);
        c.draw(*g);
        for (Point p : c.on) EXPECT_EQ(img->getRGB(p.x, p.y), kBlack) << p.x << "," << p.y;
        for (Point p : c.off) EXPECT_EQ(img->getRGB(p.x, p.y), kWhite) << p.x << "," << p.y;
        int n = countNot(img);
        EXPECT_GE(n, c.minCount);
        EXPECT_LE(n, c.maxCount);
    }
}

TEST(Graphics, ClipBoundsFollowTranslationAndSubContexts) {
    auto img = canvas(100, 50);
    auto g = img->getGraphics();
    EXPECT_EQ(g->getClipBounds(), (Rectangle{0, 0, 100, 50}));
    g->translate(10, 5);
    // Bounds are reported in the context's own coordinates, so moving the origin by (10, 5) shifts
    // the unchanged clip to (-10, -5).
    EXPECT_EQ(g->getClipBounds(), (Rectangle{-10, -5, 100, 50}));
    g->clipRect(0, 0, 30, 20);
    EXPECT_EQ(g->getClipBounds(), (Rectangle{0, 0, 30, 20}));
    auto s = g->create(5, 5, 100, 100);
    // The parent's clip is 30 x 20 from its origin. A child starting at (5, 5) keeps what is left
    // of it, 25 x 15, although 100 x 100 was asked for.
    EXPECT_EQ(s->getClipBounds(), (Rectangle{0, 0, 25, 15}));
    s->setClip(50, 50, 5, 5);  // replaces the clip, even outside the parent's
    EXPECT_EQ(s->getClipBounds(), (Rectangle{50, 50, 5, 5}));
    EXPECT_EQ(g->getClipBounds(), (Rectangle{0, 0, 30, 20}));
    // Shares no pixel with the current clip, so the intersection is empty.
    g->clipRect(100, 100, 5, 5);
    EXPECT_TRUE(g->getClipBounds().isEmpty());
    // Colour and font set on the child must not reach the parent, which still has its defaults.
    s->setColor(Color::red);
    s->setFont(Font("Serif", Font::BOLD, 20));
    EXPECT_EQ(g->getColor(), Color::black);
    EXPECT_EQ(g->getFont(), Font("Dialog", Font::PLAIN, 12));
}

TEST(Graphics, XorModeFlipsPixelsAndBack) {
    auto img = canvas();
    auto g = img->getGraphics();
    g->setColor(Color::red);
    g->fillRect(0, 0, 10, 20);
    g->setColor(Color::black);
    g->setXORMode(Color::white);
    EXPECT_TRUE(g->isXORMode());
    // In this mode the result is old ^ colour ^ XOR colour. With black and white that is old ^
    // FFFFFF, so red FF0000 becomes 00FFFF. The outline runs from 5 to 14, and both probes are
    // corners: a corner drawn once for each side would flip back and fail.
    g->drawRect(5, 5, 9, 9);
    EXPECT_EQ(img->getRGB(5, 5), int32_t(0xFF00FFFF));  // red flipped to cyan
    EXPECT_EQ(img->getRGB(14, 14), kBlack);             // white flipped to black
    EXPECT_EQ(img->getRGB(7, 7), int32_t(0xFFFF0000));  // inside untouched
    // Drawing the same outline again undoes it, since applying the same XOR twice gives the old
    // value.
    g->drawRect(5, 5, 9, 9);
    EXPECT_EQ(img->getRGB(5, 5), int32_t(0xFFFF0000));
    EXPECT_EQ(img->getRGB(14, 14), kWhite);
    g->setPaintMode();
    // This pixel was red; plain painting overwrites it with black, where XOR would have given
    // cyan.
    g->fillRect(0, 0, 1, 1);
    EXPECT_EQ(img->getRGB(0, 0), kBlack);
}

TEST(Graphics, ClearRectUsesTheBackground) {
    auto img = canvas();
    auto g = img->getGraphics();
    g->fillRect(0, 0, 20, 20);
    g->setXORMode(Color::red);
    // Clearing writes the background colour itself even in XOR mode, and the background is white
    // until it is set.
    g->clearRect(2, 2, 3, 3);
    EXPECT_EQ(img->getRGB(2, 2), kWhite);
    g->setBackground(Color::blue);
    g->clearRect(10, 10, 1, 1);
    EXPECT_EQ(img->getRGB(10, 10), int32_t(0xFF0000FF));
    // Everything was painted black first, so what differs is the 3 x 3 white square plus the one
    // blue pixel.
    EXPECT_EQ(countNot(img, kBlack), 10);
}

TEST(Graphics, TextIsDrawnAtTheMetricsAdvances) {
    for (const char* name : {"Dialog", "Serif", "Monospaced"}) {
        Font f(name, Font::PLAIN, 15);
        FontMetrics fm(f);
        // Spaced so that no two glyphs overlap: where they do, grey edges add up differently.
        String text("H a w k i n s ,  W m . 1 8");
        // The same text is drawn in one call and then one character at a time, both from x = 3 on
        // baseline 20; the two images must match pixel for pixel.
        auto whole = canvas(300, 30), pieces = canvas(300, 30);
        auto g1 = whole->getGraphics();
        g1->setFont(f);
        g1->drawString(text, 3, 20);
        auto g2 = pieces->getGraphics();
        g2->setFont(f);
        int x = 3;
        CharArray chars = text.toCharArray();
        for (int i = 0; i < chars.length(); ++i) {
            g2->drawChars(chars, i, 1, x, 20);
            // Moves the pen by the measured advance. If drawString placed glyphs by other widths,
            // such as unrounded ones, the images would drift apart.
            x += fm.charWidth(chars[i]);
        }
        EXPECT_EQ(x - 3, fm.stringWidth(text));
        // Two blank images would also compare as equal, so make sure that something was drawn.
        EXPECT_GT(countNot(whole), 30) << name;
        EXPECT_TRUE(samePixels(whole, pieces)) << name;
        // Nothing lies left of the pen start or past the measured width plus the last glyph's overhang.
        for (int y = 0; y < 30; ++y) {
            EXPECT_EQ(whole->getRGB(0, y), kWhite);
            // Allows the last glyph to reach up to 2 pixels past the measured width.
            for (int xx = 3 + fm.stringWidth(text) + 2; xx < 300; ++xx) ASSERT_EQ(whole->getRGB(xx, y), kWhite);
        }
        // Ink sits above the baseline by at most the ascent and below it by at most the descent.
        for (int y = 0; y < 30; ++y)
            if (y < 20 - fm.getAscent() || y > 20 + fm.getDescent()) {
                for (int xx = 0; xx < 300; ++xx) ASSERT_EQ(whole->getRGB(xx, y), kWhite) << name << " row " << y;
            }
    }
    auto img = canvas();
    auto g = img->getGraphics();
    // Offset 1 plus length 2 runs past the two characters.
    EXPECT_THROW(g->drawChars(String("ab").toCharArray(), 1, 2, 0, 10), IndexError);
    // A default String is null, not empty, and is refused.
    EXPECT_THROW(g->drawString(String(), 0, 10), NullError);
}

TEST(Graphics, ImagesAtSizeScaledAndFromASourceRectangle) {
    // Rows run top to bottom: red and green, then blue and black. The last two arguments of
    // fromPixels below are the start offset and the row stride.
    IntArray px{int32_t(0xFFFF0000), int32_t(0xFF00FF00), int32_t(0xFF0000FF), int32_t(0xFF000000)};
    auto src = RasterImage::fromPixels(2, 2, px, 0, 2);
    auto img = canvas();
    auto g = img->getGraphics();
    EXPECT_TRUE(g->drawImage(src, 1, 1));
    EXPECT_EQ(img->getRGB(1, 1), px[0]);
    EXPECT_EQ(img->getRGB(2, 2), px[3]);
    EXPECT_EQ(img->getRGB(3, 3), kWhite);
    // Scaled 4x: each source pixel fills a 4x4 block; the block centres are exact.
    EXPECT_TRUE(g->drawImage(src, 10, 10, 8, 8));
    // The 8 x 8 target splits at 14: blocks cover 10..13 and 14..17 each way, so 11 and 16 lie
    // inside them and 18 is the first pixel outside.
    EXPECT_EQ(img->getRGB(11, 11), px[0]);
    EXPECT_EQ(img->getRGB(16, 11), px[1]);
    EXPECT_EQ(img->getRGB(11, 16), px[2]);
    EXPECT_EQ(img->getRGB(16, 16), px[3]);
    EXPECT_EQ(img->getRGB(18, 18), kWhite);
    // The right column of the source, mirrored into a 2x2 square at (5, 5).
    EXPECT_TRUE(g->drawImage(src, 5, 5, 7, 7, 2, 0, 1, 2));
    // The corners are exclusive ends, and source x running from 2 to 1 asks for the mirroring. The
    // region is one pixel wide, so green fills row 5 and black fills row 6.
    EXPECT_EQ(img->getRGB(5, 5), px[1]);
    EXPECT_EQ(img->getRGB(6, 6), px[3]);
    // A broken image is not drawn.
    auto broken = RasterImage::load("/nonexistent/picture.png");
    // A failed load still gives an image object, with -1 as its width; drawing it, or a null
    // image, returns false instead of throwing.
    EXPECT_EQ(broken->getWidth(), -1);
    EXPECT_FALSE(g->drawImage(broken, 0, 0));
    EXPECT_FALSE(g->drawImage(nullptr, 0, 0));
    // Transparent pixels show the background colour given.
    auto clear = RasterImage::fromPixels(1, 1, IntArray{0}, 0, 1);
    g->drawImage(clear, 0, 19, Color::red);
    EXPECT_EQ(img->getRGB(0, 19), int32_t(0xFFFF0000));
}

TEST(RasterImage, PngWrittenAndReadBack) {
    auto img = canvas(7, 5);
    auto g = img->getGraphics();
    g->setColor(Color(10, 200, 30));
    g->fillRect(1, 1, 3, 2);
    // A half-transparent pixel set directly, to check that alpha survives the file.
    img->setRGB(6, 4, int32_t(0x80FF0000));
    std::string path = tempPath("graphics_test_snapshot.png");
    img->writePng(path);
    auto back = RasterImage::read(path);
    // Stops here on a wrong size, because samePixels walks the second image by the size of the
    // first.
    ASSERT_EQ(back->getWidth(), 7);
    ASSERT_EQ(back->getHeight(), 5);
    EXPECT_TRUE(samePixels(img, back));
    // 10, 200 and 30 are 0A, C8 and 1E in hex.
    EXPECT_EQ(back->getRGB(2, 2), int32_t(0xFF0AC81E));
    // The shift binds tighter than the mask. The value is negative as a signed int, so the shift
    // fills with ones and the mask is needed to leave just 0x80.
    EXPECT_EQ(back->getRGB(6, 4) >> 24 & 0xFF, 0x80);
    std::remove(path.c_str());
    EXPECT_THROW(img->writePng("/nonexistent/dir/x.png"), IOError);
    // The image is 7 wide, so the last valid x is 6.
    EXPECT_THROW(img->getRGB(7, 0), IndexError);
    EXPECT_THROW(RasterImage::create(0, 5), ArgumentError);
}

TEST(RasterImage, ReadsBmpAndGifAndRejectsBadFiles) {
    // A 2x1 24-bit BMP: blue then red (rows bottom-up, BGR, padded to 4 bytes).
    const unsigned char bmp[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
        0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
        255, 0, 0, 0, 0, 255, 0, 0,                                  // pixels
    };
    std::string path = tempPath("graphics_test.bmp");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // read below.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    auto img = RasterImage::read(path);
    ASSERT_EQ(img->getWidth(), 2);
    EXPECT_EQ(img->getRGB(0, 0), int32_t(0xFF0000FF));
    EXPECT_EQ(img->getRGB(1, 0), int32_t(0xFFFF0000));
    // A 1x1 GIF whose one pixel is colour 0 of a red-and-black table.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                                 ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    std::string gifPath = tempPath("graphics_test.gif");
    std::ofstream(gifPath, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    auto g = RasterImage::read(gifPath);
    ASSERT_EQ(g->getWidth(), 1);
    EXPECT_EQ(g->getRGB(0, 0), int32_t(0xFFFF0000));
    std::remove(gifPath.c_str());
    // Replaces the BMP's contents under the same name. For the same bad file read throws, while
    // load returns an image marked as broken.
    std::ofstream(path, std::ios::binary) << "not a picture at all";
    EXPECT_THROW(RasterImage::read(path), IOError);
    EXPECT_TRUE(RasterImage::load(path)->isBroken());
    std::remove(path.c_str());
    // A missing file has its own error type, distinct from the IOError expected for unreadable
    // contents.
    EXPECT_THROW(RasterImage::read(tempPath("no_such_picture.gif")), FileNotFoundError);
}

TEST(RasterImage, ScaledInstances) {
    IntArray px{int32_t(0xFFFF0000), int32_t(0xFF0000FF)};
    auto src = RasterImage::fromPixels(2, 1, px, 0, 2);
    // A height of -1 keeps the proportions: a 2 x 1 source at width 4 becomes 4 x 2. Replicating
    // repeats each source pixel, so columns 0 and 1 are red and columns 2 and 3 are blue.
    auto rep = src->getScaledInstance(4, -1, Image::SCALE_REPLICATE)->toRaster();
    ASSERT_EQ(rep->getWidth(), 4);
    ASSERT_EQ(rep->getHeight(), 2);
    EXPECT_EQ(rep->getRGB(0, 0), px[0]);
    EXPECT_EQ(rep->getRGB(1, 1), px[0]);
    EXPECT_EQ(rep->getRGB(2, 0), px[1]);
    EXPECT_EQ(rep->getRGB(3, 1), px[1]);
    auto smooth = src->getScaledInstance(1, 1, Image::SCALE_SMOOTH)->toRaster();
    int32_t c = smooth->getRGB(0, 0);
    // An even mix would give about 127 in both channels; the low limit of 60 leaves room for the
    // filter's weighting but fails if just one source pixel is taken.
    EXPECT_GT((c >> 16) & 0xFF, 60);  // an average of red and blue
    EXPECT_GT(c & 0xFF, 60);
    // Scaling a broken image gives null, not another broken image.
    EXPECT_EQ(RasterImage::load("/nonexistent.png")->getScaledInstance(5, 5, 0), nullptr);
}

TEST(PageDocument, PagesEndOnDisposeAndTheFileIsFinished) {
    std::string path = tempPath("graphics_test_pages.pdf");
    {
        // 2550 x 3300 units at 300 per inch is 8.5 x 11 inches. The enclosing block destroys the
        // document before the file is read back.
        PageDocument doc(path, PageDocument::Kind::PDF, 2550, 3300, 300);  // letter at 300 units per inch
        auto g = doc.newPage();
        EXPECT_TRUE(g->isPrintGraphics());
        EXPECT_EQ(g->getClipBounds(), (Rectangle{0, 0, 2550, 3300}));
        g->setFont(Font("Serif", Font::PLAIN, 48));
        g->drawString("Parish register, 1842", 300, 300);
        g->drawRect(100, 100, 2350, 3100);
        g->setXORMode(Color::red);  // does nothing on paper
        g->fillRect(0, 0, 10, 10);
        auto sub = g->create();
        sub->dispose();  // a copy does not end the page
        g->drawLine(0, 0, 100, 100);
        // Disposing the context that newPage returned ends the first page.
        g->dispose();
        doc.newPage()->drawString("2", 1200, 3000);  // ended by close
        EXPECT_EQ(doc.getPageCount(), 2);
        doc.close();
        // A closed document takes no more pages.
        EXPECT_THROW(doc.newPage(), StateError);
    }
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(data.substr(0, 5), "%PDF-");
    size_t pages = 0;
    // The page tree's own "/Type /Pages" entry begins with the same text, so a match counts only
    // when its 12 characters differ from that. The search moves on by one character after each
    // match.
    for (size_t at = data.find("/Type /Page"); at != std::string::npos; at = data.find("/Type /Page", at + 1))
        pages += data.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 2u);
    std::remove(path.c_str());
    // A path that can't be opened fails in the constructor, before any page is asked for.
    EXPECT_THROW(PageDocument("/nonexistent/dir/x.pdf", PageDocument::Kind::PDF, 100, 100, 72), IOError);
}

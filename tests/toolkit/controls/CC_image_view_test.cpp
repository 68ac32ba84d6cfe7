// tests/toolkit/controls/CC_image_view_test.cpp - image view placement, loading, refusals and the XOR
// highlight.
#include "toolkit/controls/CC_image_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/harness/widget_harness.h"

using namespace harness;

namespace {
// Owns a scratch folder for the length of a test. The destructor removes it with everything in it,
// so the files are gone even when an ASSERT returns early.
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp overwrites the trailing X's in place, so the template has to be a writable
        // array; path then takes a copy that outlives it.
        char d[] = "/tmp/cc_view_XXXXXX";
        path = mkdtemp(d);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};
// Colours arrive as unsigned ARGB because an opaque one such as 0xFF336699 does not fit a signed
// 32-bit literal; the cast hands setRGB the same bits.
Ref<RasterImage> solid(int w, int h, uint32_t argb) {
    auto img = RasterImage::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img->setRGB(x, y, static_cast<int32_t>(argb));
    return img;
}
}  // namespace

TEST(CC, PlacementScalingAndFitting) {
    CC cc;
    cc.setImage(Ref<Image>(solid(200, 100, 0xFF336699u)));
    cc.setBounds(0, 0, 600, 400);
    cc.setScaleFactor(1.5f);
    // 200 x 100 at 1.5 is 300 x 150, centred in 600 x 400: x = (600 - 300) / 2 = 150, y = (400 -
    // 150) / 2 = 125.
    EXPECT_EQ(cc.pictureRect(), (Rectangle{150, 125, 300, 150}));
    cc.setScaleFactor(1.0f);
    cc.setScaleToFit(true);
    cc.setBounds(0, 0, 300, 300);
    // The width allows 300 / 200 = 1.5 and the height 300 / 100 = 3.0. The smaller keeps the whole
    // picture in view and leaves 75 pixels above and below.
    EXPECT_EQ(cc.pictureRect(), (Rectangle{0, 75, 300, 150})) << "f = min(1.5, 3.0)";
    cc.setScaleToFit(false);
    // At scale 1 this view leaves 200 spare pixels each way. A side alignment also puts the
    // picture at 0 on the other axis, while 7 splits the spare space to give (100, 100).
    cc.setBounds(0, 0, 400, 300);
    struct Case {
        int align;
        Rectangle at;
    } cases[] = {{AA::RIGHT, {200, 0, 200, 100}},
                 {AA::BOTTOM, {0, 200, 200, 100}},
                 {AA::TOP, {0, 0, 200, 100}},
                 {AA::LEFT, {0, 0, 200, 100}},
                 {7, {100, 100, 200, 100}}};
    for (const auto& c : cases) {
        cc.setAlignment(c.align);
        EXPECT_EQ(cc.pictureRect(), c.at) << c.align;
    }
    // Fitting divides the view by the scaled size, which is zero here, so only a width that is not
    // negative is asked for.
    cc.setScaleFactor(0.0f);
    cc.setScaleToFit(true);
    Rectangle zero = cc.pictureRect();
    EXPECT_GE(zero.width, 0) << "a zero scaled size fits without undefined conversions";
    cc.setHighlightStyle(0);
    EXPECT_EQ(cc.getHighlightStyle(), CC::RECTANGLE);
    // With no highlight begun, the first end point also serves as the start. The next one keeps
    // its sign: 4 - 10 = -6 wide, 30 - 10 = 20 high.
    cc.setHighlightEnd(10, 10);
    EXPECT_EQ(cc.getPendingHighlight(), (Rectangle{10, 10, 0, 0}));
    cc.setHighlightEnd(4, 30);
    EXPECT_EQ(cc.getPendingHighlight(), (Rectangle{10, 10, -6, 20}));
    cc.setBounds(0, 0, 30, 30);
    EXPECT_EQ(cc.getUnitIncrement(AA::HORIZONTAL, AA::AWAYFROMHOME), 1);
}

TEST(CC, LoadsByNameAndRefusesWhatItCannotShow) {
    TempDir dir;
    std::string png = dir.path + "/p.png";
    solid(20, 10, 0xFF00FF00u)->writePng(String(png));
    for (int type : {CC::BUILTIN, CC::JIMI2}) {
        CC cc(type);
        cc.setImage(String(png));
        ASSERT_TRUE(cc.getImage()) << type;
        EXPECT_EQ(cc.getImage()->getWidth(), 20);
        EXPECT_TRUE(cc.getLoadError().isNull());
        EXPECT_EQ(String::fromChars(cc.getImageName()), String(png));
    }
    CC cc(CC::JIMI2);
    cc.setImage(String(dir.path));
    EXPECT_FALSE(cc.getImage()) << "a folder";
    cc.setImage(String(dir.path + "/missing.png"));
    EXPECT_FALSE(cc.getImage());
    EXPECT_TRUE(cc.getLoadError().isNull()) << "refused by name, nothing loaded";

    std::string junk = dir.path + "/junk.jpg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // view reads it.
    std::ofstream(junk) << "not a picture at all";
    // Unlike the folder and the missing name, this file exists under a picture's name, so loading
    // is tried and its failure is recorded with the path.
    cc.setImage(String(junk));
    EXPECT_FALSE(cc.getImage());
    EXPECT_EQ(cc.getLoadError(), String("CC Image Load Error: 4 " + junk));

    // A header that declares 20 000 x 20 000 pixels is refused before anything is decoded.
    std::string huge = dir.path + "/huge.png";
    {
        // The file stops after the header, with no pixel data, so a refusal that names the size
        // can only come from the declared dimensions.
        std::ofstream f(huge, std::ios::binary);
        const unsigned char head[] = {0x89, 'P', 'N', 'G',  13,   10, 26, 10,   0,    0, 0, 13, 'I', 'H', 'D',
                                      'R',  0,   0,   0x4E, 0x20, 0,  0,  0x4E, 0x20, 8, 6, 0,  0,   0};
        f.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    cc.setImage(String(huge));
    EXPECT_FALSE(cc.getImage());
    EXPECT_EQ(cc.getLoadError(), String("CC Image Load Error: 4 " + huge));
    // The view gives the same error text for junk and for an oversized picture; reading directly
    // shows which refusal it was.
    try {
        RasterImage::read(String(huge));
        ADD_FAILURE() << "no refusal";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("picture too large (20000 x 20000 pixels)"), std::string::npos)
            << e.what();
    }
}

TEST(CC, TextWithoutPictureAndXorHighlightByMouse) {
    WidgetHarness h(320, 200);
    auto cc = h.place(make<CC>(), 10, 10, 200, 100);
    cc->setText(String("No picture"));
    cc->repaintDirect();
    int ink = 0;
    for (int x = 0; x < 200; ++x) ink += h.pixel(x, 50) != h.pixel(2, 2);
    EXPECT_GT(ink, 10) << "the text shows across the middle";

    cc->setImage(Ref<Image>(solid(200, 100, 0xFF808080u)));
    cc->repaintDirect();
    // The plain grey is kept as the reference for each later check of what the highlight painted
    // or left alone.
    int before = h.pixel(20, 20);
    h.press(20, 20);
    h.drag(60, 50);
    h.release(60, 50);
    EXPECT_EQ(cc->getPendingHighlight().x, -1) << "a new view ignores the mouse";
    cc->setIgnoreMouse(false);
    h.press(20, 20);
    h.drag(60, 50);
    h.release(60, 50);
    EXPECT_EQ(cc->getPendingHighlight(), (Rectangle{20, 20, 40, 30}));
    EXPECT_NE(h.pixel(20, 20), before) << "the outline is drawn in exclusive-or";
    EXPECT_EQ(h.pixel(40, 35), before) << "inside stays";
    // Painting the same outline again over what is shown removes it.
    {
        // XOR painting undoes itself when the same shape, colour and XOR colour are applied twice,
        // so the corner must return to the grey. The snapshot is addressed from the window's
        // origin, hence the shift by the view's own.
        auto shot = h.snapshot();
        Ref<Graphics> g = shot->getGraphics();
        Point o = h.origin(cc.get());
        g->translate(o.x, o.y);
        g->setColor(cc->getForeground());
        g->setXORMode(Color::red);
        g->drawRect(20, 20, 40, 30);
        Point at = h.origin(cc.get());
        EXPECT_EQ(shot->getRGB(at.x + 20, at.y + 20) & 0xFFFFFF, before);
    }
    // (60, 60) lies off the earlier outline, which ended at (60, 50), so an unchanged pixel there
    // shows that the negative size painted nothing.
    h.press(60, 60);
    h.drag(20, 20);
    h.release(20, 20);
    EXPECT_EQ(cc->getPendingHighlight(), (Rectangle{60, 60, -40, -40}));
    EXPECT_EQ(h.pixel(60, 60), before) << "a highlight dragged up and left draws nothing";
    cc->cancelPendingHighlight();
    EXPECT_EQ(cc->getPendingHighlight().x, -1);
}

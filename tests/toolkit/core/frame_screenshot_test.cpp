// tests/toolkit/core/frame_screenshot_test.cpp - a themed frame with a split pane and bordered panels, compared with its reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx/image.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/EK_split_pane.h"
#include "toolkit/core/line_layout.h"

using namespace vexomir;

namespace {
// Pixels whose channels differ by more than 48 from the reference; anti-aliased text edges may
// vary a little between font builds.
int differing(const Ref<RasterImage>& a, const Ref<RasterImage>& b) {
    int n = 0;
    for (int y = 0; y < a->getHeight(); ++y) {
        for (int x = 0; x < a->getWidth(); ++x) {
            int p = a->getRGB(x, y), q = b->getRGB(x, y);
            for (int s = 0; s < 24; s += 8)
                if (std::abs(((p >> s) & 255) - ((q >> s) & 255)) > 48) {
                    ++n;
                    break;
                }
        }
    }
    return n;
}
}  // namespace

TEST(FrameScreenshot, SplitPaneWithBorderedPanelsMatchesTheReference) {
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    auto frame = make<AC>(String("Screenshot"));
    AB* ab = frame->getRootPane();
    ab->setIH(AH::createNewInstance());
    auto top = make<CA>(make<LD>(4));
    top->setBorder("Names");
    auto a = make<CA>(), b = make<CA>();
    a->setBorder(AA::STANDARD);
    b->setBorder(String(), AA::STANDARD, 2, 2, 2, 2, 2);
    top->add(a, "G");
    top->add(b, "G");
    auto bottom = make<CA>();
    bottom->setBorder(String(), AA::STANDARD, 1, 0, 0, 0, 0);
    bottom->setBorderModifier(AA::SIDES);
    auto split = make<EK>(LH::HORIZONTAL_DIVIDER, top, bottom);
    ab->getContentPane()->setLayoutManager(make<LE>(0));
    ab->getContentPane()->add(split, "G");
    ab->trees();
    split->setDividerPosition(80);
    frame->setBounds(0, 0, 200, 150);
    frame->show();
    q.dispatchPending();
    auto shot = frame->getSurfaceImage();

    std::string ref = std::string(STIRPOLA_TEST_DATA) + "/toolkit/frame_split.png";
    if (std::getenv("STIRPOLA_UPDATE_PICTURES")) shot->writePng(String(ref));
    ASSERT_TRUE(std::filesystem::exists(ref)) << "reference picture missing: " << ref;
    auto want = RasterImage::read(String(ref));
    ASSERT_EQ(want->getWidth(), shot->getWidth());
    ASSERT_EQ(want->getHeight(), shot->getHeight());
    EXPECT_LE(differing(shot, want), 200 * 150 / 100) << "more than 1% of the pixels differ";
    // The structure itself, independent of the picture: border lines and the divider band.
    Ref<IH> ih = ab->getIH();
    int line = ih->getSecondary1().getRGB() & 0xFFFFFF;
    EXPECT_EQ(shot->getRGB(0, 100) & 0xFFFFFF, line) << "the bottom panel's left side line";
    EXPECT_EQ(shot->getRGB(199, 100) & 0xFFFFFF, line);
    EXPECT_EQ(split->getDividerPosition(), 80);
    EXPECT_EQ(bottom->getY(), 92);
    frame->dispose();
    q.dispatchPending();
}

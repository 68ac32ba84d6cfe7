// tests/toolkit/core/frame_screenshot_test.cpp - a themed frame with a tab panel, a split pane and bordered panels, compared with its reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx/image.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/EK_split_pane.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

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

TEST(FrameScreenshot, TabPanelSplitPaneAndBorderedPanelsMatchTheReference) {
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
    // The split pane is the first of three pages of a tab panel that fills the frame.
    auto tabs = make<CH>();
    auto family = make<CA>(), notes = make<CA>();
    family->setBorder("Family");
    tabs->addTab(String("Person"), split, u'P');
    tabs->addTab(String("Family"), family, u'F');
    tabs->addTab(String("Notes"), notes, u'N');
    ab->getContentPane()->setLayoutManager(make<LE>(0));
    ab->getContentPane()->add(tabs, "G");
    ab->trees();
    tabs->setSelectedIndex(0);
    split->setDividerPosition(60);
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

    // The structure itself, independent of the picture: the page below the tab row, the
    // bottom panel's side lines at the page's edges, and only the selected page shown.
    Ref<IH> ih = ab->getIH();
    int line = ih->getSecondary1().getRGB() & 0xFFFFFF;
    Rectangle page;
    ASSERT_TRUE(split->getRectInRootPane(page));
    Insets in = tabs->getInsets();
    EXPECT_EQ(page.y, in.top);
    EXPECT_GE(in.top, tabs->getTabHeight());
    EXPECT_EQ(page.height, 150 - in.top - in.bottom);
    Rectangle low;
    ASSERT_TRUE(bottom->getRectInRootPane(low));
    EXPECT_EQ(split->getDividerPosition(), 60);
    EXPECT_EQ(low.y, page.y + 72);
    EXPECT_EQ(shot->getRGB(low.x, low.y + 20) & 0xFFFFFF, line) << "the bottom panel's left side line";
    EXPECT_EQ(shot->getRGB(low.x + low.width - 1, low.y + 20) & 0xFFFFFF, line);
    EXPECT_TRUE(split->isVisible());
    EXPECT_FALSE(family->isVisible());
    EXPECT_FALSE(notes->isVisible());
    EXPECT_EQ(tabs->getTabCount(), 3);
    frame->dispose();
    q.dispatchPending();
}

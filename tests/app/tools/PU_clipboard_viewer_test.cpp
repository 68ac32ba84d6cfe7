// tests/app/tools/PU_clipboard_viewer_test.cpp - the clipboard viewer: modes, clear, hide, the close control.
#include "app/tools/PU_clipboard_viewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "tests/app/tools/tool_fixture.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/util/FB_static_services.h"

using namespace stirpola;
using namespace vexomir;

namespace {

using tooltest::idle;

class PUTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameSettings::options() = FrameOptions();
        harness_ = std::make_unique<harness::WidgetHarness>();  // default theme, steady state
        FB::setClipboardContents(String("from before\nsecond"));
        pu = make<PU>(1);
    }
    void TearDown() override {
        pu->dispose();
        harness_.reset();
        FrameSettings::options() = FrameOptions();
    }
    std::unique_ptr<harness::WidgetHarness> harness_;
    std::string shown() const { return pu->getUserClipboardText().toUtf8(); }
    Ref<PU> pu;
};

TEST_F(PUTest, BuiltWithTheClipboardInReplaceMode) {
    EXPECT_EQ(pu->getTitle().toUtf8(), "Stirpola Window 1  Clipboard Viewer");
    EXPECT_EQ(shown(), "from before\nsecond\n");
    EXPECT_EQ(pu->getMode(), PU::REPLACE);
    EXPECT_EQ(pu->modeField()->getText().toUtf8(), "REPLACE MODE");
    EXPECT_TRUE(pu->replaceItem()->isSelected());
    EXPECT_FALSE(pu->editor()->isEnabled()) << "the user cannot type into it";
    pu->setDefaultSize();
    EXPECT_EQ(pu->getWidth(), FrameMetrics::screenWidth * 4 / 10);
    EXPECT_EQ(pu->getHeight(), FrameMetrics::screenHeight / 3);
}

TEST_F(PUTest, AppendAndReplaceReachTheSystemClipboard) {
    pu->appendItem()->setSelected(true);  // what choosing "Append" does
    EXPECT_EQ(pu->getMode(), PU::APPEND);
    EXPECT_EQ(pu->modeField()->getText().toUtf8(), "APPEND MODE");
    pu->setUserClipboardText(String("third"));
    EXPECT_EQ(shown(), "from before\nsecond\nthird\n");
    EXPECT_EQ(FB::getClipboardContents().toUtf8(), "from before\nsecond\nthird\n")
        << "the whole accumulated text, each line ended";
    pu->replaceItem()->setSelected(true);
    pu->setUserClipboardText(String("only this"));
    EXPECT_EQ(shown(), "only this\n");
    EXPECT_EQ(FB::getClipboardContents().toUtf8(), "only this");
    // Any mode but 1 replaces; it reads back as set (the settings store it as "0").
    pu->setMode(0);
    EXPECT_EQ(pu->modeField()->getText().toUtf8(), "REPLACE MODE");
    EXPECT_EQ(pu->getMode(), 0);
    // The mode set from outside leaves the radio items alone.
    pu->setMode(1);
    EXPECT_TRUE(pu->replaceItem()->isSelected());
    EXPECT_EQ(pu->modeField()->getText().toUtf8(), "APPEND MODE");
}

TEST_F(PUTest, ClearHideAndTheCloseControl) {
    FrameSettings::options().clipboard = true;
    pu->showLater();
    idle();
    ASSERT_TRUE(pu->isVisible());
    pu->postEvent(make<WindowEvent>(pu.get(), WindowEvent::WINDOW_CLOSING));
    idle();
    EXPECT_TRUE(pu->isVisible()) << "the close control leaves it open";
    pu->menuSignalled(pu->clearItem(), String(""));
    EXPECT_EQ(shown(), "\n");  // the emptied area keeps one empty line
    EXPECT_EQ(FB::getClipboardContents().toUtf8(), "") << "a paste after Clear pastes nothing";
    pu->setMode(1);
    pu->menuSignalled(pu->hideItem(), String(""));
    EXPECT_FALSE(pu->isVisible());
    EXPECT_EQ(pu->getMode(), PU::REPLACE);
    EXPECT_FALSE(FrameSettings::options().clipboard);
    // With the option off the deferred show does not show it.
    pu->showLater();
    idle();
    EXPECT_FALSE(pu->isVisible());
}

TEST_F(PUTest, Picture) {
    pu->setBounds(0, 0, 420, 200);
    FrameSettings::options().clipboard = true;
    pu->setVisible(true);
    pu->setUserClipboardText(String("Copied text\nSecond line"));
    idle();
    EXPECT_TRUE(harness::matchesPicture(pu->getSurfaceImage(), "app/tools/clipboard_viewer.png"));
}

}  // namespace

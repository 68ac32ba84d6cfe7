// tests/app/tools/PU_clipboard_viewer_test.cpp - the clipboard viewer: modes, clear, hide, the close control.
#include "app/tools/PU_clipboard_viewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "tests/app/tools/tool_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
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

// Started alone there is no main frame and its clipboard option is off (a new working folder):
// the viewer shows all the same, its close control closes it (the run ends on that), and "Hide",
// after which nothing could show it again, closes it too.
TEST_F(PUTest, StartedAloneItShowsAndHideClosesIt) {
    ASSERT_FALSE(FrameSettings::options().clipboard);
    struct Closings : Object, WindowListener {
        int count = 0;
        void windowClosing(WindowEvent&) override { count++; }
    };
    auto heard = make<Closings>();
    Ref<PU> alone = PU::startAlone();
    alone->addWindowListener(heard.get());
    EXPECT_FALSE(alone->isVisible()) << "shown only after the events already queued";
    idle();
    EXPECT_TRUE(alone->isVisible()) << "alone, it shows whatever the clipboard option says";
    alone->postEvent(make<WindowEvent>(alone.get(), WindowEvent::WINDOW_CLOSING));
    idle();
    EXPECT_EQ(heard->count, 1) << "its close control reaches whoever ends the run";
    alone->menuSignalled(alone->hideItem(), String(""));
    idle();
    EXPECT_FALSE(alone->isVisible());
    EXPECT_EQ(heard->count, 2) << "Hide closes the viewer that nothing could show again";
    alone->removeWindowListener(heard.get());
    alone->dispose();
}

// Each refresh draws what it changed: after a new clipboard text (in either mode), a mode
// change and Clear the viewer on screen equals a fresh whole paint of it, at the default and
// the largest font step.
TEST_F(PUTest, EachRefreshDrawsWhatItChanged) {
    FrameSettings::options().clipboard = true;
    for (int step : {0, 6}) {
        std::string at = "step-" + std::to_string(step);
        SCOPED_TRACE(at);
        tooltest::FontStep fonts(step);
        auto v = make<PU>(2);
        v->setBounds(0, 0, 420, 200);
        v->setVisible(true);
        idle();
        auto fresh = [&](const std::string& after) {
            EXPECT_TRUE(tooltest::paintedAsFresh(*v, "clipboard-viewer-" + at + "-" + after)) << after;
        };
        v->setUserClipboardText(String("Copied text\nSecond line"));
        idle();
        fresh("replace");
        v->appendItem()->setSelected(true);  // what choosing "Append" does
        idle();
        ASSERT_EQ(v->getMode(), PU::APPEND);
        fresh("append-mode");
        v->setUserClipboardText(String("A third line, appended"));
        idle();
        fresh("append");
        harness::writeForViewing(tooltest::shownNow(*v), "clipboard-viewer-" + at + ".png");
        v->menuSignalled(v->clearItem(), String(""));
        idle();
        fresh("clear");
        v->setMode(PU::REPLACE);  // as the main frame sets its remembered mode
        idle();
        fresh("replace-mode");
        harness::writeForViewing(tooltest::shownNow(*v), "clipboard-viewer-" + at + "-cleared.png");
        v->dispose();
    }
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

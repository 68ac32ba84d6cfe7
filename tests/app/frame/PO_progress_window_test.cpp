// tests/app/frame/PO_progress_window_test.cpp - the progress window: start, value, its two buttons, a stray
// action.
#include "app/frame/PO_progress_window.h"

#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/core/AB_root_pane.h"

using namespace stirpola;
using vexomir::String;

namespace {

using frametest::idle;

TEST(PO, StartValueCancelAndDismiss) {
    harness::WidgetHarness h;
    auto po = vexomir::make<PO>(h.frame());
    EXPECT_EQ(po->getResult(), PO::UNSET);
    po->start(String("Loading bach.per"));
    idle();
    ASSERT_TRUE(po->running());
    EXPECT_TRUE(po->dialog()->isVisible());
    EXPECT_EQ(po->dialog()->getTitle().toUtf8(), "Loading bach.per");
    po->start(String("Another"));
    EXPECT_EQ(po->dialog()->getTitle().toUtf8(), "Loading bach.per") << "a running display keeps its title";

    po->setValue(50);
    String asInt = po->valueText();
    po->setValue(50.0f);
    EXPECT_EQ(po->valueText(), asInt);
    EXPECT_EQ(asInt.toUtf8(), "50%");
    po->setTitle(String("bach.per"));
    idle();
    po->dialog()->getRootPane()->validate();
    po->dialog()->repaint();
    idle();
    auto shot = po->dialog()->getSurfaceImage();
    harness::writeForViewing(shot, "progress-window.png");
    EXPECT_TRUE(harness::matchesPicture(shot, "app/frame/progress-window.png"));

    // Cancel hides the dialog and keeps it for another start; Dismiss disposes of it.
    po->actionSignalled(nullptr, PO::CANCEL_ACTIVITY);
    EXPECT_EQ(po->getResult(), PO::CANCEL);
    EXPECT_FALSE(po->dialog()->isVisible());
    po->start(String("Again"));
    EXPECT_TRUE(po->dialog()->isVisible());
    EXPECT_THROW(po->actionSignalled(nullptr, 99), vexomir::StateError);
    EXPECT_FALSE(po->running());
    po->actionSignalled(nullptr, PO::DISMISS_DISPLAY);
    EXPECT_EQ(po->getResult(), PO::DISMISS);
    EXPECT_EQ(po->dialog(), nullptr);
    idle();
}

}  // namespace

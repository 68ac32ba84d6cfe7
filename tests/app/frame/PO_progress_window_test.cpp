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
    // Declared before the progress window, whose dialog is made on this frame, so the harness
    // outlives it.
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
    idle();
    // The caption set through the int overload is kept to compare with the float one: 50 and 50.0f
    // must both read as 50 per cent, not as a fraction of one.
    String asInt = po->display()->getPerCentLabel()->getText();
    po->setValue(50.0f);
    idle();
    EXPECT_EQ(po->display()->getPerCentLabel()->getText(), asInt);
    EXPECT_NE(asInt.toUtf8().find("50"), std::string::npos) << asInt.toUtf8();
    po->setTitle(String("bach.per"));
    idle();
    // Layout is brought up to date before the repaint, and the queue is drained before the image
    // is taken, so the picture shows the new title and value.
    po->dialog()->getRootPane()->validate();
    po->dialog()->repaint();
    idle();
    auto shot = po->dialog()->getSurfaceImage();
    harness::writeForViewing(shot, "progress-window.png");
    EXPECT_TRUE(harness::matchesPicture(shot, "app/frame/progress-window.png"));

    // Cancel hides the dialog and keeps it for another start; Dismiss disposes of it.
    po->genericSignalled(nullptr, vexomir::IR::CANCEL_ACTIVITY);
    EXPECT_EQ(po->getResult(), PO::CANCEL);
    EXPECT_FALSE(po->dialog()->isVisible());
    po->start(String("Again"));
    EXPECT_TRUE(po->dialog()->isVisible());
    // An unknown action throws, yet the display must have stopped running by then.
    EXPECT_THROW(po->genericSignalled(nullptr, 99), vexomir::StateError);
    EXPECT_FALSE(po->running());
    // Comes last because Dismiss leaves dialog() null, and the checks above still need the dialog.
    po->display()->actionSignalled(po->display()->getDismissButton(), 40);  // the Dismiss button
    EXPECT_EQ(po->getResult(), PO::DISMISS);
    EXPECT_EQ(po->dialog(), nullptr);
    idle();
}

}  // namespace

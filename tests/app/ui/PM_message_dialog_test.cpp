// tests/app/ui/PM_message_dialog_test.cpp - the message dialog: boxes, buttons, answers, picture.
#include "app/ui/PM_message_dialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using vexomir::String;

namespace {
void idle() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}
}  // namespace

TEST(PM, NumberedInformationBox) {
    harness::WidgetHarness h;
    harness::ScriptedBoxes boxes;
    boxes.expect("MSG1010  Unconfirmed Changes", "OK");
    auto pm = vexomir::make<PM>(h.frame(), true);
    pm->showInfo(110, {});
    ASSERT_EQ(boxes.transcript().size(), 1u);
    const auto& box = boxes.transcript()[0];
    EXPECT_EQ(box.title, "MSG1010  Unconfirmed Changes");
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(box.lines.at(0), "Problem:");
    EXPECT_EQ(box.lines.at(10), "Confirming these changes by pressing the Yes key will");
    EXPECT_EQ(pm->dialog()->getRootPane()->getContentPane()->getBorderColor().getRGB() & 0xffffff, 0x00ff00);
    pm->dispose();
    idle();
    EXPECT_EQ(pm->dialog(), nullptr);
}

TEST(PM, ConfirmationAnswers) {
    harness::WidgetHarness h;
    struct Case {
        const char* button;
        int result;
    } cases[] = {{"Yes", 0}, {"No", 1}, {"Cancel", 2}, {"", -1}};
    for (const Case& c : cases) {
        harness::ScriptedBoxes boxes;
        boxes.expect("Save", c.button);
        auto pm = vexomir::make<PM>(h.frame(), true);
        EXPECT_EQ(pm->showConfirm(String("Save"), String("Free {0} 'text'\n")), c.result) << c.button;
        EXPECT_EQ(boxes.transcript().at(0).buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
        EXPECT_EQ(boxes.lastText(), "Free {0} 'text'");      // free texts are not formatted
        EXPECT_EQ(pm->dialog() == nullptr, c.result == -1);  // closing tears the box down
        EXPECT_EQ(pm->dialog()
                      ? pm->dialog()->getRootPane()->getContentPane()->getBorderColor().getRGB() & 0xffffff
                      : 0x0000ff,
                  0x0000ff);
        pm->dispose();
        idle();
    }
}

TEST(PM, OptionBoxes) {
    harness::WidgetHarness h;
    harness::ScriptedBoxes boxes;
    boxes.expect("Pick", "Two").expect("Pick", "Cancel").expect("After", "OK");
    auto pm = vexomir::make<PM>(h.frame(), true);
    EXPECT_EQ(
        pm->showOptions(String("Pick"), String("Which?\n"), {String("One"), String("Two"), String("Three")}),
        1);
    EXPECT_EQ(boxes.transcript().at(0).buttons, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(pm->dialog()->getRootPane()->getCurrentFocussedRecord()->className(), std::string("CP"));
    EXPECT_EQ(pm->showOptions(String("Pick"), String("None\n"), {}), PM::CANCEL);
    EXPECT_EQ(boxes.transcript().at(1).buttons, std::vector<std::string>{"Cancel"});
    pm->showInfo(String("After"), String("x"));
    EXPECT_EQ(boxes.transcript().at(2).buttons,
              std::vector<std::string>{"OK"});  // earlier option buttons gone
    EXPECT_THROW(pm->actionSignalled(nullptr, 77), vexomir::Error);
    pm->dispose();
    idle();
    EXPECT_EQ(boxes.pending(), 0);
}

TEST(PM, UnexpectedBoxFailsTheTest) {
    harness::WidgetHarness h;
    auto pm = vexomir::make<PM>(h.frame(), true);
    {
        harness::ScriptedBoxes boxes;
        EXPECT_NONFATAL_FAILURE(pm->showInfo(String("Surprise"), String("x")), "unexpected box \"Surprise\"");
        EXPECT_EQ(boxes.transcript().at(0).answer, "(unexpected)");
    }
    pm->dispose();
    idle();
}

TEST(PM, InformationBoxPicture) {
    harness::WidgetHarness h;
    vexomir::Ref<vexomir::RasterImage> shot;
    vexomir::Dialog::setModalShowHook([&](vexomir::Dialog& d) {
        auto* ad = dynamic_cast<vexomir::AD*>(&d);
        idle();
        ad->getRootPane()->validate();
        shot = ad->getSurfaceImage();
        d.setVisible(false);
    });
    auto pm = vexomir::make<PM>(h.frame(), true);
    pm->showInfo(104, {String("Task"), String("12")});
    vexomir::Dialog::setModalShowHook({});
    ASSERT_TRUE(shot);
    harness::writeForViewing(shot, "message-box.png");
    EXPECT_TRUE(harness::matchesPicture(shot, "app/ui/message-box.png"));
    pm->dispose();
    idle();
}

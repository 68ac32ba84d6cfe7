// tests/toolkit/composites/EB_spin_box_test.cpp - spin box steps, limits, reports, misuse and held arrows.
#include "toolkit/composites/EB_spin_box.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// Steps a spin box by its arrows and setters and compares its value, its field's text and its
// reports. The code of a report is the new value itself, so a list of codes reads as the values
// reached. Spin records all that the receivers hear, and reports() keeps the signals whose source
// is the box. Reporting has to be switched on before reports are counted.
struct Spin {
    WidgetHarness h;
    Ref<EB> eb = make<EB>();
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    Spin() {
        h.place(eb, 10, 10, 120, 22);
        h.rootPane()->validate();
        eb->addGenericReceiver(rec.get());
    }
    void up() { h.click(5, 5, 1, InputEvent::BUTTON1_MASK, eb->getUpArrow()); }
    void down() { h.click(5, 5, 1, InputEvent::BUTTON1_MASK, eb->getDownArrow()); }
    std::string text() const { return eb->getField()->getText().toUtf8(); }
    /// The box's own reports (the receivers also hear the field's text changes).
    std::vector<int> reports() const {
        std::vector<int> v;
        for (const Signal& x : rec->log)
            if (x.source == eb.get()) v.push_back(x.code);
        return v;
    }
};
}  // namespace

TEST(EB, ArrowsStepWithinTheRangeAndReportOnceEnabled) {
    Spin s;
    s.eb->setValues(0, 10, 3);
    s.up();
    EXPECT_EQ(s.eb->getValue(), 3);
    EXPECT_TRUE(s.reports().empty()) << "reporting is off until switched on";
    s.eb->setGenericReceiverEnabled(true);
    s.up();
    s.up();
    s.up();
    s.up();
    // From 3 the steps go to 6 and 9, then 12 is cut to the maximum 10. The press after that
    // leaves 10 as it is and is silent.
    EXPECT_EQ(s.reports(), (std::vector<int>{6, 9, 10})) << "the fifth press changes and tells nothing";
    EXPECT_EQ(s.text(), "10");
    s.down();
    EXPECT_EQ(s.eb->getValue(), 7);

    s.rec->clear();
    // Setting the range starts the value again at the minimum: 7 becomes 1 here, not the nearer
    // limit 5.
    s.eb->setValues(1, 5, 0);
    s.up();
    s.up();
    s.down();
    EXPECT_EQ(s.reports(), (std::vector<int>{1, 1}))
        << "increment 0: told, never moved; down at the minimum: nothing";

    s.rec->clear();
    s.eb->setValues(0, 100, 1);
    s.h.advance(300);  // the last click's repetition timer winds down
    s.h.move(5, 5, 0, s.eb->getUpArrow());
    s.h.press(5, 5, InputEvent::BUTTON1_MASK, 1, s.eb->getUpArrow());
    // A second's hold leaves time for the first step and several repeats. The bound of 3 below
    // leaves slack for when the timer starts.
    s.h.advance(1000);
    s.h.release(5, 5, InputEvent::BUTTON1_MASK, 1, s.eb->getUpArrow());
    s.h.advance(1000);
    EXPECT_GE(s.eb->getValue(), 3) << "a held arrow repeats every 250 ms after the first 250";
    // The value started at 0 and moves by 1, so as many reports as the value means one report a
    // step.
    EXPECT_EQ(static_cast<int>(s.reports().size()), s.eb->getValue());

    s.eb->setEnabled(false);
    int v = s.eb->getValue();
    // Calls the handler directly, so the box's own check is tested and not just the arrow's
    // refusal of a click.
    s.eb->actionSignalled(s.eb->getUpArrow(), IT::UP);
    EXPECT_EQ(s.eb->getValue(), v) << "a disabled box ignores its arrows";
}

TEST(EB, MisuseFailsAfterStoringAndTheFieldIsTakenOverOnRequest) {
    Spin s;
    s.eb->setValues(0, 10, 1);
    s.eb->setValue(4);
    EXPECT_EQ(errorText([&] { s.eb->setValue(11); }), "EB invalid setValue selected>maximum");
    EXPECT_EQ(s.eb->getValue(), 11);
    EXPECT_EQ(s.text(), "4") << "the text is left";
    EXPECT_EQ(errorText([&] { s.eb->setValue(-1); }), "EB invalid setValue selected<minimum");
    EXPECT_EQ(errorText([&] { s.eb->setValues(5, 2, 1); }), "EB invalid setValues minimum>maximum");
    EXPECT_EQ(s.eb->getValue(), -1) << "the value is left too";

    s.eb->setValues(0, 10, 1);
    s.eb->getField()->setText(String("99"));
    s.h.focus(s.eb->getField());
    s.h.key(KeyEvent::VK_ENTER);
    EXPECT_EQ(s.eb->getValue(), 0) << "Enter alone does not take the typed number";
    // This signal takes the field over: 99 is read and cut to the maximum 10, and the text is
    // rewritten to match.
    s.eb->actionSignalled(nullptr, IT::NOTHING);
    EXPECT_EQ(s.eb->getValue(), 10);
    EXPECT_EQ(s.text(), "10");
    s.eb->setValues(-5, 5, 1);
    s.eb->getField()->setText(String(""));
    s.eb->actionSignalled(nullptr, IT::NOTHING);
    // The range starts at -5, so 0 comes from reading the empty text and not from falling back to
    // the minimum.
    EXPECT_EQ(s.eb->getValue(), 0) << "an empty field reads 0";
    EXPECT_EQ(s.eb->getField()->getHorizontalAlignment(), AA::RIGHT);
}

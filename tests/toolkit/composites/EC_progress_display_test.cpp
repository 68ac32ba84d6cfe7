// tests/toolkit/composites/EC_progress_display_test.cpp - progress display text, tick and buttons.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/composites/EC_progress_display.h"

using namespace harness;
using toolkit_test::errorText;

// Checks a progress display's label text, its repeating tick, its buttons and its release. A value
// given goes to both the label and the bar, while start() sets off a tick that goes on until the
// bar has finished or stop() or Cancel ends it. The tick acts as the harness's time moves on, so
// tests call advance() to let it notice a change.
TEST(EC, PerCentTextFollowsTheValueGiven) {
    WidgetHarness h(420, 200);
    auto ec = h.place(make<EC>(), 0, 0, 420, 200);
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0, "0%    "}, {5, "5%    "}, {9.6f, "10%    "}, {42, "42%  "}, {150, "100%"}};
    // The number is rounded, but the blanks after it follow the value as given: 9.6 reads 10 and
    // still gets the four blanks of a one-digit value, while 42 gets two. 150 is shown as 100%.
    for (const auto& c : cases) {
        ec->setValue(c.value);
        EXPECT_EQ(ec->getPerCentLabel()->getText(), String(c.text)) << c.value;
    }
    EXPECT_TRUE(ec->getBar()->isFinished());
    // The bar finished at 150 and holds 100 until reset(), after which the same call moves it to
    // 50.
    ec->setValue(50);
    EXPECT_EQ(ec->getBar()->getPerCent(), 100);
    ec->reset();
    EXPECT_EQ(ec->getPerCentLabel()->getText(), String("    0%"));
    ec->setValue(50);
    EXPECT_EQ(ec->getBar()->getPerCent(), 50);
    // The label asks for the room of its widest text even while it shows 50%, so the layout need
    // not shift as the digits grow.
    EXPECT_EQ(ec->getPerCentLabel()->getPreferredSize(), ec->getPerCentLabel()->getSizeFor(String("100%")));
}

TEST(EC, TickRunsUntilFinishedOrStoppedAndButtonsTellReceivers) {
    WidgetHarness h(420, 200);
    auto ec = h.place(make<EC>(0.0f, 100.0f, AA::HORIZONTAL, true, true), 0, 0, 420, 200);
    auto rec = make<SignalRecorder>();
    ec->addGenericReceiver(rec.get());
    ec->start();
    ec->start();
    EXPECT_TRUE(ec->isRunning());
    h.advance(1000);
    EXPECT_TRUE(ec->isRunning());
    ec->setValue(100);
    // Setting 100 does not end the run by itself. The time has to move on far enough for a tick to
    // see the finished bar.
    h.advance(150);
    EXPECT_FALSE(ec->isRunning()) << "ends at its next tick once the bar has finished";
    ec->reset();
    ec->start();
    EXPECT_TRUE(ec->isRunning()) << "a new start after the end";
    ec->stop();
    h.advance(200);
    EXPECT_FALSE(ec->isRunning());

    ec->start();
    h.click(10, 10, 1, InputEvent::BUTTON1_MASK, ec->getCancelButton());
    // No time is advanced here: Cancel ends the run at once.
    EXPECT_FALSE(ec->isRunning());
    h.click(10, 10, 1, InputEvent::BUTTON1_MASK, ec->getDismissButton());
    ASSERT_EQ(rec->log.size(), 2u);
    EXPECT_EQ(rec->log[0], (Signal{ec.get(), 'R', IR::CANCEL_ACTIVITY, {}}));
    EXPECT_EQ(rec->log[1], (Signal{ec.get(), 'R', IR::DISMISS_DISPLAY, {}}));
    EXPECT_EQ(h.rootPane()->getCurrentFocussed(), ec->getDismissButton()) << "Dismiss takes the first focus";

    int cancelX = ec->getCancelButton()->getX();
    ec->setActionText1(String(""), u'D');
    // The new place of Cancel is known only after the layout has run again, so this must come
    // before its x is read.
    h.rootPane()->validate();
    EXPECT_FALSE(ec->getDismissButton()->isVisible());
    EXPECT_NE(ec->getCancelButton()->getX(), cancelX) << "Cancel alone is centred";
    ec->setActionText1(String("Dismiss Window"), u'D');
    EXPECT_TRUE(ec->getDismissButton()->isVisible());
    EXPECT_EQ(ec->getDismissButton()->getText(), String("Dismiss Window"));
    auto plain = make<EC>();
    EXPECT_EQ(errorText([&] { plain->setActionText2(String("x"), u'x'); }), "EC has no buttons");
}

TEST(EC, VerticalDisplayPutsPerCentAboveTheBar) {
    WidgetHarness h(200, 400);
    auto ec = h.place(make<EC>(0.0f, 100.0f, AA::VERTICAL, true, true), 0, 0, 200, 400);
    h.rootPane()->validate();
    EXPECT_EQ(ec->getBar()->getPreferredSize(), (Dimension{17, 300}));
    EXPECT_LT(ec->getPerCentLabel()->getY(), ec->getBar()->getY());
    EXPECT_EQ(ec->getDismissButton()->getParent(), nullptr) << "no buttons placed";
    ec->setValue(7);
    EXPECT_EQ(ec->getPerCentLabel()->getText(), String("7%    "));
}

TEST(EC, WorkerSetsTheValueWhileTheTickPaints) {
    WidgetHarness h(420, 200);
    auto ec = h.place(make<EC>(), 0, 0, 420, 200);
    // Keeps the tick running whatever values the worker sends, so it is still active at the end.
    ec->getBar()->setCanFinish(false);
    ec->start();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 10000; ++i) ec->setValue(static_cast<float>(i % 100));
        ec->setValue(40);
        // Set after the last value, so the loop below cannot end before 40 has been given.
        done = true;
    });
    while (!done) h.advance(10);
    worker.join();
    // Lets the last value reach the label and the bar before they are read.
    h.idle();
    EXPECT_EQ(ec->getPerCentLabel()->getText(), String("40%  "));
    EXPECT_EQ(ec->getBar()->getPerCent(), 40);
    EXPECT_TRUE(ec->isRunning());
    ec->stop();
}

TEST(EC, ADisplayGoneWithItsTickPendingIsNotCalled) {
    WidgetHarness h(420, 200);
    WeakRef<EC> gone;
    {
        auto ec = h.place(make<EC>(), 0, 0, 420, 200);
        ec->getBar()->setCanFinish(false);
        ec->start();
        h.advance(120);
        gone = WeakRef<EC>(ec.get());
        h.content()->remove(ec.get());
    }
    EXPECT_FALSE(gone.alive());
    // Passes the time at which the pending tick would have come. A tick still tied to the display
    // would now reach a released object.
    h.advance(1000);
    SUCCEED() << "no tick reached the dead display";
}

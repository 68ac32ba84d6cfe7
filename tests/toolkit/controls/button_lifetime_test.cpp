// tests/toolkit/controls/button_lifetime_test.cpp - receivers disposing a dialog; timers of disposed windows.
#include <gtest/gtest.h>

#include "platform/event/event_queue.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/text/CG_entry_field.h"

using namespace harness;

namespace {
// Disposes its dialog when told, as an OK or Cancel handler does.
struct Closer : Object, IT {
    AD* dialog = nullptr;
    int heard = 0;
    void actionSignalled(Object*, int) override {
        ++heard;
        if (dialog) dialog->dispose();
        dialog = nullptr;
    }
};
}  // namespace

TEST(ButtonLifetime, AReceiverDisposesTheDialogHoldingTheButton) {
    WidgetHarness h;
    auto dialog = make<AD>(h.frame(), String("Confirm"), false);
    dialog->setBounds(10, 10, 200, 100);
    dialog->show();
    h.idle();
    auto ok = make<CP>(String("OK"), IT::OK, u'o', true);
    AB* ab = dialog->getRootPane();
    ab->getContentPane()->add(ok);
    ok->setBounds(10, 10, 60, 24);
    ab->trees();
    h.idle();
    auto closer = make<Closer>(), after = make<Closer>();
    closer->dialog = dialog.get();
    ok->addActionReceiver(closer.get());
    ok->addActionReceiver(after.get());
    WeakRef<CP> button(ok.get());
    WeakRef<AD> gone(dialog.get());
    ok.reset();
    dialog.reset();
    auto post = [&](int id, int mods) {
        gone->postEvent(make<MouseEvent>(WeakRef<Object>(), id, 0, mods, 20, 20, 1, false));
        h.idle();
    };
    post(MouseEvent::MOUSE_MOVED, 0);
    post(MouseEvent::MOUSE_PRESSED, InputEvent::BUTTON1_MASK);
    post(MouseEvent::MOUSE_RELEASED, InputEvent::BUTTON1_MASK);
    h.idle();
    EXPECT_EQ(closer->heard, 1);
    EXPECT_EQ(after->heard, 1) << "the receivers after the closing one are still told";
    EXPECT_FALSE(gone.alive()) << "the dialog is released after the event";
    EXPECT_FALSE(button.alive());
}

TEST(ButtonLifetime, AWindowDisposedWithTimersPendingIsNeverCalledBack) {
    auto after = make<Closer>();
    {
        WidgetHarness h;
        WeakRef<CR> arrow;
        {
            auto cr = h.place(make<CR>(AA::SOUTH, IT::DOWN, CR::NORMAL, false), 10, 10, 24, 24);
            cr->setRepeatInterval(200);
            cr->addActionReceiver(after.get());
            h.move(5, 5);
            h.press(5, 5);
            h.advance(300);  // repeating, a repetition's wait under way
            arrow = WeakRef<CR>(cr.get());
        }
        int heard = after->heard;
        h.frame()->dispose();
        h.content()->removeAll();
        h.idle();
        EXPECT_FALSE(arrow.alive());
        h.advance(1000);
        EXPECT_EQ(after->heard, heard) << "no repetition reaches a receiver once the arrow is gone";
    }
    {
        WidgetHarness h;
        WeakRef<CG> field;
        {
            auto cg = h.place(make<CG>(), 10, 10, 80, 24);
            cg->setText(String(std::u16string(100, u'w')));
            cg->repaintDirect();
            h.idle();
            h.focus(cg.get());
            h.key(KeyEvent::VK_END);
            h.press(70, 12);
            h.drag(-5, 12);
            ASSERT_TRUE(cg->isScrolling());
            field = WeakRef<CG>(cg.get());
        }
        h.frame()->dispose();
        h.content()->removeAll();
        h.idle();
        EXPECT_FALSE(field.alive());
        h.advance(1000);  // the drag-scroll step of a field that is gone never runs
    }
}

// tests/app/ui/box_click_test.cpp - a click on a box's button reaches the box only: the list under
// the button, in the window below, is left as it was once the box has gone from over the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ui/PM_message_dialog.h"
#include "platform/event/event_queue.h"
#include "platform/window/window.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/text/CD_marked_list.h"

using namespace stirpola;
using vexomir::EventQueue;
using vexomir::HeadlessScreen;
using vexomir::String;

namespace {

void idle() {
    auto& q = EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

vexomir::CP* buttonCalled(vexomir::AA* c, const std::string& caption) {
    if (auto* b = dynamic_cast<vexomir::CP*>(c); b && b->isVisible() && b->getText().toUtf8() == caption) return b;
    for (int i = 0; i < c->getComponentCount(); i++)
        if (vexomir::CP* f = buttonCalled(c->getComponent(i).get(), caption)) return f;
    return nullptr;
}

vexomir::Point inWindow(vexomir::AA* c) {
    vexomir::Point p{0, 0};
    for (vexomir::AA* k = c; k && !k->isRootPane(); k = k->getParent()) {
        p.x += k->getX();
        p.y += k->getY();
    }
    return p;
}

}  // namespace

// A list of rows fills the window; a box over it is answered with a click on its OK, the pointer
// brought there first. As the box goes the display tells the window below that the pointer is in
// it again, at the place of the click: no row there is selected or lit, and the window shows what
// it showed before the box. Twice in a row.
TEST(BoxClick, AClickOnABoxButtonLeavesTheListBelowUnchanged) {
    harness::WidgetHarness h(640, 480);
    auto list = vexomir::make<vexomir::CD>();
    for (int i = 0; i < 60; i++) list->addNoShow(String("000" + std::to_string(500 + i) + "  CAPET,L = de MONTFORT,A"));
    h.place(list, 0, 0, 640, 480);
    h.frame()->setLocation(320, 272);  // under the middle of the screen, where the box comes
    h.idle();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        auto shown = h.frame()->getSurfaceImage();
        auto before = harness::part(shown, 0, 0, shown->getWidth(), shown->getHeight());
        bool clicked = false;
        vexomir::Dialog::setModalShowHook([&](vexomir::Dialog& d) {
            auto* ad = dynamic_cast<vexomir::AD*>(&d);
            if (!ad) return d.nativeCloseRequested();
            idle();
            ad->getRootPane()->validate();
            vexomir::CP* ok = buttonCalled(ad->getRootPane()->getContentPane(), "OK");
            if (!ok) {
                ADD_FAILURE() << "no OK";
                return d.nativeCloseRequested();
            }
            vexomir::Point at = inWindow(ok);
            at.x += ok->getWidth() / 2;
            at.y += ok->getHeight() / 2;
            const vexomir::Point onScreen{d.getX() + at.x, d.getY() + at.y};
            vexomir::Rectangle frame = h.frame()->getBounds();
            if (!frame.contains(onScreen.x, onScreen.y)) {
                ADD_FAILURE() << "the button does not stand over the list";
                return d.nativeCloseRequested();
            }
            HeadlessScreen::moveMouse(d, at.x, at.y);
            HeadlessScreen::click(d, at.x, at.y);
            // The box has gone by now: the window below has the pointer where the click was.
            EventQueue::invokeLater([&, onScreen, frame] {
                clicked = !d.isVisible();
                HeadlessScreen::pointerEnters(*h.frame(), onScreen.x - frame.x, onScreen.y - frame.y);
            });
        });
        auto pm = vexomir::make<PM>(h.frame(), true);
        pm->showInfo(String("File Load"), String("Start-up loading of files complete.\n1 file loaded.\n"));
        vexomir::Dialog::setModalShowHook({});
        idle();
        EXPECT_TRUE(clicked) << "the click answered the box";
        EXPECT_EQ(list->getSelectedIndex(), -1);
        h.frame()->getRootPane()->validate();
        idle();
        EXPECT_TRUE(harness::samePixels(h.frame()->getSurfaceImage(), before, "box-click-list"));
        pm->dispose();
        idle();
    }
}

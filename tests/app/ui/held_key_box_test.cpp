// tests/app/ui/held_key_box_test.cpp - a box opened by a key press is never answered by that key held
// down: its repeats, the characters they type and its release belong to the window that had the
// press, as the display delivers them to the box that has the keyboard by then.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ui/PM_message_dialog.h"
#include "platform/event/event_queue.h"
#include "platform/event/events.h"
#include "platform/window/window.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using vexomir::EventQueue;
using vexomir::HeadlessScreen;
using vexomir::KeyEvent;
using vexomir::String;

namespace {

void idle() {
    auto& q = EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

/// Opens a question box on the first press of `code` that reaches the frame.
struct OpenOnPress : vexomir::KeyListener {
    int code;
    std::function<void()> open;
    bool opened = false;
    void keyPressed(KeyEvent& e) override {
        if (e.getKeyCode() != code || opened) return;
        opened = true;
        open();
    }
};

/// The active window, when it is a showing dialog titled `title`.
bool boxShowing(const std::string& title) {
    for (const auto& w : vexomir::Window::getWindows())
        if (w->isActive() && w->isVisible() && w->getTitle().toUtf8() == title) return true;
    return false;
}

}  // namespace

// The key that opened the box, held so that the display repeats it, then let go: the box still
// shows, unanswered. Then a key pressed while it shows answers it as before.
TEST(HeldKeyBox, TheRepeatsAndReleaseOfTheKeyThatOpenedABoxLeaveItUnanswered) {
    struct Case {
        const char* what;
        int code;
        char16_t ch;
        int modifiers;
    } cases[] = {
        {"Return", KeyEvent::VK_ENTER, u'\n', 0},
        {"Escape", KeyEvent::VK_ESCAPE, 27, 0},
        {"Space", KeyEvent::VK_SPACE, u' ', 0},
        {"the letter of Yes, which has the focus", 'Y', u'y', 0},
        {"Alt and the letter of No", 'N', KeyEvent::CHAR_UNDEFINED, vexomir::InputEvent::ALT_MASK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::WidgetHarness h;
        int answer = -100;
        OpenOnPress opener;
        opener.code = c.code;
        vexomir::Ref<PM> pm;
        opener.open = [&] {
            pm = vexomir::make<PM>(h.frame(), true);
            answer = pm->showConfirm(String("Replace File"), String("Replace it?\n"));
        };
        h.frame()->addKeyListener(&opener);
        bool unanswered = false;
        // Held for a moment: the press, twelve repeats, the release.
        HeadlessScreen::holdKey(c.code, c.ch, 12, c.modifiers);
        EventQueue::invokeLater([&] {
            unanswered = boxShowing("Replace File");
            // Now a fresh Escape, pressed while the box shows: Cancel.
            HeadlessScreen::holdKey(KeyEvent::VK_ESCAPE, 27, 0);
        });
        idle();
        h.frame()->removeKeyListener(&opener);
        EXPECT_TRUE(opener.opened);
        EXPECT_TRUE(unanswered) << "the held key answered the box";
        EXPECT_EQ(answer, PM::CANCEL);
        if (pm) pm->dispose();
        idle();
    }
}

// Within one window the repeats of a key pressed there are its own: a held key still repeats.
TEST(HeldKeyBox, AKeyHeldInTheWindowThatHadItsPressRepeatsThere) {
    harness::WidgetHarness h;
    struct Count : vexomir::KeyListener {
        int pressed = 0, typed = 0, released = 0;
        void keyPressed(KeyEvent&) override { pressed++; }
        void keyTyped(KeyEvent&) override { typed++; }
        void keyReleased(KeyEvent&) override { released++; }
    } count;
    h.frame()->addKeyListener(&count);
    HeadlessScreen::holdKey('A', u'a', 4);
    idle();
    h.frame()->removeKeyListener(&count);
    EXPECT_EQ(count.pressed, 5);
    EXPECT_EQ(count.typed, 5);
    EXPECT_EQ(count.released, 1);
}

// tests/toolkit/controls/menu_held_key_test.cpp - a menu acts only on keys pressed while it shows: a
// key held since before it opened repeats into it without choosing anything.
#include <gtest/gtest.h>

#include "platform/event/tick_clock.h"
#include "tests/harness/menu_gallery.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/IL_menu_receiver.h"

using namespace harness;

namespace {

struct Chosen : IL {
    int count = 0;
    void menuSignalled(Object*, const String&) override { count++; }
};

void key(WidgetHarness& h, int id, int code, char16_t ch, bool repeat) {
    auto e = make<KeyEvent>(WeakRef<Object>(), id, TickClock::now(), 0, code, ch);
    e->setAutoRepeat(repeat);
    h.frame()->postEvent(e);
    h.idle();
}

}  // namespace

// Return and Space held in the field while the pop-up menu opens under the pointer: their repeats
// and releases leave the menu open and its focused entry unchosen. A press while it shows chooses.
TEST(MenuHeldKey, TheRepeatsOfAKeyHeldBeforeTheMenuOpenedChooseNothing) {
    for (auto [code, ch] : {std::pair{KeyEvent::VK_ENTER, u'\n'}, std::pair{KeyEvent::VK_SPACE, u' '}}) {
        SCOPED_TRACE(code);
        WidgetHarness h(kMenuGalleryWidth, kMenuGalleryHeight);
        MenuGallery g = buildMenuGallery(*h.frame());
        h.idle();
        Chosen chosen;
        g.centre->addMenuReceiver(&chosen);
        key(h, KeyEvent::KEY_PRESSED, code, ch, false);
        showPopup(g, 150, 70);
        h.idle();
        ASSERT_TRUE(g.centre->hasFocus());
        for (int i = 0; i < 10; i++) key(h, KeyEvent::KEY_PRESSED, code, ch, true);
        key(h, KeyEvent::KEY_RELEASED, code, KeyEvent::CHAR_UNDEFINED, false);
        EXPECT_EQ(chosen.count, 0) << "the held key chose the entry";
        EXPECT_TRUE(g.popup->getDropdown()->isVisible());
        // Pressed and held while the menu shows: the entry is chosen once.
        key(h, KeyEvent::KEY_PRESSED, code, ch, false);
        key(h, KeyEvent::KEY_PRESSED, code, ch, true);
        key(h, KeyEvent::KEY_RELEASED, code, KeyEvent::CHAR_UNDEFINED, false);
        EXPECT_EQ(chosen.count, 1);
        g.centre->removeMenuReceiver(&chosen);
    }
}

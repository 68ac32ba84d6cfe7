// tests/toolkit/controls/card_click_test.cpp - a click goes to the component that had its press, even when
// the press and release showed another card under the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LC_card_layout.h"

using namespace vexomir;

namespace {

// Logs the mouse presses, releases and clicks it hears as "<name>:<what>" into a shared log.
struct Probe : AA {
    std::vector<std::string>* log;
    std::string name;
    Probe(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {
        enableEvents(AWTEvent::MOUSE_EVENT_MASK);
    }
    void processMouseEvent(MouseEvent& e) override {
        const char* what = e.getID() == MouseEvent::MOUSE_PRESSED    ? "press"
                           : e.getID() == MouseEvent::MOUSE_RELEASED ? "release"
                           : e.getID() == MouseEvent::MOUSE_CLICKED  ? "click"
                                                                     : nullptr;
        if (what) log->push_back(name + ":" + what);
        AA::processMouseEvent(e);
    }
};

// Shows a card when signalled (what a "Link..." button does for its dialog card).
struct Shower : Object, IT {
    LC* lc = nullptr;
    const char* card = "";
    const char* className() const override { return "Shower"; }
    void actionSignalled(Object*, int) override { lc->show(String(card)); }
};

// A 300 x 160 deck of two cards: "1" holds the button "Link..." at (20, 20, 80, 24), which
// shows card "2"; card "2" holds two probes, `list` right under the button and `other` beside it.
struct Deck {
    harness::WidgetHarness h{320, 200};
    std::vector<std::string> log;
    Ref<LC> lc;
    Ref<CP> button = make<CP>(String("Link..."), IT::LINK, u'L', true);
    Ref<Probe> list = make<Probe>(&log, "list"), other = make<Probe>(&log, "other");
    Shower shower;
    Deck() {
        auto deck = make<CA>();
        lc = make<LC>(deck.get());
        deck->setLayoutManager(lc);
        auto one = make<CA>(), two = make<CA>();
        deck->add(one, "1");
        deck->add(two, "2");
        one->add(button, AA::NOLAYOUT);
        button->setBounds(20, 20, 80, 24);
        two->add(list, AA::NOLAYOUT);
        list->setBounds(10, 10, 120, 60);
        two->add(other, AA::NOLAYOUT);
        other->setBounds(150, 10, 120, 60);
        shower.lc = lc.get();
        shower.card = "2";
        button->addActionReceiver(&shower);
        h.place(deck, 0, 0, 300, 160);
        lc->show(String("1"));
        h.idle();
    }
    ~Deck() { button->removeActionReceiver(&shower); }
};

}  // namespace

TEST(CardClick, TheClickThatShowsACardDoesNotReachWhatTheCardPutsUnderThePointer) {
    Deck d;
    d.h.click(40, 12, 1, InputEvent::BUTTON1_MASK, d.button.get());
    ASSERT_TRUE(d.list->isShowing()) << "the button's release showed card 2";
    EXPECT_EQ(d.log, std::vector<std::string>{}) << "the list under the pointer heard nothing";
    // The next click on the list is wholly its own.
    d.h.click(30, 20, 1, InputEvent::BUTTON1_MASK, d.list.get());
    EXPECT_EQ(d.log, (std::vector<std::string>{"list:press", "list:release", "list:click"}));
}

TEST(CardClick, AClickAfterAReleaseElsewhereOrWithoutAPressGoesNowhere) {
    Deck d;
    d.lc->show(String("2"));
    d.h.idle();
    auto lone = [&](AA* c) {  // a click alone, as the platform sends it after a release
        Point o = d.h.origin(c);
        d.h.frame()->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_CLICKED, 0,
                                                InputEvent::BUTTON1_MASK, o.x + 30, o.y + 20, 1, false));
        d.h.idle();
    };
    // Pressed on the list, released over the other probe: the release is the list's, the click
    // belongs to neither.
    d.h.move(30, 20, 0, d.list.get());
    d.h.press(30, 20, InputEvent::BUTTON1_MASK, 1, d.list.get());
    d.h.release(30, 20, InputEvent::BUTTON1_MASK, 1, d.other.get());
    lone(d.other.get());
    EXPECT_EQ(d.log, (std::vector<std::string>{"list:press", "list:release"}));
    d.log.clear();
    // With no press before it, or a second time after one press and release, a click is dropped.
    lone(d.list.get());
    EXPECT_EQ(d.log, std::vector<std::string>{});
    d.h.click(30, 20, 1, InputEvent::BUTTON1_MASK, d.list.get());
    lone(d.list.get());
    EXPECT_EQ(d.log, (std::vector<std::string>{"list:press", "list:release", "list:click"}));
}

TEST(CardClick, APressedComponentHiddenBeforeItsClickHearsNothingMore) {
    Deck d;
    d.lc->show(String("2"));
    d.h.idle();
    d.h.move(30, 20, 0, d.list.get());
    d.h.press(30, 20, InputEvent::BUTTON1_MASK, 1, d.list.get());
    d.h.release(30, 20, InputEvent::BUTTON1_MASK, 1, d.list.get());
    d.lc->show(String("1"));
    d.h.idle();
    Point o = d.h.origin(d.list.get());
    d.h.frame()->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_CLICKED, 0,
                                            InputEvent::BUTTON1_MASK, o.x + 30, o.y + 20, 1, false));
    d.h.idle();
    EXPECT_EQ(d.log, (std::vector<std::string>{"list:press", "list:release"}));
}

TEST(CardClick, AButtonThatSwitchedTheCardAwayHasLostItsHoverLookWhenTheCardComesBack) {
    // Card "1": "View..." (showing card "2"); card "2": "Return" elsewhere (showing card "1").
    Deck d;
    auto back = make<CP>(String("Return"), IT::RETURN, u'R', true);
    Shower returner;
    returner.lc = d.lc.get();
    returner.card = "1";
    back->addActionReceiver(&returner);
    d.list->getParent()->add(back, AA::NOLAYOUT);
    back->setBounds(150, 100, 80, 24);
    d.h.retheme();
    Ref<RasterImage> fresh = d.h.snapshot(d.button.get());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first time" : "second time");
        d.h.click(40, 12, 1, InputEvent::BUTTON1_MASK, d.button.get());
        ASSERT_TRUE(back->isShowing());
        d.h.click(40, 12, 1, InputEvent::BUTTON1_MASK, back.get());
        ASSERT_TRUE(d.button->isShowing());
        // The pointer rests where "Return" was, away from "View...": nothing looks hovered.
        EXPECT_TRUE(harness::samePixels(d.h.snapshot(d.button.get()), fresh, "card_button_hover"));
        d.h.move(41, 12, 0, back.get());
        EXPECT_TRUE(harness::samePixels(d.h.snapshot(d.button.get()), fresh, "card_button_hover_moved"));
    }
    // Hovered for real, it shows so (its fill in the focus colour); left, it does not.
    const int plain = d.h.pixel(4, 4, d.button.get());
    d.h.move(40, 12, 0, d.button.get());
    EXPECT_NE(d.h.pixel(4, 4, d.button.get()), plain);
    d.h.move(41, 12, 0, back.get());
    EXPECT_TRUE(harness::samePixels(d.h.snapshot(d.button.get()), fresh, "card_button_left"));
    back->removeActionReceiver(&returner);
}

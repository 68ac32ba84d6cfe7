// tests/toolkit/controls/CP_push_button_test.cpp - push button presses, keys, mnemonic, looks, repeats.
#include "toolkit/controls/CP_push_button.h"

#include <gtest/gtest.h>

#include "platform/event/tick_clock.h"
#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
constexpr int B1 = InputEvent::BUTTON1_MASK;

// A harness with one "Apply" button (action 67, mnemonic 'a') of 80 x 24 at (20, 20).
struct Button {
    WidgetHarness h;
    Ref<CP> cp;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Button(char16_t mnemonic = u'a', bool enabled = true) {
        cp = h.place(make<CP>(String("Apply"), IT::APPLY, mnemonic, enabled), 20, 20, 80, 24);
        cp->addActionReceiver(rec.get());
    }
    size_t actions() const { return rec->log.size(); }
};

}  // namespace

TEST(CP, ActsOnReleaseOverTheButtonOnly) {
    Button b;
    b.h.move(10, 10);
    EXPECT_TRUE(b.cp->isMouseOver());
    b.h.press(10, 10);
    EXPECT_TRUE(b.cp->isPressed());
    EXPECT_TRUE(b.cp->hasFocus()) << "a press takes the focus";
    b.h.drag(-10, 10);
    EXPECT_FALSE(b.cp->isMouseOver());
    b.h.release(-10, 10);
    EXPECT_EQ(b.actions(), 0u) << "released off the button: nothing";

    b.h.move(10, 10);
    b.h.press(10, 10);
    b.h.drag(-10, 10);
    b.h.drag(10, 12);
    b.h.release(10, 12);
    ASSERT_EQ(b.actions(), 1u) << "dragged back on: one action";
    EXPECT_EQ(b.rec->log[0], (Signal{b.cp.get(), 'T', IT::APPLY, {}}));

    b.h.click(10, 10, 1, InputEvent::BUTTON3_MASK);
    EXPECT_EQ(b.actions(), 1u) << "the right button does nothing, release included";
    b.h.leaveWindow();
    b.h.move(10, 10, B1);
    EXPECT_FALSE(b.cp->isMouseOver()) << "entering with a button held shows no hover";
    b.cp->doClick();
    EXPECT_EQ(b.actions(), 2u) << "doClick sends at once";
}

// A gate over the action keeps the button disabled while it refuses the action, whatever
// setEnabled asks; the last ask takes effect once the action is one the gate lets through.
TEST(CP, AnActionGateHoldsTheButtonDisabledForTheActionsItRefuses) {
    Button b;
    b.cp->setActionValue(IT::ADD);
    b.cp->setActionGate([](int action) { return action != IT::ADD; });
    EXPECT_FALSE(b.cp->isEnabled()) << "gated at once";
    b.cp->setEnabled(true);
    EXPECT_FALSE(b.cp->isEnabled()) << "enabling changes nothing while the action is refused";
    b.h.click(10, 10);
    EXPECT_EQ(b.actions(), 0u);
    EXPECT_EQ(b.h.beeps(), 1) << "a refused press beeps as at any disabled button";
    b.cp->setActionValue(IT::VIEW);
    EXPECT_TRUE(b.cp->isEnabled()) << "a looking action: the last setEnabled holds";
    b.h.click(10, 10);
    EXPECT_EQ(b.actions(), 1u);
    b.cp->setEnabled(false);
    b.cp->setActionValue(IT::LINK);
    EXPECT_FALSE(b.cp->isEnabled()) << "disabled stays disabled";
    b.cp->setEnabled(true);
    EXPECT_TRUE(b.cp->isEnabled());
    b.cp->setActionValue(IT::ADD);
    EXPECT_FALSE(b.cp->isEnabled());
    b.cp->setActionGate(nullptr);
    EXPECT_TRUE(b.cp->isEnabled()) << "without the gate the button is as setEnabled left it";
}

TEST(CP, SpaceActsOnReleaseAndModifiersOrEnterDoNothing) {
    Button b;
    b.h.focus();
    EXPECT_FALSE(b.h.keyDown(KeyEvent::VK_SPACE, InputEvent::SHIFT_MASK));
    b.h.keyUp(KeyEvent::VK_SPACE, InputEvent::SHIFT_MASK);
    b.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(b.actions(), 0u);
    EXPECT_TRUE(b.h.keyDown(KeyEvent::VK_SPACE));
    EXPECT_TRUE(b.cp->isKeyAction());
    EXPECT_EQ(b.actions(), 0u);
    EXPECT_TRUE(b.h.keyUp(KeyEvent::VK_SPACE));
    EXPECT_EQ(b.actions(), 1u);
    b.h.keyDown(KeyEvent::VK_SPACE);
    b.cp->setEnabled(false);
    b.h.keyUp(KeyEvent::VK_SPACE);
    EXPECT_EQ(b.actions(), 1u) << "disabling ends the key press";
}

TEST(CP, MnemonicWithAltActsOnReleaseAndADisabledButtonBeeps) {
    Button b;
    b.h.keyDown(KeyEvent::VK_A, InputEvent::ALT_MASK);
    EXPECT_TRUE(b.cp->isKeyAction());
    EXPECT_TRUE(b.cp->hasFocus());
    EXPECT_EQ(b.actions(), 0u);
    b.h.keyUp(KeyEvent::VK_A, InputEvent::ALT_MASK);
    EXPECT_EQ(b.actions(), 1u);

    Button off(u'a', false);
    off.h.press(10, 10);
    off.h.release(10, 10);
    EXPECT_EQ(off.h.beeps(), 1) << "a press on a disabled button beeps";
    off.h.keyDown(KeyEvent::VK_A, InputEvent::ALT_MASK);
    EXPECT_EQ(off.h.beeps(), 2) << "and so does its mnemonic";
    EXPECT_EQ(off.actions(), 0u);
}

TEST(CP, UnderlineFollowsTheMnemonic) {
    struct Case {
        char16_t mnemonic;
        const char* before;  // the caption's text before the underlined letter
        bool underlined;
    } cases[] = {{u'a', "", true}, {u'p', "A", true}, {u'z', "", false}, {u' ', "", false}};
    for (const Case& c : cases) {
        Button b(c.mnemonic);
        Font f = b.cp->getFont();
        EXPECT_EQ(b.cp->underlineWidth() > 0, c.underlined) << char(c.mnemonic);
        if (!c.underlined) continue;
        EXPECT_EQ(b.cp->underlineOffset(), FB::getStringWidth(String(c.before), f));
        // The underline row, one pixel above the bottom of the caption, in the caption's colour.
        Point p = b.cp->captionPosition();
        int x = p.x + b.cp->underlineOffset() + b.cp->underlineWidth() / 2;
        EXPECT_EQ(b.h.pixel(x, p.y + FB::getHeight(f) - 1), 0x000000) << char(c.mnemonic);
    }
    Button blank(u' ');
    EXPECT_EQ(blank.h.rootPane()->mnemonicCount(), 0) << "a blank mnemonic registers nothing";
    Button a;
    EXPECT_EQ(a.h.rootPane()->mnemonicCount(), 1);
}

TEST(CP, LooksSizesAndSettings) {
    Button b;
    Ref<IH> ih = b.h.rootPane()->getIH();
    int idle = b.h.pixel(3, 3);
    EXPECT_EQ(idle, ih->getSecondary3().getRGB() & 0xFFFFFF);
    b.h.move(3, 3);
    EXPECT_EQ(b.h.pixel(3, 3), ih->getPrimary2().getRGB() & 0xFFFFFF) << "hover";
    b.h.press(3, 3);
    EXPECT_EQ(b.h.pixel(3, 3), ih->getSecondary2().getRGB() & 0xFFFFFF) << "pressed";
    b.h.release(3, 3);
    b.h.leaveWindow();
    b.cp->setPendingWhenEnabled(true);
    b.cp->setEnabled(false);
    b.cp->setEnabled(true);
    EXPECT_EQ(b.h.pixel(3, 3), 0xCCFFCC) << "pending while enabled";
    b.cp->setEnabled(false);
    EXPECT_EQ(b.h.pixel(3, 3), idle);

    struct R {
        int in, out;
    } intervals[] = {{50, 125}, {-1, 225}, {0, 0}, {300, 300}, {65536 + 200, 200}};
    for (const R& r : intervals) {
        b.cp->setRepeatInterval(r.in);
        EXPECT_EQ(b.cp->getRepeatInterval(), r.out) << r.in;
    }
    b.cp->setStyle(7);
    EXPECT_EQ(b.cp->getStyle(), CP::MEDIUM);
    Dimension full = b.cp->getPreferredSize();
    b.cp->setSizingText(String("Ap"));
    EXPECT_LT(b.cp->getPreferredSize().width, full.width) << "a shorter sizing text makes it narrower";
    b.cp->setSizingText(String());
    b.cp->setHiddenBorder(true);
    b.cp->setEnabled(true);
    Insets in = b.cp->getInsets();
    EXPECT_EQ(b.cp->captionPosition().x, in.left)
        << "a hidden border puts the caption at the inner left edge";
    EXPECT_EQ(errorText([&] { b.cp->add(make<AA>()); }), "CP cannot have children");
}

TEST(CP, HeldButtonRepeatsOnTimers) {
    Button b;
    b.cp->setRepeatInterval(200);
    b.h.move(10, 10);
    std::vector<int64_t> at;
    struct Stamp : Object, IT {
        std::vector<int64_t>* at;
        void actionSignalled(Object*, int) override { at->push_back(TickClock::now()); }
    };
    auto stamp = make<Stamp>();
    stamp->at = &at;
    b.cp->addActionReceiver(stamp.get());
    b.h.press(10, 10);
    b.h.advance(1000);
    b.h.release(10, 10);
    b.h.advance(500);
    EXPECT_EQ(at, (std::vector<int64_t>{450, 650, 850, 1000, 1050}));
}

TEST(CP, AReceiverMayCloseTheWindow) {
    auto h = std::make_unique<WidgetHarness>();
    auto cp = h->place(make<CP>(String("OK"), IT::OK, u'o', true), 10, 10, 60, 24);
    struct Closer : Object, IT {
        WidgetHarness* h;
        void actionSignalled(Object*, int) override { h->content()->removeAll(); }
    };
    auto closer = make<Closer>();
    closer->h = h.get();
    auto rec = make<SignalRecorder>();
    cp->addActionReceiver(closer.get());
    cp->addActionReceiver(rec.get());
    WeakRef<CP> weak(cp.get());
    cp.reset();
    h->move(5, 5);
    h->click(5, 5);
    EXPECT_FALSE(weak.alive());
    EXPECT_EQ(rec->log.size(), 1u) << "the receivers after it are still told";
}

// A disabled button shows no hover: the pointer entering it, resting on it while it is disabled
// or re-enabled under it leaves the window as a fresh paint draws it, with or without a border.
TEST(CP, ADisabledButtonShowsNoHoverAndIsDrawnAsFresh) {
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden border" : "standard border");
        Button b(u'a', false);
        b.cp->setHiddenBorder(hidden);  // a set-up call, before the button is drawn
        b.cp->repaintDirect();
        b.h.idle();
        int idle = b.h.pixel(0, 0);
        b.h.move(10, 10);
        EXPECT_TRUE(b.cp->isMouseOver());
        EXPECT_EQ(b.h.pixel(0, 0), idle) << "no frame on a disabled button";
        EXPECT_TRUE(shownAsFresh(b.h, std::string("cp-disabled-entered-") + (hidden ? "hidden" : "standard")));
        b.cp->setEnabled(true);
        EXPECT_TRUE(shownAsFresh(b.h, std::string("cp-enabled-under-") + (hidden ? "hidden" : "standard")));
        b.cp->setEnabled(false);
        EXPECT_EQ(b.h.pixel(0, 0), idle);
        EXPECT_TRUE(shownAsFresh(b.h, std::string("cp-disabled-under-") + (hidden ? "hidden" : "standard")));
    }
}

// A button disabled while it has the focus (a Create that may run once) passes the focus on to
// the next component that can take it, round from the start, passing over disabled and hidden
// ones; it then draws no focus mark, as a fresh paint draws it. With none left, nothing keeps it.
TEST(CP, AButtonDisabledWithTheFocusPassesItOn) {
    WidgetHarness h;
    auto row = h.place(make<CA>(), 0, 0, 400, 40);
    Ref<CP> b[4];
    const char* names[4] = {"Create", "Reset", "Return", "Help"};
    for (int i = 0; i < 4; i++) b[i] = h.place(make<CP>(String(names[i]), IT::USER_BASE + i, u' ', true), 10 + 95 * i, 8, 90, 24, row.get());
    b[1]->setEnabled(false);  // Reset is off: the focus goes past it
    h.focus(b[0].get());
    ASSERT_TRUE(b[0]->hasFocus());
    b[0]->setEnabled(false);
    EXPECT_FALSE(b[0]->hasFocus()) << "a disabled button keeps no focus";
    EXPECT_TRUE(b[2]->hasFocus()) << "the focus moved on to the next button that takes it";
    EXPECT_EQ(h.rootPane()->getCurrentFocussedRecord(), b[2].get());
    EXPECT_TRUE(shownAsFresh(h, "cp-disabled-passes-focus"));
    // From the last one round to the first that takes it; a hidden one is passed over.
    b[0]->setEnabled(true);
    b[2]->setVisible(false);
    row->repaintDirect();
    h.focus(b[3].get());
    b[3]->setEnabled(false);
    EXPECT_TRUE(b[0]->hasFocus());
    EXPECT_TRUE(shownAsFresh(h, "cp-disabled-passes-focus-round"));
    // None left: no focus at all, and keys reach no button.
    for (auto& k : b) k->setEnabled(false);
    for (auto& k : b) EXPECT_FALSE(k->hasFocus());
    EXPECT_EQ(h.rootPane()->getCurrentFocussedRecord(), nullptr);
    h.rootPane()->windowActivated(false);
    h.rootPane()->windowActivated(true);
    for (auto& k : b) EXPECT_FALSE(k->hasFocus()) << "the window, active again, gives a disabled button no focus";
    // Enabling gives nothing the focus back by itself; disabling one that has none moves nothing.
    b[0]->setEnabled(true);
    b[3]->setEnabled(true);
    h.focus(b[0].get());
    b[3]->setEnabled(false);
    EXPECT_TRUE(b[0]->hasFocus());
}

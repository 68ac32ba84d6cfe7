// tests/toolkit/core/AB_key_dispatch_test.cpp - the root pane's mnemonic and action-key walks on press and
// release.
#include <gtest/gtest.h>

#include "platform/event/events.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/IK_action_key_receiver.h"

using namespace vexomir;

namespace {

// Log shared by the tests in this namespace: receivers append one entry per signal, and tests
// compare the whole vector, so order and count matter as much as content.
std::vector<std::string> signals;

// Component that takes both kinds of signal and writes each as a string. Pressing F gives
// "title:m70+" for a mnemonic, 70 being the key code; releasing T registered with modifiers 10
// gives "panel:k84/10-" for an action key.
struct Bound : AA, IJ, IK {
    std::string name;
    bool focusable = true;
    explicit Bound(std::string n) : name(std::move(n)) { enableEvents(AWTEvent::FOCUS_EVENT_MASK); }
    bool isFocusTraversable() override { return focusable; }
    void mnemonicSignalled(int key, bool pressed) override {
        signals.push_back(name + ":m" + std::to_string(key) + (pressed ? "+" : "-"));
    }
    void keySignalled(int key, int mods, bool pressed) override {
        signals.push_back(name + ":k" + std::to_string(key) + "/" + std::to_string(mods) +
                          (pressed ? "+" : "-"));
    }
};

// Root pane driven without a frame: the test marks the window as showing itself and feeds key
// events straight in. The bar pointer is read from ab in its initialiser, so ab has to be declared
// first; ab also keeps the bar alive.
struct KeyWindow {
    Ref<AB> ab = make<AB>();
    AA* bar = ab->getMenuBar();
    KeyWindow() {
        ab->showMenuBar(true);
        ab->setWindowShowing(true);
        // The log has namespace scope and outlives a test, so entries of an earlier one would
        // otherwise break the comparisons.
        signals.clear();
    }
    // Children of the menu bar need the constraint "P"; other parents take the default one.
    Ref<Bound> add(AA* parent, const char* name) {
        auto b = make<Bound>(name);
        parent->add(b, parent == bar ? Constraint("P") : Constraint());
        return b;
    }
    // Sends one event through the root pane and reports whether it was consumed, which is how the
    // tests see that a receiver matched. The character is left undefined, so a match has to come
    // from the key code and modifiers.
    bool key(int id, int code, int mods) {
        KeyEvent e(WeakRef<Object>(ab.get()), id, 0, mods, code, KeyEvent::CHAR_UNDEFINED);
        ab->processKeyEvent(e);
        return e.isConsumed();
    }
    bool press(int code, int mods = 0) { return key(KeyEvent::KEY_PRESSED, code, mods); }
    bool release(int code, int mods = 0) { return key(KeyEvent::KEY_RELEASED, code, mods); }
};

// Modifier bits combine by OR: CTRL | ALT is 10, the number seen in "panel:k84/10+".
constexpr int ALT = 8, CTRL = 2, SHIFT = 1;

}  // namespace

TEST(ABKeys, MenuTitleMnemonicWithAltPressAndRelease) {
    KeyWindow w;
    auto title = w.add(w.bar, "title");
    // Registered as lower case 'f' but signalled as 70, the code of 'F': the letter's case does
    // not matter.
    title->registerMenuMnemonic(title.get(), 'f');
    EXPECT_FALSE(w.press('F')) << "a title needs Alt unless it has the focus";
    EXPECT_TRUE(w.press('F', ALT));
    EXPECT_TRUE(w.press('F', ALT)) << "auto-repeat: consumed, no second signal";
    // A release is paired with the earlier press by its key, not by modifiers, since users often
    // let go of Alt first. It also ends that press, so a second release finds nothing to consume.
    EXPECT_TRUE(w.release('F'));  // Alt already up
    EXPECT_FALSE(w.release('F'));
    // Alt has to be the sole modifier; adding Ctrl spoils the match.
    EXPECT_FALSE(w.press('F', CTRL | ALT));
    EXPECT_EQ(signals, (std::vector<std::string>{"title:m70+", "title:m70-"}));
}

TEST(ABKeys, MenuItemFiresWithoutModifiersAndMenuWinsOverObject) {
    KeyWindow w;
    auto item = w.add(w.ab->getMenuPane(), "item");
    auto button = w.add(w.ab->getContentPane(), "button");
    item->registerMenuMnemonic(item.get(), 'S');
    // Both receivers now share the S key, one as a menu mnemonic and one as an ordinary mnemonic,
    // so the log shows which walk is asked first.
    button->registerMnemonic(button.get(), 's');
    EXPECT_TRUE(w.press('S'));
    EXPECT_TRUE(w.release('S'));
    EXPECT_EQ(signals, (std::vector<std::string>{"item:m83+", "item:m83-"}));
    signals.clear();
    item->setVisible(false);  // not showing: never matches
    EXPECT_FALSE(w.press('S')) << "the button has no focus and Alt is up";
    EXPECT_TRUE(w.press('S', ALT));
    EXPECT_EQ(signals, (std::vector<std::string>{"button:m83+"}));
    // The focus moves between press and release, and the release is still consumed because the
    // press was taken.
    button->requestFocus();
    EXPECT_TRUE(w.release('S'));
    EXPECT_TRUE(w.press('S')) << "with the focus no modifier is needed";
}

TEST(ABKeys, RegistrationRules) {
    KeyWindow w;
    auto a = w.add(w.ab->getContentPane(), "a");
    w.ab->registerMenuMnemonic(a.get(), 'x');
    // A receiver holds one menu mnemonic: registering 'y' replaces 'x', so the count stays 1 and X
    // no longer matches. A blank, as registered further down, removes the entry.
    w.ab->registerMenuMnemonic(a.get(), 'y');
    EXPECT_EQ(w.ab->menuMnemonicCount(), 1);
    EXPECT_FALSE(w.press('X'));
    EXPECT_TRUE(w.press('Y'));
    w.ab->registerMenuMnemonic(a.get(), ' ');
    EXPECT_EQ(w.ab->menuMnemonicCount(), 0);
    a->registerMenuMnemonic(a.get(), u'q');  // the char form through the component
    EXPECT_TRUE(w.press('Q'));
    a->registerMenuMnemonic(a.get(), u' ');
    EXPECT_EQ(w.ab->menuMnemonicCount(), 0);
    IntArray keys(3);
    keys[0] = 'a';
    keys[1] = ' ';
    keys[2] = 'b';
    // The blank in the middle is skipped without ending the list: three array elements give two
    // mnemonics, and 'b' after the blank still works.
    w.ab->registerMnemonics(a.get(), keys);
    EXPECT_EQ(w.ab->mnemonicCount(), 2);
    EXPECT_TRUE(w.press('B', ALT));
    w.ab->registerActionKey(a.get(), 117, 0, AK::ANY);
    // Repeating an identical registration adds nothing.
    w.ab->registerActionKey(a.get(), 117, 0, AK::ANY);
    EXPECT_EQ(w.ab->actionKeyCount(), 1);
    w.ab->unregisterActionKeys(a.get());
    EXPECT_EQ(w.ab->actionKeyCount(), 0);
    auto loose = make<Bound>("loose");
    loose->registerMnemonic(loose.get(), 'q');  // under no root pane: lost
    EXPECT_EQ(w.ab->mnemonicCount(), 2);
}

TEST(ABKeys, ActionKeyModifiersAndFocusConditions) {
    KeyWindow w;
    auto panel = w.add(w.ab->getContentPane(), "panel");
    panel->focusable = false;
    auto field = w.add(panel.get(), "field");
    auto inner = w.add(field.get(), "inner");
    // Conditions are judged relative to the focus owner, field, which sits inside panel and holds
    // inner. Containing the focus means being a real ancestor, so field fails that test for
    // itself, and inner alone of the three is contained by the focus.
    struct Case {
        AA* bound;
        int condition;
        bool fires;
    } cases[] = {
        {panel.get(), AK::CONTAINS_FOCUS, true},
        {field.get(), AK::CONTAINS_FOCUS, false},
        {field.get(), AK::IS_FOCUS, true},
        {panel.get(), AK::IS_FOCUS, false},
        {inner.get(), AK::CONTAINED_BY_FOCUS, true},
        {panel.get(), AK::CONTAINED_BY_FOCUS, false},
        {panel.get(), 3, true},
        {inner.get(), AK::ANY, true},
        {field.get(), 9, false},
    };
    field->requestFocus();
    ASSERT_TRUE(field->hasFocus());
    for (const auto& c : cases) {
        // Each row starts with no registrations. Otherwise the panel entry of the first row would
        // still consume key 119 in the second, which expects no match.
        w.ab->unregisterAllActionKeys();
        w.ab->registerActionKey(c.bound, 119, 0, c.condition);
        EXPECT_EQ(w.press(119), c.fires)
            << static_cast<Bound*>(c.bound)->name << " condition " << c.condition;
        EXPECT_EQ(w.release(119), c.fires);
    }
    w.ab->unregisterAllActionKeys();
    w.ab->registerActionKey(panel.get(), 27, 0, AK::ANY);
    EXPECT_FALSE(w.press(27, SHIFT)) << "modifiers must match exactly";
    signals.clear();
    w.ab->registerActionKey(panel.get(), 'T', CTRL | ALT, AK::ANY);
    EXPECT_TRUE(w.press('T', CTRL | ALT));
    // The release event carries no modifiers, yet the signal reports 10: the modifiers come from
    // the registered key, not from the release.
    EXPECT_TRUE(w.release('T'));
    EXPECT_EQ(signals, (std::vector<std::string>{"panel:k84/10+", "panel:k84/10-"}));
}

TEST(ABKeys, AReceiverThatUnregistersItselfDuringTheSignalIsSafe) {
    // Logs the signal first and then drops its own registration while the root pane is still
    // delivering it. The press counts as consumed, but the release finds no receiver, so the log
    // holds a single entry.
    struct Leaver : Bound {
        using Bound::Bound;
        void mnemonicSignalled(int key, bool pressed) override {
            Bound::mnemonicSignalled(key, pressed);
            getAB()->unregisterMnemonics(this);
        }
    };
    KeyWindow w;
    auto l = make<Leaver>("leaver");
    w.ab->getContentPane()->add(l);
    w.ab->registerMnemonic(l.get(), 'L');
    EXPECT_TRUE(w.press('L', ALT));
    EXPECT_FALSE(w.release('L'));
    EXPECT_EQ(signals, (std::vector<std::string>{"leaver:m76+"}));
}

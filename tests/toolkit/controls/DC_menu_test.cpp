// tests/toolkit/controls/DC_menu_test.cpp - menus and plain items on the root pane's bar: opening, keys,
// closing, focus.
#include "toolkit/controls/DC_menu.h"

#include <gtest/gtest.h>

#include "tests/toolkit/controls/menu_test_support.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/controls/DG_menu_separator.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/util/FB_static_services.h"

using namespace menu_test;
using toolkit_test::errorText;

namespace {
// A receiver that notes, when told, whether the menu's panel showed and who had the focus.
struct Witness : Object, IL {
    MenuWindow* w;
    std::vector<std::string> seen;
    explicit Witness(MenuWindow* mw) : w(mw) {}
    // Builds one line per signal from the state at that moment. The shown or hidden part appears
    // when the source is a DC, and "menus" just means that the field lacks the focus. For example,
    // "one.per field" comes from a plain item, with the focus back on the field and neither the
    // File nor the Recent panel open.
    void menuSignalled(Object* src, const String& cmd) override {
        auto* m = dynamic_cast<DC*>(src);
        std::string s = cmd.toUtf8();
        if (m) s += m->getDropdown()->isVisible() ? " shown" : " hidden";
        s += w->focused() == w->field.get() ? " field" : " menus";
        if (w->file->getDropdown()->isVisible() || w->recent->getDropdown()->isVisible()) s += " open";
        seen.push_back(s);
    }
};
}  // namespace

TEST(DC, AltMnemonicOpensBelowTheTitleAfterTellingTheReceivers) {
    MenuWindow w;
    Witness wit(&w);
    w.file->addMenuReceiver(&wit);
    EXPECT_FALSE(w.h.keyDown('F')) << "a title on the bar needs Alt while it has no focus";
    w.h.keyUp('F');
    EXPECT_TRUE(w.alt('F'));
    // The line also fixes the order of opening: the focus has left the field, then the receivers
    // are told, then the panel becomes visible.
    EXPECT_EQ(wit.seen, (std::vector<std::string>{"File hidden menus"})) << "told before the panel shows";
    DA* panel = w.file->getDropdown();
    EXPECT_TRUE(panel->isVisible());
    // The panel is a child of the menu pane, not of its title, so its position is in the pane's
    // coordinates. That is why x equals the title's x while y is 0.
    EXPECT_EQ(panel->getParent(), w.h.rootPane()->getMenuPane());
    EXPECT_EQ(panel->getX(), w.file->getX());
    EXPECT_EQ(panel->getY(), 0) << "the menu pane starts below the bar";
    EXPECT_EQ(w.h.rootPane()->getMenuPane()->getY(), w.bar->getHeight());
    EXPECT_TRUE(w.open->hasFocus()) << "the first focusable entry takes the focus";
    EXPECT_EQ(w.bar->getRemembered(), w.field.get());
    EXPECT_TRUE(w.file->isSelected());
    // The column: entries at their preferred heights, all as wide as the widest.
    EXPECT_EQ(w.open->getWidth(), w.recent->getWidth());
    EXPECT_EQ(w.recent->getY(), w.open->getY() + w.open->getHeight());
    EXPECT_EQ(panel->getComponent(2)->getHeight(), 1) << "the separator";
    // Another title's mnemonic opens that menu and closes this one.
    w.alt('E');
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(w.edit->getDropdown()->isVisible());
    // The focus goes straight to the first entry of the new menu, yet the bar still remembers the
    // field and not an entry of the closed File panel.
    EXPECT_TRUE(w.copy->hasFocus());
    EXPECT_EQ(w.bar->getRemembered(), w.field.get()) << "the first remembered component stays";
}

TEST(DC, KeysMoveThroughThePanelAndEscapeClosesOneLevel) {
    MenuWindow w;
    w.alt('F');
    // Opening the menu put the focus on its first entry, so Up has nowhere to go and is not
    // consumed.
    EXPECT_FALSE(w.h.keyDown(KeyEvent::VK_UP)) << "no wrap at the top";
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_DOWN));
    EXPECT_TRUE(w.recent->hasFocus());
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_DOWN));
    EXPECT_TRUE(w.exit->hasFocus()) << "the separator and the disabled item are skipped";
    EXPECT_FALSE(w.h.keyDown(KeyEvent::VK_DOWN)) << "no wrap at the bottom";
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_HOME));
    EXPECT_TRUE(w.open->hasFocus());
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_END));
    EXPECT_TRUE(w.exit->hasFocus());
    // Moving up skips the same two entries, from Exit back to Recent.
    w.h.keyDown(KeyEvent::VK_UP);
    ASSERT_TRUE(w.recent->hasFocus());
    // Enter on a sub-menu opens its panel to the right of the parent panel, level with it.
    w.h.key(KeyEvent::VK_ENTER);
    DA* top = w.file->getDropdown();
    DA* sub = w.recent->getDropdown();
    ASSERT_TRUE(sub->isVisible());
    // Both panels are placed in the same coordinates. With a parent panel at x 10 and 80 wide, the
    // sub-panel starts at x 90, and its top is the parent panel's top plus the offset of the
    // Recent entry.
    EXPECT_EQ(sub->getX(), top->getX() + top->getWidth());
    EXPECT_EQ(sub->getY(), top->getY() + w.recent->getY());
    EXPECT_TRUE(w.one->hasFocus());
    // Opening a sub-menu signals its receivers just as opening a title does, so each level adds
    // its own command.
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Recent"}));
    // Escape in the sub-panel closes only it; the sub-menu's title gets the focus back.
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(w.recent->hasFocus());
    // Escape in the top panel closes the menu and gives the focus back.
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(w.file->isSelected());
    EXPECT_TRUE(w.field->hasFocus());
    EXPECT_EQ(w.bar->getRemembered(), nullptr);
}

TEST(DC, LeftAndRightOnTheBarAndClicksOnTitles) {
    MenuWindow w;
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
    EXPECT_TRUE(w.file->getDropdown()->isVisible());
    EXPECT_EQ(w.bar->getRemembered(), w.field.get());
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
    EXPECT_TRUE(w.file->getDropdown()->isVisible()) << "a click on an open menu's title leaves it open";
    // Moving the pointer onto another title only changes its look.
    w.h.move(5, 5, 0, w.edit.get());
    EXPECT_TRUE(w.edit->isMouseOver());
    EXPECT_TRUE(w.file->isSelected());
    // The titles pass Left and Right to the bar; no wrap at either end.
    w.h.focus(w.file.get());
    EXPECT_FALSE(w.h.keyDown(KeyEvent::VK_LEFT));
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_FALSE(w.h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_TRUE(w.file->isSelected()) << "moving between titles leaves the menu open";
    // Space on a title: the pressed look while held, the menu opens on release.
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_SPACE));
    EXPECT_TRUE(w.edit->isKeyAction());
    // The repeat is not consumed, and the menu still waits for the release, as the next check
    // shows.
    EXPECT_FALSE(w.h.keyDown(KeyEvent::VK_SPACE)) << "a repeating Space does nothing more";
    EXPECT_FALSE(w.edit->isSelected());
    w.h.keyUp(KeyEvent::VK_SPACE);
    // Selecting Edit in the bar's group is what closes File, since the group holds one member at a
    // time.
    EXPECT_TRUE(w.edit->isSelected());
    EXPECT_FALSE(w.file->isSelected());
    EXPECT_FALSE(w.file->getDropdown()->isVisible()) << "the group closed the first menu";
    w.h.key(KeyEvent::VK_ESCAPE);
    EXPECT_TRUE(w.field->hasFocus());
}

TEST(DD, PlainItemClosesTheCascadeAndGivesTheFocusBackBeforeItsReceivers) {
    MenuWindow w;
    Witness wit(&w);
    w.one->addMenuReceiver(&wit);
    w.alt('F');
    // Down moves from Open to Recent, and a full Space press and release opens that sub-menu with
    // its first entry focused.
    w.h.key(KeyEvent::VK_DOWN);
    w.h.key(KeyEvent::VK_SPACE);
    ASSERT_TRUE(w.one->hasFocus());
    w.h.key(KeyEvent::VK_ENTER);
    // The receiver finds the field focused and both panels hidden, so a command can work with the
    // former focus owner, for instance to open a dialog from it.
    EXPECT_EQ(wit.seen, (std::vector<std::string>{"one.per field"}));
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Recent", "one.per"}));
    EXPECT_FALSE(w.file->isSelected());
    EXPECT_EQ(w.bar->getGroup()->getSelected(), nullptr);
    // The bare mnemonic letter chooses an entry of an open panel, focused or not.
    w.rec.clear();
    w.alt('F');
    // Open has the focus at this point, so the letter is matched against the other entries of the
    // panel too.
    w.h.key('X');
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Exit"}));
    EXPECT_TRUE(w.field->hasFocus());
    // A left click on an item chooses it; a right click does not.
    w.rec.clear();
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
    w.h.click(5, 5, 1, InputEvent::BUTTON3_MASK, w.open.get());
    EXPECT_TRUE(w.file->isSelected());
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.open.get());
    // One "Open..." for two clicks shows that the right click added nothing.
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Open..."}));
    EXPECT_FALSE(w.file->isSelected());
    // A press that leaves the item before the release does nothing.
    w.rec.clear();
    w.alt('F');
    w.h.press(5, 5, InputEvent::BUTTON1_MASK, 1, w.open.get());
    // The point y = 200 lies outside the item, so the button comes up away from where it went down
    // and no command is told.
    w.h.drag(5, 200, InputEvent::BUTTON1_MASK, w.open.get());
    w.h.release(5, 200, InputEvent::BUTTON1_MASK, 1, w.open.get());
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File"}));
}

TEST(DD, AnItemChosenByTheMouseShowsNoHoverLookWhenItsMenuOpensAgain) {
    MenuWindow w;
    // Its look when the panel opens and nothing was hovered: focused, as the first entry.
    w.alt('F');
    ASSERT_TRUE(w.open->hasFocus());
    // The reference picture is taken after opening by keyboard. Open has the focus as first entry
    // both here and in the rounds below, so a difference in the pictures can only come from some
    // other look that was left behind.
    Ref<RasterImage> fresh = w.h.snapshot(w.open.get());
    w.h.key(KeyEvent::VK_ESCAPE);
    ASSERT_FALSE(w.file->isSelected());
    // The second round starts from an item that has already been hovered, chosen and shown again,
    // which catches state that survives a single cycle.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first time" : "second time");
        w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
        w.h.move(8, 5, 0, w.open.get());
        ASSERT_TRUE(w.open->isMouseOver());
        // Chosen: its panel closes under the pointer, which then goes back to the title.
        w.h.click(8, 5, 1, InputEvent::BUTTON1_MASK, w.open.get());
        ASSERT_FALSE(w.file->isSelected());
        // The panel closes without the pointer moving off the item, so the hover flag has to be
        // cleared by the closing itself.
        EXPECT_FALSE(w.open->isMouseOver());
        w.h.move(5, 5, 0, w.file.get());
        w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
        // The snapshot needs the item on screen, and the pointer is over the title at this time.
        ASSERT_TRUE(w.open->isShowing());
        EXPECT_FALSE(w.open->isMouseOver());
        EXPECT_TRUE(samePixels(w.h.snapshot(w.open.get()), fresh, "menu_item_hover"));
        w.h.key(KeyEvent::VK_ESCAPE);
    }
}

TEST(DD, DisabledEntriesBeepAndHeldKeysActOnRelease) {
    MenuWindow w;
    w.alt('F');
    int beeps = w.h.beeps();
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.close.get());
    w.h.key('C');
    // The click gives one beep and the key two, 1 + 2 = 3, counted from the number noted before.
    EXPECT_EQ(w.h.beeps(), beeps + 3)
        << "a disabled item beeps on a press, and as its mnemonic goes down and up";
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File"}));
    EXPECT_FALSE(w.close->isFocusTraversable());
    // Held Space on an item: pressed once, chosen on release only.
    EXPECT_TRUE(w.h.keyDown(KeyEvent::VK_SPACE));
    EXPECT_TRUE(w.open->isKeyAction());
    w.h.keyDown(KeyEvent::VK_SPACE);
    EXPECT_EQ(w.commands().size(), 1u);
    w.h.keyUp(KeyEvent::VK_SPACE);
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Open..."}));
    // An item's own key while it has the focus acts like Space; a lower-case mnemonic does not
    // match the key code of its letter.
    auto lower = make<DD>(String("save"), u's');
    w.file->addMenuItem(lower);
    lower->addMenuReceiver(&w.rec);
    lower->setCommand(String("save"));
    w.h.retheme();
    w.rec.clear();
    w.alt('F');
    w.h.key(KeyEvent::VK_END);
    ASSERT_TRUE(lower->hasFocus());
    // The event carries the key code 'S', which is 83, while the mnemonic 's' is 115. It is handed
    // to the item directly to try its own key handling, and with no match the item does not enter
    // the pressed look.
    KeyEvent s(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, 0, 'S', KeyEvent::CHAR_UNDEFINED);
    lower->keyPressed(s);
    EXPECT_FALSE(lower->isKeyAction());
    // Disabling clears the looks.
    w.h.move(5, 5, 0, w.exit.get());
    EXPECT_TRUE(w.exit->isMouseOver());
    // The pointer stays where it is, so the hover look must go because of setEnabled and not
    // because of a mouse event.
    w.exit->setEnabled(false);
    EXPECT_FALSE(w.exit->isMouseOver());
}

TEST(DC, FocusLeavingTheMenusAndDeactivationCloseThem) {
    MenuWindow w;
    auto plain = w.h.place(make<AA>(), 100, 100, 40, 20);  // takes no focus
    w.alt('F');
    // The component cannot take the focus, so the focus stays in the panel. What closes the menu
    // is the focus leaving, not the press outside, as the click on the field shows next.
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, plain.get());
    EXPECT_TRUE(w.file->isSelected()) << "a press that moves no focus leaves the menu open";
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.field.get());
    EXPECT_FALSE(w.file->isSelected());
    EXPECT_FALSE(w.file->getDropdown()->isVisible());
    EXPECT_EQ(w.bar->getRemembered(), nullptr);
    // Deactivation of the window while the bar shows closes the open menu.
    w.alt('F');
    // Opens Recent as well, so that two levels are up when the window is deactivated.
    w.h.key(KeyEvent::VK_DOWN);
    w.h.key(KeyEvent::VK_ENTER);
    ASSERT_TRUE(w.recent->getDropdown()->isVisible());
    w.h.rootPane()->windowActivated(false);
    // The panels are checked after idle, so the test does not demand that they close within the
    // windowActivated call.
    w.h.idle();
    EXPECT_FALSE(w.file->getDropdown()->isVisible());
    EXPECT_FALSE(w.recent->getDropdown()->isVisible()) << "with its whole cascade";
    EXPECT_EQ(w.bar->getGroup()->getSelected(), nullptr);
}

TEST(DC, EmptyMenusAndPanelsNearTheEdges) {
    MenuWindow w;
    auto empty = make<DC>(String("Window"), u'W');
    empty->setCommand(String("Window"));
    empty->addMenuReceiver(&w.rec);
    w.bar->add(empty);
    // A wide menu at the right end of the bar.
    auto help = make<DC>(String("Help"), u'H');
    help->addMenuItem(make<DD>(String(std::string(16, 'w')), u' '));
    w.bar->addSpacer();
    w.bar->add(help);
    w.h.retheme();
    EXPECT_FALSE(empty->isFocusTraversable()) << "an empty menu cannot take the focus";
    // A time of 0 makes the click act without the held press that doClick without an argument
    // shows.
    empty->doClick(0);
    w.h.idle();
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"Window"})) << "still told, then closed";
    EXPECT_FALSE(empty->isSelected());
    EXPECT_TRUE(w.field->hasFocus());
    // The 2 is the bar's side inset, which the bar's own test expects as well.
    EXPECT_EQ(help->getX() + help->getWidth(), w.bar->getWidth() - 2) << "the spacer pushes it to the right";
    help->doClick(0);
    DA* p = help->getDropdown();
    ASSERT_TRUE(p->isVisible());
    // A panel normally starts at its title's x, but this one is wider than the room left there. In
    // a bar 300 wide it would end at x 294.
    EXPECT_EQ(p->getX() + p->getWidth(), w.bar->getWidth() - 6)
        << "moved left to end 6 pixels before the end";
    // A sub-menu whose panel would run below the menu pane is moved up.
    auto longsub = make<DC>(String("Many"), u'M');
    // Twenty entries make the panel too tall to start level with its own entry near the bottom of
    // File.
    for (int i = 0; i < 20; ++i) longsub->addMenuItem(make<DD>(String("item " + std::to_string(i)), u' '));
    w.file->addMenu(longsub);
    w.h.retheme();
    w.alt('F');
    longsub->doClick(0);
    w.h.idle();
    DA* sp = longsub->getDropdown();
    ASSERT_TRUE(sp->isVisible());
    AA* pane = w.h.rootPane()->getMenuPane();
    // The panel is moved up until its bottom meets the pane's, but not above the top. In a pane
    // 200 high, a panel of 150 starts at 50 and one of 260 at 0.
    EXPECT_EQ(sp->getY(), std::max(0, pane->getHeight() - sp->getHeight()));
    EXPECT_EQ(sp->getX(), w.file->getDropdown()->getX() + w.file->getDropdown()->getWidth());
    // doClick with a time shows the press until it falls due.
    w.h.key(KeyEvent::VK_ESCAPE);
    w.h.key(KeyEvent::VK_ESCAPE);
    w.rec.clear();
    w.edit->doClick();
    w.h.idle();
    // The press is visible but no command has been told yet. After 200 more milliseconds the press
    // is over and the receivers have heard.
    EXPECT_TRUE(w.edit->isPressed());
    EXPECT_TRUE(w.commands().empty());
    w.h.advance(200);
    EXPECT_FALSE(w.edit->isPressed());
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"Edit"}));
}

TEST(DD, AnItemOnTheBarEndsTheWalkAfterTheSpacerWasClicked) {
    MenuWindow w;
    auto quit = make<DD>(String("Quit"), u'Q');
    quit->setCommand(String("Quit"));
    quit->addMenuReceiver(&w.rec);
    w.bar->addSpacer();
    w.bar->add(quit);
    w.h.retheme();
    // File and Edit are children 0 and 1 of the bar, so the spacer is child 2 and Quit is child 3.
    auto spacer = w.bar->getComponent(2);
    w.alt('F');
    w.h.click(2, 2, 1, InputEvent::BUTTON1_MASK, spacer.get());
    EXPECT_FALSE(w.file->isSelected());
    // The spacer has taken File's place as the selected member, so the walk through the menus is
    // still on although no panel is open. The click on Quit has to end it from this state.
    EXPECT_EQ(w.bar->getGroup()->getSelected(), spacer.get());
    w.h.click(3, 3, 1, InputEvent::BUTTON1_MASK, quit.get());
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Quit"}));
    EXPECT_TRUE(w.field->hasFocus()) << "the walk ended and the focus went back";
    EXPECT_EQ(w.bar->getGroup()->getSelected(), nullptr) << "which closes whatever the bar held";
    Dimension d = quit->getPreferredSize();
    // The width is the caption plus 12, so a caption 30 pixels wide gives an item of 42.
    EXPECT_EQ(d.width, FB::getStringWidth(String("Quit"), quit->getFont()) + 12)
        << "no check-box column on the bar";
}

TEST(DC, RefusalsAndGroups) {
    MenuWindow w;
    DA* panel = w.file->getDropdown();
    // A DC is also accepted by the parameter type of addMenuItem, so the mistake shows up at run
    // time as an error that names the right method.
    EXPECT_EQ(errorText([&] { panel->addMenuItem(make<DC>(String("x"), u' ')); }),
              "DC: use addMenu not addMenuItem");
    // Each row pairs a forbidden call with the exact text of its error. The lambdas refer to the
    // locals w and panel, so the table must not outlive them.
    struct Case {
        std::function<void()> f;
        const char* msg;
    } cases[] = {
        {[&] { w.file->AA::add(make<AA>()); }, "DC cannot have non-menu children"},
        {[&] { w.file->setBorder(AA::STANDARD); }, "DC cannot have border set"},
        {[&] { w.open->AA::add(make<AA>()); }, "DD cannot have children"},
        {[&] { w.open->setBorder(AA::EMPTY); }, "DD cannot have border set"},
        {[&] { panel->setBorder(AA::EMPTY); }, "DA cannot have border set"},
        {[&] { panel->getComponent(2)->add(make<AA>()); }, "DG cannot have children"},
        {[&] { panel->getComponent(2)->setBorder(AA::EMPTY); }, "DG cannot have border set"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorText(c.f), c.msg);
    // The owner was set when the menu made its panel, and a later call is ignored without an
    // error.
    panel->setOwner(w.edit.get());
    EXPECT_EQ(panel->getOwner(), w.file.get()) << "the owner is fixed";
    // Removing entries clears the groups of sub-menus.
    w.file->removeAll();
    EXPECT_EQ(panel->getComponentCount(), 0);
    // The test's own reference keeps the sub-menu alive through removeAll, so it can be given the
    // group, added again and removed by itself.
    w.recent->setGroup(panel->getGroup());
    panel->addMenu(w.recent);
    panel->remove(w.recent.get());
    EXPECT_FALSE(w.recent->isSelected());
    // With its entries gone, File can no longer take the focus, just like a menu that was created
    // empty.
    EXPECT_FALSE(w.file->isFocusTraversable());
}

TEST(DC, LongMenusAndCaptionsStayUsable) {
    MenuWindow w;
    auto big = make<DC>(String("Big"), u'B');
    // Only the last of the 2001 entries reports to the recorder, and so the single command "long"
    // proves that End went past all the others to reach it.
    for (int i = 0; i < 2000; ++i) big->addMenuItem(make<DD>(String("entry " + std::to_string(i)), u' '));
    auto last = make<DD>(String(std::u16string(10000, u'n')), u'n');
    last->setCommand(String("long"));
    last->addMenuReceiver(&w.rec);
    big->addMenuItem(last);
    w.bar->add(big);
    w.h.retheme();
    w.alt('B');
    ASSERT_TRUE(big->getDropdown()->isVisible());
    w.h.key(KeyEvent::VK_END);
    EXPECT_TRUE(last->hasFocus());
    // More than one pixel per character for 10000 characters, so the width is not cut to the size
    // of the window.
    EXPECT_GT(last->getWidth(), 10000);
    w.h.key(KeyEvent::VK_ENTER);
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"long"}));
}

namespace {
// Disposes its dialog when told, as a Close command does.
struct Closer : Object, IL {
    // Not owned, and cleared after the disposal so that a second signal does not dispose the
    // dialog again. Left null, the object just counts.
    AD* dialog = nullptr;
    int heard = 0;
    void menuSignalled(Object*, const String&) override {
        ++heard;
        // This runs inside the item's own signalling, so the item and its remaining receivers must
        // outlast the call.
        if (dialog) dialog->dispose();
        dialog = nullptr;
    }
};
}  // namespace

TEST(DD, AReceiverMayDisposeTheWindowHoldingTheItem) {
    WidgetHarness h;
    auto dialog = make<AD>(h.frame(), String("Person"), false);
    dialog->setBounds(10, 10, 240, 160);
    dialog->show();
    h.idle();
    AB* ab = dialog->getRootPane();
    auto* bar = dynamic_cast<DB*>(ab->getMenuBar());
    auto file = make<DC>(String("File"), u'F');
    auto close = make<DD>(String("Close"), u'C');
    file->addMenuItem(close);
    bar->add(file);
    ab->showMenuBar(true);
    ab->trees();
    ab->validate();
    h.idle();
    // The order of adding matters: the closing receiver comes first, so the second one is told
    // when the dialog has already been disposed.
    auto closer = make<Closer>(), after = make<Closer>();
    closer->dialog = dialog.get();
    close->addMenuReceiver(closer.get());
    close->addMenuReceiver(after.get());
    // Weak references let the test ask later whether the objects are gone. Once the strong ones
    // below are reset, the test itself no longer keeps the dialog or the item alive.
    WeakRef<DD> item(close.get());
    WeakRef<AD> gone(dialog.get());
    close.reset();
    file.reset();
    dialog.reset();
    // Events are posted to the dialog itself because the harness's key helpers work on its own
    // window.
    auto key = [&](int id, int code, int mods) {
        gone->postEvent(make<KeyEvent>(WeakRef<Object>(), id, 0, mods, code, KeyEvent::CHAR_UNDEFINED));
        h.idle();
    };
    key(KeyEvent::KEY_PRESSED, 'F', InputEvent::ALT_MASK);
    key(KeyEvent::KEY_RELEASED, 'F', InputEvent::ALT_MASK);
    // Alt+F opened the menu, and its single entry has the focus, so the Enter that follows chooses
    // Close.
    ASSERT_TRUE(item.alive() && item->hasFocus());
    key(KeyEvent::KEY_PRESSED, KeyEvent::VK_ENTER, 0);
    key(KeyEvent::KEY_RELEASED, KeyEvent::VK_ENTER, 0);
    h.idle();
    EXPECT_EQ(closer->heard, 1);
    EXPECT_EQ(after->heard, 1) << "the receivers after the closing one are still told";
    EXPECT_FALSE(gone.alive()) << "the dialog is released after the event";
    EXPECT_FALSE(item.alive());
}

TEST(DD, AnItemChosenWithNothingToGiveTheFocusBackToIgnoresLaterKeys) {
    MenuWindow w(false);  // nothing had the focus before the menus took it
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.file.get());
    w.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, w.open.get());
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Open..."}));
    // The item's panel has closed, but there was no earlier component to take the focus over. The
    // unchanged list after Space and Enter shows that neither key chose the hidden item again.
    EXPECT_FALSE(w.open->isShowing());
    w.h.key(KeyEvent::VK_SPACE);
    w.h.key(KeyEvent::VK_ENTER);
    EXPECT_EQ(w.commands(), (std::vector<std::string>{"File", "Open..."}))
        << "a hidden item does not act again";
}

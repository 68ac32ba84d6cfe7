// tests/toolkit/controls/DJ_popup_menu_test.cpp - the pop-up menu: placing, opening and closing, focus,
// dragging its cascade.
#include "toolkit/controls/DJ_popup_menu.h"

#include <gtest/gtest.h>

#include "tests/toolkit/controls/menu_test_support.h"
#include "tests/toolkit/core/error_text.h"

using namespace menu_test;
using toolkit_test::errorText;

namespace {
struct Popup : MenuWindow {
    Ref<DJ> pm = make<DJ>();
    Ref<DD> centre = make<DD>(String("Centre"), u'C'), print = make<DD>(String("Print"), u'P');
    Ref<DC> more = make<DC>(String("More"), u'M');
    Ref<DD> deeper = make<DD>(String("Deeper"), u'D');
    Popup() {
        pm->setCommand(String("popup"));
        pm->addMenuReceiver(&rec);
        pm->addMenuItem(centre);
        pm->addMenu(more);
        more->addMenuItem(deeper);
        pm->addSeparator();
        pm->addMenuItem(print);
        for (MenuEntry* e : std::initializer_list<MenuEntry*>{centre.get(), print.get(), deeper.get()}) {
            e->setCommand(e->getText());
            e->addMenuReceiver(&rec);
        }
        bar->add(pm);
        h.retheme();
    }
    DA* panel() const { return pm->getDropdown(); }
};
}  // namespace

TEST(DJ, ShowPlacesThePanelWithinTheRoomAndTellsNoReceiver) {
    Popup p;
    AA* pane = p.h.rootPane()->getMenuPane();
    EXPECT_EQ(p.pm->getBounds().width, 0);
    EXPECT_TRUE(p.pm->doNotLayout()) << "kept out of the bar's row";
    EXPECT_FALSE(p.panel()->isVisible());
    Dimension d = p.panel()->getPreferredSize();
    struct Case {
        int x, y, left, top;
    } cases[] = {
        {20, 30, 20, 30},
        {pane->getWidth() - 5, 30, pane->getWidth() - d.width, 30},
        {20, pane->getHeight() - 5, 20, pane->getHeight() - d.height},
        {pane->getWidth(), pane->getHeight(), pane->getWidth() - d.width, pane->getHeight() - d.height},
    };
    for (const Case& c : cases) {
        p.h.focus(p.field.get());
        p.pm->show(pane, c.x, c.y);
        p.h.idle();
        EXPECT_EQ(p.panel()->getBounds(), (Rectangle{c.left, c.top, d.width, d.height})) << c.x << "," << c.y;
        EXPECT_TRUE(p.centre->hasFocus());
        EXPECT_TRUE(p.pm->isSelected());
        p.h.key(KeyEvent::VK_ESCAPE);
        EXPECT_FALSE(p.panel()->isVisible());
        EXPECT_TRUE(p.field->hasFocus()) << "Escape gives the focus back";
    }
    // A room smaller than the panel: never past 0.
    auto small = p.h.place(make<AA>(), 0, 0, 30, 30);
    p.pm->show(small.get(), 10, 10);
    EXPECT_EQ(p.panel()->getLocation(), (Point{0, 0}));
    // Shown again while open: it does not move.
    p.pm->show(pane, 100, 100);
    EXPECT_EQ(p.panel()->getLocation(), (Point{0, 0}));
    EXPECT_TRUE(p.rec.log.empty()) << "show tells no receiver";
    // Opening a menu of the bar closes the pop-up.
    p.alt('F');
    EXPECT_FALSE(p.panel()->isVisible());
    EXPECT_FALSE(p.pm->isSelected());
    EXPECT_EQ(p.commands(), (std::vector<std::string>{"File"}));
}

TEST(DJ, ItemsCloseItAndGiveTheFocusBackToWhereItWasAtShow) {
    Popup p;
    p.pm->show(nullptr, 50, 40);
    p.h.key(KeyEvent::VK_DOWN);
    p.h.key(KeyEvent::VK_ENTER);
    ASSERT_TRUE(p.deeper->hasFocus());
    p.h.key(KeyEvent::VK_ENTER);
    EXPECT_EQ(p.commands(), (std::vector<std::string>{"Deeper"}));
    EXPECT_FALSE(p.panel()->isVisible());
    EXPECT_FALSE(p.more->getDropdown()->isVisible());
    EXPECT_TRUE(p.field->hasFocus());
    // setSelected tells the receivers and shows nothing.
    p.rec.clear();
    p.pm->setSelected(true);
    p.pm->setSelected(true);
    EXPECT_EQ(p.commands(), (std::vector<std::string>{"popup"}));
    EXPECT_FALSE(p.panel()->isVisible());
    // A theme walk joins the panel to the menu pane again and forgets the open member.
    p.h.retheme();
    EXPECT_FALSE(p.pm->isSelected());
    EXPECT_EQ(p.panel()->getParent(), p.h.rootPane()->getMenuPane());
    // With no entries it stays closed and gives the focus back.
    auto empty = make<DJ>();
    p.bar->add(empty);
    p.h.retheme();
    p.h.focus(p.field.get());
    p.pm->show(nullptr, 10, 10);
    empty->show(nullptr, 10, 10);
    EXPECT_FALSE(empty->getDropdown()->isVisible());
    EXPECT_FALSE(p.panel()->isVisible()) << "its show closed the other pop-up first";
    EXPECT_TRUE(p.field->hasFocus());
    // Off the bar a pop-up never shows.
    auto stray = make<DJ>();
    stray->addMenuItem(make<DD>(String("x"), u' '));
    p.h.place(stray, 0, 0, 0, 0);
    stray->show(nullptr, 10, 10);
    EXPECT_FALSE(stray->isSelected());
    EXPECT_EQ(errorText([&] { stray->AA::add(make<AA>()); }), "DJ cannot have children");
    EXPECT_EQ(errorText([&] { stray->setBorder(AA::STANDARD); }), "DJ cannot have border set");
}

TEST(DJ, ARightDragAnywhereInItsCascadeMovesEveryOpenPanel) {
    Popup p;
    p.pm->show(nullptr, 40, 40);
    p.more->doClick(0);
    p.h.idle();
    DA* top = p.panel();
    DA* sub = p.more->getDropdown();
    ASSERT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isDraggable());
    Point t0 = top->getLocation(), s0 = sub->getLocation();
    const int R = InputEvent::BUTTON3_MASK;
    // Start on the sub-panel's item and move the pointer by (15, 7) in two steps (the points
    // are the item's as it is when each event comes: it moves along).
    p.h.press(5, 5, R, 1, p.deeper.get());
    p.h.drag(15, 9, R, p.deeper.get());
    p.h.drag(10, 8, R, p.deeper.get());
    p.h.release(5, 5, R, 1, p.deeper.get());
    EXPECT_EQ(top->getLocation(), (Point{t0.x + 15, t0.y + 7}));
    EXPECT_EQ(sub->getLocation(), (Point{s0.x + 15, s0.y + 7}));
    EXPECT_FALSE(sub->isDragging()) << "the release ends the drag";
    EXPECT_TRUE(sub->isVisible()) << "a right button does not choose";
    // A left drag moves nothing; nor does a right drag in a menu's (not draggable) panel.
    p.h.press(5, 5, InputEvent::BUTTON1_MASK, 1, p.centre.get());
    p.h.drag(30, 30, InputEvent::BUTTON1_MASK, p.centre.get());
    p.h.release(30, 30, InputEvent::BUTTON1_MASK, 1, p.centre.get());
    EXPECT_EQ(top->getLocation(), (Point{t0.x + 15, t0.y + 7}));
    p.alt('F');
    Point f0 = p.file->getDropdown()->getLocation();
    p.h.press(5, 5, R, 1, p.open.get());
    p.h.drag(25, 25, R, p.open.get());
    p.h.release(25, 25, R, 1, p.open.get());
    EXPECT_EQ(p.file->getDropdown()->getLocation(), f0);
}

// tests/toolkit/controls/DE_DF_toggle_items_test.cpp - check and radio menu items: marks, radio rules,
// signals, sizes.
#include <gtest/gtest.h>

#include "tests/toolkit/controls/menu_test_support.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/util/FB_static_services.h"

using namespace menu_test;
using toolkit_test::errorText;

namespace {
struct Toggles : MenuWindow {
    Ref<DC> view = make<DC>(String("View"), u'V');
    Ref<DE> grid = make<DE>(String("Grid"), u'G');
    Ref<DF> a = make<DF>(String("Small"), u'S'), b = make<DF>(String("Large"), u'L');
    Ref<DH> sizes = make<DH>();
    Toggles() {
        bar->add(view);
        view->addMenuItem(grid);
        view->addSeparator();
        view->addMenuItem(a);
        view->addMenuItem(b);
        for (MenuEntry* e : std::initializer_list<MenuEntry*>{grid.get(), a.get(), b.get()}) {
            e->setCommand(e->getText());
            e->addMenuReceiver(&rec);
        }
        a->setSelected(true);
        sizes->add(a.get());
        sizes->add(b.get());
        h.retheme();
        rec.clear();
    }
};
}  // namespace

TEST(DE, ChosenTheTickFlipsTellsTheReceiversAndTheMenuStaysOpen) {
    Toggles t;
    t.alt('V');
    ASSERT_TRUE(t.grid->hasFocus());
    t.h.key(KeyEvent::VK_SPACE);
    EXPECT_TRUE(t.grid->isSelected());
    EXPECT_TRUE(t.view->getDropdown()->isVisible()) << "the menu stays open";
    t.h.key(KeyEvent::VK_ENTER);
    EXPECT_FALSE(t.grid->isSelected());
    t.h.key('G');  // its own letter while focused
    t.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, t.grid.get());
    t.grid->setSelected(false);  // no change: nothing told
    t.grid->setSelected(true);   // a change by the program is told like one by the user
    EXPECT_EQ(t.commands(), (std::vector<std::string>{"Grid", "Grid", "Grid", "Grid", "Grid"}));
    t.grid->setSelected(false);
    EXPECT_FALSE(t.grid->isSelected());
    EXPECT_TRUE(t.view->isSelected());
    // The pointer shows in the box only: hover fills it, a press fills it too.
    t.h.move(5, 5, 0, t.grid.get());
    int bx = 6 + t.grid->getBoxWidth() / 2;
    EXPECT_TRUE(t.grid->isMouseOver());
    EXPECT_NE(t.h.pixel(bx, t.grid->getHeight() / 2, t.grid.get()), t.h.pixel(1, 1, t.grid.get()));
}

TEST(DF, RadioRulesSignalTheFormerItemTwiceThenTheNewOne) {
    Toggles t;
    EXPECT_EQ(t.sizes->getSelected(), t.a.get()) << "an item already on becomes the member when added";
    t.alt('V');
    t.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, t.b.get());
    EXPECT_EQ(t.commands(), (std::vector<std::string>{"Small", "Small", "Large"}));
    EXPECT_FALSE(t.a->isSelected());
    EXPECT_TRUE(t.b->isSelected());
    EXPECT_EQ(t.sizes->getSelected(), t.b.get());
    t.rec.clear();
    t.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, t.b.get());
    t.b->setSelected(false);
    EXPECT_EQ(t.commands(), (std::vector<std::string>{"Large", "Large"})) << "the item that is on stays on";
    EXPECT_TRUE(t.b->isSelected());
    t.sizes->dropSelected();
    EXPECT_EQ(t.sizes->getSelected(), t.b.get()) << "dropSelected changes nothing";
    // Out of the group an item turns off freely; the group forgets a removed member.
    t.sizes->remove(t.b.get());
    EXPECT_EQ(t.sizes->getSelected(), nullptr);
    EXPECT_EQ(t.b->getGroup(), nullptr);
    t.b->setSelected(false);
    EXPECT_FALSE(t.b->isSelected());
    // Adding an item that is on beside a member that is on leaves both on until one is chosen.
    auto c = make<DF>(String("Huge"), u'H');
    t.a->setSelected(true);
    c->setSelected(true);
    t.sizes->add(c.get());
    EXPECT_TRUE(t.a->isSelected());
    EXPECT_TRUE(c->isSelected());
    EXPECT_EQ(t.sizes->getSelected(), c.get()) << "the item added last is the member";
    t.a->flipSelected();  // chosen: not the group's member, so it goes off
    EXPECT_FALSE(t.a->isSelected());
    EXPECT_TRUE(c->isSelected());
    // A group that dies leaves its items without one.
    {
        auto g = make<DH>();
        g->add(c.get());
    }
    EXPECT_EQ(c->getGroup(), nullptr);
    c->setSelected(true);
    EXPECT_TRUE(c->isSelected());
}

TEST(DF, SizesBoxesAndRefusals) {
    Toggles t;
    int asc = FB::getAscent(t.grid->getFont());
    EXPECT_EQ(t.grid->getBoxWidth(), asc + 1);
    EXPECT_EQ(t.a->getBoxWidth(), std::max(asc + 1, 12));
    // The check-box column lines the plain items, sub-menus and marks up.
    int box = std::max(12, asc + 1);
    Dimension d = t.grid->getPreferredSize();
    EXPECT_EQ(d.width, FB::getStringWidth(String("Grid"), t.grid->getFont()) + 12 + 2 * ((3 * box) / 2));
    EXPECT_EQ(d.height, FB::getHeight(t.grid->getFont()) + 4 + (box - asc) / 2);
    EXPECT_EQ(errorText([&] { t.grid->AA::add(make<AA>()); }), "DE cannot have children");
    EXPECT_EQ(errorText([&] { t.grid->setBorder(AA::EMPTY); }), "DE cannot have border set");
    EXPECT_EQ(errorText([&] { t.a->AA::add(make<AA>()); }), "DF cannot have children");
    EXPECT_EQ(errorText([&] { t.a->setBorder(AA::EMPTY); }), "DF cannot have border set");
    // A null receiver is ignored, not kept to fail when the item is chosen.
    t.a->addMenuReceiver(nullptr);
    t.b->setSelected(true);
    EXPECT_TRUE(t.b->isSelected());
}

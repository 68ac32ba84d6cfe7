// tests/toolkit/controls/DB_menu_bar_test.cpp - menu bar keys, remembered focus, open group, spacer.
#include "toolkit/controls/DB_menu_bar.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/controls/DK_menu_spacer.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// A stand-in menu title: takes the focus while enabled, hands its keys to the bar, counts its
// closings.
struct Title : AA, IM {
    // Not owned. It is set through setGroup and goes back to null when the title is removed from
    // the bar.
    IA* group = nullptr;
    int forced = 0;
    Title() {
        enableEvents(AWTEvent::FOCUS_EVENT_MASK | AWTEvent::KEY_EVENT_MASK);
        setPreferredSize(40, 20);
    }
    bool isFocusTraversable() override { return isEnabled(); }
    // Counts the closing, then makes the group let go of its selected member. A title that was
    // never put in a bar has no group, hence the null check.
    void force() override {
        ++forced;
        if (group) group->dropSelected();
    }
    void setGroup(IA* g) override { group = g; }
    // Keys are passed on while the parent is a DB. The outside field is also a Title, but it is
    // placed directly in the harness, so its keys do not reach the bar.
    void processKeyEvent(KeyEvent& e) override {
        if (auto* bar = dynamic_cast<DB*>(getParent())) bar->keyPressed(e);
    }
};

struct Bar {
    // Declared first, so the harness is built before the components placed in it and destroyed
    // after the references to them.
    WidgetHarness h{300, 100};
    Ref<DB> db = make<DB>();
    std::vector<Ref<Title>> titles;
    Ref<AA> field = make<Title>();  // something outside the menus that had the focus
    // Builds a bar with n titles and ends by focusing the outside field, so each test starts with
    // the focus away from the menus.
    explicit Bar(int n) {
        for (int i = 0; i < n; ++i) titles.push_back(make<Title>());
        for (auto& t : titles) db->add(t);
        h.place(db, 0, 0, 300, 22);
        h.place(field, 10, 40, 40, 20);
        db->validate();
        h.focus(field.get());
    }
};
}  // namespace

TEST(DB, ArrowsHomeAndEndMoveTheFocusWithoutWrapping) {
    Bar b(3);
    // With the middle title off, a move right from title 0 has to land on title 2.
    b.titles[1]->setEnabled(false);
    // A member hands the bar its key; Home and End work even when no title has the focus.
    KeyEvent end(WeakRef<Object>(), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_END, KeyEvent::CHAR_UNDEFINED);
    // The key is handed to the bar directly because the field has the focus, and a key sent
    // through the harness would go there.
    b.db->keyPressed(end);
    EXPECT_TRUE(end.isConsumed());
    EXPECT_TRUE(b.titles[2]->hasFocus());
    b.h.focus(b.titles[0].get());
    // keyDown reports whether the key was consumed, so false at either end means the bar left the
    // key for others.
    EXPECT_FALSE(b.h.keyDown(KeyEvent::VK_LEFT)) << "the leftmost title keeps the focus";
    EXPECT_TRUE(b.titles[0]->hasFocus());
    EXPECT_TRUE(b.h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_TRUE(b.titles[2]->hasFocus()) << "the disabled title is skipped";
    EXPECT_FALSE(b.h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_TRUE(b.h.keyDown(KeyEvent::VK_HOME));
    EXPECT_TRUE(b.titles[0]->hasFocus());
    EXPECT_TRUE(b.h.keyDown(KeyEvent::VK_END));
    EXPECT_TRUE(b.titles[2]->hasFocus());
    EXPECT_FALSE(b.h.keyDown(KeyEvent::VK_UP)) << "Up and Down are not the bar's";
    Bar one(1);
    one.h.focus(one.titles[0].get());
    EXPECT_FALSE(one.h.keyDown(KeyEvent::VK_LEFT)) << "a single child ignores Left";
}

TEST(DB, RemembersTheFocusAndGivesItBack) {
    Bar b(2);
    b.h.focus(b.titles[0].get());
    // The focus has already moved to a title, yet the field is what gets remembered: the bar takes
    // the component that had the focus before, not the present one.
    b.db->setPreviousFocus();
    EXPECT_EQ(b.db->getRemembered(), b.field.get());
    b.h.focus(b.titles[1].get());
    b.db->setPreviousFocus();
    EXPECT_EQ(b.db->getRemembered(), b.field.get()) << "the first remembered component stays";
    EXPECT_FALSE(b.h.keyDown(KeyEvent::VK_ESCAPE)) << "Escape is not consumed";
    EXPECT_TRUE(b.field->hasFocus());
    EXPECT_EQ(b.db->getRemembered(), nullptr);
    b.h.keyDown(KeyEvent::VK_ESCAPE);  // nothing remembered: nothing changes
    EXPECT_TRUE(b.field->hasFocus());

    // The field has the focus again and nothing is remembered, so setCurrentFocus has an empty
    // place to fill. focusStatus(true) leaves the selection and the remembered component alone,
    // while focusStatus(false) clears both and forces the open member.
    b.db->getGroup()->setSelected(b.titles[0].get());
    b.db->setCurrentFocus();
    b.db->focusStatus(true);
    EXPECT_EQ(b.db->getGroup()->getSelected(), b.titles[0].get());
    EXPECT_NE(b.db->getRemembered(), nullptr);
    b.db->focusStatus(false);
    EXPECT_EQ(b.db->getRemembered(), nullptr);
    EXPECT_EQ(b.titles[0]->forced, 1) << "the open member is closed";
    EXPECT_EQ(b.db->getGroup()->getSelected(), nullptr);
}

TEST(DB, GroupSpacerAndMisuse) {
    Bar b(2);
    DI* g = b.db->getGroup();
    g->setSelected(b.titles[0].get());
    // The order matters because force calls dropSelected on the group. Were the new title stored
    // before the old one is forced, that call would wipe out the new selection.
    g->setSelected(b.titles[1].get());
    EXPECT_EQ(b.titles[0]->forced, 1) << "the old member is forced first";
    EXPECT_EQ(g->getSelected(), b.titles[1].get()) << "then the new one is stored";
    b.db->addSpacer();
    b.db->validate();
    auto spacer = std::dynamic_pointer_cast<DK>(b.db->getComponent(2));
    ASSERT_TRUE(spacer);
    EXPECT_GT(spacer->getWidth(), 100) << "the spacer takes the free width";
    b.h.click(5, 5, 1, InputEvent::BUTTON3_MASK, spacer.get());
    EXPECT_EQ(g->getSelected(), b.titles[1].get()) << "a right click does not close the open menu";
    b.h.click(5, 5, 1, InputEvent::BUTTON1_MASK, spacer.get());
    EXPECT_EQ(b.titles[1]->forced, 1) << "a left click closes it";
    // The spacer becomes the selected member itself, so the group is not empty after such a click.
    EXPECT_EQ(g->getSelected(), spacer.get());
    b.db->remove(b.titles[0].get());
    EXPECT_EQ(b.titles[0]->group, nullptr) << "removing a member clears its group";
    EXPECT_EQ(errorText([&] { b.db->setBorder(AA::STANDARD); }), "DB cannot have border set");
    // The qualified call runs AA's own add, and the refusal still names DK.
    EXPECT_EQ(errorText([&] { spacer->AA::add(make<AA>()); }), "DK cannot have children");
    EXPECT_EQ(errorText([&] { spacer->setBorder(AA::EMPTY); }), "DK cannot have border set");
    EXPECT_EQ(b.db->getInsets(), (Insets{0, 2, 1, 2}));
}

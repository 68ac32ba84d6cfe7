// tests/toolkit/core/LC_card_layout_test.cpp - showing cards, the back stack, renaming and registration
// errors.
#include "toolkit/core/LC_card_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "toolkit/core/AA_component.h"

using namespace vexomir;

namespace {
// Exercises a layout that shows one named card at a time and keeps a stack of names to go back to.
// Deck registers its cards by name in a container, and its shown() reads the result from the
// visibility of the children rather than from the layout's own record. The current name starts out
// empty, which matters for the stack: the first forward pushes that empty name. Failures are
// compared as text through noSuch, whose "!" prefix separates an empty message from success.
struct Deck {
    Ref<AA> box = make<AA>();
    Ref<LC> lc = make<LC>(box.get());
    std::map<std::string, Ref<AA>> cards;
    Deck(std::initializer_list<const char*> names) {
        box->setLayoutManager(lc);
        for (const char* n : names) {
            auto c = make<AA>();
            cards[n] = c;
            box->add(c, n);
        }
    }
    std::string shown() const {
        std::string s;
        for (int i = 0; i < box->getComponentCount(); ++i)
            if (box->getComponent(i)->isVisible())
                for (const auto& [n, c] : cards)
                    if (c == box->getComponent(i)) s += n;
        return s;
    }
};

// Gives "!" plus the message for a missing element and "ok" when nothing is thrown; other errors
// pass through and fail the test.
std::string noSuch(const std::function<void()>& f) {
    try {
        f();
    } catch (const NoSuchElementError& e) {
        return std::string("!") + e.what();
    }
    return "ok";
}
}  // namespace

TEST(LC, CardsStartHiddenAndShowOneAtATime) {
    Deck d{"A", "B"};
    EXPECT_EQ(d.shown(), "");
    d.lc->show2("A");
    EXPECT_EQ(d.shown(), "A");
    d.lc->show2("B");
    EXPECT_EQ(d.shown(), "B");
    EXPECT_EQ(d.lc->getPreviousName(), String("A"));
    EXPECT_EQ(d.lc->getVisibleObject(), d.cards["B"].get());
    // Hidden behind the layout's back, so a second showing of B would reveal it if the call did
    // any work.
    d.cards["B"]->setVisible(false);
    d.lc->show2("B");  // the current name: nothing happens
    EXPECT_EQ(d.shown(), "");
    // A null name is taken as the empty one, which hides the shown card; B can then be shown again
    // because it is no longer current.
    d.lc->show2(String());
    EXPECT_EQ(d.lc->getCurrentName(), String(""));
    EXPECT_EQ(d.lc->getVisibleObject(), nullptr);
    d.lc->show2("B");
    EXPECT_EQ(d.shown(), "B");
    EXPECT_EQ(noSuch([&] { d.lc->show2("Z"); }), "!Z");
}

TEST(LC, ForwardAndBackwardThroughTheStack) {
    Deck d{"A", "B"};
    d.lc->forward("A");
    d.lc->forward("B");
    EXPECT_EQ(d.lc->stackSize(), 2);  // the empty name, then A
    d.lc->forward("B");               // to the current card: nothing pushed
    EXPECT_EQ(d.lc->stackSize(), 2);
    d.lc->backward();
    EXPECT_EQ(d.shown(), "A");
    EXPECT_EQ(d.lc->getCurrentName(), String("A"));
    // Going back does not record B here: current and previous name are both A now.
    EXPECT_EQ(d.lc->getPreviousName(), String("A"));
    EXPECT_EQ(d.lc->stackSize(), 1);
    EXPECT_EQ(noSuch([&] { d.lc->backward(); }), "!") << "the bottom is the empty name";
    d.lc->clearStack();
    // An emptied stack has its own message, unlike the empty name at the bottom, which fails as an
    // unknown card.
    EXPECT_EQ(noSuch([&] { d.lc->backward(); }), "!Stack empty");
    EXPECT_EQ(d.shown(), "");
    d.lc->forward(d.cards["B"].get());
    EXPECT_EQ(d.shown(), "B");
    EXPECT_EQ(noSuch([&] { d.lc->forward(String()); }), "!Name null");
    auto stranger = make<AA>();
    EXPECT_EQ(noSuch([&] { d.lc->forward(stranger.get()); }), "!");
}

TEST(LC, RegistrationRulesAndRenaming) {
    Deck d{"A", "B"};
    auto again = make<AA>();
    // Accepted because A is neither shown nor on the stack yet; the same name is refused further
    // down, once it is on the stack.
    d.box->add(again, "A");  // replaces the first A in the table
    d.lc->show2("A");
    EXPECT_TRUE(again->isVisible());
    EXPECT_FALSE(d.cards["A"]->isVisible());
    d.lc->forward("B");  // A goes on the stack
    struct Case {
        Constraint c;
        const char* msg;
    } cases[] = {
        {Constraint(), "Name must be a String"},
        {Constraint(IntArray(2)), "Name must be a String"},
        {Constraint(""), "Name must be a String of length greater than zero"},
        {Constraint("A"), "A name already in use"},
    };
    for (const auto& c : cases) {
        auto x = make<AA>();
        try {
            d.box->add(x, c.c);
            ADD_FAILURE() << c.msg;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.msg);
        }
    }
    // The shown card and the card on the back stack are known by their new names at once.
    d.lc->changeName("B", "C");
    EXPECT_EQ(d.lc->getCurrentName(), String("C"));
    EXPECT_EQ(noSuch([&] { d.lc->show2("B"); }), "!B");
    // A is only on the back stack at this point, so its entry there has to be renamed too, or
    // backward() would look for a name that is gone.
    d.lc->changeName("A", "D");
    d.lc->backward();
    EXPECT_EQ(d.lc->getCurrentName(), String("D"));
    EXPECT_TRUE(again->isVisible());
    d.lc->show2("C");
    EXPECT_EQ(d.lc->getCurrentName(), String("C"));
    EXPECT_TRUE(d.cards["B"]->isVisible());
    EXPECT_EQ(noSuch([&] { d.lc->changeName("Q", "R"); }), "!Q");
}

TEST(LC, EveryLaidOutCardFillsTheInnerBox) {
    Deck d{"A", "B"};
    d.box->setBorder(String(), AA::EMPTY, 0, 1, 2, 3, 4);
    d.cards["A"]->setPreferredSize(30, 5);
    d.cards["B"]->setPreferredSize(10, 50);
    d.box->setBounds(0, 0, 100, 60);
    d.box->validate();
    // The border takes 1 at the top, 2 left, 3 at the bottom and 4 right: 100 - 6 = 94 and 60 - 4
    // = 56. No card has been shown, so hidden cards are laid out too.
    EXPECT_EQ(d.cards["B"]->getBounds(), (Rectangle{2, 1, 94, 56}));
    // Widest and tallest come from different cards: 30 + 6 = 36 from A and 50 + 4 = 54 from B.
    EXPECT_EQ(d.box->getPreferredSize(), (Dimension{36, 54}));
}

TEST(LC, UniqueNumbersAcrossThreads) {
    int first = LC::getUnique();
    EXPECT_GE(first, 1000);
    // Each thread fills its own vector, so the number source is the only thing they share.
    std::vector<int> a, b;
    std::thread t1([&] {
        for (int i = 0; i < 500; ++i) a.push_back(LC::getUnique());
    });
    std::thread t2([&] {
        for (int i = 0; i < 500; ++i) b.push_back(LC::getUnique());
    });
    t1.join();
    t2.join();
    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    // Two times 500 numbers give a set of 1000 only if no number was handed out twice.
    EXPECT_EQ(all.size(), 1000u);
}

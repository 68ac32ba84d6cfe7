// tests/toolkit/composites/EF_two_list_chooser_test.cpp - the chooser's include, exclude, move and add rules and
// its signals.
#include "toolkit/composites/EF_two_list_chooser.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"

using namespace harness;

namespace {

// Drives the chooser through a small fixture and checks its lists, its button states and the
// signals it sends. The fixture puts one EF in a harness window, attaches a recorder and loads
// four fixed entries. A test sets the selected index of a list and then calls actionSignalled with
// the button and its code, so the chooser's own checks run even where the button is disabled.
// Results are read back through assigned() and the recorder. The recorder keeps adding to its log,
// so steps that expect an exact list of codes depend on the clear() before them.
struct Chooser {
    WidgetHarness h{520, 300};
    Ref<EF> ef;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    // The receiver is attached before the fixed list is loaded, so the exact two-signal log in the
    // first test also shows that loading the entries sends nothing.
    explicit Chooser(bool moves = true) : ef(make<EF>(String(), String(), moves)) {
        h.place(ef, 10, 10, 500, 240);
        ef->addGenericReceiver(rec.get());
        Array<String> items(4);
        items[0] = String("red");
        items[1] = String("green");
        items[2] = String("blue");
        items[3] = String("yellow");
        ef->setFixedList(items);
    }
    std::vector<std::u16string> assigned() {
        std::vector<std::u16string> out;
        auto l = ef->getComposedList();
        for (int i = 0; i < l->size(); ++i) out.push_back(String::fromChars(l->get(i)).str());
        return out;
    }
};

}  // namespace

TEST(EF, IncludeExcludeNeverDuplicate) {
    Chooser c;
    EXPECT_FALSE(c.ef->getIncludeButton()->isEnabled()) << "every button starts disabled";
    EXPECT_EQ(c.ef->getAvailableColumn()->getBorderText().str(), u"Available");
    EXPECT_EQ(c.ef->getAssignedColumn()->getBorderText().str(), u"Assigned");
    // Index 2 is blue and index 0 is red. They are included against the order of the available
    // list, so {blue, red} shows that entries are appended as chosen.
    c.ef->getAvailableList()->setSelectedIndex(2);
    EXPECT_TRUE(c.ef->getIncludeButton()->isEnabled());
    c.ef->actionSignalled(c.ef->getIncludeButton(), IT::INCLUDE);
    c.ef->getAvailableList()->setSelectedIndex(0);
    c.ef->actionSignalled(c.ef->getIncludeButton(), IT::INCLUDE);
    EXPECT_EQ(c.assigned(), (std::vector<std::u16string>{u"blue", u"red"})) << "in order";
    EXPECT_EQ(c.rec->codes(), (std::vector<int>{IR::TEXT_CHANGED, IR::TEXT_CHANGED}));
    EXPECT_EQ(c.rec->log[0].source, c.ef.get());
    EXPECT_EQ(c.ef->getAvailableList()->getDataSize(), 4) << "the available list keeps its entries";

    c.rec->clear();
    c.ef->getAvailableList()->setSelectedIndex(0);
    EXPECT_FALSE(c.ef->getIncludeButton()->isEnabled()) << "red is assigned already";
    // The direct call gets past the disabled button, so it is the handler's own duplicate check
    // that keeps the list at two entries.
    c.ef->actionSignalled(c.ef->getIncludeButton(), IT::INCLUDE);
    EXPECT_EQ(c.assigned().size(), 2u);
    EXPECT_TRUE(c.rec->log.empty()) << "a duplicate does nothing and sends nothing";

    // Index 1 of {blue, red} is red, so blue must remain.
    c.ef->getAssignedList()->setSelectedIndex(1);
    EXPECT_TRUE(c.ef->getExcludeButton()->isEnabled());
    c.ef->actionSignalled(c.ef->getExcludeButton(), IT::EXCLUDE);
    EXPECT_EQ(c.assigned(), std::vector<std::u16string>{u"blue"});
    EXPECT_FALSE(c.ef->getExcludeButton()->isEnabled());
    EXPECT_EQ(c.rec->codes(), std::vector<int>{IR::TEXT_CHANGED});

    c.ef->reset();
    EXPECT_EQ(c.ef->getAvailableList()->getSelectedIndex(), -1);
    EXPECT_EQ(c.assigned(), std::vector<std::u16string>{u"blue"}) << "reset leaves the assigned list";
}

TEST(EF, TypedTextsAreAddedOnceAndMovesFollowTheSelection) {
    Chooser c;
    c.h.focus(c.ef->getField());
    c.h.type(u"purple");
    EXPECT_TRUE(c.ef->getAddButton()->isEnabled());
    c.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(c.assigned(), std::vector<std::u16string>{u"purple"});
    EXPECT_EQ(c.ef->getAssignedList()->getSelectedIndex(), 0);
    EXPECT_EQ(c.rec->codes(), std::vector<int>{IR::TEXT_CHANGED}) << "Enter adds once";
    EXPECT_FALSE(c.ef->getAddButton()->isEnabled());
    EXPECT_TRUE(c.ef->getField()->hasFocus());
    c.rec->clear();
    // The field still holds "purple", which is now assigned, so this second Enter is a duplicate.
    c.h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_TRUE(c.rec->log.empty()) << "an assigned text: Enter does nothing";

    c.ef->getAssignedList()->setSelectedIndex(0);
    EXPECT_FALSE(c.ef->getMoveUpButton()->isEnabled());
    EXPECT_FALSE(c.ef->getMoveDownButton()->isEnabled()) << "one entry: no moves";
    c.ef->actionSignalled(c.ef->getExcludeButton(), IT::EXCLUDE);
    EXPECT_TRUE(c.ef->getAddButton()->isEnabled()) << "excluding the field's text enables Add again";

    auto lines = make<BH>();
    for (const char* s : {"a", "b", "c"}) lines->add(String(s));
    c.ef->setComposedList(lines.get());
    // Clearing after setComposedList leaves only signals from the moves in the log.
    c.rec->clear();
    // Of three entries the middle one is the only one that can go both ways, so both buttons must
    // be on.
    c.ef->getAssignedList()->setSelectedIndex(1);
    EXPECT_TRUE(c.ef->getMoveUpButton()->isEnabled());
    EXPECT_TRUE(c.ef->getMoveDownButton()->isEnabled());
    // With b selected, {a, b, c} becomes {b, a, c}. The selection goes with b to index 0, and that
    // turns the up button off.
    c.ef->actionSignalled(c.ef->getMoveUpButton(), IT::MOVEUP);
    EXPECT_EQ(c.assigned(), (std::vector<std::u16string>{u"b", u"a", u"c"}));
    EXPECT_EQ(c.ef->getAssignedList()->getSelectedIndex(), 0);
    EXPECT_FALSE(c.ef->getMoveUpButton()->isEnabled());
    c.ef->actionSignalled(c.ef->getMoveUpButton(), IT::MOVEUP);
    // The log covers both MOVEUP calls: the first one moved b and sent its code, the second sent
    // nothing.
    EXPECT_EQ(c.rec->codes(), std::vector<int>{IR::TEXT_CHANGED}) << "the first entry does not move up";
    c.ef->getAssignedList()->setSelectedIndex(2);
    c.ef->actionSignalled(c.ef->getMoveDownButton(), IT::MOVEDOWN);
    EXPECT_EQ(c.assigned(), (std::vector<std::u16string>{u"b", u"a", u"c"})) << "nor the last down";

    Chooser plain(false);
    EXPECT_EQ(plain.ef->getMoveUpButton(), nullptr);
    EXPECT_EQ(make<EF>()->getAvailableColumn()->getBorderType(), AA::NONE) << "EF() shows no titles";
}

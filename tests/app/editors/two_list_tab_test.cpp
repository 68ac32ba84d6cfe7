// tests/app/editors/two_list_tab_test.cpp - what the Addresses, Events and Groups tabs do alike on their
// two-list base: the view with no file, and the Groups tab's share of the base's record events and
// pending panels.
#include <gtest/gtest.h>

#include <functional>

#include "app/editors/PN_groups_tab.h"
#include "app/editors/RM_notes_panel.h"
#include "tests/app/editors/events/events_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

class TwoListTabTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        g12 = edits.create(u'U');
        g12->user->set(rec::globalgroup::user::NAME, String("Choir"));
        p13 = edits.create(u'P');
        edits.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_GROUPS), *p13);
        edits.link(*p13, RecordEdits::Place::forward(), *g12);
        p14 = edits.create(u'P');
        edits.link(*c10, RecordEdits::Place::ids(rec::couple::slot::PRIVATE_GROUPS), *p14);
        pl->setChanged(false);
    }
    Ref<PA> g12, p13, p14;
};

// Closing the file leaves no row of it in either list, whatever the tab showed.
TEST_F(TwoListTabTest, NoFileShowsTheEmptyWholeFileView) {
    struct Case {
        std::function<Ref<TwoListTab>()> make;
        const char* heading;
        const char* path;
    };
    const Case cases[] = {
        {[this] { return Ref<TwoListTab>(tab<P7>()); }, "GLOBAL ADDRESSES", "Whole File / Global Address Selection"},
        {[this] { return Ref<TwoListTab>(tab<PQ>()); }, "GLOBAL EVENTS", "Whole File / Global Event Selection"},
        {[this] { return Ref<TwoListTab>(tab<PN>()); }, "GLOBAL GROUPS", "Whole File / Global Group Selection"},
    };
    for (const Case& c : cases) {
        Ref<TwoListTab> t = c.make();
        t->setCurrentPerson(c10.get());
        ASSERT_GT(t->leftList()->dataSize() + t->rightList()->dataSize(), 0) << c.heading;
        t->setFile(nullptr);
        EXPECT_EQ(t->leftList()->dataSize(), 0) << c.heading;
        EXPECT_FALSE(t->rightList()->isVisible()) << c.heading;
        EXPECT_EQ(u8(t->heading()->getText()), c.heading);
        EXPECT_EQ(u8(t->pathLabel()->getText()), c.path);
        t->addButton()->doClick();
        EXPECT_FALSE(pl->isChanged()) << c.heading << ": no file, nothing made";
    }
}

// Record events of another window reach the Groups tab's rows as they reach the other tabs': a new
// global group, the lower list's rows, a private group given to the current record elsewhere.
TEST_F(TwoListTabTest, GroupsTabHearsOtherWindowsInBothLists) {
    auto pn = tab<PN>();
    RecordEdits other(*pl, nullptr);
    Ref<PA> a = other.create(u'U');
    a->user->set(rec::globalgroup::user::NAME, String("Abbey Guild"));
    other.added(*a);
    ASSERT_EQ(pn->upperList()->dataSize(), 2);
    EXPECT_EQ(u8(pn->upperList()->get(pn->upperList()->indexStartsWith(15))), "000015  Abbey Guild");
    pn->setCurrentPerson(p2.get());
    ASSERT_EQ(pn->lowerList()->dataSize(), 1);
    ASSERT_EQ(pn->lowerList()->getId(0), 14);
    // The couple's private group linked to a global group, then deleted, elsewhere.
    other.link(*p14, RecordEdits::Place::forward(), *a);
    EXPECT_EQ(u8(pn->lowerList()->get(0)), "000014  000015  Abbey Guild");
    other.remove(14);
    EXPECT_EQ(pn->lowerList()->dataSize(), 0);
    // A private group given to the current person elsewhere gets its row.
    Ref<PA> p = other.create(u'P');
    other.link(*p2, RecordEdits::Place::ids(rec::person::slot::PRIVATE_GROUPS), *p);
    ASSERT_EQ(pn->upperList()->dataSize(), 1);
    EXPECT_EQ(pn->upperList()->getId(0), p->iid);
}

// A notes record being edited from the Groups tab holds the tab as the other tabs' panels do.
TEST_F(TwoListTabTest, GroupsTabCountsItsNotesPanelPending) {
    RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).link(*g12, RecordEdits::Place::notes(), *n3);
    auto pn = tab<PN>();
    pn->upperList()->setSelectedIndex(0);
    pn->notesListButton()->doClick();
    RM* rm = pn->notesPanel();
    ASSERT_TRUE(rm);
    ASSERT_EQ(rm->list()->dataSize(), 1);
    rm->list()->setSelectedIndex(0);
    rm->viewButton()->doClick();
    h.focus(rm->card()->titleField());
    h.type(u"X");
    ASSERT_TRUE(rm->changePending());
    EXPECT_TRUE(pn->changePending());
}

}  // namespace

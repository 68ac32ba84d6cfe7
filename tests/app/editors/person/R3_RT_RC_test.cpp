// tests/app/editors/person/R3_RT_RC_test.cpp - the parents tab (list, moves, the parentage card), the
// medical tab (made at the first Apply, never by showing) and the record statistics box.
#include <gtest/gtest.h>

#include "tests/app/editors/person/person_fixture.h"

using namespace persontest;

namespace {

// Shows a person with two parent couples and follows one parentage through the list and its card.
// The list order is the order of ids in the person's slot, so a move has to change the slot, the
// selection and the card's position together. The spy's log separates the two kinds of change:
// moves stay silent, while Apply on the card announces the parentage.
TEST_F(PersonTest, ParentsListMovesAndCard) {
    // Carl gets a second parent couple (Johann and Anna).
    RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> f2 = fast.linkChild(*p3, *c2, rec::code::parentage::STEP);
    showPanel(p3.get());
    R3& r3 = *p1panel->parents();
    tab(4);
    ASSERT_EQ(r3.list()->dataSize(), 2);
    EXPECT_EQ(u8(r3.list()->get(1)), "0000" + std::to_string(f2->iid) + "  Couple 000016  Bach");
    EXPECT_FALSE(r3.viewButton()->isEnabled());
    r3.list()->setSelectedIndex(0);
    h.idle();
    EXPECT_TRUE(r3.viewButton()->isEnabled());
    EXPECT_FALSE(r3.moveUpButton()->isEnabled());
    EXPECT_TRUE(r3.moveDownButton()->isEnabled());
    r3.moveDownButton()->doClick();
    h.idle();
    // The slot held 13 and then the new parentage. After the move 13 is second and still selected,
    // which is why the card opened below says 2 of 2.
    EXPECT_EQ(ids(*p3->peekIds(ps::PARENTAGES)), std::to_string(f2->iid) + " 13");
    EXPECT_EQ(r3.list()->getSelectedIndex(), 1);
    EXPECT_TRUE(spy->log.empty()) << "a move sends no event";
    // The card of the selected line: edit, Apply, one RECORD_CHANGED for the parentage.
    r3.viewButton()->doClick();
    h.idle();
    EXPECT_EQ(r3.cards()->getCurrentName().toUtf8(), "2");
    ParentageCard& card = *r3.card();
    EXPECT_EQ(u8(card.titleLabel()->getText()), "PARENTAGE 2 of 2");
    EXPECT_EQ(u8(card.pathLabel()->getText()), "Person / Parentage Selection / Parentage");
    card.form()->entry(PI::other1)->setText(String("by marriage"));
    ASSERT_TRUE(card.applyButton()->isEnabled());
    EXPECT_TRUE(p1panel->changePending());
    card.applyButton()->doClick();
    EXPECT_EQ(u8(parentage->user->get(rec::parentage::user::OTHER_MALE_PARENTAGE)), "by marriage");
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED ParentageCard 13");
    // The edits were applied just before, so the arrow moves on without a question. FIRST leads to
    // the new parentage, which the move put in front.
    card.actionSignalled(card.arrows(), IT::FIRST);
    EXPECT_EQ(card.recordId(), f2->iid);
    card.actionSignalled(card.returnButton(), IT::RETURN);
    EXPECT_EQ(r3.cards()->getCurrentName().toUtf8(), "1");
    // An unknown command with no source object must be tolerated; the test passes if the call
    // returns.
    r3.actionSignalled(nullptr, 99);  // logged only
}

TEST_F(PersonTest, MedicalRecordIsMadeByTheFirstApplyOnly) {
    showPanel(p1.get());
    RT& rt = *p1panel->medical();
    tab(9);
    EXPECT_FALSE(rt.medical());
    // A record made just by looking would mark the store as changed and leave an empty medical
    // record behind for each person visited.
    EXPECT_FALSE(pl->isChanged()) << "showing a person without a medical record changes nothing";
    EXPECT_EQ(u8(rt.form()->entry(PI::fulldesc)->getText()), "Bach, Johann") << "the person's facts show";
    rt.form()->entry(PI::shortdesc)->setText(String("Tall"));
    rt.conditions()->setText(String("Failing eyesight"));
    ASSERT_TRUE(rt.applyButton()->isEnabled());
    rt.applyButton()->doClick();
    h.idle();
    Ref<PA> mc = rt.medical();
    ASSERT_TRUE(mc);
    EXPECT_EQ(p1->peekIntValue(ps::MEDICAL), mc->iid);
    EXPECT_EQ(ids(*mc->refby), "1");
    EXPECT_EQ(u8(mc->user->get(rec::medical::user::DESCRIPTION)), "Tall");
    EXPECT_EQ(u8(mc->peekLines(rec::medical::slot::CONDITIONS)->get(0)), "Failing eyesight");
    // Making the record, linking it to the person and filling it are announced together as one
    // change of the medical record.
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED RT " + std::to_string(mc->iid));
    // Shown again: the same record.
    p1panel->setCurrentPersonAt(p2.get(), 1);
    // Going to another person and back forces a reload, which has to find the record through the
    // person's slot and not make a second one.
    p1panel->setCurrentPersonAt(p1.get(), 0);
    EXPECT_EQ(rt.medical()->iid, mc->iid);
    EXPECT_EQ(u8(rt.form()->entry(PI::shortdesc)->getText()), "Tall");
    // A change of the person from elsewhere reloads and drops pending edits.
    rt.form()->entry(PI::shortdesc)->setText(String("Short"));
    RecordEdits(*pl, nullptr).change(*p1);
    EXPECT_EQ(u8(rt.form()->entry(PI::shortdesc)->getText()), "Tall");
}

// A medical slot naming a record that is gone gives way to the record the first Apply makes,
// told only by that record's change.
TEST_F(PersonTest, MedicalSlotNamingAGoneRecordGivesWay) {
    // No record has the id 999, so the slot is set but leads nowhere. The tab has to treat this
    // like an empty slot, and Apply must overwrite the stale id, not keep it because it is not
    // zero.
    p1->getObjInt(ps::MEDICAL)->setInt(999);
    showPanel(p1.get());
    RT& rt = *p1panel->medical();
    tab(9);
    EXPECT_FALSE(rt.medical());
    rt.form()->entry(PI::shortdesc)->setText(String("Tall"));
    rt.applyButton()->doClick();
    h.idle();
    Ref<PA> mc = rt.medical();
    ASSERT_TRUE(mc);
    EXPECT_EQ(p1->peekIntValue(ps::MEDICAL), mc->iid);
    EXPECT_EQ(ids(*mc->refby), "1");
    // Compares the whole log, so an extra event about the person or the replaced slot would fail
    // the test.
    EXPECT_EQ(spy->log, std::vector<std::string>{"CHANGED RT " + std::to_string(mc->iid)});
    EXPECT_TRUE(pl->isChanged());
}

TEST_F(PersonTest, MedicalTabInViewOnlyModeIsReadOnlyAndMakesNothing) {
    // The second argument shows the panel in view-only mode, which locks the fields and flags but
    // leaves the Add buttons working.
    showPanel(p1.get(), true);
    RT& rt = *p1panel->medical();
    EXPECT_FALSE(rt.form()->entry(PI::shortdesc)->isEditable());
    EXPECT_FALSE(rt.medical());
    EXPECT_FALSE(pl->isChanged());
    EXPECT_FALSE(p1panel->form()->entry(PI::name1)->isEditable());
    EXPECT_FALSE(p1panel->birthCertificate()->isEnabled()) << "the flags are data too";
    EXPECT_TRUE(p1panel->naming()->addButton(0)->isEnabled()) << "adding stays available";
}

TEST_F(PersonTest, StatisticsCountSlotsAndFollowTheStore) {
    auto rc = make<RC>(2, true, String("Record Statistics"));
    h.place(rc, 0, 0, 300, 200);
    c1->getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(String("/000010/"));
    // Entries are counted, not read: the bare slash adds one just as the entry with an id does,
    // giving 2.
    c1->getObjStrings(rec::couple::slot::MULTIPLE_BIRTHS)->add(String("/"));
    rc->loadInfo(pl.get(), c1.get());
    EXPECT_EQ(u8(rc->count(0)), "1");
    EXPECT_EQ(u8(rc->count(1)), "2");
    EXPECT_EQ(u8(rc->count(2)), "0") << "a slot never made";
    RecordEdits other(*pl, nullptr);
    Ref<PA> child = other.create(u'D');
    other.linkChild(*child, *c1, rec::code::parentage::NATURAL);
    // Checked without draining events, so the recount has to happen while linkChild sends its
    // events.
    EXPECT_EQ(u8(rc->count(0)), "2") << "recounted on the store's events";
    rc->loadInfo(pl.get(), nullptr);
    // With no record the counts are blank, which keeps that state apart from a real count of 0.
    EXPECT_EQ(u8(rc->count(0)), "");
    // Moved to another store: the old one's events no longer reach it.
    Ref<PL> second = make<PL>();
    rc->loadInfo(second.get(), nullptr);
    // Returns to the first store and leaves it once more, so that a listener left behind or
    // registered twice would show up. The couple then gains another child in the old store, and
    // the box, now on the third store with no record, has to stay blank.
    rc->loadInfo(pl.get(), c1.get());
    Ref<PL> third = make<PL>();
    rc->loadInfo(third.get(), nullptr);
    other.linkChild(*other.create(u'D'), *c1, rec::code::parentage::NATURAL);
    EXPECT_EQ(u8(rc->count(0)), "");
}

}  // namespace

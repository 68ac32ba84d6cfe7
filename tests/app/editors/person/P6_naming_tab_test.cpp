// tests/app/editors/person/P6_naming_tab_test.cpp - the naming, culture and occupation tabs: list lines,
// Add, Delete of shared, unshared and addressed records (message 104), the moves, the detail card with
// Apply, Reset, the arrows and message 110, and the changes of other windows.
#include <gtest/gtest.h>

#include "tests/app/editors/person/person_fixture.h"
#include "app/editors/editor_support.h"
#include "toolkit/text/EN_date_field.h"

using namespace persontest;

namespace {

// Drives the list tabs of the person panel through their own buttons and lists, then checks three
// things that have to agree: the records in the store, the lines on screen and the events logged
// by the spy listener. Most tests fill the store first, show the person, open the tab and clear
// the log, so that what is logged afterwards comes from the action under test. Records made by
// hand need both directions of a link, the id in the person's slot and the person's id in the
// record's refby list, because Delete decides by refby whether a record is shared.
class NamingTest : public PersonTest {
protected:
    P6& naming() { return *p1panel->naming(); }
    // Drains the pending events after selecting, so that checks on buttons and cards right after
    // the call see a settled panel.
    void select(PB* list, int row) {
        list->setSelectedIndex(row);
        h.idle();
    }
};

TEST_F(NamingTest, ListLinesOfEachKind) {
    Ref<PA> s = name(u'H', ps::SURNAMES, *p1, "Bach");
    s->user->set(rec::surname::user::PREFIX, String("von"));
    // The second column is this number padded to two digits, so 5 is listed as 05.
    s->type5 = 5;
    Ref<PA> occ = pl->createFastMode(nullptr, u'M');
    occ->user->set(rec::career::user::DESCRIPTION, String("Organist"));
    occ->user->set(rec::career::user::ROLE, String("Court"));
    // The record is linked by hand in both directions: refby names the person here, and the
    // person's slot names the record on the next line.
    occ->editRefby().add(p1->iid);
    p1->getObjIds(ps::OCCUPATIONS)->add(occ->iid);
    showPanel(p1.get());
    // Index 1, because the fixture's own surname, record 2, already holds index 0. The prefix goes
    // before the name: von Bach.
    EXPECT_EQ(u8(naming().list(0)->get(1)), "000017  05  von Bach");
    EXPECT_EQ(u8(naming().line(*s)), "000017  05  von Bach");
    P6& occs = *p1panel->occupation();
    EXPECT_EQ(u8(occs.list(1)->get(0)), "000018  000000  Organist") << "loaded without the role";
    EXPECT_EQ(u8(occs.line(*occ)), "000018  000000  Organist, Court") << "built with it";
    EXPECT_EQ(u8(occs.list(1)->getTitle()), "Occupation  (Current Person)");
    // The constructor refuses a kind it has no lists for by throwing, instead of building an empty
    // tab.
    EXPECT_THROW(P6(4, false), StateError);
}

TEST_F(NamingTest, AddMakesALinkedRecordAndOneEvent) {
    showPanel(p1.get());
    tab(6);
    // Clearing the log here limits the later count of one event to what the Add button sends.
    spy->log.clear();
    naming().addButton(2)->doClick();
    h.idle();
    ASSERT_EQ(p1->peekIds(ps::TITLES)->size(), 1);
    int id = p1->peekIds(ps::TITLES)->get(0);
    Ref<PA> t = pl->get(id);
    EXPECT_EQ(t->type, u'I');
    EXPECT_EQ(u8(t->user->get(rec::name::user::NAME)), "New Title ");
    // The back reference to person 1 is set as part of Add, yet the log below holds a single ADDED
    // entry and no separate LINKED one.
    EXPECT_EQ(ids(*t->refby), "1");
    EXPECT_EQ(t->notes->size(), 1);
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED PB " + std::to_string(id));
    // Ids are shown with six digits. The literal four zeros fit only a two-digit id, such as 17
    // giving 000017, so a fixture that grows past 99 records would break this line.
    EXPECT_EQ(u8(naming().list(2)->get(0)), "0000" + std::to_string(id) + "  00  New Title ");
    EXPECT_EQ(naming().selection(2), 0);
    EXPECT_TRUE(naming().viewButton(2)->isEnabled());
    EXPECT_TRUE(naming().deleteButton(2)->isEnabled());
    EXPECT_EQ(u8(p1panel->statistics()->count(2)), "1") << "the statistics count the title";
}

TEST_F(NamingTest, DeleteKeepsASharedRecordAndRemovesAnUnsharedOne) {
    // Maria also uses Johann's surname record 2.
    Ref<PA> shared = pl->get(2);
    // With both persons in refby, record 2 counts as shared. Both sides are set, so the second
    // person's list stays consistent after the first person lets go.
    shared->editRefby().add(p2->iid);
    p2->getObjIds(ps::SURNAMES)->add(shared->iid);
    showPanel(p1.get());
    tab(6);
    spy->log.clear();
    select(naming().list(0), 0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "No");
        naming().deleteButton(0)->doClick();
        EXPECT_EQ(boxes.pending(), 0);
        // The question names the list title followed by the record id, here 2, so the user can
        // tell which record is meant.
        EXPECT_NE(boxes.lastText().find("Surname  (Current Person) 2"), std::string::npos) << boxes.lastText();
    }
    // Answering No has to leave the store, the list and the log as they were. The Yes case below
    // relies on this, since it goes on with the same selected line.
    EXPECT_TRUE(spy->log.empty());
    EXPECT_EQ(naming().list(0)->dataSize(), 1);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        naming().deleteButton(0)->doClick();
    }
    ASSERT_TRUE(pl->get(2)) << "the other person's surname stays";
    EXPECT_EQ(ids(*shared->refby), std::to_string(p2->iid));
    EXPECT_EQ(p1->peekIds(ps::SURNAMES)->size(), 0);
    ASSERT_EQ(spy->log.size(), 1u);
    // The entry reads holder first, then record: person 1 lets go of record 2.
    EXPECT_EQ(spy->log[0], "UNLINKED PB 1 2") << "a shared record is unlinked, not announced deleted";
    EXPECT_EQ(u8(p1panel->form()->display(PI::esname)->getText()).find("Bach"), std::string::npos)
        << "the summary shows the name gone";
    // The forename is Johann's alone: it leaves the store. A second forename stays.
    Ref<PA> second = name(u'G', ps::FORENAMES, *p1, "Sebastian");
    // Switching to another person and back shows Johann again with the second forename in place.
    // The asserts that follow confirm the starting point of two forenames, without which the later
    // count of 1 would prove little.
    showPanel(p2.get());
    showPanel(p1.get());
    tab(6);
    ASSERT_EQ(u8(p1panel->statistics()->count(0)), "2");
    ASSERT_NE(u8(p1panel->form()->display(PI::esname)->getText()).find("Johann"), std::string::npos);
    spy->log.clear();
    select(naming().list(1), 0);
    // Guards the test's own setup: the selected line must be forename 3, not the newly added
    // Sebastian, before anything is deleted.
    ASSERT_EQ(naming().list(1)->getSelectedId(), 3);
    harness::ScriptedBoxes boxes;
    boxes.expect("Confirm Deletion", "Yes");
    naming().deleteButton(1)->doClick();
    EXPECT_FALSE(pl->get(3));
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "DELETED PB 3");
    // One forename is still listed, but the selection does not pass on to it, so a second click on
    // Delete cannot remove the neighbour by accident.
    EXPECT_FALSE(naming().deleteButton(1)->isEnabled());
    EXPECT_EQ(ids(*p1->peekIds(ps::FORENAMES)), std::to_string(second->iid));
    // The views that follow the event already see the person without it.
    std::string summary = u8(p1panel->form()->display(PI::esname)->getText());
    EXPECT_EQ(summary.find("Johann"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Sebastian"), std::string::npos) << summary;
    EXPECT_EQ(u8(p1panel->statistics()->count(0)), "1") << "the statistics count the forename left";
}

TEST_F(NamingTest, DeleteOfAnAddressedOccupationUnlinksTheAddressFirst) {
    Ref<PA> address = pl->createFastMode(nullptr, u'S');
    Ref<PA> occ = pl->createFastMode(nullptr, u'M');
    // The occupation points to its address through fwdiid, and the address points back through
    // refby. Deleting the occupation has to clear that back reference, or the address would go on
    // naming a record that no longer exists.
    occ->fwdiid = address->iid;
    address->editRefby().add(occ->iid);
    occ->editRefby().add(p1->iid);
    p1->getObjIds(ps::OCCUPATIONS)->add(occ->iid);
    showPanel(p1.get());
    P6& occs = *p1panel->occupation();
    tab(8);
    spy->log.clear();
    select(occs.list(1), 0);
    harness::ScriptedBoxes boxes;
    boxes.expect("Confirm Deletion", "Yes");
    occs.deleteButton(1)->doClick();
    EXPECT_FALSE(pl->get(occ->iid));
    EXPECT_EQ(address->refby->size(), 0);
    ASSERT_EQ(spy->log.size(), 2u);
    // The order matters to listeners: the link is reported while they can still relate it to the
    // occupation, and the deletion comes last. The address was created first, so with ids 17 and
    // 18 the entries read UNLINKED P6 18 17 and DELETED PB 18.
    EXPECT_EQ(spy->log[0], "UNLINKED P6 " + std::to_string(occ->iid) + " " + std::to_string(address->iid));
    EXPECT_EQ(spy->log[1], "DELETED PB " + std::to_string(occ->iid));
}

TEST_F(NamingTest, MovesReorderThePersonsListById) {
    name(u'G', ps::FORENAMES, *p1, "Sebastian");
    name(u'G', ps::FORENAMES, *p1, "Ambrosius");
    showPanel(p1.get());
    tab(6);
    PB* forenames = naming().list(1);
    select(forenames, 0);
    EXPECT_FALSE(naming().moveUpButton(1)->isEnabled());
    naming().moveDownButton(1)->doClick();
    h.idle();
    // The list started as 3 17 18. Moving the first line down swaps it with its neighbour, and the
    // selection follows record 3 to index 1, so repeated clicks keep moving the same record.
    EXPECT_EQ(ids(*p1->peekIds(ps::FORENAMES)), "17 3 18");
    EXPECT_EQ(forenames->getSelectedIndex(), 1);
    EXPECT_TRUE(spy->log.empty()) << "a move sends no event";
    select(forenames, 2);
    EXPECT_FALSE(naming().moveDownButton(1)->isEnabled());
    // Calls the handler directly, since the button is disabled. The handler needs its own bounds
    // check and must not lean on the button state.
    naming().actionSignalled(naming().moveDownButton(1), IT::MOVEDOWN);
    EXPECT_EQ(ids(*p1->peekIds(ps::FORENAMES)), "17 3 18") << "the last line does not move down";
}

TEST_F(NamingTest, TheCardAppliesResetsAndAsksBeforeLeaving) {
    name(u'G', ps::FORENAMES, *p1, "Sebastian");
    showPanel(p1.get());
    tab(6);
    PB* forenames = naming().list(1);
    select(forenames, 0);
    naming().viewButton(1)->doClick();
    h.idle();
    NameCard& card = *naming().card(1);
    EXPECT_EQ(u8(card.titleLabel()->getText()), "FORENAME 1 of 2");
    EXPECT_EQ(u8(card.pathLabel()->getText()), "Person / Naming Selection / Forename");
    EXPECT_FALSE(card.applyButton()->isEnabled());
    card.form()->entry(PI::name1)->setText(String("Johann Sebastian"));
    ASSERT_TRUE(card.applyButton()->isEnabled());
    EXPECT_TRUE(p1panel->changePending());
    // The arrow asks 110: No stays with the edits.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "No");
        // NEXT from record 3 would lead to 17. The answer No has to cancel the step itself, not
        // just the saving, so the card stays on 3.
        card.actionSignalled(card.arrows(), IT::NEXT);
    }
    EXPECT_EQ(card.recordId(), 3);
    // Yes applies, announces and goes on.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "Yes");
        card.actionSignalled(card.arrows(), IT::NEXT);
    }
    EXPECT_EQ(u8(pl->get(3)->user->get(rec::name::user::NAME)), "Johann Sebastian");
    EXPECT_EQ(card.recordId(), 17);
    // The log is not cleared anywhere in this test, so a single entry also shows that the refused
    // step announced nothing.
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED NameCard 3");
    EXPECT_EQ(u8(forenames->get(0)), "000003  01  Johann Sebastian") << "the line follows";
    EXPECT_NE(u8(p1panel->form()->display(PI::esname)->getText()).find("Johann Sebastian"), std::string::npos)
        << "the summary follows";
    // Esc (its press) resets.
    card.form()->entry(PI::name1)->setText(String("Seb"));
    h.focus(card.form()->entry(PI::name1));
    // Key code 27 is Esc. The text is checked before the key is released, which pins the reset to
    // the press. The card is on record 17 by now, so the value restored is Sebastian.
    h.keyDown(27);
    EXPECT_EQ(u8(card.form()->entry(PI::name1)->getText()), "Sebastian");
    h.keyUp(27);
    // Return goes back to the lists.
    card.actionSignalled(card.returnButton(), IT::RETURN);
    EXPECT_EQ(naming().cards()->getCurrentName().toUtf8(), "1");
}

TEST_F(NamingTest, AnOutsideChangeReloadsTheCardAndTheLine) {
    showPanel(p1.get());
    tab(6);
    select(naming().list(0), 0);
    naming().viewButton(0)->doClick();
    NameCard& card = *naming().card(0);
    card.form()->entry(PI::name1)->setText(String("unapplied"));
    Ref<PA> s = pl->get(2);
    s->user->set(rec::name::user::NAME, String("Bache"));
    // Setting the field alone tells nobody; change() announces it, with no window given as the
    // source. The checks follow without draining events, so the card and the line have to be
    // updated within this call. The stored value wins over the unapplied text.
    RecordEdits(*pl, nullptr).change(*s);
    EXPECT_EQ(u8(card.form()->entry(PI::name1)->getText()), "Bache");
    EXPECT_FALSE(card.applyButton()->isEnabled());
    EXPECT_EQ(u8(naming().list(0)->get(0)), "000002  01  Bache");
}

}  // namespace

namespace {

// What a hostile hand types: a 10,000-character name, letters in a date, a 10-digit year.
TEST_F(NamingTest, HostileInputIsCutOrRefusedAndNothingElseChanges) {
    showPanel(p1.get());
    tab(6);
    naming().list(0)->setSelectedIndex(0);
    naming().viewButton(0)->doClick();
    h.idle();
    NameCard& card = *naming().card(0);
    std::string big(10000, 'w');
    card.form()->entry(PI::name1)->setText(String(big.c_str()));
    EXPECT_LE(card.form()->entry(PI::name1)->getLength(), PI::ENTRY_MAX) << "the field takes no more than it holds";
    vexomir::EN* date = card.form()->date(PI::sdate1);
    ASSERT_TRUE(date);
    date->setText(String("abcd-xy-zz"));
    std::string shown = u8(date->getText());
    EXPECT_EQ(shown.find_first_of("abcdxyz"), std::string::npos) << "a date field takes no letters: " << shown;
    // This text has 16 characters, while the saved date is allowed 12 at most. The test does not
    // fix whether it is cut or refused, only that the oversized form does not reach the record.
    date->setText(String("1234567890-01-01"));
    card.applyButton()->doClick();
    h.idle();
    Ref<PA> s = pl->get(2);
    EXPECT_LE(u8(s->user->get(rec::name::user::NAME)).size(), static_cast<size_t>(PI::ENTRY_MAX));
    std::string saved = u8(s->sdp->date1);
    EXPECT_LE(saved.size(), 12u) << saved;
    // The record still loads and lists.
    card.actionSignalled(card.returnButton(), IT::RETURN);
    // The first 12 characters are the six-digit id, two spaces, the two-digit type and two spaces.
    // The name after them is left out, since its length depends on where the field cut it.
    EXPECT_EQ(u8(naming().list(0)->get(0)).substr(0, 12), "000002  01  ");
    EXPECT_EQ(p1panel->currentId(), p1->iid);
}

}  // namespace

namespace {

// A listener that shows a message box inside the store's event (a nested loop that runs other
// events meanwhile): the Add that sent the event goes on and the listeners after it hear it.
class BoxInEvent : public Object, public PK {
public:
    const char* className() const override { return "BoxInEvent"; }
    PL* pl = nullptr;
    AA* over = nullptr;
    int heard = 0;
    void personAdded(const PJ& e) override {
        (void)e;
        // Only the first event opens a box. The test scripts one answer, so the second Add has to
        // pass through without asking.
        if (++heard > 1) return;
        EditorMessages::info(*over, 151, {String("12"), String("x")});
    }
};

TEST_F(NamingTest, AMessageBoxInsideAStoreEventIsSafe) {
    showPanel(p1.get());
    tab(7);
    auto box = make<BoxInEvent>();
    box->pl = pl.get();
    box->over = p1panel.get();
    // The spy is taken out and added again so that it stands behind the box listener. Ahead of it,
    // the spy would log the event before the box opened and prove nothing about listeners that
    // come later.
    pl->removePersonReceiver(spy.get());
    pl->addPersonReceiver(box.get());
    pl->addPersonReceiver(spy.get());
    P6& culture = *p1panel->culture();
    harness::ScriptedBoxes boxes;
    boxes.expect("List Children and Twins", "OK");
    culture.addButton(0)->doClick();
    h.idle();
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(box->heard, 1);
    ASSERT_EQ(p1->peekIds(ps::NATIONALITIES)->size(), 1);
    ASSERT_EQ(spy->log.size(), 1u) << "the listener after the box still hears the event";
    EXPECT_EQ(culture.list(0)->dataSize(), 1);
    // The line just added is selected even though other events ran while the box was open.
    EXPECT_EQ(culture.selection(0), 0);
    culture.addButton(0)->doClick();  // no box the second time
    EXPECT_EQ(box->heard, 2);
    EXPECT_EQ(culture.list(0)->dataSize(), 2);
    EXPECT_EQ(spy->log.size(), 2u);
}

}  // namespace

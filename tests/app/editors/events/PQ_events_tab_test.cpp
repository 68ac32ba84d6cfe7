// tests/app/editors/events/PQ_events_tab_test.cpp - the Events tab with the global and private event
// editors: views, Add, Delete and its refusals, moves, Apply with the shared-event caution, and the
// link box of the private event editor (Add, Unlink, View).
#include <gtest/gtest.h>
#include <chrono>
#include <functional>

#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/services/file_window_services.h"
#include "tests/app/editors/events/events_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

// Puts one PQ tab over the same prepared records. Global event 7 is shared by private events 8 and
// 9, which belong to the partners p1 and p2; event 11 is the couple's own and starts without a
// global event. New records count on from 12.
class EventsTabTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        pq = tab<PQ>();
        // The callback points at this fixture, so it is taken out again first thing in TearDown.
        RunLog::setSink([this](const std::string& l) { runlog.push_back(l); });
    }
    void TearDown() override {
        RunLog::setSink({});
        expectConsistent();
    }
    // Valid only once a global event has been opened from the tab's own list. One opened over "1
    // View..." belongs to the private editor and is reached with py().globalEditor().
    P3& p3() { return *static_cast<P3*>(pq->globalEditor()); }
    PY& py() { return *static_cast<PY*>(pq->privateEditor()); }
    Ref<PQ> pq;
    std::vector<std::string> runlog;
};

// Takes the tab through its three views in turn. The record handed to setCurrentPerson decides the
// headings, what each list holds, and whether the right list and the move buttons appear at all.
TEST_F(EventsTabTest, ViewsOfTheWholeFileOfAPersonAndOfACouple) {
    EXPECT_EQ(u8(pq->heading()->getText()), "GLOBAL EVENTS");
    EXPECT_EQ(u8(pq->leftList()->getTitle()), "Event  (Whole File)");
    EXPECT_EQ(u8(pq->pathLabel()->getText()), "Whole File / Global Event Selection");
    ASSERT_EQ(pq->leftList()->dataSize(), 1);
    EXPECT_EQ(u8(pq->leftList()->get(0)).substr(0, 18), "000007  Coronation");
    EXPECT_FALSE(pq->rightList()->isVisible());
    EXPECT_FALSE(pq->moveUpButton()->isVisible());
    EXPECT_FALSE(pq->viewButton()->isEnabled());

    pq->setCurrentPerson(p1.get());
    EXPECT_EQ(u8(pq->heading()->getText()), "PRIVATE EVENTS");
    EXPECT_EQ(u8(pq->leftList()->getTitle()), "Event  (Current Person)");
    EXPECT_EQ(u8(pq->rightList()->getTitle()), "Event  (Couples for Current Person)");
    EXPECT_EQ(u8(pq->pathLabel()->getText()), "Person / Pr Event Selection");
    ASSERT_EQ(pq->leftList()->dataSize(), 1);
    // The private event's id comes first, its global event's id second, then the global event's
    // name: 6 + 2 + 6 + 2 + 10 makes 26 characters.
    EXPECT_EQ(u8(pq->leftList()->get(0)).substr(0, 26), "000008  000007  Coronation");
    ASSERT_EQ(pq->rightList()->dataSize(), 1) << "the couple's event";
    EXPECT_EQ(pq->rightList()->getId(0), 11);
    EXPECT_TRUE(pq->moveUpButton()->isVisible());

    pq->setCurrentPerson(c10.get());
    EXPECT_EQ(u8(pq->leftList()->getTitle()), "Event  (Current Couple)");
    EXPECT_EQ(u8(pq->rightList()->getTitle()), "Event  (Partners in Current Couple)");
    EXPECT_EQ(u8(pq->pathLabel()->getText()), "Couple / Pr Event Selection");
    // A couple turns the lists round: its own event 11 is now on the left, and the partners'
    // events, 8 and 9, on the right.
    ASSERT_EQ(pq->rightList()->dataSize(), 2);
    EXPECT_EQ(pq->rightList()->getId(0), 8) << "first partner first";
    EXPECT_EQ(pq->rightList()->getId(1), 9);
}

TEST_F(EventsTabTest, AddInBothModes) {
    pq->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED PQ 12");
    Ref<PA> g = pl->get(12);
    ASSERT_TRUE(g);
    // The view decides what Add makes: type T in the whole-file view, type O for a person or
    // couple.
    EXPECT_EQ(g->type, u'T');
    EXPECT_EQ(u8(g->user->get(1)), "New Global Event");
    EXPECT_EQ(g->notes->size(), 1);
    EXPECT_EQ(stamp(*g).size(), 14u);
    EXPECT_EQ(u8(pq->leftList()->get(1)), "000012  New Global Event");
    // The new row is selected at once, so Delete can follow an Add without another click.
    EXPECT_EQ(pq->leftList()->getSelectedIndex(), 1);
    EXPECT_TRUE(pq->deleteButton()->isEnabled());

    pq->setCurrentPerson(p1.get());
    spy->log.clear();
    pq->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED PQ 13");
    Ref<PA> p = pl->get(13);
    EXPECT_EQ(p->type, u'O');
    // The person is recorded as the holder in the event, and the event in the person's list; Add
    // has to write both sides.
    EXPECT_EQ(ids(*p->refby), "1");
    EXPECT_EQ(ids(*p1->peekIds(rec::person::slot::PRIVATE_EVENTS)), "8 13") << "appended to the person's list";
    // The name shown is the private event's own, since zeros in the second place mean that no
    // global event is linked.
    EXPECT_EQ(u8(pq->leftList()->get(1)), "000013  000000  New Private Event");
    EXPECT_EQ(pq->leftList()->getSelectedIndex(), 1);
}

TEST_F(EventsTabTest, DeleteAsksThenRefusesOrDeletesLeavingNoId) {
    // A global event in use: 104, then 113.
    pq->leftList()->setSelectedIndex(0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes").expect("Delete Item", "OK");
        pq->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(pl->get(7));
    // A person's birth event: 144 "Birth"; death "Death"; a couple's marriage "Marriage".
    namespace ps = rec::person::slot;
    struct Case {
        int slot;
        const char* word;
    } cases[] = {{ps::BIRTH_EVENT, "Birth"}, {ps::DEATH_EVENT, "Death"}, {ps::BURIAL_EVENT, "Burial"}};
    pq->setCurrentPerson(p1.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Writes the id straight into the slot, with no link call and no record event, so Delete
        // has to look at the person's slots at the moment it is pressed.
        p1->getObjInt(c.slot)->setInt(8);
        pq->leftList()->setSelectedIndex(0);
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes").expect("Cannot Delete Record", "OK");
        pq->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
        // The box title is the same for each slot, so only the text can show which use of the
        // event stopped the deletion.
        EXPECT_NE(boxes.lastText().find(c.word), std::string::npos) << boxes.lastText();
        EXPECT_TRUE(pl->get(8));
        // Cleared before the next round, or the refusal could name the earlier slot instead of the
        // one under test.
        p1->getObjInt(c.slot)->setInt(0);
    }
    pq->setCurrentPerson(c10.get());
    // A couple keeps its marriage event in fwdiid, so event 11 is now both in the couple's list
    // and its marriage.
    c10->fwdiid = 11;
    pq->leftList()->setSelectedIndex(0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes").expect("Cannot Delete Record", "OK");
        pq->deleteButton()->doClick();
    }
    EXPECT_TRUE(pl->get(11));
    c10->fwdiid = 0;

    // No keeps it; Yes deletes the private event, never its shared global event.
    pq->setCurrentPerson(p1.get());
    // The empty answer is a box closed without a choice. For a deletion that counts as a refusal,
    // while the shared-event caution in the global editor goes on in the same case.
    for (const char* answer : {"No", "Cancel", ""}) {
        pq->leftList()->setSelectedIndex(0);
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", answer);
        pq->deleteButton()->doClick();
        EXPECT_TRUE(pl->get(8)) << answer;
    }
    o8->editRefby().add(c10->iid);  // held twice: a log line, deleted all the same
    spy->log.clear();
    pq->leftList()->setSelectedIndex(0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        pq->deleteButton()->doClick();
    }
    EXPECT_FALSE(pl->get(8));
    ASSERT_TRUE(pl->get(7)) << "the global event others share stays";
    // The back references of event 7 go from "8 9" to "9", so the deletion has also undone the
    // link from its side.
    EXPECT_EQ(ids(*t7->refby), "9");
    EXPECT_EQ(ids(*p1->peekIds(rec::person::slot::PRIVATE_EVENTS)), "");
    // A single event is sent, although the private event was linked to global event 7. The
    // Addresses tab announces UNLINKED before DELETED in the like case.
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "DELETED PQ 8");
    EXPECT_EQ(pq->leftList()->dataSize(), 0);
    ASSERT_EQ(runlog.size(), 1u);
    EXPECT_EQ(runlog[0], "Refby size for private item > 1, id: 8");

    // An unused global event goes.
    pq->setCurrentPerson(nullptr);
    // Add leaves the new row selected, so the Delete below acts on it and the list goes from one
    // row to two and back to one.
    pq->addButton()->doClick();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        pq->deleteButton()->doClick();
    }
    EXPECT_EQ(pq->leftList()->dataSize(), 1);
}

TEST_F(EventsTabTest, MovesReorderTheOwnersListOnly) {
    pq->setCurrentPerson(p1.get());
    pq->addButton()->doClick();
    pq->addButton()->doClick();
    namespace ps = rec::person::slot;
    ASSERT_EQ(ids(*p1->peekIds(ps::PRIVATE_EVENTS)), "8 12 13");
    // Shows the person afresh, so the moves start from a list read from the record.
    pq->setCurrentPerson(p1.get());
    pq->leftList()->setSelectedIndex(0);
    h.idle();
    EXPECT_FALSE(pq->moveUpButton()->isEnabled());
    EXPECT_TRUE(pq->moveDownButton()->isEnabled());
    // Cleared so that the flag found after the move can only come from the move.
    pl->setChanged(false);
    spy->log.clear();
    // Row 0 goes down one place: "8 12 13" becomes "12 8 13", and the selection follows event 8 to
    // row 1.
    pq->moveDownButton()->doClick();
    EXPECT_EQ(ids(*p1->peekIds(ps::PRIVATE_EVENTS)), "12 8 13");
    EXPECT_EQ(pq->leftList()->getId(1), 8);
    EXPECT_EQ(pq->leftList()->getSelectedIndex(), 1);
    EXPECT_TRUE(spy->log.empty()) << "a reorder sends no record event";
    EXPECT_TRUE(pl->isChanged()) << "but the file counts as changed";
    pq->leftList()->setSelectedIndex(2);
    h.idle();
    EXPECT_FALSE(pq->moveDownButton()->isEnabled());
    // Event 13 sits in the last row and goes up past 8, which gives "12 13 8".
    pq->moveUpButton()->doClick();
    EXPECT_EQ(ids(*p1->peekIds(ps::PRIVATE_EVENTS)), "12 13 8");
}

TEST_F(EventsTabTest, GlobalEditorFromTheListAppliesWithTheSharedCaution) {
    openRow(pq->leftList(), 0, pq->viewButton());
    ASSERT_TRUE(pq->globalEditor());
    EXPECT_EQ(pq->cards()->getVisibleObject(), pq->globalEditor());
    EXPECT_EQ(u8(p3().titleLabel()->getText()), "GLOBAL EVENT 1 of 1");
    EXPECT_EQ(u8(p3().pathLabel()->getText()), "Whole File / Global Event Selection / Global Event");
    EXPECT_EQ(u8(p3().addressHeader()), " from GLOBAL EVENT 1 of 1 (7)");
    EXPECT_EQ(p3().addressPanel()->lastRecordId(), 7);
    // The two users are private events 8 and 9; having more than one is what makes Apply ask.
    EXPECT_EQ(p3().usedBy()->dataSize(), 2) << "This Event is used by";
    EXPECT_FALSE(p3().applyButton()->isEnabled());
    EXPECT_EQ(u8(p3().form()->entry(PI::name1)->getText()), "Coronation");

    // Used by two private events: message 137; No puts the stored values back.
    p3().form()->entry(PI::name1)->setText(String("Crowning"));
    ASSERT_TRUE(p3().applyButton()->isEnabled());
    EXPECT_TRUE(pq->changePending());
    {
        harness::ScriptedBoxes boxes;
        // No drops the edit altogether: the record is not written, the field goes back to the
        // stored name, and nothing stays pending.
        boxes.expect("Confirm changes to Global Object", "No");
        p3().applyButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(u8(t7->user->get(1)), "Coronation");
    EXPECT_EQ(u8(p3().form()->entry(PI::name1)->getText()), "Coronation");
    EXPECT_FALSE(p3().applyButton()->isEnabled());
    EXPECT_TRUE(spy->log.empty());
    // A box closed unanswered goes on: written, stamped, one RECORD_CHANGED, the row rebuilt.
    p3().form()->entry(PI::name1)->setText(String("Crowning"));
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm changes to Global Object", "");
        p3().applyButton()->doClick();
    }
    EXPECT_EQ(u8(t7->user->get(1)), "Crowning");
    EXPECT_EQ(stamp(*t7).size(), 14u);
    ASSERT_EQ(spy->log.size(), 1u);
    // The event names the editor P3 as its sender, not the tab, and the single entry shows that
    // the refused Apply before it sent nothing.
    EXPECT_EQ(spy->log[0], "CHANGED P3 7");
    // Reset and Esc reload even when nothing is pending; an unknown action goes to the run log.
    t7->user->set(1, String("Elsewhere"));
    p3().actionSignalled(p3().resetButton(), IT::RESET);
    EXPECT_EQ(u8(p3().form()->entry(PI::name1)->getText()), "Elsewhere");
    p3().actionSignalled(nullptr, 999);
    ASSERT_EQ(runlog.size(), 1u);
    EXPECT_EQ(runlog[0], "Panel P3 unrecognised Action Value: 999");
    // Return empties the fields.
    p3().returnButton()->doClick();
    EXPECT_EQ(pq->cards()->getCurrentName().toUtf8(), "1");
    EXPECT_EQ(p3().usedBy()->dataSize(), 0);
}

// Add and Unlink are each other's reverse. The link lives in two places, fwdiid on the private
// event and refby on the global one, and the test checks both after each step, together with the
// button texts that depend on them.
TEST_F(EventsTabTest, PrivateEditorAddLinksANewGlobalEventAndUnlinkReversesIt) {
    pq->setCurrentPerson(p1.get());
    openRow(pq->rightList(), 0, pq->rightViewButton());  // the couple's event 11, unlinked
    ASSERT_TRUE(pq->privateEditor());
    EXPECT_EQ(py().recordId(), 11);
    EXPECT_EQ(u8(py().titleLabel()->getText()), "PRIVATE EVENT 1 of 1");
    EXPECT_EQ(u8(py().pathLabel()->getText()), "Person / Pr Event Selection / Pr Event");
    EXPECT_EQ(u8(py().moreButton()->getText()), "1 Add");
    EXPECT_EQ(u8(py().linkButton()->getText()), "2 Link...");
    EXPECT_EQ(u8(py().globalId()->getText()), "");

    // A short value put in on purpose: finding 14 characters afterwards proves that linking
    // stamped the private event anew.
    o11->user->set(rec::STAMP, String("old"));
    py().moreButton()->doClick();
    // The order matters to listeners: event 12 is announced before the link that names it.
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "ADDED PY 12");
    EXPECT_EQ(spy->log[1], "LINKED PY 11 12");
    Ref<PA> g = pl->get(12);
    ASSERT_TRUE(g);
    EXPECT_EQ(u8(g->user->get(1)), "New Event");
    EXPECT_EQ(o11->fwdiid, 12);
    EXPECT_EQ(ids(*g->refby), "11");
    EXPECT_EQ(stamp(*o11).size(), 14u);
    EXPECT_EQ(stamp(*g).size(), 14u);
    EXPECT_EQ(u8(py().globalId()->getText()), "12");
    EXPECT_EQ(u8(py().moreButton()->getText()), "1 View...");
    EXPECT_EQ(u8(py().linkButton()->getText()), "2 Unlink");
    EXPECT_EQ(u8(py().form()->entry(PI::name1)->getText()), "New Event");
    // Add and the link are written at once and are not edits waiting for Apply.
    EXPECT_FALSE(py().applyButton()->isEnabled()) << "a clean editor stays clean";
    EXPECT_EQ(u8(pq->rightList()->get(0)), "000011  000012  New Event") << "the tab heard the link";

    // Unlink: held by one record, no question; everything as before.
    spy->log.clear();
    // Shortened again, so that the check below speaks for the unlink and not for the link before
    // it.
    o11->user->set(rec::STAMP, String("old"));
    py().linkButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "UNLINKED PY 11 12");
    EXPECT_EQ(o11->fwdiid, 0);
    // With its only user gone, event 12 remains in the file as an unused global event.
    EXPECT_EQ(g->refby->size(), 0);
    EXPECT_EQ(stamp(*o11).size(), 14u);
    EXPECT_TRUE(pl->get(12)) << "unlinking deletes nothing";
    EXPECT_EQ(u8(py().moreButton()->getText()), "1 Add");
    EXPECT_EQ(u8(py().globalId()->getText()), "");
    // Without a global event the panel has no record to show, hence id 0.
    EXPECT_EQ(py().addressPanel()->lastRecordId(), 0);
}

// With edits pending, Unlink (and Add) load the form again from the record: a date typed there
// gives way, the typed notes and the pending state stay.
TEST_F(EventsTabTest, UnlinkOfASharedPrivateEventAsks138AndReloadsTheFormOnly) {
    // Adds only a back reference; the couple's own list is not touched. Two holders are enough for
    // Unlink to ask first.
    o8->editRefby().add(c10->iid);
    pq->setCurrentPerson(p1.get());
    openRow(pq->leftList(), 0, pq->viewButton());
    typeNotes(py().notesEditor(), u"typed");
    EN* date = py().form()->date(PI::sdate1);
    h.focus(date->part(0));
    h.type(u"1888");
    // rfind from position 0 is a starts-with test. It makes sure that the typed year arrived, so
    // that its later disappearance means something.
    ASSERT_EQ(u8(date->getText()).rfind("1888", 0), 0u) << u8(date->getText());
    ASSERT_TRUE(py().applyButton()->isEnabled());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Private and Global", "No");
        py().linkButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    // After No, both sides of the link stand as they were.
    EXPECT_EQ(o8->fwdiid, 7);
    EXPECT_EQ(ids(*t7->refby), "8 9");
    EXPECT_TRUE(spy->log.empty());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Private and Global", "Yes");
        py().linkButton()->doClick();
    }
    EXPECT_EQ(o8->fwdiid, 0);
    EXPECT_EQ(ids(*t7->refby), "9");
    EXPECT_TRUE(py().applyButton()->isEnabled()) << "the typed notes are still pending";
    EXPECT_FALSE(py().returnButton()->isEnabled());
    // Event 8 has no date of its own and no longer a global event to borrow one from, so the form
    // shows an empty date in place of 1888.
    EXPECT_EQ(u8(date->getText()), "--") << "the form loaded again";
    py().applyButton()->doClick();
    EXPECT_EQ(u8(o8->notes->get(0)).find("typed"), 0u);
    // Below 3 characters accepts an empty date in either form, "" or "--", while a stored "1888"
    // would have 4 and fail.
    EXPECT_LT(o8->sdp->date1.length(), 3) << "no date of its own";
    // "1 Add" likewise: the form shows the new event's name over a typed date.
    typeNotes(py().notesEditor(), u"again");
    h.focus(date->part(0));
    h.type(u"1777");
    py().moreButton()->doClick();
    // From here on the new event's id is read from fwdiid instead of being spelled out.
    ASSERT_NE(o8->fwdiid, 0);
    EXPECT_EQ(u8(py().form()->entry(PI::name1)->getText()), "New Event");
    EXPECT_EQ(u8(date->getText()), "--");
    EXPECT_TRUE(py().applyButton()->isEnabled());
    py().applyButton()->doClick();
    EXPECT_LT(o8->sdp->date1.length(), 3);
    EXPECT_NE(u8(o8->notes->get(0)).find("again"), std::string::npos);
    {
        // Takes the real link apart on both sides before a false id is planted, so the new global
        // event is not left naming event 8 as its user.
        RecordEdits undo(*pl, nullptr);
        ASSERT_TRUE(undo.unlink(*o8, RecordEdits::Place::forward(), *pl->get(o8->fwdiid)));
    }
    // A link to an event that is gone is cleared without a question.
    o8->fwdiid = 99;
    py().actionSignalled(py().resetButton(), IT::RESET);
    pq->setCurrentPerson(p1.get());
    openRow(pq->leftList(), 0, pq->viewButton());
    EXPECT_EQ(u8(py().linkButton()->getText()), "2 Unlink");
    // Clearing a dead link has no second record to announce, so the file's changed flag is what
    // shows that the edit was registered.
    pl->setChanged(false);
    py().linkButton()->doClick();
    EXPECT_EQ(o8->fwdiid, 0);
    EXPECT_TRUE(pl->isChanged());
    EXPECT_EQ(u8(py().moreButton()->getText()), "1 Add");
}

// Follows the chain from tab to private editor to global editor and back. The inner editor borrows
// its header from the private event, has no arrows, and on Return goes back to the private editor
// instead of the lists.
TEST_F(EventsTabTest, ViewOpensTheGlobalEventWhoseApplyAlsoTellsTheOwner) {
    pq->setCurrentPerson(p1.get());
    openRow(pq->leftList(), 0, pq->viewButton());
    py().moreButton()->doClick();
    ASSERT_TRUE(py().globalEditor());
    P3& g = *py().globalEditor();
    EXPECT_EQ(pq->cards()->getVisibleObject(), &g);
    EXPECT_EQ(u8(g.titleLabel()->getText()), "GLOBAL EVENT -  from PRIVATE EVENT 8");
    EXPECT_EQ(u8(g.addressHeader()), " from PRIVATE EVENT 8");
    EXPECT_FALSE(g.arrows()->getNext()->isVisible());
    g.form()->entry(PI::name1)->setText(String("Crowning"));
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm changes to Global Object", "Yes");
        g.applyButton()->doClick();
    }
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "CHANGED P3 7");
    // Id 1 is the person p1, the owner of private event 8. Apply on the same event opened from the
    // whole-file list sends only the first of these two.
    EXPECT_EQ(spy->log[1], "CHANGED P3 1") << "the owner second";
    g.returnButton()->doClick();
    EXPECT_EQ(pq->cards()->getVisibleObject(), pq->privateEditor());
    EXPECT_EQ(u8(py().form()->entry(PI::name1)->getText()), "Crowning") << "reloaded on the change";
    // A missing global event: message 114.
    o8->fwdiid = 99;
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Error", "OK");
        // The action is sent straight to the editor, which still shows event 7 while its record
        // now points at 99; the lookup is made when View is pressed.
        py().actionSignalled(py().moreButton(), IT::VIEW);
        EXPECT_EQ(boxes.pending(), 0);
    }
    // Puts the real link back, as event 7 still lists 8 among its users and TearDown checks the
    // file.
    o8->fwdiid = 7;
}

// The private event's form shows its global event's dates where it has none of its own, and
// Apply writes what the form shows: a change of the global event reloads the private event's
// editor even with typed edits, which give way, so that it never writes the global event's old
// date. The user's road: the global date set over "1 View..." (the shared-event caution answered
// Yes), Return, one character typed in the notes, the date set again, Return, Apply.
TEST_F(EventsTabTest, APrivateEventFollowsItsGlobalEventOverTypedEdits) {
    pq->setCurrentPerson(p1.get());
    openRow(pq->leftList(), 0, pq->viewButton());
    ASSERT_EQ(py().recordId(), 8);
    ASSERT_LT(o8->sdp->date1.length(), 3) << "no date of its own";
    EN* shown = py().form()->date(PI::sdate1);
    // Walks the user's way to a new global date: View, three typed parts, Apply with Yes, Return.
    // An ASSERT that fails in here leaves only the lambda, so the test itself would go on to the
    // checks after the call.
    auto globalDate = [&](const std::u16string& y, const std::u16string& m, const std::u16string& d) {
        py().moreButton()->doClick();
        h.idle();
        P3& g = *py().globalEditor();
        ASSERT_EQ(pq->cards()->getVisibleObject(), &g);
        EN* date = g.form()->date(PI::sdate1);
        h.focus(date->part(0));
        const std::u16string parts[] = {y, m, d};
        for (int k = 0; k < 3; ++k) {
            // Selects what is already there so that typing replaces it; on the second call the
            // parts hold 1900, 01 and 01.
            date->part(k)->selectAll();
            h.type(parts[k]);
        }
        ASSERT_TRUE(g.applyButton()->isEnabled());
        {
            harness::ScriptedBoxes boxes;
            boxes.expect("Confirm changes to Global Object", "Yes");
            g.applyButton()->doClick();
            EXPECT_EQ(boxes.pending(), 0);
        }
        g.returnButton()->doClick();
        h.idle();
        ASSERT_EQ(pq->cards()->getVisibleObject(), pq->privateEditor());
    };
    globalDate(u"1900", u"01", u"01");
    EXPECT_EQ(u8(t7->sdp->date1), "1900-01-01");
    // Event 8 stores no date, so this one is borrowed from event 7 through the link.
    EXPECT_EQ(u8(shown->getText()), "1900-01-01");
    typeNotes(py().notesEditor(), u"x");
    ASSERT_TRUE(py().applyButton()->isEnabled());
    globalDate(u"1950", u"06", u"06");
    EXPECT_EQ(u8(t7->sdp->date1), "1950-06-06");
    EXPECT_EQ(u8(shown->getText()), "1950-06-06") << "the form shows the global event as it is now";
    EXPECT_FALSE(py().applyButton()->isEnabled()) << "the typed edits gave way";
    EXPECT_TRUE(py().returnButton()->isEnabled());
    EXPECT_EQ(py().notesEditor()->getLength(), 0);
    // Normally skipped. Were the typed edits still pending, this Apply would write the borrowed
    // 1900-01-01 into event 8, and the next line would catch it.
    if (py().applyButton()->isEnabled()) py().applyButton()->doClick();
    EXPECT_LT(o8->sdp->date1.length(), 3) << "the private event holds no date of its own";
    // The other record events that reload it while edits are pending: the global event's
    // address changed, a private evidence record changed, the global event unlinked elsewhere.
    RecordEdits other(*pl, nullptr);
    // The address is linked before anything is typed, because the link sends a record event of its
    // own that could reload the form.
    ASSERT_TRUE(other.link(*t7, RecordEdits::Place::forward(), *s5));
    typeNotes(py().notesEditor(), u"y");
    // The changed record is two links away, from event 8 to global event 7 to address 5, and the
    // editor still has to follow it.
    other.change(*s5);
    EXPECT_FALSE(py().applyButton()->isEnabled()) << "its global event's address changed";
    typeNotes(py().notesEditor(), u"y");
    Ref<PA> q = other.add(u'Q');
    other.change(*q);
    EXPECT_FALSE(py().applyButton()->isEnabled()) << "a private evidence record changed";
    typeNotes(py().notesEditor(), u"y");
    ASSERT_TRUE(other.unlink(*o8, RecordEdits::Place::forward(), *t7));
    EXPECT_FALSE(py().applyButton()->isEnabled()) << "unlinked elsewhere";
    EXPECT_EQ(u8(shown->getText()), "--");
    EXPECT_EQ(u8(py().moreButton()->getText()), "1 Add");
    // A change of the shown event itself elsewhere keeps them.
    typeNotes(py().notesEditor(), u"z");
    // The counterpart of the cases above: here the record shown is itself the one changed, and the
    // typed "z" stays.
    other.change(*o8);
    EXPECT_TRUE(py().applyButton()->isEnabled());
    EXPECT_EQ(py().notesEditor()->getLength(), 1);
}

TEST_F(EventsTabTest, PrivateEditorEditApplyResetAndMessage110) {
    pq->setCurrentPerson(c10.get());
    openRow(pq->rightList(), 0, pq->rightViewButton());
    EXPECT_EQ(py().recordId(), 8);
    EXPECT_EQ(u8(py().titleLabel()->getText()), "PRIVATE EVENT 1 of 2");
    typeNotes(py().notesEditor(), u"x");
    EXPECT_TRUE(py().applyButton()->isEnabled());
    // Stepping is closed while edits are pending, which is why the step further down is sent as an
    // action instead of a click.
    EXPECT_FALSE(py().arrows()->getNext()->isEnabled());
    // Esc, key code 27, drops the typed note and leaves the editor clean.
    h.key(27);
    EXPECT_FALSE(py().applyButton()->isEnabled());
    EXPECT_EQ(py().notesEditor()->getLength(), 0);
    typeNotes(py().notesEditor(), u"y");
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "Yes");
        // Yes saves before it steps: "y" goes into event 8, the record being left, and only then
        // does the editor show 9.
        py().actionSignalled(py().arrows(), IT::NEXT);
    }
    EXPECT_EQ(py().recordId(), 9);
    EXPECT_EQ(u8(o8->notes->get(0)), "y");
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED PY 8");
    EXPECT_EQ(u8(py().titleLabel()->getText()), "PRIVATE EVENT 2 of 2");
    // Deleting the shown event elsewhere takes the editor back.
    RecordEdits other(*pl, nullptr);
    other.remove(9);
    EXPECT_EQ(pq->cards()->getCurrentName().toUtf8(), "1");
    // Id 0 means that the editor holds no record any more once it has gone back to the lists.
    EXPECT_EQ(py().recordId(), 0);
}

TEST_F(EventsTabTest, ViewOnlyEditorsNeverApplyButTheLinkButtonsAct) {
    // A second tab on the same file, opened view-only. Typing does not enable Apply, but Unlink
    // writes at once and clears the link of event 9. No box comes up, as that event has one
    // holder.
    auto ro = tab<PQ>(true);
    ro->setCurrentPerson(p2.get());
    openRow(ro->leftList(), 0, ro->viewButton());
    PY& e = *static_cast<PY*>(ro->privateEditor());
    typeNotes(e.notesEditor(), u"x");
    EXPECT_FALSE(e.applyButton()->isEnabled());
    e.linkButton()->doClick();
    EXPECT_EQ(o9->fwdiid, 0);
}

TEST_F(EventsTabTest, RecordEventsOfOtherWindowsChangeRowsById) {
    RecordEdits other(*pl, nullptr);
    Ref<PA> g = other.add(u'T');
    EXPECT_EQ(pq->leftList()->dataSize(), 2) << "a new global event gets its row";
    // The name is written directly and shows in no list until change() announces it.
    g->user->set(1, String("Jubilee"));
    other.change(*g);
    EXPECT_EQ(u8(pq->leftList()->get(1)).substr(0, 15), "000012  Jubilee");
    pq->setCurrentPerson(p1.get());
    t7->user->set(1, String("Crowning"));
    other.change(*t7);
    EXPECT_EQ(u8(pq->leftList()->get(0)), "000008  000007  Crowning");
    // The row of event 8 is followed through each state: linked to 7, then unlinked with zeros and
    // no name, then linked to 12 under the new name.
    other.unlink(*o8, RecordEdits::Place::forward(), *t7);
    EXPECT_EQ(u8(pq->leftList()->get(0)), "000008  000000  ");
    other.link(*o8, RecordEdits::Place::forward(), *g);
    EXPECT_EQ(u8(pq->leftList()->get(0)), "000008  000012  Jubilee");
    // Unlike the global event above, a private event belongs in this list only through its owner,
    // so the row appears with the link to p1.
    Ref<PA> o = other.create(u'O');
    other.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_EVENTS), *o);
    EXPECT_EQ(pq->leftList()->dataSize(), 2) << "linked to the current person elsewhere";
    other.remove(o->iid);
    EXPECT_EQ(pq->leftList()->dataSize(), 1);
}

// A row another window's change, add or link rebuilds reads as a fill of the list makes it:
// the global event's year included, the private event's own year before its global event's.
TEST_F(EventsTabTest, RowsFollowingOtherWindowsAreTheLinesOfAFill) {
    RecordEdits other(*pl, nullptr);
    // Finds a row by its id, as positions may shift. A missing row becomes the text "(no row)", so
    // get() is not called with a negative index and the failure message stays readable.
    auto rowOf = [](PB& l, int id) {
        int row = l.indexStartsWith(id);
        return row < 0 ? std::string("(no row)") : u8(l.get(row));
    };
    // Builds a separate list from the file as it is now. Comparing with it catches any difference
    // between the row the tab patched and a row from a full fill.
    auto freshWhole = [&](int id) {
        PB one(nullptr, true, true);
        one.setGlobalEventList(pl.get(), 0);
        return rowOf(one, id);
    };
    auto freshOwn = [&](int id) {
        PB one(nullptr, true, true);
        one.setEventList(pl.get(), p1->idsIn(rec::person::slot::PRIVATE_EVENTS));
        return rowOf(one, id);
    };
    // Stores the date first and then announces the change, since the tab rebuilds the row from the
    // record when the event arrives.
    auto dated = [&](PA& r, const char* year) {
        r.editSdp().date1 = String(year).toCharArray();
        other.change(r);
    };

    // The whole-file list.
    pq->setCurrentPerson(nullptr);
    t7->user->set(rec::globalevent::user::EVENT_NAME, String("Crowning"));
    dated(*t7, "1953");
    EXPECT_EQ(rowOf(*pq->leftList(), 7), "000007  Crowning  (1953)");
    EXPECT_EQ(rowOf(*pq->leftList(), 7), freshWhole(7));
    Ref<PA> g = other.add(u'T');
    g->user->set(rec::globalevent::user::EVENT_NAME, String("Jubilee"));
    g->editSdp().date1 = String("1977-06").toCharArray();
    // With this date type the year gets the prefix "c.", and only the year is taken from
    // "1977-06", which gives "(c.1977)".
    g->editSdp().date1type = 2;
    other.change(*g);
    EXPECT_EQ(rowOf(*pq->leftList(), g->iid), freshWhole(g->iid));
    EXPECT_NE(rowOf(*pq->leftList(), g->iid).find("(c.1977)"), std::string::npos);

    // The person's own list: the global event's year, then the private event's own.
    pq->setCurrentPerson(p1.get());
    dated(*t7, "1954");
    EXPECT_EQ(rowOf(*pq->leftList(), 8), "000008  000007  Crowning  (1954)");
    EXPECT_EQ(rowOf(*pq->leftList(), 8), freshOwn(8));
    // The private event now has a year of its own, so 1960 takes the place of the borrowed 1954.
    dated(*o8, "1960");
    EXPECT_EQ(rowOf(*pq->leftList(), 8), freshOwn(8));
    EXPECT_NE(rowOf(*pq->leftList(), 8).find("(1960)"), std::string::npos);
    ASSERT_TRUE(other.unlinkGlobal(*o8));
    EXPECT_EQ(rowOf(*pq->leftList(), 8), freshOwn(8));
    ASSERT_TRUE(other.linkGlobal(*o8, *g));  // relinked elsewhere
    EXPECT_EQ(rowOf(*pq->leftList(), 8), freshOwn(8));
    // Only the id and name come from the new global event; 1960 still stands in front of that
    // event's own 1977.
    EXPECT_NE(rowOf(*pq->leftList(), 8).find("  000012  Jubilee  (1960)"), std::string::npos);
    Ref<PA> o = other.create(u'O');
    // Linked to its global event before it enters the person's list, so the row made by the second
    // link already has a name and a year to show.
    other.link(*o, RecordEdits::Place::forward(), *t7);
    other.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_EVENTS), *o);
    EXPECT_NE(rowOf(*pq->leftList(), o->iid).find("  000007  Crowning  (1954)"), std::string::npos);
    EXPECT_EQ(rowOf(*pq->leftList(), o->iid), freshOwn(o->iid));
}

}  // namespace

namespace {

TEST_F(EventsTabTest, LongTextsAreShownAndKeptWhole) {
    std::string name(10000, 'n');
    t7->user->set(rec::globalevent::user::EVENT_NAME, String(name.c_str()));
    pq->setCurrentPerson(nullptr);
    ASSERT_EQ(pq->leftList()->dataSize(), 1);
    pq->setCurrentPerson(p1.get());
    RecordEdits(*pl, nullptr).change(*t7);  // the tab rebuilds the row itself, not cut
    // The 16 characters in front are the two six-digit ids, each followed by two spaces. Event 7
    // has no date here, so nothing follows the name.
    EXPECT_EQ(u8(pq->leftList()->get(0)).size(), 16u + name.size());
    openRow(pq->leftList(), 0, pq->viewButton());
    py().moreButton()->doClick();
    P3& g = *py().globalEditor();
    // Only the notes are edited, yet Apply also writes the name back from its field, so a field
    // that cut long text would shorten the stored name here.
    typeNotes(g.notesEditor(), u"n");
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm changes to Global Object", "Yes");
        g.applyButton()->doClick();
    }
    EXPECT_EQ(u8(t7->user->get(rec::globalevent::user::EVENT_NAME)), name) << "an Apply of the notes keeps it whole";
}

}  // namespace

namespace {

TEST_F(EventsTabTest, TaskAndNotesListsOfTheSelectedEvent) {
    pq->setCurrentPerson(p1.get());
    pq->leftList()->setSelectedIndex(0);
    h.idle();
    pq->taskListButton()->doClick();
    ASSERT_TRUE(pq->taskPanel());
    EXPECT_EQ(pq->cards()->getVisibleObject(), static_cast<AA*>(pq->taskPanel()));
    // The panel works on the event selected in the list, 8, and not on the current person.
    EXPECT_EQ(pq->taskPanel()->currentId(), 8);
    // Naming the current person again, even the same one, brings the lists back in front of the
    // panel.
    pq->setCurrentPerson(p1.get());
    EXPECT_EQ(pq->cards()->getCurrentName().toUtf8(), "1");
    pq->leftList()->setSelectedIndex(0);
    h.idle();
    pq->notesListButton()->doClick();
    ASSERT_TRUE(pq->notesPanel());
    EXPECT_EQ(pq->notesPanel()->currentId(), 8);
    EXPECT_FALSE(pq->changePending());
}

}  // namespace

namespace {

// The rows of a list with their marks, then its sort fields, count, selection and active row.
std::vector<std::string> describeList(PB& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.dataSize(); i++)
        out.push_back(u8(l.get(i)) + "|" + std::to_string(l.getCD()->getIndex2ValueAt(i)));
    // A list may have no count object, and -1 stands for that. The selection and active row are
    // part of the text, so two lists with equal rows but another selection still differ.
    out.push_back("sort " + std::to_string(l.getSortA()) + " " + std::to_string(l.getSortB()) + " " +
                  u8(l.getSortTitle()) + " count " + std::to_string(l.getRO() ? l.getRO()->getCount() : -1) +
                  " selected " + std::to_string(l.getSelectedIndex()) + " active " +
                  std::to_string(l.getCD()->getActiveIndex()));
    return out;
}

// The whole-file view asked for again while the tab already shows it fills the list again only
// when something may have changed it: a record event (even the tab's own Add) or a sort.
TEST_F(EventsTabTest, WholeFileListFilledAgainOnlyAfterAChange) {
    PB* list = pq->leftList();
    // The yardstick is a list filled from nothing, so it has the default sort and no row chosen by
    // a user.
    auto fresh = [&] {
        PB one(nullptr, true, true);
        one.setGlobalEventList(pl.get(), 0);
        return describeList(one);
    };
    // Only a new fill would give the first row new characters, so the same address afterwards
    // proves that the old rows are still in use.
    const char16_t* before = list->getCD()->get(0).data();
    pq->setCurrentPerson(nullptr);
    EXPECT_EQ(list->getCD()->get(0).data(), before) << "nothing changed: not filled again";
    EXPECT_EQ(describeList(*list), fresh());

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one file and build on each other: the adds provide the second
    // row that the last case selects. For the sort and the selection no record changes, so what is
    // checked is that asking for the view again puts the list back to its fresh state.
    const Case cases[] = {
        {"another window's change", [&] {
             t7->user->set(rec::globalevent::user::EVENT_NAME, String("Crowning"));
             t7->editSdp().date1 = String("1953").toCharArray();
             RecordEdits(*pl, nullptr).change(*t7);
         }},
        {"another window's add", [&] { RecordEdits(*pl, nullptr).add(u'T'); }},
        {"the tab's own add", [&] {
             pq->addButton()->doClick();
             h.idle();
         }},
        {"a sort", [&] { list->sortBy(0, true); }},
        {"a row selected", [&] { list->setSelectedIndex(1); }},
    };
    for (const Case& c : cases) {
        c.change();
        pq->setCurrentPerson(nullptr);
        EXPECT_EQ(describeList(*list), fresh()) << c.what;
    }
    pq->setCurrentPerson(p1.get());
    pq->setCurrentPerson(nullptr);
    EXPECT_EQ(describeList(*list), fresh()) << "after a person's view";
}

// The tab attached a run of rows at a time stands as setFile leaves it: the same rows, marks,
// sort fields, count, titles and buttons; one pass and runs give the same list.
TEST_F(EventsTabTest, AttachedInRunsAsAtOnce) {
    {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        for (int i = 0; i < 10000; i++) {
            Ref<PA> g = edits.create(u'T');
            g->user->set(rec::globalevent::user::EVENT_NAME, String("Event " + std::to_string(i)));
            // Types, marks and dates repeat at different intervals (3, 7 and 2), so neighbouring
            // rows differ and a row skipped or doubled between runs cannot pass unseen. Odd i get
            // a year from 1701 to 1999; i = 301 gives 1701 again.
            g->type2 = static_cast<int8_t>(i % 3);
            if (i % 7 == 0) g->hilite = 1;
            if (i % 2) g->editSdp().date1 = String(std::to_string(1700 + i % 300)).toCharArray();
        }
    }
    // Adds to the list's text what the user sees around it: titles, heading, path, the size of the
    // right list, and the enabled state of three buttons as 0 or 1.
    auto describeTab = [](PQ& t) {
        std::vector<std::string> out = describeList(*t.leftList());
        out.push_back(u8(t.leftList()->getTitle()) + " | " + u8(t.heading()->getText()) + " | " +
                      u8(t.pathLabel()->getText()) + " | right " + std::to_string(t.rightList()->dataSize()) +
                      " buttons " + std::to_string(t.viewButton()->isEnabled()) +
                      std::to_string(t.deleteButton()->isEnabled()) + std::to_string(t.addButton()->isEnabled()));
        return out;
    };
    pq->setFile(pl.get());
    std::vector<std::string> atOnce = describeTab(*pq);
    ASSERT_GT(atOnce.size(), 10000u);
    // Filled once for type 0 and once for type 2, each time with new lists and a new fill state,
    // so nothing is carried over from one type to the other.
    for (int type : {0, 2}) {
        PB one(nullptr, true, true), runs(nullptr, true, true);
        one.setGlobalEventList(pl.get(), type);
        GlobalEventFill f;
        f.store = pl.get();
        f.type = type;
        // Counts the finishing call, which the loop body leaves out; at least 3 therefore means
        // two calls or more that stopped early.
        int calls = 1;
        while (!runs.fillGlobalEventList(f, std::chrono::steady_clock::now())) calls++;
        EXPECT_GE(calls, 3) << "a run of rows a call";
        EXPECT_EQ(describeList(runs), describeList(one)) << "type " << type;
    }
    auto other = make<PQ>(false);
    // The second tab is placed like a real one before the attach, and its outcome is compared with
    // the tab that setFile filled in one go.
    h.place(other, 0, 0, 1000, 640);
    int calls = 1;
    while (!other->attachFile(pl.get(), std::chrono::steady_clock::now())) calls++;
    EXPECT_GE(calls, 3);
    EXPECT_EQ(describeTab(*other), atOnce);
    const char16_t* made = other->leftList()->getCD()->get(0).data();
    other->setCurrentPerson(nullptr);
    EXPECT_EQ(other->leftList()->getCD()->get(0).data(), made) << "the navigator's whole-file view costs nothing";
    EXPECT_EQ(describeTab(*other), atOnce);
    // Takes the file away from the second tab before the test ends.
    other->setFile(nullptr);
}

}  // namespace

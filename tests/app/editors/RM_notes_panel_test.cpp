// tests/app/editors/RM_notes_panel_test.cpp - the notes panel: modes and titles, Add, Delete, Unlink,
// moves, the editor card (open, edit, Apply, Reset, Esc, Return with message 110) and record events.
#include <gtest/gtest.h>

#include "app/editors/RM_notes_panel.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/editors/notes_rows.h"

using namespace editortest;
using namespace vexomir;

namespace {

// Fixture for the notes panel. It shows the panel with person 1 as the current record, whose
// single notes record, id 3, fills row 0.
class NotesPanelTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        rm = show(make<RM>(false), p1.get());
    }
    NotesCard& card() { return *rm->card(); }
    // Selects the first row and presses View, which brings up the editor card. The harness goes
    // idle before a test reads the card.
    void openFirst() {
        select(rm->list(), 0);
        rm->viewButton()->doClick();
        h.idle();
    }
    Ref<RM> rm;
};

TEST_F(NotesPanelTest, TitlesFollowTheModeAndTheRecordType) {
    EXPECT_EQ(u8(rm->list()->getTitle()), "Notes  (Current Person)");
    EXPECT_EQ(u8(rm->pathLabel()->getText()), "Person / Notes Selection");
    EXPECT_EQ(rm->list()->dataSize(), 1);
    EXPECT_EQ(u8(rm->list()->get(0)), "000003  First notes");
    EXPECT_TRUE(rm->linkButton()->isVisible());
    // Without a current record there is nothing to link to and no order of its own to change, so
    // the link and move buttons disappear.
    rm->setCurrentPerson(nullptr);
    EXPECT_EQ(u8(rm->list()->getTitle()), "Notes  (Whole File)");
    EXPECT_EQ(u8(rm->pathLabel()->getText()), "Whole File / Notes Selection");
    EXPECT_FALSE(rm->linkButton()->isVisible());
    EXPECT_FALSE(rm->moveUpButton()->isVisible());
    // An occupation record shown from a host label; a type without a table row.
    RecordEdits edits(*pl, nullptr);
    Ref<PA> occ = edits.create(u'M');
    auto label = make<CM>(String("Person 12"), CM::LEFT);
    // The host label supplies the first part of the path, "Person 12", while the record's type and
    // id supply the title.
    rm->setCurrentPerson(occ.get(), label.get());
    EXPECT_EQ(u8(rm->list()->getTitle()), "Notes  (Current Occupation " + std::to_string(occ->iid) + ")");
    EXPECT_EQ(u8(rm->pathLabel()->getText()), "Person 12 / Occupation Notes Selection");
    Ref<PA> file = edits.create(u'Y');
    // The label is passed again, but a type without a row gives "?" in both title and path, and
    // the label text is not used. The list stays empty.
    rm->setCurrentPerson(file.get(), label.get());
    EXPECT_EQ(u8(rm->list()->getTitle()), "Notes  (?)");
    EXPECT_EQ(u8(rm->pathLabel()->getText()), "? / Notes Selection");
    EXPECT_EQ(rm->list()->dataSize(), 0);
}

// Add creates the record, attaches it on both sides and selects its row. The attachment sends no
// LINKED event of its own: two rounds give exactly two ADDED events.
TEST_F(NotesPanelTest, AddAttachesTheNewRecordAndSendsOneEvent) {
    // A placeholder stamp, so the check for 14 characters below can only pass if Add wrote a new
    // one.
    p1->user->set(rec::STAMP, String("old"));
    for (int round = 0; round < 2; round++) {
        rm->addButton()->doClick();
        h.idle();
    }
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "ADDED RM 5");
    EXPECT_EQ(spy->log[1], "ADDED RM 6");
    EXPECT_EQ(ids(*p1->noteid), "3 5 6");
    Ref<PA> n = pl->get(6);
    EXPECT_EQ(ids(*n->refby), "1");
    EXPECT_EQ(u8(n->user->get(1)), "New Notes Record");
    EXPECT_EQ(n->notes->size(), 1);
    EXPECT_EQ(stamp(*p1).size(), 14u) << "the current record is stamped";
    // Rows count from 0: the ids 3, 5 and 6 put the newest record in row 2.
    EXPECT_EQ(rm->list()->getSelectedIndex(), 2);
    EXPECT_EQ(u8(rm->list()->get(2)), "000006  New Notes Record");
    EXPECT_TRUE(rm->viewButton()->isEnabled());
    EXPECT_TRUE(rm->deleteButton()->isEnabled());
}

TEST_F(NotesPanelTest, AnAddAndChangesToTheHiddenCardLeaveNothingPending) {
    // The new record's title goes into the card unseen: nothing to apply, nothing that would
    // keep the user on the tab.
    rm->addButton()->doClick();
    h.idle();
    EXPECT_EQ(u8(card().titleField()->getText()), "New Notes Record");
    EXPECT_FALSE(card().applyButton()->isEnabled());
    EXPECT_FALSE(rm->changePending());
    // A change signal while the list card is shown counts for nothing either.
    card().genericSignalled(card().titleField(), IR::TEXT_CHANGED);
    EXPECT_FALSE(rm->changePending());
    // Once the card is shown, typing counts.
    rm->viewButton()->doClick();
    h.idle();
    // Card "1" is the list and card "2" the editor. The typing below only proves something if the
    // editor is really in front.
    ASSERT_EQ(rm->cards()->getCurrentName().toUtf8(), "2");
    h.focus(card().titleField());
    h.type(u"X");
    EXPECT_TRUE(rm->changePending());
}

// Deleting has to clear the id from each record that refers to it, not just from the current one,
// or person 2 would be left pointing at a record that is gone.
TEST_F(NotesPanelTest, DeleteAsksAndLeavesNoIdBehind) {
    RecordEdits edits(*pl, nullptr);
    edits.link(*p2, RecordEdits::Place::notes(), *n3);  // also attached to person 2
    // Linking person 2 has already been done through RecordEdits, so the log is emptied before the
    // events of the delete are counted.
    spy->log.clear();
    select(rm->list(), 0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "No");
        rm->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(pl->get(3));
    // Answering No must leave no trace: the record stays and no event goes out.
    EXPECT_TRUE(spy->log.empty());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        rm->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_FALSE(pl->get(3));
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "DELETED RM 3");
    EXPECT_EQ(p1->noteid->size(), 0);
    EXPECT_EQ(p2->noteid->size(), 0) << "no other record keeps the deleted id";
    EXPECT_EQ(rm->list()->dataSize(), 0);
    EXPECT_FALSE(rm->deleteButton()->isEnabled());
}

TEST_F(NotesPanelTest, UnlinkAndMoves) {
    // Two more records make the order 3, 5, 6, which gives a first, a middle and a last row to
    // test the move buttons on.
    for (int i = 0; i < 2; i++) rm->addButton()->doClick();
    spy->log.clear();
    // The changed flag is cleared after the setup, so that finding it set later can only come from
    // the reorder.
    pl->setChanged(false);
    select(rm->list(), 0);
    EXPECT_FALSE(rm->moveUpButton()->isEnabled());
    EXPECT_TRUE(rm->moveDownButton()->isEnabled());
    rm->moveDownButton()->doClick();
    // Record 3 has changed places with 5, so the order goes from 3, 5, 6 to 5, 3, 6.
    EXPECT_EQ(ids(*p1->noteid), "5 3 6");
    EXPECT_EQ(rm->list()->getId(1), 3);
    EXPECT_EQ(rm->list()->getSelectedIndex(), 1) << "the selection follows the moved line";
    EXPECT_TRUE(pl->isChanged()) << "a reorder marks the file changed";
    EXPECT_TRUE(spy->log.empty()) << "a reorder sends no event";
    select(rm->list(), 2);
    EXPECT_FALSE(rm->moveDownButton()->isEnabled());
    // Unlink takes the id out of the person's list and the person out of the record's references,
    // but does not delete. The event gives the host id first, then the notes id.
    rm->unlinkButton()->doClick();
    EXPECT_EQ(ids(*p1->noteid), "5 3");
    EXPECT_EQ(pl->get(6)->refby->size(), 0);
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "UNLINKED RM 1 6");
    EXPECT_TRUE(pl->get(6)) << "the notes record stays in the file";
    EXPECT_EQ(rm->list()->dataSize(), 2);
}

// Walks the card through its states: filled and clean, pending after typing, clean again after
// Esc, then saved by Apply. Apply is enabled only while edits are pending, and Return only while
// there are none.
TEST_F(NotesPanelTest, CardEditApplyResetEsc) {
    openFirst();
    EXPECT_EQ(rm->cards()->getCurrentName().toUtf8(), "2");
    EXPECT_EQ(u8(card().titleLabel()->getText()), "NOTES 1 of 1");
    EXPECT_EQ(u8(card().pathLabel()->getText()), "Person / Notes Selection / Notes");
    EXPECT_EQ(u8(card().titleField()->getText()), "First notes");
    EXPECT_FALSE(card().applyButton()->isEnabled()) << "filling the fields is no edit";
    EXPECT_FALSE(card().arrows()->getNext()->isEnabled());
    EXPECT_EQ(u8(card().referencedBy()->get(0)), "000001 Person");
    EXPECT_EQ(card().evidence()->lastRecordId(), 3) << "the evidence panel is told the record";
    EXPECT_EQ(u8(card().evidence()->lastPath()), "Person / Notes Selection / Notes");

    // Typing makes the card pending; Esc puts the stored text back.
    h.focus(card().titleField());
    h.type(u"X");
    EXPECT_TRUE(card().applyButton()->isEnabled());
    EXPECT_FALSE(card().returnButton()->isEnabled());
    EXPECT_TRUE(rm->changePending());
    // Key 27 is Esc. It acts as Reset: the field takes the record's title again, and Return is
    // allowed once more.
    h.key(27);
    EXPECT_EQ(u8(card().titleField()->getText()), "First notes");
    EXPECT_FALSE(card().applyButton()->isEnabled());
    EXPECT_TRUE(card().returnButton()->isEnabled());
    EXPECT_EQ(h.rootPane()->getCurrentFocussedRecord(), card().titleField()) << "the focus comes back";

    // Apply: trimmed title, stamp, one RECORD_CHANGED, the list line rebuilt.
    n3->user->set(rec::STAMP, String("old"));
    // Setting the text counts as an edit just as typing does. The two spaces on either side are
    // there to be trimmed by Apply.
    card().titleField()->setText(String("  Letters home  "));
    ASSERT_TRUE(card().applyButton()->isEnabled());
    card().applyButton()->doClick();
    EXPECT_EQ(u8(n3->user->get(1)), "Letters home");
    EXPECT_EQ(stamp(*n3).size(), 14u);
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED NotesCard 3");
    EXPECT_EQ(u8(rm->list()->get(0)), "000003  Letters home");
    EXPECT_FALSE(rm->changePending());
    // Where the box is scrolled is not an edit: the record keeps its remembered row.
    const int16_t remembered = n3->notesind;
    notesrows::farDown(*card().notesEditor());
    h.focus(card().notesEditor()->getCI());
    // The typed character only makes the card pending, so that Apply runs with the box scrolled
    // away from the remembered row.
    h.type(u"!");
    card().applyButton()->doClick();
    EXPECT_EQ(n3->notesind, remembered);
}

// No and Cancel behave alike: the card stays, the edits stay pending and nothing is written. Yes
// saves with one event and goes back to the list card.
TEST_F(NotesPanelTest, ReturnWithPendingEditsAsksMessage110) {
    struct Case {
        const char* answer;
        bool leaves;
        bool saved;
    } cases[] = {{"No", false, false}, {"Cancel", false, false}, {"Yes", true, true}, {"", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The rounds share one panel. After No or Cancel the card is still open with pending
        // edits, so each round starts from the current record again, with the title that an
        // earlier Yes may have replaced.
        rm->setCurrentPerson(p1.get());
        n3->user->set(1, String("First notes"));
        openFirst();
        card().titleField()->setText(String("Changed"));
        spy->log.clear();
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", c.answer);
        // Return is disabled while edits are pending, so the test calls the handler directly to
        // reach the question.
        card().actionSignalled(card().returnButton(), IT::RETURN);
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(rm->cards()->getCurrentName().toUtf8(), c.leaves ? "1" : "2");
        EXPECT_EQ(u8(n3->user->get(1)), c.saved ? "Changed" : "First notes");
        EXPECT_EQ(spy->log.size(), c.saved ? 1u : 0u);
        EXPECT_EQ(card().applyButton()->isEnabled(), !c.saved);
        if (c.leaves) {
            EXPECT_EQ(card().titleField()->getLength(), 0) << "the fields are emptied";
        }
    }
}

// The field can hold only part of a long title, so Apply must write the title only if the field
// itself was edited. Otherwise saving a change to the notes would cut 10000 characters down to
// 100.
TEST_F(NotesPanelTest, ALongImportedTitleIsKeptWholeUnlessEdited) {
    std::string longTitle(10000, 'x');
    n3->user->set(1, String(longTitle.c_str()));
    openFirst();
    EXPECT_EQ(card().titleField()->getLength(), 100) << "the field holds 100 characters";
    h.focus(card().notesEditor()->getCI());
    h.type(u"more");
    card().applyButton()->doClick();
    EXPECT_EQ(u8(n3->user->get(1)), longTitle) << "an Apply of the text keeps the title whole";
    // Only the id and the two spaces after it are compared, because the rest of the line carries
    // the very long title.
    EXPECT_EQ(u8(rm->list()->get(0)).substr(0, 8), "000003  ");
    // Now the title field itself is edited, so its text replaces the long title completely.
    card().titleField()->setText(String("Short"));
    card().applyButton()->doClick();
    EXPECT_EQ(u8(n3->user->get(1)), "Short");
}

// A note line wider than the card's notes box, as an imported file holds it: shown broken, kept
// whole by the look, by an Apply of the title alone and by Esc after typing into the notes (the
// stamp and the file's changed flag as they were); typed into and applied, the notes hold the
// lines as the card shows them.
TEST_F(NotesPanelTest, AWideNoteLineIsKeptWholeUnlessTheNotesAreEdited) {
    const std::string wide =
        "Cette genealogie est un exemple fourni avec le programme. Elle peut cependant etre corrigee et/ou "
        "completee.";
    // The stored notes become a single unbroken line. Stamp and changed flag are then set to known
    // values, so any write would show.
    n3->editNotes().removeAll();
    n3->editNotes().add(String(wide.c_str()));
    n3->user->set(rec::STAMP, String("20200101000000"));
    pl->setChanged(false);
    // Copies the lines into plain strings, so the result kept in stored is a snapshot that later
    // edits to the record cannot alter.
    auto notes = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < n3->notes->size(); ++i) v.push_back(u8(n3->notes->get(i)));
        return v;
    };
    const std::vector<std::string> stored = notes();
    openFirst();
    // Guards the test's premise: if the line fitted on one row, shown and stored lines would be
    // equal and the checks below would prove nothing.
    ASSERT_GT(card().notesEditor()->getCI()->getDataSize(), 1) << "the line is shown broken";
    EXPECT_EQ(notes(), stored) << "showing changes nothing";
    EXPECT_FALSE(pl->isChanged());

    h.focus(card().notesEditor()->getCI());
    h.type(u"x");
    ASSERT_TRUE(card().applyButton()->isEnabled());
    h.key(27);
    EXPECT_EQ(notes(), stored) << "Esc (Reset) changes nothing";
    EXPECT_EQ(stamp(*n3), "20200101000000");
    EXPECT_FALSE(pl->isChanged());

    // Here the card is pending through the title alone, so Apply must leave the notes out and not
    // store the broken rows in their place.
    card().titleField()->setText(String("Exemple"));
    card().applyButton()->doClick();
    EXPECT_EQ(u8(n3->user->get(1)), "Exemple");
    EXPECT_EQ(notes(), stored) << "an Apply of the title keeps the notes whole";

    h.focus(card().notesEditor()->getCI());
    h.type(u"!");
    card().applyButton()->doClick();
    // After an edit of the notes, the card's rows are the stored form: one line in the record for
    // each row shown, in the same order.
    Ref<BP> shown = card().notesEditor()->getCharsBP();
    ASSERT_EQ(n3->notes->size(), shown->size()) << "an edit stores the lines the card shows";
    for (int i = 0; i < shown->size(); ++i) EXPECT_EQ(u8(n3->notes->get(i)), u8(shown->get(i)));
}

// A load holds each repeated text once (SharedTexts): a second notes record holding the very
// arrays of the first one's title and note line, as a load leaves them, keeps its texts when the
// first one is edited through its card, twice over.
TEST_F(NotesPanelTest, EditingATextSharedWithAnotherRecordChangesOnlyThisRecord) {
    RecordEdits edits(*pl, nullptr);
    Ref<PA> other = edits.create(u'C');
    // The NoCopy calls put the same text objects into both records. An edit made in place, instead
    // of by replacing the text, would show up in the second record.
    other->user->setNoCopy(rec::notesrecord::user::TITLE, n3->user->get(rec::notesrecord::user::TITLE));
    other->editNotes().addNoCopy(n3->notes->get(0));
    openFirst();
    // The second round edits texts the record got from the first Apply, so the card's own editing
    // buffers must not have become shared with the record either.
    for (int round = 0; round < 2; ++round) {
        h.focus(card().titleField());
        h.key(35);  // End
        h.type(u"!");
        h.focus(card().notesEditor()->getCI());
        h.type(u"edited ");
        card().applyButton()->doClick();
        h.idle();
    }
    EXPECT_EQ(u8(n3->user->get(rec::notesrecord::user::TITLE)), "First notes!!");
    // Only a difference is checked for the notes, while the title has an exact result: End and "!"
    // in two rounds give "First notes!!".
    EXPECT_NE(u8(n3->notes->get(0)), "line one") << "the edit reached the record";
    EXPECT_EQ(u8(other->user->get(rec::notesrecord::user::TITLE)), "First notes");
    ASSERT_EQ(other->notes->size(), 1);
    EXPECT_EQ(u8(other->notes->get(0)), "line one");
}

// The list holds 3, 5 and 6. Last goes to 6, Next stays there, and Previous goes to 5. The actions
// are sent to the handler directly, so it has to respect the ends of the list itself.
TEST_F(NotesPanelTest, ArrowsStepThroughTheList) {
    for (int i = 0; i < 2; i++) rm->addButton()->doClick();
    openFirst();
    EXPECT_EQ(u8(card().titleLabel()->getText()), "NOTES 1 of 3");
    card().actionSignalled(card().arrows(), IT::LAST);
    EXPECT_EQ(u8(card().titleLabel()->getText()), "NOTES 3 of 3");
    EXPECT_EQ(card().recordId(), 6);
    card().actionSignalled(card().arrows(), IT::NEXT);
    EXPECT_EQ(card().recordId(), 6) << "no wrap-around";
    card().actionSignalled(card().arrows(), IT::PREVIOUS);
    EXPECT_EQ(card().recordId(), 5);
}

// The card must hold on to the record it opened, not merely its id. Id 3 is given to a new record
// here, so a lookup by id would succeed and the old edits would land in the wrong one.
TEST_F(NotesPanelTest, ARecordDeletedWhileShownIsNeverWritten) {
    openFirst();
    card().titleField()->setText(String("Changed"));
    RecordEdits other(*pl, nullptr);
    other.remove(3);
    Ref<PA> reused = other.create(u'C');  // takes the freed id
    ASSERT_EQ(reused->iid, 3);
    // Removing and creating may have logged events, and the check below is about Apply alone.
    spy->log.clear();
    harness::ScriptedBoxes boxes;
    boxes.expect("Error", "OK");
    card().applyButton()->doClick();
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_NE(u8(reused->user->get(1)), "Changed");
    EXPECT_TRUE(spy->log.empty());
    EXPECT_TRUE(card().applyButton()->isEnabled()) << "the edits stay pending";
}

// The panel follows edits made through another RecordEdits, but only where they touch its current
// record. Attaching adds a line, a change redraws it and unlinking removes it.
TEST_F(NotesPanelTest, RecordEventsOfOtherWindows) {
    RecordEdits other(*pl, nullptr);
    Ref<PA> n = other.create(u'C');
    n->user->set(1, String("Elsewhere"));
    other.added(*n);
    EXPECT_EQ(rm->list()->dataSize(), 1) << "not attached to the current record";
    // Linking to person 1 is what brings the record, id 5, into the list, as row 1 after notes
    // record 3.
    other.link(*p1, RecordEdits::Place::notes(), *n);
    EXPECT_EQ(rm->list()->indexStartsWith(n->iid), 1);
    n->user->set(1, String("Renamed"));
    // Setting the title only alters the record; the change call is what sends the event that makes
    // the panel rebuild the line.
    other.change(*n);
    EXPECT_EQ(u8(rm->list()->get(1)), "000005  Renamed");
    other.unlink(*p2, RecordEdits::Place::notes(), *n3);  // not linked there: nothing
    // Both lines remain: record 3 is still attached to person 1, whatever is unlinked from person
    // 2.
    EXPECT_EQ(rm->list()->dataSize(), 2);
    other.unlink(*p1, RecordEdits::Place::notes(), *n);
    // -1 means that no line starts with this id any more.
    EXPECT_EQ(rm->list()->indexStartsWith(n->iid), -1);
}

}  // namespace

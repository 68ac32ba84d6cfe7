// tests/app/editors/events/P7_addresses_tab_test.cpp - the Addresses tab with the global and private
// address editors and the structured address: views, Add, Delete, moves, Apply with the shared
// caution, the style, the six structured lines, and record events.
#include <gtest/gtest.h>

#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/services/file_window_services.h"
#include "tests/app/editors/events/events_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

namespace aslot = rec::globaladdress::slot;

// Puts one P7 tab over the records EventsTest prepares and collects run-log lines beside the
// record events in spy. The ids asserted below rest on that starting file: global address 5 is
// held by private address 6, and the first record a test adds gets id 12.
class AddressesTabTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        p7 = tab<P7>();
        // The sink keeps a pointer to this fixture while RunLog outlives it, so TearDown has to
        // put an empty sink back before the fixture goes.
        RunLog::setSink([this](const std::string& l) { runlog.push_back(l); });
    }
    void TearDown() override {
        RunLog::setSink({});
        // Runs after every test body, so the records a test leaves behind must pass this check as
        // well as the test's own expectations.
        expectConsistent();
    }
    // Dereferences the tab's editor with an unchecked cast, so a test has to open a row first;
    // p7->globalEditor() is asserted before use where that is in question.
    P4& p4() { return *static_cast<P4*>(p7->globalEditor()); }
    PZ& pz() { return *static_cast<PZ*>(p7->privateEditor()); }
    Ref<P7> p7;
    std::vector<std::string> runlog;
};

// Flattens a list into comparable text: a line for each row, led by its second index value, then
// one closing line with the sort title, sort field and title. The result is therefore one longer
// than the number of rows.
std::vector<std::string> linesOf(PB& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.dataSize(); i++)
        out.push_back(std::to_string(l.getCD()->getIndex2ValueAt(i)) + " " + u8(l.get(i)));
    out.push_back(u8(l.getSortTitle()) + " " + std::to_string(l.getSortA()) + " " + u8(l.getTitle()));
    return out;
}

// The whole-file list made a run of rows at a time (as an attach does) equals the one pass, and
// the navigator's whole-file view that follows the attach does not fill it again.
TEST_F(AddressesTabTest, AttachedInRunsAsAtOnceAndNotFilledAgain) {
    {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        for (int i = 0; i < 3000; i++) {
            Ref<PA> s = edits.create(u'S');
            s->getObjLines(aslot::ADDRESS_LINES)->add(String(std::to_string(i) + " Mill Lane"));
            // Marks rows 0, 9, 18 and so on up to 2997, so a mark lost or shifted where one run
            // ends and the next begins shows up in the comparison.
            if (i % 9 == 0) s->hilite = 1;
        }
    }
    p7->setFile(pl.get());
    const std::vector<std::string> atOnce = linesOf(*p7->leftList());
    // The 3000 addresses made above, the one the file already had, and the closing line of linesOf
    // give 3002.
    ASSERT_EQ(atOnce.size(), 3002u);
    PB one(nullptr, true, true), runs(nullptr, true, true);
    one.setGlobalAddrList(pl.get(), 0);
    // The same f goes into every call of the loop below, so it can carry the fill from one run to
    // the next; only the store is set beforehand.
    GlobalListFill f;
    f.store = pl.get();
    // Starts at 1 because the loop body does not count the last call, the one that returns true.
    // The deadline passed in is already due, so each call must still make some progress or the
    // loop would never end.
    int calls = 1;
    while (!runs.fillGlobalAddrList(f, std::chrono::steady_clock::now())) calls++;
    EXPECT_GE(calls, 3) << "a run of rows a call";
    EXPECT_EQ(linesOf(runs), linesOf(one));
    auto other = make<P7>(false);
    h.place(other, 0, 0, 1000, 640);
    calls = 1;
    while (!other->attachFile(pl.get(), std::chrono::steady_clock::now())) calls++;
    EXPECT_GE(calls, 3);
    EXPECT_EQ(linesOf(*other->leftList()), atOnce);
    // The address of the first row's characters serves as the row's identity: a new fill would
    // make new strings, so an unchanged address shows that the rows were left alone. It is only
    // compared, never read through.
    const char16_t* made = other->leftList()->getCD()->get(0).data();
    other->setCurrentPerson(nullptr);
    EXPECT_EQ(other->leftList()->getCD()->get(0).data(), made) << "the whole-file view costs nothing";
    EXPECT_EQ(linesOf(*other->leftList()), atOnce);
    // This edit is made without Fast mode and from outside the tab. The rows go from 3001 to 3002;
    // dataSize() does not count the closing line that linesOf adds.
    RecordEdits(*pl, nullptr).add(u'S');
    other->setCurrentPerson(nullptr);
    EXPECT_EQ(other->leftList()->dataSize(), 3002) << "an add anywhere means a new fill";
}

// Walks one tab through the whole-file view, where Add and Delete work on global addresses, and
// then a person's view, where the same buttons work on that person's private addresses.
TEST_F(AddressesTabTest, ViewsAddAndDeleteInBothModes) {
    EXPECT_EQ(u8(p7->heading()->getText()), "GLOBAL ADDRESSES");
    EXPECT_EQ(u8(p7->leftList()->getTitle()), "Address  (Whole File)");
    EXPECT_EQ(u8(p7->pathLabel()->getText()), "Whole File / Global Address Selection");
    ASSERT_EQ(p7->leftList()->dataSize(), 1);
    // The 29 characters are the six-digit id, two spaces and the 21 characters of the address;
    // whatever follows in the row is left out of the comparison.
    EXPECT_EQ(u8(p7->leftList()->get(0)).substr(0, 29), "000005  12 High Street, Leeds");
    // No row is selected yet, and each of these buttons needs one to act on.
    for (CP* b : {p7->viewButton(), p7->deleteButton(), p7->taskListButton(), p7->notesListButton()})
        EXPECT_FALSE(b->isEnabled());

    p7->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED P7 12");
    Ref<PA> g = pl->get(12);
    EXPECT_EQ(u8(g->peekLines(aslot::ADDRESS_LINES)->get(0)), "New Address");
    EXPECT_EQ(u8(p7->leftList()->get(1)), "000012  New Address");
    // In use: 104 then 113; unused: gone, one RECORD_DELETED from the tab.
    p7->leftList()->setSelectedIndex(0);
    {
        harness::ScriptedBoxes boxes;
        // Address 5 is still held by private address 6, so the refusal comes only after the user
        // has confirmed. A pending count of 0 then proves that both boxes were shown.
        boxes.expect("Confirm Deletion", "Yes").expect("Delete Item", "OK");
        p7->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(pl->get(5));
    p7->leftList()->setSelectedIndex(1);
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        p7->deleteButton()->doClick();
    }
    EXPECT_FALSE(pl->get(12));
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "DELETED P7 12");

    p7->setCurrentPerson(p1.get());
    EXPECT_EQ(u8(p7->heading()->getText()), "PRIVATE ADDRESSES");
    EXPECT_EQ(u8(p7->leftList()->getTitle()), "Address  (Current Person)");
    EXPECT_EQ(u8(p7->pathLabel()->getText()), "Person / Pr Address Selection");
    // A private row leads with its own id, then the id of its global address, then that address's
    // text: 6 + 2 + 6 + 2 + 21 gives the 37 characters compared.
    EXPECT_EQ(u8(p7->leftList()->get(0)).substr(0, 37), "000006  000005  12 High Street, Leeds");
    spy->log.clear();
    p7->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    // The id is 12 again: the global address that held it was deleted above, and the number is
    // given to the next new record.
    EXPECT_EQ(spy->log[0], "ADDED P7 12");
    // With no global address linked, the second id reads as zeros and the text after the two
    // spaces is empty.
    EXPECT_EQ(u8(p7->leftList()->get(1)), "000012  000000  ");
    EXPECT_EQ(ids(*p1->peekIds(rec::person::slot::PRIVATE_ADDRESSES)), "6 12");
    // Deleting a linked private address: UNLINKED (private, global), then DELETED; the global stays.
    p7->leftList()->setSelectedIndex(0);
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        p7->deleteButton()->doClick();
    }
    ASSERT_EQ(spy->log.size(), 2u);
    EXPECT_EQ(spy->log[0], "UNLINKED P7 6 5");
    EXPECT_EQ(spy->log[1], "DELETED P7 6");
    EXPECT_TRUE(pl->get(5));
    // The unlink has to clear the back reference too, or address 5 would go on counting as in use
    // and could not be deleted.
    EXPECT_EQ(s5->refby->size(), 0);
    EXPECT_EQ(ids(*p1->peekIds(rec::person::slot::PRIVATE_ADDRESSES)), "12");
}

TEST_F(AddressesTabTest, CoupleViewsAndMoves) {
    RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
    // This address takes id 12, which is why the two that the tab adds to the couple below are 13
    // and 14.
    Ref<PA> n = edits.create(u'N');
    edits.link(*p2, RecordEdits::Place::ids(rec::person::slot::PRIVATE_ADDRESSES), *n);
    // The same call takes a couple. The right list then gathers the partners' addresses, p1's 6
    // before the one just linked to p2, while the left list holds the couple's own.
    p7->setCurrentPerson(c10.get());
    EXPECT_EQ(u8(p7->rightList()->getTitle()), "Address  (Partners in Current Couple)");
    ASSERT_EQ(p7->rightList()->dataSize(), 2);
    EXPECT_EQ(p7->rightList()->getId(0), 6);
    EXPECT_EQ(p7->rightList()->getId(1), n->iid);
    // The couple's own list, reordered.
    p7->addButton()->doClick();
    p7->addButton()->doClick();
    namespace cs = rec::couple::slot;
    EXPECT_EQ(ids(*c10->peekIds(cs::PRIVATE_ADDRESSES)), "13 14");
    p7->leftList()->setSelectedIndex(1);
    // Lets the work that the selection queued run before the button is pressed.
    h.idle();
    p7->moveUpButton()->doClick();
    EXPECT_EQ(ids(*c10->peekIds(cs::PRIVATE_ADDRESSES)), "14 13");
    // The selection travels with the moved row from 1 to 0, so the next click acts on the same
    // address and finds nothing above it.
    EXPECT_EQ(p7->leftList()->getSelectedIndex(), 0);
    p7->moveUpButton()->doClick();
    EXPECT_EQ(ids(*c10->peekIds(cs::PRIVATE_ADDRESSES)), "14 13") << "nothing above the first";
    // Double-clicking the right list's row opens the private address editor on it.
    openRow(p7->rightList(), 1, p7->rightViewButton());
    EXPECT_EQ(pz().recordId(), n->iid);
    EXPECT_EQ(u8(pz().titleLabel()->getText()), "PRIVATE ADDRESS 2 of 2");
    p7->setCurrentPerson(p1.get());
    EXPECT_EQ(p7->cards()->getCurrentName().toUtf8(), "1") << "a new current record brings the lists back";
    p7->actionSignalled(nullptr, 4242);
    ASSERT_EQ(runlog.size(), 1u);
    EXPECT_EQ(runlog[0], "Panel P7 unrecognised Action Value: 4242");
}

TEST_F(AddressesTabTest, GlobalEditorStyleStructuredLinesAndTheSharedCaution) {
    openRow(p7->leftList(), 0, p7->viewButton());
    ASSERT_TRUE(p7->globalEditor());
    EXPECT_EQ(u8(p4().titleLabel()->getText()), "GLOBAL ADDRESS 1 of 1");
    EXPECT_EQ(u8(p4().pathLabel()->getText()), "Whole File / Global Address Selection / Global Address");
    EXPECT_EQ(p4().usedBy()->dataSize(), 1);
    EXPECT_FALSE(p4().applyButton()->isEnabled());
    EXPECT_EQ(p4().styleChoice()->getSelectedIndex(), 0);

    // The style and the structured lines; used by one record: no question.
    p4().styleChoice()->setSelectedIndex(1);
    EXPECT_TRUE(p4().applyButton()->isEnabled()) << "a new style is an edit";
    // One line is typed through the focus and the other set by setText, so both ways of entering
    // text are shown to reach the record. The blanks are there for the trimming check.
    h.focus(p4().structured()->line(2));
    h.type(u"  Leeds  ");
    p4().structured()->line(5)->setText(String("England"));
    {
        // Address 5 has a single user here. The caution starts with the second one, which is
        // linked further down.
        harness::ScriptedBoxes boxes;  // none expected
        p4().applyButton()->doClick();
    }
    EXPECT_EQ(s5->type5, 1);
    // Kept so that the later checks can read the stored lines while the editor shows something
    // else.
    Ref<BP> sa = s5->peekLines(aslot::STRUCTURED_ADDRESS);
    ASSERT_TRUE(sa);
    EXPECT_EQ(sa->size(), 6) << "saving makes six entries";
    EXPECT_EQ(u8(sa->get(rec::globaladdress::structured::CITY)), "Leeds") << "trimmed";
    EXPECT_EQ(u8(sa->get(rec::globaladdress::structured::CTRY)), "England");
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "CHANGED P4 5");
    EXPECT_EQ(stamp(*s5).size(), 14u);

    // Typing does not reach the record before Apply; Reset puts everything back.
    p4().structured()->line(5)->setText(String("France"));
    EXPECT_EQ(u8(sa->get(rec::globaladdress::structured::CTRY)), "England");
    p4().styleChoice()->setSelectedIndex(2);
    p4().actionSignalled(p4().resetButton(), IT::RESET);
    EXPECT_EQ(u8(p4().structured()->line(5)->getText()), "England");
    EXPECT_EQ(p4().styleChoice()->getSelectedIndex(), 1);

    // A second user: message 137; Cancel writes nothing.
    Ref<PA> n = RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).create(u'N');
    // Raises the users of address 5 from one to two, so from here on each Apply that has something
    // to write asks first.
    RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).link(*n, RecordEdits::Place::forward(), *s5);
    typeNotes(p4().notesEditor(), u"note");
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm changes to Global Object", "Cancel");
        p4().applyButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(spy->log.empty());
    EXPECT_FALSE(s5->notesHoldText()) << "nothing written";
    // Cancel also drops the typed note: the editor is left with nothing pending, so the next Apply
    // carries only the new address line.
    EXPECT_FALSE(p4().applyButton()->isEnabled());
    // The address lines and Return.
    p4().linesEditor()->setText(String("1 Low Road"));
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm changes to Global Object", "Yes");
        p4().applyButton()->doClick();
    }
    EXPECT_EQ(u8(s5->peekLines(aslot::ADDRESS_LINES)->get(0)), "1 Low Road");
    p4().returnButton()->doClick();
    // The record still holds style 1 and England. The blank fields show that Return empties the
    // editor, not that the address changed.
    EXPECT_EQ(p4().styleChoice()->getSelectedIndex(), 0);
    EXPECT_EQ(p4().structured()->line(5)->getLength(), 0);
    EXPECT_EQ(p4().usedBy()->dataSize(), 0);
}

TEST_F(AddressesTabTest, StructuredAddressFollowsOtherPanelsOnlyWhileNothingIsPending) {
    openRow(p7->leftList(), 0, p7->viewButton());
    // These writes go straight into the record and send no event, so the editor cannot know of
    // them until the change of the unrelated record t7 is announced.
    Ref<BP> sa = s5->getObjLines(aslot::STRUCTURED_ADDRESS);
    // Gives the list its six entries before set() writes into the first of them.
    sa->setMinimumElements(6);
    sa->set(0, String("Elsewhere"));
    RecordEdits other(*pl, nullptr);
    other.change(*t7);
    EXPECT_EQ(u8(p4().structured()->line(0)->getText()), "Elsewhere") << "any change reloads a clean panel";
    h.focus(p4().structured()->line(1));
    h.type(u"typed");
    // Stored entry 1 is still empty, so a reload here would wipe the typed text; finding "typed"
    // proves that none took place.
    sa->set(0, String("Again"));
    other.change(*t7);
    EXPECT_EQ(u8(p4().structured()->line(1)->getText()), "typed") << "pending edits are kept";
}

TEST_F(AddressesTabTest, PrivateEditorTitlesPanelsAndRecordEvents) {
    p7->setCurrentPerson(p1.get());
    openRow(p7->leftList(), 0, p7->viewButton());
    ASSERT_TRUE(p7->privateEditor());
    EXPECT_EQ(u8(pz().titleLabel()->getText()), "PRIVATE ADDRESS 1 of 1");
    EXPECT_EQ(u8(pz().pathLabel()->getText()), "Person / Pr Address Selection / Pr Address");
    EXPECT_EQ(u8(pz().addressHeader()), " from PRIVATE ADDRESS 6");
    EXPECT_EQ(pz().addressPanel()->lastRecordId(), 6);
    EXPECT_EQ(pz().addressPanel()->lastOwnerId(), 1);
    EXPECT_EQ(pz().evidencePanel()->lastRecordId(), 6);

    typeNotes(pz().notesEditor(), u"abc");
    EXPECT_TRUE(p7->changePending());
    // While pending, a change of the shown record elsewhere leaves the edits alone.
    RecordEdits other(*pl, nullptr);
    // The change comes from a second RecordEdits, which stands for another window working on the
    // same file.
    other.change(*n6);
    EXPECT_TRUE(pz().applyButton()->isEnabled());
    pz().applyButton()->doClick();
    EXPECT_EQ(u8(n6->notes->get(0)), "abc");
    EXPECT_TRUE(pz().returnButton()->isEnabled());
    // Deleting the shown record elsewhere returns to the lists without a question.
    other.remove(6);
    EXPECT_EQ(p7->cards()->getCurrentName().toUtf8(), "1");
    // Address 6 was the person's only one, so the list comes back empty.
    EXPECT_EQ(p7->leftList()->dataSize(), 0);
}

// Typed edits of the private address stay through a change of its global address (the form shows
// nothing of it; only the global address panel follows); a change of any private evidence, a
// deletion of the global address and a link or unlink of the shown address reload it, and they
// give way.
TEST_F(AddressesTabTest, PrivateAddressKeepsTypedEditsOnlyThroughItsGlobalAddressChange) {
    p7->setCurrentPerson(p1.get());
    openRow(p7->leftList(), 0, p7->viewButton());
    ASSERT_EQ(pz().recordId(), 6);
    RecordEdits other(*pl, nullptr);
    typeNotes(pz().notesEditor(), u"typed");
    // Taken before the change so that the panel's update shows as a higher count, whatever the
    // exact number of calls.
    int panelCalls = pz().addressPanel()->calls();
    other.change(*s5);
    EXPECT_TRUE(pz().applyButton()->isEnabled()) << "kept";
    EXPECT_EQ(u8(pz().notesEditor()->getCI()->getChars(0)), "typed");
    EXPECT_GT(pz().addressPanel()->calls(), panelCalls) << "the global address panel follows";
    // This evidence record has no link to the shown address, yet its change reloads the form,
    // because the editor reacts to any record of this type.
    Ref<PA> q = other.add(u'Q');
    other.change(*q);
    EXPECT_FALSE(pz().applyButton()->isEnabled()) << "a private evidence change reloads";
    EXPECT_EQ(pz().notesEditor()->getLength(), 0);
    EXPECT_TRUE(pz().returnButton()->isEnabled());
    typeNotes(pz().notesEditor(), u"typed");
    ASSERT_TRUE(other.unlink(*n6, RecordEdits::Place::forward(), *s5));
    EXPECT_FALSE(pz().applyButton()->isEnabled()) << "an unlink reloads";
    // The panel stays on private address 6 once the link is gone, unlike the private event
    // editor's panel, which drops to 0 on an unlink.
    EXPECT_EQ(pz().addressPanel()->lastRecordId(), 6);
    typeNotes(pz().notesEditor(), u"typed");
    ASSERT_TRUE(other.link(*n6, RecordEdits::Place::forward(), *s5));
    EXPECT_FALSE(pz().applyButton()->isEnabled()) << "a link reloads";
    typeNotes(pz().notesEditor(), u"typed");
    other.remove(q->iid);
    EXPECT_FALSE(pz().applyButton()->isEnabled()) << "a private evidence deletion reloads";
    // Notes that were never written may be an empty list or a single empty line, and both pass.
    // The size is tested first so that get(0) is not reached on an empty list.
    EXPECT_EQ(n6->notes->size() == 0 || u8(n6->notes->get(0)).empty(), true) << "nothing was written";
}

TEST_F(AddressesTabTest, TheGlobalAddressEditorOpensByTypeLetterWithAHeader) {
    // Made without the tab, so the file has to be set before a record is opened. The title then
    // carries the given header in place of "1 of 1", with two spaces because the header brings its
    // own, and there are no neighbours for the arrows to step to.
    auto p4 = make<P4>(nullptr, false);
    h.place(p4, 0, 0, 1000, 640);
    p4->setFile(pl.get());
    p4->openRecord(*s5, String("Archive"), String(" from ARCHIVE 12"));
    EXPECT_EQ(u8(p4->titleLabel()->getText()), "GLOBAL ADDRESS -  from ARCHIVE 12");
    EXPECT_FALSE(p4->arrows()->getNext()->isVisible());
}

}  // namespace

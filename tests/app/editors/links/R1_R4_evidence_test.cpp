// tests/app/editors/links/R1_R4_evidence_test.cpp - the assigned evidence panel and the Link Evidence
// dialog: texts and buttons, assignments made and withdrawn with their events, the exclusive rule,
// confirmations, the confidence line, Set Image, View and the marks.
#include "app/editors/links/R1_evidence_panel.h"
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

// Puts the panel on p1 with nothing assigned and two global evidence records to choose from. An
// assignment is a private evidence record between the two: the person lists its id in evidid, and
// it names the global record in fwdiid. That is why one Link gives two link events, and why tests
// look for q's id as well as v1's. The bare 1 in expected events is p1's id.
class EvidenceTest : public LinksTest {
protected:
    void SetUp() override {
        LinksTest::SetUp();
        v1 = rec(u'V', "Census 1881");
        v2 = rec(u'V', "Parish register");
        // The last argument asks for the Set Image button; a panel made without it returns null
        // from imageButton().
        r1 = host(make<R1>(lc.get(), false, true));
        r1->setList(String("Person"), p1.get(), p1.get());
        clear();
    }
    R4* openDialog() {
        r1->linkButton()->doClick();
        h.idle();
        return r1->linkDialog();
    }
    /// Assigns v to c directly (elsewhere), with confidence and weight.
    Ref<PA> assign(PA& c, PA& v, int confi, int weight) {
        RecordEdits e(*pl, nullptr);
        Ref<PA> q = e.assignEvidence(c, v);
        // Confidence and weight are set after assignEvidence has sent its events. A panel already
        // on c has therefore seen the assignment without them, and needs a later setList or
        // change() to count them.
        q->confi = static_cast<int8_t>(confi);
        q->type2 = static_cast<int8_t>(weight);
        return q;
    }
    Ref<PA> v1, v2;
    Ref<R1> r1;
};

TEST_F(EvidenceTest, LinkEvidenceAssignsAndWithdrawsThroughPrivateRecords) {
    EXPECT_EQ(u8(r1->confidenceText()), "No evidence assigned");
    EXPECT_TRUE(r1->linkButton()->isEnabled());
    EXPECT_FALSE(r1->viewButton()->isEnabled());
    EXPECT_FALSE(r1->unlinkButton()->isEnabled());
    EXPECT_FALSE(r1->imageButton()->isEnabled());
    R4* r4 = openDialog();
    ASSERT_TRUE(r4);
    EXPECT_EQ(shown(), "R4");
    EXPECT_EQ(u8(r4->caption()->getText()), "Link Person Summary and Global Evidence");
    EXPECT_EQ(u8(r4->corner()->getText()), "Panel R4D");
    EXPECT_EQ(u8(r4->pathLabel()->getText()), "Person / Link Evidence");
    EXPECT_EQ(u8(r4->currentList()->getTitle()), "Current Person");
    EXPECT_EQ(u8(r4->availableList()->getTitle()), "Available Evidence Records");
    EXPECT_EQ(r4->availableList()->dataSize(), 2);
    EXPECT_FALSE(r4->linkButton()->isEnabled());
    EXPECT_FALSE(r4->unlinkButton()->isEnabled());
    // Row 0 is v1, the first evidence record made; the events below confirm it by its id.
    select(r4->availableList(), 0);
    ASSERT_TRUE(r4->linkButton()->isEnabled());
    r4->linkButton()->doClick();
    ASSERT_EQ(p1->evidid->size(), 1);
    Ref<PA> q = pl->get(p1->evidid->get(0));
    std::string qi = std::to_string(q->iid), vi = std::to_string(v1->iid);
    // The order follows the chain: the private record appears, the person is linked to it, then it
    // is linked to the global evidence.
    EXPECT_EQ(events(), "ADDED R4 " + qi + "; LINKED R4 1 " + qi + "; LINKED R4 " + qi + " " + vi);
    EXPECT_FALSE(r4->linkButton()->isEnabled());
    EXPECT_TRUE(r4->unlinkButton()->isEnabled());
    // The panel took the new assignment's line from the dialog's events.
    ASSERT_EQ(r1->list()->dataSize(), 1);
    EXPECT_EQ(u8(r1->list()->get(0)), pad(q->iid) + "  " + pad(v1->iid) + "  Census 1881");
    // The new assignment has neither confidence nor weight, so it raises the total and neither of
    // the two sides.
    EXPECT_EQ(u8(r1->confidenceText()), "+0, r=0-0, used 0;  -0, r=0-0, used 0;  Total 1;");
    // Unlink asks 108 naming the assignment; No and a closed box keep it.
    for (const char* answer : {"No", ""}) {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Assigned Evidence", answer);
        clear();
        r4->unlinkButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
        // The blank before the id and the question mark after it pin the whole number, so a longer
        // id that contains it would not match.
        EXPECT_NE(boxes.lastText().find(" " + qi + "?"), std::string::npos) << boxes.lastText();
        EXPECT_EQ(events(), "");
        EXPECT_TRUE(pl->get(q->iid));
    }
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Assigned Evidence", "Yes");
        clear();
        r4->unlinkButton()->doClick();
    }
    // Here UNLINKED names the person and the global evidence, not the private record between them,
    // whose own removal follows as DELETED.
    EXPECT_EQ(events(), "UNLINKED R4 1 " + vi + "; DELETED R4 " + qi);
    // Asks the store by the id saved earlier. The reference q still holds the object, so testing q
    // itself would prove nothing.
    EXPECT_FALSE(pl->get(std::stoi(qi)));
    EXPECT_EQ(p1->evidid->size(), 0);
    // Deleting the private record also takes it out of the global record's list of referrers.
    EXPECT_EQ(v1->refby->size(), 0);
    EXPECT_TRUE(r4->linkButton()->isEnabled());
    r4->returnButton()->doClick();
    EXPECT_EQ(shown(), "home");
    EXPECT_EQ(r1->list()->dataSize(), 0) << "the deleted assignment's line went with it";
    EXPECT_EQ(u8(r1->confidenceText()), "No evidence assigned");
    // A second Link... reuses the dialog.
    EXPECT_EQ(openDialog(), r4);
    EXPECT_EQ(r4->currentList()->dataSize(), 1) << "one current line, however often it opens";
}

TEST_F(EvidenceTest, ExclusiveEvidenceRefusesASecondReferrer) {
    v2->type4 = rec::code::exclusive::EXCLUSIVE_FIXED;
    // The first referrer of an exclusive record is accepted; p1 would be the second.
    assign(*p2, *v2, 0, 0);
    R4* r4 = openDialog();
    select(r4->availableList(), 1);
    ASSERT_TRUE(r4->linkButton()->isEnabled()) << "the refusal comes on Link";
    clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Evidence", "OK");
        r4->linkButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(events(), "");
    EXPECT_EQ(p1->evidid->size(), 0);
    // The same selection is tried again. The rule is read at the moment of the click, so no new
    // selection is needed, and no box is scripted because none may appear.
    v2->type4 = 1;  // non-exclusive
    r4->linkButton()->doClick();
    EXPECT_EQ(p1->evidid->size(), 1);
    // Kinds, a kind outside the table, and an unrecognised action.
    r4->setText(String("x"), u'S', EditorLines::headerLine(*p1));
    EXPECT_EQ(u8(r4->caption()->getText()), "Global Address and Global Evidence");
    EXPECT_EQ(u8(r4->currentList()->getTitle()), "Current Address");
    try {
        // X has no entry in the dialog's table of kinds, which makes setText throw.
        r4->setText(String("x"), u'X', EditorLines::headerLine(*p1));
        ADD_FAILURE() << "kind X accepted";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.getMessage(), "Panel R4 Invalid Format X");
    }
    EXPECT_EQ(r4->currentList()->dataSize(), 1) << "the line is shown before the refusal";
    std::string log = logOf([&] { r4->actionSignalled(r4, 99); });
    EXPECT_NE(log.find("Panel R4  unrecognised Action Value: 99"), std::string::npos) << log;
}

// The assignment is made past the dialog, so marks and the Unlink button must come from the
// records and not from what the dialog remembers doing.
TEST_F(EvidenceTest, MarksShowTheAssignmentsWhicheverPanelMadeThem) {
    assign(*p1, *v2, 0, 0);  // made elsewhere
    r1->setList(String("Person"), p1.get(), p1.get());
    R4* r4 = openDialog();
    r4->xrefBox()->setSelected(true);
    EXPECT_TRUE(FrameSettings::options().xrefr4);
    EXPECT_FALSE(FrameSettings::options().xrefr5) << "the notes and task switch is another one";
    PB* avail = r4->availableList();
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(v2->iid)), 1);
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(v1->iid)), 0);
    select(avail, avail->indexStartsWith(v2->iid));
    EXPECT_EQ(r4->currentList()->getCD()->getIndex1ValueAt(0), 1);
    EXPECT_TRUE(r4->unlinkButton()->isEnabled()) << "an assignment made elsewhere counts as a link";
    select(avail, avail->indexStartsWith(v1->iid));
    EXPECT_EQ(r4->currentList()->getCD()->getIndex1ValueAt(0), 0);
    // A global evidence record made elsewhere joins the list in the short form.
    RecordEdits e(*pl, nullptr);
    // create() and added() are separate steps: the title is filled in between, so the line built
    // on the event already shows it.
    Ref<PA> v3 = e.create(u'V');
    v3->user->set(rec::MAIN_TEXT, String("Will"));
    e.added(*v3);
    EXPECT_EQ(u8(avail->get(avail->indexStartsWith(v3->iid))), pad(v3->iid) + " Will");
    r4->xrefBox()->setSelected(false);
}

TEST_F(EvidenceTest, ConfidenceLineCountsWeightsAndSkipsTheUnset) {
    namespace cf = rec::code::confidence;
    namespace w = rec::code::evidweight;
    // Each side shows the mean confidence, the range and the number used. In the first row 4 and 6
    // give +5, r=4-6, used 2, and the lone negative 3 gives -3. In the second row confidence 0 and
    // NOT_APPLICABLE are left out but still count in the total of 2. In the third UNKNOWN counts
    // as 0, so 0 and 5 give 2.5, cut to +2. In the fourth a weight of 0 or UNKNOWN belongs to
    // neither side.
    struct Case {
        std::vector<std::pair<int, int>> assignments;  // confidence, weight
        const char* line;
    } cases[] = {
        {{{4, w::POSITIVE}, {6, w::POSITIVE}, {3, w::NEGATIVE}}, "+5, r=4-6, used 2;  -3, r=3-3, used 1;  Total 3;"},
        {{{0, w::POSITIVE}, {cf::NOT_APPLICABLE, w::NEGATIVE}}, "+0, r=0-0, used 0;  -0, r=0-0, used 0;  Total 2;"},
        {{{cf::UNKNOWN, w::POSITIVE}, {5, w::POSITIVE}}, "+2, r=0-5, used 2;  -0, r=0-0, used 0;  Total 2;"},
        {{{5, 0}, {5, w::UNKNOWN}, {2, w::NEGATIVE}}, "+0, r=0-0, used 0;  -2, r=2-2, used 1;  Total 3;"},
    };
    for (const Case& k : cases) {
        // A new record for each case keeps the assignments of earlier cases out of the totals.
        Ref<PA> c = rec(u'D');
        // All of them cite v1. Repeated assignments of one global record stay separate, each with
        // its own line, as the count below shows.
        for (auto [confi, weight] : k.assignments) assign(*c, *v1, confi, weight);
        r1->setList(String("Person"), c.get(), c.get());
        EXPECT_EQ(u8(r1->confidenceText()), k.line);
        EXPECT_EQ(r1->list()->dataSize(), static_cast<int>(k.assignments.size()));
    }
    // No record at all gives an empty text, which differs from a record without evidence.
    r1->setList(String(""), nullptr, nullptr);
    EXPECT_EQ(u8(r1->confidenceText()), "");
    EXPECT_FALSE(r1->linkButton()->isEnabled());
}

// The panel's Unlink is milder than the dialog's: the dialog deletes the private record, the panel
// just detaches it from the person.
TEST_F(EvidenceTest, UnlinkAsksAndKeepsThePrivateRecord) {
    Ref<PA> q = assign(*p1, *v1, 4, rec::code::evidweight::POSITIVE);
    assign(*p1, *v2, 0, 0);
    r1->setList(String("Person"), p1.get(), p1.get());
    select(r1->list(), r1->list()->indexStartsWith(q->iid));
    EXPECT_TRUE(r1->unlinkButton()->isEnabled());
    EXPECT_TRUE(r1->viewButton()->isEnabled());
    clear();
    for (const char* answer : {"No", ""}) {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Source Unlink", answer);
        r1->unlinkButton()->doClick();
        EXPECT_NE(boxes.lastText().find(" " + std::to_string(q->iid) + "?"), std::string::npos)
            << boxes.lastText();
    }
    // Checked once after the loop, so it covers both refusals.
    EXPECT_EQ(events(), "");
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Source Unlink", "Yes");
        r1->unlinkButton()->doClick();
    }
    // Names the private record as the second id, where the dialog's Unlink names the global
    // evidence.
    EXPECT_EQ(events(), "UNLINKED R1 1 " + std::to_string(q->iid));
    EXPECT_EQ(r1->list()->dataSize(), 1);
    // What remains is v2's assignment with confidence and weight 0, which counts in the total
    // alone.
    EXPECT_EQ(u8(r1->confidenceText()), "+0, r=0-0, used 0;  -0, r=0-0, used 0;  Total 1;");
    EXPECT_TRUE(pl->get(q->iid)) << "the private evidence record stays";
    // The detached record still points to its global evidence; it has merely lost its referrer.
    EXPECT_EQ(q->fwdiid, v1->iid);
    EXPECT_EQ(q->refby->size(), 0);
    std::string log = logOf([&] { r1->actionSignalled(r1.get(), 99); });
    EXPECT_NE(log.find("Panel R1 unrecognised Action Value: 99"), std::string::npos) << log;
}

TEST_F(EvidenceTest, SetImageTakesTheFirstFileOfTheSelectedEvidence) {
    Ref<PA> y1 = rec(u'Y', "one.png"), y2 = rec(u'Y', "two.png");
    // Gives the person a picture first, so Set Image has to replace one and not just add one.
    RecordEdits(*pl, nullptr).setImage(*p1, *y1);
    // v2 gets a file and v1 gets none, which separates the two button states below.
    v2->getObjIds(rec::globalevidence::slot::FILES)->add(y2->iid);
    Ref<PA> q1 = assign(*p1, *v1, 0, 0), q2 = assign(*p1, *v2, 0, 0);
    r1->setList(String("Person"), p1.get(), p1.get());
    EXPECT_TRUE(r1->imageButton()->isEnabled()) << "the record has a picture";
    select(r1->list(), r1->list()->indexStartsWith(q1->iid));
    EXPECT_FALSE(r1->imageButton()->isEnabled()) << "evidence without files";
    select(r1->list(), r1->list()->indexStartsWith(q2->iid));
    ASSERT_TRUE(r1->imageButton()->isEnabled());
    clear();
    r1->imageButton()->doClick();
    std::string a = std::to_string(y1->iid), b = std::to_string(y2->iid);
    // Replacing runs in two steps, each announced as a picture and then the person: y1 is
    // released, then y2 is taken. The referrer lists of both pictures must follow.
    EXPECT_EQ(events(), "CHANGED R1 " + a + "; CHANGED R1 1; CHANGED R1 " + b + "; CHANGED R1 1");
    EXPECT_EQ(p1->imageid, y2->iid);
    EXPECT_EQ(y1->refby->size(), 0);
    EXPECT_EQ(ids(*y2->refby), "1");
    // Clears the selection, so the button depends on the person's own picture again.
    select(r1->list(), -1);
    EXPECT_TRUE(r1->imageButton()->isEnabled()) << "with no line it takes the picture away";
    clear();
    r1->imageButton()->doClick();
    // This is the first half of a replacement, with no new picture after it.
    EXPECT_EQ(events(), "CHANGED R1 " + b + "; CHANGED R1 1");
    EXPECT_EQ(p1->imageid, 0);
    // Without the image option there is no button.
    EXPECT_FALSE(make<R1>(lc.get(), false)->imageButton());
}

TEST_F(EvidenceTest, ViewOpensTheEditorOfTheKindOrLogsThatThereIsNone) {
    Ref<PA> q = assign(*p1, *v1, 0, 0);
    r1->setList(String("Person"), p1.get(), p1.get());
    select(r1->list(), 0);
    // With no editor registered for private evidence, View writes to the log and the home page
    // stays up.
    std::string log = logOf([&] { r1->viewButton()->doClick(); });
    EXPECT_NE(log.find("no private evidence editor"), std::string::npos) << log;
    EXPECT_EQ(shown(), "home");
    registerStub(u'Q');
    // Opens the editor by a selection event with the command "MC2" in place of the View button.
    r1->personSelected(PJ(pl.get(), r1->list(), PJ::RECORD_SELECTED, String("MC2"), 0, q->iid));
    h.idle();
    ASSERT_TRUE(r1->evidenceEditor());
    EXPECT_EQ(shown(), "P0");
    EXPECT_EQ(r1->evidenceEditor()->recordId(), q->iid);
    EXPECT_EQ(u8(r1->evidenceEditor()->titleLabel()->getText()), "PRIVATE EVIDENCE") << "one record, no list";
    // After setFile with another store everything is empty and disabled.
    Ref<PL> other = make<PL>();
    r1->setFile(other.get());
    EXPECT_EQ(r1->list()->dataSize(), 0);
    EXPECT_FALSE(r1->linkButton()->isEnabled());
    // The editor made earlier is kept and moved to the new store along with the panel.
    EXPECT_EQ(r1->evidenceEditor()->getFile(), other.get());
}

TEST_F(EvidenceTest, LinesFollowTheRecordEventsOfOtherPanels) {
    Ref<PA> q = assign(*p1, *v1, 4, rec::code::evidweight::POSITIVE);
    r1->setList(String("Person"), p1.get(), p1.get());
    RecordEdits e(*pl, nullptr);
    // The global evidence renamed: the assignment's line follows, the totals stay.
    v1->user->set(rec::MAIN_TEXT, String("Census 1891"));
    // The event names v1, but the list holds assignments, so the panel has to match it through the
    // record that names v1.
    e.change(*v1);
    EXPECT_EQ(u8(r1->list()->get(0)), pad(q->iid) + "  " + pad(v1->iid) + "  Census 1891");
    // The assignment's confidence changed elsewhere: the totals follow.
    q->confi = 6;
    // The direct write to confi is unknown to the panel until this call; the mean then moves from
    // 4 to 6.
    e.change(*q);
    EXPECT_EQ(u8(r1->confidenceText()), "+6, r=6-6, used 1;  -0, r=0-0, used 0;  Total 1;");
    // Another record's assignment changes nothing here; one assigned here elsewhere is added.
    Ref<PA> other = assign(*p2, *v2, 2, rec::code::evidweight::NEGATIVE);
    EXPECT_EQ(r1->list()->dataSize(), 1);
    Ref<PA> more = assign(*p1, *v2, 0, 0);
    ASSERT_EQ(r1->list()->dataSize(), 2);
    // The new line goes after q's.
    EXPECT_EQ(r1->list()->indexStartsWith(more->iid), 1);
    // An assignment deleted elsewhere loses its line.
    e.remove(more->iid);
    EXPECT_EQ(r1->list()->dataSize(), 1);
    // The deleted assignment had no confidence, so just the total falls back, from 2 to 1.
    EXPECT_EQ(u8(r1->confidenceText()), "+6, r=6-6, used 1;  -0, r=0-0, used 0;  Total 1;");
    e.remove(q->iid);
    EXPECT_EQ(u8(r1->confidenceText()), "No evidence assigned");
    (void)other;
}

}  // namespace

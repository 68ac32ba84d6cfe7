// tests/app/editors/links/R6_P5_test.cpp - the Link Private to Global dialog (its three pairs) and the Link
// Special Event dialog (birth, death, burial, marriage): links and unlinks with their events, the
// refusals 112, 134, 152 and 153, Return, marks and record events.
#include "app/editors/links/P5_link_special_event.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/editors/links/R8_link_subrecords.h"
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

// Drives R6 and P5 through their buttons, then compares what the dialogs show, the links in the
// store and the events logged by the spy. Each test puts its dialogs in the deck through card,
// opens them with setText and picks rows with select before it clicks. The link and unlink checks
// empty the spy's log just before the action, so events() holds only what that action told.
// Refusals must raise a scripted box, send no event and leave the link as it was. One test
// shortens the run times to catch the lists while they are still filling.
class CounterpartTest : public LinksTest {
protected:
    // The dialog gets its file before its card is brought forward, and it has no record yet: each
    // test calls setText afterwards. A dialog that fills its list from setFile on, such as R8, is
    // therefore already filling when this returns.
    template <class D>
    Ref<D> card(const Ref<D>& d, const char* name) {
        deck->add(d, Constraint(name));
        d->setFile(pl.get());
        lc->forward(String(name));
        return d;
    }
};

// One dialog serves all three pairs in turn, so each opening also has to replace what the pair
// before it left in the caption, the corner and the lists.
TEST_F(CounterpartTest, PrivateRecordsTieToOneGlobalRecordOfTheirPair) {
    struct Pair {
        char16_t priv, global;
        const char *caption, *available;
    } pairs[] = {
        {u'Q', u'V', "Link Private Evidence and Global Evidence", "Available Evidence Records"},
        {u'P', u'U', "Link Private Group and Global Group", "Available Group Records"},
        {u'O', u'T', "Link Private Event and Global Event", "Available Global Events"},
    };
    auto r6 = card(make<R6>(lc.get(), false), "r6");
    for (const Pair& k : pairs) {
        Ref<PA> p = rec(k.priv), g1 = rec(k.global, "First"), g2 = rec(k.global, "Second");
        // The stranger must come from outside the pair under test. The global type T serves for Q
        // and P, but T is the partner of O, so that round takes V.
        Ref<PA> stranger = rec(k.priv == u'O' ? u'V' : u'T');  // a global record of another pair
        r6->setText(String("Person"), k.priv, EditorLines::headerLine(*p));
        EXPECT_EQ(u8(r6->caption()->getText()), k.caption);
        // The corner ends in the private type's character code: u'Q' is 81, so the first round
        // expects "Panel R681".
        EXPECT_EQ(u8(r6->corner()->getText()), "Panel R6" + std::to_string(static_cast<int>(k.priv)));
        EXPECT_EQ(u8(r6->availableList()->getTitle()), k.available);
        EXPECT_EQ(r6->availableList()->indexStartsWith(stranger->iid), -1);
        EXPECT_GE(r6->availableList()->indexStartsWith(g1->iid), 0);
        select(r6->availableList(), r6->availableList()->indexStartsWith(g1->iid));
        ASSERT_TRUE(r6->linkButton()->isEnabled());
        clear();
        r6->linkButton()->doClick();
        std::string pi = std::to_string(p->iid);
        EXPECT_EQ(events(), "LINKED R6 " + pi + " " + std::to_string(g1->iid));
        // The link is kept at both ends: the private record names the global one in fwdiid, and
        // the global record lists the private one in refby.
        EXPECT_EQ(p->fwdiid, g1->iid);
        EXPECT_EQ(ids(*g1->refby), pi);
        EXPECT_FALSE(r6->linkButton()->isEnabled());
        EXPECT_TRUE(r6->unlinkButton()->isEnabled());
        // A second global record: 134 names the private record; the first keeps it.
        select(r6->availableList(), r6->availableList()->indexStartsWith(g2->iid));
        clear();
        {
            harness::ScriptedBoxes boxes;
            boxes.expect("Link Private/Global Event", "OK");
            r6->linkButton()->doClick();
            EXPECT_NE(boxes.lastText().find(pi), std::string::npos) << boxes.lastText();
        }
        EXPECT_EQ(events(), "");
        EXPECT_EQ(ids(*g1->refby), pi);
        // The action is sent straight to the dialog, so the check does not depend on whether the
        // button is enabled. Row g2 is selected while p still points to g1, and an unlink must not
        // take away a link other than the selected one.
        r6->actionSignalled(r6.get(), IT::UNLINK);
        EXPECT_EQ(events(), "") << "it does not forward to the second";
        // An exclusive global record with a referrer: 112.
        Ref<PA> other = rec(k.priv);
        // A record counts as closed when it is exclusive and already has a referrer, so g2 needs
        // both: the link from other gives the referrer, and the next line the status.
        RecordEdits(*pl, nullptr).linkGlobal(*other, *g2);
        g2->type4 = rec::code::exclusive::EXCLUSIVE;
        select(r6->availableList(), r6->availableList()->indexStartsWith(g1->iid));
        // p has to be free before g2 is tried. While it still named g1, the attempt could be
        // refused for p's own link instead of for the state of g2.
        r6->unlinkButton()->doClick();
        EXPECT_EQ(p->fwdiid, 0);
        select(r6->availableList(), r6->availableList()->indexStartsWith(g2->iid));
        clear();
        {
            harness::ScriptedBoxes boxes;
            // The box has this same title for all three pairs, so it is not taken from the table.
            boxes.expect("Link Evidence", "OK");
            r6->linkButton()->doClick();
            EXPECT_EQ(boxes.pending(), 0);
        }
        EXPECT_EQ(events(), "");
        EXPECT_EQ(p->fwdiid, 0);
        // A link to a global record that is gone gives way, told as the one new link.
        RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).link(*p, RecordEdits::Place::forward(), *g2);
        pl->removeFastMode(nullptr, g2->iid);  // deleted without its links taken away
        ASSERT_NE(p->fwdiid, 0) << "the fixture leaves the link dangling";
        // Opening p again makes the dialog start from the link just written behind its back.
        r6->setText(String("Person"), k.priv, EditorLines::headerLine(*p));
        select(r6->availableList(), r6->availableList()->indexStartsWith(g1->iid));
        clear();
        {
            harness::ScriptedBoxes boxes;  // none expected: a box fails the test
            r6->linkButton()->doClick();
            EXPECT_TRUE(boxes.transcript().empty());
        }
        // One LINKED is the whole story: no UNLINKED or CHANGED is told for the record that is
        // gone.
        EXPECT_EQ(events(), "LINKED R6 " + pi + " " + std::to_string(g1->iid));
        EXPECT_EQ(p->fwdiid, g1->iid);
    }
    // A new global record of the pair joins in the short form; another kind does not.
    RecordEdits e(*pl, nullptr);
    // The loop ended on the pair O and T, so the dialog now lists T records. That is why t must
    // join the list and v must stay out.
    Ref<PA> t = e.create(u'T'), v = e.create(u'V');
    // The title goes in before added announces the record, because the new row is expected to show
    // it at once.
    t->user->set(rec::MAIN_TEXT, String("Fair"));
    e.added(*t);
    e.added(*v);
    EXPECT_EQ(u8(r6->availableList()->get(r6->availableList()->indexStartsWith(t->iid))), pad(t->iid) + " Fair");
    EXPECT_EQ(r6->availableList()->indexStartsWith(v->iid), -1);
    r6->setFile(pl.get());
    EXPECT_EQ(r6->availableList()->dataSize(), 0) << "setFile leaves it to the next opening";
    // An empty header line is accepted: the private type alone decides which global records are
    // listed.
    r6->setText(String("Person"), u'O', CharArray(0));
    EXPECT_GE(r6->availableList()->indexStartsWith(t->iid), 0);
    r6->returnButton()->doClick();
    EXPECT_EQ(r6->availableList()->dataSize(), 0);
    EXPECT_EQ(r6->currentList()->dataSize(), 0);
    try {
        // Only the private type of a pair may open the dialog. The message ends in the refused
        // type's code, 86 for u'V'.
        r6->setText(String("x"), u'V', CharArray(0));
        ADD_FAILURE();
    } catch (const ArgumentError& err) {
        EXPECT_EQ(err.getMessage(), "Panel R6 Invalid Format 86");
    }
    // An unknown action value throws nothing and is only reported in the run log.
    std::string log = logOf([&] { r6->actionSignalled(r6.get(), 99); });
    EXPECT_NE(log.find("Panel R6  unrecognised Action Value: 99"), std::string::npos) << log;
}

// The global records listed a run at a time after the opening: the same rows and marks as one
// pass, whatever the record events meanwhile; Return stops the fill.
TEST_F(CounterpartTest, TheAvailableListFillsInRunsAsInOnePass) {
    // With both times at zero a run ends as early as it can, so 3000 records cannot all be listed
    // by the opening and the steps below meet a half-filled list.
    LinkDialog::setRunTimes(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    // The run times are static and would outlast this test. The destructor puts them back even
    // when a failed ASSERT leaves the body early.
    struct Reset {
        ~Reset() { LinkDialog::resetRunTimes(); }
    } reset;
    FrameSettings::options().xrefr6 = true;
    std::vector<Ref<PA>> globals;
    // Only two titles are used, 429 times "Fair" and 2571 times "Mill", so the order of rows with
    // equal titles is compared as well.
    for (int i = 0; i < 3000; ++i) globals.push_back(rec(u'T', i % 7 == 0 ? "Fair" : "Mill"));
    globals[100]->hilite = 1;
    Ref<PA> p = rec(u'O');
    RecordEdits(*pl, nullptr).linkGlobal(*p, *globals[2500]);
    auto r6 = card(make<R6>(lc.get(), false), "r6");
    // The yardstick is a fresh list filled in a single pass from the store as it is now, so it
    // takes in records added or deleted since the opening. An ASSERT in here leaves only the
    // lambda: the test goes on with its next step.
    auto same = [&](const char* step) {
        PB one(nullptr);
        one.setGlobalEventList(pl.get(), 0);
        PB* list = r6->availableList();
        ASSERT_EQ(list->dataSize(), one.dataSize()) << step;
        for (int i = 0; i < one.dataSize(); ++i) {
            ASSERT_EQ(u8(list->get(i)), u8(one.get(i))) << step << " row " << i;
            ASSERT_EQ(list->getCD()->getIndex2ValueAt(i) == 1, one.getCD()->getIndex2ValueAt(i) == 1)
                << step << " row " << i;
            // Both directions are checked: the row of the linked record carries the mark and no
            // other row does.
            ASSERT_EQ(list->getCD()->getIndex1ValueAt(i) == 1, list->getId(i) == globals[2500]->iid)
                << step << " row " << i;
        }
    };
    auto finish = [&] {
        // The bound of 100 makes a fill that never ends fail on the next line instead of hanging
        // the test.
        for (int i = 0; i < 100 && r6->filling(); ++i) h.idle();
        EXPECT_FALSE(r6->filling());
    };
    r6->setText(String("Person"), u'O', EditorLines::headerLine(*p));
    EXPECT_TRUE(r6->filling());
    EXPECT_LT(r6->availableList()->dataSize(), 3000) << "the opening holds one run";
    finish();
    same("opened");
    // A record added or deleted while the list fills starts it again.
    r6->setText(String("Person"), u'O', EditorLines::headerLine(*p));
    // Without this guard a list that was already complete would pass the step without testing a
    // change during the fill.
    ASSERT_TRUE(r6->filling());
    RecordEdits e(*pl, nullptr);
    Ref<PA> added = e.create(u'T');
    added->user->set(rec::MAIN_TEXT, String("Late"));
    e.added(*added);
    // The deletion is told while the record is still in the store, and only then is it removed.
    // The reference in globals keeps its iid readable for the check below.
    e.deleted(*globals[7]);
    e.remove(globals[7]->iid);
    finish();
    same("added and deleted while filling");
    EXPECT_EQ(r6->availableList()->indexStartsWith(globals[7]->iid), -1);
    EXPECT_GE(r6->availableList()->indexStartsWith(added->iid), 0);
    // Return stops it: nothing is added after.
    r6->setText(String("Person"), u'O', EditorLines::headerLine(*p));
    ASSERT_TRUE(r6->filling());
    r6->returnButton()->doClick();
    EXPECT_FALSE(r6->filling());
    // An idle turn is where a fill goes on, so a run left behind by Return would add its rows
    // here.
    h.idle();
    EXPECT_EQ(r6->availableList()->dataSize(), 0);
    // The sub-record dialog fills its kept list the same way from setFile on.
    for (int i = 0; i < 1500; ++i) rec(u'V', "Deed");
    auto r8 = card(make<R8>(String("Global Evidence"), lc.get(), false), "r8");
    EXPECT_TRUE(r8->filling());
    for (int i = 0; i < 100 && r8->filling(); ++i) h.idle();
    PB one(nullptr);
    one.setGlobalEvidList(pl.get());
    ASSERT_EQ(r8->availableList()->dataSize(), one.dataSize());
    for (int i = 0; i < one.dataSize(); ++i) ASSERT_EQ(u8(r8->availableList()->get(i)), u8(one.get(i))) << i;
    // And the notes and task dialogs.
    for (int i = 0; i < 1500; ++i) {
        rec(PC::NOTESRECORD, i % 2 ? "Letter" : "Diary");
        rec(PC::TASK, "Visit");
    }
    auto rn = card(make<RN>(lc.get(), false), "rn");
    auto re = card(make<RE>(lc.get(), false), "re");
    EXPECT_TRUE(rn->filling());
    EXPECT_TRUE(re->filling());
    // Both dialogs fill during the same idle turns, so the loop goes on until the slower one is
    // done.
    for (int i = 0; i < 100 && (rn->filling() || re->filling()); ++i) h.idle();
    PB notes(nullptr), tasks(nullptr);
    notes.setFileNotesList(pl.get());
    tasks.setFileTaskList(pl.get(), 0);
    // Only the first pair spells out its type; the second braces take it from there.
    for (auto [d, want] : {std::pair<LinkDialog*, PB*>{rn.get(), &notes}, {re.get(), &tasks}}) {
        ASSERT_EQ(d->availableList()->dataSize(), want->dataSize());
        for (int i = 0; i < want->dataSize(); ++i) ASSERT_EQ(u8(d->availableList()->get(i)), u8(want->get(i))) << i;
    }
}

// P5 offers the private events that the record already holds and stores the choice in a slot of
// that record. The third argument of setText picks the kind of event: 2 is death for a person and
// 0 is marriage for a couple.
TEST_F(CounterpartTest, SpecialEventsAreChosenAmongTheRecordsOwnEvents) {
    namespace ps = rec::person::slot;
    Ref<PA> e1 = rec(u'O'), e2 = rec(u'O'), g = rec(u'T', "Baptism");
    RecordEdits edits(*pl, nullptr);
    for (PA* e : {e1.get(), e2.get()}) {
        edits.link(*p1, RecordEdits::Place::ids(ps::PRIVATE_EVENTS), *e);
        edits.linkGlobal(*e, *g);
    }
    p1->user->set(rec::STAMP, String("old"));
    auto p5 = card(make<P5>(lc.get(), false), "p5");
    BJ line(32);
    EditorLines::id(line, p1->iid);
    line.append("  ??");
    p5->setText(String("Person"), p1.get(), 2, line.getChars());
    EXPECT_EQ(u8(p5->caption()->getText()), "Link Death Special Event");
    EXPECT_EQ(u8(p5->corner()->getText()), "Panel P52");
    EXPECT_EQ(u8(p5->pathLabel()->getText()), "Person / Link Special Event");
    EXPECT_EQ(u8(p5->availableList()->getTitle()), "Current Person Events");
    ASSERT_EQ(p5->availableList()->dataSize(), 2);
    EXPECT_FALSE(p5->linkButton()->isEnabled());
    EXPECT_FALSE(p5->unlinkButton()->isEnabled());
    select(p5->availableList(), 0);
    EXPECT_TRUE(p5->linkButton()->isEnabled());
    EXPECT_FALSE(p5->unlinkButton()->isEnabled());
    p5->xrefBox()->setSelected(true);
    clear();
    p5->linkButton()->doClick();
    // The ids are read from the rows, so the test does not rely on e1 being listed before e2.
    int first = p5->availableList()->getId(0), second = p5->availableList()->getId(1);
    EXPECT_EQ(events(), "LINKED P5 1 " + std::to_string(first));
    EXPECT_EQ(p1->peekIntValue(ps::DEATH_EVENT), first);
    EXPECT_EQ(stamp(*p1), "old") << "no stamp";
    // The 1 comes from p1 holding e1 among its private events. Choosing an event as the special
    // one adds nothing to it.
    EXPECT_EQ(ids(*e1->refby), "1") << "no referring list changes";
    EXPECT_TRUE(p5->unlinkButton()->isEnabled());
    EXPECT_EQ(p5->availableList()->getCD()->getIndex1ValueAt(0), 1) << "the special event is marked";
    p5->xrefBox()->setSelected(false);
    select(p5->availableList(), 1);
    clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link Special Event", "OK");
        // The slot already holds the first event, and a second choice must not overwrite it.
        p5->linkButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(p1->peekIntValue(ps::DEATH_EVENT), first);
    // Row 1 is not the death event, so this unlink passes without a box. The log was last emptied
    // before the refused link, so the empty result covers both actions.
    p5->actionSignalled(p5.get(), IT::UNLINK);
    EXPECT_EQ(events(), "") << "only the special event itself is unlinked";
    select(p5->availableList(), 0);
    p5->unlinkButton()->doClick();
    EXPECT_EQ(events(), "UNLINKED P5 1 " + std::to_string(first));
    EXPECT_EQ(p1->peekIntValue(ps::DEATH_EVENT), 0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Special Event", "OK");
        // Now the slot itself is empty, and the same action answers with a box instead of passing
        // silently.
        p5->actionSignalled(p5.get(), IT::UNLINK);
        EXPECT_EQ(boxes.pending(), 0);
    }
    // MC0 disables both; Return empties both lists.
    p5->personSelected(PJ(pl.get(), p5->availableList(), PJ::RECORD_SELECTED, String("MC0"), -1, 0));
    EXPECT_FALSE(p5->linkButton()->isEnabled());
    EXPECT_FALSE(p5->unlinkButton()->isEnabled());
    p5->returnButton()->doClick();
    EXPECT_EQ(p5->availableList()->dataSize(), 0);
    EXPECT_EQ(p5->currentList()->dataSize(), 0);
    // A couple's marriage is its fwdiid.
    Ref<PA> couple = rec(u'E');
    // P5 lists only the record's own events, so the couple must hold e2 before it can be chosen.
    edits.link(*couple, RecordEdits::Place::ids(rec::couple::slot::PRIVATE_EVENTS), *e2);
    p5->setText(String("Couple"), couple.get(), 0, EditorLines::headerLine(*couple));
    EXPECT_EQ(u8(p5->caption()->getText()), "Link Couple Marriage Special Event");
    select(p5->availableList(), 0);
    p5->linkButton()->doClick();
    EXPECT_EQ(couple->fwdiid, e2->iid);
    (void)second;
    try {
        // This record is of a type without special events. The number in the message is that
        // type's code, 66 for u'B'.
        p5->setText(String("x"), t4.get(), 1, CharArray(0));
        ADD_FAILURE();
    } catch (const ArgumentError& err) {
        EXPECT_EQ(err.getMessage(), "Panel P5 Invalid Type 66");
    }
    std::string log = logOf([&] { p5->actionSignalled(p5.get(), 99); });
    EXPECT_NE(log.find("Panel P5 unrecognised Action Value: 99"), std::string::npos) << log;
}

}  // namespace

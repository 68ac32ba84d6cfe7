// tests/app/editors/links/R0_R8_hierarchy_test.cpp - the sub-record list panel and the Link Sub-records
// dialog: parent and list, Add, Unlink, the dialog's verdicts (loops refused), Link and Unlink with their
// events and rebuilt lines, marks and record events.
#include "app/editors/links/R0_subrecord_panel.h"
#include "tests/app/editors/links/links_fixture.h"

using namespace linkstest;

namespace {

// Starts each test with the task chain T1 > T2 > T3, the unattached T4 and a panel already on T3.
// T3 is the useful place to stand: it has a parent to show, no sub-records yet, and two ancestors
// that would close a loop if linked below it. The clear() that ends SetUp leaves events() with
// what the test itself causes.
class HierarchyTest : public LinksTest {
protected:
    void SetUp() override {
        LinksTest::SetUp();
        // T1 > T2 > T3, and T4 alone.
        t1 = rec(u'B', "Visit the archive");
        t2 = rec(u'B', "Order copies");
        t3 = rec(u'B', "Read the copies");
        t4 = rec(u'B', "Write up");
        RecordEdits e(*pl, nullptr);
        // Both links are made before the panel is hosted, so setList finds T2 already in place as
        // T3's parent.
        e.linkSub(*t1, *t2);
        e.linkSub(*t2, *t3);
        r0 = host(make<R0>(String("Task"), lc.get(), false));
        r0->setMnemonics(u'd', u'L', u'U');
        r0->setList(String("Task 3"), t3.get());
        clear();
    }
    R8* openDialog() {
        r0->linkButton()->doClick();
        h.idle();
        return r0->linkDialog();
    }
    std::string status(R8* r8) { return u8(r8->statusLine()->getText()); }
    // Finds the row by the record's id, which every line starts with, so a test need not know the
    // list's order.
    void candidate(R8* r8, PA& b) { select(r8->availableList(), r8->availableList()->indexStartsWith(b.iid)); }
    Ref<PA> t1, t2, t3, t4;
    Ref<R0> r0;
};

TEST_F(HierarchyTest, PanelShowsTheParentAndAddsAndUnlinksSubRecords) {
    EXPECT_EQ(u8(r0->parentField()->getText()), std::to_string(t2->iid) + " Order copies");
    EXPECT_EQ(u8(r0->linkButton()->getText()), "Link More...");
    EXPECT_EQ(r0->addButton()->getMnemonic(), u'd');
    EXPECT_EQ(r0->list()->dataSize(), 0);
    EXPECT_FALSE(r0->unlinkButton()->isEnabled());
    // A second panel on the same record hears the first one's Add.
    auto other = host(make<R0>(String("Task"), lc.get(), false));
    // Set before the Add below, so a line that turns up here can have come from the event alone
    // and not from a fresh read.
    other->setList(String("Task 3"), t3.get());
    r0->addButton()->doClick();
    ASSERT_EQ(r0->list()->dataSize(), 1);
    // The store hands out the id, so the test reads it back from the new line.
    int n = r0->list()->getId(0);
    Ref<PA> sub = pl->get(n);
    EXPECT_EQ(u8(sub->user->get(rec::MAIN_TEXT)), "New Sub-Task");
    EXPECT_EQ(sub->peekIntValue(rec::task::slot::PARENT_TASK), t3->iid);
    // The record is announced before its link, so a listener already knows the sub-record when
    // LINKED names it. LINKED gives the parent first, then the sub-record.
    EXPECT_EQ(events(), "ADDED R0 " + std::to_string(n) + "; LINKED R0 " + std::to_string(t3->iid) + " " + std::to_string(n));
    EXPECT_EQ(r0->list()->getSelectedIndex(), 0);
    EXPECT_EQ(other->list()->dataSize(), 1);
    EXPECT_EQ(u8(other->list()->get(0)), pad(n) + "  New Sub-Task");
    // A changed title rewrites the line; Unlink takes it from its parent and keeps the record.
    sub->user->set(rec::MAIN_TEXT, String("Read twice"));
    // Setting the text does not reach the panel by itself; change() announces it, and the line is
    // rewritten on that event.
    RecordEdits(*pl, nullptr).change(*sub);
    EXPECT_EQ(u8(r0->list()->get(0)), pad(n) + "  Read twice");
    select(r0->list(), 0);
    EXPECT_TRUE(r0->unlinkButton()->isEnabled());
    clear();
    r0->unlinkButton()->doClick();
    EXPECT_EQ(events(), "UNLINKED R0 " + std::to_string(t3->iid) + " " + std::to_string(n));
    EXPECT_EQ(r0->list()->dataSize(), 0);
    EXPECT_EQ(other->list()->dataSize(), 0);
    EXPECT_TRUE(pl->get(n));
    EXPECT_EQ(sub->peekIntValue(rec::task::slot::PARENT_TASK), 0);
    // A record whose parent was deleted shows no parent; a link of other kinds is ignored.
    RecordEdits(*pl, nullptr).remove(t2->iid);
    r0->setList(String("Task 3"), t3.get());
    EXPECT_EQ(u8(r0->parentField()->getText()), "");
    Ref<PA> x = rec(u'X');
    // The event names T3, the record on show, as its first id, so it is the kind of the other
    // record that keeps the line out.
    r0->personLinked(PJ(pl.get(), pl.get(), PJ::RECORD_LINKED, t3->iid, x->iid, String("")));
    EXPECT_EQ(r0->list()->dataSize(), 0);
    // 99 is no action of the panel; it is logged and not thrown.
    std::string log = logOf([&] { r0->actionSignalled(r0.get(), 99); });
    EXPECT_NE(log.find("Panel R0 unrecognised Action Value: 99"), std::string::npos) << log;
}

TEST_F(HierarchyTest, DialogJudgesPairsAndRefusesLoops) {
    R8* r8 = openDialog();
    ASSERT_TRUE(r8);
    EXPECT_EQ(shown(), "R8");
    EXPECT_EQ(openDialog(), r8) << "made once";
    EXPECT_EQ(u8(r8->caption()->getText()), "Link Task and Sub-Task");
    EXPECT_EQ(u8(r8->corner()->getText()), "Panel R8");
    EXPECT_EQ(u8(r8->pathLabel()->getText()), "Task 3 / Link Sub-Task");
    EXPECT_EQ(u8(r8->availableList()->getTitle()), "Task Records");
    EXPECT_EQ(status(r8), R8::msg3);
    EXPECT_EQ(r8->linkButton()->getMnemonic(), u' ');
    // One row for each candidate below T3, with the verdict and the two button states. Three rows
    // share msg0 for different reasons. T1, for instance, would close the ring T1 > T2 > T3 > T1.
    struct Case {
        PA* b;
        const char* status;
        bool link, unlink;
    } cases[] = {
        {t1.get(), R8::msg0, false, false},  // an ancestor of T3
        {t2.get(), R8::msg0, false, false},  // has a parent
        {t3.get(), R8::msg0, false, false},  // itself
        {t4.get(), R8::msg1, true, false},
    };
    for (const Case& k : cases) {
        candidate(r8, *k.b);
        EXPECT_EQ(status(r8), k.status) << k.b->iid;
        EXPECT_EQ(r8->linkButton()->isEnabled(), k.link) << k.b->iid;
        EXPECT_EQ(r8->unlinkButton()->isEnabled(), k.unlink) << k.b->iid;
    }
    // A forced Link of T1 (below its own descendant) changes nothing and says nothing.
    candidate(r8, *t1);
    clear();
    // Signals the action directly, because a click on the disabled Link button would not test the
    // refusal inside the handler.
    r8->actionSignalled(r8, IT::LINK);
    EXPECT_EQ(events(), "");
    // 0 means no parent; an accepted link would have put T3's id here.
    EXPECT_EQ(t1->peekIntValue(rec::task::slot::PARENT_TASK), 0);
    candidate(r8, *t4);
    r8->linkButton()->doClick();
    std::string a = std::to_string(t3->iid), b = std::to_string(t4->iid);
    EXPECT_EQ(events(), "LINKED R8 " + a + " " + b);
    EXPECT_EQ(status(r8), R8::msg2);
    EXPECT_TRUE(r8->unlinkButton()->isEnabled());
    // The link is kept at both ends: the parent's id in T4, and T4's id in T3's list of sub-tasks.
    EXPECT_EQ(t4->peekIntValue(rec::task::slot::PARENT_TASK), t3->iid);
    EXPECT_EQ(ids(*t3->peekIds(rec::task::slot::SUBTASKS)), b);
    // A linked line carries three parts: its own id, the parent's id and the title.
    EXPECT_EQ(u8(r8->availableList()->get(r8->availableList()->indexStartsWith(t4->iid))),
              pad(t4->iid) + "  " + pad(t3->iid) + "  Write up");
    EXPECT_EQ(r0->list()->dataSize(), 1) << "the panel took the dialog's link";
    // "MC0" from either list clears the verdict.
    r8->personSelected(PJ(pl.get(), r8->currentList(), PJ::RECORD_SELECTED, String("MC0"), -1, 0));
    EXPECT_EQ(status(r8), R8::msg3);
    EXPECT_FALSE(r8->unlinkButton()->isEnabled());
    // Both sides are chosen again, which brings the verdict and the Unlink button back.
    select(r8->currentList(), 0);
    candidate(r8, *t4);
    clear();
    r8->unlinkButton()->doClick();
    EXPECT_EQ(events(), "UNLINKED R8 " + a + " " + b);
    // The pair is judged afresh after Unlink and is linkable again, as T4 was in the table above.
    EXPECT_EQ(status(r8), R8::msg1);
    EXPECT_EQ(r0->list()->dataSize(), 0);
    EXPECT_EQ(t4->peekIntValue(rec::task::slot::PARENT_TASK), 0);
    r8->returnButton()->doClick();
    EXPECT_EQ(shown(), "home");
}

// Runs the same panel and dialog on groups, to show that the record kind comes from the
// constructor's text, then checks the marks in both directions.
TEST_F(HierarchyTest, GroupsMarksAndTheDialogsOwnSwitch) {
    Ref<PA> g1 = rec(u'U', "Choir"), g2 = rec(u'U', "Band"), g3 = rec(u'U', "Orchestra");
    auto gp = host(make<R0>(String("Group"), lc.get(), false));
    gp->setMnemonics(u'd', u'i', u'n');
    gp->setList(String("Group"), g1.get());
    gp->linkButton()->doClick();
    R8* r8 = gp->linkDialog();
    ASSERT_TRUE(r8);
    PB* avail = r8->availableList();
    EXPECT_EQ(u8(avail->get(avail->indexStartsWith(g2->iid))), pad(g2->iid) + "  Band");
    select(avail, avail->indexStartsWith(g2->iid));
    r8->linkButton()->doClick();
    EXPECT_EQ(u8(avail->get(avail->indexStartsWith(g2->iid))), pad(g2->iid) + "  " + pad(g1->iid) + "  Band")
        << "the linked line gains the parent column";
    EXPECT_EQ(u8(avail->get(avail->indexStartsWith(g3->iid))), pad(g3->iid) + "  Orchestra");
    FrameSettings::options().xrefr5 = true;
    // G2 is linked to G1 by now, so the 0 comes from the switch and not from a lack of links.
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(g2->iid)), 0) << "another dialog's switch";
    r8->xrefBox()->setSelected(true);
    EXPECT_TRUE(FrameSettings::options().xrefr8);
    // Marks answer the selection on the opposite side: a current line marks the available records
    // linked to it, and an available line marks the current one if the two are linked.
    select(r8->currentList(), 0);
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(g2->iid)), 1);
    select(avail, avail->indexStartsWith(g2->iid));
    EXPECT_EQ(r8->currentList()->getCD()->getIndex1ValueAt(0), 1);
    select(avail, avail->indexStartsWith(g3->iid));
    EXPECT_EQ(r8->currentList()->getCD()->getIndex1ValueAt(0), 0);
    r8->xrefBox()->setSelected(false);
    // The constructor accepts the unknown kind; the refusal comes when setFile starts to fill the
    // lists.
    auto bad = make<R8>(String("Foo"), lc.get(), false);
    try {
        bad->setFile(pl.get());
        ADD_FAILURE();
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.getMessage(), "Invalid Type Foo");
    }
    // The exception leaves in the middle of the fill, so the flag has to be reset on that path
    // too.
    EXPECT_FALSE(bad->filling()) << "a failed fill leaves no fill under way";
}

}  // namespace

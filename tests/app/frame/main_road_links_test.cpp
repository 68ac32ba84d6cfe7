// tests/app/frame/main_road_links_test.cpp - the link panels in the running program: global evidence
// assigned to a notes record and to a couple, sub-tasks, sub-groups and sub-archives linked (a loop
// refused), a private group and a private address tied to global ones, a private group's new global
// group named from it and returned from; each saved, loaded again and compared.
#include <gtest/gtest.h>

#include <string>

#include "app/edit/record_edits.h"
#include "app/editors/PN_groups_tab.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/evidence/PG_archive_editor.h"
#include "app/editors/editor_pages.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {

namespace {

std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

}  // namespace

/// The main road's fixture and two more moves: bach.ged loaded, and its window saved as a native
/// file, closed and the file loaded again (its store, null when the window is gone).
class MainRoadLinks : public MainRoadTest {
protected:
    /// bach.ged loaded, its box answered; its navigator.
    PD* loadBach(harness::ScriptedBoxes& boxes) {
        boxes.expect("File Load Completed", "OK");
        load("bach.ged");
        return navigator(0);
    }
    /// The open file `from` saved as `name`, closed and `name` loaded again.
    PL* saveCloseAndLoad(harness::ScriptedBoxes& boxes, const std::string& name, const std::string& from = "bach.ged") {
        ctrlKey(u'M');
        PFFileWindow* pf = rz->openFiles().find(String(folder() + from));
        if (!pf) return nullptr;
        FileDialog::scriptNextAnswer(String(folder()), String(name));
        pf->actionSignalled(nullptr, PFFileWindow::SAVEAS);
        settle();
        boxes.expect("Confirm File Close", "Yes");
        pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
        settle();
        boxes.expect("File Load Completed", "OK");
        load(name);
        return rz->openFiles().navigators().back()->getFile();
    }
};

namespace {

TEST_F(MainRoadLinks, EvidenceAssignedAndSubTasksLinkedSavedAndReloaded) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadBach(boxes);
    PL* store = pd->getFile();
    PB* people = pd->getPeopleList();
    // A global evidence record made elsewhere (the evidence tab's work), announced as any panel does.
    RecordEdits edits(*store, nullptr);
    Ref<PA> v = edits.create(PC::GLOBALEVIDENCE);
    v->user->set(rec::MAIN_TEXT, String("Leipzig council minutes"));
    edits.added(*v);

    // Johann Sebastian's notes tab: a new notes record, its card, its evidence panel.
    openLine(people, people->indexStartsWith(93));
    ctrlKey(u'N');
    auto* notesPage = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
    ASSERT_TRUE(notesPage);
    auto* rm = dynamic_cast<RM*>(notesPage->panel());
    ASSERT_TRUE(rm);
    clickCentre(rm->addButton());
    int noteId = rm->list()->getSelectedId();
    ASSERT_GT(noteId, 0);
    clickCentre(rm->viewButton());
    R1* r1 = rm->card()->evidence();
    ASSERT_TRUE(r1->isShowing());
    EXPECT_EQ(r1->confidenceText().toUtf8(), "No evidence assigned");
    clickCentre(r1->linkButton());
    R4* r4 = r1->linkDialog();
    ASSERT_TRUE(r4 && r4->isShowing());
    EXPECT_EQ(r4->caption()->getText().toUtf8(), "Link Notes Record and Global Evidence");
    chooseLine(r4->availableList(), r4->availableList()->indexStartsWith(v->iid));
    ASSERT_TRUE(r4->linkButton()->isEnabled());
    clickCentre(r4->linkButton());
    picture("links-1-evidence-linked");
    clickCentre(r4->returnButton());
    ASSERT_TRUE(r1->isShowing());
    ASSERT_EQ(r1->list()->dataSize(), 1) << "the assignment is listed on the card";
    int qid = r1->list()->getId(0);
    picture("links-2-notes-card");
    clickCentre(rm->card()->returnButton());

    // The tasks tab: a task, its form, a sub-task added, a second task linked below it.
    ctrlKey(u'T');
    auto* taskPage = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Tasks));
    ASSERT_TRUE(taskPage);
    auto* r7 = dynamic_cast<R7*>(taskPage->panel());
    ASSERT_TRUE(r7);
    clickCentre(r7->addButton());
    int other = r7->list()->getSelectedId();
    clickCentre(r7->addButton());
    int top = r7->list()->getSelectedId();
    ASSERT_GT(other, 0);
    ASSERT_NE(top, other);
    clickCentre(r7->viewButton());
    R0* r0 = r7->form()->subTasks();
    ASSERT_TRUE(r0->isShowing());
    clickCentre(r0->addButton());
    ASSERT_EQ(r0->list()->dataSize(), 1);
    int sub = r0->list()->getId(0);
    clickCentre(r0->linkButton());
    R8* r8 = r0->linkDialog();
    ASSERT_TRUE(r8 && r8->isShowing());
    chooseLine(r8->availableList(), r8->availableList()->indexStartsWith(top));
    EXPECT_EQ(r8->statusLine()->getText().toUtf8(), "No link/unlink action available for selected pair")
        << "the task itself";
    chooseLine(r8->availableList(), r8->availableList()->indexStartsWith(other));
    EXPECT_EQ(r8->statusLine()->getText().toUtf8(), "Selected pair may be linked");
    clickCentre(r8->linkButton());
    picture("links-3-subtask-linked");
    clickCentre(r8->returnButton());
    EXPECT_EQ(r0->list()->dataSize(), 2);
    picture("links-4-task-form");
    clickCentre(r7->form()->returnButton());

    // Saved as a native file, closed and loaded again: the links are all there.
    PL* pl = saveCloseAndLoad(boxes, "links.per");
    ASSERT_TRUE(pl);
    Ref<PA> note = pl->get(noteId), q = pl->get(qid), gv = pl->get(v->iid);
    ASSERT_TRUE(note && q && gv);
    EXPECT_EQ(q->type, PC::PRIVATEEVIDENCE);
    EXPECT_GE(note->evidid->index(qid), 0);
    EXPECT_EQ(q->fwdiid, gv->iid);
    ASSERT_GE(q->refby->size(), 1);
    EXPECT_EQ(q->refby->get(0), noteId);
    EXPECT_GE(gv->refby->index(qid), 0);
    EXPECT_EQ(text(gv->user->get(rec::MAIN_TEXT)), "Leipzig council minutes");
    Ref<PA> t = pl->get(top), s = pl->get(sub), o = pl->get(other);
    ASSERT_TRUE(t && s && o);
    Ref<BB> subs = t->peekIds(rec::task::slot::SUBTASKS);
    ASSERT_TRUE(subs);
    EXPECT_EQ(subs->size(), 2);
    EXPECT_EQ(subs->get(0), sub);
    EXPECT_EQ(subs->get(1), other);
    EXPECT_EQ(s->peekIntValue(rec::task::slot::PARENT_TASK), top);
    EXPECT_EQ(o->peekIntValue(rec::task::slot::PARENT_TASK), top);
    EXPECT_EQ(text(s->user->get(rec::task::user::DESCRIPTION)), "New Sub-Task");
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(MainRoadLinks, GroupsBelowGroupsAndAPrivateGroupTiedToItsGlobalGroup) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadBach(boxes);
    PB* people = pd->getPeopleList();
    openLine(people, people->indexStartsWith(93));
    ctrlKey(u'G');
    auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
    ASSERT_TRUE(pn) << "the Groups tab has its panel";
    // The whole file's global groups: two new ones, the second opened, a sub-group added to it
    // and the first linked below it.
    clickCentre(pd->button("Whole File"));
    ctrlKey(u'G');
    clickCentre(pn->addButton());
    int first = pn->upperList()->getSelectedId();
    clickCentre(pn->addButton());
    int second = pn->upperList()->getSelectedId();
    ASSERT_GT(first, 0);
    ASSERT_NE(first, second);
    clickCentre(pn->viewButton());
    R0* r0 = pn->globalForm()->subGroups();
    ASSERT_TRUE(r0 && r0->isShowing());
    clickCentre(r0->addButton());
    ASSERT_EQ(r0->list()->dataSize(), 1);
    int sub = r0->list()->getId(0);
    clickCentre(r0->linkButton());
    R8* r8 = r0->linkDialog();
    ASSERT_TRUE(r8 && r8->isShowing());
    EXPECT_EQ(r8->caption()->getText().toUtf8(), "Link Group and Sub-Group");
    chooseLine(r8->availableList(), r8->availableList()->indexStartsWith(first));
    ASSERT_TRUE(r8->linkButton()->isEnabled());
    clickCentre(r8->linkButton());
    picture("links-5-group-linked");
    clickCentre(r8->returnButton());
    EXPECT_EQ(r0->list()->dataSize(), 2);
    clickCentre(pn->globalForm()->returnButton());

    // Back to the person: a private group, tied to the first global group through Link Pr to Gl.
    clickCentre(pd->button("Person"));
    ctrlKey(u'G');
    clickCentre(pn->addButton());
    int priv = pn->upperList()->getSelectedId();
    ASSERT_GT(priv, 0);
    clickCentre(pn->viewButton());
    GroupForm* f = pn->privateForm();
    ASSERT_TRUE(f->isShowing());
    clickCentre(f->globalLink());
    R6* r6 = pn->linkPanel();
    ASSERT_TRUE(r6 && r6->isShowing());
    EXPECT_EQ(r6->caption()->getText().toUtf8(), "Link Private Group and Global Group");
    chooseLine(r6->availableList(), r6->availableList()->indexStartsWith(first));
    ASSERT_TRUE(r6->linkButton()->isEnabled());
    clickCentre(r6->linkButton());
    picture("links-6-private-group-linked");
    clickCentre(r6->returnButton());

    PL* pl = saveCloseAndLoad(boxes, "groups.per");
    ASSERT_TRUE(pl);
    Ref<PA> g1 = pl->get(first), g2 = pl->get(second), gs = pl->get(sub), p = pl->get(priv);
    ASSERT_TRUE(g1 && g2 && gs && p);
    Ref<BB> subs = g2->peekIds(rec::globalgroup::slot::SUBGROUPS);
    ASSERT_TRUE(subs);
    EXPECT_EQ(subs->size(), 2);
    EXPECT_EQ(g1->peekIntValue(rec::globalgroup::slot::PARENT_GROUP), second);
    EXPECT_EQ(gs->peekIntValue(rec::globalgroup::slot::PARENT_GROUP), second);
    EXPECT_EQ(text(gs->user->get(rec::MAIN_TEXT)), "New Sub-Group");
    EXPECT_EQ(p->fwdiid, first);
    EXPECT_GE(g1->refby->index(priv), 0);
    EXPECT_EQ(boxes.pending(), 0);
}

// Groups tab of Johann Sebastian: a private group added and opened, a global group made for it
// with the box's "Add", opened with "View...", its Name and Purpose typed and applied, and
// "Return": the private form shows them (Return with retid). Twice in a row, at the
// default font step and at the largest; saved, loaded again, the reloaded private form shows the
// last ones.
TEST_F(MainRoadLinks, APrivateGroupsGlobalGroupNamedAndReturnedFrom) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadBach(boxes);
        PL* store = pd->getFile();
        PB* people = pd->getPeopleList();
        openLine(people, people->indexStartsWith(93));
        ctrlKey(u'G');
        auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
        ASSERT_TRUE(pn);
        ASSERT_EQ(pn->currentId(), 93);
        clickCentre(pn->addButton());
        int priv = pn->upperList()->getSelectedId();
        ASSERT_GT(priv, 0);
        openLine(pn->upperList(), pn->upperList()->getSelectedIndex());
        GroupForm* f = pn->privateForm();
        ASSERT_TRUE(f->isShowing());
        ASSERT_EQ(f->recordId(), priv);
        ASSERT_EQ(f->globalMore()->getText().toUtf8(), "Add");
        clickCentre(f->globalMore());
        int glob = store->get(priv)->fwdiid;
        ASSERT_GT(glob, 0);
        ASSERT_EQ(f->globalMore()->getText().toUtf8(), "View...");
        GroupForm* g = pn->globalForm();
        auto retype = [&](PI::Field field, const std::string& text) {
            CG* cg = g->form()->entry(field);
            clickCentre(cg);
            cg->selectAll();
            typeText(std::u16string(text.begin(), text.end()));
        };
        std::string name, purpose;
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(twice);
            name = twice ? "Thomanerchor" : "Collegium Musicum";
            purpose = twice ? "Sunday cantatas" : "Concerts at Zimmermann's";
            clickCentre(f->globalMore());
            ASSERT_TRUE(g->isShowing());
            ASSERT_EQ(g->recordId(), glob);
            EXPECT_EQ(g->titleLabel()->getText().toUtf8(), "GLOBAL GROUP - from Private Group " + std::to_string(priv));
            retype(PI::name1, name);
            retype(PI::shortdesc, purpose);
            ASSERT_TRUE(g->applyButton()->isEnabled());
            clickCentre(g->applyButton());
            EXPECT_FALSE(g->applyButton()->isEnabled());
            clickCentre(g->returnButton());
            ASSERT_TRUE(f->isShowing()) << "back on the private group";
            EXPECT_EQ(f->form()->entry(PI::name1)->getText().toUtf8(), name);
            EXPECT_EQ(f->form()->entry(PI::shortdesc)->getText().toUtf8(), purpose);
            EXPECT_EQ(f->globalId()->getText().toUtf8(), std::to_string(glob));
            EXPECT_FALSE(f->applyButton()->isEnabled());
            EXPECT_TRUE(f->returnButton()->isEnabled());
        }
        picture("links-9-private-group-returned-step-" + std::to_string(step));
        clickCentre(f->returnButton());
        int row = pn->upperList()->indexStartsWith(priv);
        ASSERT_GE(row, 0);
        EXPECT_EQ(pn->upperList()->get(row).toUtf8().substr(16), name) << "its line names the global group";

        PL* pl = saveCloseAndLoad(boxes, "group-return-" + std::to_string(step) + ".per");
        ASSERT_TRUE(pl);
        Ref<PA> p = pl->get(priv), gg = pl->get(glob);
        ASSERT_TRUE(p && gg);
        EXPECT_EQ(p->fwdiid, glob);
        EXPECT_GE(gg->refby->index(priv), 0);
        EXPECT_EQ(text(gg->user->get(rec::globalgroup::user::NAME)), name);
        EXPECT_EQ(text(gg->user->get(rec::globalgroup::user::PURPOSE)), purpose);
        EXPECT_GE(pl->get(93)->peekIds(rec::person::slot::PRIVATE_GROUPS)->index(priv), 0);
        // The reloaded file's private group shows them in its form.
        PD* again = rz->openFiles().navigators().back().get();
        openLine(again->getPeopleList(), again->getPeopleList()->indexStartsWith(93));
        ctrlKey(u'G');
        auto* pn2 = dynamic_cast<PN*>(again->page(NavTab::Groups));
        ASSERT_TRUE(pn2);
        int row2 = pn2->upperList()->indexStartsWith(priv);
        ASSERT_GE(row2, 0);
        openLine(pn2->upperList(), row2);
        ASSERT_TRUE(pn2->privateForm()->isShowing());
        EXPECT_EQ(pn2->privateForm()->form()->entry(PI::name1)->getText().toUtf8(), name);
        EXPECT_EQ(pn2->privateForm()->form()->entry(PI::shortdesc)->getText().toUtf8(), purpose);
        // Unlinked there: the form no longer shows the global group's name and purpose, at once
        // and after saving and loading again.
        GroupForm* f2 = pn2->privateForm();
        ASSERT_EQ(f2->globalLink()->getText().toUtf8(), "Unlink");
        boxes.expect("Unlink Private and Global", "Yes");
        clickCentre(f2->globalLink());
        EXPECT_EQ(f2->globalMore()->getText().toUtf8(), "Add");
        EXPECT_EQ(f2->form()->entry(PI::name1)->getText().toUtf8(), "");
        EXPECT_EQ(f2->form()->entry(PI::shortdesc)->getText().toUtf8(), "");
        EXPECT_FALSE(f2->applyButton()->isEnabled());
        clickCentre(f2->returnButton());
        PL* pl2 = saveCloseAndLoad(boxes, "group-unlinked-" + std::to_string(step) + ".per",
                                   "group-return-" + std::to_string(step) + ".per");
        ASSERT_TRUE(pl2);
        ASSERT_TRUE(pl2->get(priv));
        EXPECT_EQ(pl2->get(priv)->fwdiid, 0);
        ASSERT_TRUE(pl2->get(glob));
        EXPECT_LT(pl2->get(glob)->refby->index(priv), 0);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// Johann Sebastian's private address tied to a new global address with "Add", untied with
// "Unlink" and tied to another global address through "Link..."; a second link is refused.
TEST_F(MainRoadLinks, PrivateAddressAddedToAGlobalAddressThenLinkedToAnother) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadBach(boxes);
    PL* store = pd->getFile();
    PB* people = pd->getPeopleList();
    // A global address made elsewhere (the Addresses tab's whole-file work), announced.
    RecordEdits edits(*store, nullptr);
    Ref<PA> other = edits.create(PC::GLOBALADDRESS);
    ASSERT_TRUE(other);
    edits.added(*other);

    openLine(people, people->indexStartsWith(93));
    ctrlKey(u'A');
    auto* p7 = dynamic_cast<P7*>(pd->page(NavTab::Addresses));
    ASSERT_TRUE(p7);
    ASSERT_EQ(p7->currentId(), 93) << "record mode";
    clickCentre(p7->addButton());
    int adr = p7->leftList()->getSelectedId();
    ASSERT_GT(adr, 0);
    clickCentre(p7->viewButton());
    auto* pz = dynamic_cast<PZ*>(p7->privateEditor());
    ASSERT_TRUE(pz && pz->isShowing());
    R2* r2 = pz->addressPanel();
    ASSERT_TRUE(r2->isShowing());
    EXPECT_EQ(r2->firstButton()->getText().toUtf8(), "Add");
    clickCentre(r2->firstButton());
    int made = store->get(adr)->fwdiid;
    ASSERT_GT(made, 0) << "Add made a global address and tied the private one to it";
    ASSERT_NE(made, other->iid);
    EXPECT_EQ(r2->idField()->getText().toUtf8(), std::to_string(made));
    EXPECT_EQ(r2->secondButton()->getText().toUtf8(), "Unlink");
    picture("links-7-address-added");
    clickCentre(r2->secondButton());
    EXPECT_EQ(store->get(adr)->fwdiid, 0);
    EXPECT_EQ(r2->secondButton()->getText().toUtf8(), "Link...");
    clickCentre(r2->secondButton());
    R5* r5 = r2->linkDialog();
    ASSERT_TRUE(r5 && r5->isShowing());
    chooseLine(r5->availableList(), r5->availableList()->indexStartsWith(other->iid));
    ASSERT_TRUE(r5->linkButton()->isEnabled());
    clickCentre(r5->linkButton());
    EXPECT_EQ(store->get(adr)->fwdiid, other->iid);
    // The address made by Add, chosen now, cannot be linked as well: the record has its address.
    boxes.expect("MSG1034  Link Private/Global Event", "OK");
    chooseLine(r5->availableList(), r5->availableList()->indexStartsWith(made));
    ASSERT_TRUE(r5->linkButton()->isEnabled());
    clickCentre(r5->linkButton());
    EXPECT_NE(boxes.lastText().find("Cannot link Private Event " + std::to_string(adr)), std::string::npos)
        << boxes.lastText();
    EXPECT_EQ(store->get(adr)->fwdiid, other->iid);
    picture("links-8-address-linked");
    clickCentre(r5->returnButton());
    ASSERT_TRUE(r2->isShowing());
    EXPECT_EQ(r2->idField()->getText().toUtf8(), std::to_string(other->iid));
    clickCentre(pz->returnButton());

    PL* pl = saveCloseAndLoad(boxes, "address.per");
    ASSERT_TRUE(pl);
    Ref<PA> a = pl->get(adr), g1 = pl->get(made), g2 = pl->get(other->iid);
    ASSERT_TRUE(a && g1 && g2);
    EXPECT_EQ(a->type, PC::PRIVATEADDRESS);
    EXPECT_EQ(a->fwdiid, g2->iid);
    EXPECT_GE(g2->refby->index(adr), 0);
    EXPECT_LT(g1->refby->index(adr), 0) << "the unlinked address no longer names it";
    EXPECT_EQ(g1->type, PC::GLOBALADDRESS);
    EXPECT_EQ(boxes.pending(), 0);
}

// Two new archives in the Evidence tab; the second linked below the first through the first's
// archive editor (its sub-archive panel and Link Sub-); from the second, the first cannot be
// linked below it, which would close a loop.
TEST_F(MainRoadLinks, ArchiveMadeASubArchiveAndALoopRefused) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadBach(boxes);
    ctrlKey(u'V');
    auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    ASSERT_TRUE(p9);
    PB* archives = p9->archiveList();
    clickCentre(p9->button(P9::ADD2));
    int top = archives->getSelectedId();
    clickCentre(p9->button(P9::ADD2));
    int below = archives->getSelectedId();
    ASSERT_GT(top, 0);
    ASSERT_NE(top, below);
    ASSERT_EQ(pd->getFile()->get(top)->type, PC::ARCHIVE);

    // The first archive's editor: Link... on its sub-archives, the second archive chosen.
    openLine(archives, archives->indexStartsWith(top));
    PG* pg = p9->archiveEditor();
    ASSERT_TRUE(pg && pg->isShowing());
    R0* r0 = pg->subArchives();
    ASSERT_TRUE(r0->isShowing());
    EXPECT_EQ(r0->list()->dataSize(), 0);
    clickCentre(r0->linkButton());
    R8* r8 = r0->linkDialog();
    ASSERT_TRUE(r8 && r8->isShowing());
    EXPECT_EQ(r8->caption()->getText().toUtf8(), "Link Archive and Sub-Archive");
    chooseLine(r8->availableList(), r8->availableList()->indexStartsWith(below));
    EXPECT_EQ(r8->statusLine()->getText().toUtf8(), "Selected pair may be linked");
    clickCentre(r8->linkButton());
    EXPECT_EQ(r8->statusLine()->getText().toUtf8(), "Selected pair may be unlinked");
    picture("links-9-sub-archive-linked");
    clickCentre(r8->returnButton());
    ASSERT_EQ(r0->list()->dataSize(), 1);
    EXPECT_EQ(r0->list()->getId(0), below);
    clickCentre(pg->returnButton());

    // The second archive's editor: the first, now its parent, is refused below it.
    openLine(archives, archives->indexStartsWith(below));
    ASSERT_TRUE(pg->isShowing());
    ASSERT_EQ(r0->list()->dataSize(), 0);
    clickCentre(r0->linkButton());
    ASSERT_TRUE(r8->isShowing());
    chooseLine(r8->availableList(), r8->availableList()->indexStartsWith(top));
    EXPECT_EQ(r8->statusLine()->getText().toUtf8(), "No link/unlink action available for selected pair");
    EXPECT_FALSE(r8->linkButton()->isEnabled());
    clickCentre(r8->linkButton());
    picture("links-10-loop-refused");
    clickCentre(r8->returnButton());
    EXPECT_EQ(r0->list()->dataSize(), 0);
    clickCentre(pg->returnButton());

    PL* pl = saveCloseAndLoad(boxes, "archives.per");
    ASSERT_TRUE(pl);
    Ref<PA> a = pl->get(top), b = pl->get(below);
    ASSERT_TRUE(a && b);
    Ref<BB> held = a->peekIds(rec::archive::slot::HELD);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->size(), 1);
    EXPECT_EQ(held->get(0), below);
    EXPECT_EQ(b->peekIntValue(rec::archive::slot::PARENT_ARCHIVE), top);
    EXPECT_EQ(a->peekIntValue(rec::archive::slot::PARENT_ARCHIVE), 0);
    Ref<BB> none = b->peekIds(rec::archive::slot::HELD);
    EXPECT_TRUE(!none || none->size() == 0) << "no loop was stored";
    EXPECT_EQ(boxes.pending(), 0);
}

// A global evidence record made in the Evidence tab, assigned to a couple in the Couples tab
// through its evidence panel and Link Evidence, and given a confidence value in the private
// evidence editor that the panel's "View..." opens.
TEST_F(MainRoadLinks, GlobalEvidenceAssignedToACoupleWithAConfidence) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadBach(boxes);
    PL* store = pd->getFile();
    ctrlKey(u'V');
    auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    ASSERT_TRUE(p9);
    clickCentre(p9->button(P9::ADD1));
    int gid = p9->evidenceList()->getSelectedId();
    ASSERT_GT(gid, 0);
    ASSERT_EQ(store->get(gid)->type, PC::GLOBALEVIDENCE);

    ctrlKey(u'S');
    PB* couples = pd->getCoupleList();
    ASSERT_GT(couples->dataSize(), 0);
    int cid = couples->getId(0);
    openLine(couples, 0);
    ctrlKey(u'C');
    auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
    ASSERT_TRUE(p2);
    ASSERT_EQ(p2->currentId(), cid);
    R1* r1 = p2->card()->evidence();
    ASSERT_TRUE(r1 && r1->isShowing());
    int before = r1->list()->dataSize();
    clickCentre(r1->linkButton());
    R4* r4 = r1->linkDialog();
    ASSERT_TRUE(r4 && r4->isShowing());
    EXPECT_EQ(r4->caption()->getText().toUtf8(), "Link Couple and Global Evidence");
    chooseLine(r4->availableList(), r4->availableList()->indexStartsWith(gid));
    ASSERT_TRUE(r4->linkButton()->isEnabled());
    clickCentre(r4->linkButton());
    clickCentre(r4->returnButton());
    ASSERT_TRUE(r1->isShowing());
    ASSERT_EQ(r1->list()->dataSize(), before + 1);
    int row = before;
    int qid = r1->list()->getId(row);
    ASSERT_EQ(store->get(qid)->fwdiid, gid);

    // "View..." on the new assignment: the private evidence editor, a confidence value applied.
    chooseLine(r1->list(), row);
    clickCentre(r1->viewButton());
    auto* p0 = dynamic_cast<P0*>(r1->evidenceEditor());
    ASSERT_TRUE(p0 && p0->isShowing());
    ASSERT_EQ(p0->recordId(), qid);
    ASSERT_NO_FATAL_FAILURE(chooseConfidence(*p0, 3));
    clickCentre(p0->applyButton());
    EXPECT_EQ(store->get(qid)->confi, 3);
    picture("links-11-couple-evidence");
    clickCentre(p0->returnButton());
    ASSERT_TRUE(r1->isShowing());

    PL* pl = saveCloseAndLoad(boxes, "couple-evidence.per");
    ASSERT_TRUE(pl);
    Ref<PA> c = pl->get(cid), q = pl->get(qid), g = pl->get(gid);
    ASSERT_TRUE(c && q && g);
    EXPECT_EQ(q->type, PC::PRIVATEEVIDENCE);
    EXPECT_GE(c->evidid->index(qid), 0);
    EXPECT_EQ(q->fwdiid, gid);
    ASSERT_GE(q->refby->size(), 1);
    EXPECT_EQ(q->refby->get(0), cid);
    EXPECT_GE(g->refby->index(qid), 0);
    EXPECT_EQ(q->confi, 3);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

}  // namespace stirpola

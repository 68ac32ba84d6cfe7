// tests/app/editors/PN_groups_tab_test.cpp - the Groups tab: its views, Add, Delete and its refusals,
// the moves, the group forms (Apply, message 110, Return from a global group to its private one) and
// the global group box of a private group.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/editors/PN_groups_tab.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/editors/notes_rows.h"

using namespace editortest;
using namespace vexomir;

namespace {

class GroupsTabTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        g5 = edits.create(u'U');
        g5->user->set(rec::globalgroup::user::NAME, String("Choir"));
        p6 = edits.create(u'P');
        edits.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_GROUPS), *p6);
        edits.link(*p6, RecordEdits::Place::forward(), *g5);
        pn = make<PN>(false);
        h.place(pn, 0, 0, 1000, 640);
        pn->setFile(pl.get());
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
    }
    Ref<PN> pn;
    Ref<PA> g5, p6;
};

TEST_F(GroupsTabTest, ViewsOfTheWholeFileAndOfAPerson) {
    EXPECT_EQ(u8(pn->heading()->getText()), "GLOBAL GROUPS");
    EXPECT_EQ(u8(pn->upperList()->getTitle()), "Group  (Whole File)");
    EXPECT_EQ(u8(pn->pathLabel()->getText()), "Whole File / Global Group Selection");
    ASSERT_EQ(pn->upperList()->dataSize(), 1);
    EXPECT_EQ(u8(pn->upperList()->get(0)), "000005  Choir");
    EXPECT_FALSE(pn->lowerList()->isVisible());
    pn->setCurrentPerson(p1.get());
    EXPECT_EQ(u8(pn->heading()->getText()), "PRIVATE GROUPS");
    EXPECT_EQ(u8(pn->upperList()->getTitle()), "Group  (Current Person)");
    EXPECT_EQ(u8(pn->pathLabel()->getText()), "Person / Private Group Selection");
    EXPECT_EQ(u8(pn->upperList()->get(0)), "000006  000005  Choir");
    EXPECT_TRUE(pn->lowerList()->isVisible());
    EXPECT_EQ(u8(pn->lowerList()->getTitle()), "Group  (Couples for Current Person)");
}

/// A list's lines with their highlight marks, sort fields, count, selection and active line.
std::vector<std::string> describeList(PB& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.dataSize(); i++)
        out.push_back(u8(l.get(i)) + "|" + std::to_string(l.getCD()->getIndex2ValueAt(i)));
    out.push_back("sort " + std::to_string(l.getSortA()) + " " + std::to_string(l.getSortB()) + " " +
                  u8(l.getSortTitle()) + " count " + std::to_string(l.getRO() ? l.getRO()->getCount() : -1) +
                  " selected " + std::to_string(l.getSelectedIndex()) + " active " +
                  std::to_string(l.getCD()->getActiveIndex()) + " " + u8(l.getTitle()));
    return out;
}

// The tab attached a run of rows at a time stands as setFile leaves it, and one pass and runs
// give the same list; the whole-file view asked for again fills the list again only after
// something may have changed it.
TEST_F(GroupsTabTest, AttachedInRunsAsAtOnceAndFilledAgainOnlyAfterAChange) {
    {
        RecordEdits edits(*pl, nullptr, RecordEdits::Mode::Fast);
        for (int i = 0; i < 5000; i++) {
            Ref<PA> g = edits.create(u'U');
            g->user->set(rec::globalgroup::user::NAME, String("Group " + std::to_string(i)));
            if (i % 7 == 0) g->hilite = 1;
        }
    }
    auto describeTab = [](PN& t) {
        std::vector<std::string> out = describeList(*t.upperList());
        out.push_back(u8(t.heading()->getText()) + " | " + u8(t.pathLabel()->getText()) + " | lower " +
                      std::to_string(t.lowerList()->dataSize()) + " buttons " +
                      std::to_string(t.viewButton()->isEnabled()) + std::to_string(t.deleteButton()->isEnabled()) +
                      std::to_string(t.addButton()->isEnabled()));
        return out;
    };
    pn->setFile(pl.get());
    const std::vector<std::string> atOnce = describeTab(*pn);
    ASSERT_EQ(atOnce.size(), 5003u);
    {
        PB one(nullptr, true, true), runs(nullptr, true, true);
        one.setGlobalGroupList(pl.get());
        GlobalListFill f;
        f.store = pl.get();
        int calls = 1;
        while (!runs.fillGlobalGroupList(f, std::chrono::steady_clock::now())) calls++;
        EXPECT_GE(calls, 3) << "a run of rows a call";
        EXPECT_EQ(describeList(runs), describeList(one));
    }
    auto other = make<PN>(false);
    h.place(other, 0, 0, 1000, 640);
    int calls = 1;
    while (!other->attachFile(pl.get(), std::chrono::steady_clock::now())) calls++;
    EXPECT_GE(calls, 3);
    EXPECT_EQ(describeTab(*other), atOnce);
    PB* list = other->upperList();
    const char16_t* made = list->getCD()->get(0).data();
    other->setCurrentPerson(nullptr);
    EXPECT_EQ(list->getCD()->get(0).data(), made) << "the navigator's whole-file view costs nothing";
    EXPECT_EQ(describeTab(*other), atOnce);

    auto fresh = [&] {
        PB one(nullptr, true, true);
        one.setGlobalGroupList(pl.get());
        one.setTitle(list->getTitle());
        return describeList(one);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"another window's change",
         [&] {
             g5->user->set(rec::globalgroup::user::NAME, String("Chapel choir"));
             RecordEdits(*pl, nullptr).change(*g5);
         }},
        {"another window's add", [&] { RecordEdits(*pl, nullptr).add(u'U'); }},
        {"the tab's own add", [&] {
             other->addButton()->doClick();
             h.idle();
         }},
        {"a sort", [&] { list->sortBy(0, true); }},
        {"a row selected", [&] { list->setSelectedIndex(1); }},
        {"a person's view", [&] { other->setCurrentPerson(p1.get()); }},
    };
    for (const auto& [what, change] : cases) {
        change();
        other->setCurrentPerson(nullptr);
        EXPECT_EQ(describeList(*list), fresh()) << what;
    }
    other->setFile(nullptr);
}

TEST_F(GroupsTabTest, AddAndDeleteWithTheirRefusals) {
    pn->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED PN 7");
    EXPECT_EQ(u8(pn->upperList()->get(1)), "000007  New Global Group");
    EXPECT_EQ(pn->upperList()->getSelectedIndex(), 1);
    // The global group a private group links to: 104, then 113.
    pn->upperList()->setSelectedIndex(0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes").expect("Delete Item", "OK");
        pn->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(pl->get(5));
    // With sub-groups: 133.
    Ref<PA> g7 = pl->get(7);
    g7->getObjIds(rec::globalgroup::slot::SUBGROUPS)->add(5);
    pn->upperList()->setSelectedIndex(1);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes").expect("Delete Global Group", "OK");
        pn->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    g7->getObjIds(rec::globalgroup::slot::SUBGROUPS)->removeAll();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        pn->deleteButton()->doClick();
    }
    EXPECT_FALSE(pl->get(7));
    EXPECT_EQ(spy->log.back(), "DELETED PN 7");

    // A private group for the person: appended to its slot, line with zeros.
    pn->setCurrentPerson(p1.get());
    spy->log.clear();
    pn->addButton()->doClick();
    Ref<BB> mine = p1->peekIds(rec::person::slot::PRIVATE_GROUPS);
    EXPECT_EQ(ids(*mine), "6 7");
    EXPECT_EQ(u8(pn->upperList()->get(1)), "000007  000000  New Private Group");
    EXPECT_EQ(spy->log, std::vector<std::string>{"ADDED PN 7"});
    // Move it up: the slot's order changes, no event, the file is changed.
    pl->setChanged(false);
    pn->moveUpButton()->doClick();
    EXPECT_EQ(ids(*mine), "7 6");
    EXPECT_TRUE(pl->isChanged());
    EXPECT_EQ(spy->log.size(), 1u);
    // Deleting the linked private group takes it out of the global group's refby.
    pn->upperList()->setSelectedIndex(1);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        pn->deleteButton()->doClick();
    }
    EXPECT_FALSE(pl->get(6));
    EXPECT_EQ(g5->refby->size(), 0);
    EXPECT_EQ(ids(*mine), "7");
}

TEST_F(GroupsTabTest, FormsApplyAndTheGlobalGroupBox) {
    pn->setCurrentPerson(p1.get());
    pn->upperList()->setSelectedIndex(0);
    pn->viewButton()->doClick();
    GroupForm* f = pn->privateForm();
    EXPECT_EQ(pn->cards()->getCurrentName().toUtf8(), "3");
    EXPECT_EQ(u8(f->titleLabel()->getText()), "PRIVATE GROUP 1 of 1");
    EXPECT_EQ(u8(f->globalId()->getText()), "5");
    EXPECT_EQ(u8(f->globalMore()->getText()), "View...");
    EXPECT_EQ(u8(f->globalLink()->getText()), "Unlink");
    // Notes typed, applied: one RECORD_CHANGED.
    h.focus(f->notesEditor()->getCI());
    h.type(u"sings bass");
    ASSERT_TRUE(f->applyButton()->isEnabled());
    EXPECT_TRUE(pn->changePending());
    f->applyButton()->doClick();
    EXPECT_EQ(u8(p6->notes->get(0)), "sings bass");
    EXPECT_EQ(spy->log, std::vector<std::string>{"CHANGED GroupForm 6"});
    // Where the box is scrolled is not an edit: the record keeps its remembered row.
    const int16_t remembered = p6->notesind;
    notesrows::farDown(*f->notesEditor());
    h.focus(f->notesEditor()->getCI());
    h.type(u"!");
    f->applyButton()->doClick();
    EXPECT_EQ(p6->notesind, remembered);
    f->resetButton()->doClick();
    // The global group opened on top, and back.
    f->globalMore()->doClick();
    EXPECT_EQ(pn->cards()->getCurrentName().toUtf8(), "2");
    EXPECT_EQ(u8(pn->globalForm()->titleLabel()->getText()), "GLOBAL GROUP - from Private Group 6");
    pn->globalForm()->returnButton()->doClick();
    EXPECT_EQ(pn->cards()->getCurrentName().toUtf8(), "3");
    // Unlink after message 138; then Add makes and links a new global group.
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Private and Global", "No");
        f->globalLink()->doClick();
    }
    EXPECT_EQ(p6->fwdiid, 5);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Private and Global", "Yes");
        f->globalLink()->doClick();
    }
    EXPECT_EQ(p6->fwdiid, 0);
    EXPECT_EQ(spy->log, std::vector<std::string>{"UNLINKED PN 6 5"});
    EXPECT_EQ(u8(f->globalMore()->getText()), "Add");
    EXPECT_EQ(u8(pn->upperList()->get(0)), "000006  000000  ");
    // The form's global name and purpose follow the link at once, as a fresh opening shows them.
    EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), "");
    EXPECT_EQ(u8(f->form()->entry(PI::shortdesc)->getText()), "");
    EXPECT_FALSE(f->applyButton()->isEnabled());
    f->globalMore()->doClick();
    EXPECT_EQ(p6->fwdiid, 7);
    EXPECT_EQ((std::vector<std::string>(spy->log.end() - 2, spy->log.end())),
              (std::vector<std::string>{"ADDED PN 7", "LINKED PN 6 7"}));
    EXPECT_EQ(u8(f->globalId()->getText()), "7");
    EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), "New Global Group");
    EXPECT_FALSE(f->applyButton()->isEnabled());
    EXPECT_EQ(u8(pn->upperList()->get(0)), "000006  000007  New Global Group");
    // Link... opens the stand-in link panel with the private group's path.
    f->globalLink()->setActionValue(IT::LINK);
    f->globalLink()->doClick();
    ASSERT_TRUE(pn->linkPanel());
    EXPECT_EQ(pn->linkPanel()->calls(), 1);
    EXPECT_EQ(pn->linkPanel()->lastKind(), 'P');
}

// Unlink, Add and a link made in the link panel (another source) fill the private form again also
// while it holds typed edits, which give way: its global name never shows a group it left.
TEST_F(GroupsTabTest, LinkAndUnlinkFillThePrivateFormAgainOverTypedEdits) {
    pn->setCurrentPerson(p1.get());
    pn->upperList()->setSelectedIndex(0);
    pn->viewButton()->doClick();
    GroupForm* f = pn->privateForm();
    ASSERT_EQ(u8(f->form()->entry(PI::name1)->getText()), "Choir");
    auto typeNotes = [&] {
        h.focus(f->notesEditor()->getCI());
        h.type(u"typed");
        ASSERT_TRUE(f->applyButton()->isEnabled());
    };
    auto expectFilled = [&](const std::string& name) {
        EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), name);
        EXPECT_FALSE(f->applyButton()->isEnabled());
        EXPECT_TRUE(f->returnButton()->isEnabled());
        EXPECT_EQ(u8(f->notesEditor()->getCI()->getChars(0)).find("typed"), std::string::npos);
    };
    typeNotes();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unlink Private and Global", "Yes");
        f->globalLink()->doClick();
    }
    ASSERT_EQ(p6->fwdiid, 0);
    expectFilled("");
    typeNotes();
    f->globalMore()->doClick();  // Add
    ASSERT_NE(p6->fwdiid, 0);
    expectFilled("New Global Group");
    // Unlinked and linked to the choir again elsewhere (as the link panel does it).
    typeNotes();
    RecordEdits other(*pl, nullptr);
    ASSERT_TRUE(other.unlink(*p6, RecordEdits::Place::forward(), *pl->get(p6->fwdiid)));
    expectFilled("");
    typeNotes();
    ASSERT_TRUE(other.link(*p6, RecordEdits::Place::forward(), *g5));
    expectFilled("Choir");
    EXPECT_EQ(u8(f->globalId()->getText()), "5");
    EXPECT_EQ(u8(f->globalMore()->getText()), "View...");
}

TEST_F(GroupsTabTest, AGlobalGroupThatIsGoneIsReplacedByAddOrUnlinkedWithoutAnEvent) {
    enum Way { ADD, UNLINK };
    for (Way way : {ADD, UNLINK}) {
        for (int twice = 0; twice < 2; ++twice) {
            SCOPED_TRACE(std::to_string(way) + " " + std::to_string(twice));
            p6->fwdiid = 99;  // names a global group no longer in the file
            pn->setCurrentPerson(p1.get());
            pn->upperList()->setSelectedIndex(0);
            pn->viewButton()->doClick();
            GroupForm* f = pn->privateForm();
            EXPECT_EQ(u8(f->globalMore()->getText()), "Add");
            EXPECT_EQ(u8(f->globalLink()->getText()), "Link...");
            spy->log.clear();
            pl->setChanged(false);
            p6->user->set(rec::STAMP, String("old"));
            if (way == ADD) {
                f->globalMore()->doClick();
                Ref<PA> g = pl->get(p6->fwdiid);
                ASSERT_TRUE(g && g->type == u'U') << "a new global group takes the gone one's place";
                EXPECT_EQ(ids(*g->refby), "6");
                EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED PN " + std::to_string(g->iid),
                                                              "LINKED PN 6 " + std::to_string(g->iid)}));
                EXPECT_EQ(u8(f->globalMore()->getText()), "View...");
                EXPECT_EQ(u8(f->globalLink()->getText()), "Unlink");
            } else {
                f->globalLink()->setActionValue(IT::UNLINK);
                f->globalLink()->doClick();
                EXPECT_EQ(p6->fwdiid, 0);
                EXPECT_TRUE(spy->log.empty()) << "no event for a record that is gone";
                EXPECT_TRUE(pl->isChanged());
                EXPECT_EQ(u8(f->globalId()->getText()), "0");
                EXPECT_EQ(u8(pn->upperList()->get(0)), "000006  000000  ");
            }
            EXPECT_NE(stamp(*p6), "old");
            f->returnButton()->doClick();
        }
    }
}

// Return with retid not 0: the private form is filled again from its group, so it
// shows what the global group's form applied (the user's road: Add in the box, View..., Name and
// Purpose typed, Apply, Return), each time the road is taken.
TEST_F(GroupsTabTest, ReturnFromItsGlobalGroupFillsThePrivateFormAgain) {
    pn->setCurrentPerson(p1.get());
    pn->addButton()->doClick();
    int priv = pn->upperList()->getSelectedId();
    ASSERT_GT(priv, 0);
    pn->viewButton()->doClick();
    GroupForm* f = pn->privateForm();
    ASSERT_EQ(f->recordId(), priv);
    std::string title = u8(f->titleLabel()->getText());
    ASSERT_EQ(u8(f->globalMore()->getText()), "Add");
    f->globalMore()->doClick();
    int gid = pl->get(priv)->fwdiid;
    ASSERT_GT(gid, 0);
    ASSERT_EQ(u8(f->globalMore()->getText()), "View...");
    GroupForm* g = pn->globalForm();
    auto retype = [&](PI::Field field, const std::u16string& text) {
        vexomir::CG* cg = g->form()->entry(field);
        h.focus(cg);
        cg->selectAll();
        h.type(text);
    };
    for (const char* name : {"Choir", "Orchestra"}) {
        SCOPED_TRACE(name);
        f->globalMore()->doClick();
        ASSERT_EQ(pn->cards()->getCurrentName().toUtf8(), "2");
        ASSERT_EQ(g->recordId(), gid);
        EXPECT_FALSE(g->arrows()->getFirst()->isVisible()) << "no arrows on a group opened from a private group";
        std::string n(name);
        retype(PI::name1, std::u16string(n.begin(), n.end()));
        std::string purpose = "to sing " + n;
        retype(PI::shortdesc, std::u16string(purpose.begin(), purpose.end()));
        ASSERT_TRUE(g->applyButton()->isEnabled());
        g->applyButton()->doClick();
        EXPECT_EQ(u8(pl->get(gid)->user->get(rec::globalgroup::user::NAME)), n);
        g->returnButton()->doClick();
        ASSERT_EQ(pn->cards()->getCurrentName().toUtf8(), "3");
        EXPECT_EQ(f->recordId(), priv);
        EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), n) << "the private form shows the global name";
        EXPECT_EQ(u8(f->form()->entry(PI::shortdesc)->getText()), purpose);
        EXPECT_EQ(u8(f->globalId()->getText()), std::to_string(gid));
        EXPECT_EQ(u8(f->titleLabel()->getText()), title);
        EXPECT_FALSE(f->applyButton()->isEnabled()) << "filling the form makes it pending never";
        EXPECT_TRUE(f->returnButton()->isEnabled());
        EXPECT_TRUE(g->arrows()->getFirst()->isVisible()) << "the global form's arrows show again";
        EXPECT_EQ(u8(pn->upperList()->get(pn->upperList()->indexStartsWith(priv))).substr(16), n);
    }
    // Typed edits of the private form give way too: it is filled again, so that it shows the
    // global group's name and purpose as they are now, also after its own Apply.
    h.focus(f->notesEditor()->getCI());
    h.type(u"typed");
    ASSERT_TRUE(f->applyButton()->isEnabled());
    f->globalMore()->doClick();
    retype(PI::name1, u"Band");
    g->applyButton()->doClick();
    g->returnButton()->doClick();
    ASSERT_EQ(pn->cards()->getCurrentName().toUtf8(), "3");
    EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), "Band");
    EXPECT_FALSE(f->applyButton()->isEnabled());
    EXPECT_TRUE(f->returnButton()->isEnabled());
    EXPECT_EQ(u8(f->notesEditor()->getCI()->getChars(0)).find("typed"), std::string::npos);
    EXPECT_EQ(u8(f->globalMore()->getText()), "View...");
    if (f->applyButton()->isEnabled()) f->applyButton()->doClick();
    EXPECT_EQ(u8(f->form()->entry(PI::name1)->getText()), "Band");
    // The whole file's view opens the global form with its arrows and list title.
    f->returnButton()->doClick();
    pn->setCurrentPerson(nullptr);
    pn->upperList()->setSelectedIndex(pn->upperList()->indexStartsWith(gid));
    pn->viewButton()->doClick();
    EXPECT_EQ(u8(g->titleLabel()->getText()).rfind("GLOBAL GROUP ", 0), 0u) << u8(g->titleLabel()->getText());
    EXPECT_EQ(u8(g->form()->entry(PI::name1)->getText()), "Band");
}

TEST_F(GroupsTabTest, LeavingAPendingFormAsksMessage110) {
    pn->upperList()->setSelectedIndex(0);
    pn->viewButton()->doClick();
    GroupForm* f = pn->globalForm();
    h.focus(f->notesEditor()->getCI());
    h.type(u"changed");
    harness::ScriptedBoxes boxes;
    boxes.expect("Unconfirmed Changes", "Cancel");
    f->actionSignalled(f->returnButton(), IT::RETURN);
    EXPECT_EQ(pn->cards()->getCurrentName().toUtf8(), "2");
    boxes.expect("Unconfirmed Changes", "Yes");
    f->actionSignalled(f->returnButton(), IT::RETURN);
    EXPECT_EQ(pn->cards()->getCurrentName().toUtf8(), "1");
    EXPECT_EQ(u8(g5->notes->get(0)), "changed");
}

}  // namespace

// tests/app/editors/evidence/P9_evidence_tab_test.cpp - the Evidence tab: its modes and gathering, the
// cross-reference marks, opening the editors, and the actions with their refusals and record events.
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "tests/app/editors/evidence/evidence_fixture.h"

using namespace evidencetest;

namespace {

class EvidenceTabTest : public EvidenceTest {
protected:
    void SetUp() override {
        EvidenceTest::SetUp();
        p9 = tab();
    }
    void click(P9::Button b) {
        p9->button(b)->doClick();
        h.idle();
    }
    void pick(PB* list, int id) {
        list->setSelectedIndex(list->indexStartsWith(id));
        h.idle();
    }
    Ref<P9> p9;
};

TEST_F(EvidenceTabTest, ModesAndGathering) {
    EXPECT_EQ(u8(p9->heading()->getText()), "GLOBAL EVIDENCE");
    EXPECT_EQ(u8(p9->evidenceList()->getTitle()), "Evidence  (Whole File)");
    EXPECT_EQ(u8(p9->archiveList()->getTitle()), "Archive  (Whole File)");
    EXPECT_EQ(u8(p9->pathLabel()->getText()), "Whole File / Global Evidence Selection");
    EXPECT_EQ(lines(p9->evidenceList()), (std::vector<std::string>{"000011  Census 1881", "000012  Parish register"}));
    EXPECT_EQ(lines(p9->archiveList()),
              (std::vector<std::string>{"000009  County Record Office", "000010  Parish Chest"}));
    EXPECT_TRUE(p9->button(P9::ADD1)->isEnabled());
    EXPECT_FALSE(p9->button(P9::ADD3)->isEnabled());

    // The person: its own evidence, its private address's and its couple's; not the evidence of
    // the parentage of its child.
    p9->setCurrentPerson(p1.get());
    EXPECT_EQ(u8(p9->heading()->getText()), "PRIVATE EVIDENCE");
    EXPECT_EQ(u8(p9->evidenceList()->getTitle()), "Evidence  (Current Person)");
    EXPECT_EQ(u8(p9->pathLabel()->getText()), "Person / Pr Evidence Selection");
    EXPECT_EQ(lines(p9->evidenceList()), (std::vector<std::string>{"000015  000012  Parish register",
                                                                   "000016  000011  Census 1881",
                                                                   "000017  000011  Census 1881"}));
    EXPECT_EQ(p9->archiveList()->dataSize(), 2);
    EXPECT_FALSE(p9->button(P9::ADD1)->isEnabled());
    // The couple: its own and its children's parentages'; the partners are not visited.
    p9->setCurrentPerson(c5.get());
    EXPECT_EQ(u8(p9->evidenceList()->getTitle()), "Evidence  (Current Couple)");
    EXPECT_EQ(lines(p9->evidenceList()), (std::vector<std::string>{"000017  000011  Census 1881",
                                                                   "000018  000012  Parish register"}));
    // Evidence on the person and on one of its records is listed once.
    RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).link(*adr8, RecordEdits::Place::evidence(), *q15);
    EXPECT_EQ(ids(*P9::getPersonEvidList(*pl, p1.get())), "15 16 17");
    // A cited record that is gone: "?" from the fill.
    g11->user->set(rec::globalevidence::user::DESCRIPTION, String("Census"));
    q16->fwdiid = 99;
    p9->setCurrentPerson(p1.get());
    EXPECT_EQ(lines(p9->evidenceList())[1], "000016  000099  ?");
    // A person without evidence: empty list, every archive.
    p9->setCurrentPerson(p2.get());
    EXPECT_EQ(p9->evidenceList()->dataSize(), 0);
    EXPECT_EQ(p9->archiveList()->dataSize(), 2);
    // Twice in a row: the same.
    p9->setCurrentPerson(c5.get());
    p9->setCurrentPerson(c5.get());
    EXPECT_EQ(p9->evidenceList()->dataSize(), 2);
    // No file: nothing listed, nothing to act on.
    p9->setFile(nullptr);
    EXPECT_EQ(p9->evidenceList()->dataSize(), 0);
    EXPECT_EQ(p9->archiveList()->dataSize(), 0);
    p9->actionSignalled(p9->button(P9::ADD1), IT::ADD);
    EXPECT_FALSE(pl->get(19));
}

/// A list's lines with their marks, its title, sort fields, count, selection and active line.
std::string describe(PB& l) {
    std::string out;
    for (int i = 0; i < l.dataSize(); i++)
        out += u8(l.get(i)) + " " + std::to_string(l.getCD()->getIndex1ValueAt(i)) +
               std::to_string(l.getCD()->getIndex2ValueAt(i)) + "\n";
    return out + u8(l.getTitle()) + " sort " + std::to_string(l.getSortA()) + " " + u8(l.getSortTitle()) +
           " count " + std::to_string(l.getRO() ? l.getRO()->getCount() : -1) + " selected " +
           std::to_string(l.getSelectedIndex()) + " active " + std::to_string(l.getCD()->getActiveIndex());
}

// The whole file asked for again while the tab shows it (the navigator's attach after setFile)
// makes its lists again only after a change: each list stands as a fresh fill leaves it, the
// highlights included.
TEST_F(EvidenceTabTest, WholeFileListsFilledAgainOnlyAfterAChange) {
    g12->hilite = 1;
    a9->hilite = 1;
    p9->setFile(pl.get());
    auto same = [&](const char* what) {
        PB evidence(nullptr, true, true), archives(nullptr, true, true);
        evidence.setGlobalEvidList(pl.get());
        archives.setArcList(pl.get());
        evidence.setTitle(p9->evidenceList()->getTitle());
        archives.setTitle(p9->archiveList()->getTitle());
        EXPECT_EQ(describe(*p9->evidenceList()), describe(evidence)) << what;
        EXPECT_EQ(describe(*p9->archiveList()), describe(archives)) << what;
        EXPECT_NE(describe(evidence).find("Parish register 01"), std::string::npos) << "a highlight";
    };
    const char16_t* before = p9->evidenceList()->getCD()->get(0).data();
    p9->setCurrentPerson(nullptr);
    EXPECT_EQ(p9->evidenceList()->getCD()->get(0).data(), before) << "nothing changed: not made again";
    same("nothing changed");

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"another window's change",
         [&] {
             g11->user->set(rec::globalevidence::user::DESCRIPTION, String("Census 1891"));
             RecordEdits(*pl, nullptr).change(*g11);
         }},
        {"another window's add", [&] { RecordEdits(*pl, nullptr).add(u'V'); }},
        {"the tab's own add", [&] { click(P9::ADD2); }},
        {"a sort", [&] { p9->evidenceList()->sortBy(0, true); }},
        {"rows selected and marked", [&] {
             P9::xref() = true;
             pick(p9->archiveList(), 9);
             pick(p9->evidenceList(), 12);
         }},
    };
    for (const auto& [what, change] : cases) {
        change();
        p9->setCurrentPerson(nullptr);
        same(what);
    }
    P9::xref() = false;
    p9->setCurrentPerson(p1.get());
    p9->setCurrentPerson(nullptr);
    same("after a person's view");
}

// The tab attached a run of rows at a time stands as setFile leaves it: the same lines, marks,
// sort fields, counts, titles and buttons; each list filled in runs is the one-pass list.
TEST_F(EvidenceTabTest, AttachedInRunsAsAtOnce) {
    {
        RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
        for (int i = 0; i < 6000; i++) {
            Ref<PA> g = global(e, ("Register " + std::to_string(i)).c_str());
            if (i % 7 == 0) g->hilite = 1;
            if (i % 3 == 0) archive(e, ("Office " + std::to_string(i)).c_str(), 1)->hilite = i % 2 ? 1 : 0;
        }
    }
    auto describeTab = [](P9& t) {
        std::string out = describe(*t.evidenceList()) + "\n" + describe(*t.archiveList()) + "\n" +
                          u8(t.heading()->getText()) + " | " + u8(t.pathLabel()->getText()) + " | buttons ";
        for (int b = 0; b < P9::BUTTONS; b++) out += std::to_string(t.button(P9::Button(b))->isEnabled());
        return out;
    };
    p9->setFile(pl.get());
    const std::string atOnce = describeTab(*p9);
    ASSERT_EQ(p9->evidenceList()->dataSize(), 6002);
    ASSERT_EQ(p9->archiveList()->dataSize(), 2002);

    using Fill = bool (PB::*)(GlobalListFill&, std::chrono::steady_clock::time_point);
    using Once = void (PB::*)(PL*);
    const std::tuple<const char*, Once, Fill> lists[] = {
        {"evidence", &PB::setGlobalEvidList, &PB::fillGlobalEvidList},
        {"archives", &PB::setArcList, &PB::fillArcList},
    };
    for (const auto& [what, once, fill] : lists) {
        PB one(nullptr, true, true), runs(nullptr, true, true);
        (one.*once)(pl.get());
        GlobalListFill f;
        f.store = pl.get();
        int calls = 1;
        while (!(runs.*fill)(f, std::chrono::steady_clock::now())) calls++;
        EXPECT_GE(calls, 3) << what << ": a run of rows a call";
        EXPECT_EQ(describe(runs), describe(one)) << what;
    }

    auto other = make<P9>(false);
    h.place(other, 0, 0, 1000, 640);
    // An attach left half done and the file taken away: nothing listed; then a whole attach.
    EXPECT_FALSE(other->attachFile(pl.get(), std::chrono::steady_clock::now()));
    other->setFile(nullptr);
    EXPECT_EQ(other->evidenceList()->dataSize(), 0);
    EXPECT_EQ(other->archiveList()->dataSize(), 0);
    int calls = 1;
    while (!other->attachFile(pl.get(), std::chrono::steady_clock::now())) calls++;
    EXPECT_GE(calls, 3);
    EXPECT_EQ(describeTab(*other), atOnce);
    const char16_t* made = other->evidenceList()->getCD()->get(0).data();
    other->setCurrentPerson(nullptr);
    EXPECT_EQ(other->evidenceList()->getCD()->get(0).data(), made) << "the navigator's whole-file view costs nothing";
    EXPECT_EQ(describeTab(*other), atOnce);
    other->setFile(nullptr);
}

TEST_F(EvidenceTabTest, CreateAndFileWithTheRefusals) {
    click(P9::ADD1);
    EXPECT_EQ(spy->log, std::vector<std::string>{"ADDED P9 19"});
    EXPECT_EQ(p9->evidenceList()->getSelectedId(), 19);
    Ref<PA> g19 = pl->get(19);
    EXPECT_EQ(u8(g19->user->get(rec::globalevidence::user::DESCRIPTION)), "New Evidence");
    EXPECT_TRUE(g19->peekInt(vs::TEMPLATE_TYPE));
    EXPECT_EQ(stamp(*g19).size(), 14u);
    click(P9::ADD2);
    EXPECT_EQ(u8(pl->get(20)->user->get(rec::archive::user::NAME)), "New Archive");
    spy->log.clear();

    // Link without an archive line: 101. Then link 19 to the exclusive archive 10 holding 12: 105.
    p9->archiveList()->clearSelection();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link/Unlink", "OK");
        click(P9::LINK);
        EXPECT_EQ(boxes.pending(), 0);
    }
    pick(p9->archiveList(), 10);
    pick(p9->evidenceList(), 19);
    EXPECT_TRUE(p9->button(P9::LINK)->isEnabled());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Evidence Link", "OK");
        click(P9::LINK);
    }
    EXPECT_EQ(g19->fwdiid, 0);
    // Link to archive 9: filed, Unlink enabled.
    pick(p9->archiveList(), 9);
    click(P9::LINK);
    EXPECT_EQ(g19->fwdiid, 9);
    EXPECT_EQ(ids(*a9->refby), "19");
    EXPECT_TRUE(p9->button(P9::UNLINK)->isEnabled());
    EXPECT_FALSE(p9->button(P9::LINK)->isEnabled());
    // Linking again, to the new archive: 131 (Move is the way).
    pick(p9->archiveList(), 20);
    EXPECT_TRUE(p9->button(P9::MOV3)->isEnabled());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Evidence/Archive Link", "OK");
        click(P9::LINK);
    }
    // Move: UNLINKED from the old archive before LINKED to the new.
    click(P9::MOV3);
    EXPECT_EQ(g19->fwdiid, 20);
    EXPECT_EQ(a9->refby->size(), 0);
    EXPECT_EQ(ids(*pl->get(20)->refby), "19");
    EXPECT_EQ(spy->log, (std::vector<std::string>{"LINKED P9 19 9", "UNLINKED P9 19 9", "LINKED P9 19 20"}));
    spy->log.clear();
    // Unlink: No keeps it; Yes unlinks.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Evidence Unlink", "No");
        click(P9::UNLINK);
    }
    EXPECT_EQ(g19->fwdiid, 20);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Evidence Unlink", "Yes");
        click(P9::UNLINK);
    }
    EXPECT_EQ(g19->fwdiid, 0);
    EXPECT_EQ(spy->log, std::vector<std::string>{"UNLINKED P9 19 20"});
    // Unlink of an unfiled record: 132, nothing asked.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Evidence/Archive Unlink", "OK");
        click(P9::UNLINK);
        EXPECT_EQ(boxes.pending(), 0);
    }
    // "6 Evidence in Sel Arc" on the exclusive archive: 105, a new unfiled record stays.
    pick(p9->archiveList(), 10);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Evidence Link", "OK");
        click(P9::ADD3);
    }
    ASSERT_TRUE(pl->get(21));
    EXPECT_EQ(pl->get(21)->fwdiid, 0);
    EXPECT_GE(p9->evidenceList()->indexStartsWith(21), 0);
    // Moving an unfiled record files it with LINKED alone.
    spy->log.clear();
    pick(p9->evidenceList(), 21);
    pick(p9->archiveList(), 9);
    click(P9::MOV3);
    EXPECT_EQ(spy->log, std::vector<std::string>{"LINKED P9 21 9"});
}

TEST_F(EvidenceTabTest, DeletionsAndTheirRefusals) {
    // Cited evidence: 113 before any question.
    pick(p9->evidenceList(), 12);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Delete Item", "OK");
        click(P9::DEL1);
        EXPECT_EQ(boxes.pending(), 0);
    }
    // Evidence with sub-evidence: 133.
    RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> g19 = global(fast, "Loose sheet");
    fast.link(*g19, RecordEdits::Place::forward(), *a9);
    g19->getObjIds(vs::GROUPED)->add(11);
    p9->setCurrentPerson(nullptr);
    pick(p9->evidenceList(), 19);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Delete Global Group", "OK");
        click(P9::DEL1);
    }
    g19->getObjIds(vs::GROUPED)->removeAll();
    // No keeps it; Yes unlinks from its archive, then deletes it.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "No");
        click(P9::DEL1);
    }
    EXPECT_TRUE(pl->get(19));
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        click(P9::DEL1);
    }
    EXPECT_FALSE(pl->get(19));
    EXPECT_EQ(a9->refby->size(), 0);
    EXPECT_EQ(spy->log, (std::vector<std::string>{"UNLINKED P9 19 9", "DELETED P9 19"}));
    EXPECT_LT(p9->evidenceList()->indexStartsWith(19), 0);
    EXPECT_FALSE(p9->button(P9::DEL1)->isEnabled());
    // An archive in use: 115; with sub-archives: 133; a sub-archive leaves its parent's list.
    pick(p9->archiveList(), 10);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Archive Deletion", "OK");
        click(P9::DEL2);
    }
    a9->getObjIds(rec::archive::slot::HELD)->add(10);
    pick(p9->archiveList(), 9);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Delete Global Group", "OK");
        click(P9::DEL2);
    }
    Ref<PA> a20 = archive(fast, "Attic box", 1);
    a20->setObjInt(rec::archive::slot::PARENT_ARCHIVE, 9);
    a9->getObjIds(rec::archive::slot::HELD)->removeAll();
    a9->getObjIds(rec::archive::slot::HELD)->add(a20->iid);
    p9->setCurrentPerson(nullptr);
    pick(p9->archiveList(), a20->iid);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        click(P9::DEL2);
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_FALSE(pl->get(a20->iid));
    EXPECT_EQ(a9->peekIds(rec::archive::slot::HELD)->size(), 0);
    // In person mode Add, Delete, Move, Link and Unlink change nothing.
    p9->setCurrentPerson(p1.get());
    spy->log.clear();
    int before = pl->size();
    pick(p9->evidenceList(), 15);
    for (P9::Button b : {P9::ADD1, P9::ADD2, P9::ADD3, P9::DEL1, P9::DEL2, P9::MOV3, P9::LINK, P9::UNLINK})
        p9->actionSignalled(p9->button(b), b == P9::DEL1 || b == P9::DEL2 ? IT::DELETE
                                           : b == P9::MOV3                 ? IT::MOVE
                                           : b == P9::LINK                 ? IT::LINK
                                           : b == P9::UNLINK               ? IT::UNLINK
                                                                           : IT::ADD);
    EXPECT_EQ(pl->size(), before);
    EXPECT_TRUE(spy->log.empty());
    // An unknown action code: one run-log line.
    testing::internal::CaptureStdout();
    p9->actionSignalled(p9.get(), 999);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Panel P9 unrecognised Action Value: 999\n");
}

TEST_F(EvidenceTabTest, CrossReferenceMarksAndRecordEvents) {
    CT* box = p9->xrefBox();
    auto toggle = [&](bool on) {
        box->setSelected(on);
        p9->actionSignalled(box, on ? IT::TOGGLE_SELECTED : IT::TOGGLE_DESELECTED);
    };
    toggle(true);
    ASSERT_TRUE(P9::xref());
    pick(p9->archiveList(), 10);
    CD* ev = p9->evidenceList()->getCD();
    CD* arc = p9->archiveList()->getCD();
    EXPECT_EQ(ev->getIndex1ValueAt(p9->evidenceList()->indexStartsWith(12)), 1);
    EXPECT_EQ(ev->getIndex1ValueAt(p9->evidenceList()->indexStartsWith(11)), 0);
    pick(p9->evidenceList(), 11);  // unfiled: no archive marked
    EXPECT_EQ(arc->getIndex1ValueAt(p9->archiveList()->indexStartsWith(10)), 0);
    pick(p9->evidenceList(), 12);
    EXPECT_EQ(arc->getIndex1ValueAt(p9->archiveList()->indexStartsWith(10)), 1);
    // Person mode: the private records citing evidence filed in the archive.
    p9->setCurrentPerson(p1.get());
    pick(p9->archiveList(), 10);
    EXPECT_EQ(ev->getIndex1ValueAt(p9->evidenceList()->indexStartsWith(15)), 1);
    EXPECT_EQ(ev->getIndex1ValueAt(p9->evidenceList()->indexStartsWith(16)), 0);
    toggle(false);
    EXPECT_FALSE(P9::xref());
    EXPECT_EQ(ev->getIndex1ValueAt(p9->evidenceList()->indexStartsWith(15)), 0);

    // Events from others: a new private record anywhere joins the list; a changed global
    // title shows in the lines citing it; a deleted one leaves.
    RecordEdits other(*pl, spy.get());
    Ref<PA> q = other.create(u'Q');
    other.added(*q);
    EXPECT_GE(p9->evidenceList()->indexStartsWith(q->iid), 0);
    g12->user->set(rec::globalevidence::user::DESCRIPTION, String("Register of baptisms"));
    other.change(*g12);
    EXPECT_EQ(lines(p9->evidenceList())[0], "000015  000012  Register of baptisms");
    other.remove(q->iid);
    EXPECT_LT(p9->evidenceList()->indexStartsWith(q->iid), 0);
    // Its own events change nothing in the tab.
    RecordEdits own(*pl, p9.get());
    Ref<PA> q2 = own.add(u'Q');
    EXPECT_LT(p9->evidenceList()->indexStartsWith(q2->iid), 0);
}

TEST_F(EvidenceTabTest, HostileRecords) {
    // A 10,000-character title, evidence grouped under itself, filed in an archive that is gone,
    // a computer file named outside MEDIA.
    RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> g = global(fast, "");
    g->user->set(rec::globalevidence::user::DESCRIPTION, String(std::string(10000, 'x')));
    g->getObjIds(vs::GROUPED)->add(g->iid);
    g->fwdiid = 99;
    Ref<PA> f = file(fast, "../outside.png", "Escaping name");
    fast.link(*g, RecordEdits::Place::ids(vs::FILES), *f);
    p9->setCurrentPerson(nullptr);
    int row = p9->evidenceList()->indexStartsWith(g->iid);
    ASSERT_GE(row, 0);
    EXPECT_GE(p9->evidenceList()->get(row).length(), 10000) << "the description whole";
    p9->evidenceList()->setSelectedIndex(row);
    for (int round = 0; round < 2; round++) {
        p9->button(P9::SEL1)->doClick();
        P8* p8 = p9->globalEditor();
        ASSERT_EQ(p8->recordId(), g->iid);
        EXPECT_EQ(p8->fileSelection(), -1);  // not a picture inside MEDIA: nothing shown
        EXPECT_EQ(u8(p8->previewLabel()->getText()), "n/a");
        p8->returnButton()->doClick();
    }
    // Unlink of a filing whose archive is gone clears it; deleting it is refused (sub-evidence).
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Evidence Unlink", "Yes");
        spy->log.clear();
        pl->setChanged(false);
        click(P9::UNLINK);
    }
    EXPECT_EQ(g->fwdiid, 0);
    EXPECT_TRUE(spy->log.empty()) << "no event for an archive that is gone";
    EXPECT_TRUE(pl->isChanged());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Delete Global Group", "OK");
        click(P9::DEL1);
    }
    EXPECT_TRUE(pl->get(g->iid));
}

// Evidence filed in an archive that is gone: Move files it in the chosen archive, told only by
// that link; Delete deletes it, told only by its deletion.
TEST_F(EvidenceTabTest, FilingsInAGoneArchive) {
    RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> g = global(fast, "Moved sheet");
    g->fwdiid = 99;
    int gid = g->iid;
    p9->setCurrentPerson(nullptr);
    pick(p9->evidenceList(), gid);
    pick(p9->archiveList(), 9);
    spy->log.clear();
    pl->setChanged(false);
    click(P9::MOV3);
    EXPECT_EQ(g->fwdiid, 9);
    EXPECT_EQ(ids(*a9->refby), std::to_string(gid));
    EXPECT_EQ(spy->log, (std::vector<std::string>{"LINKED P9 " + std::to_string(gid) + " 9"}));
    EXPECT_TRUE(pl->isChanged());

    Ref<PA> h = global(fast, "Lost sheet");
    h->fwdiid = 98;
    int hid = h->iid;
    p9->setCurrentPerson(nullptr);
    pick(p9->evidenceList(), hid);
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Deletion", "Yes");
        click(P9::DEL1);
    }
    EXPECT_FALSE(pl->get(hid));
    EXPECT_EQ(spy->log, (std::vector<std::string>{"DELETED P9 " + std::to_string(hid)}));
}

TEST_F(EvidenceTabTest, OpensTheEditorsAndComesBackOnANewRecord) {
    // A double click on a global line opens P8 on the list.
    PB* list = p9->evidenceList();
    pick(list, 12);
    list->setSelectedIndex(1);
    p9->button(P9::SEL1)->doClick();
    h.idle();
    ASSERT_TRUE(p9->globalEditor());
    EXPECT_EQ(p9->cards()->getVisibleObject(), p9->globalEditor());
    EXPECT_EQ(u8(p9->globalEditor()->titleLabel()->getText()), "GLOBAL EVIDENCE 2 of 2");
    EXPECT_EQ(u8(p9->globalEditor()->pathLabel()->getText()),
              "Whole File / Global Evidence Selection / Global Evidence");
    EXPECT_EQ(p9->globalEditor()->tabs()->getSelectedIndex(), 0);
    p9->globalEditor()->returnButton()->doClick();
    EXPECT_EQ(u8(p9->cards()->getCurrentName()), "1");
    // The archive editor, with the address panel's header.
    pick(p9->archiveList(), 9);
    p9->button(P9::SEL2)->doClick();
    h.idle();
    PG* pg = p9->archiveEditor();
    ASSERT_TRUE(pg);
    EXPECT_EQ(u8(pg->titleLabel()->getText()), "ARCHIVE 1 of 2");
    EXPECT_EQ(pg->address()->lastRecordId(), 9);
    // A new current record returns to the lists at once.
    p9->setCurrentPerson(p1.get());
    EXPECT_EQ(u8(p9->cards()->getCurrentName()), "1");
    EXPECT_EQ(p9->cards()->stackSize(), 0);
    // Person mode opens P0 with the person as owner.
    pick(p9->evidenceList(), 16);
    p9->button(P9::SEL1)->doClick();
    h.idle();
    ASSERT_TRUE(p9->privateEditor());
    EXPECT_EQ(p9->privateEditor()->recordId(), 16);
    EXPECT_EQ(p9->privateEditor()->ownerId(), 1);
    EXPECT_EQ(u8(p9->privateEditor()->titleLabel()->getText()), "PRIVATE EVIDENCE 2 of 3");
    // The task list of the archive.
    p9->setCurrentPerson(nullptr);
    pick(p9->archiveList(), 10);
    p9->button(P9::SELTA)->doClick();
    h.idle();
    EXPECT_TRUE(p9->taskPanel());
    EXPECT_FALSE(p9->changePending());
}

}  // namespace

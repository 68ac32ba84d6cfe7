// tests/app/frame/main_road_apply_edits_test.cpp - an Apply stores what was typed and nothing else.
// bourbon.ged in the running program, at the default font step and the largest: each editor's notes
// box (a notes record's, an archive's, a global address's, a source's notes and assessment, a global
// event's, a private evidence's notes and relevance, a person's, a couple's, a private event's and a
// private address's) given a line at its end and applied; the store compared before and after shows
// only the edited lists and the record's stamp. The picture evidence of a source, its notes and
// assessment edited, is still written as that source's picture block by the GEDCOM export, no
// citation has an empty DATA line, every record keeps its number, and the export loaded again gives
// the typed lines, the assessment and the relevance back into their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/global_editor.h"
#include "app/editors/evidence/PG_archive_editor.h"
#include "app/editors/two_list_tab.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/P6_naming_tab.h"
#include "app/model/record_slots.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/CH_tab_panel.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

using Lines = std::vector<std::string>;

constexpr int kNotes = -1;  // the record's notes, not a slot of lines
namespace ve = rec::globalevidence::slot;
namespace qe = rec::privateevidence::slot;

/// bourbon.ged's picture evidence of source 464 ("Acte de Baptême de Louis XIV"): notes, two
/// computer files, no document details.
constexpr const char* kPictureEvidence = "Acte de Baptême de Louis XIV";

/// Every record in its native lines, by id.
std::map<int, Lines> recordsByID(PL& pl) {
    std::map<int, Lines> out;
    IntArray ids = pl.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); ++i) out[ids[i]] = stirpola::testing::writeRecord(*pl.get(ids[i]));
    return out;
}

/// The record as it was (its native lines `before`) given the lists `slots` and the stamp of
/// `now`: what an Apply that changed those lists alone leaves.
Lines withListsOf(const Lines& before, const PA& now, const std::vector<int>& slots) {
    Ref<PA> r = stirpola::testing::readRecord(before);
    for (int slot : slots) {
        if (slot == kNotes) {
            r->editNotes().removeAll();
            if (const BP* n = now.notes.ifHeld()) r->editNotes().append(*n);
        } else if (const BP* l = now.linesIn(slot)) {
            r->setObj(slot, l->clone());
        }
    }
    r->user->set(rec::STAMP, now.user->get(rec::STAMP));
    return stirpola::testing::writeRecord(*r);
}

/// The id of the global evidence whose description reads `description`; 0 for none.
int evidenceNamed(PL& pl, const std::string& description) {
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
    for (int i = 0; i < ids.length(); ++i)
        if (text(pl.get(ids[i])->user->get(rec::globalevidence::user::DESCRIPTION)) == description) return ids[i];
    return 0;
}

/// Each DATA line of a GEDCOM file with no line below it, with its number.
Lines emptyDataLines(const Lines& file) {
    Lines out;
    for (size_t i = 0; i < file.size(); ++i) {
        const std::string& l = file[i];
        size_t blank = l.find(' ');
        if (blank == std::string::npos || l.substr(blank) != " DATA") continue;
        int level = std::stoi(l.substr(0, blank));
        bool below = i + 1 < file.size() && !file[i + 1].empty() && std::stoi(file[i + 1]) == level + 1;
        if (!below) out.push_back(std::to_string(i + 1) + ": " + l);
    }
    return out;
}

/// The level-0 lines of a GEDCOM file: each record's tag with its number.
Lines recordHeads(const Lines& file) {
    Lines out;
    for (const std::string& l : file)
        if (l.rfind("0 ", 0) == 0) out.push_back(l);
    return out;
}

/// One notes box of an editor: where it is shown and which lists its Apply may change.
struct Box {
    const char* name;
    std::vector<int> lists;  // what the edit changes: kNotes and/or slots of lines
};

class MainRoadApplyEdits : public MainRoadTest {
protected:
    harness::ScriptedBoxes* boxes_ = nullptr;  // the test's boxes
    /// The lines of the edited evidence records as applied, by box.
    std::map<std::string, Lines> applied_;
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"});
    }

    /// A line typed at the end of the box: a click on its first row, Ctrl+End, Return, the text.
    void typeAtTheEnd(ED& ed, const std::u16string& line) {
        CI* ci = ed.getCI();
        ASSERT_TRUE(ci->isShowing());
        click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
        ASSERT_TRUE(ci->hasFocus());
        key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        key(KeyEvent::VK_ENTER, 0, u'\n');
        typeText(line);
    }

    /// The global evidence `id` opened from the Evidence tab on its Notes tab.
    P8* openEvidence(PD* pd, int id) {
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        if (!p9) return nullptr;
        openShown(p9->evidenceList(), id);
        P8* p8 = p9->globalEditor();
        if (!p8 || p8->recordId() != id) return nullptr;
        p8->tabs()->requestTabChange(4);
        p8->tabs()->repaintBorder();
        settle();
        return p8;
    }
    void leaveEvidence(PD* pd) {
        P8* p8 = dynamic_cast<P9*>(pd->page(NavTab::Evidence))->globalEditor();
        p8->tabs()->requestTabChange(0);
        settle();
        clickCentre(p8->returnButton());
    }

    /// The first global event with evidence, opened from the Events tab; its id in `event`.
    GlobalEditor* openEvent(PD* pd, int& event) {
        PL& pl = *pd->getFile();
        ctrlKey(u'E');
        auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
        if (!pq) return nullptr;
        event = 0;
        IntArray events = pl.indexKeysToSortedIntArray(PC::GLOBALEVENT);
        for (int i = 0; i < events.length() && !event; ++i)
            if (pl.get(events[i])->evidid->size() > 0) event = events[i];
        if (!event) return nullptr;
        openShown(pq->leftList(), event);
        auto* p3 = dynamic_cast<GlobalEditor*>(pq->globalEditor());
        return p3 && p3->recordId() == event ? p3 : nullptr;
    }

    /// Each box's edit applied and checked: the record `id` differs from before by `box.lists`
    /// and its stamp alone, every other record is as it was.
    void applyAndCompare(PL& pl, const Box& box, int id, const std::map<int, Lines>& before, CP* apply) {
        SCOPED_TRACE(box.name);
        ASSERT_TRUE(apply->isEnabled()) << "the edit waits for Apply";
        clickCentre(apply);
        EXPECT_FALSE(apply->isEnabled()) << "applied";
        std::map<int, Lines> after = recordsByID(pl);
        EXPECT_EQ(after.size(), before.size()) << "no record made or deleted";
        for (const auto& [rid, was] : before) {
            if (rid == id) continue;
            EXPECT_EQ(firstDifference(after[rid], was), "") << "record " << rid;
        }
        Ref<PA> r = pl.get(id);
        ASSERT_TRUE(r);
        EXPECT_EQ(firstDifference(after[id], withListsOf(before.at(id), *r, box.lists)), "")
            << "record " << id << ": only the edited lists and the stamp change";
    }

    /// The first notes box of an editor given `line` and applied, checked as applyAndCompare does.
    void editNotesOf(PL& pl, RecordEditor* ed, const char* name, int id, const std::u16string& line,
                     bool confirms = false) {
        ASSERT_TRUE(ed && ed->isShowing()) << name;
        ASSERT_EQ(ed->recordId(), id) << name;
        std::vector<ED*> eds;
        notesEditors(ed, eds);
        ASSERT_FALSE(eds.empty()) << name;
        std::map<int, Lines> before = recordsByID(pl);
        typeAtTheEnd(*eds.front(), line);
        // A record others share asks first.
        if (confirms) boxes_->expect("Confirm changes to Global Object", "Yes");
        applyAndCompare(pl, {name, {kNotes}}, id, before, ed->applyButton());
        clickCentre(ed->returnButton());
    }

    /// The persons that records of a kind name first among their referrers, in the records' order.
    static std::vector<int> ownersOf(PL& pl, char16_t kind) {
        std::vector<int> out;
        IntArray ids = pl.indexKeysToSortedIntArray(kind);
        for (int i = 0; i < ids.length(); ++i) {
            Ref<PA> r = pl.get(ids[i]);
            if (r->refby->size() == 0) continue;
            Ref<PA> owner = pl.get(r->refby->get(0));
            if (owner && owner->type == PC::PERSON && std::find(out.begin(), out.end(), owner->iid) == out.end())
                out.push_back(owner->iid);
        }
        return out;
    }

    /// Every editor's notes box given a line and applied, at the font step `step`.
    void editEveryBox(PD* pd, int step) {
        PL& pl = *pd->getFile();
        const std::u16string line = u"Vérifié " + String::valueOf(static_cast<int32_t>(step)).str();

        // The Notes, Evidence and Events tabs list the whole file while no person or couple is
        // current: their boxes come first. A notes record:
        {
            IntArray notes = pl.indexKeysToSortedIntArray(PC::NOTESRECORD);
            ASSERT_GT(notes.length(), 0);
            ctrlKey(u'N');
            auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
            auto* rm = page ? dynamic_cast<RM*>(page->panel()) : nullptr;
            ASSERT_TRUE(rm);
            openShown(rm->list(), notes[0]);
            ASSERT_EQ(rm->card()->recordId(), notes[0]);
            std::map<int, Lines> before = recordsByID(pl);
            typeAtTheEnd(*rm->card()->notesEditor(), line);
            applyAndCompare(pl, {"notes record", {kNotes}}, notes[0], before, rm->card()->applyButton());
            clickCentre(rm->card()->returnButton());
        }

        // An archive from the Evidence tab, a global address from the Addresses tab.
        {
            const int archive = pl.indexKeysToSortedIntArray(PC::ARCHIVE)[0];
            ctrlKey(u'V');
            auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
            ASSERT_TRUE(p9);
            openShown(p9->archiveList(), archive);
            editNotesOf(pl, p9->archiveEditor(), "archive", archive, line);
        }
        {
            const int address = pl.indexKeysToSortedIntArray(PC::GLOBALADDRESS)[0];
            ctrlKey(u'A');
            auto* p7 = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
            ASSERT_TRUE(p7);
            openShown(p7->leftList(), address);
            editNotesOf(pl, p7->globalEditor(), "global address", address, line, true);
        }

        // A source's picture evidence: its notes and its assessment, one Apply.
        {
            const int id = evidenceNamed(pl, kPictureEvidence);
            ASSERT_GT(id, 0);
            std::map<int, Lines> before = recordsByID(pl);
            P8* p8 = openEvidence(pd, id);
            ASSERT_TRUE(p8);
            typeAtTheEnd(*p8->notesEditor(), line);
            typeAtTheEnd(*p8->assessmentEditor(), u"Acte original, lisible");
            applyAndCompare(pl, {"picture evidence", {kNotes, ve::ASSESSMENT}}, id, before, p8->applyButton());
            // A second edit of the same record, applied: again the notes alone.
            before = recordsByID(pl);
            typeAtTheEnd(*p8->notesEditor(), line + u" bis");
            applyAndCompare(pl, {"picture evidence again", {kNotes}}, id, before, p8->applyButton());
            applied_["picture notes"] = noteLines(*pl.get(id));
            applied_["assessment"] = listLines(pl.get(id)->linesIn(ve::ASSESSMENT));
            EXPECT_EQ(applied_["assessment"], Lines({"", "Acte original, lisible"})) << "Return, then the line";
            leaveEvidence(pd);
        }

        // A global event's notes, then the private evidence of its first citation: notes and
        // relevance.
        {
            int event = 0;
            GlobalEditor* p3 = openEvent(pd, event);
            ASSERT_TRUE(p3);
            std::vector<ED*> eds;
            notesEditors(p3, eds);
            ASSERT_FALSE(eds.empty());
            std::map<int, Lines> before = recordsByID(pl);
            typeAtTheEnd(*eds.front(), line);
            applyAndCompare(pl, {"global event", {kNotes}}, event, before, p3->applyButton());

            R1* r1 = p3->evidencePanel();
            ASSERT_GT(r1->list()->dataSize(), 0);
            const int q = r1->list()->getId(0);
            chooseLine(r1->list(), 0);
            clickCentre(r1->viewButton());
            auto* p0 = dynamic_cast<P0*>(r1->evidenceEditor());
            ASSERT_TRUE(p0 && p0->recordId() == q);
            before = recordsByID(pl);
            typeAtTheEnd(*p0->notesEditor(), line);
            typeAtTheEnd(*p0->relevanceEditor(), u"Acte de la paroisse");
            applyAndCompare(pl, {"private evidence", {kNotes, qe::RELEVANCE}}, q, before, p0->applyButton());
            applied_["citation notes"] = noteLines(*pl.get(q));
            applied_["relevance"] = listLines(pl.get(q)->linesIn(qe::RELEVANCE));
            clickCentre(p0->returnButton());
            clickCentre(p3->returnButton());
        }

        // A person's Summary, then a couple.
        {
            const int person = pl.indexKeysToSortedIntArray(PC::PERSON)[0];
            ctrlKey(u'S');
            openShown(pd->getPeopleList(), person);
            ctrlKey(u'P');
            auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
            ASSERT_TRUE(p1 && p1->currentId() == person);
            tabKey(1);
            std::map<int, Lines> before = recordsByID(pl);
            typeAtTheEnd(*p1->notesEditor(), line);
            applyAndCompare(pl, {"person", {kNotes}}, person, before, p1->applyButton());

            // The person's first forename on the Naming tab, and an occupation of the first person
            // who has one on the Occupation tab: their name cards.
            tabKey(7);
            P6* naming = p1->naming();
            ASSERT_GT(naming->list(0)->dataSize(), 0);
            const int forename = naming->list(0)->getId(0);
            openLine(naming->list(0), 0);
            editNotesOf(pl, naming->card(0), "forename", forename, line);
            tabKey(1);
            std::vector<int> workers = ownersOf(pl, PC::OCCUPATION);
            ASSERT_FALSE(workers.empty());
            ctrlKey(u'S');
            openShown(pd->getPeopleList(), workers.front());
            ctrlKey(u'P');
            ASSERT_EQ(p1->currentId(), workers.front());
            tabKey(9);
            P6* work = p1->occupation();
            int k = 0;
            while (k < work->listCount() && work->list(k)->dataSize() == 0) ++k;
            ASSERT_LT(k, work->listCount()) << "the occupation is listed";
            const int occupation = work->list(k)->getId(0);
            openLine(work->list(k), 0);
            editNotesOf(pl, work->card(k), "occupation", occupation, line);
            tabKey(1);
        }
        {
            const int couple = pl.indexKeysToSortedIntArray(PC::COUPLE)[0];
            ctrlKey(u'S');
            openShown(pd->getCoupleList(), couple);
            ctrlKey(u'C');
            auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
            ASSERT_TRUE(p2 && p2->currentId() == couple);
            std::map<int, Lines> before = recordsByID(pl);
            typeAtTheEnd(*p2->card()->notesEditor(), line);
            applyAndCompare(pl, {"couple", {kNotes}}, couple, before, p2->card()->applyButton());
        }

        // A person's private event and private address, from the Events and Addresses tabs.
        for (auto [kind, tab, letter, name] : {std::tuple{PC::PRIVATEEVENT, NavTab::Events, u'E', "private event"},
                                               std::tuple{PC::PRIVATEADDRESS, NavTab::Addresses, u'A', "private address"}}) {
            // The first person whose tab lists such a record of theirs.
            TwoListTab* two = nullptr;
            for (int person : ownersOf(pl, kind)) {
                ctrlKey(u'S');
                openShown(pd->getPeopleList(), person);
                ctrlKey(letter);
                two = dynamic_cast<TwoListTab*>(pd->page(tab));
                ASSERT_TRUE(two && two->currentId() == person) << name;
                if (two->leftList()->dataSize() > 0) break;
                two = nullptr;
            }
            ASSERT_TRUE(two) << "no person lists a " << name;
            const int id = two->leftList()->getId(0);
            openLine(two->leftList(), 0);
            editNotesOf(pl, two->privateEditor(), name, id, line);
        }
    }
};

// Each editor's notes box edited and applied at both steps: only the edited lists and the stamp
// change. The picture evidence whose notes were edited is still its source's picture block in the
// export, and the export loaded again gives every record its number back.
TEST_F(MainRoadApplyEdits, AnApplyOfTheNotesChangesTheNotesAlone) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        ASSERT_TRUE(pd);
        const std::string plain = "plain-" + std::to_string(step) + ".ged";
        const std::string applied = "applied-" + std::to_string(step) + ".ged";
        const Lines before = saveGedcomAs(boxes, "bourbon.ged", plain);
        ASSERT_FALSE(before.empty());

        boxes_ = &boxes;
        ASSERT_NO_FATAL_FAILURE(editEveryBox(pd, step));

        const Lines after = saveGedcomAs(boxes, plain, applied);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(emptyDataLines(after), Lines()) << "a DATA line always holds a date";
        EXPECT_EQ(firstDifference(recordHeads(after), recordHeads(before)), "")
            << "the edited picture evidence stays its source's block: every record keeps its number";
        closeFile(fileWindow(applied), boxes);

        // Loaded again: the typed lines in their boxes, the assessment and the relevance too.
        PL* again = loadAgain(applied, boxes);
        ASSERT_TRUE(again);
        const std::string typed = "Vérifié " + std::to_string(step);
        Ref<PA> picture = again->get(evidenceNamed(*again, kPictureEvidence));
        ASSERT_TRUE(picture);
        EXPECT_EQ(noteLines(*picture), applied_["picture notes"]);
        EXPECT_EQ(listLines(picture->linesIn(ve::ASSESSMENT)), applied_["assessment"]);
        // The one citation with a relevance (the export numbers private evidence anew).
        Ref<PA> citation;
        IntArray ids = again->indexKeysToSortedIntArray(PC::PRIVATEEVIDENCE);
        for (int i = 0; i < ids.length(); ++i)
            if (Ref<PA> q = again->get(ids[i]); PA::holdsText(q->linesIn(qe::RELEVANCE))) {
                EXPECT_FALSE(citation) << "two citations with a relevance";
                citation = q;
            }
        ASSERT_TRUE(citation);
        EXPECT_EQ(noteLines(*citation), applied_["citation notes"]);
        EXPECT_EQ(listLines(citation->linesIn(qe::RELEVANCE)), applied_["relevance"]);
        closeFile(fileWindow(applied), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace

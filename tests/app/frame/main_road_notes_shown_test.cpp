// tests/app/frame/main_road_notes_shown_test.cpp - notes looked at are notes kept: every record of
// bourbon.ged whose notes hold text, viewed kind by kind in the window at the default font step and
// the largest, in normal and view-only mode, leaves every record's lines and stamp and the file's
// changed flag as they were, though the boxes show long lines broken; a view-only Save As after a
// look at person 1 keeps its note line whole, and a GEDCOM export after a look at notes record 318
// is the command line's export of the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/editors/PN_groups_tab.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/events/global_editor.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/P6_naming_tab.h"
#include "app/model/record_slots.h"
#include "tests/app/cli/command_output.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/CH_tab_panel.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

namespace fs = std::filesystem;

/// True when a notes editor inside `shown` holds the note lines `stored` broken into more rows.
bool shownBroken(AA* shown, const std::vector<std::string>& stored) {
    std::string whole;
    for (const std::string& l : stored) whole += l;
    std::vector<ED*> eds;
    notesEditors(shown, eds);
    for (ED* ed : eds) {
        const CI& ci = *ed->getCI();
        std::string rows;
        for (int i = 0; i < ci.getDataSize(); ++i) rows += String(ci.rowText(i)).toUtf8();
        if (rows == whole && ci.getDataSize() > static_cast<int>(stored.size())) return true;
    }
    return false;
}

/// The ids of one kind whose notes hold text, in id order.
std::vector<int> withNotes(PL& pl, char16_t kind) {
    std::vector<int> out;
    IntArray ids = pl.indexKeysToSortedIntArray(kind);
    for (int i = 0; i < ids.length(); ++i)
        if (pl.get(ids[i])->notesHoldText()) out.push_back(ids[i]);
    return out;
}

class MainRoadNotesShown : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"}, args());
    }
    virtual std::vector<std::string> args() const { return {}; }

    /// A record of each kind the file holds none of with notes (a global address, a global group
    /// and a task), made through the edit service, each with a note line wider than any box.
    void addWideNotes(PL& pl) {
        RecordEdits edits(pl, nullptr);
        for (char16_t kind : {PC::GLOBALADDRESS, PC::GLOBALGROUP, PC::TASK}) {
            Ref<PA> r = edits.add(kind);
            ASSERT_TRUE(r);
            r->editNotes().add(String("Une note assez longue pour ne tenir dans aucune boite, pas meme a la plus petite "
                                      "taille des caracteres: elle passe a la ligne.")
                                   .toCharArray());
            r->editNotes().add(String("1 _COURT").toCharArray());
        }
    }

    /// Everything the file's records show of their notes, looked at: the whole-file lists of the
    /// notes records, global evidence (Basic tab, then its Notes tab), global events (stepped
    /// through with the arrows, the private evidence of each opened from its evidence list),
    /// addresses, groups and tasks; then the persons, stepped through the Summary with the
    /// arrows, the couples made current, and each name, culture and occupation record opened on
    /// its person's tab. Each kind seen broken in a box is counted in `broken`.
    void lookAtEverything(PD* pd, std::set<char16_t>& broken) {
        PL& pl = *pd->getFile();
        // The note lines as loaded: what each box is measured against.
        std::map<int, std::vector<std::string>> loaded;
        IntArray all = pl.keysToSortedIntArray();
        for (int i = 0; i < all.length(); ++i) loaded[all[i]] = noteLines(*pl.get(all[i]));
        auto seen = [&](AA* shown, int id) {
            Ref<PA> r = pl.get(id);
            if (r && shownBroken(shown, loaded[id])) broken.insert(r->type);
        };

        // Notes records.
        ctrlKey(u'N');
        auto* notesPage = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
        ASSERT_TRUE(notesPage);
        auto* rm = dynamic_cast<RM*>(notesPage->panel());
        ASSERT_TRUE(rm);
        ASSERT_EQ(text(rm->list()->getTitle()), "Notes  (Whole File)");
        for (int id : withNotes(pl, PC::NOTESRECORD)) {
            openShown(rm->list(), id);
            ASSERT_EQ(rm->card()->recordId(), id);
            seen(rm->card(), id);
            clickCentre(rm->card()->returnButton());
        }

        // Global evidence, on its Basic tab and its Notes tab.
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        ASSERT_TRUE(p9);
        for (int id : withNotes(pl, PC::GLOBALEVIDENCE)) {
            openShown(p9->evidenceList(), id);
            P8* p8 = p9->globalEditor();
            ASSERT_TRUE(p8 && p8->recordId() == id) << id;
            for (int tab : {0, 4}) {
                p8->tabs()->requestTabChange(tab);
                p8->tabs()->repaintBorder();
                settle();
                seen(p8, id);
            }
            p8->tabs()->requestTabChange(0);
            settle();
            clickCentre(p8->returnButton());
        }

        // Global events, every one stepped through; private evidence with notes opened from the
        // evidence list of the event that holds it.
        std::vector<int> evidence = withNotes(pl, PC::PRIVATEEVIDENCE);
        ctrlKey(u'E');
        auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
        ASSERT_TRUE(pq);
        ASSERT_GT(pq->leftList()->dataSize(), 0);
        openLine(pq->leftList(), 0);
        auto* p3 = dynamic_cast<GlobalEditor*>(pq->globalEditor());
        ASSERT_TRUE(p3);
        for (int step = 0; step < pq->leftList()->dataSize(); ++step) {
            int id = p3->recordId();
            seen(p3, id);
            R1* r1 = p3->evidencePanel();
            for (int q : evidence) {
                int row = r1->list()->indexStartsWith(q);
                if (row < 0) continue;
                chooseLine(r1->list(), row);
                clickCentre(r1->viewButton());
                RecordEditor* p0 = r1->evidenceEditor();
                ASSERT_TRUE(p0 && p0->recordId() == q) << q;
                seen(p0, q);
                clickCentre(p0->returnButton());
                ASSERT_EQ(p3->recordId(), id);
            }
            if (!p3->arrows()->getNext()->isEnabled()) break;
            clickCentre(p3->arrows()->getNext());
        }
        clickCentre(p3->returnButton());

        // Global addresses and groups.
        ctrlKey(u'A');
        auto* p7 = dynamic_cast<P7*>(pd->page(NavTab::Addresses));
        ASSERT_TRUE(p7);
        for (int id : withNotes(pl, PC::GLOBALADDRESS)) {
            openShown(p7->leftList(), id);
            ASSERT_TRUE(p7->globalEditor() && p7->globalEditor()->recordId() == id);
            seen(p7->globalEditor(), id);
            clickCentre(p7->globalEditor()->returnButton());
        }
        ctrlKey(u'G');
        auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
        ASSERT_TRUE(pn);
        for (int id : withNotes(pl, PC::GLOBALGROUP)) {
            openShown(pn->upperList(), id);
            ASSERT_TRUE(pn->globalForm() && pn->globalForm()->recordId() == id);
            seen(pn->globalForm(), id);
            clickCentre(pn->globalForm()->returnButton());
        }

        // Tasks.
        ctrlKey(u'T');
        auto* tasksPage = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Tasks));
        ASSERT_TRUE(tasksPage);
        auto* r7 = dynamic_cast<R7*>(tasksPage->panel());
        ASSERT_TRUE(r7);
        for (int id : withNotes(pl, PC::TASK)) {
            openShown(r7->list(), id);
            ASSERT_EQ(r7->form()->recordId(), id);
            seen(r7->form(), id);
            clickCentre(r7->form()->returnButton());
        }

        // The persons, every one stepped through on the Summary.
        ctrlKey(u'S');
        PB* people = pd->getPeopleList();
        openLine(people, 0);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        for (int step = 0; step < people->dataSize(); ++step) {
            seen(p1, p1->currentId());
            if (!p1->arrows()->getNext()->isEnabled()) break;
            clickCentre(p1->arrows()->getNext());
        }

        // The couples, made current.
        for (int id : withNotes(pl, PC::COUPLE)) {
            ctrlKey(u'S');
            openShown(pd->getCoupleList(), id);
            ctrlKey(u'C');
            auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
            ASSERT_TRUE(p2 && p2->currentId() == id) << id;
            seen(p2, id);
        }

        // Names, cultures and occupations, each on its person's tab.
        for (char16_t kind : {PC::SURNAME, PC::FORENAME, PC::TITLE, PC::NATIONALITY, PC::RELIGION, PC::EDUCATION,
                              PC::OCCUPATION}) {
            for (int id : withNotes(pl, kind)) {
                SCOPED_TRACE("record " + std::to_string(id));
                int owner = 0;
                IntArray persons = pl.indexKeysToSortedIntArray(PC::PERSON);
                for (int i = 0; i < persons.length() && !owner; ++i) {
                    Ref<PA> p = pl.get(persons[i]);
                    for (int k = 0; k < p->slotCount() && !owner; ++k)
                        if (const BB* list = p->idsIn(k); list && list->index(id) >= 0) owner = p->iid;
                }
                ASSERT_GT(owner, 0);
                ctrlKey(u'S');
                openShown(people, owner);
                ctrlKey(u'P');
                ASSERT_EQ(p1->currentId(), owner);
                bool opened = false;
                for (int tabNo : {7, 8, 9}) {
                    tabKey(tabNo);
                    P6* tab = tabNo == 7 ? p1->naming() : tabNo == 8 ? p1->culture() : p1->occupation();
                    for (int k = 0; k < 3 && !opened; ++k) {
                        if (!tab->list(k) || tab->list(k)->indexStartsWith(id) < 0) continue;
                        openShown(tab->list(k), id);
                        NameCard* card = tab->card(k);
                        ASSERT_TRUE(card && card->recordId() == id);
                        seen(card, id);
                        clickCentre(card->returnButton());
                        opened = true;
                    }
                    if (opened) break;
                }
                EXPECT_TRUE(opened);
                tabKey(1);
            }
        }
    }

    /// The sweep at both font steps: the store's lines before and after the looks.
    void sweep() {
        atBothSteps([&](int) {
            harness::ScriptedBoxes boxes;
            PD* pd = loadNavigator("bourbon.ged", boxes);
            PL* pl = pd->getFile();
            ASSERT_TRUE(pl);
            ASSERT_NO_FATAL_FAILURE(addWideNotes(*pl));
            std::vector<std::string> before = storeLines(*pl);
            std::set<char16_t> broken;
            ASSERT_NO_FATAL_FAILURE(lookAtEverything(pd, broken));
            EXPECT_EQ(firstDifference(storeLines(*pl), before), "");
            // The boxes did break lines of every kind: the looks met the case.
            for (char16_t kind : {PC::NOTESRECORD, PC::GLOBALEVIDENCE, PC::PRIVATEEVIDENCE, PC::GLOBALEVENT,
                                  PC::GLOBALADDRESS, PC::GLOBALGROUP, PC::TASK, PC::PERSON, PC::COUPLE,
                                  PC::FORENAME, PC::OCCUPATION})
                EXPECT_TRUE(broken.count(kind)) << "no note shown broken for kind " << String::valueOf(kind).toUtf8();
            if (pl->isChanged()) boxes.expect("Unsaved Changes", "No");
            closeFile(fileWindow("bourbon.ged"), boxes);
            EXPECT_EQ(boxes.pending(), 0);
        });
    }
};

class MainRoadNotesShownViewOnly : public MainRoadNotesShown {
protected:
    std::vector<std::string> args() const override { return {"viewonly=y"}; }
};

TEST_F(MainRoadNotesShown, LookingAtEveryNoteChangesNothing) {
    sweep();
}

TEST_F(MainRoadNotesShownViewOnly, LookingAtEveryNoteChangesNothing) {
    sweep();
}

// View-only: person 1 selected (the Summary shows its note), then Save As a native file and that
// file loaded again: the note's lines are the ones bourbon.ged gave, the wide one whole.
TEST_F(MainRoadNotesShownViewOnly, SaveAsAfterALookKeepsTheNoteLinesWhole) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        const std::vector<std::string> loaded = noteLines(*pd->getFile()->get(1));
        ASSERT_FALSE(loaded.empty());
        ASSERT_EQ(loaded[0], "UNRECOGNISED INDI TAG: _SOSADABOVILLE in 1/I1");
        openShown(pd->getPeopleList(), 1);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1 && p1->currentId() == 1);
        ASSERT_TRUE(shownBroken(p1, loaded)) << "the Summary breaks the line";

        ctrlKey(u'M');
        std::string name = "looked-" + std::to_string(step) + ".per";
        saveAs(fileWindow("bourbon.ged"), name);
        closeFile(fileWindow(name), boxes);
        PL* again = loadAgain(name, boxes);
        ASSERT_TRUE(again && again->get(1));
        EXPECT_EQ(noteLines(*again->get(1)), loaded);
        EXPECT_EQ(boxes.pending(), 0);
        closeFile(fileWindow(name), boxes);
    });
}

// Normal mode: notes record 318 looked at, then the file exported as GEDCOM: the export is the
// command line's export of bourbon.ged (its two long lines whole, no "1 CONT corrigée"), and the
// file is not marked changed.
TEST_F(MainRoadNotesShown, AnExportAfterALookIsTheCommandLinesExport) {
    fs::path cli = dir / "cli.ged";
    fs::create_directories(dir / "cliwork");
    auto run = testing_support::readCommand(std::string(STIRPOLA_FILES_EXE) + " save " + folder() + "bourbon.ged " +
                                            cli.string() + " --workdir " + (dir / "cliwork").string() +
                                            " >/dev/null 2>&1");
    ASSERT_EQ(run.code, 0);
    auto comparable = [](std::vector<std::string> v) {
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& l) { return l.rfind("1 FILE ", 0) == 0; }),
                v.end());
        return testing_support::comparable(v);
    };
    const std::vector<std::string> expected = comparable(fileLines(cli));
    ASSERT_FALSE(expected.empty());
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        const std::vector<std::string> loaded = noteLines(*pd->getFile()->get(318));
        ctrlKey(u'N');
        auto* rm = dynamic_cast<RM*>(dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes))->panel());
        ASSERT_TRUE(rm);
        openShown(rm->list(), 318);
        ASSERT_EQ(rm->card()->recordId(), 318);
        ASSERT_TRUE(shownBroken(rm->card(), loaded)) << "the card breaks the long lines";
        EXPECT_FALSE(pd->getFile()->isChanged()) << "a look is no change";

        std::string name = "looked-" + std::to_string(step) + ".ged";
        std::vector<std::string> exported = saveGedcomAs(boxes, "bourbon.ged", name);
        for (const std::string& l : exported) EXPECT_NE(l.rfind("1 CONT corrig", 0), 0u) << l;
        EXPECT_EQ(firstDifference(comparable(exported), expected), "");
        EXPECT_EQ(boxes.pending(), 0);
        closeFile(fileWindow(name), boxes);
    });
}

}  // namespace

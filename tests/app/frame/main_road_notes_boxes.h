// tests/app/frame/main_road_notes_boxes.h - the notes boxes of the program on the main road: which record
// each edits, brought up from the navigator as a user does and left again, a record's lines by box, and
// the record an Apply of an edit alone leaves. Data: notes-lines.ged (one record of each kind with
// notes) and bourbon.ged.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/global_editor.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/model/record_slots.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/CH_tab_panel.h"

namespace stirpola::notesroad {

using Lines = std::vector<std::string>;

constexpr int kNotes = -1;  // the record's notes, not a slot of lines

/// One notes box of the program: the kind of record it edits and the lines it shows.
struct NotesBox {
    const char* name;
    char16_t kind;
    int slot;  // a slot of lines, or kNotes
    /// The name in a picture's file name.
    std::string stem() const {
        std::string s = name;
        std::replace(s.begin(), s.end(), ' ', '-');
        return s;
    }
};

// The Notes, Evidence and Events tabs list the whole file's records while no person or couple is
// current: their boxes come first.
const NotesBox kBoxes[] = {
    {"notes record", PC::NOTESRECORD, kNotes},
    {"source notes", PC::GLOBALEVIDENCE, kNotes},
    {"assessment", PC::GLOBALEVIDENCE, rec::globalevidence::slot::ASSESSMENT},
    {"private evidence notes", PC::PRIVATEEVIDENCE, kNotes},
    {"relevance", PC::PRIVATEEVIDENCE, rec::privateevidence::slot::RELEVANCE},
    {"person", PC::PERSON, kNotes},
    {"couple", PC::COUPLE, kNotes},
};
inline const NotesBox& kPersonBox = kBoxes[5];

/// The words the export writes before each line of an assessment or a relevance, which follow the
/// notes of the same record in one GEDCOM note.
const std::string kAssessmentLabel = "Evidence Assessment: ";

/// The private evidence's relevance, which a GEDCOM file cannot give: put into the store after the
/// load.
const Lines kRelevance = {
    "Die Taufe ist der einzige Beleg für das Geburtsjahr; die Volkszählung von 1845 nennt ihn zwanzig, was passt,  "
    "aber der Grabstein\tsagt 1826, und Ñúñez schreibt von einem Kind von sieben Jahren.",
    "short line",
    "GrabsteinÆrøskøbingReihe4Nummer17:JørgMüller1826bis1899,InschriftverwittertJahreszahlennurimStreiflichtlesbar,"
    "ÄnderungendesFriedhofsplans1911und1953beachten,ÑúñezBrief1832.",
};

inline const BP* linesOf(const PA& r, int slot) {
    return slot == kNotes ? r.notes.ifHeld() : r.linesIn(slot);
}

inline Lines linesOf(const PA* r, int slot) {
    return r ? listLines(linesOf(*r, slot)) : Lines{"<no record>"};
}

inline std::u16string u16(const std::string& s) {
    return String::fromUtf8(s).str();
}

inline std::string utf8(const std::u16string& s) {
    return String(s).toUtf8();
}

/// The one record of a kind whose notes hold text (the fixture holds one of each kind with notes).
inline PA* noted(PL& pl, char16_t kind) {
    IntArray ids = pl.indexKeysToSortedIntArray(kind);
    PA* found = nullptr;
    for (int i = 0; i < ids.length(); ++i)
        if (Ref<PA> r = pl.get(ids[i]); r && r->notesHoldText()) {
            EXPECT_FALSE(found) << "two records of kind " << String::valueOf(kind).toUtf8() << " with notes";
            found = r.get();
        }
    EXPECT_TRUE(found) << "no record of kind " << String::valueOf(kind).toUtf8() << " with notes";
    return found;
}

/// Every record in its native lines, by id, and the file's changed flag as record 0.
inline std::map<int, Lines> recordsByID(PL& pl) {
    std::map<int, Lines> out;
    IntArray ids = pl.keysToSortedIntArray();
    for (int i = 0; i < ids.length(); ++i) out[ids[i]] = stirpola::testing::writeRecord(*pl.get(ids[i]));
    out[0] = {"changed " + std::to_string(pl.isChanged())};
    return out;
}

inline Lines labelled(const Lines& lines) {
    Lines v;
    for (const std::string& l : lines) v.push_back(kAssessmentLabel + l);
    return v;
}

inline Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MainRoadNotesBoxes : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"notes-lines.ged", "bourbon.ged"});
    }

    /// The box shown, as a user brings it up from the navigator; its Apply button in `apply`.
    ED* openBox(PD* pd, const NotesBox& box, int id, CP*& apply) {
        PL& pl = *pd->getFile();
        apply = nullptr;
        switch (box.kind) {
        case PC::PERSON: {
            ctrlKey(u'S');
            openShown(pd->getPeopleList(), id);
            ctrlKey(u'P');
            auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
            if (!p1 || p1->currentId() != id) break;
            tabKey(1);
            apply = p1->applyButton();
            return p1->notesEditor();
        }
        case PC::COUPLE: {
            ctrlKey(u'S');
            openShown(pd->getCoupleList(), id);
            ctrlKey(u'C');
            auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
            if (!p2 || p2->currentId() != id) break;
            apply = p2->card()->applyButton();
            return p2->card()->notesEditor();
        }
        case PC::NOTESRECORD: {
            ctrlKey(u'N');
            auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
            auto* rm = page ? dynamic_cast<RM*>(page->panel()) : nullptr;
            if (!rm) break;
            openShown(rm->list(), id);
            if (rm->card()->recordId() != id) break;
            apply = rm->card()->applyButton();
            return rm->card()->notesEditor();
        }
        case PC::GLOBALEVIDENCE: {
            ctrlKey(u'V');
            auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
            if (!p9) break;
            openShown(p9->evidenceList(), id);
            P8* p8 = p9->globalEditor();
            if (!p8 || p8->recordId() != id) break;
            p8->tabs()->requestTabChange(4);
            p8->tabs()->repaintBorder();
            settle();
            apply = p8->applyButton();
            return box.slot == kNotes ? p8->notesEditor() : p8->assessmentEditor();
        }
        case PC::PRIVATEEVIDENCE: {
            // From the evidence list of the event whose evidence it is.
            ctrlKey(u'E');
            auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
            if (!pq || pq->leftList()->dataSize() == 0) break;
            int event = 0;
            IntArray events = pl.indexKeysToSortedIntArray(PC::GLOBALEVENT);
            for (int i = 0; i < events.length() && !event; ++i)
                if (pl.get(events[i])->evidid->index(id) >= 0) event = events[i];
            if (!event) break;
            openShown(pq->leftList(), event);
            auto* p3 = dynamic_cast<GlobalEditor*>(pq->globalEditor());
            if (!p3 || p3->recordId() != event) break;
            R1* r1 = p3->evidencePanel();
            int row = r1->list()->indexStartsWith(id);
            if (row < 0) break;
            chooseLine(r1->list(), row);
            clickCentre(r1->viewButton());
            auto* p0 = dynamic_cast<P0*>(r1->evidenceEditor());
            if (!p0 || p0->recordId() != id) break;
            apply = p0->applyButton();
            return box.slot == kNotes ? p0->notesEditor() : p0->relevanceEditor();
        }
        default: break;
        }
        ADD_FAILURE() << "the " << box.name << " box of record " << id << " is not shown";
        return nullptr;
    }

    /// Back to the navigator's list of a box's kind, as a user leaves an editor.
    void leaveBox(PD* pd, const NotesBox& box) {
        if (box.kind == PC::NOTESRECORD) {
            auto* rm = dynamic_cast<RM*>(dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes))->panel());
            clickCentre(rm->card()->returnButton());
        } else if (box.kind == PC::GLOBALEVIDENCE) {
            P8* p8 = dynamic_cast<P9*>(pd->page(NavTab::Evidence))->globalEditor();
            p8->tabs()->requestTabChange(0);
            settle();
            clickCentre(p8->returnButton());
        } else if (box.kind == PC::PRIVATEEVIDENCE) {
            auto* p3 = dynamic_cast<GlobalEditor*>(dynamic_cast<PQ*>(pd->page(NavTab::Events))->globalEditor());
            clickCentre(p3->evidencePanel()->evidenceEditor()->returnButton());
            clickCentre(p3->returnButton());
        }
    }

    /// The box shown beside a record's notes box in the same editor (a source's assessment, a
    /// private evidence's relevance), and its place in kBoxes; none for the other kinds.
    std::pair<ED*, const NotesBox*> besideNotes(PD* pd, const NotesBox& box) {
        for (const NotesBox& other : kBoxes) {
            if (other.kind != box.kind || other.slot == kNotes) continue;
            if (box.kind == PC::GLOBALEVIDENCE)
                return {dynamic_cast<P9*>(pd->page(NavTab::Evidence))->globalEditor()->assessmentEditor(), &other};
            auto* p3 = dynamic_cast<GlobalEditor*>(dynamic_cast<PQ*>(pd->page(NavTab::Events))->globalEditor());
            return {dynamic_cast<P0*>(p3->evidencePanel()->evidenceEditor())->relevanceEditor(), &other};
        }
        return {nullptr, nullptr};
    }

    /// The record as it was (its native lines `before`) with `lines` in the slot and the stamp of
    /// `now`: what an Apply of that edit alone leaves.
    static Lines recordWith(const Lines& before, int slot, const Lines& lines, const PA& now) {
        Ref<PA> r = stirpola::testing::readRecord(before);
        auto bp = make<BP>();
        for (const std::string& l : lines) bp->add(String::fromUtf8(l));
        if (slot == kNotes) {
            r->editNotes().removeAll();
            r->editNotes().append(*bp);
        } else {
            r->setObj(slot, bp);
        }
        r->user->set(rec::STAMP, now.user->get(rec::STAMP));
        return stirpola::testing::writeRecord(*r);
    }

    /// The private evidence's relevance put into the store, as a GEDCOM file gives none.
    static void giveRelevance(PL& pl) {
        PA* evidence = noted(pl, PC::PRIVATEEVIDENCE);
        ASSERT_TRUE(evidence);
        auto relevance = make<BP>();
        for (const std::string& l : kRelevance) relevance->add(String::fromUtf8(l));
        evidence->setObj(rec::privateevidence::slot::RELEVANCE, relevance);
    }

    /// The native file `name` of the data folder loaded again gives the store whose lines were
    /// `saved` back (its changed flag aside); the loaded store.
    PL* expectStoreBack(const std::string& name, std::vector<std::string> saved, harness::ScriptedBoxes& boxes) {
        PL* native = loadAgain(name, boxes);
        EXPECT_TRUE(native) << name;
        if (!native) return nullptr;
        std::vector<std::string> again = storeLines(*native);
        again.pop_back();
        saved.pop_back();
        EXPECT_EQ(firstDifference(again, saved), "") << "the native file gives the store back";
        return native;
    }

    /// The lines each box's record holds in a store.
    static std::map<std::string, Lines> boxLines(PL& pl) {
        std::map<std::string, Lines> out;
        for (const NotesBox& box : kBoxes) out[box.name] = linesOf(noted(pl, box.kind), box.slot);
        return out;
    }
};

}  // namespace stirpola::notesroad

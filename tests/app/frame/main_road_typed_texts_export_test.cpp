// tests/app/frame/main_road_typed_texts_export_test.cpp - texts typed in the editors of bourbon.ged
// reach the GEDCOM export and come back: two note lines of the global address of Fontainebleau (the
// place of several events, and of no residence) and the hand-typed title of a notes record, applied,
// saved with the file window's Save As (GEDCOM), loaded again with File > Load, and shown in the
// same editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/two_list_tab.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/main_road_notes.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CG_entry_field.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;

namespace {

using Lines = std::vector<std::string>;

/// The global address whose GEDCOM place names Fontainebleau; 0 for none.
int fontainebleau(PL& pl) {
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALADDRESS);
    for (int i = 0; i < ids.length(); ++i)
        if (text(pl.get(ids[i])->user->get(rec::globaladdress::user::GEDCOM_PLAC)).find("Fontainebleau") !=
            std::string::npos)
            return ids[i];
    return 0;
}

/// The notes record titled `title`; 0 for none.
int notesTitled(PL& pl, const std::string& title) {
    IntArray ids = pl.indexKeysToSortedIntArray(PC::NOTESRECORD);
    for (int i = 0; i < ids.length(); ++i)
        if (text(pl.get(ids[i])->user->get(rec::notesrecord::user::TITLE)) == title) return ids[i];
    return 0;
}

class MainRoadTypedTextsExport : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"});
    }

    /// The Addresses tab's global address `id` opened: its editor and its notes box.
    RecordEditor* openAddress(PD* pd, int id, ED*& notes) {
        ctrlKey(u'A');
        auto* tab = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
        if (!tab) return nullptr;
        openShown(tab->leftList(), id);
        RecordEditor* ed = tab->globalEditor();
        std::vector<ED*> eds;
        if (ed) notesEditors(ed, eds);
        if (!ed || ed->recordId() != id || eds.empty()) return nullptr;
        notes = eds.front();
        return ed;
    }
    /// The Notes tab's notes record `id` opened: its card.
    NotesCard* openNotes(PD* pd, int id) {
        ctrlKey(u'N');
        auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
        auto* rm = page ? dynamic_cast<RM*>(page->panel()) : nullptr;
        if (!rm) return nullptr;
        openShown(rm->list(), id);
        settle();
        return rm->card()->recordId() == id ? rm->card() : nullptr;
    }
};

TEST_F(MainRoadTypedTextsExport, PlaceNotesAndTypedNoteTitleComeBack) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    const int place = fontainebleau(pl);
    ASSERT_GT(place, 0);
    ASSERT_GT(pl.get(place)->refby->size(), 1) << "the place of several events";
    const Lines placeNotes = {"Château royal, résidence des rois de France", "Forêt de 25 000 hectares"};

    // Addresses > the global address of Fontainebleau: two note lines typed (its notes were
    // empty) and applied; a record others share asks first.
    ED* notes = nullptr;
    RecordEditor* address = openAddress(pd, place, notes);
    ASSERT_TRUE(address);
    ASSERT_EQ(noteLines(*pl.get(place)), Lines());
    CI* ci = notes->getCI();
    click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
    typeText(String::fromUtf8(placeNotes[0]).str());
    key(KeyEvent::VK_ENTER, 0, u'\n');
    typeText(String::fromUtf8(placeNotes[1]).str());
    boxes.expect("Confirm changes to Global Object", "Yes");
    clickCentre(address->applyButton());
    ASSERT_EQ(noteLines(*pl.get(place)), placeNotes);
    clickCentre(address->returnButton());

    // Notes > the first notes record: its title typed over and applied.
    const int record = pl.indexKeysToSortedIntArray(PC::NOTESRECORD)[0];
    const std::string title = "Branche cadette, notes de recherche";
    NotesCard* card = openNotes(pd, record);
    ASSERT_TRUE(card);
    clickCentre(card->titleField());
    card->titleField()->selectAll();
    typeText(String::fromUtf8(title).str());
    clickCentre(card->applyButton());
    ASSERT_EQ(text(pl.get(record)->user->get(rec::notesrecord::user::TITLE)), title);
    const Lines recordNotes = noteLines(*pl.get(record));
    clickCentre(card->returnButton());

    // Saved as GEDCOM: the place notes under the PLAC lines of its events, the title on the
    // notes record's _TITL line.
    const Lines exported = saveGedcomAs(boxes, "bourbon.ged", "typed.ged");
    ASSERT_FALSE(exported.empty());
    int placeLines = 0, notedPlaces = 0;
    for (size_t i = 0; i + 2 < exported.size(); ++i) {
        if (exported[i].find(" PLAC ") == std::string::npos ||
            exported[i].find("Fontainebleau") == std::string::npos)
            continue;
        const int level = exported[i][0] - '0';
        ++placeLines;
        notedPlaces += exported[i + 1] == std::to_string(level + 1) + " NOTE " + placeNotes[0] &&
                       exported[i + 2] == std::to_string(level + 2) + " CONT " + placeNotes[1];
    }
    EXPECT_GT(placeLines, 1);
    EXPECT_EQ(notedPlaces, placeLines) << "every PLAC line of the place holds its notes";
    EXPECT_NE(std::find(exported.begin(), exported.end(), "1 _TITL " + title), exported.end());
    closeFile(fileWindow("typed.ged"), boxes);

    // Loaded again: the place holds its notes once, the notes record its title and its text.
    PD* again = loadNavigator("typed.ged", boxes);
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    const int placeBack = fontainebleau(back);
    ASSERT_GT(placeBack, 0);
    EXPECT_EQ(noteLines(*back.get(placeBack)), placeNotes);
    const int recordBack = notesTitled(back, title);
    ASSERT_GT(recordBack, 0) << "the typed title";
    EXPECT_EQ(noteLines(*back.get(recordBack)), recordNotes);

    // Shown in the same editors.
    address = openAddress(again, placeBack, notes);
    ASSERT_TRUE(address);
    Lines shown;
    for (int i = 0; i < notes->getCI()->getDataSize(); ++i)
        shown.push_back(text(notes->getCI()->getChars(i)));
    EXPECT_EQ(shown, placeNotes);
    picture("typed-texts-1-place-notes");
    clickCentre(address->returnButton());
    card = openNotes(again, recordBack);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->titleField()->getText().toUtf8(), title);
    picture("typed-texts-2-note-title");
    clickCentre(card->returnButton());
    closeFile(fileWindow("typed.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

// tests/app/frame/main_road_note_title_test.cpp - a long title never takes the room of the boxes beside
// it. A file of two notes records, one whose first line (its title) is 100 characters long and one
// with a short title, each opened from the Notes tab in the running program at the default font step
// and the largest: the editor's columns stand where they stand for the short title, the side column
// keeps its lists' titles and its evidence buttons whole, and no text of the card is cut.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/fitting_row.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/navigator/PB_record_list.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/list_room.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/text_fit.h"
#include "toolkit/composites/ED_notes_editor.h"

using namespace stirpola;
using namespace vexomir;

namespace {

const std::string kLongTitle =
    "Registres paroissiaux de Saint-Germain-en-Laye, baptêmes, mariages et sépultures de 1629 à 1640 .";

/// Where the card's boxes stand, and whether each has its least width.
struct Columns {
    int title = 0, notes = 0, referencedBy = 0, evidence = 0;
    bool operator==(const Columns&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Columns& c) {
    return o << "title " << c.title << ", notes " << c.notes << ", referenced by " << c.referencedBy
             << ", evidence " << c.evidence;
}

class MainRoadNoteTitle : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({});
        std::ofstream out(data / "titles.ged", std::ios::binary);
        out << "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jean /Dupont/\n1 NOTE @N1@\n1 NOTE @N2@\n"
            << "0 @N1@ NOTE " << kLongTitle << "\n1 CONT second line\n0 @N2@ NOTE Court\n0 TRLR\n";
    }

    /// The notes record whose title reads `title` opened from the Notes tab: its card.
    NotesCard* open(PD* pd, const std::string& title) {
        ctrlKey(u'N');
        auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
        auto* rm = page ? dynamic_cast<RM*>(page->panel()) : nullptr;
        if (!rm) return nullptr;
        PL& pl = *pd->getFile();
        IntArray ids = pl.indexKeysToSortedIntArray(PC::NOTESRECORD);
        for (int i = 0; i < ids.length(); ++i)
            if (String::fromChars(pl.get(ids[i])->user->get(rec::notesrecord::user::TITLE)).toUtf8() == title) {
                openShown(rm->list(), ids[i]);
                settle();
                return rm->card()->recordId() == ids[i] ? rm->card() : nullptr;
            }
        return nullptr;
    }
};

TEST_F(MainRoadNoteTitle, ALongTitleLeavesTheSideColumnItsRoom) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("titles.ged", boxes);
        ASSERT_TRUE(pd);
        Columns shown[2];
        for (int k = 0; k < 2; ++k) {
            const std::string& title = k == 0 ? std::string("Court") : kLongTitle;
            SCOPED_TRACE(title);
            NotesCard* card = open(pd, title);
            ASSERT_TRUE(card);
            EXPECT_EQ(String(card->titleField()->getText()).toUtf8(), title);
            picture("note-title-" + std::to_string(k) + "-step" + std::to_string(step));
            PB* refby = card->referencedBy();
            R1* r1 = card->evidence();
            shown[k] = {card->titleField()->getWidth(), card->notesEditor()->getWidth(), refby->getWidth(),
                        r1->getWidth()};
            EXPECT_GE(refby->getWidth(), FittingRow::titleWidth(*refby)) << "\"This is referenced by\" whole";
            AA* buttons = r1->viewButton()->getParent();
            EXPECT_GE(buttons->getWidth(), buttons->getPreferredSize().width) << "the evidence buttons whole";
            EXPECT_GE(card->notesEditor()->getWidth(), card->notesEditor()->getPreferredSize().width)
                << "the notes box keeps its width";
            EXPECT_EQ(harness::describe(harness::textCuts(card)), "");
            EXPECT_EQ(harness::describe(harness::roomShortfalls(card)), "");
            clickCentre(card->returnButton());
        }
        EXPECT_EQ(shown[1], shown[0]) << "the long title takes no room of the boxes beside it";
        closeFile(fileWindow("titles.ged"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace

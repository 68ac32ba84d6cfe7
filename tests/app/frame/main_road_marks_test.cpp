// tests/app/frame/main_road_marks_test.cpp - what an edit leaves on screen, on the main road: a notes
// record added and left (the navigator's Notes tab, the Summary's notes list) leaves nothing pending
// and no tab refuses to change; a computer file removed from a global evidence record leaves its
// panel drawn empty; Apply in the Medical tab and in the memo window leaves no field in its
// pending colour. The window on screen is compared with a fresh whole paint of it.
#include <gtest/gtest.h>

#include <string>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_pages.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/person/RT_medical_tab.h"
#include "app/frame/main_menu_layout.h"
#include "app/tools/RA_help_window.h"
#include "platform/gfx/image.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadMarks : public MainRoadTest {
protected:
    /// Every box the session showed, one title a line ("" when none showed).
    static std::string boxesShown(const harness::ScriptedBoxes& boxes, size_t from = 0) {
        std::string all;
        for (size_t i = from; i < boxes.transcript().size(); ++i)
            all += boxes.transcript()[i].title + " -> " + boxes.transcript()[i].answer + "\n";
        return all;
    }
};

// Person 93 > Notes tab > Add, then the Selection tab; person 93 > Summary > "View Notes List..." >
// Add > Return, then the Selection tab: no box refuses the change, nothing is pending, and the
// new records are in the file saved and loaded again. At the default font step and the largest.
TEST_F(MainRoadMarks, ANotesRecordAddedAndLeftLeavesNothingPending) {
    atBothSteps([&](int step) {
        const std::string at = "step-" + std::to_string(step);
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        size_t seen = boxes.transcript().size();
        openId(pd->getPeopleList(), 93);

        // The navigator's Notes tab.
        ctrlKey(u'N');
        ASSERT_EQ(pd->getCurrentTab(), NavTab::Notes);
        auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
        ASSERT_TRUE(page);
        auto* rm = dynamic_cast<RM*>(page->panel());
        ASSERT_TRUE(rm);
        clickCentre(rm->addButton());
        int tabNote = rm->list()->getSelectedId();
        ASSERT_GT(tabNote, 0);
        picture("marks-notes-tab-added-" + at);
        EXPECT_FALSE(rm->changePending()) << "an Add leaves nothing to apply";
        EXPECT_FALSE(pd->changePending());
        ctrlKey(u'S');
        EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection) << "the tab changes";
        EXPECT_EQ(boxesShown(boxes, seen), "");

        // The Summary's notes list.
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        clickCentre(p1->notesListButton());
        RM* side = p1->sidePanels().notes();
        ASSERT_TRUE(side && side->isShowing());
        clickCentre(side->addButton());
        int summaryNote = side->list()->getSelectedId();
        ASSERT_GT(summaryNote, 0);
        EXPECT_FALSE(p1->changePending());
        ASSERT_TRUE(side->returnButton());
        clickCentre(side->returnButton());
        EXPECT_FALSE(side->isShowing()) << "back on the summary";
        picture("marks-summary-notes-returned-" + at);
        EXPECT_FALSE(pd->changePending());
        ctrlKey(u'S');
        EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection) << "the tab changes";
        EXPECT_EQ(boxesShown(boxes, seen), "");

        PL* again = saveCloseAndLoad("notes-added-" + at + ".per", boxes);
        ASSERT_TRUE(again);
        for (int id : {tabNote, summaryNote}) {
            Ref<PA> n = again->get(id);
            ASSERT_TRUE(n) << id;
            EXPECT_EQ(String::fromChars(n->user->get(rec::notesrecord::user::TITLE)).toUtf8(), "New Notes Record");
            EXPECT_GE(again->get(93)->noteid->index(id), 0);
        }
        EXPECT_EQ(boxes.pending(), 0);
        size_t after = boxes.transcript().size();
        for (size_t i = seen; i < after; ++i)
            EXPECT_NE(boxes.transcript()[i].answer, "(unexpected)") << boxes.transcript()[i].title;
    });
}

// Evidence: a new global evidence record with a picture in tab 3, the file selected and removed
// (message 125, Yes): the panel, the preview and "File is used by" are drawn empty at once, as a
// fresh paint draws them. At the default font step and the largest.
TEST_F(MainRoadMarks, AComputerFileRemovedLeavesItsPanelDrawnEmpty) {
    atBothSteps([&](int step) {
        const std::string at = "step-" + std::to_string(step);
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        P8* p8 = newSourceEditor(pd);
        ASSERT_TRUE(p8);
        p8->tabs()->requestTabChange(2);
        p8->tabs()->repaintBorder();
        settle();
        FileDialog::scriptNextAnswer(String(outsidePicture("pic1.png")), String("pic1.png"));
        clickCentre(p8->addButton());
        ASSERT_EQ(p8->files()->dataSize(), 1);
        chooseLine(p8->files(), 0);
        ASSERT_TRUE(p8->preview()->getImage());
        picture("marks-file-selected-" + at);
        boxes.expect("Confirm Computer File Removal", "Yes");
        clickCentre(p8->removeButton());
        EXPECT_EQ(p8->files()->dataSize(), 0);
        EXPECT_FALSE(p8->preview()->getImage());
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz, "main-road-marks-file-removed-" + at));
        picture("marks-file-removed-" + at);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// Person 93 > "10. Medical": a condition typed, Apply: the list of conditions leaves its pending
// colour at once (the window is what a fresh paint draws); Reset after a second edit too.
TEST_F(MainRoadMarks, ApplyInTheMedicalTabLeavesNoPendingColour) {
    atBothSteps([&](int step) {
        const std::string at = "step-" + std::to_string(step);
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        openId(pd->getPeopleList(), 93);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        p1->tabs()->requestTabChange(9);
        p1->tabs()->repaintBorder();
        settle();
        RT* rt = p1->medical();
        ASSERT_TRUE(rt->isShowing());
        for (bool apply : {true, false}) {
            SCOPED_TRACE(apply ? "Apply" : "Reset");
            clickCentre(rt->conditions()->getCI());
            typeText(apply ? u"Gout" : u"Dropsy");
            clickCentre(rt->notesEditor()->getCI());
            typeText(u"x");
            ASSERT_TRUE(rt->applyButton()->isEnabled());
            picture("marks-medical-typed-" + at);
            clickCentre(apply ? rt->applyButton() : rt->resetButton());
            EXPECT_FALSE(rt->applyButton()->isEnabled());
            EXPECT_FALSE(rt->conditions()->isPending());
            EXPECT_FALSE(rt->notesEditor()->isPending());
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz, std::string("main-road-marks-medical-") +
                                                          (apply ? "applied-" : "reset-") + at));
        }
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// Help > "User Memo Files...": a memo added, viewed, typed into in Edit Mode and applied: the text
// area leaves its pending colour at once, as a fresh paint of the window draws it.
TEST_F(MainRoadMarks, ApplyInTheMemoWindowLeavesNoPendingColour) {
    atBothSteps([&](int step) {
        const std::string at = "step-" + std::to_string(step);
        rz->runCommand(MenuCommand::UserMemo);
        settle();
        RA* ra = rz->helpWindow(2);
        ASSERT_TRUE(ra && ra->isVisible());
        clickIn(*ra, ra->addButton());
        ASSERT_GE(ra->contents()->getSelectedIndex(), 0);
        clickIn(*ra, ra->viewButton());
        ASSERT_EQ(ra->currentCard().toUtf8(), "2");
        clickIn(*ra, ra->editBox());
        ASSERT_TRUE(ra->editBox()->isSelected());
        for (bool apply : {true, false}) {
            SCOPED_TRACE(apply ? "Apply" : "Reset");
            clickIn(*ra, ra->editor()->getCI());
            typeText(u" more", ra->getRootPane());
            ASSERT_TRUE(ra->applyButton()->isEnabled());
            clickIn(*ra, apply ? ra->applyButton() : ra->resetButton());
            EXPECT_FALSE(ra->applyButton()->isEnabled());
            EXPECT_FALSE(ra->editor()->isPending());
            EXPECT_TRUE(tooltest::paintedAsFresh(*ra, std::string("main-road-marks-memo-") +
                                                          (apply ? "applied-" : "reset-") + at));
        }
        harness::writeForViewing(tooltest::shownNow(*ra), "main-road-marks-memo-" + at + ".png");
        ra->setVisible(false);
        settle();
    });
}

}  // namespace

// tests/app/frame/pointer_and_caret_road_test.cpp - the roads of the running program where a caret, a
// hover look or a disabled Find button used to stay behind: quick entry's fields left within one blink
// of typing, a people list's Find after a miss, File > "Load..." cancelled and the File menu opened
// again, a couple's "View..." and "Return"; each at font steps 0 and 6.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/navigator/PB_record_list.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CD_marked_list.h"

using namespace stirpola;
using namespace vexomir;

namespace {

// Replays pointer and key paths through the running program in-process and judges them twice over:
// by what the widgets report and by the pixels in the window's surface image, so a caret or hover
// look that stays painted is caught even when the flag behind it has cleared. Each road is a
// lambda run at both font steps. It looks its windows and widgets up afresh, because the program
// is started anew in between. The helpers post events and then settle before anything is read.
// Expected colours come from a neighbouring pixel or a sister widget, so no colour value is
// written into the tests.
class PointerAndCaretRoad : public MainRoadTest {
protected:
    /// The road at font step 0, then again after the program was started anew at step 6.
    void atBothFontSteps(const std::function<void(int)>& road) {
        for (int step : {0, 6}) {
            SCOPED_TRACE("font step " + std::to_string(step));
            // Step 0 runs on the program the fixture already has up; only step 6 needs the
            // restart.
            if (step > 0) restartAtFontStep(step);
            road(step);
            // A failed ASSERT inside the road returns from the lambda alone, so without this check
            // the loop would go on to step 6 from a half-finished state.
            if (HasFatalFailure()) return;
        }
    }
    /// The pointer moved to (x, y) of c, no button held.
    void moveTo(AA* c, int x, int y) {
        Point p = at(c, x, y);
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        settle();
    }
    /// The main window's pixel under (x, y) of c.
    int pixelOf(AA* c, int x, int y) {
        settle();
        Point p = at(c, x, y);
        // The mask drops the top byte, leaving only the colour to compare: 0xFF336699 becomes
        // 0x336699.
        return rz->getSurfaceImage()->getRGB(p.x, p.y) & 0xFFFFFF;
    }
    /// A click in the quick entry window, as a hand makes it.
    void clickIn(Window& w, AA* c) {
        Point p = at(c, c->getWidth() / 2, c->getHeight() / 2);
        // The move comes before the press so that the pointer is already over c when the button
        // goes down. The events go to w's own queue, not to the main window's.
        w.postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x, p.y, 0,
                                     false));
        for (int id : {MouseEvent::MOUSE_PRESSED, MouseEvent::MOUSE_RELEASED, MouseEvent::MOUSE_CLICKED})
            w.postEvent(make<MouseEvent>(WeakRef<Object>(), id, TickClock::now(), InputEvent::BUTTON1_MASK, p.x,
                                         p.y, 1, false));
        settle();
    }
};

TEST_F(PointerAndCaretRoad, QuickEntrysFieldsLeftWithinOneBlinkOfTypingShowNoCaret) {
    atBothFontSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        clickCentre(pd->button("Person Quick Add"));
        auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
        ASSERT_TRUE(pe);
        settle();
        ASSERT_TRUE(pe->isVisible());
        // Surname typed, then Firstname clicked; Firstname typed, then Surname clicked again.
        struct Leg {
            // Each leg's next field is the typed field of the leg after it. The third leg returns
            // to a Surname that already holds "Bach", so its caret column can't be assumed.
            PE::Field typed, next;
            const char16_t* text;
        } legs[] = {{PE::SURNAME, PE::FIRSTNAME, u"Bach"},
                    {PE::FIRSTNAME, PE::SURNAME, u"Quintus"},
                    {PE::SURNAME, PE::FIRSTNAME, u"x"}};
        for (const Leg& leg : legs) {
            CG* left = pe->entry(leg.typed);
            clickIn(*pe, left);
            typeText(leg.text, pe->getRootPane());
            // Without a caret showing at this point, the checks after the click would pass without
            // proving anything.
            ASSERT_TRUE(left->isCursorShown());
            // The caret's column is taken while the field still has the focus, and the same column
            // is sampled again once it has been left.
            const int cx = left->caretX(), y = left->getHeight() / 2;
            auto px = [&](int x) {
                Point p = at(left, x, y);
                return pe->getSurfaceImage()->getRGB(p.x, p.y) & 0xFFFFFF;
            };
            // The background is read three columns right of the caret on the same row: with cx at
            // 40, pixel 43 is the reference for pixel 40.
            const int bare = px(cx + 3);
            ASSERT_NE(px(cx), bare) << "the caret is drawn after typing";
            clickIn(*pe, pe->entry(leg.next));
            ASSERT_TRUE(pe->entry(leg.next)->hasFocus());
            EXPECT_FALSE(left->isCursorShown());
            EXPECT_EQ(px(cx), bare) << "a caret stays drawn in the field left";
        }
        harness::writeForViewing(pe->getSurfaceImage(),
                                 "pointer-caret-quick-entry-step" + std::to_string(step) + ".png");
        clickIn(*pe, pe->returnButton());
    });
}

TEST_F(PointerAndCaretRoad, APeopleListsFindComesBackWhenAMissIsEdited) {
    atBothFontSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PB* people = pd->getPeopleList();
        EM* em = people->getEM();
        CG* field = em->getFindField();
        CP* find = em->getFindButton();
        ASSERT_TRUE(field && find);
        clickCentre(field);
        typeText(u"Wilckeqq");
        clickCentre(find);
        EXPECT_FALSE(find->isEnabled()) << "no one is called so";
        // Edited back to a name the list holds: "Find" again, and it finds her.
        click(field, field->getWidth() - 4, field->getHeight() / 2);
        // Two backspaces at the end of the text turn "Wilckeqq" into "Wilcke". The edit alone must
        // enable the button, before any new search.
        typeText(u"\b\b");
        EXPECT_TRUE(find->isEnabled());
        EXPECT_EQ(find->getText().toUtf8(), "Find");
        clickCentre(find);
        int row = people->getCD()->getSelectedIndex();
        // The row is checked before it is used as an index into the list below.
        ASSERT_GE(row, 0);
        EXPECT_NE(String(people->get(row)).toUtf8().find("Wilcke"), std::string::npos) << String(people->get(row)).toUtf8();
        EXPECT_EQ(find->getText().toUtf8(), "Next");
        picture("pointer-caret-find-step" + std::to_string(step));
        em->resetSearch();
    });
}

TEST_F(PointerAndCaretRoad, LoadCancelledLeavesNoHoverLookInTheFileMenu) {
    atBothFontSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        auto* file = dynamic_cast<DC*>(rz->findMenuEntry({"File"}));
        auto* loadItem = dynamic_cast<DD*>(rz->findMenuEntry({"File", "Load..."}));
        auto* newItem = dynamic_cast<DD*>(rz->findMenuEntry({"File", "New"}));
        ASSERT_TRUE(file && loadItem && newItem);
        // The second round opens the menu after it has already been through one cancelled load.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first time" : "second time");
            clickCentre(file);
            ASSERT_TRUE(loadItem->isShowing());
            moveTo(loadItem, 10, loadItem->getHeight() / 2);
            // The hover has to be real here, or its absence after reopening would mean nothing.
            ASSERT_TRUE(loadItem->isMouseOver());
            // The dialog's answer and the message box are both lined up before the click, since
            // that click is what brings them up.
            vexomir::FileDialog::scriptNextAnswer(String(folder()), String());
            boxes.expect("File Data Load", "OK");
            click(loadItem, 10, loadItem->getHeight() / 2);
            ASSERT_EQ(boxes.pending(), 0) << "Cancel says no file was chosen";
            ASSERT_FALSE(loadItem->isShowing());
            // Back to the title and the menu opened again: "Load..." looks like "New".
            moveTo(file, file->getWidth() / 2, file->getHeight() / 2);
            // The pointer now rests on the title, so a hover look on "Load..." could only be left
            // over from the earlier choice.
            clickCentre(file);
            ASSERT_TRUE(loadItem->isShowing());
            EXPECT_FALSE(loadItem->isMouseOver());
            // Both items are sampled at the same spot near their corner, with "New" as the look of
            // an item not hovered.
            EXPECT_EQ(pixelOf(loadItem, 2, 2), pixelOf(newItem, 2, 2)) << "\"Load...\" keeps its hover look";
            if (round == 1) picture("pointer-caret-file-menu-step" + std::to_string(step));
            key(KeyEvent::VK_ESCAPE);
        }
    });
}

TEST_F(PointerAndCaretRoad, ACouplesViewButtonLosesItsHoverLookAfterReturn) {
    atBothFontSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PB* couples = pd->getCoupleList();
        openLine(couples, 0);
        ctrlKey(u'C');
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2);
        CoupleCard* card = p2->card();
        CP* view = card->eventAddButton();
        // Any caption that doesn't start with "View" counts as no event yet, whether find gives
        // npos or a later position.
        if (view->getText().toUtf8().find("View") != 0) clickCentre(view);  // a marriage event first
        ASSERT_EQ(view->getText().toUtf8().find("View"), 0u) << view->getText().toUtf8();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first time" : "second time");
            // This click leaves the pointer on "View..." as the editor comes up, so the button is
            // hovered when it gives way to the editor.
            clickCentre(view);
            RecordEditor* py = p2->eventEditor();
            ASSERT_TRUE(py && py->isShowing()) << "the marriage event's editor";
            clickCentre(py->returnButton());
            ASSERT_TRUE(view->isShowing());
            EXPECT_FALSE(view->isMouseOver()) << "the pointer rests on where \"Return\" was";
            // The twins button, not clicked on this road, serves as the look of a button at rest.
            EXPECT_EQ(pixelOf(view, 3, 3), pixelOf(card->twinsAddButton(), 3, 3))
                << "\"View...\" keeps its hover look";
        }
        picture("pointer-caret-couple-step" + std::to_string(step));
    });
}

}  // namespace

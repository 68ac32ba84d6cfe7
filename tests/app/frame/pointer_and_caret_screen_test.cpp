// tests/app/frame/pointer_and_caret_screen_test.cpp - on the real backend under a virtual X server, driven
// by a second client with keys and clicks: a field left within one blink of typing shows no caret, a
// people list's Find comes back after a miss is edited, and neither a couple's "View..." after
// "Return" nor "Load..." after File > "Load..." cancelled keeps its hover look.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/navigator/PB_record_list.h"
#include "platform/event/event_queue.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/screen_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DD_menu_item.h"
#include "toolkit/text/CD_marked_list.h"

using namespace stirpola;
using namespace vexomir;
using vexomir::testing_support::TempFolder;
using xwatch::readShot;
using xwatch::Shot;

namespace {

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)
using harness::inWindow;
using screentest::clickAt;
using screentest::drive;
using screentest::idleHere;
using screentest::startProgram;
using screentest::stopProgram;
using screentest::writeShots;
#endif

/// The main window's parts, as the same program lays them out headless at the same screen size.
class PointerAndCaretScreen : public MainRoadTest {};

}  // namespace

TEST(PointerAndCaretScreenEntry, QuickEntrysFieldsLeftWithinOneBlinkOfTypingShowNoCaret) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    // Where the fields stand and where each caret stands after its text, headless.
    Dimension window;
    Rectangle surname, firstname;
    int surnameCaret = 0, firstnameCaret = 0;
    {
        harness::WidgetHarness h;
        Ref<PE> pe = make<PE>(make<PL>(), nullptr, 0);
        idleHere();
        window = {pe->getWidth(), pe->getHeight()};
        surname = inWindow(pe->entry(PE::SURNAME));
        firstname = inWindow(pe->entry(PE::FIRSTNAME));
        pe->entry(PE::SURNAME)->setText(String("Smith"));
        pe->entry(PE::FIRSTNAME)->setText(String("Anna"));
        surnameCaret = surname.x + pe->entry(PE::SURNAME)->caretX();
        firstnameCaret = firstname.x + pe->entry(PE::FIRSTNAME)->caretX();
        pe->dispose();
        idleHere();
    }
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    TempFolder t;
    std::string folder = t / "work";
    std::filesystem::create_directories(folder);
    xwatch::Process program = startProgram(screen.display(), folder, {"--quick-entry"});
    ASSERT_TRUE(program.started());
    auto shot = [&](const char* name) { return "shot=" + (t / name); };
    // The surname has the focus first. Each click comes within one blink of the typing (the
    // driver waits 0.3 s after a step; the caret shows for at least 0.5 s after a key).
    int status = drive(screen.display(), "Quick Data Entry for New Person",
                       {"size", "type=Smith", shot("typed.ppm"), clickAt(firstname), shot("left1.ppm"),
                        "type=Anna", shot("typed2.ppm"), clickAt(surname), shot("left2.ppm")},
                       t / "driver.txt");
    stopProgram(program);
    ASSERT_EQ(status, 0) << TempFolder::read(t / "driver.txt.errors");
    EXPECT_EQ(TempFolder::read(t / "driver.txt"),
              "size " + std::to_string(window.width) + " " + std::to_string(window.height) + "\n");
    writeShots(t, "pointer_caret_screen_", {"typed", "left1", "typed2", "left2"});
    // The caret's column inside a field's focus ring, against the bare background beside it.
    auto inked = [](const Shot& s, const Rectangle& field, int cx) {
        int n = 0;
        for (int y = field.y + 4; y < field.y + field.height - 4; y++) n += s.at(cx, y) != s.at(cx + 3, y);
        return n;
    };
    Shot typed = readShot(t / "typed.ppm"), left1 = readShot(t / "left1.ppm"), typed2 = readShot(t / "typed2.ppm"),
         left2 = readShot(t / "left2.ppm");
    for (const Shot* s : {&typed, &left1, &typed2, &left2}) ASSERT_EQ((Dimension{s->width, s->height}), window);
    EXPECT_GT(inked(typed, surname, surnameCaret), 5) << "the caret after typing";
    EXPECT_EQ(inked(left1, surname, surnameCaret), 0) << "a caret stays in Surname after the click on Firstname";
    EXPECT_GT(inked(typed2, firstname, firstnameCaret), 5);
    EXPECT_EQ(inked(left2, firstname, firstnameCaret), 0) << "a caret stays in Firstname after the click on Surname";
#endif
}

TEST_F(PointerAndCaretScreen, FindAfterAMissAndHoverLooksAfterACardSwitchAndACancelledLoad) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    // Where everything stands, from the program run headless here at the same screen size.
    Dimension window{rz->getWidth(), rz->getHeight()};
    Rectangle findField, findButton, coupleRow, coupleSelect, view, twinsAdd, editorReturn, fileTitle, loadItem,
        newItem, addButton;
    bool addFirst = false;
    {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        EM* em = pd->getPeopleList()->getEM();
        findField = inWindow(em->getFindField());
        findButton = inWindow(em->getFindButton());
        PB* couples = pd->getCoupleList();
        CD* cd = couples->getCD();
        coupleRow = inWindow(cd);
        coupleRow = {coupleRow.x + 40, coupleRow.y + cd->getInsets().top, 20, cd->getRowHeight()};
        coupleSelect = inWindow(pd->button("Couple"));
        // The couple opened as the real run does it: its line, "Couple", Ctrl+Alt+C.
        chooseLine(couples, 0);
        clickCentre(pd->button("Couple"));
        ctrlKey(u'C');
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2 && p2->isShowing());
        ASSERT_EQ(p2->currentId(), couples->getId(0));
        CP* viewButton = p2->card()->eventAddButton();
        // The first couple has no marriage event yet: "Add..." makes one, then it reads "View...".
        addFirst = viewButton->getText().toUtf8().find("View") != 0;
        if (addFirst) {
            addButton = inWindow(viewButton);
            clickCentre(viewButton);
        }
        ASSERT_EQ(viewButton->getText().toUtf8().find("View"), 0u) << viewButton->getText().toUtf8();
        view = inWindow(viewButton);
        twinsAdd = inWindow(p2->card()->twinsAddButton());
        clickCentre(viewButton);
        ASSERT_TRUE(p2->eventEditor()->isShowing());
        editorReturn = inWindow(p2->eventEditor()->returnButton());
        ASSERT_FALSE(view.contains(editorReturn.x + editorReturn.width / 2, editorReturn.y + editorReturn.height / 2));
        clickCentre(p2->eventEditor()->returnButton());
        auto* file = dynamic_cast<DC*>(rz->findMenuEntry({"File"}));
        fileTitle = inWindow(file);
        clickCentre(file);
        loadItem = inWindow(rz->findMenuEntry({"File", "Load..."}));
        newItem = inWindow(rz->findMenuEntry({"File", "New"}));
        key(KeyEvent::VK_ESCAPE);
    }

    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    TempFolder t;
    int boxes = 0;
    xwatch::Process program = screentest::startWithFile(screen.display(), t, "bach.ged", boxes);
    ASSERT_TRUE(program.started());
    ASSERT_GE(boxes, 1) << "no start-up box came";
    auto shot = [&](const char* name) { return "shot=" + (t / name); };
    const std::string main = "Database Window";
    // Find: a miss, then the text edited back to a name in the list.
    int findStatus = drive(screen.display(), main,
                           {"size", clickAt(findField), "type=Wilckeqq", clickAt(findButton), shot("miss.ppm"),
                            clickAt(findField), "key=End", "key=BackSpace", "key=BackSpace", shot("edited.ppm"),
                            clickAt(findButton), shot("found.ppm")},
                           t / "find.txt");
    // The couple's "View..." and "Return", twice; the pointer rests on where "Return" was.
    std::vector<std::string> coupleSteps{clickAt(coupleRow), clickAt(coupleSelect), "key=ctrl+alt+c"};
    if (addFirst) coupleSteps.insert(coupleSteps.end(), {clickAt(addButton), clickAt(coupleSelect)});
    coupleSteps.insert(coupleSteps.end(), {shot("couple.ppm"), clickAt(view), shot("editor.ppm"), clickAt(editorReturn),
                                           shot("returned1.ppm"), clickAt(view), clickAt(editorReturn),
                                           shot("returned2.ppm")});
    int coupleStatus = drive(screen.display(), main, coupleSteps, t / "couple.txt");
    // File opened on its title (its look with nothing hovered), then "Load...", cancelled.
    int menuStatus = drive(screen.display(), main,
                           {clickAt(fileTitle), shot("menu-fresh.ppm"), "key=Escape", clickAt(fileTitle),
                            clickAt(loadItem), "screen=" + (t / "dialog.ppm")},
                           t / "menu.txt");
    int dialogStatus = drive(screen.display(), "Load Data File", {"key=Escape"}, t / "dialog.txt");
    int noFileStatus = drive(screen.display(), "File Data Load", {"key=alt+o"}, t / "nofile.txt");
    int againStatus = drive(screen.display(), main, {clickAt(fileTitle), shot("menu-again.ppm"), "key=Escape"},
                            t / "again.txt");
    stopProgram(program);
    writeShots(t, "pointer_caret_screen_",
               {"miss", "edited", "found", "couple", "editor", "returned1", "returned2", "menu-fresh",
                "menu-again", "dialog"});
    ASSERT_EQ(findStatus, 0) << TempFolder::read(t / "find.txt.errors");
    ASSERT_EQ(coupleStatus, 0) << TempFolder::read(t / "couple.txt.errors");
    ASSERT_EQ(menuStatus, 0) << TempFolder::read(t / "menu.txt.errors");
    ASSERT_EQ(dialogStatus, 0) << TempFolder::read(t / "dialog.txt.errors");
    ASSERT_EQ(noFileStatus, 0) << TempFolder::read(t / "nofile.txt.errors");
    ASSERT_EQ(againStatus, 0) << TempFolder::read(t / "again.txt.errors");
    ASSERT_EQ(TempFolder::read(t / "find.txt"),
              "size " + std::to_string(window.width) + " " + std::to_string(window.height) + "\n")
        << "the real window is laid out at another size than the headless one";

    Shot miss = readShot(t / "miss.ppm"), edited = readShot(t / "edited.ppm"), found = readShot(t / "found.ppm");
    Shot couple = readShot(t / "couple.ppm"), editor = readShot(t / "editor.ppm"),
         returned1 = readShot(t / "returned1.ppm"), returned2 = readShot(t / "returned2.ppm");
    Shot fresh = readShot(t / "menu-fresh.ppm"), again = readShot(t / "menu-again.ppm");
    for (const Shot* s : {&miss, &edited, &found, &couple, &editor, &returned1, &returned2, &fresh, &again})
        ASSERT_EQ((Dimension{s->width, s->height}), window);
    // The button's caption turns from the disabled grey to ink when the miss is edited, and
    // into "Next" when the edited text is found.
    EXPECT_GT(edited.differing(miss, findButton), 20) << "Find stays disabled after the miss was edited";
    EXPECT_GT(found.differing(edited, findButton), 20) << "the edited text was not found";
    // "View..." as it looked before it was ever pressed, after each "Return".
    EXPECT_GT(editor.differing(couple, view), 0) << "the marriage event's editor did not come up";
    EXPECT_EQ(returned1.differing(couple, view), 0) << "\"View...\" keeps a hover look after Return";
    EXPECT_EQ(returned2.differing(couple, view), 0) << "\"View...\" keeps a hover look after the second Return";
    // "Load..." as it looked when the menu first opened, though it was hovered and chosen since.
    EXPECT_EQ(again.differing(fresh, loadItem), 0) << "\"Load...\" keeps its hover look";
    EXPECT_EQ(again.differing(fresh, newItem), 0);
#endif
}

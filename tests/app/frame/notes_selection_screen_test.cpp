// tests/app/frame/notes_selection_screen_test.cpp - on the real backend under a virtual X server, driven by a
// second client with keys and clicks, at the default font step and the largest: in the notes of
// bourbon.ged's couple 605 (found with the couple list's Find), a click three characters before the
// first shown row's end (where Home and Right 53 times go) and Shift+Right five times highlight the end
// of that row and the start of the next; Edit > Copy, Ctrl+End and Edit > Paste put the text at the
// note's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/frame/main_road_notes_boxes.h"
#include "tests/app/frame/screen_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/composites/EM_scroll_pane.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::notesroad;
using vexomir::testing_support::TempFolder;

namespace {

class NotesSelectionScreen : public MainRoadNotesBoxes {};

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)
/// The pixels of r in the focus colour.
int inColour(const xwatch::Shot& s, const Rectangle& r, int colour) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += s.at(x, y) == colour;
    return n;
}
#endif

}  // namespace

TEST_F(NotesSelectionScreen, ASelectionOverARowEndIsShownAndTheEditMenuCopiesAndPastesIt) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    atBothSteps([&](int step) {
        // Where everything stands, from the program run headless here at the same screen size
        // and font step, and the settings line that holds the step.
        rz->saveSettings(rz->settingsPath());
        std::string options;
        {
            std::ifstream in(dir / "CONFIG" / "SETTINGS.PRP");
            for (std::string l; std::getline(in, l);)
                if (l.rfind("p.3=", 0) == 0) options = l + "\n";
        }
        ASSERT_FALSE(options.empty());
        Dimension window{rz->getWidth(), rz->getHeight()};
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        // Couple 605 found in the couple list and brought up, as the hand did it.
        PB* couples = pd->getCoupleList();
        EM* em = couples->getEM();
        Rectangle findField = harness::inWindow(em->getFindField()), findButton = harness::inWindow(em->getFindButton());
        Rectangle coupleButton = harness::inWindow(pd->button("Couple"));
        clickCentre(em->getFindField());
        typeText(u"605");
        clickCentre(em->getFindButton());
        ASSERT_EQ(couples->getSelectedIndex(), couples->indexStartsWith(605));
        clickCentre(pd->button("Couple"));
        ctrlKey(u'C');
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2 && p2->isShowing());
        ASSERT_EQ(p2->currentId(), 605);
        CI* ci = p2->card()->notesEditor()->getCI();
        ASSERT_TRUE(ci->isShowing());
        ASSERT_GE(ci->getDataSize(), 2) << "the note is shown on two rows";
        Rectangle notes = harness::inWindow(ci);
        const int top = notes.y + ci->getInsets().top, h = ci->getRowHeight(), left = notes.x + ci->getInsets().left;
        const int k = static_cast<int>(ci->rowText(0).size()) - 3;
        const int x = FB::getStringWidth(String(ci->rowText(0).substr(0, static_cast<size_t>(k))), ci->getFont());
        const int w = FB::getStringWidth(String(ci->rowText(1).substr(0, 2)), ci->getFont());
        const Rectangle row0{left + x, top + 1, ci->getLineWidth() - x, h - 2}, row1{left, top + h + 1, std::max(1, w - 1), h - 2},
            row2{left, top + 2 * h + 1, ci->getLineWidth(), h - 2};
        const int focus = ci->getFocusColor().getRGB() & 0xffffff;
        auto* edit = dynamic_cast<DC*>(rz->findMenuEntry({"Edit"}));
        ASSERT_TRUE(edit);
        Rectangle editTitle = harness::inWindow(edit);
        clickCentre(edit);
        Rectangle copyItem = harness::inWindow(dynamic_cast<AA*>(rz->findMenuEntry({"Edit", "Copy"})));
        Rectangle pasteItem = harness::inWindow(dynamic_cast<AA*>(rz->findMenuEntry({"Edit", "Paste"})));
        key(KeyEvent::VK_ESCAPE);
        closeFile(fileWindow("bourbon.ged"), boxes);

        xwatch::VirtualScreen screen;
        if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
        TempFolder t;
        int loadBoxes = 0;
        xwatch::Process program =
            screentest::startWithFile(screen.display(), t, "bourbon.ged", loadBoxes, options);
        ASSERT_TRUE(program.started());
        ASSERT_GE(loadBoxes, 1) << "no start-up box came";
        auto shot = [&](const char* name) { return "shot=" + (t / name); };
        std::vector<std::string> steps{"size", screentest::clickAt(findField), "type=605", screentest::clickAt(findButton),
                                       screentest::clickAt(coupleButton), "key=ctrl+alt+c",
                                       "click=" + std::to_string(row0.x + 1) + "," + std::to_string(row0.y + row0.height / 2)};
        for (int i = 0; i < 5; ++i) steps.push_back("key=shift+Right");
        steps.insert(steps.end(), {shot("selected.ppm"), screentest::clickAt(editTitle), screentest::clickAt(copyItem),
                                   "key=ctrl+End", screentest::clickAt(editTitle), screentest::clickAt(pasteItem),
                                   shot("pasted.ppm")});
        int status = screentest::drive(screen.display(), "Database Window", steps, t / "notes.txt");
        screentest::stopProgram(program);
        screentest::writeShots(t, "notes_selection_screen_step" + std::to_string(step) + "_", {"selected", "pasted"});
        ASSERT_EQ(status, 0) << TempFolder::read(t / "notes.txt.errors");
        ASSERT_EQ(TempFolder::read(t / "notes.txt"),
                  "size " + std::to_string(window.width) + " " + std::to_string(window.height) + "\n")
            << "the real window is laid out at another size than the headless one";
        xwatch::Shot selected = xwatch::readShot(t / "selected.ppm"), pasted = xwatch::readShot(t / "pasted.ppm");
        ASSERT_EQ((Dimension{selected.width, selected.height}), window);
        ASSERT_EQ((Dimension{pasted.width, pasted.height}), window);
        EXPECT_GT(inColour(selected, row0, focus), 10) << "the end of the first row is highlighted";
        EXPECT_GT(inColour(selected, row1, focus), 5) << "the start of the second row is highlighted";
        EXPECT_EQ(inColour(selected, row2, focus), 0) << "the row below is not";
        EXPECT_EQ(inColour(pasted, row0, focus), 0) << "the paste ends the selection";
        const Rectangle below{notes.x, row2.y, notes.width, notes.y + notes.height - row2.y};
        EXPECT_GT(pasted.differing(selected, below), 20) << "the copied text is pasted at the note's end";
    });
#endif
}

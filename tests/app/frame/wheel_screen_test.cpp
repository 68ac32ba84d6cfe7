// tests/app/frame/wheel_screen_test.cpp - the mouse wheel on the real backend under a virtual X server,
// turned by a second client with the wheel's buttons: royal92.ged's people list and the note pad's
// text move by three rows a notch, and their scroll bars follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/navigator/PB_record_list.h"
#include "app/tools/PS_note_pad.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/screen_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/text/CD_marked_list.h"
#include "toolkit/text/CI_text_area.h"

using namespace stirpola;
using namespace vexomir;
using vexomir::testing_support::TempFolder;
using xwatch::readShot;
using xwatch::Shot;

namespace {

#if defined(STIRPOLA_WINDOW_DRIVER_EXE) && defined(STIRPOLA_EXE)
using harness::inWindow;
using screentest::drive;
using screentest::idleHere;
using screentest::startProgram;
using screentest::stopProgram;
using screentest::writeShots;

// The driver's wheel step at the centre of r: `count` notches of X's button (4 up, 5 down).
std::string wheelAt(const Rectangle& r, int button, int count = 1) {
    return "wheel=" + std::to_string(r.x + r.width / 2) + "," + std::to_string(r.y + r.height / 2) + "," +
           std::to_string(button) + "," + std::to_string(count);
}

// How far the picture inside r moved down from `before` to `after` (negative: up): the shift,
// at most `most` pixels, at which the two agree on every pixel where they overlap in r;
// -10000 when none does.
int shiftWithin(const Shot& before, const Shot& after, const Rectangle& r, int most) {
    for (int dy = -most; dy <= most; dy++) {
        bool same = true;
        for (int y = r.y + std::max(0, dy); y < r.y + r.height + std::min(0, dy) && same; y++)
            for (int x = r.x; x < r.x + r.width && same; x++) same = after.at(x, y) == before.at(x, y - dy);
        if (same) return dy;
    }
    return -10000;
}
#endif

class WheelScreen : public frametest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"royal92.ged"});
    }
};

}  // namespace

TEST_F(WheelScreen, ThePeopleListAndTheNotePadMoveThreeRowsANotchAndTheirBarsFollow) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    // Where the list, the pad's text and their bars stand, from the program run headless here.
    Dimension window{rz->getWidth(), rz->getHeight()};
    Rectangle list, listBar, pad, padBar;
    int listRow = 0, listMargin = 0, padRow = 0;
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("File Load Completed", "OK");
        menuLoad("royal92.ged");
        PD* pd = rz->openFiles().navigators().back().get();
        EM* em = pd->getPeopleList()->getEM();
        list = inWindow(em->getPortal());
        listBar = inWindow(em->getVerticalSlider()->getTrack());
        listRow = pd->getPeopleList()->getCD()->getRowHeight();
        listMargin = pd->getPeopleList()->getCD()->getInsets().top;
        Ref<PS> ps = PS::startAlone();
        idleHere();
        EM* pem = ps->editor()->getEM();
        pad = inWindow(pem->getPortal());
        padBar = inWindow(pem->getVerticalSlider()->getTrack());
        padRow = ps->editor()->getCI()->getRowHeight();
        ps->dispose();
        idleHere();
    }
    ASSERT_GT(listRow, 0);
    ASSERT_GT(padRow, 0);

    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    TempFolder t;
    int boxes = 0;
    xwatch::Process program = screentest::startWithFile(screen.display(), t, "royal92.ged", boxes);
    ASSERT_TRUE(program.started());
    ASSERT_GE(boxes, 1) << "no start-up box came";
    auto shot = [&](const char* name) { return "shot=" + (t / name); };
    // The pointer stays over the list's lower half (its row shows the hover look); the rows are
    // compared in the upper half.
    Rectangle lower{list.x, list.y + list.height / 2, list.width, list.height / 2};
    int listStatus = drive(screen.display(), "Database Window",
                           {"size", shot("list0.ppm"), wheelAt(lower, 5), shot("list1.ppm"), wheelAt(lower, 5, 2),
                            shot("list3.ppm"), wheelAt(lower, 4, 3), shot("listback.ppm")},
                           t / "list.txt");
    stopProgram(program);

    // The pad alone, 40 lines typed: the caret's line at the bottom; then the wheel up and down.
    xwatch::Process padProgram = startProgram(screen.display(), t / "work", {"--tool", "pad"});
    ASSERT_TRUE(padProgram.started());
    std::string text;
    for (int i = 1; i <= 40; i++) text += "line " + std::to_string(i) + "\n";
    int padStatus = drive(screen.display(), "Pad",
                          {"type=" + text, shot("pad0.ppm"), wheelAt(pad, 4), shot("pad1.ppm"), wheelAt(pad, 4),
                           shot("pad2.ppm"), wheelAt(pad, 5), shot("padback.ppm")},
                          t / "pad.txt");
    stopProgram(padProgram);
    writeShots(t, "wheel_screen_", {"list0", "list1", "list3", "listback", "pad0", "pad1", "pad2", "padback"});

    ASSERT_EQ(listStatus, 0) << TempFolder::read(t / "list.txt.errors");
    ASSERT_EQ(TempFolder::read(t / "list.txt"),
              "size " + std::to_string(window.width) + " " + std::to_string(window.height) + "\n")
        << "the real window is laid out at another size than the headless one";
    Shot list0 = readShot(t / "list0.ppm"), list1 = readShot(t / "list1.ppm"), list3 = readShot(t / "list3.ppm"),
         listback = readShot(t / "listback.ppm");
    // The rows move between the list's margins, which stay at the head and the foot of the view;
    // the wheel steps by whole rows, as the arrows do.
    Rectangle upper{list.x, list.y + listMargin, list.width, list.height / 2 - listRow};
    EXPECT_EQ(shiftWithin(list0, list1, upper, 6 * listRow), -3 * listRow) << "one notch down: three rows up";
    EXPECT_EQ(shiftWithin(list1, list3, upper, 9 * listRow), -6 * listRow) << "two more notches: six rows";
    EXPECT_EQ(shiftWithin(list0, listback, upper, 4), 0)
        << "three notches back: the list as it was, at its start";
    // Three rows of royal92's three thousand move the slider less than a pixel; nine move it.
    EXPECT_GT(list3.differing(list0, listBar), 0) << "the slider moved with the list";
    EXPECT_EQ(listback.differing(list0, listBar), 0) << "and back";

    ASSERT_EQ(padStatus, 0) << TempFolder::read(t / "pad.txt.errors");
    Shot pad0 = readShot(t / "pad0.ppm"), pad1 = readShot(t / "pad1.ppm"), pad2 = readShot(t / "pad2.ppm"),
         padback = readShot(t / "padback.ppm");
    ASSERT_GT(pad0.width, pad.x + pad.width);
    // Left of the text is the caret's column; it blinks.
    Rectangle text1{pad.x + 20, pad.y, pad.width - 20, pad.height};
    int up = shiftWithin(pad0, pad1, text1, 4 * padRow);
    EXPECT_GT(up, 2 * padRow) << "one notch up: the text down by three rows, the first to a row's edge";
    EXPECT_LE(up, 3 * padRow);
    EXPECT_EQ(shiftWithin(pad1, pad2, text1, 4 * padRow), 3 * padRow) << "another notch: three rows";
    EXPECT_GT(pad1.differing(pad0, padBar), 0) << "the slider moved with the text";
    EXPECT_EQ(padback.differing(pad1, text1), 0) << "a notch back down: the text as it was";
    EXPECT_EQ(padback.differing(pad1, padBar), 0);
#endif
}

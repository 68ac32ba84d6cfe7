// tests/app/frame/caution_hover_screen_test.cpp - a modal box opened with the pointer on a button: the
// global address editor's "Apply" on an address two private addresses share asks the caution of
// message 137, and while the box is up "Apply" shows no hover look. Headless, as the program runs
// it here, and on the real backend under a virtual X server, driven by a second client with
// clicks and keys. The box twice in a row, answered "No" each time (which leaves "Apply" enabled,
// so a hover look left on it would show).
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/model/record_slots.h"
#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/frame/screen_driver.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "tests/platform/io/temp_folder.h"
#include "tests/xwatch/ppm_shot.h"
#include "tests/xwatch/virtual_screen.h"
#include "toolkit/core/AD_dialog.h"

using namespace stirpola;
using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

/// Where the steps of the road stand in the main window, as the program lays it out.
class CautionHover : public MainRoadTest {
protected:
    /// bach.ged with one more global address, shared by two private addresses of Johann
    /// Sebastian (93), saved as the native file DATA/shared.per; the settings then name it, so
    /// that the next start loads it.
    void makeSharedFile() {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* pl = pd->getFile();
        RecordEdits edits(*pl, nullptr);
        Ref<PA> s = edits.add(u'S');
        ASSERT_TRUE(s);
        s->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Thomaskirchhof 16, Leipzig"));
        for (int i = 0; i < 2; i++) {
            Ref<PA> n = edits.add(u'N');
            ASSERT_TRUE(n);
            edits.link(*pl->get(93), RecordEdits::Place::ids(rec::person::slot::PRIVATE_ADDRESSES), *n);
            edits.link(*n, RecordEdits::Place::forward(), *s);
        }
        shared = s->iid;
        ctrlKey(u'M');
        saveAs(fileWindow("bach.ged"), "shared.per");
        stop();
        settingsFile("f.0=" + folder() + "shared.per\n");
    }
    /// Started again with shared.per loaded; the Addresses tab of the whole file.
    P7* startOnAddresses(harness::ScriptedBoxes& boxes) {
        boxes.expect("File Load", "OK");
        start();
        waitLoads();
        settle();
        if (rz->openFiles().navigators().empty()) {
            ADD_FAILURE() << "shared.per was not loaded at start";
            return nullptr;
        }
        PD* pd = navigator(0);
        ctrlKey(u'A');
        auto* p7 = dynamic_cast<P7*>(pd->page(NavTab::Addresses));
        if (!p7 || !p7->isShowing()) ADD_FAILURE() << "the Addresses tab";
        return p7;
    }
    /// The pixels of a button's inner left edge in the main window now: the fill that shows
    /// its hover, beside its caption and focus mark.
    std::vector<int32_t> edge(const Rectangle& r) {
        Ref<RasterImage> img = rz->getSurfaceImage();
        std::vector<int32_t> px;
        for (int y = r.y + 2; y < r.y + r.height - 2; y++)
            for (int x = r.x + 1; x < r.x + 3; x++) px.push_back(img->getRGB(x, y));
        return px;
    }
    void moveTo(const Rectangle& r) {
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0,
                                       r.x + r.width / 2, r.y + r.height / 2, 0, false));
        settle();
    }
    int shared = 0;
};

/// Where the road's steps stand in the main window, as the program lays it out.
struct Road {
    Rectangle row, view, lines, apply;
};

// Headless: the pointer rests on "Apply" as it is clicked; while the caution is up, "Apply" has
// lost its hover and looks as it does with the pointer elsewhere. Twice.
TEST_F(CautionHover, ACautionBoxOpenedWithThePointerOnApplyTakesItsHoverLook) {
    makeSharedFile();
    harness::ScriptedBoxes boxes;
    P7* p7 = startOnAddresses(boxes);
    ASSERT_TRUE(p7);
    PB* list = p7->leftList();
    int row = list->indexStartsWith(shared);
    ASSERT_GE(row, 0) << String::fromChars(list->getTitle()).toUtf8();
    chooseLine(list, row);
    clickCentre(p7->viewButton());
    auto* p4 = dynamic_cast<P4*>(p7->globalEditor());
    ASSERT_TRUE(p4 && p4->isShowing());
    ASSERT_EQ(p4->recordId(), shared);
    ASSERT_EQ(p4->usedBy()->dataSize(), 2) << "two private addresses share it";
    CP* apply = p4->applyButton();
    Rectangle applyRect = harness::inWindow(apply);
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        clickCentre(p4->linesEditor()->getCI());
        typeText(u"x");
        ASSERT_TRUE(apply->isEnabled());
        std::vector<int32_t> plain = edge(applyRect);
        moveTo(applyRect);
        ASSERT_TRUE(apply->isMouseOver()) << "the pointer is on Apply";
        ASSERT_NE(edge(applyRect), plain) << "Apply shows a hover look";
        bool overWhileUp = true;
        std::vector<int32_t> underBox;
        boxes.onShow([&](Dialog& d) {
            // What the box's showing sent is delivered, as the platform delivers it while the
            // box waits for its answer.
            frametest::idle();
            overWhileUp = apply->isMouseOver();
            underBox = edge(applyRect);
            if (round == 0) {
                harness::writeForViewing(rz->getSurfaceImage(), "caution-hover-under-box.png");
                if (auto* ad = dynamic_cast<AD*>(&d)) harness::writeForViewing(ad->getSurfaceImage(), "caution-hover-box.png");
            }
        });
        boxes.expect("Confirm changes to Global Object", "No");
        clickCentre(apply);
        boxes.onShow({});
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_FALSE(overWhileUp) << "Apply keeps its hover under the box";
        EXPECT_EQ(underBox, plain) << "Apply looks hovered under the box";
    }
}

// On the real backend under a virtual X server: the program started on the shared file, a second
// client clicks its way to the global address, types, and clicks "Apply" twice (the caution
// answered No from the keyboard each time): with the box up, "Apply" shows the look it has
// without the pointer on it.
TEST_F(CautionHover, OnTheRealBackendApplyLosesItsHoverUnderTheBox) {
#if !defined(STIRPOLA_WINDOW_DRIVER_EXE) || !defined(STIRPOLA_EXE)
    GTEST_SKIP() << "the window driver was not built (it needs the X11 and XTest headers)";
#else
    using screentest::clickAt;
    if (!xwatch::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    makeSharedFile();
    // Where everything stands, from the program run headless here at the same screen size.
    Road road;
    Dimension window;
    {
        harness::ScriptedBoxes boxes;
        P7* p7 = startOnAddresses(boxes);
        ASSERT_TRUE(p7);
        window = {rz->getWidth(), rz->getHeight()};
        PB* list = p7->leftList();
        int row = list->indexStartsWith(shared);
        ASSERT_GE(row, 0);
        CD* cd = list->getCD();
        Rectangle r = harness::inWindow(cd);
        road.row = {r.x + 40, r.y + cd->getInsets().top + row * cd->getRowHeight(), 20, cd->getRowHeight()};
        road.view = harness::inWindow(p7->viewButton());
        chooseLine(list, row);
        clickCentre(p7->viewButton());
        auto* p4 = dynamic_cast<P4*>(p7->globalEditor());
        ASSERT_TRUE(p4 && p4->isShowing());
        road.lines = harness::inWindow(p4->linesEditor()->getCI());
        road.apply = harness::inWindow(p4->applyButton());
    }
    xwatch::VirtualScreen screen;
    if (screen.display().empty()) GTEST_SKIP() << "no X server could be started";
    TempFolder t;
    const std::string work = t / "work";
    std::filesystem::create_directories(work + "/CONFIG");
    std::filesystem::create_directories(work + "/DATA");
    std::filesystem::copy_file(folder() + "shared.per", work + "/DATA/shared.per");
    t.write("work/CONFIG/SETTINGS.PRP", "f.0=" + work + "/DATA/shared.per\n");
    xwatch::Process program = screentest::startProgram(screen.display(), work, {});
    ASSERT_TRUE(program.started());
    auto shot = [&](const std::string& name) { return "shot=" + (t / name); };
    const int boxes = screentest::answerStartBoxes(screen.display(), t);
    ASSERT_GE(boxes, 1) << "no start-up box came";
    const std::string main = "Database Window", caution = "Confirm changes to Global Object";
    std::vector<int> status;
    status.push_back(screentest::drive(screen.display(), main,
                                       {"size", "key=ctrl+alt+a", clickAt(road.row), clickAt(road.view)},
                                       t / "road.txt"));
    for (int round = 0; round < 2; round++) {
        std::string n = std::to_string(round);
        status.push_back(screentest::drive(screen.display(), main,
                                           {clickAt(road.lines), "type=x", shot("typed" + n + ".ppm"),
                                            clickAt(road.apply), shot("under" + n + ".ppm"),
                                            "screen=" + (t / ("screen" + n + ".ppm"))},
                                           t / ("apply" + n + ".txt")));
        status.push_back(
            screentest::drive(screen.display(), caution, {"key=alt+n"}, t / ("answer" + n + ".txt")));
    }
    screentest::stopProgram(program);
    screentest::writeShots(t, "caution_hover_screen_", {"typed0", "under0", "screen0", "typed1", "under1"});
    for (size_t i = 0; i < status.size(); i++) ASSERT_EQ(status[i], 0) << "drive " << i;
    ASSERT_EQ(TempFolder::read(t / "road.txt"),
              "size " + std::to_string(window.width) + " " + std::to_string(window.height) + "\n")
        << "the real window is laid out at another size than the headless one";
    // Apply's inner left edge, which its hover fills, beside the focus mark the click gives it.
    Rectangle edge{road.apply.x + 1, road.apply.y + 2, 2, road.apply.height - 4};
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        xwatch::Shot typed = xwatch::readShot(t / ("typed" + std::to_string(round) + ".ppm")),
                     under = xwatch::readShot(t / ("under" + std::to_string(round) + ".ppm"));
        ASSERT_EQ((Dimension{typed.width, typed.height}), window);
        ASSERT_EQ((Dimension{under.width, under.height}), window);
        EXPECT_EQ(under.differing(typed, edge), 0) << "Apply keeps its hover look under the box";
    }
#endif
}

}  // namespace

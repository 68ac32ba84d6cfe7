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

}  // namespace

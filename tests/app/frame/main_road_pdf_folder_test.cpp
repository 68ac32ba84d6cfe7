// tests/app/frame/main_road_pdf_folder_test.cpp - Write PDF on the main road after a write that
// failed into a folder of about 300 characters: the next Write PDF opens the chooser on that
// folder, and its heading shows where the file goes (the folder's end) inside the chooser, at
// the default and the largest font step.
#include <gtest/gtest.h>

#include <string>

#include "app/navigator/PD_navigator.h"
#include "app/reports/window/PW_report_window.h"
#include "platform/event/event_queue.h"
#include "platform/gfx/image.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/widget_harness.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

TEST_F(MainRoadTest, WritePdfAgainShowsTheEndOfALongFolderThatFailed) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        openId(pd->getPeopleList(), 93);

        // A folder that does not exist, about 300 characters long: the write is refused and says why.
        std::string far = folder();
        for (int i = 0; far.size() < 300; ++i) far += "segment_" + std::to_string(i) + "_with_a_rather_long_name_0123456789/";
        boxes.expect("Write Report as PDF File", "OK");
        std::string head;
        PW* pw = summaryAsPdf(pd, "person93.pdf", head, far);
        ASSERT_TRUE(pw);
        EXPECT_NE(head, "%PDF-");
        EXPECT_NE(boxes.lastText().find("its folder does not exist."), std::string::npos) << boxes.lastText();

        // Write PDF again: the chooser shows on the folder that failed; it is cancelled.
        String shownFolder;
        int inked = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, width = 0;
        boxes.onShow([&](Dialog& d) {
            auto* fd = dynamic_cast<FileDialog*>(&d);
            if (!fd) return;
            EventQueue::getSystemEventQueue().dispatchPending();
            shownFolder = fd->getDirectory();
            Ref<RasterImage> img = fd->getSurfaceImage();
            width = img->getWidth();
            harness::writeForViewing(img, "main-road-pdf-folder-step" + std::to_string(step) + ".png");
            // The heading: the ink above the list's frame (the first row drawn across the chooser).
            int frame = -1;
            for (int y = 0; y < img->getHeight() && frame < 0; ++y) {
                int dark = 0;
                for (int x = 0; x < width; ++x) dark += (img->getRGB(x, y) & 0xFF) < 0x80;
                if (dark > width / 2) frame = y;
            }
            for (int y = 0; y < frame; ++y)
                for (int x = 0; x < width; ++x)
                    if ((img->getRGB(x, y) & 0xFF) < 0x80) {
                        ++inked;
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
        });
        boxes.expect("Write Report as PDF File", "");
        boxes.expect("Write Report as PDF File", "OK");  // no file chosen, nothing written
        pw->actionSignalled(pw->button(IT::WRITEPDF), IT::WRITEPDF);
        settle();
        boxes.onShow({});
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(shownFolder.toUtf8(), far) << "the chooser opens on the folder that failed";
        ASSERT_GT(inked, 50) << "the heading is drawn";
        EXPECT_GT(left, 0);
        EXPECT_LT(right, width - left) << "the heading ends inside the chooser";
        EXPECT_GT(right - left, width / 2) << "and fills most of its width";

        ctrlKey(u'M');
        closeFile(fileWindow("bach.ged"), boxes);
    });
}

}  // namespace

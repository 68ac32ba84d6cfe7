// tests/app/frame/file_notes_screen_test.cpp - the Misc. tab's File Notes of a loaded file whose note is
// wider than its box, at the default and the largest font step: End shows the note's end and the
// window is drawn as a fresh paint draws it.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {
namespace {

class FileNotes : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"});
    }
};

TEST_F(FileNotes, EndBringsTheEndOfALongNoteIntoView) {
    atBothSteps([&](int step) {
        {
            harness::ScriptedBoxes boxes;
            loadNavigator("bourbon.ged", boxes);
        }
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bourbon.ged");
        ASSERT_TRUE(pf);
        CI* ci = pf->notesEditor()->getCI();
        ASSERT_TRUE(ci->isShowing());
        ASSERT_GE(ci->getDataSize(), 1);
        std::string line = String::fromChars(ci->getChars(0)).toUtf8();
        ASSERT_NE(line.find("Rois de Bretagne"), std::string::npos) << line;
        Font f = ci->getFont();
        Insets in = ci->getInsets();
        int inner = ci->getWidth() - in.left - in.right;
        if (step == 6) {
            ASSERT_GT(FB::getCharsWidth(ci->getChars(0), f), inner) << "the box cuts the note";
        }
        click(ci, in.left + 4, in.top + 4);
        key(KeyEvent::VK_END);
        EXPECT_EQ(ci->getCurrentPos().col, ci->getChars(0).length());
        CharArray c = ci->getChars(0);
        int x = -ci->getSideShift();
        for (int i = 0; i < c.length(); ++i) x += FB::getFM(f).charWidth(c[i]);
        EXPECT_GE(x, 0);
        EXPECT_LE(x, inner - 1) << "the caret after \"Bretagne\" shows";
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "file-notes-end-step" + std::to_string(step)));
        picture("file-notes-end-step" + std::to_string(step));
    });
}

}  // namespace
}  // namespace stirpola

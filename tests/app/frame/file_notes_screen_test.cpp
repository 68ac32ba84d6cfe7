// tests/app/frame/file_notes_screen_test.cpp - the Misc. tab's File Notes of a loaded file whose note is
// wider than its box, at the default and the largest font step: the note is shown wrapped, a click
// puts the caret where it points, and the window is drawn as a fresh paint draws it.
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

// The note is shown wrapped within its box; End puts the caret after "Bretagne", a click on
// the empty rows below the note puts it at the note's end and one past a row's end at that
// row's end, and "X" typed there goes after "Bretagne": the note's lines are otherwise as they
// were, and the box is drawn as a fresh paint draws it.
TEST_F(FileNotes, ALongNoteIsShownWrappedAndTheCaretGoesWhereTheClickPoints) {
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
        const std::vector<std::u16string> stored = ci->lines();
        ASSERT_GE(stored.size(), 1u);
        const int last = static_cast<int>(stored.size()) - 1;
        std::string line = String(stored.back()).toUtf8();
        ASSERT_NE(line.find("Rois de Bretagne"), std::string::npos) << line;
        Font f = ci->getFont();
        Insets in = ci->getInsets();
        if (step == 6) {
            ASSERT_GT(FB::getStringWidth(String(stored.back()), f), ci->getLineWidth()) << "wider than the box";
            ASSERT_GT(ci->getDataSize(), static_cast<int>(stored.size())) << "shown wrapped";
        }
        for (int r = 0; r < ci->getDataSize(); ++r) {
            std::u16string row = ci->rowText(r);
            while (!row.empty() && row.back() == u' ') row.pop_back();
            EXPECT_LE(FB::getStringWidth(String(row), f), ci->getLineWidth()) << "row " << r << " drawn whole";
        }
        click(ci, in.left + 4, in.top + 4);
        key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
        EXPECT_EQ(ci->getCurrentPos().row, last);
        EXPECT_EQ(ci->getCurrentPos().col, static_cast<int>(stored.back().size()));
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "file-notes-end-step" + std::to_string(step)));
        // Below the note's last row, and past the end of its first row.
        int rh = ci->getRowHeight();
        int below = in.top + rh * ci->getDataSize() + rh / 2;
        ASSERT_LT(below, ci->getHeight()) << "the box has room below the note";
        click(ci, ci->getWidth() / 2, below);
        EXPECT_EQ(ci->getCurrentPos().row, last) << "below the note: its end";
        EXPECT_EQ(ci->getCurrentPos().col, static_cast<int>(stored.back().size()));
        click(ci, ci->getWidth() - in.right - 2, in.top + rh / 2);
        EXPECT_EQ(ci->getCaretRow(), 0) << "past the first row's end: on that row";
        EXPECT_EQ(ci->getCurrentPos().col, ci->lineAt(AN(0, static_cast<int>(ci->rowText(0).size()))).col);
        click(ci, ci->getWidth() / 2, below);
        typeText(u"X");
        std::vector<std::u16string> want = stored;
        want.back() += u"X";
        EXPECT_EQ(ci->lines(), want) << "typed after \"Bretagne\", nothing else changed";
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "file-notes-typed-step" + std::to_string(step)));
        picture("file-notes-typed-step" + std::to_string(step));
        key(KeyEvent::VK_ESCAPE);
    });
}

}  // namespace
}  // namespace stirpola

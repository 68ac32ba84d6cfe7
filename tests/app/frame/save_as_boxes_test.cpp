// tests/app/frame/save_as_boxes_test.cpp - File > Save As: the overwrite question is never answered by
// the Return that closed the chooser, held a moment too long.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "platform/event/event_queue.h"
#include "platform/window/file_dialog.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/app/frame/frame_fixture.h"

using namespace stirpola;
using vexomir::EventQueue;
using vexomir::HeadlessScreen;
using vexomir::KeyEvent;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

vexomir::Window* activeWindow() {
    for (const auto& w : vexomir::Window::getWindows())
        if (w->isActive()) return w.get();
    return nullptr;
}

class SaveAsBoxesTest : public frametest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"bach.ged"});
    }
    void TearDown() override {
        waitLoads();
        vexomir::FileDialog::clearScriptedAnswers();
        DataFolderTest::TearDown();
    }
    OpenFiles& files() { return rz->openFiles(); }
    /// bach.ged loaded and saved as bach.per; the open file.
    PFFileWindow* nativeFile() {
        harness::ScriptedBoxes boxes;
        boxes.expect("File Load Completed", "OK");
        menuLoad("bach.ged");
        PFFileWindow* pf = files().find(String(folder() + "bach.ged"));
        if (!pf) return nullptr;
        vexomir::FileDialog::scriptNextAnswer(String(folder()), String("bach.per"));
        pf->saveAs();
        EXPECT_EQ(boxes.pending(), 0);
        return pf->getFileName().toUtf8() == folder() + "bach.per" ? pf : nullptr;
    }
};

}  // namespace

// File > Save As, the name of an existing file typed into the chooser and Return held down: the
// chooser closes on the press, the overwrite question opens, and the key's repeats and release
// leave it showing; the existing file is untouched. Escape, pressed while it shows, declines.
TEST_F(SaveAsBoxesTest, AHeldReturnNeverAnswersTheOverwriteQuestion) {
    PFFileWindow* pf = nativeFile();
    ASSERT_TRUE(pf);
    const std::string kept = "not to be replaced unseen\n";
    { std::ofstream(data / "copy.per") << kept; }
    vexomir::FileDialog::clearScriptedAnswers();
    std::string chooser, box;
    EventQueue::invokeLater([&] {
        vexomir::Window* w = activeWindow();
        if (!w) return;
        chooser = w->getTitle().toUtf8();
        for (int i = 0; i < 80; i++) HeadlessScreen::typeKey(*w, KeyEvent::VK_BACK_SPACE, u'\b');
        for (char c : std::string("copy.per")) HeadlessScreen::typeKey(*w, KeyEvent::VK_UNDEFINED, char16_t(c));
        EventQueue::invokeLater([&] {
            HeadlessScreen::holdKey(KeyEvent::VK_ENTER, u'\n', 20);
            EventQueue::invokeLater([&] {
                if (vexomir::Window* b = activeWindow(); b && b->isVisible()) box = b->getTitle().toUtf8();
                HeadlessScreen::holdKey(KeyEvent::VK_ESCAPE, 27, 0);
            });
        });
    });
    files().chooseFileItem(String("A=0"));
    frametest::idle();
    EXPECT_NE(chooser.find("As"), std::string::npos) << chooser;
    EXPECT_EQ(box, "File Save - Existing File") << "the held Return answered the question";
    EXPECT_TRUE(readAll(data / "copy.per") == kept) << "the existing file was replaced";
    EXPECT_EQ(pf->getFileName().toUtf8(), folder() + "bach.per");
}

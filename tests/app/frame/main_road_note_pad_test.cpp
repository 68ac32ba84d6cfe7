// tests/app/frame/main_road_note_pad_test.cpp - a note pad on the main road, on real files: a pad
// reopened at start from its file in the PAD folder, File > "New" chosen from the keyboard (twice,
// with a text typed in between), the settings saved twice, the program left and started again; and
// the same once more in the second run. The text each "New" saved stays in its file whatever is
// saved later, and the emptied pad's text goes to a new numbered file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/frame/main_menu_layout.h"
#include "app/tools/PS_note_pad.h"
#include "tests/app/frame/main_road_fixture.h"
#include "toolkit/controls/DD_menu_item.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadNotePad : public MainRoadTest {
protected:
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    /// The names of the files in the PAD folder.
    std::set<std::string> padFiles() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir / "PAD")) names.insert(e.path().filename().string());
        return names;
    }
    /// The one note pad of the run.
    PS* thePad() {
        PS* found = nullptr;
        for (auto& w : rz->getWindows())
            if (auto* p = dynamic_cast<PS*>(w.get())) {
                EXPECT_EQ(found, nullptr) << "one pad only";
                found = p;
            }
        return found;
    }
    /// A key pressed and released in the pad, as the keyboard sends it.
    void keyIn(PS& pad, int code, int modifiers) {
        for (int id : {KeyEvent::KEY_PRESSED, KeyEvent::KEY_RELEASED}) {
            KeyEvent e(WeakRef<Object>(&pad), id, TickClock::now(), modifiers, code, KeyEvent::CHAR_UNDEFINED);
            pad.getRootPane()->windowKeyEvent(e);
            settle();
        }
    }
    /// File > "New" from the keyboard: Alt+F opens the menu, N chooses the item.
    void fileNew(PS& pad) {
        keyIn(pad, KeyEvent::VK_A + 5, InputEvent::ALT_MASK);
        keyIn(pad, KeyEvent::VK_A + 13, 0);
    }
    static std::string shown(PS& pad) {
        std::string s;
        Ref<BH> lines = pad.getCharsBH();
        for (int i = 0; i < lines->size(); i++) s += String::fromChars(lines->get(i)).toUtf8() + "|";
        return s;
    }
    /// The settings file's line of the pad.
    std::string padLine() {
        std::ifstream in(dir / "CONFIG" / "SETTINGS.PRP");
        std::string line, found;
        while (std::getline(in, line))
            if (line.find("=pad,") != std::string::npos) {
                EXPECT_EQ(found, "") << "one pad line only";
                found = line;
            }
        return found;
    }
    /// Exit Program, its question answered Yes; the settings are saved on the way out.
    void exitProgram() {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Program Close", "Yes");
        rz->runCommand(MenuCommand::Exit);
        settle();
        EXPECT_EQ(boxes.pending(), 0);
        stop();
    }
};

TEST_F(MainRoadNotePad, NewKeepsTheSavedTextInItsFileThroughSettingsSavesAndARestart) {
    const std::string first = "Ask aunt Mary about the 1851 census.\nFind the parish register of Leeds.\n";
    std::filesystem::create_directories(dir / "PAD");
    std::ofstream(dir / "PAD" / "PAD00003.PAD") << first;
    settingsFile("w.6=pad,20,20,500,300," + dir.string() + "\\PAD\\PAD00003.PAD\n");
    stop();
    start();
    PS* pad = thePad();
    ASSERT_TRUE(pad);
    ASSERT_EQ(pad->getFileName().toUtf8(), (dir / "PAD" / "PAD00003.PAD").string()) << "reopened from its file";
    ASSERT_EQ(shown(*pad), "Ask aunt Mary about the 1851 census.|Find the parish register of Leeds.|");
    ASSERT_TRUE(pad->item("File", "Save")->isEnabled());

    // New saves the text into its file and empties the pad, which has no file afterwards.
    fileNew(*pad);
    EXPECT_EQ(shown(*pad), "|");
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first);
    EXPECT_EQ(pad->getFileName().toUtf8(), "");
    EXPECT_FALSE(pad->item("File", "Save")->isEnabled());
    settle();
    harness::writeForViewing(pad->getSurfaceImage(), "main-road-note-pad-after-new.png");
    // New again, on a pad without a file, with a text typed in: it only empties, writing nothing.
    typeText(u"Ring the archive on Monday.", pad->getRootPane());
    ASSERT_EQ(shown(*pad), "Ring the archive on Monday.|");
    fileNew(*pad);
    EXPECT_EQ(shown(*pad), "|");
    EXPECT_EQ(padFiles(), (std::set<std::string>{"PAD00003.PAD"}));
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first);

    // The settings saved twice: the emptied pad's text goes to a new numbered file, the same one
    // both times; the first text stays in its file.
    typeText(u"Second list", pad->getRootPane());
    rz->runCommand(MenuCommand::SaveSettingsNow);
    settle();
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first) << "a settings save wrote over the text New kept";
    EXPECT_EQ(padFiles(), (std::set<std::string>{"PAD00003.PAD", "PAD00004.PAD"}));
    EXPECT_EQ(read(dir / "PAD" / "PAD00004.PAD"), "Second list\n");
    EXPECT_EQ(padLine(), "w.6=pad,20,20,500,300," + dir.string() + "/PAD/PAD00004.PAD");
    typeText(u" and more", pad->getRootPane());
    rz->runCommand(MenuCommand::SaveSettingsNow);
    settle();
    EXPECT_EQ(padFiles(), (std::set<std::string>{"PAD00003.PAD", "PAD00004.PAD"}));
    EXPECT_EQ(read(dir / "PAD" / "PAD00004.PAD"), "Second list and more\n");
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first);

    // Left (the settings saved once more on the way out) and started again: the pad comes back
    // with its new file; the first text is still in its own.
    exitProgram();
    start();
    pad = thePad();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->getFileName().toUtf8(), dir.string() + "/PAD/PAD00004.PAD");
    EXPECT_EQ(shown(*pad), "Second list and more|");
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first);

    // The same in the second run: New, a save, a restart. Every text saved stays where it went.
    fileNew(*pad);
    EXPECT_EQ(read(dir / "PAD" / "PAD00004.PAD"), "Second list and more\n");
    rz->runCommand(MenuCommand::SaveSettingsNow);
    settle();
    EXPECT_EQ(padFiles(), (std::set<std::string>{"PAD00003.PAD", "PAD00004.PAD", "PAD00005.PAD"}));
    exitProgram();
    start();
    pad = thePad();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->getFileName().toUtf8(), dir.string() + "/PAD/PAD00005.PAD");
    EXPECT_EQ(shown(*pad), "|");
    EXPECT_EQ(read(dir / "PAD" / "PAD00003.PAD"), first);
    EXPECT_EQ(read(dir / "PAD" / "PAD00004.PAD"), "Second list and more\n");
}

// A pad opened from the Window menu, with a text typed in, is remembered in the settings under
// its numbered file, a path written as this system writes paths: with "/", by Save Settings Now
// and on Exit alike. No line of the settings file holds a "\".
TEST_F(MainRoadNotePad, ItsFileIsRememberedWithSlashesBySaveSettingsNowAndOnExit) {
    rz->runCommand(MenuCommand::OpenNotePad);
    settle();
    PS* pad = thePad();
    ASSERT_TRUE(pad);
    typeText(u"Ask at the record office", pad->getRootPane());
    auto settingsText = [&] { return read(dir / "CONFIG" / "SETTINGS.PRP"); };
    auto remembered = [&](const std::string& line) { return line.substr(line.rfind(',') + 1); };
    for (const char* how : {"Save Settings Now", "Exit"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "Exit") {
            exitProgram();
        } else {
            rz->runCommand(MenuCommand::SaveSettingsNow);
            settle();
        }
        std::string line = padLine();
        ASSERT_NE(line, "");
        std::string file = remembered(line);
        EXPECT_EQ(file.rfind(dir.string() + "/PAD/PAD", 0), 0u) << line;
        EXPECT_EQ(read(file), "Ask at the record office\n") << line;
        EXPECT_EQ(settingsText().find('\\'), std::string::npos) << settingsText();
    }
}

}  // namespace

// tests/platform/window/file_dialog_test.cpp - file dialog: scripted answers, our own chooser, the desktop chooser.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "platform/window/file_dialog.h"
#include "platform/window/frame.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

struct GedOnly : FilenameFilter {
    bool accept(const String&, const String& name) override { return name.toUtf8().ends_with(".ged"); }
};

// A folder with a subfolder, two .ged files and one the filter hides.
struct Folder {
    TempFolder t;
    Folder() {
        ::mkdir((t / "sub").c_str(), 0755);
        t.write("b.ged", "0 HEAD\n");
        t.write("a.ged", "0 HEAD\n");
        t.write("notes.txt", "x");
        t.write("sub/c.ged", "0 HEAD\n");
    }
    std::string dir() const { return t.path() + "/"; }
};

// Shows d from the event thread; `input` runs inside the dialog's loop and injects keys.
void showWith(FileDialog& d, const std::function<void()>& input) {
    EventQueue::getSystemEventQueue().dispatchPending();
    EventQueue::invokeLater(input);
    d.setVisible(true);
}

void keys(Window& w, std::initializer_list<int> vks) {
    for (int vk : vks) HeadlessScreen::typeKey(w, vk, vk == KeyEvent::VK_ENTER ? u'\n' : KeyEvent::CHAR_UNDEFINED);
}

void type(Window& w, const std::string& text) {
    for (char c : text) HeadlessScreen::typeKey(w, KeyEvent::VK_UNDEFINED, char16_t(c));
}

}  // namespace

TEST(FileDialog, ScriptedAnswersAreTakenInOrderWithoutShowing) {
    FileDialog::clearScriptedAnswers();
    FileDialog::scriptNextAnswer("/data/families", "whitfield.ged");
    FileDialog::scriptNextAnswer("/data/families/", String());
    FileDialog d(nullptr, "Open", FileDialog::LOAD);
    d.setVisible(true);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.getDirectory(), String("/data/families/"));  // callers concatenate dir + file
    EXPECT_EQ(d.getFile(), String("whitfield.ged"));
    d.setVisible(true);
    EXPECT_TRUE(d.getFile().isNull());  // Cancel
    EXPECT_EQ(d.getDirectory(), String("/data/families/"));
}

TEST(FileDialog, OwnChooserListsFoldersThenFilteredFilesAndAcceptsWithKeys) {
    FileDialog::clearScriptedAnswers();
    Folder f;
    GedOnly filter;
    auto d = make<FileDialog>(nullptr, "Open family file");
    d->setDirectory(String::fromUtf8(f.t.path()));
    d->setFilenameFilter(&filter);
    // Entries: "..", "sub/", "a.ged", "b.ged"; notes.txt is filtered out, so five Downs end on
    // b.ged.
    showWith(*d, [&] {
        keys(*d, {KeyEvent::VK_DOWN, KeyEvent::VK_DOWN, KeyEvent::VK_DOWN, KeyEvent::VK_DOWN, KeyEvent::VK_DOWN,
                  KeyEvent::VK_ENTER});
    });
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->getDirectory(), String::fromUtf8(f.dir()));
    EXPECT_EQ(d->getFile(), String("b.ged"));

    // Into the subfolder, then its only file; the answer's folder is the subfolder.
    showWith(*d, [&] {
        keys(*d, {KeyEvent::VK_DOWN, KeyEvent::VK_DOWN, KeyEvent::VK_ENTER, KeyEvent::VK_DOWN, KeyEvent::VK_DOWN,
                  KeyEvent::VK_ENTER});
    });
    EXPECT_EQ(d->getDirectory(), String::fromUtf8(f.dir() + "sub/"));
    EXPECT_EQ(d->getFile(), String("c.ged"));
    d->dispose();
    EventQueue::getSystemEventQueue().dispatchPending();
}

TEST(FileDialog, OwnChooserTypedNamesMissingFilesAndCancel) {
    FileDialog::clearScriptedAnswers();
    Folder f;
    auto d = make<FileDialog>(nullptr, "Open");
    d->setDirectory(String::fromUtf8(f.t.path()));
    // Opening a name that does not exist beeps and keeps the dialog up; Escape cancels.
    HeadlessScreen::resetBeepCount();
    bool stillUp = false;
    showWith(*d, [&] {
        type(*d, "missing.ged");
        keys(*d, {KeyEvent::VK_ENTER});
        EventQueue::invokeLater([&] {
            stillUp = d->isVisible();
            keys(*d, {KeyEvent::VK_ESCAPE});
        });
    });
    EXPECT_TRUE(stillUp);
    EXPECT_GE(HeadlessScreen::beepCount(), 1);
    EXPECT_TRUE(d->getFile().isNull());

    // Saving takes a new name, proposed and then edited with backspace.
    d->setMode(FileDialog::SAVE);
    d->setFile("copy.gedx");
    showWith(*d, [&] {
        HeadlessScreen::typeKey(*d, KeyEvent::VK_BACK_SPACE, u'\b');
        keys(*d, {KeyEvent::VK_ENTER});
    });
    EXPECT_EQ(d->getDirectory(), String::fromUtf8(f.dir()));
    EXPECT_EQ(d->getFile(), String("copy.ged"));

    // A click on a row selects it; a click on the Open button accepts.
    d->setMode(FileDialog::LOAD);
    d->setFile(String());
    showWith(*d, [&] {
        HeadlessScreen::click(*d, 40, 28 + 2 * 16 + 8);  // third row: a.ged
        HeadlessScreen::click(*d, 440 - 176 + 10, 28 + 14 * 16 + 10 + 20 + 10 + 5);
    });
    EXPECT_EQ(d->getFile(), String("a.ged"));
    d->dispose();
    EventQueue::getSystemEventQueue().dispatchPending();
}

TEST(FileDialog, DesktopChooserGetsAnArgumentListAndItsOutputIsParsed) {
    FileDialog::clearScriptedAnswers();
    TempFolder t;
    std::string argsFile = t / "args";
    // A stand-in chooser: records its arguments one per line, answers with a path or cancels.
    std::string fake = t.write("chooser", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" + argsFile +
                                              "'; done\n[ -f '" + (t / "cancel") +
                                              "' ] && exit 1\necho '/home/ann/My Files/tree.ged'\n");
    ::chmod(fake.c_str(), 0755);
    FileDialog::setDesktopChooserProgram(fake);
    FileDialog d(nullptr, "Save as $(touch pwned) ; x", FileDialog::SAVE);
    d.setDirectory("/home/ann");
    d.setFile("tree.ged");
    d.setVisible(true);
    EXPECT_EQ(TempFolder::read(argsFile),
              "--file-selection\n--title=Save as $(touch pwned) ; x\n--save\n--confirm-overwrite\n"
              "--filename=/home/ann/tree.ged\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(d.getDirectory(), String("/home/ann/My Files/"));
    EXPECT_EQ(d.getFile(), String("tree.ged"));

    t.write("cancel", "");
    d.setVisible(true);
    EXPECT_TRUE(d.getFile().isNull());
    FileDialog::setDesktopChooserProgram("");
}

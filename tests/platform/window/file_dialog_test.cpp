// tests/platform/window/file_dialog_test.cpp - file dialog: scripted answers, our own chooser, the desktop chooser.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "platform/gfx/font_metrics.h"
#include "platform/gfx/image.h"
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

// A folder longer than the chooser is wide (about 300 characters, as a failed write to a long
// path leaves it for the next one): the heading shows "..." and the folder's end, within the
// list's width, so the user sees where the file goes; a short folder shows whole.
TEST(FileDialog, OwnChooserShowsTheEndOfALongFolder) {
    FileDialog::clearScriptedAnswers();
    TempFolder t;
    std::string dir = t.path();
    for (int i = 0; dir.size() < 300; ++i) {
        dir += "/segment_" + std::to_string(i) + "_with_a_rather_long_name_0123456789";
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0) << dir;
    }
    dir += "/";
    ASSERT_GE(dir.size(), 300u);
    const Font f("Dialog", Font::PLAIN, 12);
    const int listX = 8, listW = 440 - 16, baseline = 28 - 8;
    String heading = FileDialog::headingFor(String::fromUtf8(dir), f, listW);
    std::string h = heading.toUtf8();
    EXPECT_TRUE(h.starts_with("...")) << h;
    EXPECT_TRUE(dir.ends_with(h.substr(3))) << h;
    EXPECT_TRUE(h.substr(3).starts_with("/")) << "from a folder boundary: " << h;
    EXPECT_NE(h.find(dir.substr(dir.rfind('/', dir.size() - 2))), std::string::npos) << "the last folder whole";
    EXPECT_LE(FontMetrics(f).stringWidth(heading), listW);
    EXPECT_EQ(FileDialog::headingFor(String("/data/families/"), f, listW), String("/data/families/"));
    // A pair of surrogates is never split at the cut.
    std::u16string astral = u"/x";
    for (int i = 0; i < 200; ++i) astral += u"\U0001F600";
    std::u16string cut = FileDialog::headingFor(String(astral), f, listW).str();
    ASSERT_GT(cut.size(), 3u);
    EXPECT_FALSE(cut[3] >= 0xDC00 && cut[3] < 0xE000) << "starts with a low surrogate";

    // What the chooser draws: the heading's ink ends inside the list's width.
    auto d = make<FileDialog>(nullptr, "Write PDF File", FileDialog::SAVE);
    d->setDirectory(String::fromUtf8(dir));
    d->setFile("report.pdf");
    int right = -1, inked = 0;
    showWith(*d, [&] {
        EventQueue::invokeLater([&] {
            Ref<RasterImage> img = d->getSurfaceImage();
            FontMetrics fm(f);
            for (int y = baseline - fm.getAscent(); y < baseline + fm.getDescent(); ++y)
                for (int x = 0; x < img->getWidth(); ++x)
                    if ((img->getRGB(x, y) & 0xFF) < 0x80) {
                        right = std::max(right, x);
                        ++inked;
                    }
            keys(*d, {KeyEvent::VK_ESCAPE});
        });
    });
    EXPECT_GT(inked, 50) << "the heading is drawn";
    EXPECT_LE(right, listX + listW);
    EXPECT_GT(right, listX + listW / 2) << "and fills most of the width";
    d->dispose();
    EventQueue::getSystemEventQueue().dispatchPending();
}

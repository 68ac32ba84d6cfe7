// tests/app/frame/main_frame_test.cpp - start-up of the main frame and its registry, progress and theme.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/charts/PT_tree_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/tools/R9_character_grid.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace stirpola;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

class MainFrameTest : public frametest::FrameTest {
protected:
    int folderLines() const {
        int n = 0;
        for (auto& l : log) n += l.rfind("Generated ", 0) == 0;
        return n;
    }
};
using frametest::idle;

}  // namespace

TEST_F(MainFrameTest, ScreenAndSystemChecks) {
    struct Case {
        int width;
        const char* os;
        const char* box;  // null: the program starts
        const char* line;
    } cases[] = {
        {1023, "Linux", "MSG1040  Stirpola Suite - Screen Size Too Small", "{0} is too small."},
        {1024, "Linux", nullptr, nullptr},
        {1280, "Microsoft WINDOWS 95 b", "MSG1042  Stirpola Suite - Unsupported Operating System",
         "microsoft windows 95 b"},
        {1280, "OS/2", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.os);
        log.clear();
        exits.clear();
        harness::ScriptedBoxes boxes;
        if (c.box) boxes.expect(c.box, "OK");
        auto r = start({}, c.width, 768, c.os);
        EXPECT_EQ(boxes.pending(), 0);
        if (c.box) {
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(exits, std::vector<int>{0});
            ASSERT_EQ(boxes.transcript().size(), 1u);
            EXPECT_EQ(boxes.transcript()[0].buttons, std::vector<std::string>{"OK"});
            // The box shows the filled text; the log has the table's own text.
            EXPECT_NE(boxes.lastText().find(c.width == 1023 ? "1023 is too small." : c.line),
                      std::string::npos);
            bool raw = false;
            for (auto& l : log) raw |= l.find(c.width == 1023 ? c.line : "{0}") != std::string::npos;
            EXPECT_TRUE(raw);
            EXPECT_FALSE(logged("Settings file end"));
        } else {
            ASSERT_NE(r, nullptr);
            EXPECT_TRUE(exits.empty());
            EXPECT_TRUE(r->startupDone());
        }
        fresh();
    }
}

TEST_F(MainFrameTest, ArgumentsAndViewOnly) {
    struct Case {
        std::vector<std::string> args;
        const char* settings;
        bool viewonly;
        std::vector<std::string> lines;
    } cases[] = {
        {{"viewonly=y"}, "", true, {}},
        {{"viewonly=yes"}, "", true, {}},
        {{"ViewOnly=no"}, "", true, {}},
        {{"VIEWONLY=N"}, "p.3=1\n", false, {}},
        {{"viewonly="}, "p.3=1\n", true, {"Unrecognised parm: viewonly="}},
        {{"foo"}, "p.3=0\n", false, {"Unrecognised parm: foo"}},
        {{"colour=red"}, "p.3=0\n", false, {}},
        {{"viewonly=n", "viewonly=y"}, "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        log.clear();
        if (*c.settings) settingsFile(c.settings);
        auto r = start(c.args);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->isViewOnly(), c.viewonly);
        std::vector<std::string> parms;
        for (auto& l : log)
            if (l.rfind("Unrecognised parm: ", 0) == 0) parms.push_back(l);
        EXPECT_EQ(parms, c.lines);
        fresh();
    }
}

TEST_F(MainFrameTest, FreshFolderHeaderAndFolders) {
    auto r = start();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(log.at(0), "Stirpola 0.1.0 Log File");
    EXPECT_EQ(log.at(1).rfind("Run D/T: ", 0), 0u);
    EXPECT_TRUE(logged("User dir: " + dir.string()));
    EXPECT_TRUE(logged("Screen statistics: 1280/1024/96/24"));
    EXPECT_TRUE(logged("Settings File not found, new empty one used"));
    std::vector<std::string> folders;
    for (auto& l : log)
        if (l.rfind("Generated ", 0) == 0) folders.push_back(l);
    EXPECT_EQ(folders,
              (std::vector<std::string>{
                  "Generated DATA Directory", "Generated MEDIA Directory", "Generated MEDIA/TEMP Directory",
                  "Generated PAD Directory", "Generated REPORTS Directory", "Generated PDF Directory",
                  "Generated CSV Directory", "Generated CONFIG Directory", "Generated HELP Directory",
                  "Generated MSG Directory", "Generated USERMEMO Directory"}));
    for (const char* f : {"DATA", "MEDIA/TEMP", "PAD", "CONFIG", "USERMEMO"})
        EXPECT_TRUE(fs::is_directory(dir / f)) << f;
    EXPECT_EQ(r->loaddir(), String(dir.string() + "/DATA/"));
    EXPECT_EQ(r->getTitle(), String("Stirpola  Database Window"));
    EXPECT_EQ(r->fileSelector()->getSelectedValue(), String("(None Selected)"));
    EXPECT_EQ(r->getNextWindowId(), 2);  // the clipboard window holds 1
    EXPECT_EQ(r->clipboardWindow()->getWindowId(), 1);
    r->leave(0);
    rz = nullptr;
    idle();
    // A second start in the same folder makes nothing and says nothing about folders.
    log.clear();
    start();
    EXPECT_EQ(folderLines(), 0);
    // The first run could not make the settings file (its folder came later); this one does.
    EXPECT_TRUE(logged("Settings File not found, new empty one used"));
    EXPECT_TRUE(fs::exists(dir / "CONFIG" / "SETTINGS.PRP"));
}

// A MEDIA (or a lower-case media) that is a link out of the working folder gets no TEMP folder
// made through it.
TEST_F(MainFrameTest, NoFolderIsMadeThroughALinkedMediaFolder) {
    fs::path outside = dir.string() + "-outside";
    for (const char* name : {"MEDIA", "media"}) {
        SCOPED_TRACE(name);
        fresh();
        fs::remove_all(outside);
        fs::create_directories(outside);
        fs::create_directory_symlink(outside, dir / name);
        log.clear();
        start();
        EXPECT_FALSE(fs::exists(outside / "TEMP"));
        EXPECT_FALSE(logged("Generated MEDIA/TEMP Directory"));
        EXPECT_TRUE(logged("Generated PAD Directory"));
    }
    fs::remove_all(outside);
}

// The start removes the unfinished pictures that writes of an ended process left in MEDIA and
// MEDIA/TEMP, and none through a linked MEDIA.
TEST_F(MainFrameTest, TheStartSweepsUnfinishedPicturesOfTheMediaFolders) {
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string left = ".MM000001.JPG.new" + std::to_string(dead) + "-0";
    fs::create_directories(dir / "MEDIA" / "TEMP");
    for (const fs::path& p : {dir / "MEDIA" / left, dir / "MEDIA" / "TEMP" / left}) std::ofstream(p) << "cut";
    start();
    for (const fs::path& p : {dir / "MEDIA" / left, dir / "MEDIA" / "TEMP" / left}) {
        EXPECT_FALSE(fs::exists(p)) << p;
        EXPECT_TRUE(logged("Removed the leftover of an interrupted save: " + p.string())) << p;
    }

    fresh();
    fs::path outside = dir.string() + "-outside";
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / left) << "cut";
    fs::create_directory_symlink(outside, dir / "MEDIA");
    log.clear();
    start();
    EXPECT_TRUE(fs::exists(outside / left)) << "nothing is removed through a link";
    EXPECT_TRUE(logged("MEDIA FOLDER REFUSED: " + (dir / "MEDIA").string() +
                       " is a symbolic link, not a real folder inside the working folder."
                       " The leftovers of interrupted writes there were not removed."));
    fs::remove_all(outside);
}

TEST_F(MainFrameTest, MainWindowSizeAndPlace) {
    struct Case {
        int W, H;
        const char* settings;
        int x, y, w, h;
    } cases[] = {
        {1024, 768, "", 0, 0, 925, 745},
        {1280, 1024, "", 0, 0, 960, 768},
        {1280, 1024, "w.0=main,1,10,10,2000,1500\n", 0, 0, 1280, 1024},
        {1280, 1024, "w.0=main,1,100,50,800,600\n", 100, 50, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        if (*c.settings) settingsFile(c.settings);
        auto r = start({}, c.W, c.H);
        ASSERT_NE(r, nullptr);
        auto b = r->getBounds();
        EXPECT_EQ(std::vector<int>({b.x, b.y, b.width, b.height}), std::vector<int>({c.x, c.y, c.w, c.h}));
        fresh();
    }
}

TEST_F(MainFrameTest, RememberedWindowsAndTheRegistry) {
    fs::create_directories(dir / "PAD");
    std::ofstream(dir / "PAD" / "PAD00003.PAD") << "notes";
    settingsFile(
        "w.3=cmap,1,1250,900,100,100\n"   // the character map's place: kept within the screen
        "w.4=tree,10,20,300,400\n"        // no file: not reopened
        "w.5=tree,2000,2000,0,0,A.PER\n"  // default size, placed at the middle, within the screen
        "w.6=pad,5,6,9000,200," +
        dir.string() +
        "\\PAD\\PAD00003.PAD\n"
        "w.7=pad,5,6,100,200,/etc/passwd\n"
        "w.8=chart,1,2,3,4\n");
    harness::ScriptedBoxes boxes;
    boxes.expect("File Load", "OK");  // the tree's file A.PER is missing: refused, the window opens
    auto r = start();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_NE(boxes.lastText().find("The file cannot be found."), std::string::npos) << boxes.lastText();
    auto frames = r->getWindows();
    ASSERT_EQ(frames.size(), 5u);  // clipboard, character map, tree, two pads
    auto* tree = dynamic_cast<PT*>(frames[2].get());
    auto* pad = dynamic_cast<PS*>(frames[3].get());
    auto* bad = dynamic_cast<PS*>(frames[4].get());
    ASSERT_TRUE(tree && pad && bad);
    EXPECT_EQ(tree->getWindowId(), 2);
    // At the middle, (640, 512), a window of its default size runs off the screen: it is moved
    // left and up until it ends at the screen's edges.
    EXPECT_EQ(tree->getWidth(), 1280 * 3 / 4 + 9);  // its default size
    EXPECT_EQ(tree->getX(), 1280 - tree->getWidth());
    EXPECT_EQ(tree->getY(), 1024 - tree->getHeight());
    // The character map keeps its packed size, moved in from its remembered place.
    auto* map = dynamic_cast<R9*>(frames[1].get());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getX(), 1280 - map->getWidth());
    EXPECT_EQ(map->getY(), 1024 - map->getHeight());
    EXPECT_GT(map->getWidth(), 100);
    // Its file never opened: the window shows no file and names none; it is not remembered.
    EXPECT_EQ(tree->getFileName(), String(""));
    EXPECT_EQ(tree->getTitle().toUtf8().find("A.PER"), std::string::npos) << tree->getTitle().toUtf8();
    EXPECT_EQ(tree->getFile(), nullptr) << "reopened detached";
    EXPECT_EQ(pad->getWindowId(), 3);
    EXPECT_EQ(pad->getTitle(), String("Stirpola Window 3  Pad"));
    EXPECT_EQ(pad->getWidth(), 1280);  // cut to the screen, and moved to its left edge
    EXPECT_EQ(pad->getX(), 0);
    EXPECT_EQ(pad->getFileName(), String(dir.string() + "/PAD/PAD00003.PAD"));
    EXPECT_EQ(pad->getCharsBH()->size(), 1);
    EXPECT_EQ(String::fromChars(pad->getCharsBH()->get(0)), String("notes"));
    EXPECT_EQ(bad->getFileName(), String(""));
    EXPECT_TRUE(logged("Note pad file refused (not in the PAD folder): /etc/passwd"));
    EXPECT_TRUE(tree->isVisible());
    EXPECT_EQ(r->getNextWindowId(), 5);
    // addWindow and removeWindow with no window do nothing; a registered window leaves on closing.
    r->addWindow(nullptr);
    r->removeWindow(nullptr);
    auto extra = vexomir::make<StandInToolWindow>(9, String("help"), String("Help"));
    r->addWindow(extra.get());
    EXPECT_EQ(r->getWindows().size(), 6u);
    extra->nativeCloseRequested();
    idle();
    EXPECT_EQ(r->getWindows().size(), 5u);
    // Saving writes the registry's tree and pads under their registry indexes.
    r->saveSettings(r->settingsPath());
    std::ifstream in(dir / "CONFIG" / "SETTINGS.PRP");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("=tree,"), std::string::npos) << "a tree window that shows no file: " << text;
    // A pad with a file keeps it (never the name of its position, which another pad may
    // hold); a pad without one takes its position's numbered file.
    EXPECT_NE(text.find("\nw.7=pad,0,6,1280,200," + dir.string() + "/PAD/PAD00003.PAD\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nw.8=pad,5,6,100,200," + dir.string() + "/PAD/PAD00005.PAD\n"), std::string::npos)
        << text;
    EXPECT_TRUE(fs::exists(dir / "PAD" / "PAD00005.PAD"));
    EXPECT_NE(text.find("\nw.1=clip,0,"), std::string::npos);
    // A tree window the user closed is not reopened at the next start.
    tree->nativeCloseRequested();
    idle();
    EXPECT_TRUE(tree->isClosed());
    r->saveSettings(r->settingsPath());
    std::ifstream again(dir / "CONFIG" / "SETTINGS.PRP");
    text.assign(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("=tree,"), std::string::npos) << text;
}

TEST_F(MainFrameTest, NotePadsSurviveSettingsSaveAndRestart) {
    // A reopened pad holds PAD00004.PAD, the file a new pad's position would be named after.
    fs::create_directories(dir / "PAD");
    std::ofstream(dir / "PAD" / "PAD00004.PAD") << "pad A\n";
    settingsFile("w.5=pad,5,6,300,200," + dir.string() + "\\PAD\\PAD00004.PAD\n");
    auto r = start();
    ASSERT_NE(r, nullptr);
    auto* a = dynamic_cast<PS*>(r->getWindows().at(2).get());
    ASSERT_TRUE(a);
    r->runCommand(MenuCommand::OpenNotePad);
    idle();
    auto* b = dynamic_cast<PS*>(r->getWindows().at(3).get());
    ASSERT_TRUE(b);
    a->editor()->setText(String("pad A edited"));
    b->editor()->setText(String("pad B"));
    r->saveSettings(r->settingsPath());
    // Closing A writes its own file again; B's text was written elsewhere.
    a->postEvent(vexomir::make<vexomir::WindowEvent>(a, vexomir::WindowEvent::WINDOW_CLOSING));
    idle();
    std::ifstream in(dir / "PAD" / "PAD00004.PAD");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "pad A edited\n");
    stop();
    start();
    std::vector<std::string> texts;
    for (auto& w : rz->getWindows())
        if (auto* p = dynamic_cast<PS*>(w.get()))
            texts.push_back(String::fromChars(p->getCharsBH()->get(0)).toUtf8());
    EXPECT_EQ(texts, (std::vector<std::string>{"pad A edited", "pad B"}));
}

TEST_F(MainFrameTest, ProgressLine) {
    auto r = start();
    ASSERT_NE(r, nullptr);
    r->setProgressStart(String("Loading file A.PER   Progress: "));
    r->updateProgress(0);
    EXPECT_EQ(r->progressLine()->getText(), String("Loading file A.PER   Progress: 0%"));
    r->updateProgress(45);
    EXPECT_EQ(r->progressLine()->getText(), String("Loading file A.PER   Progress: 45%"));
    r->updateProgress(-1);
    EXPECT_EQ(r->progressLine()->getText(), String(""));
    r->updateProgress(50);
    EXPECT_EQ(r->progressLine()->getText(), String(std::string(31, ' ') + "50%"));
}

TEST_F(MainFrameTest, ThemeSwitchRecolours) {
    auto r = start();
    ASSERT_NE(r, nullptr);
    vexomir::Color before = r->getPrimary1();
    r->setThemeColors(13);  // "Purple"
    idle();
    EXPECT_EQ(r->getThemeScheme(), 13);
    EXPECT_NE(r->getPrimary1().getRGB(), before.getRGB());
    harness::writeForViewing(r->getSurfaceImage(), "purple-theme.png");
    EXPECT_EQ(r->getCursor().getType(), vexomir::Cursor::DEFAULT_CURSOR);
    r->setThemeFonts(4);
    EXPECT_EQ(r->getThemeFont(), 4);
    r->setThemeColors(0);
    r->setThemeFonts(0);
}

TEST_F(MainFrameTest, StartWindowPicture) {
    auto r = start({}, 1024, 768);
    ASSERT_NE(r, nullptr);
    idle();
    auto shot = r->getSurfaceImage();
    harness::writeForViewing(shot, "start-window.png");
    EXPECT_TRUE(harness::matchesPicture(shot, "app/frame/start-window.png"));
    // The title panel's lines are in the theme's first primary colour, centred.
    auto* qr = r->titlePanel();
    EXPECT_GT(qr->getHeight(), 300);
    EXPECT_EQ(r->selectorItem(0), String("(None Selected)"));
}

// tests/app/frame/menu_commands_test.cpp - the main menu bar's entries and the menu commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/frame/RZ_main_frame.h"
#include "app/frame/main_menu_layout.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/frame_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/core/AH_theme.h"

using namespace stirpola;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

// "caption/mnemonic" per entry, "|" for a separator, "->" for the spacer, "(off)" when disabled.
std::string describe(const std::vector<MainMenuEntry>& entries) {
    // The space goes in front of each entry but the first, so the text has no trailing separator
    // to allow for.
    std::string s;
    for (const MainMenuEntry& e : entries) {
        if (!s.empty()) s += " ";
        if (e.kind == MainMenuEntry::Separator) {
            s += "|";
            continue;
        }
        if (e.kind == MainMenuEntry::Spacer) {
            s += "->";
            continue;
        }
        // A mnemonic of one blank still prints, so "Red" with a blank mnemonic gives "Red/ " and,
        // with the joining space, two blanks before the next entry. The cast to char suits ASCII
        // mnemonics.
        s += e.caption.toUtf8() + "/" + std::string(1, static_cast<char>(e.mnemonic));
        if (!e.enabled) s += "(off)";
        // The star marks radio entries only. Marked check items print without one and are counted
        // apart in the layout test.
        if (e.kind == MainMenuEntry::Radio && e.marked) s += "*";
    }
    return s;
}

// Runs queued events, and the events those post in turn, until a round dispatches none. The limit
// of 1000 rounds ends the wait even if events keep posting new ones.
void idle() {
    auto& q = vexomir::EventQueue::getSystemEventQueue();
    for (int i = 0; i < 1000 && q.dispatchPending() > 0; i++) {
    }
}

}  // namespace

// Builds the bar from the scheme and font lists alone, with no frame, and compares it as text.
// Order, captions, mnemonics, separators and disabled entries are all pinned by one string per
// menu.
TEST(MainMenuLayout, CaptionsMnemonicsSeparatorsAndStates) {
    // The options are static and shared with the other tests of the program, so they are reset
    // before the layout reads its check marks from them.
    FrameSettings::options() = FrameOptions();
    FrameSettings::options().setDefaults();
    auto bar = mainMenuLayout(vexomir::AH::getSchemeList(), String("Purple"), vexomir::AH::getFontList(),
                              String("Default"));
    EXPECT_EQ(describe(bar), "File/F Window/W Edit/E Options/O -> Help/H");
    EXPECT_EQ(describe(bar[0].children),
              "Load.../L Select/E New/N | Save/S Save As/A Save Backup/B(off) | Close/C | Exit Program/X");
    EXPECT_EQ(describe(bar[1].children), "Open/N Select/S Close/C");
    EXPECT_EQ(describe(bar[1].children[0].children), "Note Pad/P Character Map/M");
    EXPECT_EQ(describe(bar[2].children), "Cut/T Copy/Y Paste/P | Character Map.../C");
    EXPECT_EQ(describe(bar[3].children),
              "Colour Theme/T | Font Size/F | Save Settings Now/N | Save Settings on Exit/X | "
              "Show start-up window/U | Show exit confirm window/M | Show surname in uppercase/U | "
              "Show source cross-references/S | Allow Beep/B | Show Clipboard/C | Compress Output Files/R | "
              "Create Compound Records/R | Remember Open Files on Exit/  | Show Fewer Messages/  | "
              "Allow Cached Images/  | Run Script.../ (off) | Dismiss menu/ ");
    // The scheme name given to mainMenuLayout decides the mark: "Purple" was passed, so it alone
    // carries the star.
    EXPECT_EQ(describe(bar[3].children[0].children),
              "Default/  | Red/  Orange/  Yellow/  Green/  Cyan/  Blue/  Magenta/  | Pink/  Lime/  Azure/  | "
              "Brown/  Olive/  Purple/ * | Monochrome/  Reverse Monochrome/  | System/ ");
    // The spacer takes a place of its own in the bar: Options is entry 3, the spacer 4, and Help
    // therefore 5.
    EXPECT_EQ(describe(bar[5].children),
              "Help.../P | System Messages.../M(off) | User Memo Files.../U | About.../A");
    EXPECT_FALSE(bar[3].children.back().receiver);  // "Dismiss menu" only closes the menu
    // The check marks follow the options as they stand.
    int marked = 0;
    // Each term is a bool and adds 0 or 1. The test on the kind comes first, so marked radio
    // entries or other kinds cannot enter the sum.
    for (auto& e : bar[3].children) marked += e.kind == MainMenuEntry::Check && e.marked;
    EXPECT_EQ(marked, 8);
}

namespace {
// Gives each test a frame started at 1024 by 600. The window places expected in the tests hang on
// these numbers.
class MenuCommandTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        start({}, 1024, 600);
    }
};
}  // namespace

// Follows sixteen note pads through the cascade, the Select and Close lists, the confirmation box
// and the commands that close them.
TEST_F(MenuCommandTest, NotePadsCascadeAndWindowLists) {
    std::vector<std::pair<int, int>> at;
    for (int i = 0; i < 16; i++) {
        rz->runCommand(MenuCommand::OpenNotePad);
        // A newly opened window stands last in the frame's list, so back() is the pad just made.
        auto w = rz->getWindows().back();
        at.emplace_back(w->getX(), w->getY());
    }
    // The checked places fit steps of 20 from (20, 20): pad 5 stands at 20 + 5 * 20 = 120 both
    // ways, while pad 15 has x = 20 + 15 * 20 = 320 and y back at 20.
    EXPECT_EQ(at[5], std::make_pair(120, 120));
    EXPECT_EQ(at[15], std::make_pair(320, 20));
    idle();
    rz->runCommand(MenuCommand::ShowClipboard, true);
    idle();
    auto select = rz->windowDDList(u'S');
    auto close = rz->windowDDList(u'C');
    ASSERT_EQ(select.size(), 17u);  // the clipboard window and sixteen pads
    // Caption numbers and command numbers run apart. The clipboard is Window 1 with S=0, and the
    // first pad is Window 2 with C=2, so one cannot be worked out from the other.
    EXPECT_EQ(select[0].caption, String("Stirpola Window 1  Clipboard Viewer"));
    EXPECT_EQ(select[0].command, String("S=0"));
    EXPECT_EQ(close.size(), 16u);  // never the clipboard window
    EXPECT_EQ(close[0].command, String("C=2"));
    EXPECT_EQ(close[0].caption, String("Stirpola Window 2  Pad"));
    // Closing asks while the exit confirmation is on; No keeps the window.
    harness::ScriptedBoxes boxes;
    // The answers are used in the order given: the first close request is refused, the second
    // confirmed.
    boxes.expect("Confirm Window Close", "No").expect("Confirm Window Close", "Yes");
    rz->chooseWindowItem(String("C=2"));
    // The sixteen pads and the two windows that the frame has without them make 18.
    EXPECT_EQ(rz->getWindows().size(), 18u);
    EXPECT_EQ(boxes.lastText(), "Are you sure you want to close window\nStirpola Window 2  Pad?");
    rz->chooseWindowItem(String("C=2"));
    idle();
    EXPECT_EQ(rz->getWindows().size(), 17u);
    // Damaged or stale commands do nothing.
    for (const char* c : {"C=99", "C=-1", "X=1", "C", "=", "C=1x", "C=99999999999"})
        rz->chooseWindowItem(String(c));
    // The strings cover an index past the end, a negative one, an unknown letter, a missing
    // number, a lone sign, trailing text and a number too big for a 32-bit int. The count must
    // stay at 17.
    EXPECT_EQ(rz->getWindows().size(), 17u);
    FrameSettings::options().confirmonexit = false;
    // C=2 is a place in the list, not a lasting name: the pad it named before is gone, and the
    // same command now closes another, this time without a box.
    rz->chooseWindowItem(String("C=2"));
    idle();
    EXPECT_EQ(rz->getWindows().size(), 16u);
    // Nothing pending means that both scripted answers were used, one for each close asked with
    // the confirmation on.
    EXPECT_EQ(boxes.pending(), 0);
    rz->runCommand(MenuCommand::ShowClipboard, false);
    EXPECT_FALSE(rz->clipboardWindow()->isVisible());
    EXPECT_EQ(FrameSettings::options().clipboardmode, 2);
}

TEST_F(MenuCommandTest, HelpWindowsOptionsAboutAndExit) {
    rz->runCommand(MenuCommand::Help);
    // Asked for again before any event has run, so finding the existing help window must not
    // depend on the first request's events having been handled.
    rz->runCommand(MenuCommand::Help);
    idle();
    auto windows = rz->getWindows();
    ASSERT_EQ(windows.size(), 3u);  // one help window only
    auto help = windows.back();
    // The size is two thirds of the 1024 by 600 frame, rounded down, and centred: 1024 * 2 / 3 =
    // 682 and (1024 - 682) / 2 = 171, 600 * 2 / 3 = 400 and (600 - 400) / 2 = 100.
    EXPECT_EQ(help->getBounds(), vexomir::Rectangle(171, 100, 682, 400));
    EXPECT_EQ(help.get(), rz->helpWindow(0));
    EXPECT_TRUE(help->isVisible());
    help->setBounds(10, 20, 500, 300);  // moved by the user
    help->nativeCloseRequested();
    idle();
    EXPECT_EQ(rz->getWindows().size(), 2u);
    // The frame must forget a closed help window, since the next Help command would otherwise find
    // the old one instead of making a new one.
    EXPECT_EQ(rz->helpWindow(0), nullptr);
    // The next one is a new window at the place the last one had; each type its own window.
    rz->runCommand(MenuCommand::Help);
    rz->runCommand(MenuCommand::UserMemo);
    idle();
    EXPECT_EQ(rz->getWindows().size(), 4u);
    // An assertion that ends the test here, because the next lines go through both pointers.
    ASSERT_TRUE(rz->helpWindow(0) && rz->helpWindow(2));
    EXPECT_EQ(rz->helpWindow(0)->getBounds(), vexomir::Rectangle(10, 20, 500, 300));
    EXPECT_EQ(rz->helpWindow(2)->getTitle(), String("Stirpola User Memo Files"));
    EXPECT_FALSE(rz->findMenuEntry({"Help", "System Messages..."})->isEnabled());

    rz->runCommand(MenuCommand::FewerMessages, true);
    EXPECT_TRUE(FileSettings::fewermsgs());
    rz->runCommand(MenuCommand::FewerMessages, false);
    rz->runCommand(MenuCommand::AllowBeep, false);
    EXPECT_FALSE(FrameSettings::options().allowbeep);
    // The number is the scheme's place in the colour menu counted from 0 without separators:
    // Default is 0, Red to Magenta 1 to 7, Pink to Azure 8 to 10, then Brown 11, Olive 12 and
    // Purple 13.
    rz->runCommand(MenuCommand::ColourTheme, true, 13);
    EXPECT_EQ(rz->getThemeScheme(), 13);
    rz->runCommand(MenuCommand::ColourTheme, true, 0);

    harness::ScriptedBoxes boxes;
    // The answer is scripted first because the box opens and is answered inside runCommand. The
    // transcript can then be read at once, with no idle between.
    boxes.expect("Stirpola Suite  Product Information", "OK");
    rz->runCommand(MenuCommand::About);
    EXPECT_EQ(boxes.transcript().at(0).lines.at(0), "Stirpola  Family History System");
    EXPECT_EQ(boxes.transcript().at(0).lines.at(1), "Version      :  0.1.0");

    rz->runCommand(MenuCommand::SaveSettingsOnExit, false);
    boxes.expect("Confirm Program Close", "Yes");
    rz->runCommand(MenuCommand::Exit);
    idle();
    // The exit arrives as a recorded code, so the test goes on after it. Comparing the whole
    // vector also proves that the exit came once.
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_FALSE(fs::exists(dir / "CONFIG" / "SETTINGS.PRP.tmp"));
}

// The commands' table against the bar: every enabled item the frame hears has exactly one row,
// a menu of generated lists has none (menuSignalled fills it), and no row names a command the
// bar does not carry.
TEST(MenuCommands, TheTableHasOneRowPerCommandOfTheBar) {
    std::map<MenuCommand, int> rows;
    for (const RZ::CommandRow& row : RZ::commandTable()) {
        // A row without a function to run would match its command and then do nothing, so each row
        // is checked for one.
        EXPECT_TRUE(row.run);
        rows[row.command]++;
    }
    std::set<MenuCommand> onBar;
    // A lambda cannot call itself by name through auto, so the walk is held in a std::function
    // that it captures by reference.
    std::function<void(const std::vector<MainMenuEntry>&)> walk =
        [&](const std::vector<MainMenuEntry>& entries) {
            for (const MainMenuEntry& e : entries) {
                // Children are walked before the receiver is looked at, so a menu that the frame
                // does not hear still has its items checked.
                walk(e.children);
                if (!e.receiver) continue;
                onBar.insert(e.command);
                // The count is asked first because rows[...] would insert a zero row for a missing
                // command, and the loop over rows below would then fail on it.
                const int n = rows.count(e.command) ? rows[e.command] : 0;
                // A disabled item may have a row or not, but never two.
                if (e.kind == MainMenuEntry::Menu)
                    EXPECT_EQ(n, 0) << "list menu " << e.caption.toUtf8();
                else if (e.enabled)
                    EXPECT_EQ(n, 1) << "item " << e.caption.toUtf8();
                else
                    EXPECT_LE(n, 1) << "item " << e.caption.toUtf8();
            }
        };
    walk(mainMenuLayout(vexomir::AH::getSchemeList(), String("Default"), vexomir::AH::getFontList(),
                        String("Default")));
    // The way back from the table to the bar. It needs onBar complete, so it comes after the walk,
    // and it also catches a doubled row of a disabled item.
    for (const auto& [command, n] : rows) {
        EXPECT_TRUE(onBar.count(command)) << static_cast<int>(command);
        EXPECT_EQ(n, 1) << static_cast<int>(command);
    }
}

// Each option's row sets its own switch, both ways, and no other.
TEST_F(MenuCommandTest, EachOptionSetsItsSwitch) {
    FrameOptions& o = FrameSettings::options();
    struct Case {
        MenuCommand command;
        // A reference to the live switch, so the table shows each change without being read again.
        bool& value;
    } cases[] = {
        {MenuCommand::ShowStartup, o.showstartup},
        {MenuCommand::ShowExitConfirm, o.confirmonexit},
        {MenuCommand::SaveSettingsOnExit, o.savesetonexit},
        {MenuCommand::SurnameUpper, FrameSettings::surnameupper()},
        {MenuCommand::SourceXref, o.xrefp5},
        {MenuCommand::AllowBeep, o.allowbeep},
        {MenuCommand::Compress, FileSettings::compress()},
        {MenuCommand::FewerMessages, FileSettings::fewermsgs()},
        {MenuCommand::CachedImages, o.cacheallowed},
        {MenuCommand::CompoundRecords, o.createrec},
        {MenuCommand::RememberFiles, o.remfiles},
    };
    // Three rounds take each switch through both changes whatever it starts as: one that begins on
    // goes on, off, on, and one that begins off also turns on, off, on.
    for (bool mark : {true, false, true}) {
        for (const Case& c : cases) {
            // Copies of all the values just before the command. The references in cases change
            // with it and could not tell what stood there earlier.
            std::vector<bool> before;
            for (const Case& other : cases) before.push_back(other.value);
            rz->runCommand(c.command, mark);
            // The row under test is known by its address and must equal the mark; the other ten
            // must equal their copies. Three rounds of 11 commands on 11 switches make 363 checks.
            for (size_t i = 0; i < std::size(cases); i++)
                EXPECT_EQ(cases[i].value, &cases[i] == &c ? mark : static_cast<bool>(before[i]))
                    << static_cast<int>(c.command) << " -> " << static_cast<int>(cases[i].command);
        }
    }
    // The last round leaves the switches on, so the shared options go back to their defaults for
    // the tests that follow.
    o.setDefaults();
}

TEST_F(MenuCommandTest, FileSelectListAndRename) {
    // The names are written straight into the frame's list, with no file loaded behind them. That
    // is why fileList stays empty and choosing "A.PER" ends in a logged error below.
    rz->loadednames() = {String("A.PER"), String("(UN-NAMED 1)")};
    auto items = rz->fileSelectList();
    ASSERT_EQ(items.size(), 2u);
    // Here the command is the file's name itself, not a letter and a number as in the window
    // lists.
    EXPECT_EQ(items[1].command, String("(UN-NAMED 1)"));
    EXPECT_TRUE(rz->fileList(u'S').empty());
    rz->chooseFileSelectItem(String("A.PER"), 0);
    EXPECT_EQ(log.back(), "File select error 0");
    rz->renameFile(String("(UN-NAMED 1)"), String("B.PER"));
    // The rename replaces the name in its place, so the entry keeps index 1.
    EXPECT_EQ(rz->loadednames()[1], String("B.PER"));
}

TEST_F(MenuCommandTest, LoadDialogRefusals) {
    // The name exists on disk, so the refusal must come from its kind and not from its absence.
    fs::create_directories(dir / "OTHER" / "X.PER");  // a folder, not a plain file
    harness::ScriptedBoxes boxes;
    boxes.expect("File Data Load", "OK").expect("File Data Load", "OK");
    // Each dialog answer is set just before the command that opens the dialog, as a folder and
    // then a file name.
    vexomir::FileDialog::scriptNextAnswer(String(""), String());
    rz->runCommand(MenuCommand::Load);
    EXPECT_EQ(boxes.lastText(), "Error: No file selected");
    // The closing slash belongs to the folder as the dialog gives it, and loaddir is compared with
    // it unchanged below.
    std::string other = (dir / "OTHER").string() + "/";
    vexomir::FileDialog::scriptNextAnswer(String(other), String("X.PER"));
    rz->runCommand(MenuCommand::Load);
    EXPECT_EQ(boxes.lastText(), "Error: Data File X.PER\nis not a valid file.");
    EXPECT_EQ(rz->loaddir(), String(other));  // remembered also after a refusal
    EXPECT_EQ(boxes.pending(), 0);
}

TEST_F(MenuCommandTest, TheBarOnTheFrame) {
    auto* help = rz->findMenuEntry({"Help"});
    auto* options = rz->findMenuEntry({"Options"});
    ASSERT_TRUE(help && options);
    // The spacer pushes Help to the right end of the bar.
    EXPECT_GT(help->getX(), rz->getWidth() - 100);
    EXPECT_LT(options->getX(), 300);
    EXPECT_FALSE(rz->findMenuEntry({"File", "Save Backup"})->isEnabled());
    EXPECT_TRUE(rz->findMenuEntry({"Options", "Font Size"})->isEnabled()) << "a size can be chosen";
    EXPECT_TRUE(rz->findMenuEntry({"Options", "Colour Theme", "Default"}) != nullptr);

    // Opening a run-time submenu fills it first: the visible windows, the clipboard not closable.
    rz->runCommand(MenuCommand::OpenNotePad);
    frametest::idle();
    auto* close = dynamic_cast<vexomir::DC*>(rz->findMenuEntry({"Window", "Close"}));
    ASSERT_TRUE(close);
    // Called directly in place of a real opening. The dropdown is filled in this call, so it can
    // be read straight after.
    rz->menuSignalled(close, String(""));
    // One pad is open, so one entry is expected. The assertion also guards the getComponent(0)
    // that follows.
    ASSERT_EQ(close->getDropdown()->getComponentCount(), 1);
    auto* item = dynamic_cast<vexomir::DD*>(close->getDropdown()->getComponent(0).get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getText(), String("Stirpola Window 2  Pad"));
    EXPECT_EQ(item->getCommand(), String("C=2"));

    // Choosing a check item stores its new mark; a colour entry switches the theme.
    auto* files = dynamic_cast<vexomir::DE*>(rz->findMenuEntry({"Options", "Remember Open Files on Exit"}));
    ASSERT_TRUE(files);
    files->setSelected(false);  // what choosing it does: the mark flips and the frame hears
    // The frame hears of the new mark through the event queue, so the option is read only after
    // the events have run.
    frametest::idle();
    EXPECT_FALSE(FrameSettings::options().remfiles);
    dynamic_cast<vexomir::DF*>(rz->findMenuEntry({"Options", "Colour Theme", "Purple"}))->setSelected(true);
    frametest::idle();
    EXPECT_EQ(rz->getThemeScheme(), 13);
    dynamic_cast<vexomir::DF*>(rz->findMenuEntry({"Options", "Colour Theme", "Default"}))->setSelected(true);
    frametest::idle();
    EXPECT_EQ(rz->getThemeScheme(), 0);
}

TEST_F(MenuCommandTest, MenuPictures) {
    // Opens every menu along the path, writes the picture while they stand open, then ends with
    // the outermost one. A failed assertion in here leaves the lambda, not the whole test.
    auto open = [&](std::vector<std::string> path, const char* name) {
        // Each round takes one more name of the path: for Options and Colour Theme, first Options
        // opens, then Colour Theme inside it, with the events run between.
        for (size_t n = 1; n <= path.size(); n++) {
            auto* dc = dynamic_cast<vexomir::DC*>(rz->findMenuEntry({path.begin(), path.begin() + n}));
            ASSERT_TRUE(dc);
            dc->setSelected(true);
            frametest::idle();
        }
        harness::writeForViewing(rz->getSurfaceImage(), name);
        dynamic_cast<vexomir::DC*>(rz->findMenuEntry({path[0]}))->force();
        frametest::idle();
    };
    open({"File"}, "menu-file.png");
    open({"Options"}, "menu-options.png");
    open({"Options", "Colour Theme"}, "menu-colour-theme.png");
    // The same submenu is drawn again under scheme 13, Purple, and the default scheme is put back
    // at the end.
    rz->runCommand(MenuCommand::ColourTheme, true, 13);
    frametest::idle();
    open({"Options", "Colour Theme"}, "menu-purple.png");
    rz->runCommand(MenuCommand::ColourTheme, true, 0);
}

// tests/app/frame/main_road_font_size_test.cpp - Options > "Font Size" on the main road: with a file,
// a person, a note pad, the tree window, the help window, the character map and the clipboard viewer
// open, "16 pt" chosen from the menu with the mouse applies at once to every open window, marks
// its entry and is saved with the settings; each window then shows what it shows after a start at
// that size in the same state.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/charts/PT_tree_window.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/main_menu_layout.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/RA_help_window.h"
#include "platform/gfx/image.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/controls/DC_menu.h"
#include "toolkit/controls/DE_check_menu_item.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/core/AH_theme.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadFontSize : public MainRoadTest {
protected:
    template <class T>
    T* window() {
        for (auto& w : rz->getWindows())
            if (auto* t = dynamic_cast<T*>(w.get()); t && t->isVisible()) return t;
        return nullptr;
    }
    /// The open windows' root panes by kind.
    std::map<std::string, AB*> windows() {
        std::map<std::string, AB*> all{{"main", rz->getRootPane()}};
        if (auto* p = window<PS>()) all["pad"] = p->getRootPane();
        if (auto* t = window<PT>()) all["tree"] = t->getRootPane();
        if (RA* h = rz->helpWindow(0); h && h->isVisible()) all["help"] = h->getRootPane();
        if (R9* m = rz->characterMap(); m && m->isVisible()) all["character-map"] = m->getRootPane();
        if (PU* c = rz->clipboardWindow(); c && c->isVisible()) all["clipboard"] = c->getRootPane();
        return all;
    }
    /// The same state at any start: person 93 in the Persons tab, the help window on its second
    /// document, the character map shown; the pad, the tree window and the clipboard viewer are
    /// made by the first run and come back by themselves.
    /// `helpSize`, when given, is the help window's size before its document is shown (the
    /// document is broken into lines for the page it is shown on).
    void openTheWindows(bool first, const Dimension* helpSize = nullptr) {
        PD* pd = rz->openFiles().navigators().back().get();
        openId(pd->getPeopleList(), 93);
        ctrlKey(u'P');
        ctrlKey(u'M');
        if (first) {
            PFFileWindow* pf = fileWindow("bach.ged");
            ASSERT_TRUE(pf);
            clickCentre(pf->treeChartButton());
        }
        ctrlKey(u'P');
        if (first) {
            rz->runCommand(MenuCommand::OpenNotePad);
            settle();
            PS* pad = window<PS>();
            ASSERT_TRUE(pad);
            pad->editor()->setText(String("A line of the pad"));
            auto* show = dynamic_cast<DE*>(rz->findMenuEntry({"Options", "Show Clipboard"}));
            ASSERT_TRUE(show);
            show->setSelected(true);
            settle();
        }
        rz->runCommand(MenuCommand::Help);
        settle();
        RA* help = rz->helpWindow(0);
        ASSERT_TRUE(help);
        if (helpSize) {
            help->setSize(helpSize->width, helpSize->height);
            help->getRootPane()->validate();
            settle();
        }
        help->contents()->setSelectedIndex(1);
        settle();
        clickIn(*help, help->viewButton());
        if (helpSize) {
            // Shown again on the page of that size.
            clickIn(*help, help->returnButton());
            clickIn(*help, help->viewButton());
        }
        rz->runCommand(MenuCommand::OpenCharacterMap);
        settle();
    }
};

TEST_F(MainRoadFontSize, ASizeChosenFromTheMenuAppliesToEveryWindowAsAStartAtThatSizeShowsIt) {
    harness::ScriptedBoxes boxes;
    loadNavigator("bach.ged", boxes);
    ASSERT_NO_FATAL_FAILURE(openTheWindows(true));
    std::map<std::string, AB*> open = windows();
    ASSERT_EQ(open.size(), 6u) << "main, pad, tree, help, character map, clipboard";

    // Options > "Font Size" > "16 pt", with the mouse.
    auto* options = dynamic_cast<DC*>(rz->findMenuEntry({"Options"}));
    auto* fontSize = dynamic_cast<DC*>(rz->findMenuEntry({"Options", "Font Size"}));
    auto* largest = dynamic_cast<DF*>(rz->findMenuEntry({"Options", "Font Size", "16 pt"}));
    ASSERT_TRUE(options && fontSize && largest);
    clickCentre(options);
    ASSERT_TRUE(fontSize->isShowing());
    EXPECT_TRUE(fontSize->isEnabled()) << "a size can be chosen";
    clickCentre(fontSize);
    ASSERT_TRUE(largest->isShowing()) << "the sizes are listed";
    clickCentre(largest);
    EXPECT_EQ(rz->getThemeFont(), 6);
    EXPECT_EQ(AH::getCurrentInstance()->getFontStep(), 6);
    EXPECT_TRUE(largest->isSelected()) << "the chosen entry is marked";
    EXPECT_FALSE(dynamic_cast<DF*>(rz->findMenuEntry({"Options", "Font Size", "Default"}))->isSelected());
    std::map<std::string, Ref<RasterImage>> chosen;
    std::map<std::string, Dimension> sizes;
    for (auto& [name, pane] : open) {
        Window* w = pane->getWindow();
        EXPECT_TRUE(tooltest::paintedAsFresh(*pane, "main-road-font-chosen-" + name)) << name;
        chosen[name] = tooltest::shownNow(*w);
        sizes[name] = w->getSize();
        harness::writeForViewing(chosen[name], "main-road-font-chosen-" + name + ".png");
    }
    // The navigator's own page too.
    ctrlKey(u'S');
    chooseLine(rz->openFiles().navigators().back()->getPeopleList(),
               rz->openFiles().navigators().back()->getPeopleList()->indexStartsWith(93));
    chosen["main-selection"] = tooltest::shownNow(*rz);
    harness::writeForViewing(chosen["main-selection"], "main-road-font-chosen-main-selection.png");
    ctrlKey(u'P');
    // Saved with the settings: the option string's tenth character.
    rz->saveSettings(rz->settingsPath());
    std::ifstream in(dir / "CONFIG" / "SETTINGS.PRP");
    std::string line, options3;
    while (std::getline(in, line))
        if (line.rfind("p.3=", 0) == 0) options3 = line;
    ASSERT_GT(options3.size(), 13u);
    EXPECT_EQ(options3[13], '6') << options3;

    // A start at that size, the same windows in the same state and of the same sizes.
    stop();
    boxes.expect("File Load", "OK");  // "Start-up loading of files complete."
    start();
    ASSERT_TRUE(rz);
    waitLoads();
    settle();
    EXPECT_EQ(rz->getThemeFont(), 6);
    EXPECT_TRUE(dynamic_cast<DF*>(rz->findMenuEntry({"Options", "Font Size", "16 pt"}))->isSelected());
    ASSERT_NO_FATAL_FAILURE(openTheWindows(false, &sizes["help"]));
    std::map<std::string, AB*> again = windows();
    ASSERT_EQ(again.size(), open.size());
    again["main-selection"] = rz->getRootPane();
    sizes["main-selection"] = sizes["main"];
    for (auto& [name, pane] : again) {
        SCOPED_TRACE(name);
        Window* w = pane->getWindow();
        w->setSize(sizes[name].width, sizes[name].height);
        if (name == "main-selection") {
            ctrlKey(u'S');
            PB* people = rz->openFiles().navigators().back()->getPeopleList();
            chooseLine(people, people->indexStartsWith(93));
        }
        settle();
        Ref<RasterImage> started = tooltest::shownNow(*w);
        harness::writeForViewing(started, "main-road-font-started-" + name + ".png");
        ASSERT_EQ(started->getWidth(), chosen[name]->getWidth());
        ASSERT_EQ(started->getHeight(), chosen[name]->getHeight());
        int differ = 0;
        std::map<int, int> columns;  // column: differing pixels in it
        for (int y = 0; y < started->getHeight(); y++)
            for (int x = 0; x < started->getWidth(); x++)
                if ((started->getRGB(x, y) & 0xFFFFFF) != (chosen[name]->getRGB(x, y) & 0xFFFFFF)) {
                    differ++;
                    columns[x]++;
                }
        // The text cursor blinks on the cursor timer's own clock and stands where the text put
        // it: upright lines of at most a row's height in one picture and not the other are no
        // difference.
        bool cursorsOnly = columns.size() <= 4;
        for (auto& [x, n] : columns) cursorsOnly = cursorsOnly && n < 40;
        if (cursorsOnly) differ = 0;
        EXPECT_EQ(differ, 0) << name << ": the window after the choice differs from a start at that size; see "
                             << "main-road-font-chosen-" << name << ".png and main-road-font-started-" << name
                             << ".png";
    }
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

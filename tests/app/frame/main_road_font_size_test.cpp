// tests/app/frame/main_road_font_size_test.cpp - Options > "Font Size" on the main road: with a file,
// a person, a note pad, the tree window, the help window, the character map and the clipboard viewer
// open, "16 pt" chosen from the menu with the mouse applies at once to every open window, marks
// its entry and is saved with the settings; each window then shows what it shows after a start at
// that size in the same state, and every box is laid out as after that start. Every window stays
// within the screen, and "Default" chosen again brings each back to its place and size.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/charts/PT_tree_window.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/PF_file_window.h"
#include "app/frame/main_menu_layout.h"
#include "app/services/frame_metrics.h"
#include "app/tools/PS_note_pad.h"
#include "app/tools/PU_clipboard_viewer.h"
#include "app/tools/R9_character_grid.h"
#include "app/tools/RA_help_window.h"
#include "platform/gfx/image.h"
#include "platform/window/file_dialog.h"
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
    static bool onTheScreen(const Rectangle& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= FrameMetrics::screenWidth &&
               r.y + r.height <= FrameMetrics::screenHeight;
    }
    /// How many of the character map's columns show whole: their cells of the first row within
    /// the window and the window's part of them within the screen.
    static int columnsShown(R9& map) {
        int shown = 0;
        for (int c = 0; c < R9::COLS; c++) {
            Rectangle cell = harness::inWindow(map.cell(c));
            shown += cell.x >= 0 && cell.x + cell.width <= map.getWidth() &&
                     map.getX() + cell.x + cell.width <= FrameMetrics::screenWidth && cell.width > 0;
        }
        return shown;
    }
    /// The three boxes of closing, each shown as it is laid out and answered so that nothing
    /// closes: "File has Unsaved Changes" (bach.ged marked changed) and "Confirm Program Close"
    /// on the way out of the program, "Confirm File Close" on the way out of the file. Their
    /// pictures by title.
    std::map<std::string, Ref<RasterImage>> closingBoxes(harness::ScriptedBoxes& boxes, const std::string& when) {
        std::map<std::string, Ref<RasterImage>> shown;
        boxes.onShow([&](Dialog& d) {
            frametest::idle();
            std::string title = d.getTitle().toUtf8();
            shown[title] = tooltest::shownNow(d);
            harness::writeForViewing(shown[title], "main-road-font-" + when + "-box-" + title + ".png");
        });
        PFFileWindow* pf = fileWindow("bach.ged");
        if (!pf) {
            ADD_FAILURE() << "bach.ged has no file window";
            return shown;
        }
        pf->getPersons()->setChanged(true);
        boxes.expect("File has Unsaved Changes", "Cancel");
        rz->runCommand(MenuCommand::Exit);
        settle();
        pf->getPersons()->setChanged(false);
        boxes.expect("Confirm Program Close", "No");
        rz->runCommand(MenuCommand::Exit);
        settle();
        boxes.expect("Confirm File Close", "No");
        pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
        settle();
        boxes.onShow({});
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_TRUE(fileWindow("bach.ged")) << "the file stays open";
        return shown;
    }
    static std::string sameSize(const Ref<RasterImage>& a, const Ref<RasterImage>& b) {
        return std::to_string(a->getWidth()) + "x" + std::to_string(a->getHeight()) + " against " +
               std::to_string(b->getWidth()) + "x" + std::to_string(b->getHeight());
    }
    static int differing(const Ref<RasterImage>& a, const Ref<RasterImage>& b) {
        if (a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight()) return -1;
        int n = 0;
        for (int y = 0; y < a->getHeight(); y++)
            for (int x = 0; x < a->getWidth(); x++) n += (a->getRGB(x, y) & 0xFFFFFF) != (b->getRGB(x, y) & 0xFFFFFF);
        return n;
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
    // The tree window at its default size, centred; the character map in the top right corner.
    std::map<std::string, Rectangle> before;
    for (auto& [name, pane] : open) before[name] = pane->getWindow()->getBounds();
    ASSERT_EQ(before["tree"].width, 1280 * 3 / 4 + 9);
    ASSERT_EQ(before["tree"].height, 1024 * 3 / 4);
    ASSERT_EQ(before["character-map"].x + before["character-map"].width, 1280);
    ASSERT_EQ(before["character-map"].y, 0);
    std::map<std::string, Ref<RasterImage>> boxesAtDefault = closingBoxes(boxes, "default");

    // Options > "Font Size" > "16 pt", with the mouse. The pointer, left where the entry stood,
    // lies over a tab of the new layout, which shows its hover look; it moves on to the status
    // line, where a start shows none either.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    const Point away = at(rz->openFiles().navigators().back()->getStatus(), 2, 2);
    rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, away.x, away.y,
                                   0, false));
    settle();
    EXPECT_EQ(rz->getThemeFont(), 6);
    EXPECT_EQ(AH::getCurrentInstance()->getFontStep(), 6);
    EXPECT_FALSE(dynamic_cast<DF*>(rz->findMenuEntry({"Options", "Font Size", "Default"}))->isSelected());
    std::map<std::string, Ref<RasterImage>> chosen;
    std::map<std::string, Rectangle> bounds;
    std::map<std::string, Dimension> sizes;
    for (auto& [name, pane] : open) {
        Window* w = pane->getWindow();
        EXPECT_TRUE(tooltest::paintedAsFresh(*pane, "main-road-font-chosen-" + name)) << name;
        chosen[name] = tooltest::shownNow(*w);
        bounds[name] = w->getBounds();
        sizes[name] = w->getSize();
        harness::writeForViewing(chosen[name], "main-road-font-chosen-" + name + ".png");
        EXPECT_TRUE(onTheScreen(bounds[name])) << name << " at " << bounds[name].x << "," << bounds[name].y << " "
                                               << bounds[name].width << "x" << bounds[name].height;
    }
    // The tree window keeps the size it was given, as a start gives it its remembered size; its
    // page scrolls inside it.
    EXPECT_EQ(bounds["tree"], before["tree"]);
    // The character map grows with its cells and keeps to the screen's right edge.
    R9* map = rz->characterMap();
    EXPECT_GT(bounds["character-map"].width, before["character-map"].width);
    EXPECT_EQ(bounds["character-map"].x + bounds["character-map"].width, 1280) << "at the right edge";
    EXPECT_EQ(columnsShown(*map), R9::COLS);

    // "Default" again: every window back at its place and size, painted in the default fonts.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
    EXPECT_EQ(AH::getCurrentInstance()->getFontStep(), 0);
    for (auto& [name, pane] : open) {
        Window* w = pane->getWindow();
        EXPECT_TRUE(tooltest::paintedAsFresh(*pane, "main-road-font-default-again-" + name)) << name;
        harness::writeForViewing(tooltest::shownNow(*w), "main-road-font-default-again-" + name + ".png");
        EXPECT_EQ(w->getBounds(), before[name]) << name << " at " << w->getX() << "," << w->getY() << " "
                                                << w->getWidth() << "x" << w->getHeight();
    }
    EXPECT_EQ(columnsShown(*map), R9::COLS);
    // And "16 pt" once more: the same places and sizes as the first time.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    for (auto& [name, pane] : open) EXPECT_EQ(pane->getWindow()->getBounds(), bounds[name]) << name;

    // The boxes of closing follow the size: larger than at the default, and as after a start at
    // this size (below).
    std::map<std::string, Ref<RasterImage>> boxesChosen = closingBoxes(boxes, "chosen");
    for (auto& [title, img] : boxesChosen) {
        ASSERT_TRUE(boxesAtDefault.count(title)) << title;
        const Ref<RasterImage>& small = boxesAtDefault[title];
        EXPECT_GT(img->getHeight(), small->getHeight()) << title << ": " << sameSize(img, small);
        EXPECT_GT(img->getWidth(), small->getWidth()) << title << ": " << sameSize(img, small);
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
    // The remembered windows reopen where they were, within the screen.
    for (auto& [name, pane] : again) {
        Rectangle r = pane->getWindow()->getBounds();
        EXPECT_TRUE(onTheScreen(r)) << name << " reopens at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    EXPECT_EQ(again["tree"]->getWindow()->getBounds(), bounds["tree"]);
    EXPECT_EQ(again["character-map"]->getWindow()->getBounds(), bounds["character-map"]);
    // Each box of closing as after the choice, pixel for pixel.
    for (auto& [title, img] : closingBoxes(boxes, "started")) {
        ASSERT_TRUE(boxesChosen.count(title)) << title;
        EXPECT_EQ(differing(img, boxesChosen[title]), 0)
            << title << ": the box after the choice differs from a start at that size (" << sameSize(img, boxesChosen[title])
            << "); see main-road-font-chosen-box-" << title << ".png and main-road-font-started-box-" << title << ".png";
    }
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

// The Save As chooser follows the size in force, as every box does: 440 x 330 at the default
// size, larger at "16 pt", chosen from the menu either way or in force at the start, its texts in
// that size and within their places.
TEST_F(MainRoadFontSize, TheFileChooserFollowsTheSizeInForce) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        loadNavigator("bach.ged", boxes);
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bach.ged");
        ASSERT_TRUE(pf);
        // Save As with the chooser (no scripted answer), looked at and closed unanswered.
        auto chooser = [&](const std::string& when) {
            Dimension size;
            int font = 0;
            boxes.onShow([&](Dialog& d) {
                auto* fd = dynamic_cast<FileDialog*>(&d);
                if (!fd) return;
                settle();
                size = fd->getSize();
                font = fd->getFont().getSize();
                Ref<RasterImage> img = fd->getSurfaceImage();
                harness::writeForViewing(img, "main-road-font-chooser-step" + std::to_string(step) + "-" + when + ".png");
                // The two buttons' captions stand inside their frames: no ink in the last rows.
                int low = 0;
                for (int y = img->getHeight() - 4; y < img->getHeight(); y++)
                    for (int x = 0; x < img->getWidth(); x++) low += (img->getRGB(x, y) & 0xFF) < 0x80;
                EXPECT_EQ(low, 0) << when << ": the chooser's parts run past its bottom";
            });
            boxes.expect("Save File", "");
            pf->actionSignalled(nullptr, PFFileWindow::SAVEAS);
            settle();
            boxes.onShow({});
            EXPECT_EQ(boxes.pending(), 0);
            const int inForce = AH::getCurrentInstance()->getSystemFont().getSize();
            EXPECT_EQ(font, inForce) << when;
            EXPECT_EQ(size, (Dimension{440 * inForce / 12, 330 * inForce / 12})) << when << ": " << size.width << "x"
                                                                                  << size.height;
            return size;
        };
        const Dimension first = chooser("at the start");
        EXPECT_EQ(first, step == 0 ? (Dimension{440, 330}) : (Dimension{586, 440}));
        ASSERT_NO_FATAL_FAILURE(chooseFontSize(step == 0 ? "16 pt" : "Default"));
        const Dimension other = chooser("chosen");
        EXPECT_NE(other, first);
        ASSERT_NO_FATAL_FAILURE(chooseFontSize(step == 0 ? "Default" : "16 pt"));
        EXPECT_EQ(chooser("chosen back"), first);
        closeFile(pf, boxes);
    });
}

// A window that a larger size moved to keep it on the screen (the character map and Quick Entry
// near the bottom right corner, pushed into it) goes back to its place when the smaller size is
// chosen again, not into the corner; one the user moved meanwhile stays where it was put.
TEST_F(MainRoadFontSize, AWindowMovedOnToTheScreenByALargerSizeGoesBackWithTheSmaller) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    rz->runCommand(MenuCommand::OpenCharacterMap);
    settle();
    clickCentre(pd->button("Person Quick Add"));
    auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
    R9* map = rz->characterMap();
    ASSERT_TRUE(pe && map && pe->isVisible() && map->isVisible());
    // Where the user put them: near the bottom right corner, a little away from the edges.
    map->setLocation(FrameMetrics::screenWidth - map->getWidth() - 20, FrameMetrics::screenHeight - map->getHeight() - 22);
    pe->setLocation(FrameMetrics::screenWidth - pe->getWidth() - 25, FrameMetrics::screenHeight - pe->getHeight() - 25);
    settle();
    const Rectangle mapAt = map->getBounds(), peAt = pe->getBounds();
    ASSERT_TRUE(onTheScreen(mapAt)) << mapAt.width << "x" << mapAt.height;
    ASSERT_TRUE(onTheScreen(peAt)) << peAt.width << "x" << peAt.height;

    // Larger: each moved on to the screen, into its bottom right corner.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    for (Window* w : {static_cast<Window*>(map), static_cast<Window*>(pe)}) {
        Rectangle r = w->getBounds();
        EXPECT_TRUE(onTheScreen(r)) << w->getTitle().toUtf8() << " at " << r.x << "," << r.y << " " << r.width << "x"
                                    << r.height;
        EXPECT_EQ(r.x + r.width, FrameMetrics::screenWidth) << w->getTitle().toUtf8();
        EXPECT_EQ(r.y + r.height, FrameMetrics::screenHeight) << w->getTitle().toUtf8();
    }

    ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
    EXPECT_EQ(map->getBounds(), mapAt) << "at " << map->getX() << "," << map->getY();
    EXPECT_EQ(pe->getBounds(), peAt) << "at " << pe->getX() << "," << pe->getY();
    EXPECT_TRUE(tooltest::paintedAsFresh(*map->getRootPane(), "main-road-font-moved-back-map"));
    EXPECT_TRUE(tooltest::paintedAsFresh(*pe->getRootPane(), "main-road-font-moved-back-quick-entry"));

    // Larger again, and the map moved by the user meanwhile: it stays where it was put.
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    const Rectangle peLarge = pe->getBounds();
    map->setLocation(600, 400);
    settle();
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
    EXPECT_EQ(map->getLocationOnScreen(), (Point{600, 400})) << "the map moved by the user stays";
    EXPECT_EQ(pe->getBounds(), peAt);
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    EXPECT_EQ(pe->getBounds(), peLarge) << "the same place at the same size";
    pe->postClosing();
    settle();
}

}  // namespace

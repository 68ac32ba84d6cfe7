// tests/app/frame/main_road_panel_states_test.cpp - every editor and every tab of it, with a record
// and with none, editing and view-only, while Options > "Font Size" goes to "16 pt" and back and
// Options > "Colour Theme" to another theme and back: every input keeps the editable and enabled
// state a fresh showing gives it, the page back at the first size and theme is the page as it was,
// and the page at "16 pt" is the page after a start at that size.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/app/frame/editor_tour.h"
#include "tests/app/tools/tool_window_driver.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AH_theme.h"

namespace stirpola {
namespace {

using tour::Input;

/// The tour with the window's picture as shown now, written for viewing.
class PanelStatesTest : public tour::Tourist {
protected:
    Ref<RasterImage> shown(const std::string& name) {
        settle();
        Ref<RasterImage> img = tooltest::shownNow(*rz);
        harness::writeForViewing(img, "panel-states-" + name + ".png");
        return img;
    }
};

class MainRoadPanelStates : public PanelStatesTest, public ::testing::WithParamInterface<bool> {
protected:
    std::string mode() const { return GetParam() ? "view-only-" : ""; }
    /// The file closed, its edits (the records the tour made) dropped.
    void closeTourFile(PD* pd, harness::ScriptedBoxes& boxes) {
        if (pd->getFile()->isChanged()) boxes.expect("Unsaved Changes", "No");
        closeFile(fileWindow("bourbon.ged"), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    }
};

class MainRoadTemplateLine : public PanelStatesTest {
protected:
    /// The tour's stop of the evidence editor's "4. Data Template" tab.
    static tour::Stop templateStop() {
        for (const tour::Stop& s : tour::stops())
            if (s.name == "evidence-tab-4") return s;
        ADD_FAILURE() << "no stop evidence-tab-4";
        return {};
    }
};

class MainRoadFreshLook : public PanelStatesTest {
protected:
    static tour::Stop stopNamed(const std::string& name) {
        for (const tour::Stop& s : tour::stops())
            if (s.name == name) return s;
        ADD_FAILURE() << "no stop " << name;
        return {};
    }
    /// The Font Size entry of step 0 or 6.
    static const char* sizeAt(int step) { return step == 0 ? "Default" : "16 pt"; }
    /// `body` on bourbon.ged in a run at the default font step, then in a start again at "16 pt"
    /// (its argument the step), the file closed after each without its edits.
    void onBourbonAtBothSteps(const std::function<void(int step, PD* pd)>& body) {
        for (int step : {0, 6}) {
            SCOPED_TRACE(step);
            if (step == 0)
                startTour({"bourbon.ged"}, false);
            else
                ASSERT_NO_FATAL_FAILURE(restartAtFontStep(step));
            harness::ScriptedBoxes boxes;
            PD* pd = loadNavigator("bourbon.ged", boxes);
            ASSERT_TRUE(pd);
            body(step, pd);
            if (HasFatalFailure()) return;
            if (pd->getFile()->isChanged()) boxes.expect("Unsaved Changes", "No");
            closeFile(fileWindow("bourbon.ged"), boxes);
            EXPECT_EQ(boxes.pending(), 0);
        }
    }
    /// The record editor showing in the page (its card on top).
    static RecordEditor* shownEditor(AA* c) {
        if (auto* e = dynamic_cast<RecordEditor*>(c); e && e->isShowing()) return e;
        for (int i = 0; i < c->getComponentCount(); i++)
            if (RecordEditor* e = shownEditor(c->getComponent(i).get())) return e;
        return nullptr;
    }
    /// The pointer moved to p (window coordinates), no button held.
    void pointerTo(Point p) {
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        settle();
    }
    /// Options > "Font Size" > `entry` from the keyboard, as a hand does it without the mouse:
    /// Alt+O, F, Down to the entry, Return.
    void chooseFontSizeByKeys(const std::string& entry) {
        auto* chosen = dynamic_cast<DF*>(rz->findMenuEntry({"Options", "Font Size", entry}));
        ASSERT_TRUE(chosen) << entry;
        key(KeyEvent::VK_A + 14, InputEvent::ALT_MASK);
        key(KeyEvent::VK_A + 5);
        ASSERT_TRUE(chosen->isShowing()) << "the sizes are listed";
        for (int i = 0; i < 10 && !chosen->hasFocus(); i++) key(KeyEvent::VK_DOWN);
        ASSERT_TRUE(chosen->hasFocus()) << "Down reaches " << entry;
        key(KeyEvent::VK_ENTER, 0, u'\n');
        EXPECT_TRUE(chosen->isSelected()) << "the chosen entry is marked";
        EXPECT_FALSE(chosen->isShowing()) << "the menu closed";
    }
    /// The note record the most records reference, opened from the whole file's Notes tab in
    /// place of the note the stop shows (bourbon.ged's first note is referenced by none).
    bool referencedNote(PD* pd, const tour::Cast&) {
        PL& pl = *pd->getFile();
        int best = 0, most = 0;
        for (int id : pl.indexKeysToSortedIntArray(PC::NOTESRECORD))
            if (BB* refby = pl.get(id)->refby.ifHeld(); refby && refby->size() > most)
                most = refby->size(), best = id;
        auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Notes));
        if (!best || !page) return false;
        AttachmentPanel* ap = page->panel();
        clickCentre(ap->editor().returnButton());
        openShown(ap->list(), best);
        return ap->editor().isShowing() && ap->editor().recordId() == best;
    }
};

TEST_P(MainRoadPanelStates, ASizeOrThemeChangeLeavesEveryPanelAsAFreshShowingHasIt) {
    const bool viewOnly = GetParam();
    startTour({"bourbon.ged"}, viewOnly);
    const Array<String> themes = AH::getAvailableColorThemes();
    ASSERT_GT(themes.length(), 1);
    const std::string ownTheme = AH::getCurrentInstance()->getSchemeName().toUtf8();
    std::string otherTheme;
    for (int i = 0; i < themes.length() && otherTheme.empty(); i++)
        if (themes[i].toUtf8() != ownTheme) otherTheme = themes[i].toUtf8();

    struct Seen {
        std::vector<Input> fresh, chosen;  // at the default size and after 16 pt was chosen
        Ref<RasterImage> large;
    };
    std::map<std::string, Seen> seen;
    Dimension largeSize;
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    const tour::Cast cast(*pd->getFile());
    for (const tour::Stop& stop : tour::stops()) {
        if (viewOnly && stop.state == tour::State::Empty) continue;
        SCOPED_TRACE(stop.name);
        const std::string stem = mode() + stop.name;
        AA* page = stop.show(*this, pd, cast);
        // Editing, every stop shows (the tour makes the records the file lacks); view-only, those
        // of records the file holds.
        if (!page) {
            EXPECT_TRUE(viewOnly) << "the stop was not reached";
            continue;
        }
        pointerAway(pd);
        Seen& s = seen[stop.name];
        s.fresh = tour::inputs(page);
        ASSERT_FALSE(s.fresh.empty());
        const Ref<RasterImage> before = shown(stem + "-default");

        ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
        pointerAway(pd);
        // The inputs both sizes show keep their states; the start at 16 pt below has the same
        // inputs (a scroll bar the larger page needs too).
        s.chosen = tour::inputs(page);
        EXPECT_EQ(tour::differences(s.fresh, s.chosen, false), "") << "16 pt chosen: inputs whose state differs";
        s.large = shown(stem + "-16pt-chosen");
        largeSize = rz->getSize();
        ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
        pointerAway(pd);
        EXPECT_EQ(tour::differences(s.fresh, tour::inputs(page)), "") << "Default again: inputs whose state differs";
        EXPECT_EQ(tour::pictureDifference(before, shown(stem + "-default-again")), "")
            << "16 pt and back: the page differs from the page before";

        ASSERT_NO_FATAL_FAILURE(chooseColourTheme(otherTheme));
        pointerAway(pd);
        EXPECT_EQ(tour::differences(s.fresh, tour::inputs(page)), "") << otherTheme << ": inputs whose state differs";
        ASSERT_NO_FATAL_FAILURE(chooseColourTheme(ownTheme));
        pointerAway(pd);
        EXPECT_EQ(tour::differences(s.fresh, tour::inputs(page)), "") << ownTheme << " again: inputs whose state differs";
        EXPECT_EQ(tour::pictureDifference(before, shown(stem + "-theme-again")), "")
            << "another theme and back: the page differs from the page before";
    }
    closeTourFile(pd, boxes);

    // A start at "16 pt": each page as the choice showed it, each input in the fresh state.
    ASSERT_NO_FATAL_FAILURE(restartAtFontStep(6));
    rz->setSize(largeSize.width, largeSize.height);
    pd = loadNavigator("bourbon.ged", boxes);
    const tour::Cast again(*pd->getFile());
    for (const tour::Stop& stop : tour::stops()) {
        if (!seen.count(stop.name)) continue;
        SCOPED_TRACE(stop.name);
        AA* page = stop.show(*this, pd, again);
        ASSERT_TRUE(page);
        pointerAway(pd);
        EXPECT_EQ(tour::differences(tour::inputs(page), seen[stop.name].chosen), "")
            << "16 pt chosen: inputs whose state differs from a start at 16 pt";
        EXPECT_EQ(tour::pictureDifference(seen[stop.name].large, shown(mode() + stop.name + "-16pt-started")), "")
            << "16 pt chosen against a start at it";
    }
    closeTourFile(pd, boxes);
}

// A source whose transcription is one line of 400 characters (a TEXT of the file), on the evidence
// editor's "4. Data Template" tab: "16 pt" chosen from the default shows it as a start at that size
// does, and "Default" again as it was.
TEST_F(MainRoadTemplateLine, TheDataTemplateShowsALongLineAsAStartAtThatSize) {
    startTour({"long-transcription.ged"}, false);
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("long-transcription.ged", boxes);
    const tour::Stop stop = templateStop();
    const tour::Cast cast(*pd->getFile());
    ASSERT_GT(cast.source, 0);
    ASSERT_TRUE(stop.show(*this, pd, cast));
    pointerAway(pd);
    const Ref<RasterImage> before = shown("template-default");
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("16 pt"));
    pointerAway(pd);
    const Ref<RasterImage> chosen = shown("template-16pt-chosen");
    const Dimension size = rz->getSize();
    ASSERT_NO_FATAL_FAILURE(chooseFontSize("Default"));
    pointerAway(pd);
    EXPECT_EQ(tour::pictureDifference(before, shown("template-default-again")), "") << "Default again";
    closeFile(fileWindow("long-transcription.ged"), boxes);

    ASSERT_NO_FATAL_FAILURE(restartAtFontStep(6));
    rz->setSize(size.width, size.height);
    pd = loadNavigator("long-transcription.ged", boxes);
    ASSERT_TRUE(stop.show(*this, pd, tour::Cast(*pd->getFile())));
    pointerAway(pd);
    EXPECT_EQ(tour::pictureDifference(chosen, shown("template-16pt-started")), "")
        << "16 pt chosen against a start at it";
    closeFile(fileWindow("long-transcription.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// The note record other records reference, the pointer resting over the first row of its "This is
// referenced by" list, and the global event, address and group editors and the task, the pointer
// resting over their "Return": the
// other font size chosen from the keyboard (Alt+O, the pointer left where it was) lays the editor
// out anew under the pointer, and what shows under it is what a move to that place shows there at
// the new size: the row or button the pointer was over keeps no hover look where it stands now.
TEST_F(MainRoadFreshLook, AFontChangeUnderTheRestingPointerLeavesNoHoverLookBehind) {
    onBourbonAtBothSteps([&](int step, PD* pd) {
        const char* own = sizeAt(step);
        const char* other = sizeAt(6 - step);
        const tour::Cast cast(*pd->getFile());
        for (const char* stopName : {"note", "events-global", "addresses-global", "groups-global", "task"}) {
            const std::string name = stopName;
            SCOPED_TRACE(name);
            AA* page = stopNamed(name).show(*this, pd, cast);
            ASSERT_TRUE(page);
            RecordEditor* editor = shownEditor(page);
            if (name == "note") {
                ASSERT_TRUE(referencedNote(pd, cast));
                editor = shownEditor(page);
            }
            ASSERT_TRUE(editor);
            auto* notes = dynamic_cast<NotesCard*>(editor);
            CD* rows = notes ? notes->referencedBy()->getCD() : nullptr;
            CP* back = editor->returnButton();
            const Point rest =
                rows ? at(rows, rows->getWidth() / 2, rows->getInsets().top + rows->getRowHeight() / 2)
                     : at(back, back->getWidth() / 2, back->getHeight() / 2);
            pointerTo(rest);
            if (rows) {
                ASSERT_GE(rows->getDataSize(), 2);
                ASSERT_EQ(rows->getMouseRow(), 0) << "the pointer is over the first row";
            } else {
                ASSERT_TRUE(back->isMouseOver()) << "the pointer is over Return";
            }
            for (const char* size : {other, own}) {
                SCOPED_TRACE(size);
                ASSERT_NO_FATAL_FAILURE(chooseFontSizeByKeys(size));
                const Rectangle list = rows ? harness::inWindow(rows) : Rectangle{};
                const std::string stem = "resting-pointer-" + name + "-step" + std::to_string(step) +
                                         (size == own ? "-back" : "-changed");
                const Ref<RasterImage> changed = shown(stem);
                if (rows) {
                    const int y = rest.y - list.y - rows->getInsets().top;
                    const int under = list.contains(rest.x, rest.y) && y >= 0 &&
                                              y / rows->getRowHeight() < rows->getDataSize()
                                          ? y / rows->getRowHeight()
                                          : -1;
                    EXPECT_EQ(rows->getMouseRow(), under)
                        << "the list's hover row is the row under the pointer";
                } else {
                    EXPECT_EQ(back->isMouseOver(), harness::inWindow(back).contains(rest.x, rest.y))
                        << "Return shows the hover look only with the pointer over it";
                }
                pointerAway(pd);
                pointerTo(rest);
                EXPECT_EQ(tour::pictureDifference(shown(stem + "-moved"), changed), "")
                    << "the look under the pointer after the change against a move to that place";
            }
            pointerAway(pd);
        }
    });
}

// The global event, address and group editors, the task and a note record that other records
// reference, each shown at its first showing in the program: Options > "Font Size" the other way
// and back, and another "Colour Theme" and back, leave it as that showing had it, at the default
// step and at "16 pt": no list row selected, no focus ring, the focus where it was.
TEST_F(MainRoadFreshLook, AFontOrThemeChangeLeavesNoSelectionOrFocusRingBehind) {
    onBourbonAtBothSteps([&](int step, PD* pd) {
        const char* own = sizeAt(step);
        const char* other = sizeAt(6 - step);
        const tour::Cast cast(*pd->getFile());
        const std::string ownTheme = AH::getCurrentInstance()->getSchemeName().toUtf8();
        std::string otherTheme;
        const Array<String> themes = AH::getAvailableColorThemes();
        for (int i = 0; i < themes.length() && otherTheme.empty(); i++)
            if (themes[i].toUtf8() != ownTheme) otherTheme = themes[i].toUtf8();
        ASSERT_FALSE(otherTheme.empty());
        for (const char* stopName : {"events-global", "addresses-global", "groups-global", "task", "note"}) {
            const std::string name = stopName;
            SCOPED_TRACE(name);
            const std::string stem = name + "-step" + std::to_string(step);
            AA* page = stopNamed(name).show(*this, pd, cast);
            ASSERT_TRUE(page);
            if (name == "note") {
                ASSERT_TRUE(referencedNote(pd, cast));
            }
            pointerAway(pd);
            AB* root = rz->getRootPane();
            AA* focus = root->getCurrentFocussedRecord();
            const Ref<RasterImage> fresh = shown("fresh-look-" + stem);
            ASSERT_NO_FATAL_FAILURE(chooseFontSize(other));
            ASSERT_NO_FATAL_FAILURE(chooseFontSize(own));
            pointerAway(pd);
            EXPECT_EQ(root->getCurrentFocussedRecord(), focus) << "the focus moved with the font change";
            EXPECT_EQ(tour::pictureDifference(fresh, shown("fresh-look-" + stem + "-font-again")), "")
                << other << " and back";
            ASSERT_NO_FATAL_FAILURE(chooseColourTheme(otherTheme));
            ASSERT_NO_FATAL_FAILURE(chooseColourTheme(ownTheme));
            pointerAway(pd);
            EXPECT_EQ(root->getCurrentFocussedRecord(), focus) << "the focus moved with the theme change";
            EXPECT_EQ(tour::pictureDifference(fresh, shown("fresh-look-" + stem + "-theme-again")), "")
                << otherTheme << " and back";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, MainRoadPanelStates, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "ViewOnly" : "Editing"; });

}  // namespace
}  // namespace stirpola

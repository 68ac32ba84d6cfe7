// tests/app/frame/main_road_relayout_test.cpp - a page showing while Options > "Font Size" changes
// is laid out and drawn as the same page shown anew at that size, and as after a start at that
// size: the file window's page (Misc.), a person's and a couple's Summary with a long note, both
// ways (a start at the default and "16 pt" chosen, then "Default"; a start at "16 pt" and
// "Default" chosen, then "16 pt"); and a change of the shown page draws the new page whole.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/text/CI_text_area.h"

namespace stirpola {
namespace {

/// Parts of the window left out of a comparison: the clock times of the file statistics.
std::vector<Rectangle> leftOut;

/// "" when the two pictures are the same outside the parts left out, else how they differ.
std::string difference(const Ref<RasterImage>& a, const Ref<RasterImage>& b) {
    return tour::pictureDifference(a, b, leftOut);
}

/// A page of the main window, brought up as a user does.
struct Place {
    const char* name;
    const char* file;
    /// Shows the page (from any other one).
    std::function<void(class MainRoadRelayout&, PD*)> show;
};

class MainRoadRelayout : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"notes-lines.ged", "bourbon.ged"});
    }

public:
    using MainRoadTest::click;
    using MainRoadTest::clickCentre;
    using MainRoadTest::ctrlKey;
    using MainRoadTest::openShown;
    using MainRoadTest::tabKey;
    using MainRoadTest::settle;

    /// The first record of a kind with notes.
    static int noted(PL& pl, char16_t kind) {
        IntArray ids = pl.indexKeysToSortedIntArray(kind);
        for (int i = 0; i < ids.length(); ++i)
            if (Ref<PA> r = pl.get(ids[i]); r && r->notesHoldText()) return ids[i];
        return 0;
    }
    PFFileWindow* fileWindowOf(PD* pd) { return rz->openFiles().find(String(pd->getFile()->getFileName())); }
    /// The pointer rested on the status line, off every button: the menu's entry chosen with the
    /// mouse lies over the page, and a button under the pointer shows so.
    void pointerAway(PD* pd) {
        AA* status = pd->getStatus();
        Point p = at(status, 2, 2);
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x, p.y, 0,
                                       false));
        settle();
    }
    /// The window as shown now (the queue run out, nothing painted anew).
    Ref<RasterImage> shown(const std::string& name) {
        settle();
        Ref<RasterImage> img = tooltest::shownNow(*rz);
        harness::writeForViewing(img, "relayout-" + name + ".png");
        return img;
    }
};

/// The person with a long note in the person editor, its tab of that number.
void personTab(MainRoadRelayout& t, PD* pd, int tab) {
    t.ctrlKey(u'S');
    t.openShown(pd->getPeopleList(), MainRoadRelayout::noted(*pd->getFile(), PC::PERSON));
    t.ctrlKey(u'P');
    t.tabKey(tab);
}

const Place kPlaces[] = {
    {"misc", "bourbon.ged",
     [](MainRoadRelayout& t, PD* pd) {
         t.ctrlKey(u'M');
         // The statistics' columns of times (read-only, disabled text areas) show the clock.
         leftOut.clear();
         std::function<void(AA*)> find = [&](AA* c) {
             if (auto* ci = dynamic_cast<CI*>(c); ci && !ci->isEnabled()) leftOut.push_back(harness::inWindow(ci));
             for (int i = 0; i < c->getComponentCount(); i++) find(c->getComponent(i).get());
         };
         find(t.fileWindowOf(pd));
     }},
    {"person-summary", "notes-lines.ged", [](MainRoadRelayout& t, PD* pd) { personTab(t, pd, 1); }},
    {"couple-summary", "notes-lines.ged",
     [](MainRoadRelayout& t, PD* pd) {
         t.ctrlKey(u'S');
         t.openShown(pd->getCoupleList(), MainRoadRelayout::noted(*pd->getFile(), PC::COUPLE));
         t.ctrlKey(u'C');
     }},
    // The navigator's other tabs, by their keys (the whole file current).
    {"selection", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'S'); }},
    {"events", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'E'); }},
    {"addresses", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'A'); }},
    {"evidence", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'V'); }},
    {"groups", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'G'); }},
    {"notes", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'N'); }},
    {"reports", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'R'); }},
    {"tasks", "bourbon.ged", [](MainRoadRelayout& t, PD*) { t.ctrlKey(u'T'); }},
    // The person editor's other tabs.
    {"person-birth", "notes-lines.ged", [](MainRoadRelayout& t, PD* pd) { personTab(t, pd, 2); }},
    {"person-naming", "notes-lines.ged", [](MainRoadRelayout& t, PD* pd) { personTab(t, pd, 7); }},
    {"data-template", "notes-lines.ged",
     [](MainRoadRelayout& t, PD* pd) {
         // The source's non-specific template holding one long line (given once, applied), from
         // the whole file's list of sources.
         if (pd->getCurrentPerson()) t.clickCentre(pd->button("Whole File"));
         t.ctrlKey(u'V');
         auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
         ASSERT_TRUE(p9);
         const int id = MainRoadRelayout::noted(*pd->getFile(), PC::GLOBALEVIDENCE);
         if (!p9->globalEditor() || p9->globalEditor()->recordId() != id) t.openShown(p9->evidenceList(), id);
         P8* p8 = p9->globalEditor();
         ASSERT_TRUE(p8 && p8->recordId() == id);
         // As a click on a tab does: the page, its tab marked, its receivers told.
         for (int tab : {0, 3}) {
             if (p8->tabs()->requestTabChange(tab)) p8->tabs()->sendGenericEvent();
             p8->tabs()->repaintBorder();
         }
         t.settle();
         if (p8->templateType()->getSelectedIndex() != 1) {
             p8->templateType()->setSelectedIndex(1);  // "non-specific"
             p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
             t.settle();
             ASSERT_TRUE(p8->templatePanel() && p8->templatePanel()->textEditor());
             std::u16string line;
             while (line.size() < 400) line += u"Eintrag im Kirchenbuch von Ærø, Seite 212, Taufe des Jörg Müller; ";
             p8->templatePanel()->textEditor()->setText(String(line));
             t.settle();
             t.clickCentre(p8->applyButton());
         }
         // The text box takes the focus, as a user reading it leaves it.
         t.click(p8->templatePanel()->textEditor()->getCI(), 4, 4);
     }},
};

// Each page shown while the size is chosen from the menu, both ways: after each choice the window
// is what a fresh paint draws, the page shown anew (another tab and back) draws the same, and it
// is the page after a start at that size; back at the first size, the page as it was.
TEST_F(MainRoadRelayout, APageShownWhileTheSizeChangesIsLaidOutAsShownAnewAndAsAStartAtThatSize) {
    std::map<int, std::map<std::string, Ref<RasterImage>>> started, changed;
    std::map<std::string, Dimension> changedSize;
    std::map<std::string, std::vector<Rectangle>> masks;
    atBothSteps([&](int step) {
        const std::string other = step == 0 ? "16 pt" : "Default", own = step == 0 ? "Default" : "16 pt";
        std::string open;
        harness::ScriptedBoxes boxes;
        PD* pd = nullptr;
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(place.name);
            if (open != place.file) {
                if (!open.empty()) closeFile(fileWindow(open), boxes);
                pd = loadNavigator(place.file, boxes);
                open = place.file;
            }
            const std::string stem = std::string(place.name) + "-step" + std::to_string(step);
            // At a start at the larger size, the window of the size the choice gave it.
            if (step != 0 && changedSize.count(place.name))
                rz->setSize(changedSize[place.name].width, changedSize[place.name].height);
            leftOut.clear();
            place.show(*this, pd);
            masks[place.name].insert(masks[place.name].end(), leftOut.begin(), leftOut.end());
            leftOut = masks[place.name];
            pointerAway(pd);
            started[step][place.name] = shown(stem + "-started");
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "relayout-" + stem + "-started"));
            ASSERT_NO_FATAL_FAILURE(chooseFontSize(other));
            pointerAway(pd);
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "relayout-" + stem + "-chosen"));
            Ref<RasterImage> chosen = shown(stem + "-chosen");
            changed[step][place.name] = chosen;
            if (step == 0) changedSize[place.name] = rz->getSize();
            // Another tab and back: the page shown anew at that size.
            ctrlKey(u'S');
            place.show(*this, pd);
            pointerAway(pd);
            EXPECT_EQ(difference(chosen, shown(stem + "-chosen-anew")), "") << "the page after the choice differs from "
                                                                                 "the page shown anew at that size";
            ASSERT_NO_FATAL_FAILURE(chooseFontSize(own));
            pointerAway(pd);
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "relayout-" + stem + "-back"));
            EXPECT_EQ(difference(started[step][place.name], shown(stem + "-back")), "")
                << "back at the first size the page differs from the page before";
        }
        if (pd->getFile()->isChanged()) boxes.expect("Unsaved Changes", "No");  // the template applied
        closeFile(fileWindow(open), boxes);
        EXPECT_EQ(boxes.pending(), 0);
    });
    // A size chosen lays each page out as a start at that size does.
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        leftOut = masks[place.name];
        ASSERT_TRUE(changed[0].count(place.name) && started[6].count(place.name));
        EXPECT_EQ(difference(changed[0][place.name], started[6][place.name]), "") << "16 pt chosen against a start at it";
        EXPECT_EQ(difference(changed[6][place.name], started[0][place.name]), "") << "Default chosen against a start at it";
    }
}

// The navigator's colour code boxes hold their texts inside their margins (the box's insets) at
// every font step chosen from the menu, going up from the default and back, and at a start at the
// largest step.
TEST_F(MainRoadRelayout, EachColourCodeBoxHoldsItsTextWithinItsMarginsAtEveryStep) {
    const Array<String> sizes = AH::getAvailableFontSizes();
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        std::vector<CM*> codes;
        std::function<void(AA*)> find = [&](AA* c) {
            if (auto* cm = dynamic_cast<CM*>(c))
                for (const char* t : {" Current Person/Couple", " Selected Item in List", " Cross-Reference", " Noted Item"})
                    if (cm->getText().toUtf8() == t) codes.push_back(cm);
            for (int i = 0; i < c->getComponentCount(); i++) find(c->getComponent(i).get());
        };
        find(pd);
        ASSERT_EQ(codes.size(), 4u);
        auto look = [&](const std::string& when) {
            settle();
            for (CM* cm : codes) {
                // The text's leading blank is its left margin; as much room stays on its right.
                Insets in = cm->getInsets();
                const int margin = FB::getStringWidth(String(" "), cm->getFont());
                for (const harness::DrawnText& t : harness::drawnTexts(cm)) {
                    EXPECT_GE(t.left, in.left) << when << ": [" << t.text << "] starts in the border";
                    EXPECT_LE(t.right + margin, cm->getWidth() - in.right)
                        << when << ": [" << t.text << "] ends at " << t.right << " in a box " << cm->getWidth()
                        << " wide, its border from " << cm->getWidth() - in.right << ", a margin " << margin;
                }
            }
        };
        look("at the start");
        if (step == 0) {
            for (int i = 1; i < sizes.length(); i++) {
                ASSERT_NO_FATAL_FAILURE(chooseFontSize(sizes[i].toUtf8()));
                look(sizes[i].toUtf8() + " chosen");
            }
            for (int i = sizes.length() - 2; i >= 0; i--) {
                ASSERT_NO_FATAL_FAILURE(chooseFontSize(sizes[i].toUtf8()));
                look(sizes[i].toUtf8() + " chosen again");
            }
        }
        closeFile(fileWindow("bourbon.ged"), boxes);
    });
}

// SELECT "Whole File" from the Persons tab, at both sizes and in both modes: the Selection tab is
// marked and its page is on the screen whole, as a fresh paint draws it, and twice in a row.
class MainRoadWholeFile : public MainRoadTest,
                          public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        if (GetParam())
            startWithData({"bourbon.ged"}, {"viewonly=y"});
        else
            startWithData({"bourbon.ged"});
    }
};

TEST_P(MainRoadWholeFile, WholeFileFromThePersonsTabDrawsTheSelectionPageWhole) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bourbon.ged", boxes);
        for (int round = 0; round < 2; round++) {
            SCOPED_TRACE("round " + std::to_string(round));
            ctrlKey(u'S');
            openShown(pd->getPeopleList(), pd->getFile()->indexKeysToSortedIntArray(PC::PERSON)[round]);
            ctrlKey(u'P');
            ASSERT_EQ(pd->getCurrentTab(), NavTab::Persons);
            clickCentre(pd->button("Whole File"));
            EXPECT_EQ(pd->getCurrentTab(), NavTab::Selection);
            EXPECT_FALSE(pd->getCurrentPerson());
            EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "whole-file-step" + std::to_string(step) +
                                                                          (GetParam() ? "-view-only" : "") + "-" +
                                                                          std::to_string(round)));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, MainRoadWholeFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "ViewOnly" : "Editing"; });

}  // namespace
}  // namespace stirpola

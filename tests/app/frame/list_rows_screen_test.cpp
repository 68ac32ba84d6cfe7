// tests/app/frame/list_rows_screen_test.cpp - the record lists of the editors at the default and the
// largest font step: every row shown whole or reachable, widths that keep from one visit and one
// record to the next, no list under its sizing lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/editors/PN_groups_tab.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/two_list_tab.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/tools/tool_window_driver.h"
#include "tests/harness/list_room.h"
#include "tests/harness/text_fit.h"
#include "toolkit/util/FB_static_services.h"

namespace stirpola {
namespace {

/// A main-road test at the font step of its parameter.
class AtStep : public MainRoadTest, public ::testing::WithParamInterface<int> {
protected:
    std::string step() const { return "step" + std::to_string(GetParam()); }
    void show(NavTab t) {
        CH* ch = pd->getTabs();
        ch->requestTabChange(static_cast<int>(t));
        ch->sendGenericEvent();
        settle();
    }
    PD* pd = nullptr;
};

class ListRows : public AtStep {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bach.ged"});
        if (GetParam() > 0) restartAtFontStep(GetParam());
        loadBach();
    }
    /// bach.ged loaded with what the users had made: a choir as a global group.
    void loadBach() {
        {
            harness::ScriptedBoxes boxes;
            pd = loadNavigator("bach.ged", boxes);
        }
        pl = pd->getFile();
        RecordEdits edits(*pl, nullptr);
        Ref<PA> choir = edits.add(u'U');
        choir->user->set(rec::globalgroup::user::NAME, String("Thomanerchor Leipzig"));
        edits.change(*choir);
        settle();
    }
    /// The program started again at this step in a main window of 1280 x 1024, bach.ged loaded.
    void reopenInLargeWindow() {
        restartAtFontStep(GetParam(), "w.0=main,1,0,0,1280,1024");
        loadBach();
    }
    /// The file's only global address, the church's, with five evidence records assigned to it,
    /// opened from the whole file's Addresses tab in its editor; null when it does not open.
    P4* openAddressWithEvidence() {
        {
            RecordEdits edits(*pl, nullptr);
            Ref<PA> church = edits.add(u'S');
            church->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("Thomaskirchhof 18"));
            edits.change(*church);
            for (int book = 1; book <= 5; book++) {
                Ref<PA> v = edits.add(u'V');
                v->user->set(1, String(("Leipzig council minutes, book " + std::to_string(book)).c_str()));
                edits.change(*v);
                edits.assignEvidence(*church, *v);
            }
        }
        show(NavTab::Addresses);
        clickCentre(pd->button("Whole File"));
        show(NavTab::Addresses);
        auto* p7 = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
        if (!p7 || p7->leftList()->dataSize() != 1) return nullptr;
        chooseLine(p7->leftList(), 0);
        clickCentre(p7->viewButton());
        auto* p4 = dynamic_cast<P4*>(p7->globalEditor());
        return p4 && p4->isShowing() ? p4 : nullptr;
    }
    /// What the room check finds in c ("" when nothing).
    static std::string room(AA* c) { return harness::describe(harness::roomShortfalls(c)); }
    PL* pl = nullptr;
};

/// The pixels of the list's top and bottom margins, at the head and the foot of its viewport, that
/// are not the list's background: a part of the row above the first whole one or below the last
/// whole one drawn there.
struct Margins {
    int top = 0, bottom = 0;
};
Margins drawnInMargins(RZ& rz, PB& list) {
    CD* cd = list.getCD();
    AA* portal = list.getPortal();
    Insets in = cd->getInsets();
    int x0 = 0, y0 = 0;
    for (AA* k = portal; k && !k->isRootPane(); k = k->getParent()) {
        x0 += k->getX();
        y0 += k->getY();
    }
    Ref<RasterImage> shown = rz.getSurfaceImage();
    const int32_t back = cd->getBackground().getRGB() & 0xFFFFFF;
    auto drawn = [&](int from, int to) {
        int n = 0;
        for (int y = y0 + from; y < y0 + to; y++)
            for (int x = x0 + in.left; x < x0 + portal->getWidth() - in.right; x++)
                if ((shown->getRGB(x, y) & 0xFFFFFF) != back) n++;
        return n;
    };
    return {drawn(0, in.top), drawn(portal->getHeight() - in.bottom, portal->getHeight())};
}

/// What a list shows other than whole rows between its margins, as a fresh load draws them: ""
/// when it stands a whole number of rows from its top and nothing of a row shows in its margins.
std::string partRows(RZ& rz, PB& list) {
    CD* cd = list.getCD();
    const int rh = cd->getRowHeight();
    std::string found;
    if (rh <= 0 || -cd->getY() % rh != 0)
        found += "stands " + std::to_string(-cd->getY() % std::max(rh, 1)) + " px into a row of " +
                 std::to_string(rh) + " px; ";
    Margins m = drawnInMargins(rz, list);
    if (m.top) found += std::to_string(m.top) + " px of a row in the top margin; ";
    if (m.bottom) found += std::to_string(m.bottom) + " px of a row in the bottom margin; ";
    return found;
}

/// The rows of a list its width cuts.
std::vector<std::string> cutRows(PB& list) {
    CD* cd = list.getCD();
    Insets in = cd->getInsets();
    std::vector<std::string> cut;
    for (int r = 0; r < cd->getDataSize(); r++) {
        CharArray c = cd->get(r);
        if (in.left + FB::getCharsWidth(c, cd->getFont()) > cd->getWidth() - in.right)
            cut.push_back(String::fromChars(c).toUtf8());
    }
    return cut;
}

// The whole file's events and groups: the list alone takes the room of both lists, shows its
// rows whole (its last one too, with nothing of the next under it) and keeps its width from one
// visit to the next.
TEST_P(ListRows, TheWholeFilesListsShowTheirRowsWholeAndKeepTheirWidth) {
    show(NavTab::Events);
    auto* events = dynamic_cast<TwoListTab*>(pd->page(NavTab::Events));
    ASSERT_TRUE(events);
    ASSERT_GT(events->leftList()->dataSize(), 20);
    EXPECT_EQ(cutRows(*events->leftList()), std::vector<std::string>{}) << step();
    picture(step() + "-events");
    // Its last row whole, and nothing of the next in the margin under it.
    EXPECT_EQ(room(events->leftList()), "") << step();
    EXPECT_EQ(drawnInMargins(*rz, *events->leftList()).bottom, 0) << step();
    show(NavTab::Groups);
    auto* groups = dynamic_cast<TwoListTab*>(pd->page(NavTab::Groups));
    ASSERT_TRUE(groups);
    EXPECT_EQ(cutRows(*groups->leftList()), std::vector<std::string>{}) << step();
    const int width = groups->leftList()->getWidth();
    show(NavTab::Selection);
    openId(pd->getPeopleList(), 93);
    show(NavTab::Groups);
    clickCentre(pd->button("Whole File"));
    show(NavTab::Groups);
    EXPECT_EQ(groups->leftList()->getWidth(), width) << "the same list, the same width";
    picture(step() + "-groups");
}

// A child whose line the couple's list cuts shows it whole while the pointer rests on it.
TEST_P(ListRows, ARowTheCouplesChildrenListCutsShowsWholeOnHover) {
    // Elisabeth Juliane Friederica (168) as the child of a couple of her parents' names.
    Ref<PA> child = pl->get(168);
    ASSERT_TRUE(child);
    Ref<BB> parents = child->peekIds(rec::person::slot::PARENTAGES);
    ASSERT_TRUE(parents && parents->size() > 0);
    int couple = pl->get(parents->get(0))->fwdiid;
    openId(pd->getCoupleList(), couple);
    show(NavTab::Couples);
    auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
    ASSERT_TRUE(p2 && p2->card());
    PB* kids = p2->card()->children();
    int row = kids->indexStartsWith(168);
    ASSERT_GE(row, 0);
    CD* cd = kids->getCD();
    std::vector<std::string> cut = cutRows(*kids);
    // At the largest step the list cuts her line; at the default step it shows whole.
    if (GetParam() == 6) {
        ASSERT_FALSE(cut.empty()) << "the list's width changed: the test needs a cut row";
    }
    if (cut.empty()) return;
    AA* tip = restOnRow(cd, row);
    ASSERT_TRUE(tip) << step() << ": " << cut[0];
    EXPECT_GT(tip->getWidth(), cd->getWidth()) << "the whole text";
    picture(step() + "-children-tip");
}

// The global group form keeps its split between the form and the side column from one group to
// the next, whatever sub-groups the side column lists.
TEST_P(ListRows, TheGroupFormKeepsItsSplitFromOneGroupToTheNext) {
    RecordEdits edits(*pl, nullptr);
    Ref<PA> society = edits.add(u'U');
    society->user->set(rec::globalgroup::user::NAME, String("Bach Society"));
    edits.change(*society);
    Ref<PA> sub = edits.addSub(*society, String("Collegium Musicum of the Thomasschule, Leipzig, and its friends"));
    ASSERT_TRUE(sub);
    settle();
    show(NavTab::Groups);
    auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
    ASSERT_TRUE(pn);
    chooseLine(pn->leftList(), 0);
    clickCentre(pn->viewButton());
    GroupForm* form = pn->globalForm();
    ASSERT_TRUE(form && form->isShowing());
    const int split = form->form()->getWidth();
    picture(step() + "-group-1");
    form->actionSignalled(nullptr, IT::NEXT);
    settle();
    EXPECT_EQ(form->recordId(), society->iid);
    EXPECT_EQ(form->form()->getWidth(), split) << step();
    picture(step() + "-group-2");
}

// The global address editor gives its evidence list the rows it is sized for, with whole scroll
// arrows, in the program's default window and in one of 1280 x 1024; where the editor has not
// the height it scrolls as a whole, and its end shows the whole evidence panel.
TEST_P(ListRows, TheGlobalAddressEditorsEvidenceListShowsTheRowsItIsSizedFor) {
    for (bool large : {false, true}) {
        if (large) reopenInLargeWindow();
        const std::string where = step() + (large ? " in 1280 x 1024" : " in the default window");
        P4* p4 = openAddressWithEvidence();
        ASSERT_TRUE(p4) << where;
        R1* evidence = p4->evidencePanel();
        EXPECT_EQ(evidence->list()->getCD()->getSizingLines(), 3) << where;
        EXPECT_EQ(room(p4), "") << where;
        EXPECT_EQ(harness::describe(harness::textCuts(p4)), "") << where;
        const std::string name = step() + (large ? "-address-1280" : "-address");
        picture(name);
        EvidenceScroll* box = nullptr;
        for (AA* k = evidence; k && !box; k = k->getParent()) box = dynamic_cast<EvidenceScroll*>(k);
        ASSERT_TRUE(box) << where << ": the editor scrolls where it is short";
        if (box->bar()->isVisible()) {
            // The bar's lower arrow pressed until the editor's end shows.
            for (int k = 0; k < 50; k++) box->bar()->moveaway();
            settle();
            picture(name + "-end");
        }
        Point top = at(evidence, 0, 0), portal = at(box->portal(), 0, 0);
        EXPECT_GE(top.y, portal.y) << where;
        EXPECT_LE(top.y + evidence->getHeight(), portal.y + box->portal()->getHeight()) << where;
    }
}

// The lists of these windows show at least the rows they are sized for and their last row whole,
// their scroll bars have whole arrows and no control leaves its box or covers another: the whole
// file's people and couples and its list on each tab, the couple's children, a person's private
// groups, the group form and the global address editor.
TEST_P(ListRows, TheListsKeepTheRowsTheyAreSizedFor) {
    auto look = [&](NavTab t, const std::string& what) {
        EXPECT_EQ(room(&pd->page(t)->component()), "") << what << " at " << step();
        std::string name = what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        picture(step() + "-room-" + name);
    };
    // The whole file's people and couples, and its list on each tab that shows one.
    EXPECT_EQ(room(pd), "") << "the people and couples at " << step();
    const std::pair<NavTab, const char*> wholeFile[] = {
        {NavTab::Events, "the whole file's events"}, {NavTab::Addresses, "the whole file's addresses"},
        {NavTab::Evidence, "the whole file's evidence"}, {NavTab::Notes, "the whole file's notes"},
        {NavTab::Tasks, "the whole file's tasks"}, {NavTab::Groups, "the whole file's groups"}};
    for (const auto& [tab, what] : wholeFile) {
        show(tab);
        look(tab, what);
    }
    auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
    ASSERT_TRUE(pn);
    chooseLine(pn->leftList(), 0);
    clickCentre(pn->viewButton());
    ASSERT_TRUE(pn->globalForm() && pn->globalForm()->isShowing());
    look(NavTab::Groups, "the group form");
    clickCentre(pn->globalForm()->returnButton());
    Ref<BB> parents = pl->get(168)->peekIds(rec::person::slot::PARENTAGES);
    ASSERT_TRUE(parents && parents->size() > 0);
    openId(pd->getCoupleList(), pl->get(parents->get(0))->fwdiid);
    show(NavTab::Couples);
    look(NavTab::Couples, "the couple's children");
    show(NavTab::Selection);
    openId(pd->getPeopleList(), 93);
    show(NavTab::Groups);
    clickCentre(pn->addButton());
    look(NavTab::Groups, "a person's private groups");
    show(NavTab::Selection);
    clickCentre(pd->button("Whole File"));
    ASSERT_TRUE(openAddressWithEvidence());
    look(NavTab::Addresses, "the global address editor");
}

INSTANTIATE_TEST_SUITE_P(Steps, ListRows, ::testing::Values(0, 6));

// Queen.ged loaded at the step.
class ScrolledRows : public AtStep {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"Queen.ged"});
        if (GetParam() > 0) restartAtFontStep(GetParam());
        harness::ScriptedBoxes boxes;
        pd = loadNavigator("Queen.ged", boxes);
    }
    /// The pointer rests on the navigator's status line, away from every list.
    void pointerAway() {
        AA* status = pd->getStatus();
        Point p = at(status, status->getWidth() / 2, status->getHeight() / 2);
        rz->postEvent(make<MouseEvent>(WeakRef<Object>(), MouseEvent::MOUSE_MOVED, TickClock::now(), 0, p.x,
                                       p.y, 0, false));
        settle();
    }
    /// The other size of the menu's two ends: "16 pt" from the default step, "Default" from 6.
    std::string otherSize() const { return GetParam() == 0 ? "16 pt" : "Default"; }
    std::string ownSize() const { return GetParam() == 0 ? "Default" : "16 pt"; }
};

// The whole file's addresses scrolled to a find keep whole rows at their top and bottom, the found
// row among them, when the other size is chosen from the menu and when their own size is chosen
// again, as a fresh load at that size draws them.
TEST_P(ScrolledRows, AListScrolledToAFindKeepsWholeRowsThroughSizeChangesBothWays) {
    show(NavTab::Addresses);
    auto* tab = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
    ASSERT_TRUE(tab);
    PB* list = tab->leftList();
    CD* cd = list->getCD();
    clickCentre(list->getEM()->getFindField());
    typeText(u"Austrasie");
    clickCentre(list->getEM()->getFindButton());
    const int found = list->getSelectedIndex();
    ASSERT_GE(found, 0) << "Find reached a line";
    ASSERT_LT(cd->getY(), 0) << "the list scrolled away from its top";
    pointerAway();
    EXPECT_EQ(partRows(*rz, *list), "") << step() << ", found";
    picture(step() + "-found");
    for (const std::string& size : {otherSize(), ownSize()}) {
        SCOPED_TRACE(step() + ", then " + size);
        ASSERT_NO_FATAL_FAILURE(chooseFontSize(size));
        pointerAway();
        EXPECT_EQ(partRows(*rz, *list), "");
        EXPECT_TRUE(cd->getFirstShowingRow() <= found && found <= cd->getLastShowingRow())
            << "the found row still shows";
        EXPECT_TRUE(tooltest::paintedAsFresh(*rz->getRootPane(), "list-rows-" + step() + "-" + size));
        std::string name = size;
        std::replace(name.begin(), name.end(), ' ', '-');
        picture(step() + "-found-then-" + name);
    }
}

// A notch of the wheel down and one up bring the people list back to its start, its rows whole
// at its top and bottom at every stand; so after the other size is chosen from the menu.
TEST_P(ScrolledRows, ANotchDownAndOneUpBringAListBackToItsStart) {
    PB* people = pd->getPeopleList();
    CD* cd = people->getCD();
    AA* portal = people->getPortal();
    for (const std::string& size : {std::string(), otherSize()}) {
        SCOPED_TRACE(step() + (size.empty() ? "" : ", then " + size));
        if (!size.empty()) {
            ASSERT_NO_FATAL_FAILURE(chooseFontSize(size));
        }
        ASSERT_EQ(cd->getY(), 0);
        wheel(portal, 1);
        EXPECT_EQ(cd->getY(), -3 * cd->getRowHeight()) << "three rows down";
        EXPECT_EQ(partRows(*rz, *people), "") << "a notch down";
        wheel(portal, -1);
        EXPECT_EQ(cd->getY(), 0) << "back at the start";
        EXPECT_EQ(partRows(*rz, *people), "") << "and a notch up";
        wheel(portal, 2);
        wheel(portal, -1);
        EXPECT_EQ(partRows(*rz, *people), "") << "two down and one up";
        wheel(portal, -1);
        EXPECT_EQ(cd->getY(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrolledRows, ::testing::Values(0, 6));

}  // namespace
}  // namespace stirpola


// tests/app/frame/main_road_couple_place_test.cpp - the main road of a marriage's place: a couple's
// marriage event given a global event and, through "3 Add" and the address editor, a place; the
// couple panel's Location shows it at once and after a change of tabs; saved, loaded again, shown.
#include <gtest/gtest.h>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/text_fit.h"
#include "toolkit/text/CI_text_area.h"

using namespace stirpola;
using namespace vexomir;

namespace {

std::string text(const String& s) {
    return s.isNull() ? std::string() : s.toUtf8();
}

class MainRoadCouplePlace : public MainRoadTest {
protected:
    std::string location(CoupleCard* card) { return text(card->marriageForm()->entry(PI::name1)->getText()); }
    std::string caption(CP* b) { return text(b->getText()); }
};

TEST_F(MainRoadCouplePlace, TheMarriagesPlaceShowsInTheCouplePanelSavedAndReloaded) {
    // At the default font step, then at the largest.
    atBothSteps([&](int step) {
        std::string at = "step" + std::to_string(step);
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);

        // A couple opened in its panel.
        PB* couples = pd->getCoupleList();
        ASSERT_GT(couples->dataSize(), 0);
        int cid = couples->getId(0);
        openId(couples, cid);
        ctrlKey(u'C');
        ASSERT_EQ(pd->getCurrentTab(), NavTab::Couples);
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2);
        CoupleCard* card = p2->card();
        ASSERT_EQ(p2->currentId(), cid);

        // Its marriage event ("Add" when it has none), opened with "View...".
        if (caption(card->eventAddButton()) == "Add") clickCentre(card->eventAddButton());
        ASSERT_EQ(caption(card->eventAddButton()), "View...");
        clickCentre(card->eventAddButton());
        auto* py = dynamic_cast<PY*>(p2->eventEditor());
        ASSERT_TRUE(py);
        ASSERT_EQ(p2->cards()->getVisibleObject(), py);
        EXPECT_EQ(text(py->titleLabel()->getText()), "PRIVATE EVENT");
        EXPECT_TRUE(harness::textCuts(py).empty()) << harness::describe(harness::textCuts(py));
        // A global event for it ("1 Add"), its address panel showing it once opened again.
        if (caption(py->moreButton()) == "1 Add") {
            clickCentre(py->moreButton());
            clickCentre(py->returnButton());
            clickCentre(card->eventAddButton());
        }
        R2* r2 = py->addressPanel();
        if (caption(r2->firstButton()) == "3 View...") clickCentre(r2->secondButton());  // "4 Unlink"
        ASSERT_EQ(caption(r2->firstButton()), "3 Add");

        // "3 Add", then the address in its editor: a line typed, Apply.
        clickCentre(r2->firstButton());
        ASSERT_EQ(caption(r2->firstButton()), "3 View...");
        EXPECT_EQ(location(card), "New Address") << "the panel follows the new place at once";
        clickCentre(r2->firstButton());
        auto* p4 = dynamic_cast<P4*>(r2->addressEditor());
        ASSERT_TRUE(p4);
        ASSERT_EQ(p2->cards()->getVisibleObject(), p4);
        CI* lines = p4->linesEditor()->getCI();
        clickCentre(lines);
        typeText(u", Eisenach");
        ASSERT_TRUE(p4->applyButton()->isEnabled());
        clickCentre(p4->applyButton());
        picture("couple-place-1-address-" + at);
        clickCentre(p4->returnButton());
        clickCentre(py->returnButton());
        ASSERT_EQ(p2->cards()->getVisibleObject(), card);
        std::string place = location(card);
        EXPECT_NE(place.find("Eisenach"), std::string::npos) << place;
        picture("couple-place-2-couple-" + at);
        // Another tab and back: the same.
        ctrlKey(u'S');
        ctrlKey(u'C');
        EXPECT_EQ(location(card), place) << "after switching tabs";
        EXPECT_TRUE(harness::textCuts(card).empty()) << harness::describe(harness::textCuts(card));

        Ref<PA> c = pl->get(cid);
        ASSERT_TRUE(c);
        int marriage = c->fwdiid;
        Ref<PA> ev = pl->get(marriage);
        ASSERT_TRUE(ev);
        int gid = ev->fwdiid, sid = pl->get(gid)->fwdiid;
        ASSERT_GT(sid, 0);

        // Saved as a native file, closed and loaded again: the place stays, and shows.
        PL* again = saveCloseAndLoad("place-" + at + ".per", boxes);
        ASSERT_TRUE(again);
        Ref<PA> c2 = again->get(cid);
        ASSERT_TRUE(c2);
        EXPECT_EQ(c2->fwdiid, marriage);
        Ref<PA> g2 = again->get(gid);
        ASSERT_TRUE(g2);
        EXPECT_EQ(g2->fwdiid, sid);
        Ref<PA> s2 = again->get(sid);
        ASSERT_TRUE(s2);
        EXPECT_EQ(s2->type, u'S');
        EXPECT_EQ(text(String::fromChars(s2->peekLines(rec::globaladdress::slot::ADDRESS_LINES)->get(0))), place);
        PD* pd2 = rz->openFiles().navigators().back().get();
        openId(pd2->getCoupleList(), cid);
        ctrlKey(u'C');
        auto* p2b = dynamic_cast<P2*>(pd2->page(NavTab::Couples));
        ASSERT_TRUE(p2b);
        EXPECT_EQ(location(p2b->card()), place) << "the loaded file's couple panel";
        picture("couple-place-3-reloaded-" + at);
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace

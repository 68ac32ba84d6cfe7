// tests/app/frame/main_road_private_forms_test.cpp - the main road of a private form that shows its
// global record: a private event with no date of its own, sharing its global event with a second
// private event, whose global date is set twice over "1 View..." while a notes edit waits in
// between; the private event never takes the global event's old date. At the default font step
// and at the largest; saved as a native file, loaded again and compared.
#include <gtest/gtest.h>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {
namespace {

class MainRoadPrivateForms : public MainRoadTest {
protected:
    static std::string date(const CharArray& c) { return c.isNull() ? std::string() : String::fromChars(c).toUtf8(); }
    /// A new private event of the current person on the Events tab, opened; its id.
    int addEvent(PQ* pq) {
        clickCentre(pq->addButton());
        int id = pq->leftList()->getSelectedId();
        EXPECT_GT(id, 0);
        openLine(pq->leftList(), pq->leftList()->getSelectedIndex());
        return id;
    }
    /// "1 View..." on the private event, the global event's date typed part by part, Apply with
    /// the shared-event caution answered Yes, Return.
    void setGlobalDate(PY* py, PQ* pq, const std::u16string (&parts)[3], harness::ScriptedBoxes& boxes) {
        ASSERT_EQ(py->moreButton()->getText().toUtf8(), "1 View...");
        clickCentre(py->moreButton());
        P3* p3 = py->globalEditor();
        ASSERT_TRUE(p3 && p3->isShowing());
        EN* d = p3->form()->date(PI::sdate1);
        ASSERT_TRUE(d);
        typeDate(*d, parts[0], parts[1], parts[2]);
        ASSERT_TRUE(p3->applyButton()->isEnabled());
        boxes.expect("Confirm changes to Global Object", "Yes");
        clickCentre(p3->applyButton());
        EXPECT_FALSE(p3->applyButton()->isEnabled());
        clickCentre(p3->returnButton());
        ASSERT_EQ(pq->cards()->getVisibleObject(), py) << "back on the private event";
    }
};

TEST_F(MainRoadPrivateForms, APrivateEventNeverTakesItsGlobalEventsOldDate) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        openId(pd->getPeopleList(), 93);
        ctrlKey(u'E');
        ASSERT_EQ(pd->getCurrentTab(), NavTab::Events);
        auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
        ASSERT_TRUE(pq);
        ASSERT_EQ(pq->currentId(), 93);

        // A private event linked to a new global event with "1 Add".
        int evt = addEvent(pq);
        auto* py = dynamic_cast<PY*>(pq->privateEditor());
        ASSERT_TRUE(py && py->isShowing());
        ASSERT_EQ(py->recordId(), evt);
        clickCentre(py->moreButton());  // "1 Add"
        int glob = pd->getFile()->get(evt)->fwdiid;
        ASSERT_GT(glob, 0);
        clickCentre(py->returnButton());
        // A second private event tied to the same global event through "2 Link...".
        int second = addEvent(pq);
        ASSERT_EQ(py->recordId(), second);
        ASSERT_EQ(py->linkButton()->getText().toUtf8(), "2 Link...");
        clickCentre(py->linkButton());
        R6* r6 = py->linkPanel();
        ASSERT_TRUE(r6 && r6->isShowing());
        // The new global event is the last line: the first one clicked, then End.
        ASSERT_EQ(r6->availableList()->indexStartsWith(glob), r6->availableList()->dataSize() - 1);
        chooseLine(r6->availableList(), 0);
        key(KeyEvent::VK_END);
        ASSERT_EQ(r6->availableList()->getSelectedId(), glob);
        ASSERT_TRUE(r6->linkButton()->isEnabled());
        picture("private-forms-event-link-step-" + std::to_string(step));
        clickCentre(r6->linkButton());
        clickCentre(r6->returnButton());
        ASSERT_EQ(pd->getFile()->get(second)->fwdiid, glob);
        clickCentre(py->returnButton());

        // The first one opened again: no date of its own; its global event's date set.
        openId(pq->leftList(), evt);
        ASSERT_EQ(py->recordId(), evt);
        ASSERT_LT(date(pd->getFile()->get(evt)->sdp->date1).size(), 3u) << "no date of its own";
        EN* shown = py->form()->date(PI::sdate1);
        const std::u16string first[3] = {u"1900", u"01", u"01"};
        setGlobalDate(py, pq, first, boxes);
        EXPECT_EQ(shown->getText().toUtf8(), "1900-01-01") << "the form shows its global event's date";
        // One character typed in the notes; the global date set again while it waits.
        clickCentre(py->notesEditor()->getCI());
        typeText(u"x");
        ASSERT_TRUE(py->applyButton()->isEnabled());
        const std::u16string again[3] = {u"1950", u"06", u"06"};
        setGlobalDate(py, pq, again, boxes);
        picture("private-forms-event-returned-step-" + std::to_string(step));
        EXPECT_EQ(shown->getText().toUtf8(), "1950-06-06") << "the form shows the global event as it is now";
        EXPECT_FALSE(py->applyButton()->isEnabled()) << "the typed character gave way to the reload";
        EXPECT_TRUE(py->returnButton()->isEnabled());
        // The user's Apply in the private event (nothing is pending now), then Return.
        clickCentre(py->applyButton());
        EXPECT_LT(date(pd->getFile()->get(evt)->sdp->date1).size(), 3u) << "no date of its own";
        clickCentre(py->returnButton());

        PL* pl = saveCloseAndLoad("private-forms-" + std::to_string(step) + ".per", boxes);
        ASSERT_TRUE(pl);
        Ref<PA> e = pl->get(evt), s = pl->get(second), g = pl->get(glob);
        ASSERT_TRUE(e && s && g);
        EXPECT_LT(date(e->sdp->date1).size(), 3u) << "the private event holds no date of its own";
        EXPECT_EQ(date(g->sdp->date1), "1950-06-06");
        EXPECT_EQ(e->fwdiid, glob);
        EXPECT_EQ(s->fwdiid, glob);
        EXPECT_GE(g->refby->index(evt), 0);
        EXPECT_GE(g->refby->index(second), 0);
        EXPECT_TRUE(e->notes->size() == 0 || date(e->notes->get(0)).find('x') == std::string::npos);
        // The reloaded file's private event shows the global event's date.
        PD* loaded = rz->openFiles().navigators().back().get();
        openId(loaded->getPeopleList(), 93);
        ctrlKey(u'E');
        auto* pq2 = dynamic_cast<PQ*>(loaded->page(NavTab::Events));
        ASSERT_TRUE(pq2);
        openId(pq2->leftList(), evt);
        auto* py2 = dynamic_cast<PY*>(pq2->privateEditor());
        ASSERT_TRUE(py2 && py2->isShowing());
        EXPECT_EQ(py2->form()->date(PI::sdate1)->getText().toUtf8(), "1950-06-06");
        picture("private-forms-event-reloaded-step-" + std::to_string(step));
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace
}  // namespace stirpola

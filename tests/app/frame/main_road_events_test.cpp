// tests/app/frame/main_road_events_test.cpp - the main road of the Events and Addresses tabs: a
// residence address and a private event added to a person, the event linked to a new global event,
// each one's global record opened over it, changed and returned from (twice), saved as a native file
// and loaded again.
#include <gtest/gtest.h>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/P7_addresses_tab.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {
namespace {

class MainRoadEvents : public MainRoadTest {};

TEST_F(MainRoadEvents, ResidenceAndLinkedEventAddedSavedAndReloaded) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PB* people = pd->getPeopleList();
    openId(people, 93);

    // The Addresses tab: a private address, made a main residence with its location typed.
    ctrlKey(u'A');
    ASSERT_EQ(pd->getCurrentTab(), NavTab::Addresses);
    auto* p7 = dynamic_cast<P7*>(pd->page(NavTab::Addresses));
    ASSERT_TRUE(p7) << "the Addresses tab has its page";
    ASSERT_EQ(p7->currentId(), 93);
    EXPECT_EQ(String::fromChars(p7->leftList()->getTitle()).toUtf8(), "Address  (Current Person)");
    clickCentre(p7->addButton());
    int adr = p7->leftList()->getSelectedId();
    ASSERT_GT(adr, 0);
    clickCentre(p7->viewButton());
    auto* pz = dynamic_cast<PZ*>(p7->privateEditor());
    ASSERT_TRUE(pz);
    ASSERT_EQ(p7->cards()->getVisibleObject(), pz);
    pz->form()->combo(PI::ea1)->setSelectedIndex(1);  // "main residence"
    clickCentre(pz->form()->entry(PI::name1));
    typeText(u"Thomaskirchhof 16");
    ASSERT_TRUE(pz->applyButton()->isEnabled());
    picture("events-1-address");
    clickCentre(pz->applyButton());
    EXPECT_FALSE(pz->applyButton()->isEnabled());
    // Its global address: "Add" makes one, "View..." opens it over the private address, its
    // first line lengthened and applied, then "Return": the private address's panel shows the
    // line at once. Twice in a row.
    R2* r2 = pz->addressPanel();
    ASSERT_EQ(r2->firstButton()->getText().toUtf8(), "Add");
    clickCentre(r2->firstButton());
    int gadr = p7->getFile()->get(adr)->fwdiid;
    ASSERT_GT(gadr, 0);
    std::string addressLine;
    for (const char* more : {", Leipzig", ", Saxony"}) {
        SCOPED_TRACE(more);
        ASSERT_EQ(r2->firstButton()->getText().toUtf8(), "View...");
        clickCentre(r2->firstButton());
        auto* p4 = dynamic_cast<P4*>(r2->addressEditor());
        ASSERT_TRUE(p4 && p4->isShowing());
        ASSERT_EQ(p4->recordId(), gadr);
        clickCentre(p4->linesEditor()->getCI());
        key(KeyEvent::VK_HOME, InputEvent::CTRL_MASK);
        key(KeyEvent::VK_END);
        std::string typed(more);
        typeText(std::u16string(typed.begin(), typed.end()));
        ASSERT_TRUE(p4->applyButton()->isEnabled());
        addressLine = String::fromChars(p4->linesEditor()->getCharsBP()->get(0)).toUtf8();
        EXPECT_NE(addressLine.find(more), std::string::npos) << addressLine;
        clickCentre(p4->applyButton());
        clickCentre(p4->returnButton());
        ASSERT_EQ(p7->cards()->getVisibleObject(), pz) << "back on the private address";
        Ref<BP> shown = r2->viewer()->getCharsBP();
        ASSERT_TRUE(shown && shown->size() > 0);
        EXPECT_EQ(String::fromChars(shown->get(0)).toUtf8(), addressLine);
        EXPECT_EQ(r2->idField()->getText().toUtf8(), std::to_string(gadr));
        EXPECT_FALSE(pz->applyButton()->isEnabled());
        EXPECT_EQ(pz->form()->entry(PI::name1)->getText().toUtf8(), "Thomaskirchhof 16");
    }
    picture("events-1-address-global-returned");
    clickCentre(pz->returnButton());

    // The Events tab: a private event, linked to a new global event with "1 Add".
    ctrlKey(u'E');
    ASSERT_EQ(pd->getCurrentTab(), NavTab::Events);
    auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
    ASSERT_TRUE(pq);
    clickCentre(pq->addButton());
    int evt = pq->leftList()->getSelectedId();
    ASSERT_GT(evt, 0);
    openLine(pq->leftList(), pq->leftList()->getSelectedIndex());
    auto* py = dynamic_cast<PY*>(pq->privateEditor());
    ASSERT_TRUE(py);
    ASSERT_EQ(pq->cards()->getVisibleObject(), py);
    EXPECT_EQ(py->recordId(), evt);
    clickCentre(py->moreButton());  // "1 Add"
    int glob = py->globalId()->getText().toUtf8().empty() ? 0 : std::stoi(py->globalId()->getText().toUtf8());
    ASSERT_GT(glob, 0);
    EXPECT_EQ(py->moreButton()->getText().toUtf8(), "1 View...");
    clickCentre(py->notesEditor()->getCI());
    typeText(u"Cantor at St Thomas");
    clickCentre(py->applyButton());
    picture("events-2-linked");
    // "1 View..." opens the global event over it; its name typed and applied, then "Return": the
    // private event's form shows the name at once. Twice in a row.
    std::string eventName;
    for (const char* name : {"Cantorate at St Thomas", "Thomaskantor"}) {
        SCOPED_TRACE(name);
        eventName = name;
        clickCentre(py->moreButton());
        P3* p3 = py->globalEditor();
        ASSERT_TRUE(p3 && p3->isShowing());
        ASSERT_EQ(p3->recordId(), glob);
        CG* entry = p3->form()->entry(PI::name1);
        clickCentre(entry);
        entry->selectAll();
        typeText(std::u16string(eventName.begin(), eventName.end()));
        ASSERT_TRUE(p3->applyButton()->isEnabled());
        clickCentre(p3->applyButton());
        clickCentre(p3->returnButton());
        ASSERT_EQ(pq->cards()->getVisibleObject(), py) << "back on the private event";
        EXPECT_EQ(py->form()->entry(PI::name1)->getText().toUtf8(), eventName);
        EXPECT_FALSE(py->applyButton()->isEnabled());
        EXPECT_TRUE(py->returnButton()->isEnabled());
    }
    picture("events-2-global-returned");
    clickCentre(py->returnButton());
    EXPECT_EQ(p7->leftList()->indexStartsWith(adr) >= 0, true);

    // Saved as a native file, closed and loaded again.
    PL* pl = saveCloseAndLoad("events.per", boxes);
    ASSERT_TRUE(pl);
    Ref<PA> person = pl->get(93);
    ASSERT_TRUE(person);
    Ref<PA> a = pl->get(adr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->type, u'N');
    EXPECT_EQ(a->type3, 1) << "main residence";
    EXPECT_EQ(String::fromChars(a->user->get(rec::privateaddress::user::LOCATION)).toUtf8(), "Thomaskirchhof 16");
    EXPECT_GE(person->peekIds(rec::person::slot::PRIVATE_ADDRESSES)->index(adr), 0);
    EXPECT_GE(a->refby->index(93), 0);
    EXPECT_EQ(a->fwdiid, gadr);
    Ref<PA> ga = pl->get(gadr);
    ASSERT_TRUE(ga);
    Ref<BP> lines = ga->peekLines(rec::globaladdress::slot::ADDRESS_LINES);
    ASSERT_TRUE(lines && lines->size() > 0);
    EXPECT_EQ(String::fromChars(lines->get(0)).toUtf8(), addressLine);
    Ref<PA> e = pl->get(evt);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, u'O');
    EXPECT_EQ(e->fwdiid, glob);
    EXPECT_GE(person->peekIds(rec::person::slot::PRIVATE_EVENTS)->index(evt), 0);
    EXPECT_GE(e->refby->index(93), 0);
    ASSERT_GE(e->notes->size(), 1);
    EXPECT_EQ(String::fromChars(e->notes->get(0)).toUtf8(), "Cantor at St Thomas");
    Ref<PA> g = pl->get(glob);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->type, u'T');
    EXPECT_EQ(String::fromChars(g->user->get(rec::globalevent::user::EVENT_NAME)).toUtf8(), eventName);
    EXPECT_EQ(g->refby->index(evt), 0);

    // The reloaded file shows both in the tabs.
    PD* again = rz->openFiles().navigators().back().get();
    PB* list = again->getPeopleList();
    openId(list, 93);
    ctrlKey(u'E');
    auto* pq2 = dynamic_cast<PQ*>(again->page(NavTab::Events));
    ASSERT_TRUE(pq2);
    int row = pq2->leftList()->indexStartsWith(evt);
    ASSERT_GE(row, 0);
    EXPECT_EQ(pq2->leftList()->getId(row), evt);
    EXPECT_EQ(std::stoi(pq2->leftList()->get(row).toUtf8().substr(8, 6)), glob) << "the row shows the link";
    picture("events-3-reloaded");
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
}  // namespace stirpola

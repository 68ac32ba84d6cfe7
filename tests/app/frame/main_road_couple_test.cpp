// tests/app/frame/main_road_couple_test.cpp - the main road of the couple panel: a person added by quick
// entry, made a child of a couple and put in its twins list, saved, loaded again.
#include <gtest/gtest.h>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "toolkit/text/EN_date_field.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadCouple : public MainRoadTest {};

TEST_F(MainRoadCouple, QuickEntryChildOfACoupleInItsTwinsListSavedAndReloaded) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PL* pl = pd->getFile();
    ASSERT_TRUE(pl);

    // "Person Quick Add": a surname and a forename typed, "Create", "Return".
    clickCentre(pd->button("Person Quick Add"));
    auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
    ASSERT_TRUE(pe);
    settle();
    ASSERT_TRUE(pe->isVisible());
    clickIn(*pe, pe->entry(PE::SURNAME));
    typeText(u"Bach", pe->getRootPane());
    clickIn(*pe, pe->entry(PE::FIRSTNAME));
    typeText(u"Quintus", pe->getRootPane());
    harness::writeForViewing(pe->getSurfaceImage(), "main-road-couple-1-quick-entry.png");
    clickIn(*pe, pe->createButton());
    EXPECT_EQ(pe->messageArea()->getText().toUtf8(), "Person successfully created (3 records).");
    clickIn(*pe, pe->returnButton());
    EXPECT_FALSE(pe->isVisible());
    // The new person: the one named Quintus.
    int id = 0;
    IntArray persons = pl->indexKeysToSortedIntArray(u'D');
    for (int i = 0; i < persons.length(); i++) {
        BZ z(512);
        PA::getForenames2(*pl, pl->get(persons[i]).get(), z);
        if (z.getString().toUtf8() == "Quintus") id = persons[i];
    }
    ASSERT_GT(id, 0);

    // The new person and a couple chosen in the navigator's lists, linked as child and couple.
    PB* people = pd->getPeopleList();
    PB* couples = pd->getCoupleList();
    ASSERT_GE(people->indexStartsWith(id), 0) << "the navigator lists the new person";
    int row = 0;
    int cid = couples->getId(row);
    chooseLine(people, people->indexStartsWith(id));
    chooseLine(couples, row);
    boxes.expect("Confirm Couple/Child Link", "Yes");
    clickCentre(pd->button("1 Child/Couple"));
    ASSERT_EQ(boxes.pending(), 0);

    // The couple in its panel: the new child is in its children list.
    openId(couples, cid);
    ctrlKey(u'C');
    ASSERT_EQ(pd->getCurrentTab(), NavTab::Couples);
    auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
    ASSERT_TRUE(p2) << "the Couples tab is the couple panel";
    ASSERT_EQ(p2->currentId(), cid);
    CoupleCard* card = p2->card();
    int childRow = card->children()->indexStartsWith(id);
    ASSERT_GE(childRow, 0) << "the new child is listed";
    EXPECT_NE(String(card->children()->get(childRow)).toUtf8().find("Quintus"), std::string::npos);

    // A twins list, the new child in it.
    clickCentre(card->twinsAddButton());
    int list = card->twins()->dataSize() - 1;
    chooseLine(card->twins(), list);
    chooseLine(card->children(), childRow);
    ASSERT_TRUE(card->twinsLinkButton()->isEnabled());
    clickCentre(card->twinsLinkButton());
    picture("couple-2-twins");
    std::string six = std::string(6 - std::to_string(id).size(), '0') + std::to_string(id);
    Ref<PA> c = pl->get(cid);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->peekStrings(rec::couple::slot::MULTIPLE_BIRTHS)->get(list).toUtf8(), six + "/");

    // A marriage event added and its date applied in the event editor: the navigator's couple
    // line shows the year at once.
    std::string coupleLine = String(couples->get(couples->indexStartsWith(cid))).toUtf8();
    int marriage = c->fwdiid;
    if (marriage == 0) {
        clickCentre(card->eventAddButton());
        marriage = c->fwdiid;
    }
    ASSERT_NE(marriage, 0);
    ASSERT_EQ(card->eventAddButton()->getText().toUtf8().find("View"), 0u) << card->eventAddButton()->getText().toUtf8();
    clickCentre(card->eventAddButton());
    auto* py = dynamic_cast<PY*>(p2->eventEditor());
    ASSERT_TRUE(py) << "the marriage event opens in the private event editor";
    ASSERT_EQ(py->recordId(), marriage);
    EN* date = py->form()->date(PI::sdate1);
    ASSERT_TRUE(date);
    typeDate(*date, u"1707", u"10", u"17");
    ASSERT_TRUE(py->applyButton()->isEnabled());
    clickCentre(py->applyButton());
    std::string now = String(couples->get(couples->indexStartsWith(cid))).toUtf8();
    EXPECT_NE(now.find("(1707)"), std::string::npos) << coupleLine << " -> " << now;
    clickCentre(py->returnButton());

    // Saved as a native file, closed and loaded again: the person, the link and the list.
    PL* again = saveCloseAndLoad("couple.per", boxes);
    ASSERT_TRUE(again);
    Ref<PA> q = again->get(id);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->type, u'D');
    BZ names(512);
    PA::getForenames2(*again, q.get(), names);
    EXPECT_EQ(names.getString().toUtf8(), "Quintus");
    Ref<PA> c2 = again->get(cid);
    ASSERT_TRUE(c2);
    Ref<BB> fs = c2->peekIds(rec::couple::slot::CHILDREN);
    ASSERT_TRUE(fs);
    bool linked = false;
    for (int i = 0; i < fs->size(); i++)
        if (Ref<PA> f = again->get(fs->get(i)); f && f->refby->size() > 0 && f->refby->get(0) == id)
            linked = true;
    EXPECT_TRUE(linked) << "the person is a child of the couple";
    Ref<PA> m2 = again->get(marriage);
    ASSERT_TRUE(m2);
    EXPECT_EQ(String::fromChars(m2->sdp->date1).toUtf8(), "1707-10-17");
    EXPECT_EQ(c2->fwdiid, marriage);
    Ref<BE> twins = c2->peekStrings(rec::couple::slot::MULTIPLE_BIRTHS);
    ASSERT_TRUE(twins);
    EXPECT_EQ(twins->get(list).toUtf8(), six + "/");

    // The couple in the panel of the loaded file: the child and its twins list.
    PD* pd2 = rz->openFiles().navigators().back().get();
    PB* couples2 = pd2->getCoupleList();
    openId(couples2, cid);
    ctrlKey(u'C');
    auto* p2b = dynamic_cast<P2*>(pd2->page(NavTab::Couples));
    ASSERT_TRUE(p2b);
    EXPECT_GE(p2b->card()->children()->indexStartsWith(id), 0);
    EXPECT_EQ(String(p2b->card()->twins()->get(list)).toUtf8(), "Twins list " + six);
    picture("couple-3-reloaded");
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

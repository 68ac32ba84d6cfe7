// tests/app/frame/main_road_person_test.cpp - the person editor on the main road: bach.ged loaded, a person
// opened in the Persons tab of the real frame, the appellation, sex, a forename, the birth weight and
// (in the private event editor) the birth date changed, an occupation added, each applied, saved as a
// native file, loaded again and compared; the records of the naming, culture and occupation tabs
// deleted with CURRENT SELECTION following each delete.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/person/P1_person_panel.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "platform/window/file_dialog.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/CG_entry_field.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadPerson : public MainRoadTest {};

TEST_F(MainRoadPerson, EditAPersonOnFourTabsSaveLoadAndCompare) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PFFileWindow* pf = fileWindow("bach.ged");
    ASSERT_TRUE(pf);
    saveAs(pf, "before.per");  // the file as loaded, for the comparison

    // Johann Sebastian (93), by a double click on his line, then the Persons tab.
    PB* people = pd->getPeopleList();
    openId(people, 93);
    ctrlKey(u'P');
    ASSERT_EQ(pd->getCurrentTab(), NavTab::Persons);
    auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
    ASSERT_TRUE(p1) << "the Persons tab is the person panel";
    ASSERT_EQ(p1->currentId(), 93);
    EXPECT_EQ(p1->title()->getText().toUtf8(), "PERSON SUMMARY for Id 93");
    picture("person-1-summary");
    vexomir::CL* medical = p1->medical()->titleLabel();
    EXPECT_EQ(medical->getText().toUtf8(), "Medical Notes For Id 93");
    EXPECT_GE(medical->getWidth(), medical->getPreferredSize().width) << "the medical title is not cut";
    p1->tabs()->setSelectedIndex(9);
    picture("person-1-medical");
    p1->tabs()->setSelectedIndex(0);
    settle();

    // Summary: the appellation typed, the sex chosen, applied.
    clickCentre(p1->form()->entry(PI::name1));
    typeText(u"Thomaskantor");
    p1->form()->combo(PI::esex)->setSelectedIndex(rec::code::sex::FEMALE);
    settle();
    ASSERT_TRUE(p1->applyButton()->isEnabled());
    clickCentre(p1->applyButton());
    EXPECT_FALSE(p1->applyButton()->isEnabled());

    // Birth tab: the birth weight.
    tabKey(2);
    ASSERT_EQ(p1->tabs()->getSelectedIndex(), 1);
    PX& birth = *p1->birth();
    int birthEvent = birth.eventId();
    ASSERT_NE(birthEvent, 0) << "Johann Sebastian has a birth event";
    clickCentre(birth.form()->entry(PI::other2));
    typeText(u"7 lb");
    picture("person-2-birth");
    clickCentre(birth.applyButton());
    EXPECT_FALSE(birth.applyButton()->isEnabled());

    // The birth event itself: "1 View..." opens it in the private event editor, its date changed.
    ASSERT_EQ(birth.moreButton()->getText().toUtf8(), "1 View...");
    clickCentre(birth.moreButton());
    auto* py = dynamic_cast<PY*>(birth.eventEditor());
    ASSERT_TRUE(py) << "the private event editor is registered";
    ASSERT_EQ(py->recordId(), birthEvent);
    EN* date = py->form()->date(PI::sdate1);
    ASSERT_TRUE(date);
    std::string oldDate = String::fromChars(pd->getFile()->get(birthEvent)->sdp->date1).toUtf8();
    ASSERT_NE(oldDate, "1685-03-31");
    typeDate(*date, u"1685", u"03", u"31");
    picture("person-2-birth-event");
    ASSERT_TRUE(py->applyButton()->isEnabled()) << "the new date makes the editor pending";
    clickCentre(py->applyButton());
    EXPECT_FALSE(py->applyButton()->isEnabled());
    EXPECT_EQ(String::fromChars(pd->getFile()->get(birthEvent)->sdp->date1).toUtf8(), "1685-03-31");
    clickCentre(py->returnButton());
    EXPECT_EQ(birth.eventId(), birthEvent) << "back on the birth tab";

    // Naming tab: the first forename opened by a double click and changed.
    tabKey(7);
    P6& naming = *p1->naming();
    ASSERT_GT(naming.list(1)->dataSize(), 0);
    int forename = naming.list(1)->getId(0);
    openLine(naming.list(1), 0);
    NameCard& card = *naming.card(1);
    ASSERT_EQ(card.recordId(), forename);
    clickCentre(card.form()->entry(PI::name1));
    key(KeyEvent::VK_END);
    typeText(u" II");
    clickCentre(card.applyButton());
    EXPECT_NE(status(pd).find(" II"), std::string::npos) << "CURRENT SELECTION follows: " << status(pd);
    clickCentre(card.returnButton());
    // A forename added and deleted again (message 104): the summary's statistics count it and
    // then no longer, at once.
    int forenames = naming.list(1)->dataSize();
    clickCentre(naming.addButton(1));
    ASSERT_EQ(naming.list(1)->dataSize(), forenames + 1);
    EXPECT_EQ(p1->statistics()->count(0).toUtf8(), std::to_string(forenames + 1));
    int added = naming.list(1)->getSelectedId();
    boxes.expect("Confirm Deletion", "Yes");
    clickCentre(naming.deleteButton(1));
    EXPECT_FALSE(pd->getFile()->get(added));
    EXPECT_EQ(p1->statistics()->count(0).toUtf8(), std::to_string(forenames));
    EXPECT_EQ(p1->form()->display(PI::esname)->getText().toUtf8().find("New Forename"), std::string::npos);

    // Occupation tab: an occupation added, opened, described, applied.
    tabKey(9);
    P6& occupation = *p1->occupation();
    int before = occupation.list(1)->dataSize();
    clickCentre(occupation.addButton(1));
    ASSERT_EQ(occupation.list(1)->dataSize(), before + 1);
    int occ = occupation.list(1)->getSelectedId();
    clickCentre(occupation.viewButton(1));
    NameCard& job = *occupation.card(1);
    ASSERT_EQ(job.recordId(), occ);
    CG* desc = job.form()->entry(PI::name1);
    clickCentre(desc);
    desc->selectAll();
    desc->deleteSelection();
    typeText(u"Cantor");
    picture("person-3-occupation");
    clickCentre(job.applyButton());
    clickCentre(job.returnButton());
    EXPECT_FALSE(p1->changePending());
    tabKey(1);
    EXPECT_EQ(p1->statistics()->count(6).toUtf8(), std::to_string(before + 1)) << "the statistics count it";

    // Saved, closed, both files loaded again and compared.
    saveAs(pf, "after.per");
    closeFile(pf, boxes);
    ASSERT_EQ(rz->openFiles().files().size(), 0u);
    PL* was = loadAgain("before.per", boxes);
    PL* now = loadAgain("after.per", boxes);
    ASSERT_EQ(rz->openFiles().navigators().size(), 2u);
    ASSERT_TRUE(was && now);
    Ref<PA> p = now->get(93);
    EXPECT_EQ(String::fromChars(p->user->get(rec::person::user::APPELLATION)).toUtf8(), "Thomaskantor");
    EXPECT_EQ(p->type2, rec::code::sex::FEMALE);
    EXPECT_EQ(String::fromChars(p->user->get(rec::person::user::BIRTH_WEIGHT)).toUtf8(), "7 lb");
    EXPECT_NE(String::fromChars(now->get(forename)->user->get(rec::name::user::NAME)).toUtf8().find(" II"),
              std::string::npos);
    ASSERT_TRUE(now->get(occ));
    EXPECT_EQ(String::fromChars(now->get(occ)->user->get(rec::career::user::DESCRIPTION)).toUtf8(), "Cantor");
    EXPECT_GE(p->peekIds(rec::person::slot::OCCUPATIONS)->index(occ), 0);
    std::set<int> changed;
    for (char16_t t : std::u16string(u"ABCDEFGHIJKLMNOPQSTUVXYZa")) {
        for (PL* pl : {was, now}) {
            IntArray ids = pl->indexKeysToSortedIntArray(t);
            for (int id : ids) {
                Ref<PA> a = was->get(id), b = now->get(id);
                if (!a || !b || formtest::dump(*a) != formtest::dump(*b)) changed.insert(id);
            }
        }
    }
    EXPECT_EQ(String::fromChars(now->get(birthEvent)->sdp->date1).toUtf8(), "1685-03-31");
    EXPECT_EQ(String::fromChars(was->get(birthEvent)->sdp->date1).toUtf8(), oldDate);
    EXPECT_EQ(changed, (std::set<int>{93, birthEvent, forename, occ})) << "nothing else changed";
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

namespace {

// Persons > 7. Naming, 8. Culture and 9. Occupation: in every list two records added and both
// deleted (message 104) one after the other, and on the naming tab the file's first forename and
// surname deleted too. After each delete the navigator's CURRENT SELECTION and the person's line
// are what a fresh fill gives; saved, loaded again, the new navigator shows the same line and
// status, and the deleted records are gone. At the default font step and at the largest.
TEST_F(MainRoadPerson, DeletesOnThePersonTabsLeaveTheCurrentSelectionAsAFreshFill) {
    atBothSteps([&](int step) {
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* store = pd->getFile();
        PB* people = pd->getPeopleList();
        openId(people, 93);
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        ASSERT_TRUE(p1);
        ASSERT_EQ(p1->currentId(), 93);
        auto line = [&] { return people->get(people->indexStartsWith(93)).toUtf8(); };
        auto expectFresh = [&](const std::string& what) {
            BZ bz(512);
            Ref<PA> p = store->get(93);
            EXPECT_EQ(status(pd), String::fromChars(PA::getHeader(*store, p.get(), bz)).toUtf8()) << what;
            EXPECT_EQ(line(), String::fromChars(pd->getPersonListEntry(p.get())).toUtf8()) << what;
        };
        auto remove = [&](P6& tab, int k, int id) {
            int row = tab.list(k)->indexStartsWith(id);
            ASSERT_GE(row, 0) << id;
            chooseLine(tab.list(k), row);
            ASSERT_EQ(tab.list(k)->getSelectedId(), id);
            boxes.expect("Confirm Deletion", "Yes");
            clickCentre(tab.deleteButton(k));
            EXPECT_EQ(tab.list(k)->indexStartsWith(id), -1);
        };
        std::vector<int> gone;
        int tabNo = 7;
        for (P6* tab : {p1->naming(), p1->culture(), p1->occupation()}) {
            tabKey(tabNo);
            for (int k = 0; k < tab->listCount(); ++k) {
                std::string what = "tab " + std::to_string(tabNo) + " list " + std::to_string(k);
                int added[2];
                const char16_t* names[2][2] = {{u"Kowalczyk", u"Nowak"}, {u"Zofia", u"Maria"}};
                for (int n = 0; n < 2; ++n) {
                    clickCentre(tab->addButton(k));
                    added[n] = tab->list(k)->getSelectedId();
                    ASSERT_GT(added[n], 0) << what;
                    if (tabNo != 7 || k == 2) continue;
                    // A surname or forename is named and put in use, so that the status shows it.
                    clickCentre(tab->viewButton(k));
                    NameCard& card = *tab->card(k);
                    ASSERT_EQ(card.recordId(), added[n]) << what;
                    CG* name = card.form()->entry(PI::name1);
                    clickCentre(name);
                    name->selectAll();
                    typeText(names[k][n]);
                    card.form()->combo(PI::nuse)->setSelectedIndex(rec::code::nameuse::YES);
                    settle();
                    clickCentre(card.applyButton());
                    clickCentre(card.returnButton());
                    std::u16string typed(names[k][n]);
                    EXPECT_NE(status(pd).find(String(typed).toUtf8()), std::string::npos)
                        << what << ": the name shows: " << status(pd);
                }
                for (int n = 0; n < 2; ++n) {
                    remove(*tab, k, added[n]);
                    EXPECT_FALSE(store->get(added[n])) << what;
                    expectFresh(what + " new " + std::to_string(added[n]));
                    if (tabNo == 7 && k < 2) {
                        EXPECT_EQ(status(pd).find(String(std::u16string(names[k][n])).toUtf8()), std::string::npos)
                            << what << ": " << status(pd);
                    }
                    gone.push_back(added[n]);
                }
            }
            if (tabNo == 7) picture("person-4-names-deleted-step-" + std::to_string(step));
            ++tabNo;
        }
        // The file's own first forename and surname (shared with other persons or not).
        tabKey(7);
        P6& naming = *p1->naming();
        std::string before = status(pd);
        for (int k : {1, 0}) {
            ASSERT_GT(naming.list(k)->dataSize(), 0);
            remove(naming, k, naming.list(k)->getId(0));
            expectFresh("the file's name of list " + std::to_string(k));
        }
        EXPECT_NE(status(pd), before);
        picture("person-5-file-names-deleted-step-" + std::to_string(step));
        std::string kept = status(pd), keptLine = line();
        ctrlKey(u'S');
        people->setSelectedIndex(people->indexStartsWith(93));
        picture("person-6-selection-step-" + std::to_string(step));

        PL* again = saveCloseAndLoad("deletes-" + std::to_string(step) + ".per", boxes);
        ASSERT_TRUE(again);
        for (int id : gone) EXPECT_FALSE(again->get(id)) << id;
        PD* pd2 = rz->openFiles().navigators().back().get();
        PB* people2 = pd2->getPeopleList();
        EXPECT_EQ(people2->get(people2->indexStartsWith(93)).toUtf8(), keptLine) << "a fresh fill's line";
        openId(people2, 93);
        EXPECT_EQ(status(pd2), kept) << "a fresh fill's status";
        EXPECT_EQ(boxes.pending(), 0);
    });
}

// The navigator's current person and the person panel follow each other both ways.
TEST_F(MainRoadPerson, NavigatorAndPersonPanelFollowEachOther) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PB* people = pd->getPeopleList();
    int row = people->indexStartsWith(93);
    openLine(people, row);
    ctrlKey(u'P');
    auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
    ASSERT_TRUE(p1);
    ASSERT_EQ(p1->currentId(), 93);
    // The panel's "next" arrow: the navigator's current person and status follow.
    clickCentre(p1->arrows()->getNext());
    int next = people->getId(row + 1);
    EXPECT_EQ(p1->currentId(), next);
    ASSERT_TRUE(pd->getCurrentPerson());
    EXPECT_EQ(pd->getCurrentPerson()->iid, next);
    EXPECT_EQ(status(pd).rfind("PERSON " + std::to_string(next), 0), 0u) << status(pd);
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Persons);
    // Back on the selection page, another person chosen: the panel follows.
    ctrlKey(u'S');
    openId(people, 42);
    EXPECT_EQ(p1->currentId(), 42);
    EXPECT_EQ(p1->title()->getText().toUtf8(), "PERSON SUMMARY for Id 42");
    // Pending edits keep the Persons tab: leaving it is refused with message 139.
    ctrlKey(u'P');
    clickCentre(p1->form()->entry(PI::name1));
    typeText(u"x");
    ASSERT_TRUE(p1->changePending());
    boxes.expect("Outstanding Changes", "OK");
    ctrlKey(u'S');
    EXPECT_EQ(pd->getCurrentTab(), NavTab::Persons);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

// tests/app/frame/main_road_link_refusal_test.cpp - bourbon.ged in the running program: a link
// refused because the two are already related names what they are to each other.
#include <gtest/gtest.h>

#include <string>

#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

namespace stirpola {

namespace {

class MainRoadLinkRefusal : public MainRoadTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        startWithData({"bourbon.ged"});
    }
    /// A click on the line of record `id`, scrolled into view first.
    void chooseShown(PB* list, int id) {
        int row = list->indexStartsWith(id);
        ASSERT_GE(row, 0) << id;
        list->setSelectedIndex(row);
        settle();
        chooseLine(list, row);
        EXPECT_EQ(list->getSelectedId(), id);
    }
};

// Person 1 chosen with couple 67 (36 and 115), whose first partner is 1's son: "1 Child/Couple"
// is refused with the relation found, a descendant, and nothing is linked.
TEST_F(MainRoadLinkRefusal, ChildOfHisSonsCoupleNamesTheSonADescendant) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL* store = pd->getFile();
    Ref<PA> couple = store->get(67);
    ASSERT_TRUE(couple);
    ASSERT_EQ(couple->peekIntValue(rec::couple::slot::MALE_PARTNER), 36);
    ASSERT_EQ(store->kinshipOf(1, 36), PL::Kinship::Descendant);
    Ref<BB> before = couple->peekIds(rec::couple::slot::CHILDREN);
    int children = before ? before->size() : 0;

    chooseShown(pd->getPeopleList(), 1);
    chooseShown(pd->getCoupleList(), 67);
    boxes.expect("Link", "OK");
    clickCentre(pd->button("1 Child/Couple"));
    EXPECT_EQ(boxes.pending(), 0);
    std::string text = boxes.lastText();
    EXPECT_NE(text.find("Reason:\n\n36 is a descendant of 1.\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("ancestor"), std::string::npos) << text;
    Ref<BB> after = couple->peekIds(rec::couple::slot::CHILDREN);
    EXPECT_EQ(after ? after->size() : 0, children);
    EXPECT_FALSE(store->isChanged());
}

}  // namespace

}  // namespace stirpola

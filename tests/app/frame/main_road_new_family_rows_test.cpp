// tests/app/frame/main_road_new_family_rows_test.cpp - a family made from nothing in the real frame:
// File > "New", a person added, a partner, a child and parents; each row of the people and couple
// lists reads from the moment it appears as the same file's lists read after it is saved and
// loaded again, at the default and the largest font step.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/frame/PF_file_window.h"
#include "app/frame/main_menu_layout.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadNewFamilyRows : public MainRoadTest {
protected:
    /// The rows of a record list by the record id they begin with.
    static std::map<int, std::string> rows(PB* list) {
        std::map<int, std::string> m;
        for (int i = 0; i < list->dataSize(); i++) m[list->getId(i)] = String::fromChars(list->getCD()->get(i)).toUtf8();
        return m;
    }
    /// The row of the list's selected line.
    static std::string selectedRow(PB* list) { return list->getSelectedValue().toUtf8(); }
};

TEST_F(MainRoadNewFamilyRows, ANewPersonsRowReadsAsAfterALoadFromTheMomentItAppears) {
    atBothSteps([&](int step) {
        const std::string at = "step " + std::to_string(step);
        harness::ScriptedBoxes boxes;
        rz->runCommand(MenuCommand::New);
        settle();
        PD* pd = rz->openFiles().navigators().back().get();
        PB* people = pd->getPeopleList();
        PB* couples = pd->getCoupleList();
        ASSERT_EQ(people->dataSize(), 0) << at;

        // "Person" in the Add box: a standalone person, its row beside its current selection.
        clickCentre(pd->addPersonButton());
        ASSERT_EQ(people->dataSize(), 1) << at;
        const int first = people->getSelectedId();
        EXPECT_EQ(selectedRow(people), "000001  New standalone, New Forename ") << at;
        picture("new-family-rows-1-person-step" + std::to_string(step));

        // "Partner of Person" on it: a couple and a "Female in" partner.
        chooseLine(people, people->indexStartsWith(first));
        clickCentre(pd->button("Partner of Person"));
        ASSERT_EQ(couples->dataSize(), 1) << at;
        const int couple = couples->getSelectedId();
        const int partner = people->getSelectedId();
        ASSERT_NE(partner, first) << at;
        // The ids: the person, its surname, forename and title, the couple, then the partner.
        EXPECT_EQ(selectedRow(people), "000006  Female in 000005, New Forename ") << at;

        // "Child of Couple" on the couple, then "Parents of Child" on the first person.
        chooseLine(couples, couples->indexStartsWith(couple));
        clickCentre(pd->button("Child of Couple"));
        const int child = people->getSelectedId();
        ASSERT_GT(child, partner) << at;
        chooseLine(people, people->indexStartsWith(first));
        clickCentre(pd->button("Parents of Child"));
        ASSERT_EQ(couples->dataSize(), 2) << at;
        picture("new-family-rows-2-family-step" + std::to_string(step));

        const std::map<int, std::string> peopleRows = rows(people), coupleRows = rows(couples);
        ASSERT_EQ(peopleRows.size(), 5u) << at;
        for (const auto& [id, row] : peopleRows)
            EXPECT_NE(row.find(", New Forename"), std::string::npos) << at << ": " << row;

        // Saved as a native file, closed and loaded again: the lists read as they did.
        PFFileWindow* pf = rz->openFiles().find(String("(UN-NAMED 1)"));
        ASSERT_TRUE(pf) << at;
        saveAs(pf, "new-family-" + std::to_string(step) + ".per");
        closeFile(pf, boxes);
        PD* again = loadNavigator("new-family-" + std::to_string(step) + ".per", boxes);
        ASSERT_TRUE(again) << at;
        EXPECT_EQ(rows(again->getPeopleList()), peopleRows) << at;
        EXPECT_EQ(rows(again->getCoupleList()), coupleRows) << at;
        EXPECT_EQ(boxes.pending(), 0) << at;
    });
}

}  // namespace

// tests/app/frame/main_road_groups_tasks_export_test.cpp - a task made on the Tasks tab and a global group
// made on the Groups tab of bourbon.ged (held by no person), every input of their editors changed as a
// user does, a sub-task, a sub-group and a task of the group added in the window, applied, saved with
// the file window's Save As (GEDCOM), loaded again with File > Load: the editors show every value
// again and the links stand as they were made.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/harness/scripted_boxes.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadGroupsTasksExport : public tour::Tourist {
protected:
    void SetUp() override {
        tour::Tourist::SetUp();
        startTour({"bourbon.ged"}, false);
    }

    static std::string titleOf(PL& pl, int id) {
        Ref<PA> r = pl.get(id);
        return r && r->user ? everyinput::utf8(r->user->get(rec::MAIN_TEXT)) : std::string("(none)");
    }
    /// The links of a group or task by the titles of the records they name: its tasks, its parent
    /// and its sub-records.
    static std::string linksOf(PL& pl, int id) {
        Ref<PA> r = pl.get(id);
        if (!r) return "(no record)";
        std::string out = "tasks";
        for (int i = 0; i < r->taskid->size(); ++i) out += " [" + titleOf(pl, r->taskid->get(i)) + "]";
        const int up = RecordEdits::parentSlot(r->type);
        out += " up [" + (r->peekIntValue(up) ? titleOf(pl, r->peekIntValue(up)) : std::string()) + "] subs";
        if (const BB* subs = r->idsIn(RecordEdits::subSlot(r->type)))
            for (int i = 0; i < subs->size(); ++i) out += " [" + titleOf(pl, subs->get(i)) + "]";
        return out;
    }
    /// The line of `list` whose record has that title, selected; -1 when there is none.
    int select(PB* list, PL& pl, const std::string& title) {
        for (int i = 0; list && i < list->dataSize(); ++i)
            if (titleOf(pl, list->getId(i)) == title) {
                list->setSelectedIndex(i);
                settle();
                return i;
            }
        return -1;
    }
    /// The whole file's task with that description in its form (Tasks tab).
    TaskForm* openTask(PD* pd, const std::string& title) {
        wholeFile(pd, u'T');
        auto* page = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Tasks));
        auto* r7 = page ? dynamic_cast<R7*>(page->panel()) : nullptr;
        if (!r7) return nullptr;
        backToLists(r7->cards());
        int row = select(r7->list(), *pd->getFile(), title);
        if (row < 0) return nullptr;
        openLine(r7->list(), row);
        return r7->form()->isShowing() ? r7->form() : nullptr;
    }
    /// The whole file's global group with that name in its form (Groups tab).
    GroupForm* openGroup(PD* pd, const std::string& name) {
        wholeFile(pd, u'G');
        auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
        if (!pn) return nullptr;
        backToLists(pn->cards());
        int row = select(pn->leftList(), *pd->getFile(), name);
        if (row < 0) return nullptr;
        openLine(pn->leftList(), row);
        auto* form = dynamic_cast<GroupForm*>(pn->globalEditor());
        return form && form->isShowing() ? form : nullptr;
    }
};

TEST_F(MainRoadGroupsTasksExport, AGroupAndATaskMadeInTheWindowComeBackWithTheirLinks) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    std::ostringstream untaken;

    // A task added on the Tasks tab (the whole file: it belongs to no record), every input
    // changed, then a sub-task added in its sub-task panel.
    wholeFile(pd, u'T');
    auto* tasks = dynamic_cast<AttachmentTabPage*>(pd->page(NavTab::Tasks));
    ASSERT_TRUE(tasks);
    auto* r7 = dynamic_cast<R7*>(tasks->panel());
    ASSERT_TRUE(r7);
    const int tasksBefore = r7->list()->dataSize();
    clickCentre(r7->addButton());
    ASSERT_EQ(r7->list()->dataSize(), tasksBefore + 1);
    openLine(r7->list(), r7->list()->dataSize() - 1);
    ASSERT_TRUE(r7->form()->isShowing());
    const int taskId = r7->form()->recordId();
    ASSERT_EQ(pl.get(taskId)->refby->size(), 0);
    changeEveryInput(tasks, "task", untaken);
    const std::vector<std::string> taskShown = shownOn(tasks);
    clickCentre(r7->form()->subTasks()->addButton());
    picture("groups-tasks-task");
    leave(tasks);

    // A global group added on the Groups tab (the whole file: no member), every input changed,
    // a sub-group added in its sub-group panel, and a task of the group added from its task list.
    wholeFile(pd, u'G');
    auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
    ASSERT_TRUE(pn);
    const int groupsBefore = pn->leftList()->dataSize();
    clickCentre(pn->addButton());
    ASSERT_EQ(pn->leftList()->dataSize(), groupsBefore + 1);
    openLine(pn->leftList(), pn->leftList()->dataSize() - 1);
    auto* gf = dynamic_cast<GroupForm*>(pn->globalEditor());
    ASSERT_TRUE(gf && gf->isShowing());
    const int groupId = gf->recordId();
    changeEveryInput(pn, "global group", untaken);
    const std::vector<std::string> groupShown = shownOn(pn);
    clickCentre(gf->subGroups()->addButton());
    picture("groups-tasks-group");
    leave(pn);
    ASSERT_GE(select(pn->leftList(), pl, titleOf(pl, groupId)), 0);
    ASSERT_TRUE(pn->taskListButton()->isEnabled());
    clickCentre(pn->taskListButton());
    ASSERT_TRUE(pn->taskPanel() && pn->taskPanel()->isShowing());
    clickCentre(pn->taskPanel()->addButton());
    RecordProperty("unchanged-inputs", untaken.str());

    const std::string taskTitle = titleOf(pl, taskId), groupTitle = titleOf(pl, groupId);
    const std::string taskLinks = linksOf(pl, taskId), groupLinks = linksOf(pl, groupId);
    EXPECT_EQ(taskLinks, "tasks up [] subs [New Sub-Task]");
    EXPECT_EQ(groupLinks, "tasks [New Task] up [] subs [New Sub-Group]");

    // Saved as GEDCOM, closed, loaded again: both editors show what they showed, and the links
    // stand.
    ASSERT_FALSE(saveGedcomAs(boxes, "bourbon.ged", "groups.ged").empty());
    closeFile(fileWindow("groups.ged"), boxes);
    PD* again = loadNavigator("groups.ged", boxes);
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    TaskForm* taskForm = openTask(again, taskTitle);
    ASSERT_TRUE(taskForm) << taskTitle;
    auto* tasksAgain = dynamic_cast<AttachmentTabPage*>(again->page(NavTab::Tasks));
    EXPECT_EQ(shownOn(tasksAgain), taskShown);
    EXPECT_EQ(linksOf(back, taskForm->recordId()), taskLinks);
    leave(tasksAgain);
    GroupForm* groupForm = openGroup(again, groupTitle);
    ASSERT_TRUE(groupForm) << groupTitle;
    auto* pnAgain = dynamic_cast<PN*>(again->page(NavTab::Groups));
    EXPECT_EQ(shownOn(pnAgain), groupShown);
    EXPECT_EQ(linksOf(back, groupForm->recordId()), groupLinks);
    picture("groups-tasks-group-again");
    leave(pnAgain);
    closeFile(fileWindow("groups.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

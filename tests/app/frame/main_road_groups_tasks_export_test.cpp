// tests/app/frame/main_road_groups_tasks_export_test.cpp - a task made on the Tasks tab and a global group
// made on the Groups tab of bourbon.ged (held by no person), every input of their editors changed as a
// user does, a sub-task, a sub-group and a task of the group added in the window, applied, saved with
// the file window's Save As (GEDCOM), loaded again with File > Load: the editors show every value
// again and the links stand as they were made (the group's source and notes record, and a task of a
// person's private group, added in the window too); a task added to an event and to a global event
// comes back to that event.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/edit/record_edits.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/events/PQ_events_tab.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/links/R4_link_evidence.h"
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

    /// A record's title (a citation's: its source's).
    static std::string titleOf(PL& pl, int id) {
        Ref<PA> r = pl.get(id);
        if (r && r->type == PC::PRIVATEEVIDENCE) r = pl.get(r->fwdiid);
        return r && r->user ? everyinput::utf8(r->user->get(rec::MAIN_TEXT)) : std::string("(none)");
    }
    /// The links of a group or task by the titles of the records they name: its notes records,
    /// evidence and tasks, and a global group's or task's parent and sub-records.
    static std::string linksOf(PL& pl, int id) {
        Ref<PA> r = pl.get(id);
        if (!r) return "(no record)";
        std::string out;
        auto list = [&](const char* what, const BB* ids) {
            out += what;
            for (int i = 0; ids && i < ids->size(); ++i) out += " [" + titleOf(pl, ids->get(i)) + "]";
        };
        list("notes", r->noteid.ifHeld());
        list(" evidence", r->evidid.ifHeld());
        list(" tasks", r->taskid.ifHeld());
        if (const int up = RecordEdits::parentSlot(r->type); up >= 0) {
            out += " up [" + (r->peekIntValue(up) ? titleOf(pl, r->peekIntValue(up)) : std::string()) + "]";
            list(" subs", r->idsIn(RecordEdits::subSlot(r->type)));
        }
        return out;
    }
    /// The rich person's first private group.
    static int privateGroupOf(PL& pl, int person) {
        Ref<PA> p = pl.get(person);
        const BB* ids = p ? p->idsIn(rec::person::slot::PRIVATE_GROUPS) : nullptr;
        return ids && ids->size() > 0 ? ids->get(0) : 0;
    }
    /// A record added to the group selected on the Groups tab through its task or notes list
    /// ("View Task List..." or "View Notes List...", then Add there and Return).
    void addThroughList(TwoListTab* pn, bool tasks) {
        clickCentre(tasks ? pn->taskListButton() : pn->notesListButton());
        AttachmentPanel* panel = tasks ? static_cast<AttachmentPanel*>(pn->taskPanel())
                                       : static_cast<AttachmentPanel*>(pn->notesPanel());
        ASSERT_TRUE(panel && panel->isShowing());
        clickCentre(panel->addButton());
        ASSERT_TRUE(panel->returnButton() && panel->returnButton()->isEnabled());
        clickCentre(panel->returnButton());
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
    /// The line of `list` with record `id` selected; false when there is none.
    bool selectId(PB* list, int id) {
        for (int i = 0; list && i < list->dataSize(); ++i)
            if (list->getId(i) == id) {
                list->setSelectedIndex(i);
                settle();
                return true;
            }
        return false;
    }
    /// The task panel of `tab` (R7) opened by its button for the line selected, a task added there,
    /// and back.
    void addTask(CP* button, const std::function<R7*()>& panelOf) {
        clickCentre(button);
        R7* panel = panelOf();
        ASSERT_TRUE(panel && panel->isShowing());
        clickCentre(panel->addButton());
        ASSERT_TRUE(panel->returnButton() && panel->returnButton()->isEnabled());
        clickCentre(panel->returnButton());
    }
    /// The name its file gave the first computer file of the evidence a citation links to.
    static std::string pictureName(PL& pl, int citation) {
        Ref<PA> q = pl.get(citation);
        Ref<PA> w = q ? pl.get(q->fwdiid) : nullptr;
        const BB* files = w ? w->idsIn(rec::globalevidence::slot::FILES) : nullptr;
        Ref<PA> f = files && files->size() > 0 ? pl.get(files->get(0)) : nullptr;
        return f ? everyinput::utf8(f->user->get(rec::computerfile::user::ORIGINAL_NAME)) : std::string();
    }
    /// The citation of a person's picture (a global evidence of that person alone that holds a
    /// computer file) whose first file has that name, or the first of the persons' ids where the
    /// name is empty; 0 where there is none.
    static int pictureCitation(PL& pl, const std::string& name = {}) {
        for (int id : pl.indexKeysToSortedIntArray(PC::PERSON)) {
            Ref<PA> p = pl.get(id);
            for (int i = 0; p && i < p->evidid->size(); ++i) {
                Ref<PA> q = pl.get(p->evidid->get(i));
                Ref<PA> w = q ? pl.get(q->fwdiid) : nullptr;
                const BB* files = w ? w->idsIn(rec::globalevidence::slot::FILES) : nullptr;
                if (!files || files->size() == 0 || w->refby->size() != 1) continue;
                if (name.empty() || pictureName(pl, q->iid) == name) return q->iid;
            }
        }
        return 0;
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
    // The first source assigned to the group with its evidence panel's Link...
    const tour::Cast cast(pl);
    clickCentre(gf->evidence()->linkButton());
    R4* r4 = gf->evidence()->linkDialog();
    ASSERT_TRUE(r4 && r4->isShowing());
    chooseLine(r4->availableList(), r4->availableList()->indexStartsWith(cast.source));
    ASSERT_TRUE(r4->linkButton()->isEnabled());
    clickCentre(r4->linkButton());
    clickCentre(r4->returnButton());
    picture("groups-tasks-group");
    leave(pn);
    // A task and a notes record of the group, from its lists.
    ASSERT_GE(select(pn->leftList(), pl, titleOf(pl, groupId)), 0);
    addThroughList(pn, true);
    ASSERT_GE(select(pn->leftList(), pl, titleOf(pl, groupId)), 0);
    addThroughList(pn, false);
    // A task of the rich person's private group (made on the Groups tab of the person where she has
    // none), from its task list.
    person(pd, cast.rich, u'G');
    if (privateGroupOf(pl, cast.rich) == 0) clickCentre(pn->addButton());
    const int privateId = privateGroupOf(pl, cast.rich);
    ASSERT_GT(privateId, 0);
    ASSERT_TRUE(selectId(pn->leftList(), privateId));
    addThroughList(pn, true);
    RecordProperty("unchanged-inputs", untaken.str());

    const std::string taskTitle = titleOf(pl, taskId), groupTitle = titleOf(pl, groupId);
    const std::string taskLinks = linksOf(pl, taskId), groupLinks = linksOf(pl, groupId);
    const std::string privateLinks = linksOf(pl, privateId);
    EXPECT_EQ(taskLinks, "notes evidence tasks up [] subs [New Sub-Task]");
    EXPECT_EQ(groupLinks, "notes [New Notes Record] evidence [" + titleOf(pl, cast.source) +
                              "] tasks [New Task] up [] subs [New Sub-Group]");
    EXPECT_EQ(privateLinks.substr(privateLinks.size() - 16), "tasks [New Task]");

    // Saved as GEDCOM, closed, loaded again: both editors show what they showed, and the links
    // stand.
    PD* again = exportCloseAndLoad(boxes, "bourbon.ged", "groups.ged");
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
    const tour::Cast castAgain(back);
    EXPECT_EQ(linksOf(back, privateGroupOf(back, castAgain.rich)), privateLinks);
    closeFile(fileWindow("groups.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

// A task added in the window to an event of the rich person (her Events tab: a private event) and
// to the global event of another of her events (the whole file's Events tab), each through the
// event's "View Task List..." and Add, saved as GEDCOM and loaded again: each event holds its task
// again, and no other.
TEST_F(MainRoadGroupsTasksExport, ATaskOfAnEventComesBackToThatEvent) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    const tour::Cast cast(pl);
    // Her private events, in the list's order, and the task titles of each and of its global event.
    auto eventsOf = [this](PD* at, int who) {
        person(at, who, u'E');
        std::vector<int> ids;
        auto* pq = dynamic_cast<PQ*>(at->page(NavTab::Events));
        for (int i = 0; pq && i < pq->leftList()->dataSize(); ++i) ids.push_back(pq->leftList()->getId(i));
        return ids;
    };
    auto tasksOf = [](PL& file, const std::vector<int>& events) {
        std::string out;
        for (int id : events) {
            Ref<PA> o = file.get(id);
            out += "[" + linksOf(file, id) + " / " + (o ? linksOf(file, o->fwdiid) : std::string()) + "]";
        }
        return out;
    };
    const std::vector<int> events = eventsOf(pd, cast.rich);
    ASSERT_GE(events.size(), 2u);
    const std::string before = tasksOf(pl, events);
    auto* pq = dynamic_cast<PQ*>(pd->page(NavTab::Events));
    ASSERT_TRUE(pq);
    pq->leftList()->setSelectedIndex(0);
    settle();
    addThroughList(pq, true);
    // The second event's global event, on the whole file's list.
    const int global = pl.get(events[1])->fwdiid;
    wholeFile(pd, u'E');
    ASSERT_TRUE(selectId(pq->leftList(), global));
    addThroughList(pq, true);
    const std::string held = tasksOf(pl, events);
    ASSERT_NE(held, before);
    EXPECT_EQ(pl.get(events[0])->taskid->size(), 1);
    EXPECT_EQ(pl.get(global)->taskid->size(), 1);

    PD* again = exportCloseAndLoad(boxes, "bourbon.ged", "event-tasks.ged");
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    const tour::Cast castAgain(back);
    EXPECT_EQ(tasksOf(back, eventsOf(again, castAgain.rich)), held);
    closeFile(fileWindow("event-tasks.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

namespace {

// A task added in the window to the place of most of the rich person's events (the whole file's
// Addresses tab: the place's line, "View Task List..." and Add), to a person's picture evidence (the
// whole file's Evidence tab: its line, "3 Evidence Task List..." and Add) and to the picture's
// citation (the person's Evidence tab, the same), saved as GEDCOM and loaded again: each holds its
// task again, and the place is still one place of as many events.
TEST_F(MainRoadGroupsTasksExport, ATaskOfAPlaceAndOfAPictureComesBackToIt) {
    harness::ScriptedBoxes boxes;
    boxes.standing("Confirm changes to Global Object", "Yes");
    PD* pd = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd);
    PL& pl = *pd->getFile();
    const tour::Cast cast(pl);
    const int place = tour::placeOfMostEvents(pl, cast.rich);
    ASSERT_GT(place, 0);
    const int uses = pl.get(place)->refby->size();
    ASSERT_GE(uses, 2);
    const int citation = pictureCitation(pl);
    ASSERT_GT(citation, 0);
    const int evidence = pl.get(citation)->fwdiid, owner = pl.get(citation)->refby->get(0);
    const std::string fileName = pictureName(pl, citation);
    ASSERT_FALSE(fileName.empty());

    wholeFile(pd, u'A');
    auto* addresses = dynamic_cast<TwoListTab*>(pd->page(NavTab::Addresses));
    ASSERT_TRUE(addresses);
    backToLists(addresses->cards());
    ASSERT_TRUE(selectId(addresses->leftList(), place));
    addTask(addresses->taskListButton(), [&] { return addresses->taskPanel(); });
    picture("groups-tasks-place");

    wholeFile(pd, u'V');
    auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
    ASSERT_TRUE(p9);
    backToLists(p9->cards());
    auto evidencePanel = [&] { return p9->taskPanel(); };
    ASSERT_TRUE(selectId(p9->evidenceList(), evidence));
    addTask(p9->button(P9::SELTE), evidencePanel);
    picture("groups-tasks-picture-evidence");
    person(pd, owner, u'V');
    backToLists(p9->cards());
    ASSERT_TRUE(selectId(p9->evidenceList(), citation));
    addTask(p9->button(P9::SELTE), evidencePanel);
    // The place's task, the evidence's and the citation's.
    auto tasks = [](PL& file, int id) { return linksOf(file, id).substr(linksOf(file, id).find(" tasks")); };
    const std::string placeTasks = tasks(pl, place), evidenceTasks = tasks(pl, evidence),
                      citationTasks = tasks(pl, citation);
    for (const std::string* t : {&placeTasks, &evidenceTasks, &citationTasks})
        EXPECT_EQ(t->substr(0, 17), " tasks [New Task]") << *t;

    const int taskCount = pl.indexKeysToSortedIntArray(PC::TASK).length();
    // (the file window takes the export's name: `pl` is gone once it is closed)
    PD* again = exportCloseAndLoad(boxes, "bourbon.ged", "place-tasks.ged");
    ASSERT_TRUE(again);
    PL& back = *again->getFile();
    const tour::Cast castAgain(back);
    const int placeAgain = tour::placeOfMostEvents(back, castAgain.rich);
    ASSERT_GT(placeAgain, 0);
    EXPECT_EQ(back.get(placeAgain)->refby->size(), uses);
    EXPECT_EQ(tasks(back, placeAgain), placeTasks);
    const int citationAgain = pictureCitation(back, fileName);
    ASSERT_GT(citationAgain, 0);
    EXPECT_EQ(tasks(back, back.get(citationAgain)->fwdiid), evidenceTasks);
    EXPECT_EQ(tasks(back, citationAgain), citationTasks);
    // The file holds as many tasks as the window made (no task came back twice).
    EXPECT_EQ(back.indexKeysToSortedIntArray(PC::TASK).length(), taskCount);
    closeFile(fileWindow("place-tasks.ged"), boxes);
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace

// tests/app/editors/R7_task_panel_test.cpp - the task panel and its task form: Add, the refusals of
// Delete, the form's fields, the started and finished rule, priority and dates, and the task link
// dialog.
#include <gtest/gtest.h>

#include "app/editors/R7_task_panel.h"
#include "app/services/frame_services.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/editors/notes_rows.h"
#include "platform/sys/clock.h"
#include "toolkit/core/AB_root_pane.h"

using namespace editortest;
using namespace vexomir;

namespace {

// Fixture for the task panel. It shows the panel with no current record, so a test starts in
// whole-file mode until it calls setCurrentPerson.
class TaskPanelTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        r7 = show(make<R7>(false), nullptr);
    }
    TaskForm& form() { return *r7->form(); }
    // Goes the user's way into the form: select a row, press View, then let the harness go idle
    // before the test reads any field.
    void openLine(int row) {
        select(r7->list(), row);
        r7->viewButton()->doClick();
        h.idle();
    }
    Ref<R7> r7;
};

// Task 4 is the only task at the start, so the added one gets id 5 and row 1. The event's number
// is the new record's id.
TEST_F(TaskPanelTest, WholeFileAddAndDeleteRefusals) {
    EXPECT_EQ(u8(r7->list()->getTitle()), "Task  (Whole File)");
    EXPECT_EQ(u8(r7->pathLabel()->getText()), "Whole File / Task Selection");
    r7->addButton()->doClick();
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "ADDED R7 5");
    EXPECT_EQ(u8(r7->list()->get(1)), "000005  000000  New Task");
    EXPECT_EQ(pl->get(5)->refby->size(), 0) << "unattached in whole-file mode";

    // Task 4 is used by person 2: refused before any question.
    select(r7->list(), 0);
    {
        // The scripted answer must be used up: pending() at 0 shows that the box really came up.
        // The block ends the script before the next one is set.
        harness::ScriptedBoxes boxes;
        boxes.expect("Delete Item", "OK");
        r7->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_TRUE(pl->get(4));
    // The unattached one goes after Yes to message 103, and leaves its parent's sub-task list.
    pl->get(5)->getObjInt(rec::task::slot::PARENT_TASK)->setInt(4);
    // Both sides of the parent link are set by hand, 5 naming 4 and 4 listing 5. The later size of
    // 0 then shows that deleting 5 also edits task 4.
    t4->getObjIds(rec::task::slot::SUBTASKS)->add(5);
    select(r7->list(), 1);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Task Deletion", "Yes");
        r7->deleteButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_FALSE(pl->get(5));
    EXPECT_EQ(t4->peekIds(rec::task::slot::SUBTASKS)->size(), 0);
    EXPECT_EQ(spy->log.back(), "DELETED R7 5");
}

TEST_F(TaskPanelTest, AttachedTitlesAndSharedDeleteRefusal) {
    r7->setCurrentPerson(p2.get());
    EXPECT_EQ(u8(r7->list()->getTitle()), "Task  (Current Person)");
    EXPECT_EQ(u8(r7->pathLabel()->getText()), "Person / Private Task Selection");
    ASSERT_EQ(r7->list()->dataSize(), 1);
    // Attached twice to the current record: refused like any shared task.
    t4->editRefby().add(p2->iid);
    // The references of task 4 now hold person 2 twice and nobody else, so the refusal cannot hang
    // on a different person being attached.
    select(r7->list(), 0);
    harness::ScriptedBoxes boxes;
    boxes.expect("Delete Item", "OK");
    r7->deleteButton()->doClick();
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_TRUE(pl->get(4));
}

// Follows one task from its record into the form, back through Apply and into the form again.
// Slots left empty must come through the round trip still empty.
TEST_F(TaskPanelTest, FormLoadsSavesPriorityDatesAndCategories) {
    openLine(0);
    EXPECT_EQ(u8(form().titleLabel()->getText()), "TASK 1 of 1");
    EXPECT_EQ(u8(form().idField()->getText()), "4");
    EXPECT_EQ(u8(form().priorityField()->getText()), "0") << "an empty priority slot shows 0";
    EXPECT_EQ(u8(form().usedBy()->get(0)), "000002 Person");
    EXPECT_EQ(form().subTasks()->lastRecordId(), 4) << "the sub-task panel is told the task";
    EXPECT_FALSE(form().applyButton()->isEnabled());
    // Both texts are normalised on Apply: "007" is stored as the number 7, and the description
    // loses its outer spaces.
    form().priorityField()->setText(String("007"));
    form().descriptionField()->setText(String(" Visit the archive "));
    EXPECT_TRUE(form().applyButton()->isEnabled());
    form().applyButton()->doClick();
    EXPECT_EQ(t4->peekIntValue(rec::task::slot::PRIORITY), 7);
    EXPECT_EQ(u8(t4->user->get(1)), "Visit the archive");
    EXPECT_EQ(u8(t4->sdp->date1), "") << "an untouched empty date box writes no date";
    EXPECT_EQ(t4->peekLines(rec::task::slot::CATEGORIES), nullptr) << "no category chosen: no list made";
    // The list line is rebuilt from the applied description. Its middle number stays 000000
    // although the priority is now 7, so that column is not the priority.
    EXPECT_EQ(u8(r7->list()->get(0)), "000004  000000  Visit the archive");
    EXPECT_EQ(spy->log.back(), "CHANGED TaskForm 4");
    // Where the box is scrolled is not an edit: the record keeps its remembered row.
    const int16_t remembered = t4->notesind;
    // The box is scrolled away from the remembered row first. The typed character then makes the
    // form pending, so that Apply has something to write and could wrongly take the row along.
    notesrows::farDown(*form().logEditor());
    h.focus(form().logEditor()->getCI());
    h.type(u"!");
    form().applyButton()->doClick();
    EXPECT_EQ(t4->notesind, remembered);
    // Changing the current record and opening the line again fills the form from the stored task,
    // so the 7 read below comes from the record and not from leftover field text.
    r7->setCurrentPerson(nullptr);
    openLine(0);
    EXPECT_EQ(u8(form().priorityField()->getText()), "7");
    EXPECT_EQ(form().startDate()->getChars().length(), 2) << "and shown empty again";
}

// The two boxes depend on each other: finished needs started, and started cannot be cleared while
// finished is set. Setting a box fills its date with today.
TEST_F(TaskPanelTest, FinishedOnlyOnceStarted) {
    openLine(0);
    int beeps = h.beeps();
    // The option lives in shared settings, so it is switched off again at the end of the test. The
    // beeps are compared with the count taken before the refusal.
    FrameSettings::options().allowbeep = true;
    form().finishedBox()->setSelected(true);
    EXPECT_FALSE(form().finishedBox()->isSelected()) << "refused";
    EXPECT_FALSE(form().applyButton()->isEnabled()) << "a refusal is no edit";
    EXPECT_GT(h.beeps(), beeps) << "and beeps";
    // One day throughout, though the test run crosses midnight.
    Clock::setFixed(Clock::currentTimeMillis());
    form().startedBox()->setSelected(true);
    std::string today = u8(h.rootPane()->getDateStamp());
    EXPECT_EQ(u8(form().startDate()->getChars()), today);
    EXPECT_TRUE(form().applyButton()->isEnabled());
    form().finishedBox()->setSelected(true);
    EXPECT_EQ(u8(form().finishDate()->getChars()), today);
    form().startedBox()->setSelected(false);
    EXPECT_TRUE(form().startedBox()->isSelected()) << "a finished task stays started";
    // Finished has to be cleared while the clock is still fixed. The real clock comes back right
    // after, since a fixed one would stay on for later tests.
    form().finishedBox()->setSelected(false);
    Clock::useSystemTime();
    EXPECT_EQ(form().finishDate()->getChars().length(), 2);
    // Esc drops it all.
    h.focus(form().descriptionField());
    // Nothing was applied since the form opened, so Esc goes back to the stored task, where
    // neither box was set.
    h.key(27);
    EXPECT_FALSE(form().startedBox()->isSelected());
    EXPECT_FALSE(form().applyButton()->isEnabled());
    FrameSettings::options().allowbeep = false;
}

TEST_F(TaskPanelTest, LinkDialogLinksTopLevelTasksOnly) {
    r7->setCurrentPerson(p1.get());
    RecordEdits edits(*pl, nullptr);
    Ref<PA> sub = edits.create(u'B');
    sub->getObjInt(rec::task::slot::PARENT_TASK)->setInt(4);
    // Drops whatever creating the sub-task logged, so the size check further down counts the link
    // event alone.
    spy->log.clear();
    r7->linkButton()->doClick();
    LinkDialog* re = r7->linkDialog();
    ASSERT_TRUE(re);
    // The first four characters of the card name are skipped; only the rest identifies the dialog.
    EXPECT_EQ(r7->cards()->getCurrentName().toUtf8().substr(4), "RE");
    EXPECT_EQ(u8(re->caption()->getText()), "Link Person to a Task");
    EXPECT_EQ(u8(re->corner()->getText()), "Panel RED");
    EXPECT_EQ(u8(re->pathLabel()->getText()), "Person / Private Task Selection / Link Task Record");
    EXPECT_FALSE(re->linkButton()->isEnabled());
    EXPECT_FALSE(re->unlinkButton()->isEnabled());
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Link/Unlink", "OK");
        // The button is disabled, so the handler is called directly. It has to refuse by itself
        // when no task is selected.
        re->actionSignalled(re->linkButton(), IT::LINK);
        EXPECT_EQ(boxes.pending(), 0);
    }
    PB* avail = re->availableList();
    select(avail, avail->indexStartsWith(sub->iid));
    EXPECT_FALSE(re->linkButton()->isEnabled()) << "a sub-task is not linked";
    select(avail, avail->indexStartsWith(4));
    ASSERT_TRUE(re->linkButton()->isEnabled());
    re->linkButton()->doClick();
    EXPECT_EQ(ids(*p1->taskid), "4");
    // Linking writes both sides: the person lists task 4, and person 1 is appended after person 2
    // in the task's references.
    EXPECT_EQ(ids(*t4->refby), "2 1");
    ASSERT_EQ(spy->log.size(), 1u);
    EXPECT_EQ(spy->log[0], "LINKED RE 1 4");
    EXPECT_TRUE(re->unlinkButton()->isEnabled());
    re->returnButton()->doClick();
    EXPECT_EQ(r7->list()->indexStartsWith(4), 0) << "the panel follows the dialog's event";
    r7->linkButton()->doClick();
    // The list pointer from the first opening is used again, so the panel must keep the same
    // dialog and not build a new one each time.
    select(avail, avail->indexStartsWith(4));
    re->unlinkButton()->doClick();
    EXPECT_EQ(p1->taskid->size(), 0);
    EXPECT_EQ(spy->log.back(), "UNLINKED RE 1 4");
}

// The box writes straight to the shared options and redraws the marks at once: 1 for a task linked
// to the current person, 0 when marks are off. Clearing it also leaves the option off for later
// tests.
TEST_F(TaskPanelTest, CrossReferenceMarksAreSharedWithTheNotesDialog) {
    r7->setCurrentPerson(p2.get());
    r7->linkButton()->doClick();
    LinkDialog* re = r7->linkDialog();
    re->xrefBox()->setSelected(true);
    EXPECT_TRUE(FrameSettings::options().xrefr5);
    PB* avail = re->availableList();
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(4)), 1) << "the linked task is marked";
    re->xrefBox()->setSelected(false);
    EXPECT_EQ(avail->getCD()->getIndex1ValueAt(avail->indexStartsWith(4)), 0);
    EXPECT_FALSE(FrameSettings::options().xrefr5);
}

}  // namespace

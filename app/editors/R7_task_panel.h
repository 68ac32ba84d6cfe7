// app/editors/R7_task_panel.h - R7, the task panel (the Tasks tab and the panel record editors embed),
// and its task form TaskForm.
#pragma once
#include "app/editors/attachment_panel.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/record_editor.h"
#include "app/ui/shown_values.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EF_two_list_chooser.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

/// Card "2" of the task panel: one task's id, priority, description, assigned categories,
/// started and finished flags with their dates, the records it is attached to ("This is used
/// by") and its log, with the arrows through the panel's list. An editor of the shared pattern
/// (RecordEditor). A task is finished only once started: the check boxes refuse the other
/// order with a beep. Owned by its panel. Event thread only.
class TaskForm : public RecordEditor {
public:
    TaskForm(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "TaskForm"; }
    void actionSignalled(vexomir::Object* source, int action) override;

    vexomir::CM* idField() const { return cm0_.get(); }
    vexomir::CG* priorityField() const { return cg3_.get(); }
    vexomir::CG* descriptionField() const { return cg2_.get(); }
    vexomir::EF* categories() const { return ef_.get(); }
    vexomir::CT* startedBox() const { return ct1_.get(); }
    vexomir::CT* finishedBox() const { return ct2_.get(); }
    vexomir::EN* startDate() const { return en1_.get(); }
    vexomir::EN* finishDate() const { return en2_.get(); }
    vexomir::ED* logEditor() const { return ed_.get(); }
    PB* usedBy() const { return pl2ref_.get(); }
    /// The sub-task panel.
    R0* subTasks() const { return r0_.get(); }
    void setFile(PL* store) override;

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

private:
    void loadValues(PA* record);
    /// The description, priority, started box and date, completed box and date.
    std::vector<vexomir::AA*> fields() const;
    void toggled(vexomir::CT* box, bool ticked);
    void setBox(vexomir::CT& box, bool ticked);
    void showTickDate(vexomir::EN& date, const vexomir::CharArray& text);

    vexomir::Ref<vexomir::CM> cm0_;
    vexomir::Ref<vexomir::CG> cg2_, cg3_;
    vexomir::Ref<vexomir::EF> ef_;
    vexomir::Ref<vexomir::CT> ct1_, ct2_;
    vexomir::Ref<vexomir::EN> en1_, en2_;
    vexomir::Ref<PB> pl2ref_;
    vexomir::Ref<vexomir::ED> ed_;
    vexomir::Ref<R0> r0_;
    ShownValues shown_;  // what fields() showed after the last load or save
};

/// The task panel: task records (type B, category 0) of the whole file, or those attached to
/// one record of any type, with View... (card "2", TaskForm), Add, Link... (the task link
/// dialog RE), Unlink, Delete (refused with message 113 while another record uses the task,
/// asked with message 103) and the moves. Made by the navigator for its Tasks tab and by
/// record panels and the notes panel (with their card layout). Owned by its host; event
/// thread only.
class R7 : public AttachmentPanel {
public:
    explicit R7(bool viewonly) : R7(nullptr, viewonly) {}
    R7(vexomir::LC* parentlc, bool viewonly);
    const char* className() const override { return "R7"; }
    RecordEditor& editor() const override { return *form_; }
    TaskForm* form() const { return form_.get(); }
    /// The line of a task: id, parent task id, description.
    static vexomir::CharArray taskLine(const PA& r);

protected:
    vexomir::CharArray line(PA& r) const override { return taskLine(r); }
    void fillWholeFile(PL* store) override;
    void fillAttached(PL* store, PA& current) override;
    RecordEdits::Place place() const override { return RecordEdits::Place::tasks(); }
    const BB& attached(const PA& owner) const override { return *owner.taskid; }
    void fillNew(PA& r) override;
    bool mayDelete(PA& r) override;
    vexomir::Ref<LinkDialog> makeLinkDialog() override;

private:
    vexomir::Ref<TaskForm> form_;
};

}  // namespace stirpola

// app/editors/PN_groups_tab.h - PN, the Groups tab of the navigator, with its global and private group
// forms (GroupForm).
#pragma once
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/navigator/navigator_page.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

class PN;
class R7;
class RM;

/// One of the two group forms of the Groups tab: the global group form (card "2", type U) or
/// the private group form (card "3", type P, with the box of its global group). The record
/// detail form in the group layout (16) and the notes; an editor of the shared pattern.
/// Saving rewrites the group's lines in the tab's lists. Owned by the tab; event thread only.
class GroupForm : public RecordEditor {
public:
    GroupForm(PN& tab, char16_t kind, vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "GroupForm"; }
    void actionSignalled(vexomir::Object* source, int action) override;
    PI* form() const { return ip_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    /// The private form's global group box.
    vexomir::CG* globalId() const { return cg3grp_.get(); }
    vexomir::CP* globalMore() const { return b_gmore_.get(); }
    vexomir::CP* globalLink() const { return b_glink_.get(); }
    /// The sub-group panel (global form) and the evidence panel.
    R0* subGroups() const { return r0_.get(); }
    R1* evidence() const { return r1_.get(); }
    void setFile(PL* store) override;
    /// Sets the box from the private group's link (View.../Unlink or Add/Link...).
    void setBox(PA* group);

protected:
    void loadFields(PA* record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

public:
    /// The pattern's theme work, and the global id field the width of an id and a blank.
    void uiCalc() override;

private:
    vexomir::WeakRef<PN> tab_;
    char16_t kind_;
    vexomir::Ref<PI> ip_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<vexomir::CG> cg3grp_;
    vexomir::Ref<vexomir::CP> b_gmore_, b_glink_;
    vexomir::Ref<R0> r0_;
    vexomir::Ref<R1> r1_;
};

/// The Groups tab: the global groups of the file (no current record), or the private groups of
/// the current person or couple beside those of its couples or partners. Opens a group in its
/// form, adds, deletes (message 104, then the refusals 113 and 133 of a global group used by
/// private groups or holding sub-groups) and reorders groups, shows a group's tasks and notes
/// records (R7 and RM cards made on first use), and in the private form opens, makes, links and
/// unlinks its global group. Records change through the edit service with the tab as source.
/// The current record and the groups are held by id. Made by the navigator, which owns it;
/// event thread only.
class PN : public vexomir::AA, public NavigatorPage, public PK, public vexomir::IT {
public:
    explicit PN(bool viewonly);
    ~PN() override;
    const char* className() const override { return "PN"; }

    vexomir::AA& component() override { return *this; }
    void setFile(PL* store) override;
    void setCurrentPerson(PA* record) override;
    int currentId() const override { return perid_; }
    bool changePending() const override;
    PL* getFile() const { return pl_.get(); }

    void actionSignalled(vexomir::Object* source, int action) override;
    void personSelected(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    PB* upperList() const { return pl1a_.get(); }
    PB* lowerList() const { return pl1b_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CL* heading() const { return lab1_.get(); }
    vexomir::CM* pathLabel() const { return nav1_.get(); }
    GroupForm* globalForm() const { return form2_.get(); }
    GroupForm* privateForm() const { return form3_.get(); }
    R6* linkPanel() const { return r6_.get(); }
    vexomir::CP* viewButton() const { return b_sel1_.get(); }
    vexomir::CP* addButton() const { return b_add_.get(); }
    vexomir::CP* deleteButton() const { return b_del_.get(); }
    vexomir::CP* taskListButton() const { return b_sel3_.get(); }
    vexomir::CP* notesListButton() const { return b_sel4_.get(); }
    vexomir::CP* moveUpButton() const { return b_up_.get(); }
    vexomir::CP* moveDownButton() const { return b_down_.get(); }
    vexomir::CP* lowerViewButton() const { return b_sel2_.get(); }

    /// A global group's line (id, name) and a private group's (id, global id, global name).
    vexomir::CharArray globalLine(PA& g) const;
    vexomir::CharArray privateLine(PA& p) const;
    /// The private group form's actions on its global group (VIEW, ADD, LINK, UNLINK).
    void globalAction(PA& group, int action);
    /// Rebuilds the lines of a group in both lists after its form saved it.
    void groupSaved(PA& group);

private:
    void buildListCard();
    vexomir::Ref<PA> current() const;
    vexomir::Ref<PA> selectedUpper() const;
    void buttons();
    void open(PB* list, int index);
    void addGroup();
    void deleteGroup();
    void moveBy(int step);
    void openPanel(bool tasks);
    void replaceLine(PA& group);
    vexomir::String addCard(const vexomir::Ref<vexomir::AA>& card, const char* code);

    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    char16_t pertype_ = 0;
    int pl1asel_ = -1, pl1bsel_ = -1;
    int retid_ = 0;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::CL> lab1_;
    vexomir::Ref<PB> pl1a_, pl1b_;
    vexomir::Ref<vexomir::CA> box1_, box2_, cb1_, cb2_;
    vexomir::Ref<vexomir::CM> nav1_;
    vexomir::Ref<vexomir::CP> b_sel1_, b_add_, b_del_, b_sel3_, b_sel4_, b_up_, b_down_, b_sel2_;
    vexomir::Ref<GroupForm> form2_, form3_;
    vexomir::Ref<R6> r6_;
    vexomir::Ref<R7> r7_;
    vexomir::Ref<RM> rm_;
    vexomir::String r6name_, r7name_, rmname_;
};

}  // namespace stirpola

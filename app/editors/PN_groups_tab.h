// app/editors/PN_groups_tab.h - PN, the Groups tab of the navigator, with its global and private group
// forms (GroupForm).
#pragma once
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/editors/record_editor.h"
#include "app/editors/two_list_tab.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

class PN;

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

/// The Groups tab on the two-list base: the global groups of the file (no current record), or the
/// private groups of the current person or couple beside those of its couples or partners. Its own
/// parts: the two group forms, made with the tab as cards "2" (global) and "3" (private); the
/// refusal 133 of a global group that holds sub-groups (after 113, used by private groups); the
/// private form's actions on its global group (View..., Add, Link... with the link card R6 made on
/// first use, Unlink after message 138). A new global group is "New Global Group", a new private
/// group's row "New Private Group". Records change through the edit service with the tab as
/// source. Made by the navigator, which owns it; event thread only. As TwoListTab otherwise.
class PN : public TwoListTab {
public:
    explicit PN(bool viewonly);
    const char* className() const override { return "PN"; }
    /// attachFile with no end.
    void setFile(PL* store) override;
    /// The whole-file list filled a run of rows at a time, then the rest of setFile, whose
    /// whole-file view finds the list made.
    bool attachFile(PL* store, std::chrono::steady_clock::time_point until) override;

    PB* upperList() const { return leftList(); }
    PB* lowerList() const { return rightList(); }
    GroupForm* globalForm() const { return form2_.get(); }
    GroupForm* privateForm() const { return form3_.get(); }
    R6* linkPanel() const { return r6_.get(); }
    vexomir::CP* lowerViewButton() const { return rightViewButton(); }

    /// The private group form's actions on its global group (VIEW, ADD, LINK, UNLINK).
    void globalAction(PA& group, int action);
    /// Rebuilds the lines of a group in both lists after its form saved it.
    void groupSaved(PA& group);
    /// The global form, opened from a private group, has gone back to the private form: that
    /// form is filled again from its group (the global group's type, name and purpose as now;
    /// unconfirmed edits there give way) and the global form's arrows show again.
    void globalReturned();

protected:
    vexomir::CharArray globalText(PA& g) const override;
    void fillGlobal(PB& list) override;
    void fillPrivate(PB& list, const vexomir::BB* ids) override;
    bool fillWholeFile(PB& list, GlobalListFill& f,
                       std::chrono::steady_clock::time_point until) override {
        return list.fillGlobalGroupList(f, until);
    }
    void fillCouples(PB& list, PA& person) override;
    void fillPartners(PB& list, PA& couple) override;
    vexomir::CharArray initGlobal(PA& g) override;
    vexomir::CharArray initPrivate(PA& p) override;
    bool refuseGlobalDelete(PA& g) override;
    void opening(RecordEditor& editor) override;
    void currentShown() override;
    void linkChanged(PA& p) override;

private:
    /// A private group's link changed here: its rows and, when shown, the private form's box.
    void linkShown(PA& p);

    int retid_ = 0;
    vexomir::Ref<GroupForm> form2_, form3_;
    OnceCard<R6> r6_;
};

}  // namespace stirpola

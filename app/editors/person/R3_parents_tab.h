// app/editors/person/R3_parents_tab.h - R3, the parents tab of the person panel: the current person's
// parentage records, their order, and the detail card ParentageCard.
#pragma once
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/person_tab_support.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola {

class R3;

/// Card "2" of the parents tab: one parentage record in detail form layout 12 with its notes
/// and evidence, stepping through the tab's list; an editor of the shared pattern (Apply sends
/// RECORD_CHANGED for the parentage, the card as source). Owned by its tab; event thread only.
class ParentageCard : public PersonCard {
public:
    ParentageCard(R3& tab, vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "ParentageCard"; }
    void setFile(PL* store) override;
    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    R1* evidence() const { return r1_.get(); }

protected:
    void loadFields(PA* record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    vexomir::WeakRef<R3> tab_;
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<R1> r1_;
};

/// The "5. Parents" tab: the current person's parentage records (person slot PARENTAGES, in the
/// person's order) as "id  Couple couple-id  surname" lines; View... (or a double click) opens
/// one on card "2"; the moves reorder the person's list through the edit service (stamped, no
/// event); the tasks and notes panels of the selected record open as cards. The tab neither
/// makes nor links parentages. The person is held by id. Owned by the person panel; event
/// thread only.
class R3 : public PersonTab, public vexomir::IT {
public:
    /// `hostlc` is the person panel's card layout (not used: the tab has its own).
    R3(vexomir::LC* hostlc, bool viewonly);
    const char* className() const override { return "R3"; }

    void setFile(PL* store) override;
    void setCurrentPerson(const vexomir::String& caption, PA* person) override;
    /// Refills the list from the person.
    void setText();
    bool changePending() const override;

    void uiCalc() override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override { personSelected(e); }
    void personDeleted(const PJ& e) override { personSelected(e); }
    void personChanged(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    PB* list() const { return list_.get(); }
    ParentageCard* card() const { return card_.get(); }
    vexomir::CP* viewButton() const { return b_select1_.get(); }
    vexomir::CP* taskListButton() const { return b_select2_.get(); }
    vexomir::CP* notesListButton() const { return b_select3_.get(); }
    vexomir::CP* moveUpButton() const { return b_up1_.get(); }
    vexomir::CP* moveDownButton() const { return b_down1_.get(); }
    int selection() const { return plsel_; }

private:
    void moveButtons();
    void move(int step);
    bool mine(const PJ& e) const;

    int plsel_ = -1;
    vexomir::Ref<PB> list_;
    vexomir::Ref<vexomir::CP> b_select1_, b_select2_, b_select3_, b_up1_, b_down1_;
    vexomir::Ref<ParentageCard> card_;
};

}  // namespace stirpola

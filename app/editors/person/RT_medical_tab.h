// app/editors/person/RT_medical_tab.h - RT, the medical tab of the person panel: the current person's
// medical record (notes, descriptive fields, list of conditions, evidence).
#pragma once
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/person_tab_support.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The medical record (type 'a') of the current person, shown in detail form layout 22 with
/// its notes, list of conditions and evidence. A person has at most one: the one its MEDICAL
/// slot names that lists the person in its refby.
///
/// A person without one is shown an empty record of its own (not in the store), and the record
/// is made only by the first Apply (edit service: made, linked into the person's MEDICAL slot,
/// then RECORD_CHANGED): showing a person never changes the file. Apply sends RECORD_CHANGED
/// for the medical record with the tab as source. Esc (its press) is Reset.
///
/// Records are held by id. The person panel's tab "10. Medical"; owned by the panel; event thread
/// only.
class RT : public PersonEditTab {
public:
    explicit RT(bool viewonly);
    const char* className() const override { return "RT"; }

    void setFile(PL* store) override;
    /// Shows the person (none: empty and read-only). `caption` is the panel's ("Person").
    void setCurrentPerson(const vexomir::String& caption, PA* person) override;

    void actionSignalled(vexomir::Object* source, int action) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    /// The person's medical record in the store (null while it has none).
    vexomir::Ref<PA> medical() const;
    PI* form() const { return pi_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    vexomir::ED* conditions() const { return list_.get(); }
    vexomir::CL* titleLabel() const { return ce2_.get(); }
    R1* evidence() const { return r1_.get(); }

private:
    void setTexta();
    bool heard(const PJ& e, vexomir::Ref<PA>& r) const;
    /// Whether `e` may change what the tab shows of the person's birth and death events.
    bool touchesSpecialEvents(const PJ& e) const;

    bool measured_ = false;
    vexomir::Ref<PA> scratch_;  // the empty record shown for a person without one
    vexomir::Ref<vexomir::CL> ce2_;
    vexomir::Ref<PI> pi_;
    vexomir::Ref<vexomir::ED> ednotes_, list_;
    vexomir::Ref<R1> r1_;
};

/// The medical record of a person: the record of its MEDICAL slot when it is a medical record
/// listing the person; null otherwise.
vexomir::Ref<PA> medicalRecord(PL* store, const PA& person);

}  // namespace stirpola

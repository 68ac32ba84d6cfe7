// app/editors/person/RT_medical_tab.h - RT, the medical tab of the person panel: the current person's
// medical record (notes, descriptive fields, list of conditions, evidence).
#pragma once
#include "app/editors/links/R1_evidence_panel.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/model/PK_record_listener.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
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
/// Records are held by id. Owned by the person panel; event thread only.
class RT : public vexomir::AA, public PK, public vexomir::IT, public vexomir::IR, public vexomir::IK {
public:
    explicit RT(bool viewonly);
    ~RT() override;
    const char* className() const override { return "RT"; }

    void setFile(PL* store);
    /// Shows the person (none: empty and read-only). `caption` is the panel's ("Person").
    void setText(const vexomir::String& caption, PA* person);
    bool changePending() const { return b_apply_->isEnabled(); }

    void uiCalc() override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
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
    vexomir::CM* pathLabel() const { return nav_.get(); }
    vexomir::CP* applyButton() const { return b_apply_.get(); }
    vexomir::CP* resetButton() const { return b_reset_.get(); }
    R1* evidence() const { return r1_.get(); }

private:
    vexomir::Ref<PA> person() const;
    void setTexta();
    bool heard(const PJ& e, vexomir::Ref<PA>& r) const;

    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    bool ignore_ = false;
    bool measured_ = false;
    vexomir::Ref<PA> scratch_;  // the empty record shown for a person without one
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::CL> ce2_;
    vexomir::Ref<vexomir::CM> nav_;
    vexomir::Ref<PI> pi_;
    vexomir::Ref<vexomir::ED> ednotes_, list_;
    vexomir::Ref<R1> r1_;
    vexomir::Ref<vexomir::CP> b_apply_, b_reset_;
};

/// The medical record of a person: the record of its MEDICAL slot when it is a medical record
/// listing the person; null otherwise.
vexomir::Ref<PA> medicalRecord(PL* store, const PA& person);

}  // namespace stirpola

// app/editors/events/PZ_private_address_editor.h - PZ, the private address editor: a person's or
// couple's own address entry, which may point to a shared global address.
#pragma once
#include "app/editors/events/owned_editor.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/forms/PI_record_detail_form.h"

namespace stirpola {

/// Edits one private address record (type N) in the detail form's private address layout with
/// its notes, beside the global address it points to (R2, where linking, making, viewing and
/// unlinking the global address happen) and its evidence (R1).
///
/// Host: the Addresses tab, on a line of either of its lists, with the current person or couple
/// as owner (setOwner). Reset (only while pending) and Esc reload the form and the notes. Record
/// events of other windows: a change of the shown address or of its global address reloads it
/// while clean; while edits are pending typed values stay (the form shows nothing of the global
/// address) and only the global address panel follows a change of the global address. A change
/// or deletion of any private evidence, a deletion of the global address, and a link or unlink
/// of either reload it always, replacing typed edits. Its deletion elsewhere takes the editor
/// back with Return. Ownership and threads as RecordEditor.
class PZ : public OwnedEditor {
public:
    PZ(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "PZ"; }
    void setFile(PL* store) override;
    bool changePending() const override { return RecordEditor::changePending() || r2_->changePending(); }
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override { linkEvent(e); }
    void personUnLinked(const PJ& e) override { linkEvent(e); }
    void uiCalc() override;

    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return notes(); }
    R2* addressPanel() const { return r2_.get(); }
    R1* evidencePanel() const { return r1_.get(); }
    /// The header the address panel got last (" from PRIVATE ADDRESS id").
    const vexomir::CharArray& addressHeader() const { return bj_; }

protected:
    vexomir::String navKind() const override { return vexomir::String("Pr Address"); }
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    void panels(PA& adr);
    /// A change of the global address: the editor reloads while clean; with edits pending only
    /// the global address panel follows.
    void globalChanged();
    void linkEvent(const PJ& e);

    vexomir::Ref<PI> ip2_;
    vexomir::Ref<R2> r2_;
    vexomir::Ref<R1> r1_;
    vexomir::CharArray bj_;
};

}  // namespace stirpola

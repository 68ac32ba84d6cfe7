// app/editors/events/P3_global_event_editor.h - P3, the global event editor: one event that several
// private events of persons and couples share.
#pragma once
#include "app/editors/events/global_editor.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/forms/PI_record_detail_form.h"

namespace stirpola {

/// Edits one global event record (type T) in the detail form's global event layout with its
/// notes, beside its picture, its global address (R2), the records that use it ("This Event is
/// used by") and its evidence (R1, which can also set the picture).
///
/// Hosts: the Events tab opens it on a line of its list of global events, without owner; the
/// private event editor opens the one global event its private event points to (openRecord),
/// with the private event's owner (setOwner) and the header " from PRIVATE EVENT id". The address
/// panel's header is what follows the title's dash, or " from " the title and the id.
///
/// Apply (after the shared-record caution of GlobalEditor) sends RECORD_CHANGED for the event and
/// then, with an owner, for the owner. Ownership and threads as RecordEditor.
class P3 : public GlobalEditor {
public:
    P3(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "P3"; }
    void setFile(PL* store) override;
    void uiCalc() override;
    bool changePending() const override { return RecordEditor::changePending() || r2_->changePending(); }

    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return notes(); }
    vexomir::CC* picture() const { return pictureView(); }
    R2* addressPanel() const { return r2_.get(); }
    PB* usedBy() const { return pb2_.get(); }
    /// The header the address panel got last.
    const vexomir::CharArray& addressHeader() const { return r2hdr_; }

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    void saved(PA& record) override;

private:
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<R2> r2_;
    vexomir::Ref<PB> pb2_;
    vexomir::CharArray r2hdr_;
};

}  // namespace stirpola

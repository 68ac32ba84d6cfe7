// app/editors/evidence/PG_archive_editor.h - PG, the archive editor: one archive with its notes, its
// contact address, its place among the archives and the records that use it.
#pragma once
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R2_global_address_panel.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola {

/// Edits one archive record (type X): the detail form in the archive layout (15) and the notes;
/// beside them the contact address (the global address panel R2, its own buttons), the records
/// that use the archive ("Archive is used by") and its parent and sub-archives (R0). An editor
/// of the shared pattern (RecordEditor); Apply writes the form and the notes only.
///
/// Record events of other sources: a change of the archive reloads the form, the list and the
/// notes while no edits are pending; a link or unlink naming the archive second refills the
/// used-by list; a deletion of the archive while the editor shows goes back one card.
///
/// Opened by the Evidence tab on its archive list. Records held by id; owned by the tab's card
/// container; event thread only.
class PG : public RecordEditor {
public:
    PG(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "PG"; }

    void setFile(PL* store) override;
    bool changePending() const { return RecordEditor::changePending() || r2_->changePending(); }

    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override { personLinked(e); }

    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    PB* usedBy() const { return pb_.get(); }
    R2* address() const { return r2_.get(); }
    R0* subArchives() const { return r0_.get(); }

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

private:
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<PB> pb_;
    vexomir::Ref<R2> r2_;
    vexomir::Ref<R0> r0_;
};

}  // namespace stirpola

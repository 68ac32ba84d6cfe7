// app/editors/events/P4_global_address_editor.h - P4, the global address editor: one place or postal
// address that private addresses, events, archives and other records share.
#pragma once
#include "app/editors/events/SB_structured_address.h"
#include "app/editors/events/global_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/EA_combo_box.h"

namespace stirpola {

/// Edits one global address record (type S): the detail form's global address layout, the free
/// address lines (slot ADDRESS_LINES), the address style (type5), the structured address (SB,
/// slot STRUCTURED_ADDRESS) and the notes, beside its picture, the records that use it ("This
/// Address is used by") and its evidence (R1, which can also set the picture).
///
/// Hosts: the Addresses tab opens it on a line of its list of global addresses; the global
/// address panel R2 opens the address a record points to (openRecord with its own header, for
/// example " from ARCHIVE 12"). Apply (after the shared-record caution of GlobalEditor) sends
/// RECORD_CHANGED for the address only. Ownership and threads as RecordEditor.
class P4 : public GlobalEditor {
public:
    P4(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "P4"; }
    void uiCalc() override;

    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return notes(); }
    vexomir::ED* linesEditor() const { return ed2lines_.get(); }
    vexomir::EA* styleChoice() const { return addrstyle_.get(); }
    SB* structured() const { return sb_.get(); }
    vexomir::CC* picture() const { return pictureView(); }
    PB* usedBy() const { return pbrefby_.get(); }

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ed2lines_;
    vexomir::Ref<vexomir::EA> addrstyle_;
    vexomir::Ref<SB> sb_;
    vexomir::Ref<PB> pbrefby_;
};

}  // namespace stirpola

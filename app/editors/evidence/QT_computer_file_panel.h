// app/editors/evidence/QT_computer_file_panel.h - QT, the computer-file panel: the fields of one
// computer-file record under the global evidence editor's file list.
#pragma once
#include "app/model/PA_record.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/ui/shown_values.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// Shows and edits one computer-file record (type Y): its id, file type and type text, file
/// name in the media folder, original name (read-only), description, date added (qualifiers,
/// dates, narratives) and notes. A sub-panel like the record detail form: no buttons; every
/// field change goes to its generic receivers; saving and record events are the owner's.
///
/// loadInfo(store, record) shows the record (null: every field empty, combos unselected) and
/// moves the listener registration to the store; saveInfo(record) writes the editable fields
/// (texts trimmed, a stored text longer than a field kept whole unless changed), without stamp
/// or event. A RECORD_CHANGED of the shown record from another source reloads the panel. The
/// record's user lines are padded to 5 before they are read or written (only on save: a load
/// never changes a record). Widgets are built on first use; a receiver added before is
/// remembered and attached then.
///
/// Ownership: owns its widgets; the store weakly, the record by id. Event thread only.
class QT : public vexomir::AA, public PK {
public:
    explicit QT(vexomir::IR* receiver);
    ~QT() override;
    const char* className() const override { return "QT"; }

    void loadInfo(PL* store, PA* record, bool flag = false);
    /// Writes what the user changed into `record`; whether it wrote anything.
    bool saveInfo(PA* record);
    void setEditable(bool b) override;
    void setPending(bool b) override;
    void setGenericReceiverEnabled(bool b);
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    void repaintFields();
    bool isEmpty() const { return false; }
    int getPreferredHeight() { return getPreferredSize().height; }
    void dispose();
    void uiCalc() override;
    /// The id of the record shown (0: none).
    int shownId() const { return id_; }

    void personChanged(const PJ& e) override;

    // For hosts and tests.
    vexomir::CG* idField() { return build(), f1_.get(); }
    vexomir::EA* typeList() { return build(), ea1_.get(); }
    vexomir::CG* typeText() { return build(), fa_.get(); }
    vexomir::CG* nameField() { return build(), fb_.get(); }
    vexomir::CG* originalField() { return build(), fc_.get(); }
    vexomir::CG* descriptionField() { return build(), fd_.get(); }
    vexomir::EN* date(int i) { return build(), (i ? sdate2_ : sdate1_).get(); }
    vexomir::EA* qualifier(int i) { return build(), (i ? sdate2type_ : sdate1type_).get(); }
    vexomir::CG* narrative(int i) { return build(), (i ? snarr2_ : snarr1_).get(); }
    vexomir::ED* notesEditor() { return build(), notes_.get(); }

private:
    void build();
    void fill(PA* r);
    std::vector<vexomir::AA*> inputs() const;
    template <class F>
    void eachInput(F f);

    vexomir::IR* gl_;
    bool init_ = false;
    vexomir::WeakRef<PL> persons_;
    int id_ = 0;
    vexomir::Ref<vexomir::LI> li1_;
    vexomir::Ref<vexomir::AA> grid_;
    vexomir::Ref<vexomir::CM> noteslab_;
    vexomir::Ref<vexomir::CG> f1_, fa_, fb_, fc_, fd_, snarr1_, snarr2_;
    vexomir::Ref<vexomir::EA> ea1_, sdate1type_, sdate2type_;
    vexomir::Ref<vexomir::EN> sdate1_, sdate2_;
    vexomir::Ref<vexomir::ED> notes_;
    /// The texts as loaded, so a long stored text is written back whole unless changed.
    vexomir::CharArray stored_[5];
    /// What the fields showed after the last load or save.
    ShownValues shown_;
};

}  // namespace stirpola

// app/editors/evidence/P8_global_evidence_editor.h - P8, the global evidence editor: six tabs (basic
// form, document, computer files, data template, notes and assessment, sub-groups).
#pragma once
#include "app/editors/evidence/evidence_scroll.h"
#include "app/editors/evidence/QT_computer_file_panel.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/IE_veto_holder.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

/// Edits one global evidence record (type V) on six tabs: "1. Basic" (the detail form in the
/// global evidence layout 9 and the records that use it), "2. Document" (the document details
/// panel RD type 1), "3. Computer Files" (the files allocated to it: their list, the computer-
/// file panel QT, a preview, View / Add / Remove), "4. Data Template" (the template type and
/// the transcription panel RD of that type), "5. Notes" (notes and assessment) and
/// "6. Sub-Groups" (R0). An editor of the shared pattern (RecordEditor); every signal of a field
/// counts as an edit, and the census tables' check boxes too, but a text box's rows shown anew
/// (LINE_COUNT_CHANGED: its lines wrapped to another width or font size) do not.
///
/// Template type: the type list asks the editor (veto) before it opens; while edits are pending
/// or the template holds data, message 156 refuses. A chosen type replaces the template panel
/// when its kind differs and shows the type's empty template: an edit like any other, which
/// Apply writes (the stored transcription dropped) and Reset drops (the stored type and
/// template shown again); nothing reaches the record before Apply.
///
/// Computer files: Add asks for a file ("Add Computer File"); a chosen file is copied into the
/// media folder under a name no file there has (never overwriting), and a new computer-file
/// record ("New Entry") names it; cancelling the question makes the record without a file.
/// Remove (message 125, Yes only) takes the file out of this evidence and deletes the
/// computer-file record only when no other record uses it; the media file itself is never
/// deleted. Names resolve only inside the media folder (EvidenceMedia).
///
/// Records change through the edit service with the editor as source; the record shown is held
/// by id. Owned by its host's card container; event thread only.
class P8 : public RecordEditor, public vexomir::IE {
public:
    P8(vexomir::LC* lc, bool viewonly);
    ~P8() override;
    const char* className() const override { return "P8"; }

    void setFile(PL* store) override;
    /// Opens a record with the host's path and header (" from PRIVATE EVIDENCE 12"); first tab.
    void setText(const vexomir::String& path, const vexomir::String& header, PA& record);
    /// Opens line `index` of the host's list; first tab.
    void setText(const vexomir::String& path, PB* list, int index);

    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    bool veto(vexomir::Object* source) override;
    void uiCalc() override;
    void personSelected(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;

    // For hosts and tests.
    vexomir::CH* tabs() const { return ch_.get(); }
    PI* form() const { return ip2_.get(); }
    PB* usedBy() const { return pl2refby_.get(); }
    RD* document() const { return rd1_.get(); }
    RD* templatePanel() const { return rd3_.get(); }
    vexomir::EA* templateType() const { return tt_.get(); }
    vexomir::ED* notesEditor() const { return ctnotes_.get(); }
    vexomir::ED* assessmentEditor() const { return ctasmt_.get(); }
    R0* subGroups() const { return r0_.get(); }
    PB* files() const { return cffiles_.get(); }
    int fileSelection() const { return cfsel_; }
    QT* filePanel() const { return qt_.get(); }
    PB* fileUsedBy() const { return cfrefby_.get(); }
    vexomir::CC* preview() const { return cc_.get(); }
    vexomir::CM* previewLabel() const { return cclab_.get(); }
    vexomir::CP* viewButton() const { return b_view_.get(); }
    vexomir::CP* addButton() const { return b_add_.get(); }
    vexomir::CP* removeButton() const { return b_remove_.get(); }
    vexomir::CL* idLabel(int tab) const;
    /// The template type's change (the type list's own report does this).
    void templateTypeChosen();

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

private:
    void fill(PA* r, bool reset);
    void fillFiles(PA& r);
    void clearFile();
    void showFile(PA* file, bool select);
    /// Repaints the list, the file panel, "File is used by" and the preview with its label.
    void repaintFilePanel();
    void setTemplate(int index, PA* r, bool reset);
    /// The template panel of the type that template type `index` needs (a new one when the
    /// shown one is of another type).
    void templatePanelFor(int index);
    void addFile();
    void removeFile();
    void viewFile();
    void pendingNow();
    vexomir::Ref<PA> selectedFile() const;
    vexomir::Ref<vexomir::CA> page(int gap, int top, int left, int bottom, int right, bool column = true);

    vexomir::Ref<vexomir::CH> ch_;
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<PB> pl2refby_;
    vexomir::Ref<RD> rd1_, rd3_;
    vexomir::Ref<vexomir::CA> rd3box_, page4_;
    vexomir::Ref<EvidenceScroll> page4box_;
    vexomir::Ref<vexomir::CL> clid_, ctcl_, r0cl_, cfid_;
    vexomir::Ref<vexomir::EA> tt_;
    vexomir::Ref<vexomir::ED> ctnotes_, ctasmt_;
    vexomir::Ref<R0> r0_;
    vexomir::Ref<PB> cffiles_, cfrefby_;
    int cfsel_ = -1;
    int shownType_ = -1;  // the template type shown by the last fill or save
    bool typeChosen_ = false;  // a template type chosen since the last fill or save
    vexomir::Ref<QT> qt_;
    vexomir::Ref<vexomir::CC> cc_;
    vexomir::Ref<vexomir::CM> cclab_;
    vexomir::Ref<vexomir::CP> b_view_, b_add_, b_remove_;
};

}  // namespace stirpola

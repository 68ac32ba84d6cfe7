// app/editors/RM_notes_panel.h - RM, the notes panel (the Notes tab and the panel record editors embed),
// and its editor card NotesCard.
#pragma once
#include "app/editors/attachment_panel.h"
#include "app/editors/links/R0_subrecord_panel.h"
#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/record_editor.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

class R7;

/// Card "2" of the notes panel: one notes record's title and text, the records that refer to
/// it, and the arrows through the panel's list. An editor of the shared pattern (RecordEditor);
/// saving rewrites the record's line in the list. Owned by its panel. Event thread only.
class NotesCard : public RecordEditor {
public:
    NotesCard(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "NotesCard"; }
    void setFile(PL* store) override;
    vexomir::CG* titleField() const { return desc_.get(); }
    /// Puts `title` into the title field as the card's own filling: not an edit.
    void showTitle(const vexomir::String& title);
    /// Edits count only while the card is the one shown: nothing the user cannot see is pending.
    void genericSignalled(vexomir::Object* source, int code) override;
    void uiCalc() override;
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    PB* referencedBy() const { return pl2refby_.get(); }
    /// The evidence panel of the notes record.
    R1* evidence() const { return r1_.get(); }

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;
    vexomir::CharArray listLine(PA& record) override;

private:
    void loadText(PA* record);
    vexomir::Ref<vexomir::CG> desc_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<PB> pl2refby_;
    vexomir::Ref<R1> r1_;
};

/// The notes panel: notes records (type C) of the whole file, or those attached to one record
/// of any type, with Add, Delete, Link... (the notes link dialog RN), Unlink, the moves, View...
/// (card "2", NotesCard) and View Task List... (the task panel of the selected notes record, a
/// card made on first use). Made by the navigator for its Notes tab (no host card layout) and
/// by record panels (with theirs, which "Return" goes back in). Owned by its host; event thread
/// only.
class RM : public AttachmentPanel {
public:
    explicit RM(bool viewonly) : RM(nullptr, viewonly) {}
    RM(vexomir::LC* parentlc, bool viewonly);
    ~RM() override;
    const char* className() const override { return "RM"; }
    RecordEditor& editor() const override { return *card_; }
    NotesCard* card() const { return card_.get(); }
    /// The task panel of the notes records, once made.
    R7* taskPanel() const { return r7_.get(); }
    bool changePending() const override;

protected:
    vexomir::CharArray line(PA& r) const override;
    void fillWholeFile(PL* store) override;
    void fillAttached(PL* store, PA& current) override;
    RecordEdits::Place place() const override { return RecordEdits::Place::notes(); }
    const BB& attached(const PA& owner) const override { return *owner.noteid; }
    void fillNew(PA& r) override;
    bool mayDelete(PA& r) override;
    vexomir::Ref<LinkDialog> makeLinkDialog() override;
    void fileChanged(PL* store) override;
    bool extraAction(vexomir::Object* source, int action) override;

private:
    vexomir::Ref<NotesCard> card_;
    vexomir::Ref<R7> r7_;
    vexomir::String r7name_;
};

}  // namespace stirpola

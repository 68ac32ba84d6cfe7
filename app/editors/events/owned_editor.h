// app/editors/events/owned_editor.h - OwnedEditor, the record editor of the event and address editors:
// the pattern's editor with the host's owner record, notes and the reload after record events.
#pragma once
#include "app/editors/record_editor.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CC_image_view.h"

namespace stirpola {

/// A record editor that also knows its host's owner (the person or couple whose private record
/// is shown, or whose private record led to the global record shown), held by id and looked up
/// when used. Gives the event and address editors the notes load and save and the reload that
/// record events of other windows ask for. Event thread only; owned as RecordEditor.
class OwnedEditor : public RecordEditor {
public:
    using RecordEditor::RecordEditor;
    /// The host's owner (0: none). Set before the host opens a record.
    void setOwner(int id) { ownerid_ = id; }
    int ownerId() const { return ownerid_; }
    /// The owner, looked up now (a person or couple of the store); null when none or gone.
    /// Without one set, the first person or couple that holds the record shown.
    vexomir::Ref<PA> owner() const;
    void setFile(PL* store) override;

protected:
    /// The store as a counted reference (for the detail form); null without one.
    vexomir::Ref<PL> storeRef() const { return vexomir::WeakRef<PL>(getFile()).lock(); }
    /// The store's own reference to a record given by pointer; null when it is not there.
    vexomir::Ref<PA> held(const PA* r) const;
    /// Reloads the shown record into every field (edits in progress are replaced) and goes back
    /// to Clean; nothing when the record is gone.
    void reload();
    /// Builds the notes row a derived editor adds to its body: the bold label "Notes" (sized for
    /// `sizing`), with the record's picture under it when `picture`, beside the notes editor.
    vexomir::Ref<vexomir::CA> buildNotesRow(const char* sizing, bool picture);
    vexomir::ED* notes() const { return notes_.get(); }
    /// The picture view and the column that holds it (null without a picture).
    vexomir::CC* pictureView() const { return picture_.get(); }
    vexomir::CA* pictureColumn() const { return pictureColumn_.get(); }
    /// The theme's sizes: the notes row as wide as `form` and as high as the notes editor wants,
    /// then and at every layout (a theme walk sizes the form after the editor).
    void sizeNotesRow(vexomir::AA& form);
    void doLayout() override;
    /// The notes editor shows the record's notes at its first shown row (null: empty).
    void loadNotes(const PA* r);
    /// The record's notes and first shown row become the notes editor's.
    void saveNotes(PA& r);
    /// A RECORD_DELETED of the record shown (by another window): Apply and Reset go off and, while
    /// the editor shows, Return takes it back to its host. True when it was the record shown.
    bool leaveOnDelete(const PJ& e);
    /// A run-log line "panel unrecognised Action Value: code".
    static void logAction(const vexomir::String& panel, int code);
    /// True for the codes the pattern handles (moves, Return, Apply, Reset).
    static bool patternAction(int code);

private:
    int ownerid_ = 0;
    vexomir::Ref<vexomir::ED> notes_;
    vexomir::Ref<vexomir::CC> picture_;
    vexomir::Ref<vexomir::CA> notesRow_, pictureColumn_;
    vexomir::WeakRef<vexomir::AA> notesForm_;
};

}  // namespace stirpola

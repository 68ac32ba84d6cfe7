// app/editors/events/owned_editor.h - OwnedEditor, the record editor of the event and address editors:
// the pattern's editor with the host's owner record, notes and the reload after record events.
#pragma once
#include "app/editors/record_editor.h"
#include "toolkit/composites/ED_notes_editor.h"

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
    /// The notes editor shows the record's notes at its first shown row (null: empty).
    static void loadNotes(vexomir::ED& ed, const PA* r);
    /// The record's notes and first shown row become the notes editor's.
    static void saveNotes(vexomir::ED& ed, PA& r);
    /// A run-log line "panel unrecognised Action Value: code".
    static void logAction(const vexomir::String& panel, int code);
    /// True for the codes the pattern handles (moves, Return, Apply, Reset).
    static bool patternAction(int code);

private:
    int ownerid_ = 0;
};

}  // namespace stirpola

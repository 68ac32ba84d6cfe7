// app/editors/events/global_editor.h - GlobalEditor, what the global event and global address editors
// share: the caution before changing a shared record, Reset at every request, the picture kept by the
// evidence panel, and the run-log line for an action code they do not know.
#pragma once
#include <functional>
#include "app/editors/events/owned_editor.h"
#include "app/editors/links/R1_evidence_panel.h"

namespace stirpola {

/// The editor of a global record that several records share (a global event or address). Apply
/// asks message 137 ("Confirm changes to Global Object", {0} the record word) before writing a
/// record whose referred-by list holds more than one id: No and Cancel reload the stored values
/// and write nothing; any other answer goes on. Reset and Esc reload the fields whether or not
/// edits are pending. An action code the pattern does not know goes to the run log as the panel
/// name, " unrecognised Action Value:", a blank and the code.
///
/// Record events of other windows: a change of the shown record reloads it (replacing edits);
/// a change told by the editor's own evidence panel (its "Set Image") refreshes the picture only.
/// Ownership and threads as RecordEditor.
class GlobalEditor : public OwnedEditor {
public:
    /// `panelKey` and `sizingKey`: catalogue keys of the panel name and the title's sizing text;
    /// `word`: the record word of message 137 ("Event", "Address").
    GlobalEditor(char16_t kind, vexomir::LC* lc, bool viewonly, int panelKey, int sizingKey, const char* word);
    void actionSignalled(vexomir::Object* source, int action) override;
    void personChanged(const PJ& e) override;
    R1* evidencePanel() const { return r1_.get(); }
    void setFile(PL* store) override;

protected:
    /// The evidence panel, for the derived editor's layout.
    const vexomir::Ref<R1>& evidenceRef() const { return r1_; }
    /// Puts the form column and the side column into the body side by side: the form keeps its
    /// width while the side column's own least width (`sideLeast`, without its insets) and the
    /// evidence buttons fit beside it; past that it gives way and narrows its value columns.
    /// `scrolls`: where the body is lower than the taller column wants, the two columns keep that
    /// height and scroll down as one (never sideways), so that no part falls under its sizing.
    void besideForm(const vexomir::Ref<vexomir::AA>& form, const vexomir::Ref<vexomir::AA>& side,
                    std::function<int()> sideLeast, bool scrolls = false);
    bool confirmSave(PA& record) override;
    /// Reloads the editable fields from the record and goes back to Clean.
    void cancel();
    /// The record's picture from its computer file (none: the view is emptied).
    void showPicture(PA* record);

private:
    vexomir::Ref<R1> r1_;
    vexomir::String panel_;
    const char* word_;
};

}  // namespace stirpola

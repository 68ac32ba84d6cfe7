// app/editors/record_editor.h - RecordEditor, the base of every record editor: the frame, the titles,
// the clean and pending states, the question about unconfirmed changes, Esc as Reset and the focus.
#pragma once
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/EE_record_navigator.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace stirpola {

/// One record of an open file shown in fields that the user changes, confirms ("Apply"),
/// discards ("Reset", or Esc) or leaves ("Return"), stepping with the four arrows through the
/// list it was opened from. A derived editor builds its fields into `body()` and says how they
/// load, save and become editable; everything else is here.
///
/// What it holds: the store (weakly), the id of the record shown (looked up in the store at
/// every action, so a record deleted meanwhile is never changed nor announced: its
/// RECORD_DELETED makes the editor forget the id), the list it browses (weakly: the host's
/// record list) and the position in it, the host's card layout (weakly) and the path text.
///
/// Opened by a host with `open` (a line of its list) or `openRecord` (one record, no arrows),
/// after `setFile`; the host then shows the editor's card. Applied with "Apply": the fields are
/// written into the record, which the edit service stamps and announces with RECORD_CHANGED
/// (the editor as source); the record's line in the browsed list is rebuilt. Reset reloads the
/// fields. Left with "Return" (the host's card layout goes back one card and the fields are
/// emptied) or a move; while edits are pending both first ask message 110: No and Cancel keep
/// the edits, any other answer (a box closed unanswered too) applies them and goes on.
///
/// States: Clean (Apply and Reset off; arrows by position; Return on) and Pending (from the
/// first TEXT_CHANGED or INDEX_VALUE_CHANGED of a field outside loading while its card shows:
/// Apply and Reset on, arrows and Return off). `changePending` is true exactly in Pending. The
/// `ignore` flag that silences the fields while the editor fills them is set by a scope guard.
///
/// Ownership: the host's container owns the editor; the editor owns its widgets. It is a
/// record listener of its store (registered by setFile, left in the destructor). Event thread
/// only.
class RecordEditor : public vexomir::AA, public PK, public vexomir::IT, public vexomir::IR, public vexomir::IK {
public:
    /// `kind`: the type letter of the records edited; `lc`: the card layout the editor is a card
    /// of (none: no Return target); `panelName` the catalogue's panel name ("Panel RM2"),
    /// `sizing` the title's sizing sample ("NOTES 999999 of 999999").
    RecordEditor(char16_t kind, vexomir::LC* lc, bool viewonly, const vexomir::String& panelName,
                 const vexomir::String& sizing);
    ~RecordEditor() override;

    /// Moves the listener registration to the store (none: no store), forgets record and list.
    /// Derived editors pass the store on to their sub-panels.
    virtual void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows the record of line `index` of `list` (its leading id); `path` is the host's path
    /// text. Nothing without a store, a list line or a record of the editor's kind there.
    void open(PB* list, int index, const vexomir::String& path);
    /// Shows one record without arrows; `header` follows the kind in the title (" - header").
    void openRecord(PA& record, const vexomir::String& path, const vexomir::String& header);
    /// Shows no record: forgets the record and the list and empties the fields (a host whose
    /// current record is gone, or none).
    void openNone();

    /// True while Apply is enabled; editors that host other editors or panels add theirs.
    virtual bool changePending() const { return apply_->isEnabled(); }
    /// The id of the record shown (0: none, or it was deleted).
    int recordId() const { return id_; }
    /// The record shown, looked up now; null when it is gone.
    vexomir::Ref<PA> record() const;
    int position() const { return listsel_; }
    bool isViewOnly() const { return viewonly_; }
    /// The type letter of the records edited.
    char16_t kind() const { return kind_; }

    void actionSignalled(vexomir::Object* source, int action) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
    void uiCalc() override;
    void personDeleted(const PJ& e) override;

    vexomir::CP* applyButton() const { return apply_.get(); }
    vexomir::CP* resetButton() const { return reset_.get(); }
    vexomir::CP* returnButton() const { return return_.get(); }
    vexomir::EE* arrows() const { return ee_.get(); }
    vexomir::CM* titleLabel() const { return title_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }

protected:
    /// The row under the buttons where a derived editor builds its fields.
    vexomir::CA& body() { return *body_; }
    /// Fills the fields from the record (null: empties them). Runs with `ignore` set.
    virtual void loadFields(PA* record) = 0;
    /// Reset: reloads the fields from the record; loadFields unless the editor keeps some.
    virtual void reloadFields(PA& record) { loadFields(&record); }
    /// Writes the fields into the record (no stamp, no event: the base does both).
    virtual void saveFields(PA& record) = 0;
    virtual void setFieldsEditable(bool editable) = 0;
    /// The record's line in the browsed list after a save; null leaves the line alone.
    virtual vexomir::CharArray listLine(PA& record) {
        (void)record;
        return vexomir::CharArray();
    }
    /// Asked before Apply (or a confirmed message 110) writes the fields into the record: false
    /// writes nothing (the editor has reloaded or kept its fields as it chose) and the action
    /// stops. Editors of shared records ask their caution here.
    virtual bool confirmSave(PA& record) {
        (void)record;
        return true;
    }
    /// Runs after a save was stamped and announced (RECORD_CHANGED of the record), for editors
    /// that also tell of another record.
    virtual void saved(PA& record) { (void)record; }
    /// The record kind the path line ends with ("/ Pr Event"); by default the kind in mixed case.
    virtual vexomir::String navKind() const { return PA::getTitleMixed(kind_); }
    bool ignoring() const { return ignore_; }
    bool& ignoreFlag() { return ignore_; }
    vexomir::LC* cards() const { return lc_.get(); }
    PB* browsed() const { return list_.get(); }
    /// True while the editor's card is the one its card layout shows (always without one).
    bool cardShowing() const;
    /// Back to Clean: Apply and Reset off, arrows by position, Return on.
    void setClean();
    /// Pending: Apply and Reset on, arrows and Return off (an edit, whoever reports it).
    void markPending();
    /// Apply's work: saves, gives the focus back (when given), steps the buttons to Clean, then
    /// announces RECORD_CHANGED; false when the record is gone (message 114 was shown and the
    /// edits stay pending).
    bool applyEdits(const vexomir::WeakRef<vexomir::AA>* focus = nullptr);

private:
    bool confirmLeave();
    void move(int action);
    void load(PA* record);
    void setPrevNext();
    void setTitles();

    char16_t kind_;
    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int id_ = 0;
    vexomir::WeakRef<PB> list_;
    int listsel_ = -1;
    vexomir::String path_{""};
    vexomir::String header_{""};
    bool ignore_ = false;
    vexomir::Ref<vexomir::CA> body_;
    vexomir::Ref<vexomir::CM> title_, nav_, panel_;
    vexomir::Ref<vexomir::EE> ee_;
    vexomir::Ref<vexomir::CP> apply_, reset_, return_;
};

}  // namespace stirpola
